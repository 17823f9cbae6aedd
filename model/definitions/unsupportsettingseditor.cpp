/*
 * Defines the virtual destructor, which derived destructors call although the class is abstract.
 */
#include "model/definitions/unsupportsettingseditor.h"

UnSupportSettingsEditor::~UnSupportSettingsEditor() = default;

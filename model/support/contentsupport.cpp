/*
 * Holds the interface's only code, a destructor letting implementations be deleted through it.
 */
#include "model/support/contentsupport.h"

ContentSupport::~ContentSupport() = default;

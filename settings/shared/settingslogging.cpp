/*
 * Defines the category; debug messages stay off unless logging rules enable them.
 */
#include "settings/shared/settingslogging.h"

Q_LOGGING_CATEGORY(lcZwSettings, "zw.settings", QtInfoMsg)

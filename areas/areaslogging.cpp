/*
 * Defines the logging category, with debug messages off unless logging rules enable them.
 */
#include "areas/areaslogging.h"

Q_LOGGING_CATEGORY(lcAreas, "zw.areas", QtInfoMsg)

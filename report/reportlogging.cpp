/*
 * Defines lcReport, whose messages logging rules can select as zw.report.
 */
#include "report/reportlogging.h"

Q_LOGGING_CATEGORY(lcReport, "zw.report")

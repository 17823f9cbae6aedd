#pragma once

#include <QLoggingCategory>

// The report library's messages (document printing, picture requests).
Q_DECLARE_LOGGING_CATEGORY(lcReport)

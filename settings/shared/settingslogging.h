#pragma once

#include <QLoggingCategory>

// The logging category of the setting editors ("zw.settings").
Q_DECLARE_LOGGING_CATEGORY(lcZwSettings)

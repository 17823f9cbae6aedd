#pragma once

#include <QLoggingCategory>

// The logging category of the area editing library.
Q_DECLARE_LOGGING_CATEGORY(lcAreas)

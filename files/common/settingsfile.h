#pragma once

#include <QString>

// The path of "Settings.ini", the INI file of the user's preferences (window, connection,
// plot colours …), in the per-application configuration folder. Every page that keeps a
// preference there opens it through this path.
QString settingsFilePath();

#pragma once

#include <QString>

// The path of "Settings.ini", the INI file of window and connection preferences, in the
// per-application configuration folder.
QString settingsFilePath();

#pragma once

#include <QString>

// The path of "Settings.ini", the INI file of the window's and the pages' preferences, in the
// per-application configuration folder.
QString settingsFilePath();

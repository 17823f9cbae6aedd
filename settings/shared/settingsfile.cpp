/*
 * Builds the settings path as text; neither folder nor file is created.
 */
#include "settings/shared/settingsfile.h"

#include <QStandardPaths>

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Settings.ini");
}

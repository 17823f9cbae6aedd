#pragma once

#include <QJsonObject>
#include <QString>

// One model's user's manual as the model list names it.
struct ManualEntry
{
    // Language key ("en") to menu text.
    QJsonObject title;
    // Language key to a file-name pattern with one "*" part.
    QJsonObject manual;
    // The character sequence that splits a manual file's base name into parts.
    QString separator;
};

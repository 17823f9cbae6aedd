#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The device list as the clipboard carries it: one device a line, serial number and password
// separated by a comma, a semicolon or a tab. Blank lines are dropped; a line that does not
// hold exactly two parts counts as a line but gives no device.
struct DevicePaste {
    // Lines that are not empty.
    int lineCount = 0;
    // Serial number and password of each line of two parts, trimmed, in line order; empty when
    // there are more lines than the list takes.
    QVector<QPair<QString, QString>> devices;

    static DevicePaste parse(const QString &text, int maxLines);
};

#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

// Small stateless helpers shared by several layers: values out of JSON field descriptions,
// hexadecimal text, protection-distance limits, region colours, number ranges and IPv4 text.

QVariant jsonDefaultValue(const QJsonObject &description);
QJsonArray modelArrayById(const QJsonArray &descriptions, int id);
QJsonObject findItemByName(const QJsonObject &group, const QString &name);

QString withHexPrefix(const QString &text);
QString hexText(int value, int width);

int maxProtectionDistanceMm(int minimumDetectionWidthIndex);

QColor protectionAreaColor();
QColor warningAreaColor();
QColor warning1AreaColor();
QColor mutingAreaColor();
QColor referenceAreaColor();

QString numberRangesText(const QList<int> &numbers, int offset);

// Rewrites a dotted IPv4 text without leading zeros; false when it has fewer than four
// parts, a part that is not a number, or is 0.0.0.0.
bool normalizeIpAddress(QString &text);

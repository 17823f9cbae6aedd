#pragma once

#include <QString>

class AreaObject;

// The text form of an area: one line of "Key=value" items, each followed by the parameter
// separator, then one line per region in vector order, lines joined by the field separator.
// Project files, undo snapshots and area copies all carry this text.
class AreaTextForm
{
public:
    static QString write(const AreaObject &area);
    static void read(AreaObject &area, const QString &content);

private:
    static void applyItem(AreaObject &area, const QString &key, const QString &value);
};

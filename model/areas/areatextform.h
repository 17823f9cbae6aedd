#pragma once

#include <QString>
#include <QStringView>

#include "model/regions/regiontextform.h"

class AreaObject;

// The text form of an area: one line of "Key=value" items, each followed by the parameter
// separator, then one line per region in vector order, lines joined by the field separator.
// Project files, undo snapshots and area copies all carry this text.
class AreaTextForm
{
public:
    static QString write(const AreaObject &area);
    // Whether write() would give exactly this text; the point lists are compared where they
    // lie, not written.
    static bool matches(const AreaObject &area, QStringView text);
    static void read(AreaObject &area, const QString &content);

private:
    // The area line's items, each followed by the parameter separator.
    static void appendAreaLine(const AreaObject &area, const QString &comment, QString &text);
    static void applyItem(AreaObject &area, QStringView key, const QString &value);
    // Switches regions of the kind off where their own lines say so, as far as the enabled
    // regions of the kind exceed the count the text gives for them. An area holding fewer
    // regions of the kind than the text's lines of it (kindLines, switchedOffLines of them
    // switching their region off) first takes a region for each. Returns the regions switched off.
    static int switchOffAsTheLinesSay(AreaObject &area, RegionTextForm::PartScanner lines, int kind,
                                      const QString &count, int kindLines, int switchedOffLines);
};

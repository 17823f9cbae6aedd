/*
 * Prepares area tables for tests and picks values out of the area text form. The text is handled
 * as lines, the first for the area itself and the later ones for its regions, with items separated
 * by "|".
 */
#include "areatablefixture.h"

#include "model/regions/abstractregionobject.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"

#include <QStringList>

namespace AreaTableFixture {

void setUp(AreaTableModel &table, int rows)
{
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(rows);
}

void fillRegion(AreaObject &area, int position, int distance)
{
    const QSharedPointer<AbstractRegionObject> region = area.regionAt(position);
    if (!region)
        return;
    // Keeps the text before "Points=" and rebuilds the rest. Each "|" after it stands for one
    // step, so a list with three bars becomes "|1,700|1,700|1,700" for distance 700.
    QString text = region->content();
    const int points = text.indexOf(QStringLiteral("Points="));
    const int steps = text.mid(points).count(QLatin1Char('|'));
    text.truncate(points);
    text += QStringLiteral("Points=");
    for (int i = 0; i < steps; ++i)
        text += QStringLiteral("|1,%1").arg(distance);
    region->setContent(text, QStringList());
}

QString areaItem(const QString &content, const QString &key)
{
    const QString firstLine = content.section(QLatin1Char('\n'), 0, 0);
    const QStringList items = firstLine.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        // Including "=" keeps a key from matching a longer one that begins with it.
        if (item.startsWith(key + QLatin1Char('=')))
            return item.mid(key.size() + 1);
    }
    return QString();
}

int regionLines(const QString &content, int kind)
{
    // The colon ends the number, so kind 1 does not count "Type=10:".
    const QString marker = QStringLiteral("Type=%1:").arg(kind);
    const QStringList lines = content.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int count = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(marker))
            ++count;
    }
    return count;
}

} // namespace AreaTableFixture

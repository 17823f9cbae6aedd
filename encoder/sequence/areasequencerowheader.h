#pragma once

#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

// The row header of the area sequence table: rows sized to their titles ("From area n"), which
// the header measures again at every layout of the table, for every row. A title's measured
// size is kept and given again until the header's font, style, enabled state, activation or
// direction changes; titles with a size, font or picture of their own are measured each time.
class AreaSequenceRowHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit AreaSequenceRowHeader(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    mutable QHash<QString, QSize> m_titleSizes;
};

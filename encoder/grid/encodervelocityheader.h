#pragma once

#include "encoder/speeds/encoderspeedsections.h"
#include "model/records/encoderspeedargs.h"

#include <QHeaderView>
#include <QList>
#include <QVector>

class AbstractEncoderSpeedTableChecker;
class EncoderHeadersTable;

// A grid header whose sections are speed ranges, each edited in a cell on top of the section.
// The checker of the header's order keeps the sections in order and inside the limits after
// every change.
class EncoderVelocityHeader : public QHeaderView, public EncoderSpeedSections
{
    Q_OBJECT

public:
    // sortOrder 0: ascending sections, otherwise descending.
    EncoderVelocityHeader(Qt::Orientation orientation, int sortOrder, QWidget *parent = nullptr);
    ~EncoderVelocityHeader() override;

    void setSpeedRange(const int &minimum, const int &maximum);
    void setMinimumSpeed(int minimum);
    void setMaximumSpeed(int maximum);
    void setBandCheck(bool on, const int &low, const int &high);
    void setSectionCount(const int &count);
    void setSpeeds(const QVector<EncoderSpeedArgs> &ranges);
    QVector<EncoderSpeedArgs> speeds() const;
    // -1 when no section holds the speed.
    int sectionOf(const int &speed) const;
    // The middle of a section, truncated toward zero; 0 for a section that does not exist.
    int sectionCenter(const int &section) const;
    void relayout();

    EncoderHeadersTable *cell(int section) const;

    // The sections as the checker sees them.
    int sectionCount() const override;
    int fromSpeed(int section) const override;
    int toSpeed(int section) const override;
    void setFromSpeed(int section, int value, bool notify) override;
    void setToSpeed(int section, int value, bool notify) override;
    void setFromRange(int section, int minimum, int maximum) override;
    void setToRange(int section, int minimum, int maximum) override;
    void setFromEditable(int section, bool editable) override;
    void setToEditable(int section, bool editable) override;
    void setFromError(int section, bool error) override;
    void setToError(int section, bool error) override;

signals:
    // Named as the view's own virtual dataChanged, which it deliberately does not replace.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void dataChanged();
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onSpeedChanged();
    void onSectionResized(int logicalIndex, int oldSize, int newSize);
    void onSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);

private:
    EncoderHeadersTable *createCell(int from, int to);
    void runChangeHandling();
    void updateCellGeometries(int firstVisual = 0);
    void fixThickness();

    int m_sortOrder = 0;
    QList<EncoderHeadersTable *> m_cells;
    AbstractEncoderSpeedTableChecker *m_checker = nullptr;
    int m_count = 0;
    bool m_bandCheck = false;
    int m_bandLow = 0;
    int m_bandHigh = 0;
};

#pragma once

#include "model/records/encoderspeedargs.h"

#include <QObject>
#include <QVector>

class EncoderSpeedSections;

// Keeps the speed sections of one axis in order inside the axis's limits, leaving at least one
// unit for every later section; sets the editing ranges and editable flags of the sections,
// flags values in a band near zero and finds the section that holds a speed.
class AbstractEncoderSpeedTableChecker : public QObject
{
    Q_OBJECT

public:
    // A descending checker for a non-zero sort order, an ascending one for 0.
    static AbstractEncoderSpeedTableChecker *create(int sortOrder, QObject *parent = nullptr);

    explicit AbstractEncoderSpeedTableChecker(QObject *parent = nullptr);
    ~AbstractEncoderSpeedTableChecker() override;

    void setSpeedRange(const int &minimum, const int &maximum);
    void speedRange(int *minimum, int *maximum) const;
    void setMinimumSpeed(int minimum) { m_minimum = minimum; }
    void setMaximumSpeed(int maximum) { m_maximum = maximum; }
    int minimumSpeed() const { return m_minimum; }
    int maximumSpeed() const { return m_maximum; }

public slots:
    // New sections from start on take the remainder of their predecessor.
    virtual void splitSections(EncoderSpeedSections &sections, const int &start) = 0;
    virtual void fitSpeeds(QVector<EncoderSpeedArgs> &speeds, const int &start) = 0;
    virtual void adjustSections(EncoderSpeedSections &sections, const int &start) = 0;
    // False as soon as a from or a to lies in low..high.
    virtual bool isOutsideBand(const QVector<EncoderSpeedArgs> &speeds, const int &low, const int &high);
    virtual void markBandErrors(EncoderSpeedSections &sections, const int &low, const int &high);
    // The first section holding the speed (its ends included), or -1.
    virtual int sectionOf(const EncoderSpeedSections &sections, const int &speed) = 0;
    // Only the first from and every to can be edited.
    virtual void updateEditableCells(EncoderSpeedSections &sections);

protected:
    // The walks both orders share; step is +1 where speeds rise from section to section and -1
    // where they fall, every comparison being made on step * speed.
    void splitSectionsInOrder(EncoderSpeedSections &sections, int start, int step);
    void fitSpeedsInOrder(QVector<EncoderSpeedArgs> &speeds, int start, int step);
    void adjustSectionsInOrder(EncoderSpeedSections &sections, int start, int step);
    int sectionOfInOrder(const EncoderSpeedSections &sections, int speed, int step) const;

    // The bound of section index that leaves one unit to each later section of count.
    int lowestReserve(int index, int count) const { return m_minimum + (count - 1 - index); }
    int highestReserve(int index, int count) const { return m_maximum - (count - 1 - index); }

private:
    int m_minimum = -2000;
    int m_maximum = 2000;
};

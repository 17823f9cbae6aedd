#pragma once

#include "encoder/speeds/abstractencoderspeedtablechecker.h"

// The velocity axis: sections run from the highest speed down, each to at most its from, the
// next from one unit below the previous to.
class EncoderSpeedTableDescendingChecker : public AbstractEncoderSpeedTableChecker
{
    Q_OBJECT

public:
    using AbstractEncoderSpeedTableChecker::AbstractEncoderSpeedTableChecker;

public slots:
    void splitSections(EncoderSpeedSections &sections, const int &start) override;
    void fitSpeeds(QVector<EncoderSpeedArgs> &speeds, const int &start) override;
    void adjustSections(EncoderSpeedSections &sections, const int &start) override;
    int sectionOf(const EncoderSpeedSections &sections, const int &speed) override;
};

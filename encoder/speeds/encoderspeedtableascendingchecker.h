#pragma once

#include "encoder/speeds/abstractencoderspeedtablechecker.h"

// The angular velocity axis: sections run from the lowest speed up, each from at most its to,
// the next from one unit above the previous to.
class EncoderSpeedTableAscendingChecker : public AbstractEncoderSpeedTableChecker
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

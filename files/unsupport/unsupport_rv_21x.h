/*
 * Adds two checks that UnSupport_KRM_05_RV does not declare, so the earlier RV classes use the
 * base class versions of them.
 */
#pragma once

#include "files/unsupport/unsupport_rv_20x.h"

// RV firmware 2.1X: every minimum detection width and the active reference response time are
// taken.
class UnSupport_RV_21X : public UnSupport_RV_20X
{
    Q_OBJECT

public:
    explicit UnSupport_RV_21X(QObject *parent = nullptr);
    ~UnSupport_RV_21X() override;

    int versionType() const override;
    int sensorModel() const override;

    quint64 checkMinDetectionWidth(UnSupportSettingsEditor *editor) override;
    quint64 checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkReferenceResponseTime(UnSupportSettingsEditor *editor) override;
    quint64 checkReferenceResponseTime(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkMasterSlaveSetting(SafetySensorSettings *settings, AreaList *areas) override;
    // Takes over where checkMinDetectionWidth no longer caps the index: without it an index beyond
    // the choices would pass. UnSupport_RVA_10X turns it off again.
    quint64 checkMinDetectionWidthRange(SafetySensorSettings *settings, AreaList *areas) override;
};

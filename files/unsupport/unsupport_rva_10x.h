#pragma once

#include "files/unsupport/unsupport_rv_24x.h"

// RVA scanners of a firmware other than 1.1X: encoder 3/4, rain filter, contamination warning and
// EDM are taken; the common area width reaches the sensing settings without a message, and every
// area gets the RVA steps.
class UnSupport_RVA_10X : public UnSupport_RV_24X
{
    Q_OBJECT

public:
    explicit UnSupport_RVA_10X(QObject *parent = nullptr);
    ~UnSupport_RVA_10X() override;

    int versionType() const override;
    int sensorModel() const override;

    quint64 checkEncoderInput34(UnSupportSettingsEditor *editor) override;
    quint64 checkEncoderInput34(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkRainFilter(UnSupportSettingsEditor *editor) override;
    quint64 checkRainFilter(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkContamiWarning(UnSupportSettingsEditor *editor) override;
    quint64 checkContamiWarning(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkAreaMinDetectionWidth(UnSupportSettingsEditor *editor) override;
    quint64 checkAreaMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkEdm(UnSupportSettingsEditor *editor) override;
    quint64 checkEdm(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkAreaSteps(SafetySensorSettings *settings, AreaList *areas) override;
    // Its sensing page offers widths of its own and its areas keep theirs.
    quint64 checkMinDetectionWidthRange(SafetySensorSettings *settings, AreaList *areas) override;
};

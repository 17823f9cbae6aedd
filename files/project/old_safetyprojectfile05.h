#pragma once

#include "files/project/safetyprojectfile05.h"

class AreaObject;
class RegionFactory;

// Reads project files of the previous layout (and the configuration part of nvbj measurement
// files). Only three sections differ from the current layout: "[AreaSequence]" holds a
// transition matrix, "[Areas]" one record per area in the older field names, and
// "[EncoderInput]" per-pattern lists. Everything else, writing included, is the current file's.
class old_SafetyProjectFile05 : public SafetyProjectFile05
{
    Q_OBJECT

public:
    explicit old_SafetyProjectFile05(int mode, QObject *parent = nullptr);
    ~old_SafetyProjectFile05() override;

    QVector<QSharedPointer<AreaObject>> readAreaList() override;
    void readAreaSequence(SafetyData::SafetySensorSettings *settings) override;
    void readEncoderInput(SafetyData::SafetySensorSettings *settings) override;

private:
    // Builds one area from its record; false when the record is dropped (a disabled area other
    // than the reference area).
    bool buildArea(const QString &line, AreaObject &area, RegionFactory &factory);
    void applyRegionPart(const QString &part, AreaObject &area);
};

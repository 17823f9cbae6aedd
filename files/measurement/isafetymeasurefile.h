#pragma once

#include "files/measurement/measurementdata.h"
#include "files/measurement/measurementinfo.h"
#include "files/project/isafetyprojectfile.h"

// A measurement file: the configuration of a project file, a header and one record per scan,
// indexed in the background and read back by number.
class ISafetyMeasureFile : public ISafetyProjectFile
{
    Q_OBJECT

public:
    explicit ISafetyMeasureFile(QObject *parent = nullptr);
    ~ISafetyMeasureFile() override;

signals:
    void onTotalRecordsCountReady(qlonglong count);
    void onStartPositionChanged(qlonglong position);
    void initProgress(int progress, qlonglong left);

public slots:
    virtual void indexRecords() = 0;
    virtual void seekRecord(qint64 index) = 0;
    virtual void writeHeader(MeasurementInfo info) = 0;
    virtual void writeRecord(MeasurementData data) = 0;
    virtual MeasurementInfo readHeader() = 0;
    virtual MeasurementData readRecord() = 0;
};

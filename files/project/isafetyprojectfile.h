#pragma once

#include "files/common/fileerrorresponse.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class AreaTableModel;
class QIODevice;

namespace SafetyData {
class SafetySensorSettings;
}

// A file that stores a scanner configuration (settings and areas) as sectioned text: the
// project file, and the configuration part of a measurement file. Failures are reported through
// onErrorDetected; an operation called in the wrong mode, or a read of a file that did not pass
// validation, through onNotValidMode.
class ISafetyProjectFile : public QObject
{
    Q_OBJECT

public:
    enum Mode { ReadMode = 0, WriteMode = 1 };

    explicit ISafetyProjectFile(QObject *parent = nullptr);
    ~ISafetyProjectFile() override;

signals:
    void onErrorDetected(FileErrorResponse response);
    void onNotValidMode();

public slots:
    virtual void setMode(int mode) = 0;
    virtual void writeSettings(SafetyData::SafetySensorSettings *settings) = 0;
    virtual void writeAreas(QVector<QSharedPointer<AreaObject>> areas) = 0;
    virtual void writeAreaModel(AreaTableModel *model, bool remote) = 0;
    virtual SafetyData::SafetySensorSettings *readSettings() = 0;
    virtual QVector<QSharedPointer<AreaObject>> readAreas() = 0;
    virtual bool open(QString fileName, bool scrambled) = 0;
    virtual QIODevice *openDevice(QString fileName, bool scrambled) = 0;
    virtual bool isOpen() = 0;
    virtual bool close() = 0;
};

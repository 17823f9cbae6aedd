#pragma once

#include "model/records/sensortypeinformation.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

#include <memory>

class AreaObject;
class SafetyProtocol;
class SingleCommandMachine;

namespace SafetyData {
class SafetySensorSettings;
}

// Writes the settings blocks of the firmware version one verified block at a time: each
// block of the protocol's write list with its settings-write request, read back with the
// settings-read request of the same sub-code and compared.
class ParametersCommandMachine : public QStateMachine
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit ParametersCommandMachine(QObject *parent = nullptr);
    ~ParametersCommandMachine() override;

    // Once per machine; null does nothing.
    void setProtocol(SafetyProtocol *protocol);
    // Not copied: the caller keeps both alive until the run has ended.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreas(const AreaList &areas);

    int versionType() const;
    SensorTypeInformation::SensorModel sensorModel() const;
    SingleCommandMachine *singleCommandMachine() const;
    // True when the last run ended in End.
    bool isSucceeded() const;

signals:
    void succeeded();
    void failed();
    void cancelled();
    // The sub-code of the block being written plus one.
    void parameterCountUpdated(int current);
    void jumpToErrorState();

private slots:
    void enterSensingState();
    void enterEndState();
    void enterCancelState();
    void enterErrorState();
    void stopStateMachine();

private:
    void buildGraph(const QList<int> &types);
    void writeParameter(int subCode);

    QPointer<SafetyProtocol> m_protocol;
    std::unique_ptr<SingleCommandMachine> m_singleCommandMachine;
    bool m_success = false;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_sensorModel = SensorTypeInformation::SensorModel(-1);
    SafetyData::SafetySensorSettings *m_settings;
    AreaList m_areas;
};

#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

#include <memory>

class AbstractRegionObject;
class AreaObject;
class SafetyCommandGenerator;
class SafetyProtocol;
class SingleCommandMachine;

// Writes the detection areas region by region, each region written, read back and verified
// by a single-command machine: the reference region of the first area as Center, Min and
// Max, then the protection, warning and muting regions of the other areas. Areas that are
// missing, disabled or not normal areas, and regions an area lacks, are passed over; every
// step ends after the last area and reports its success once.
class AreasCommandMachine : public QStateMachine
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit AreasCommandMachine(QObject *parent = nullptr);
    ~AreasCommandMachine() override;

    // Null does nothing.
    void setProtocol(SafetyProtocol *protocol);
    // Element 0 is the reference area. Not copied beyond the shared pointers.
    void setAreas(const AreaList &areas);

    SingleCommandMachine *singleCommandMachine() const;
    SafetyCommandGenerator *generator() const;
    // True when the last run ended in End.
    bool isSucceeded() const;
    // The kind of region (RegionType) the run writes now or last wrote; -1 before the first.
    int currentTask() const;

signals:
    void succeeded();
    void failed();
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void jumpToErrorState();
    void machineCancelled();
    void areasReady();
    void currentTaskFinished();
    void preparationFinished();

private slots:
    void enterStartState();
    void enterProtectAreaState();
    void enterWarningAreaState();
    void enterMutingAreaState();
    void enterReferAreaState();
    void enterPreparationState();
    void enterEndState();
    void enterCancelState();
    void enterErrorState();
    void stopStateMachine();

private:
    void buildGraph();
    SafetyCommandGenerator *createGenerator();
    void writeReferenceArea(int referenceType, const QSharedPointer<AbstractRegionObject> &region);
    void writeAreaRegion(int regionNumber, int areaNumber, const QSharedPointer<AbstractRegionObject> &region);
    // Writes the next region of the kind from areaIndex/regionIndex on; false when none is left.
    bool writeNextRegion(int kind);
    void enterRegionStep(int kind);
    // Lets the link work until the region write in flight has ended, sleeping between events.
    void waitForWrite();
    bool linkConnected() const;
    void finishTask();

    QPointer<SafetyProtocol> m_protocol;
    std::unique_ptr<SingleCommandMachine> m_singleCommandMachine;
    SafetyCommandGenerator *m_generator = nullptr;
    bool m_success = false;
    int m_task = -1;
    AreaList m_areas;
    int m_referenceIndex = 0;
    int m_areaIndex = 1;
    int m_regionIndex = 0;
};

#pragma once

#include "owr/commands/owrcontamidetail.h"
#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/owrcontamidatamachine.h"

#include <QList>
#include <QVector>

// Verifies a newly written contamination table by measurement: sets channels and DA values,
// reads the contamination and compares the low and high means of every channel with the
// member's thresholds.
class OWR_AbstractDACheckMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_AbstractDACheckMachine(QObject *parent = nullptr);
    ~OWR_AbstractDACheckMachine() override;

    void setContamiTableLength(int length) { contamiTableLength = length; }
    void setContamiTable(QVector<int> datas) { m_contamiTable = datas; }
    QVector<int> contamiTable() const { return m_contamiTable; }

signals:
    void changeSettingModeSignal();
    void changeNormalModeSignal();
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);

public slots:
    void settingModeReadySignal();
    void normalModeReadySignal();
    void configurationWriteDone();
    void setContamiAve(OWR_ContamiDetail detail);

protected:
    virtual void buildStateMachine() = 0;

    // Mean of every channel's readings; false (and nothing computed) when a channel has none.
    static bool channelMeans(const QList<QList<int>> &lists, QVector<int> &means);
    static QList<QList<int>> emptyChannelLists();

    int contamiTableLength = 0;
    QVector<int> m_contamiTable;
    OWR_ContamiDetail m_contamiAveDetail;
};

/*
 * Declares a small state machine that another machine can start to obtain one settled
 * contamination reading. The owner sets the type, answers getContamiDataSignal through
 * setContamiData and reads contamiAverageDetail after successSignal.
 */
#pragma once

#include "owr/commands/owrcontamidetail.h"
#include "owr/machines/owrabstractmachine.h"

#include <QVector>

class SharpGTData;

// Takes contamination measurement replies one at a time until the acquisition type's rule
// says the reading has settled, and keeps the settled reading.
class OWR_ContamiDataMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    // The values 1 to 8 are also the channel numbers: they index the averaged values and appear in
    // the log text, so they must not be renumbered.
    enum ContamiDataGetType : qint32 {
        NoFixedType = 0,
        FixedType_Ch1 = 1,
        FixedType_Ch2 = 2,
        FixedType_Ch3 = 3,
        FixedType_Ch4 = 4,
        FixedType_Ch5 = 5,
        FixedType_Ch6 = 6,
        FixedType_Ch7 = 7,
        FixedType_Ch8 = 8,
        HighLowSignalCheckType = 9,
    };

    explicit OWR_ContamiDataMachine(QObject *parent = nullptr);
    ~OWR_ContamiDataMachine() override;

    // Not reset by a start, so the last type set stays in force for later runs.
    void setContamiGetType(ContamiDataGetType type) { m_contamiGetType = type; }
    // Holds a default-constructed detail from the start of a run until a check has settled.
    OWR_ContamiDetail contamiAverageDetail() const { return m_contamiAverageDetail; }
    OWR_ContamiDetail contamiDetail() const { return m_contamiDetail; }
    QString contamiGetTypeText() const;

signals:
    void getContamiDataSignal();

public slots:
    void setContamiData(SharpGTData sharpGTData);

private slots:
    void entryStartState();
    void entryGetDataState();
    void entryContinueCheckState();
    void entryEndState();
    void entryErrorState();

private:
    void NoFixedChCheck();
    void FixedChCheck();
    void HighLowSignalCheck();

    OWR_ContamiDetail m_contamiDetail;
    OWR_ContamiDetail m_contamiAverageDetail;
    ContamiDataGetType m_contamiGetType = NoFixedType;
    QVector<int> m_fixedCheckAverageBuffer;
    int m_lastCheckValue = -1;
};

// Makes the enum known to QVariant and, once registered by name, to queued signals.
Q_DECLARE_METATYPE(OWR_ContamiDataMachine::ContamiDataGetType)

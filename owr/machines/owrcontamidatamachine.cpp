/*
 * Repeats a measurement request until the reading counts as settled, then keeps that reading for
 * the owner. The states form a loop: getData asks, setContamiData stores the reply and moves to
 * continueCheck, and the check for the acquisition type either returns to getData or goes on to
 * end. The type must be set before the start, while the buffers are cleared at each start.
 */
#include "owr/machines/owrcontamidatamachine.h"

#include "device/sharp/sharpgtdata.h"
#include "owr/replacement/owrlogsmanager.h"

#include <QFinalState>
#include <QState>

namespace {
// Number of readings averaged for a fixed channel.
constexpr int owrFixedChannelSamples = 10;
constexpr int owrChannelCount = 8;
// Position in the reply's values of the one that HighLowSignalCheck watches for a change.
constexpr int owrHighLowFlagIndex = 11;
} // namespace

OWR_ContamiDataMachine::OWR_ContamiDataMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    auto *start = new QState();
    auto *getData = new QState();
    auto *continueCheck = new QState();
    auto *end = new QFinalState();
    auto *error = new QFinalState();
    for (QAbstractState *state : {static_cast<QAbstractState *>(start), static_cast<QAbstractState *>(getData),
                                  static_cast<QAbstractState *>(continueCheck), static_cast<QAbstractState *>(end),
                                  static_cast<QAbstractState *>(error)})
        addState(state);
    setInitialState(start);

    // The started signal comes after the initial state has been entered, so entryStartState has
    // cleared the old readings before the first request.
    start->addTransition(this, &QStateMachine::started, getData);
    start->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    getData->addTransition(this, &OWR_AbstractMachine::nextStateSignal, continueCheck);
    getData->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    continueCheck->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    // This transition closes the loop; there is no limit on the number of rounds here, so a
    // reading that never settles ends only through errorSignal.
    continueCheck->addTransition(this, &OWR_AbstractMachine::returnStateSignal, getData);
    continueCheck->addTransition(this, &OWR_AbstractMachine::errorSignal, error);

    connect(start, &QState::entered, this, &OWR_ContamiDataMachine::entryStartState);
    connect(getData, &QState::entered, this, &OWR_ContamiDataMachine::entryGetDataState);
    connect(continueCheck, &QState::entered, this, &OWR_ContamiDataMachine::entryContinueCheckState);
    connect(end, &QState::entered, this, &OWR_ContamiDataMachine::entryEndState);
    connect(error, &QState::entered, this, &OWR_ContamiDataMachine::entryErrorState);
}

OWR_ContamiDataMachine::~OWR_ContamiDataMachine() = default;

QString OWR_ContamiDataMachine::contamiGetTypeText() const
{
    if (m_contamiGetType == NoFixedType)
        return QStringLiteral("NoFixedType");
    if (m_contamiGetType == HighLowSignalCheckType)
        return QStringLiteral("HighLowSignalCheckType");
    // The enum value is the channel number, so type 3 gives "FixedType_Ch3".
    return QStringLiteral("FixedType_Ch") + QString::number(int(m_contamiGetType));
}

void OWR_ContamiDataMachine::setContamiData(SharpGTData sharpGTData)
{
    // Stored before the signal, because the check in the next state reads m_contamiDetail.
    m_contamiDetail.setContamiData(sharpGTData);
    emit nextStateSignal();
}

void OWR_ContamiDataMachine::entryStartState()
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeLog(QStringLiteral("OWR_ContamiDataMachine::entryStartState"));
    logs->writeLog(contamiGetTypeText());
    // -1 stands for "no previous reading", so the first reading can never settle a check that
    // compares two.
    m_lastCheckValue = -1;
    m_contamiDetail = OWR_ContamiDetail();
    m_contamiAverageDetail = OWR_ContamiDetail();
    m_fixedCheckAverageBuffer.clear();
}

void OWR_ContamiDataMachine::entryGetDataState()
{
    emit getContamiDataSignal();
}

void OWR_ContamiDataMachine::entryContinueCheckState()
{
    const int type = int(m_contamiGetType);
    if (type == NoFixedType)
        NoFixedChCheck();
    else if (type >= FixedType_Ch1 && type <= FixedType_Ch8)
        FixedChCheck();
    else
        HighLowSignalCheck();
}

// Waits for the first fall of value 0. Readings of 5, 7, 7 and 3 ask again three times, since the
// first has no predecessor and the next two do not fall; 3 is below 7 and ends the loop. The
// reading kept is the one after the fall, not the highest.
void OWR_ContamiDataMachine::NoFixedChCheck()
{
    const int value = m_contamiDetail.gtValue(0);
    const int previous = m_lastCheckValue;
    m_lastCheckValue = value;
    if (previous == -1 || value >= previous) {
        emit returnStateSignal();
        return;
    }
    m_contamiAverageDetail = m_contamiDetail;
    emit nextStateSignal();
}

// Waits until the watched value differs from the one before it, in either direction: 0, 0, 1
// settles on the third reading, and so does 1, 1, 0.
void OWR_ContamiDataMachine::HighLowSignalCheck()
{
    const int value = m_contamiDetail.gtValue(owrHighLowFlagIndex);
    const int previous = m_lastCheckValue;
    m_lastCheckValue = value;
    if (previous == -1 || value == previous) {
        emit returnStateSignal();
        return;
    }
    m_contamiAverageDetail = m_contamiDetail;
    emit nextStateSignal();
}

void OWR_ContamiDataMachine::FixedChCheck()
{
    m_fixedCheckAverageBuffer.append(m_contamiDetail.gtFirstListValue(0));
    // Nine readings lead back to getData and the tenth goes on to the mean.
    if (m_fixedCheckAverageBuffer.size() < owrFixedChannelSamples) {
        emit returnStateSignal();
        return;
    }
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_fixedCheckAverageBuffer"),
                                                m_fixedCheckAverageBuffer);
    // The 64-bit sum cannot overflow with ten int values, and the division drops the fraction: a
    // sum of 1009 gives a mean of 100.
    qint64 sum = 0;
    for (const int value : qAsConst(m_fixedCheckAverageBuffer))
        sum += value;
    const int mean = int(sum / m_fixedCheckAverageBuffer.size());
    QVector<int> values(owrChannelCount, 0);
    // Types count from 1 and the vector from 0. A mean of 100 for type 3 gives 0, 0, 100, 0, 0, 0,
    // 0, 0; the dispatch in entryContinueCheckState keeps the index within 0 to 7.
    values[int(m_contamiGetType) - 1] = mean;
    // Copying the last reply first keeps its other contents; only the channel values are then
    // replaced.
    m_contamiAverageDetail = m_contamiDetail;
    m_contamiAverageDetail.setContamiValues(values);
    m_fixedCheckAverageBuffer.clear();
    emit nextStateSignal();
}

void OWR_ContamiDataMachine::entryEndState()
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeLog(QStringLiteral("OWR_ContamiDataMachine::entryEndState"));
    logs->writeIntVector(QStringLiteral("m_contamiAverageDetail/Average"), m_contamiAverageDetail.contamiValues());
    // The settled reading is already in m_contamiAverageDetail, so a receiver may fetch it during
    // this signal.
    emit successSignal();
}

void OWR_ContamiDataMachine::entryErrorState()
{
    OWR_LogsManager::instance()->writeLog(QStringLiteral("OWR_ContamiDataMachine::entryErrorState"));
    emit failureSignal();
}

/*
 * Keeps the sensing values of one scanner as a QObject record with getters, setters and change
 * signals. There are two ways to write it: single setters, which compare, store and mostly
 * announce the change, and the bulk routes init() and copyValuesFrom(), which write the fields
 * directly and emit nothing. Code that uses a bulk route must therefore refresh its views itself.
 * Values are stored as given, without range checks.
 */
#include "model/records/sensingsetting.h"

// Reads the same field as contamiWarningValue(), so the two getters cannot disagree.
int SensingSetting::contamiWarning() const
{
    return m_contamiWarningValue;
}

// Any value other than FixedInputMode gets the pair text, including one cast from an unknown
// number. The text is translated at the time of the call, so a string kept by the caller does not
// follow a later change of language.
QString SensingSetting::inputModeTypeText(InputModeType type)
{
    return type == FixedInputMode ? tr("Fixed Input Mode") : tr("Pair Input Mode");
}

QString SensingSetting::areaInputModeLabel()
{
    return tr("Area Input Mode");
}

// Goes through the label function so that title and label keep the same wording and the same
// translation.
QString SensingSetting::areaInputModeTitle()
{
    return areaInputModeLabel();
}

// Each enum is registered under its qualified and its short name, because Qt finds a queued
// signal's argument type by the name written in the signature. The static makes this happen once
// per process.
void SensingSetting::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SensingSetting::SensorType>("SensingSetting::SensorType");
        qRegisterMetaType<SensingSetting::SensorType>("SensorType");
        qRegisterMetaType<SensingSetting::InputModeType>("SensingSetting::InputModeType");
        qRegisterMetaType<SensingSetting::InputModeType>("InputModeType");
        return true;
    }();
    Q_UNUSED(registered)
}

// The interlock list comes before the muting list in the parameters, and both have the same type,
// so swapped arguments would compile without complaint. The aggregate's newRecord and init()
// repeat the default values, so a new field has to be added there and in copyValuesFrom as well.
SensingSetting::SensingSetting(QObject *parent,
    int minimumDetectionWidth,
    int activeAreas,
    int areaInputDelay,
    int nFilter,
    int angleOffset,
    SensorType sensorType,
    int maxMinimumDetectionWidth,
    int maxActiveAreas,
    int auxOutput1,
    int auxOutput2,
    const QList<bool> &interlockHardwareInputUsed,
    const QList<bool> &mutingHardwareInputUsed,
    int contamiWarningValue,
    InputModeType inputModeType)
    : QObject(parent)
    , m_minimumDetectionWidth(minimumDetectionWidth)
    , m_activeAreas(activeAreas)
    , m_areaInputDelay(areaInputDelay)
    , m_nFilter(nFilter)
    , m_angleOffset(angleOffset)
    , m_sensorType(sensorType)
    , m_maxMinimumDetectionWidth(maxMinimumDetectionWidth)
    , m_maxActiveAreas(maxActiveAreas)
    , m_auxOutput1(auxOutput1)
    , m_auxOutput2(auxOutput2)
    , m_mutingHardwareInputUsed(mutingHardwareInputUsed)
    , m_interlockHardwareInputUsed(interlockHardwareInputUsed)
    , m_contamiWarningValue(contamiWarningValue)
    , m_inputModeType(inputModeType)
{
    registerMetaTypes();
}

SensingSetting::~SensingSetting() = default;

// Takes over the values only; parent and signal connections stay with this object. The aggregate's
// copy depends on the silence here, as it reuses its records and reports replaced pointers only. A
// field left out of this list would keep its old value after a copy.
void SensingSetting::copyValuesFrom(const SensingSetting &other)
{
    if (&other == this)
        return;
    m_minimumDetectionWidth = other.m_minimumDetectionWidth;
    m_activeAreas = other.m_activeAreas;
    m_areaInputDelay = other.m_areaInputDelay;
    m_nFilter = other.m_nFilter;
    m_angleOffset = other.m_angleOffset;
    m_sensorType = other.m_sensorType;
    m_maxMinimumDetectionWidth = other.m_maxMinimumDetectionWidth;
    m_maxActiveAreas = other.m_maxActiveAreas;
    m_auxOutput1 = other.m_auxOutput1;
    m_auxOutput2 = other.m_auxOutput2;
    // QList shares its data until one side is changed, so this is cheap and the two records still
    // stay independent.
    m_mutingHardwareInputUsed = other.m_mutingHardwareInputUsed;
    m_interlockHardwareInputUsed = other.m_interlockHardwareInputUsed;
    m_contamiWarningValue = other.m_contamiWarningValue;
    m_inputModeType = other.m_inputModeType;
}

int SensingSetting::minimumDetectionWidth() const
{
    return m_minimumDetectionWidth;
}

int SensingSetting::activeAreas() const
{
    return m_activeAreas;
}

int SensingSetting::areaInputDelay() const
{
    return m_areaInputDelay;
}

int SensingSetting::nFilter() const
{
    return m_nFilter;
}

int SensingSetting::angleOffset() const
{
    return m_angleOffset;
}

SensingSetting::SensorType SensingSetting::sensorType() const
{
    return m_sensorType;
}

int SensingSetting::maxMinimumDetectionWidth() const
{
    return m_maxMinimumDetectionWidth;
}

int SensingSetting::maxActiveAreas() const
{
    return m_maxActiveAreas;
}

int SensingSetting::auxOutput1() const
{
    return m_auxOutput1;
}

int SensingSetting::auxOutput2() const
{
    return m_auxOutput2;
}

// Returned by value: changing the result does not touch the record, and a new state has to go
// through the setter.
QList<bool> SensingSetting::mutingHardwareInputUsed() const
{
    return m_mutingHardwareInputUsed;
}

QList<bool> SensingSetting::interlockHardwareInputUsed() const
{
    return m_interlockHardwareInputUsed;
}

int SensingSetting::contamiWarningValue() const
{
    return m_contamiWarningValue;
}

SensingSetting::InputModeType SensingSetting::inputModeType() const
{
    return m_inputModeType;
}

// Returns to the values a fresh aggregate gives this record, without signals.
void SensingSetting::init()
{
    m_minimumDetectionWidth = 0;
    m_activeAreas = 1;
    m_areaInputDelay = 0;
    m_nFilter = 0;
    m_angleOffset = 0;
    m_sensorType = Normal;
    m_maxMinimumDetectionWidth = 0;
    // The maximum is plain data next to the value. The defaults pair a maximum of 0 with 1 active
    // area, and setActiveAreas does not compare the two.
    m_maxActiveAreas = 0;
    m_auxOutput1 = 0;
    m_auxOutput2 = 0;
    // Both lists go back to two entries, whatever length a setter gave them before.
    m_mutingHardwareInputUsed = (QList<bool>{false, false});
    m_interlockHardwareInputUsed = (QList<bool>{false, false});
    m_contamiWarningValue = 0;
    m_inputModeType = PairInputMode;
}

// The early return for an equal value also ends loops in which an editor writes back the value it
// has just been notified of. The other setters begin with the same test.
void SensingSetting::setMinimumDetectionWidth(int minimumDetectionWidth)
{
    if (m_minimumDetectionWidth == minimumDetectionWidth)
        return;
    m_minimumDetectionWidth = minimumDetectionWidth;
    emit minimumDetectionWidthChanged(m_minimumDetectionWidth);
}

void SensingSetting::setActiveAreas(int activeAreas)
{
    if (m_activeAreas == activeAreas)
        return;
    m_activeAreas = activeAreas;
    emit activeAreasChanged(m_activeAreas);
}

void SensingSetting::setAreaInputDelay(int areaInputDelay)
{
    if (m_areaInputDelay == areaInputDelay)
        return;
    m_areaInputDelay = areaInputDelay;
    emit areaInputDelayChanged(m_areaInputDelay);
}

void SensingSetting::setNFilter(int nFilter)
{
    if (m_nFilter == nFilter)
        return;
    m_nFilter = nFilter;
    emit nFilterChanged(m_nFilter);
}

void SensingSetting::setAngleOffset(int angleOffset)
{
    if (m_angleOffset == angleOffset)
        return;
    m_angleOffset = angleOffset;
    emit angleOffsetChanged(m_angleOffset);
}

void SensingSetting::setSensorType(SensorType sensorType)
{
    if (m_sensorType == sensorType)
        return;
    m_sensorType = sensorType;
    emit sensorTypeChanged(m_sensorType);
}

void SensingSetting::setMaxMinimumDetectionWidth(int maxMinimumDetectionWidth)
{
    if (m_maxMinimumDetectionWidth == maxMinimumDetectionWidth)
        return;
    m_maxMinimumDetectionWidth = maxMinimumDetectionWidth;
    emit maxMinimumDetectionWidthChanged(m_maxMinimumDetectionWidth);
}

void SensingSetting::setMaxActiveAreas(int maxActiveAreas)
{
    if (m_maxActiveAreas == maxActiveAreas)
        return;
    m_maxActiveAreas = maxActiveAreas;
    emit maxActiveAreasChanged(m_maxActiveAreas);
}

void SensingSetting::setAuxOutput1(int auxOutput1)
{
    if (m_auxOutput1 == auxOutput1)
        return;
    m_auxOutput1 = auxOutput1;
    emit auxOutput1Changed(m_auxOutput1);
}

void SensingSetting::setAuxOutput2(int auxOutput2)
{
    if (m_auxOutput2 == auxOutput2)
        return;
    m_auxOutput2 = auxOutput2;
    emit auxOutput2Changed(m_auxOutput2);
}

// The comparison goes entry by entry and includes the length: {true, false} set twice emits once,
// while {true, false, false} after it counts as a change. The number of entries is not checked.
void SensingSetting::setMutingHardwareInputUsed(const QList<bool> &mutingHardwareInputUsed)
{
    if (m_mutingHardwareInputUsed == mutingHardwareInputUsed)
        return;
    m_mutingHardwareInputUsed = mutingHardwareInputUsed;
    emit mutingHardwareInputUsedChanged(m_mutingHardwareInputUsed);
}

void SensingSetting::setInterlockHardwareInputUsed(const QList<bool> &interlockHardwareInputUsed)
{
    if (m_interlockHardwareInputUsed == interlockHardwareInputUsed)
        return;
    m_interlockHardwareInputUsed = interlockHardwareInputUsed;
    emit interlockHardwareInputUsedChanged(m_interlockHardwareInputUsed);
}

void SensingSetting::setContamiWarningValue(int contamiWarningValue)
{
    if (m_contamiWarningValue == contamiWarningValue)
        return;
    m_contamiWarningValue = contamiWarningValue;
    // The signal's name lacks the "Value" of the field and setter, which matters when connecting
    // by name.
    emit contamiWarningChanged(m_contamiWarningValue);
}

void SensingSetting::setInputModeType(InputModeType inputModeType)
{
    if (m_inputModeType == inputModeType)
        return;
    m_inputModeType = inputModeType;
}

/*
 * Holds the encoder input settings: single values, lists indexed by encoder or by pattern, and a
 * vector of pattern records. Whole values go through setters that skip equal input, most of which
 * emit a change signal. Single entries go through writeEntry and writeBound, which grow a short
 * list by rebuilding it, refuse bad indexes and report the outcome as a bool without a signal. The
 * getters that take an index use entryOr, so reading outside a list gives a default instead of
 * failing. init and copyValuesFrom set the fields directly and emit nothing.
 */
#include "model/records/encoderinputsetting.h"

#include <QLoggingCategory>

namespace {
// Lies in the unnamed namespace, so the category object is local to this source file. Both write
// helpers log their refusals to it.
Q_LOGGING_CATEGORY(lcEncoderInput, "zw.model")

template <typename T>
QList<T> filledList(int length, const T &fill)
{
    // Goes through QVector for its constructor from a length and a fill value, which QList does
    // not have in Qt 5. The length must not be negative.
    return QVector<T>(length, fill).toList();
}

// Writes one entry of a per-pattern list. An index beyond the list rebuilds it to
// refillLength entries of fill first; an index that the rebuilt list would not hold either is
// refused.
template <typename T>
bool writeEntry(QList<T> &list, int index, const T &value, int refillLength, const T &fill, const char *what)
{
    // With a refillLength of 8, index 3 on an empty list passes and leads to a rebuild, while
    // index 8 is refused. On a list that already has 10 entries index 9 passes, because it exists
    // and needs no rebuild. A refusal happens before anything is touched, so the list stays as it
    // was.
    if (index < 0 || (index >= list.size() && index >= refillLength)) {
        qCWarning(lcEncoderInput) << "Refused" << what << "at index" << index;
        return false;
    }
    // The rebuild replaces the list and does not extend it: with 4 entries and index 6, the 4 old
    // values become fill as well. To keep them, set a list of full length first.
    if (index >= list.size())
        list = filledList(refillLength, fill);
    // Non-const access detaches a shared list, so copies handed out earlier by a getter keep their
    // old contents.
    list[index] = value;
    return true;
}

// The type is deduced from both the list and the fallback, and the two must agree. That is why
// callers cast their enum constants to int or qint32.
template <typename T>
T entryOr(const QList<T> &list, int index, const T &outside)
{
    // Both bounds are tested before at(), which must not be called with an index outside the list.
    return index >= 0 && index < list.size() ? list.at(index) : outside;
}
}

// All lists start empty, including the pulse counts and the patterns, although the pattern count
// is already INITIAL_PATTERN_COUNT. Only init fills those two, so call it where entries must
// really exist.
EncoderInputSetting::EncoderInputSetting(QObject *parent)
    : QObject(parent)
    , m_enabled(false)
    , m_staticArea({})
    , m_staticSpeedLow({})
    , m_staticSpeedHigh({})
    , m_encoderPulse({})
    , m_speedLow({})
    , m_speedHigh({})
    , m_encoderAreas({})
    , m_errorTolerance(0)
    , m_errorTolerance34(0)
    , m_speedMonitorChecked({})
    , m_useType({})
    , m_minSpeedLow(-INITIAL_ENCODER_SPEED)
    , m_maxSpeedHigh(INITIAL_ENCODER_SPEED)
    , m_maxErrorTolerance(MAX_ERROR_TOLERANCE_VER_1_0_X)
    , m_minSpeedLowEnabled(false)
    , m_maxSpeedHighEnabled(false)
    , m_maxActiveAreas(1)
    , m_inputEEnabled(false)
    , m_encoder2SpeedMin({})
    , m_encoder2SpeedMax({})
    , m_independentCheck({})
    , m_hardwareInputUsed(false)
    , m_patternCount(INITIAL_PATTERN_COUNT)
    , m_encoder34Use(false)
    , m_rightSide(ENCODER_34_NOT_USED)
    , m_encoder3Tarminal(USE_INPUT_E)
    , m_encoder4Tarminal(USE_INPUT_RESET)
    , m_baseLine(100)
    , m_patterns({})
{
    // Done in every constructor call but effective once, so the types are known to Qt's meta-type
    // system as soon as the first such object exists.
    registerMetaTypes();
}

// QObject has no copy constructor, so the base is built anew without a parent. The creator of the
// copy owns it, and no connections are carried over.
EncoderInputSetting::EncoderInputSetting(const EncoderInputSetting &other)
    : QObject(nullptr)
{
    copyValuesFrom(other);
}

EncoderInputSetting &EncoderInputSetting::operator=(const EncoderInputSetting &other)
{
    // Parent and connections of the target are kept, and observers are not told about the new
    // values.
    copyValuesFrom(other);
    return *this;
}

EncoderInputSetting::~EncoderInputSetting() = default;

void EncoderInputSetting::copyValuesFrom(const EncoderInputSetting &other)
{
    if (&other == this)
        return;
    // The lists are implicitly shared, so copying them is cheap until one side writes. Each field
    // needs its line here, because the copy constructor sets its values through this method alone.
    m_enabled = other.m_enabled;
    m_staticArea = other.m_staticArea;
    m_staticSpeedLow = other.m_staticSpeedLow;
    m_staticSpeedHigh = other.m_staticSpeedHigh;
    m_encoderPulse = other.m_encoderPulse;
    m_speedLow = other.m_speedLow;
    m_speedHigh = other.m_speedHigh;
    m_encoderAreas = other.m_encoderAreas;
    m_errorTolerance = other.m_errorTolerance;
    m_errorTolerance34 = other.m_errorTolerance34;
    m_speedMonitorChecked = other.m_speedMonitorChecked;
    m_useType = other.m_useType;
    m_minSpeedLow = other.m_minSpeedLow;
    m_maxSpeedHigh = other.m_maxSpeedHigh;
    m_maxErrorTolerance = other.m_maxErrorTolerance;
    m_minSpeedLowEnabled = other.m_minSpeedLowEnabled;
    m_maxSpeedHighEnabled = other.m_maxSpeedHighEnabled;
    m_maxActiveAreas = other.m_maxActiveAreas;
    m_inputEEnabled = other.m_inputEEnabled;
    m_encoder2SpeedMin = other.m_encoder2SpeedMin;
    m_encoder2SpeedMax = other.m_encoder2SpeedMax;
    m_independentCheck = other.m_independentCheck;
    m_hardwareInputUsed = other.m_hardwareInputUsed;
    m_patternCount = other.m_patternCount;
    m_encoder34Use = other.m_encoder34Use;
    m_rightSide = other.m_rightSide;
    m_encoder3Tarminal = other.m_encoder3Tarminal;
    m_encoder4Tarminal = other.m_encoder4Tarminal;
    m_baseLine = other.m_baseLine;
    m_patterns = other.m_patterns;
}

void EncoderInputSetting::registerMetaTypes()
{
    // The initialiser of a local static runs once, even when several threads arrive together, so
    // repeated calls cost only a check.
    static const bool registered = [] {
        // The element type of the patterns vector registers its own types first.
        EncoderPatternSetting::registerMetaTypes();
        qRegisterMetaType<EncoderInputSetting>("EncoderInputSetting");
        qRegisterMetaType<EncoderInputSetting *>("EncoderInputSetting*");
        return true;
    }();
    Q_UNUSED(registered)
}

bool EncoderInputSetting::enabled() const
{
    return m_enabled;
}

QList<int> EncoderInputSetting::staticArea() const
{
    return m_staticArea;
}

QList<qint32> EncoderInputSetting::staticSpeedLow() const
{
    return m_staticSpeedLow;
}

QList<qint32> EncoderInputSetting::staticSpeedHigh() const
{
    return m_staticSpeedHigh;
}

QList<int> EncoderInputSetting::encoderPulse() const
{
    return m_encoderPulse;
}

QList<QList<qint32>> EncoderInputSetting::speedLow() const
{
    return m_speedLow;
}

QList<QList<qint32>> EncoderInputSetting::speedHigh() const
{
    return m_speedHigh;
}

QList<QList<int>> EncoderInputSetting::encoderAreas() const
{
    return m_encoderAreas;
}

int EncoderInputSetting::errorTolerance() const
{
    return m_errorTolerance;
}

int EncoderInputSetting::errorTolerance34() const
{
    return m_errorTolerance34;
}

QList<bool> EncoderInputSetting::speedMonitorChecked() const
{
    return m_speedMonitorChecked;
}

QList<UseType> EncoderInputSetting::useType() const
{
    return m_useType;
}

qint32 EncoderInputSetting::minSpeedLow() const
{
    return m_minSpeedLow;
}

qint32 EncoderInputSetting::maxSpeedHigh() const
{
    return m_maxSpeedHigh;
}

int EncoderInputSetting::maxErrorTolerance() const
{
    return m_maxErrorTolerance;
}

bool EncoderInputSetting::minSpeedLowEnabled() const
{
    return m_minSpeedLowEnabled;
}

bool EncoderInputSetting::maxSpeedHighEnabled() const
{
    return m_maxSpeedHighEnabled;
}

int EncoderInputSetting::maxActiveAreas() const
{
    return m_maxActiveAreas;
}

bool EncoderInputSetting::inputEEnabled() const
{
    return m_inputEEnabled;
}

QList<qint32> EncoderInputSetting::encoder2SpeedMin() const
{
    return m_encoder2SpeedMin;
}

QList<qint32> EncoderInputSetting::encoder2SpeedMax() const
{
    return m_encoder2SpeedMax;
}

QList<bool> EncoderInputSetting::independentCheck() const
{
    return m_independentCheck;
}

bool EncoderInputSetting::hardwareInputUsed() const
{
    return m_hardwareInputUsed;
}

int EncoderInputSetting::patternCount() const
{
    return m_patternCount;
}

bool EncoderInputSetting::encoder34Use() const
{
    return m_encoder34Use;
}

int EncoderInputSetting::rightSide() const
{
    return m_rightSide;
}

int EncoderInputSetting::encoder3Tarminal() const
{
    return m_encoder3Tarminal;
}

int EncoderInputSetting::encoder4Tarminal() const
{
    return m_encoder4Tarminal;
}

int EncoderInputSetting::baseLine() const
{
    return m_baseLine;
}

QVector<EncoderPatternSetting> EncoderInputSetting::patterns() const
{
    return m_patterns;
}

// Gives the same field as patternCount; setInputPattern is the matching setter.
int EncoderInputSetting::inputPattern() const
{
    return m_patternCount;
}

// Gives the default pulse count for an id outside the list, so a new object with an empty list and
// one after init read alike.
int EncoderInputSetting::encoderPulse(int id) const
{
    return entryOr(m_encoderPulse, id, int(DEFAULT_ENCODERINPUT_PULSECOUNT));
}

int EncoderInputSetting::staticArea(int patternId) const
{
    return entryOr(m_staticArea, patternId, int(DEFAULT_STATIC_AREA));
}

bool EncoderInputSetting::speedMonitorChecked(int patternId) const
{
    return entryOr(m_speedMonitorChecked, patternId, false);
}

// Without an entry, the lower limit is the negative initial speed and the upper one its positive
// counterpart, which together form a range symmetric around zero. Once a write has built the list,
// its untouched entries hold DEFAULT_ENCODER_SPEED and that is what is returned.
qint32 EncoderInputSetting::encoder2SpeedMin(int patternId) const
{
    return entryOr(m_encoder2SpeedMin, patternId, qint32(-INITIAL_ENCODER_SPEED));
}

qint32 EncoderInputSetting::encoder2SpeedMax(int patternId) const
{
    return entryOr(m_encoder2SpeedMax, patternId, qint32(INITIAL_ENCODER_SPEED));
}

bool EncoderInputSetting::independentCheck(int patternId) const
{
    return entryOr(m_independentCheck, patternId, false);
}

// A pattern without an entry yields an empty list, so check the size before indexing the result.
QList<qint32> EncoderInputSetting::speedLow(int patternId) const
{
    return entryOr(m_speedLow, patternId, QList<qint32>());
}

QList<qint32> EncoderInputSetting::speedHigh(int patternId) const
{
    return entryOr(m_speedHigh, patternId, QList<qint32>());
}

// Covers the same fields as the constructor, and a new field belongs in both. The values are the
// same except for the pulse counts and the patterns, which get real entries here.
void EncoderInputSetting::init()
{
    m_enabled = false;
    m_staticArea = {};
    m_staticSpeedLow = {};
    m_staticSpeedHigh = {};
    m_speedLow = {};
    m_speedHigh = {};
    m_encoderAreas = {};
    m_errorTolerance = 0;
    m_errorTolerance34 = 0;
    m_speedMonitorChecked = {};
    m_useType = {};
    m_minSpeedLow = -INITIAL_ENCODER_SPEED;
    m_maxSpeedHigh = INITIAL_ENCODER_SPEED;
    m_maxErrorTolerance = MAX_ERROR_TOLERANCE_VER_1_0_X;
    m_minSpeedLowEnabled = false;
    m_maxSpeedHighEnabled = false;
    m_maxActiveAreas = 1;
    m_inputEEnabled = false;
    m_encoder2SpeedMin = {};
    m_encoder2SpeedMax = {};
    m_independentCheck = {};
    m_hardwareInputUsed = false;
    m_encoder34Use = false;
    m_rightSide = ENCODER_34_NOT_USED;
    m_encoder3Tarminal = USE_INPUT_E;
    m_encoder4Tarminal = USE_INPUT_RESET;
    m_baseLine = 100;
    // One default entry per encoder, the same length that the single-entry setter uses when it
    // rebuilds.
    m_encoderPulse = filledList(int(EncoderCount), int(DEFAULT_ENCODERINPUT_PULSECOUNT));
    m_patternCount = INITIAL_PATTERN_COUNT;
    // Must follow the assignment of the pattern count, which gives the vector its length. The
    // entries are default-constructed.
    m_patterns = QVector<EncoderPatternSetting>(m_patternCount);
}

void EncoderInputSetting::setEnabled(bool enabled)
{
    // Every whole-value setter starts with this test, so setting the stored value again has no
    // effect and raises no signal. That ends the loop when a connected control writes back what it
    // was just told.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void EncoderInputSetting::setStaticArea(const QList<int> &staticArea)
{
    // Lists are compared by length and then entry by entry, so an equal list built separately also
    // counts as unchanged.
    if (m_staticArea == staticArea)
        return;
    m_staticArea = staticArea;
    emit staticAreaChanged(m_staticArea);
}

void EncoderInputSetting::setStaticSpeedLow(const QList<qint32> &staticSpeedLow)
{
    if (m_staticSpeedLow == staticSpeedLow)
        return;
    m_staticSpeedLow = staticSpeedLow;
    emit staticSpeedLowChanged(m_staticSpeedLow);
}

void EncoderInputSetting::setStaticSpeedHigh(const QList<qint32> &staticSpeedHigh)
{
    if (m_staticSpeedHigh == staticSpeedHigh)
        return;
    m_staticSpeedHigh = staticSpeedHigh;
    emit staticSpeedHighChanged(m_staticSpeedHigh);
}

// Replaces the whole list at whatever length is given. A later write of a single entry beyond that
// length rebuilds it with defaults.
void EncoderInputSetting::setEncoderPulse(const QList<int> &encoderPulse)
{
    if (m_encoderPulse == encoderPulse)
        return;
    m_encoderPulse = encoderPulse;
    emit encoderPulseChanged(m_encoderPulse);
}

void EncoderInputSetting::setSpeedLow(const QList<QList<qint32>> &speedLow)
{
    if (m_speedLow == speedLow)
        return;
    m_speedLow = speedLow;
    emit speedLowChanged(m_speedLow);
}

void EncoderInputSetting::setSpeedHigh(const QList<QList<qint32>> &speedHigh)
{
    if (m_speedHigh == speedHigh)
        return;
    m_speedHigh = speedHigh;
    emit speedHighChanged(m_speedHigh);
}

void EncoderInputSetting::setEncoderAreas(const QList<QList<int>> &encoderAreas)
{
    if (m_encoderAreas == encoderAreas)
        return;
    m_encoderAreas = encoderAreas;
    emit encoderAreasChanged(m_encoderAreas);
}

// Stored as given: the value is not clamped to the maximum tolerance, which is a separate field
// with its own setter.
void EncoderInputSetting::setErrorTolerance(int errorTolerance)
{
    if (m_errorTolerance == errorTolerance)
        return;
    m_errorTolerance = errorTolerance;
    emit errorToleranceChanged(m_errorTolerance);
}

void EncoderInputSetting::setErrorTolerance34(int errorTolerance34)
{
    if (m_errorTolerance34 == errorTolerance34)
        return;
    m_errorTolerance34 = errorTolerance34;
    emit errorTolerance34Changed(m_errorTolerance34);
}

void EncoderInputSetting::setSpeedMonitorChecked(const QList<bool> &speedMonitorChecked)
{
    if (m_speedMonitorChecked == speedMonitorChecked)
        return;
    m_speedMonitorChecked = speedMonitorChecked;
    emit speedMonitorCheckedChanged(m_speedMonitorChecked);
}

void EncoderInputSetting::setUseType(const QList<UseType> &useType)
{
    if (m_useType == useType)
        return;
    m_useType = useType;
    emit useTypeChanged(m_useType);
}

// Changes the limit alone. The stored speed bounds and the flag minSpeedLowEnabled are left as
// they are.
void EncoderInputSetting::setMinSpeedLow(qint32 minSpeedLow)
{
    if (m_minSpeedLow == minSpeedLow)
        return;
    m_minSpeedLow = minSpeedLow;
    emit minSpeedLowChanged(m_minSpeedLow);
}

void EncoderInputSetting::setMaxSpeedHigh(qint32 maxSpeedHigh)
{
    if (m_maxSpeedHigh == maxSpeedHigh)
        return;
    m_maxSpeedHigh = maxSpeedHigh;
    emit maxSpeedHighChanged(m_maxSpeedHigh);
}

void EncoderInputSetting::setMaxErrorTolerance(int maxErrorTolerance)
{
    if (m_maxErrorTolerance == maxErrorTolerance)
        return;
    m_maxErrorTolerance = maxErrorTolerance;
    emit maxErrorToleranceChanged(m_maxErrorTolerance);
}

void EncoderInputSetting::setMinSpeedLowEnabled(bool minSpeedLowEnabled)
{
    if (m_minSpeedLowEnabled == minSpeedLowEnabled)
        return;
    m_minSpeedLowEnabled = minSpeedLowEnabled;
    emit minSpeedLowEnabledChanged(m_minSpeedLowEnabled);
}

void EncoderInputSetting::setMaxSpeedHighEnabled(bool maxSpeedHighEnabled)
{
    if (m_maxSpeedHighEnabled == maxSpeedHighEnabled)
        return;
    m_maxSpeedHighEnabled = maxSpeedHighEnabled;
    emit maxSpeedHighEnabledChanged(m_maxSpeedHighEnabled);
}

void EncoderInputSetting::setMaxActiveAreas(int maxActiveAreas)
{
    if (m_maxActiveAreas == maxActiveAreas)
        return;
    m_maxActiveAreas = maxActiveAreas;
    emit maxActiveAreasChanged(m_maxActiveAreas);
}

void EncoderInputSetting::setInputEEnabled(bool inputEEnabled)
{
    if (m_inputEEnabled == inputEEnabled)
        return;
    m_inputEEnabled = inputEEnabled;
    emit inputEEnabledChanged(m_inputEEnabled);
}

void EncoderInputSetting::setEncoder2SpeedMin(const QList<qint32> &encoder2SpeedMin)
{
    if (m_encoder2SpeedMin == encoder2SpeedMin)
        return;
    m_encoder2SpeedMin = encoder2SpeedMin;
    emit encoder2SpeedMinChanged(m_encoder2SpeedMin);
}

void EncoderInputSetting::setEncoder2SpeedMax(const QList<qint32> &encoder2SpeedMax)
{
    if (m_encoder2SpeedMax == encoder2SpeedMax)
        return;
    m_encoder2SpeedMax = encoder2SpeedMax;
    emit encoder2SpeedMaxChanged(m_encoder2SpeedMax);
}

void EncoderInputSetting::setIndependentCheck(const QList<bool> &independentCheck)
{
    if (m_independentCheck == independentCheck)
        return;
    m_independentCheck = independentCheck;
    emit independentCheckChanged(m_independentCheck);
}

void EncoderInputSetting::setHardwareInputUsed(bool hardwareInputUsed)
{
    if (m_hardwareInputUsed == hardwareInputUsed)
        return;
    m_hardwareInputUsed = hardwareInputUsed;
    emit hardwareInputUsedChanged(m_hardwareInputUsed);
}

// Changes only the number. The patterns vector keeps its length, so a caller that needs the two to
// match also calls setPatterns. No signal is emitted.
void EncoderInputSetting::setInputPattern(int patternCount)
{
    if (m_patternCount == patternCount)
        return;
    m_patternCount = patternCount;
}

// This setter and the four after it store silently; code that shows these values must read them
// again after a change.
void EncoderInputSetting::setEncoder34Use(bool encoder34Use)
{
    if (m_encoder34Use == encoder34Use)
        return;
    m_encoder34Use = encoder34Use;
}

void EncoderInputSetting::setRightSide(int rightSide)
{
    if (m_rightSide == rightSide)
        return;
    m_rightSide = rightSide;
}

// Kept as a plain int and not checked against the known input constants.
void EncoderInputSetting::setEncoder3Tarminal(int encoder3Tarminal)
{
    if (m_encoder3Tarminal == encoder3Tarminal)
        return;
    m_encoder3Tarminal = encoder3Tarminal;
}

void EncoderInputSetting::setEncoder4Tarminal(int encoder4Tarminal)
{
    if (m_encoder4Tarminal == encoder4Tarminal)
        return;
    m_encoder4Tarminal = encoder4Tarminal;
}

void EncoderInputSetting::setBaseLine(int baseLine)
{
    if (m_baseLine == baseLine)
        return;
    m_baseLine = baseLine;
}

void EncoderInputSetting::setPatterns(const QVector<EncoderPatternSetting> &patterns)
{
    // Relies on the equality operator of the pattern record, so what counts as a change is decided
    // there.
    if (m_patterns == patterns)
        return;
    m_patterns = patterns;
    emit patternsChanged(m_patterns);
}

// Unlike the overload that takes a list, this one emits nothing and tells the caller by its result
// whether the index was accepted. The other single-entry setters behave the same way.
bool EncoderInputSetting::setEncoderPulse(int id, int pulse)
{
    return writeEntry(m_encoderPulse, id, pulse, int(EncoderCount), int(DEFAULT_ENCODERINPUT_PULSECOUNT),
        "an encoder pulse count");
}

bool EncoderInputSetting::setStaticArea(int patternId, int selectArea)
{
    // The first write to an empty list creates entries for all extended patterns, the others
    // holding the default static area, regardless of the current pattern count.
    return writeEntry(m_staticArea, patternId, selectArea, int(ENCODER_PATTERN_EXTENDED_SIZE),
        int(DEFAULT_STATIC_AREA), "a static area");
}

bool EncoderInputSetting::setSpeedMonitorChecked(int patternId, bool isExtended)
{
    return writeEntry(m_speedMonitorChecked, patternId, isExtended, int(ENCODER_PATTERN_EXTENDED_SIZE), false,
        "a velocity monitoring flag");
}

bool EncoderInputSetting::setUseType(int patternId, UseType type)
{
    // Patterns that have not been written yet become NotUsed when the list is built.
    return writeEntry(m_useType, patternId, type, int(ENCODER_PATTERN_EXTENDED_SIZE), NotUsed, "a use type");
}

bool EncoderInputSetting::setEncoder2SpeedMin(int patternId, qint32 speed)
{
    // The fill is DEFAULT_ENCODER_SPEED, not the limit that the getter gives for a missing entry.
    // Writing pattern 0 of an empty list therefore also changes what the getter returns for
    // pattern 1.
    return writeEntry(m_encoder2SpeedMin, patternId, speed, int(ENCODER_PATTERN_EXTENDED_SIZE),
        qint32(DEFAULT_ENCODER_SPEED), "an encoder 2 velocity");
}

bool EncoderInputSetting::setEncoder2SpeedMax(int patternId, qint32 speed)
{
    return writeEntry(m_encoder2SpeedMax, patternId, speed, int(ENCODER_PATTERN_EXTENDED_SIZE),
        qint32(DEFAULT_ENCODER_SPEED), "an encoder 2 velocity");
}

bool EncoderInputSetting::setIndependentCheck(int patternId, qint32 independentCheck)
{
    // The number is reduced to a flag: 0 stores false, and any other value, such as 2 or -1,
    // stores true.
    return writeEntry(m_independentCheck, patternId, independentCheck != 0, int(ENCODER_PATTERN_EXTENDED_SIZE),
        false, "an independent monitoring flag");
}

bool EncoderInputSetting::setSpeedLow(int patternId, const QList<qint32> &speeds)
{
    // Building the list leaves the other patterns with empty range lists. Writing a single range
    // to one of those later rebuilds all patterns, so give every pattern its list before mixing
    // the two ways of writing.
    return writeEntry(m_speedLow, patternId, speeds, int(ENCODER_PATTERN_EXTENDED_SIZE), QList<qint32>(),
        "the lower velocity bounds of a pattern");
}

bool EncoderInputSetting::setSpeedHigh(int patternId, const QList<qint32> &speeds)
{
    return writeEntry(m_speedHigh, patternId, speeds, int(ENCODER_PATTERN_EXTENDED_SIZE), QList<qint32>(),
        "the upper velocity bounds of a pattern");
}

bool EncoderInputSetting::setEncoderAreas(int patternId, const QList<int> &areas)
{
    return writeEntry(m_encoderAreas, patternId, areas, int(ENCODER_PATTERN_EXTENDED_SIZE), QList<int>(),
        "the areas of a pattern");
}

namespace {
// Writes one velocity bound. When the pattern or the range lies beyond the list, the whole
// list of lists is rebuilt as 8 patterns of 128 ranges first.
bool writeBound(QList<QList<qint32>> &bounds, int patternId, int areaId, qint32 speed)
{
    const int patterns = EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE;
    const int ranges = EncoderInputSetting::MaxSpeedRangeCount;
    // The order matters: the pattern index is proven valid before at() uses it to reach the row.
    // Rows may differ in length, so the range is tested against the row of this pattern.
    const bool inside = patternId >= 0 && areaId >= 0 && patternId < bounds.size()
        && areaId < bounds.at(patternId).size();
    if (!inside) {
        // Reached only when the entry does not exist yet. Pattern 7 with range 127 is the last
        // pair accepted here; pattern 8 or range 128 is refused and the bounds stay unchanged.
        if (patternId < 0 || areaId < 0 || patternId >= patterns || areaId >= ranges) {
            qCWarning(lcEncoderInput) << "Refused a velocity bound at pattern" << patternId << "range" << areaId;
            return false;
        }
        // Earlier bounds of all patterns are lost here, not just those of the one addressed. For
        // example, if row 2 has 10 ranges, writing range 20 of pattern 2 resets every row to 128
        // default speeds before the new value goes in.
        bounds = filledList(patterns, filledList(ranges, qint32(EncoderInputSetting::DEFAULT_ENCODER_SPEED)));
    }
    // Both indexes are valid by now, either from the start or through the rebuild.
    bounds[patternId][areaId] = speed;
    return true;
}
}

// Lower and upper bounds are separate lists, so a rebuild of one leaves the other alone, and their
// sizes can differ until both have been written.
bool EncoderInputSetting::setSpeedLow(int patternId, int areaId, qint32 speed)
{
    return writeBound(m_speedLow, patternId, areaId, speed);
}

// Does not compare the speed with the lower bound of the same range; keeping the two in order is
// up to the caller.
bool EncoderInputSetting::setSpeedHigh(int patternId, int areaId, qint32 speed)
{
    return writeBound(m_speedHigh, patternId, areaId, speed);
}

/*
 * Implements one input pattern: its type, its speed limits for two and four inputs, its lists of
 * velocity ranges and a grid of areas. Changes pass through a few shared helpers: store compares
 * and assigns, resizeRanges adjusts a vector within the size limit, and writeColumn fills one
 * field of the ranges in a vector. Only some setters emit a signal; the rest, like init and the
 * copy operations, change the pattern silently. The grid is a vector of columns, each a vector of
 * rows, and its size is set separately from the range vectors it is read with. When building it
 * cell by cell, set the column count before the row count.
 */
#include "model/records/encoderpatternsetting.h"

#include <QCoreApplication>
#include <QList>
#include <QLoggingCategory>

#include <algorithm>

namespace {
// The category name lets Qt's logging rules switch these messages on or off apart from other
// output.
Q_LOGGING_CATEGORY(lcEncoderPattern, "zw.model")

// Stores a value that differs; tells whether it did.
template <typename T>
bool store(T &member, const T &value)
{
    // Setters that emit do so only when this returns true. Without the comparison, two objects
    // that write each other's changes back would keep signalling. For a vector the test covers
    // every element.
    if (member == value)
        return false;
    member = value;
    return true;
}
}

// Many neighbouring parameters share a type, so two swapped arguments still compile. The order
// also differs from the initialiser list: patternComment comes last here but is the second member
// set. No speed is checked, and a from value above its to value is taken as it is.
EncoderPatternSetting::EncoderPatternSetting(QObject *parent, UseType type, int staticArea, bool checkSpeed, bool checkIndepend, bool checkAngularSpeed, qint32 independ1_or_Static12_FromSpeed_2Input, qint32 independ1_or_Static12_ToSpeed_2Input, qint32 independ2_FromSpeed_2Input, qint32 independ2_ToSpeed_2Input, qint32 static1234_FromSpeed_4Input, qint32 static1234_ToSpeed_4Input, qint32 independ1_FromSpeed_4Input, qint32 independ1_ToSpeed_4Input, qint32 independ2_FromSpeed_4Input, qint32 independ2_ToSpeed_4Input, qint32 independ3_FromSpeed_4Input, qint32 independ3_ToSpeed_4Input, qint32 independ4_FromSpeed_4Input, qint32 independ4_ToSpeed_4Input, int staticAngularFromSpeed_4Input, int staticAngularToSpeed_4Input, int divisorCount_2input, int rowDivisorCount, int columnDivisorCount, const SpeedArgsVector &speeds, const SpeedArgsVector &speeds4Input, const SpeedArgsVector &angularSpeeds4Input, const AreaGrid &selectAreas4InputList, const QString &patternComment)
    : QObject(parent)
    , m_type(type)
    , m_patternComment(patternComment)
    , m_staticArea(staticArea)
    , m_checkSpeed(checkSpeed)
    , m_checkIndepend(checkIndepend)
    , m_checkAngularSpeed(checkAngularSpeed)
    , m_independ1_or_Static12_FromSpeed_2Input(independ1_or_Static12_FromSpeed_2Input)
    , m_independ1_or_Static12_ToSpeed_2Input(independ1_or_Static12_ToSpeed_2Input)
    , m_independ2_FromSpeed_2Input(independ2_FromSpeed_2Input)
    , m_independ2_ToSpeed_2Input(independ2_ToSpeed_2Input)
    , m_static1234_FromSpeed_4Input(static1234_FromSpeed_4Input)
    , m_static1234_ToSpeed_4Input(static1234_ToSpeed_4Input)
    , m_independ1_FromSpeed_4Input(independ1_FromSpeed_4Input)
    , m_independ1_ToSpeed_4Input(independ1_ToSpeed_4Input)
    , m_independ2_FromSpeed_4Input(independ2_FromSpeed_4Input)
    , m_independ2_ToSpeed_4Input(independ2_ToSpeed_4Input)
    , m_independ3_FromSpeed_4Input(independ3_FromSpeed_4Input)
    , m_independ3_ToSpeed_4Input(independ3_ToSpeed_4Input)
    , m_independ4_FromSpeed_4Input(independ4_FromSpeed_4Input)
    , m_independ4_ToSpeed_4Input(independ4_ToSpeed_4Input)
    , m_staticAngularFromSpeed_4Input(staticAngularFromSpeed_4Input)
    , m_staticAngularToSpeed_4Input(staticAngularToSpeed_4Input)
    , m_divisorCount_2input(divisorCount_2input)
    , m_speeds(speeds)
    , m_rowDivisorCount(rowDivisorCount)
    , m_columnDivisorCount(columnDivisorCount)
    , m_speeds4Input(speeds4Input)
    , m_angularSpeeds4Input(angularSpeeds4Input)
    , m_selectAreas4InputList(selectAreas4InputList)
{
    // Building a first pattern this way is enough to register the types. Later calls cost almost
    // nothing, because the work sits in a static initialiser.
    registerMetaTypes();
}

// QObject has no copy constructor, so the base starts fresh: parent, object name and connections
// are not taken over. The members are filled afterwards by copyValuesFrom, which has to cover each
// of them.
EncoderPatternSetting::EncoderPatternSetting(const EncoderPatternSetting &other)
    : QObject(nullptr)
{
    copyValuesFrom(other);
}

// Keeps this object's own parent and connections and emits nothing, so views bound to it have to
// be refreshed by the caller.
EncoderPatternSetting &EncoderPatternSetting::operator=(const EncoderPatternSetting &other)
{
    copyValuesFrom(other);
    return *this;
}

EncoderPatternSetting::~EncoderPatternSetting() = default;

// Compares the same fields that copyValuesFrom transfers, so a copy equals its source. Keep the
// two in step when adding a field. Fields that the current type does not use count as well: two
// NotUsed patterns with different speeds are unequal.
bool EncoderPatternSetting::operator==(const EncoderPatternSetting &other) const
{
    return m_type == other.m_type
        && m_patternComment == other.m_patternComment
        && m_staticArea == other.m_staticArea
        && m_checkSpeed == other.m_checkSpeed
        && m_checkIndepend == other.m_checkIndepend
        && m_checkAngularSpeed == other.m_checkAngularSpeed
        && m_independ1_or_Static12_FromSpeed_2Input == other.m_independ1_or_Static12_FromSpeed_2Input
        && m_independ1_or_Static12_ToSpeed_2Input == other.m_independ1_or_Static12_ToSpeed_2Input
        && m_independ2_FromSpeed_2Input == other.m_independ2_FromSpeed_2Input
        && m_independ2_ToSpeed_2Input == other.m_independ2_ToSpeed_2Input
        && m_static1234_FromSpeed_4Input == other.m_static1234_FromSpeed_4Input
        && m_static1234_ToSpeed_4Input == other.m_static1234_ToSpeed_4Input
        && m_independ1_FromSpeed_4Input == other.m_independ1_FromSpeed_4Input
        && m_independ1_ToSpeed_4Input == other.m_independ1_ToSpeed_4Input
        && m_independ2_FromSpeed_4Input == other.m_independ2_FromSpeed_4Input
        && m_independ2_ToSpeed_4Input == other.m_independ2_ToSpeed_4Input
        && m_independ3_FromSpeed_4Input == other.m_independ3_FromSpeed_4Input
        && m_independ3_ToSpeed_4Input == other.m_independ3_ToSpeed_4Input
        && m_independ4_FromSpeed_4Input == other.m_independ4_FromSpeed_4Input
        && m_independ4_ToSpeed_4Input == other.m_independ4_ToSpeed_4Input
        && m_staticAngularFromSpeed_4Input == other.m_staticAngularFromSpeed_4Input
        && m_staticAngularToSpeed_4Input == other.m_staticAngularToSpeed_4Input
        && m_divisorCount_2input == other.m_divisorCount_2input
        && m_speeds == other.m_speeds
        && m_rowDivisorCount == other.m_rowDivisorCount
        && m_columnDivisorCount == other.m_columnDivisorCount
        && m_speeds4Input == other.m_speeds4Input
        && m_angularSpeeds4Input == other.m_angularSpeeds4Input
        && m_selectAreas4InputList == other.m_selectAreas4InputList;
}

bool EncoderPatternSetting::operator!=(const EncoderPatternSetting &other) const
{
    // Built on operator==, so a new field has to be added in one place only.
    return !(*this == other);
}

void EncoderPatternSetting::copyValuesFrom(const EncoderPatternSetting &other)
{
    if (&other == this)
        return;
    m_type = other.m_type;
    m_patternComment = other.m_patternComment;
    m_staticArea = other.m_staticArea;
    m_checkSpeed = other.m_checkSpeed;
    m_checkIndepend = other.m_checkIndepend;
    m_checkAngularSpeed = other.m_checkAngularSpeed;
    m_independ1_or_Static12_FromSpeed_2Input = other.m_independ1_or_Static12_FromSpeed_2Input;
    m_independ1_or_Static12_ToSpeed_2Input = other.m_independ1_or_Static12_ToSpeed_2Input;
    m_independ2_FromSpeed_2Input = other.m_independ2_FromSpeed_2Input;
    m_independ2_ToSpeed_2Input = other.m_independ2_ToSpeed_2Input;
    m_static1234_FromSpeed_4Input = other.m_static1234_FromSpeed_4Input;
    m_static1234_ToSpeed_4Input = other.m_static1234_ToSpeed_4Input;
    m_independ1_FromSpeed_4Input = other.m_independ1_FromSpeed_4Input;
    m_independ1_ToSpeed_4Input = other.m_independ1_ToSpeed_4Input;
    m_independ2_FromSpeed_4Input = other.m_independ2_FromSpeed_4Input;
    m_independ2_ToSpeed_4Input = other.m_independ2_ToSpeed_4Input;
    m_independ3_FromSpeed_4Input = other.m_independ3_FromSpeed_4Input;
    m_independ3_ToSpeed_4Input = other.m_independ3_ToSpeed_4Input;
    m_independ4_FromSpeed_4Input = other.m_independ4_FromSpeed_4Input;
    m_independ4_ToSpeed_4Input = other.m_independ4_ToSpeed_4Input;
    m_staticAngularFromSpeed_4Input = other.m_staticAngularFromSpeed_4Input;
    m_staticAngularToSpeed_4Input = other.m_staticAngularToSpeed_4Input;
    m_divisorCount_2input = other.m_divisorCount_2input;
    // Qt containers share their data until one side is modified, so these assignments are cheap
    // and later edits to either pattern stay separate.
    m_speeds = other.m_speeds;
    m_rowDivisorCount = other.m_rowDivisorCount;
    m_columnDivisorCount = other.m_columnDivisorCount;
    m_speeds4Input = other.m_speeds4Input;
    m_angularSpeeds4Input = other.m_angularSpeeds4Input;
    m_selectAreas4InputList = other.m_selectAreas4InputList;
}

// One range, {-2000, 2000, 0}. Each call returns a new vector, so the result can be changed
// freely.
EncoderPatternSetting::SpeedArgsVector EncoderPatternSetting::defaultSpeeds()
{
    return {EncoderSpeedArgs()};
}

EncoderPatternSetting::SpeedArgsVector EncoderPatternSetting::defaultSpeeds4Input()
{
    // Deliberately from above to: a new pattern starts with {2000, -2000, 0}.
    return {EncoderSpeedArgs(EncoderSpeedArgs::DefaultToSpeed, EncoderSpeedArgs::DefaultFromSpeed, 0)};
}

EncoderPatternSetting::SpeedArgsVector EncoderPatternSetting::defaultAngularSpeeds4Input()
{
    // Unlike the two velocity defaults, the angular range starts with NoArea in its area field.
    return {EncoderSpeedArgs(DefaultAngularFromSpeed, DefaultAngularToSpeed, NoArea)};
}

EncoderPatternSetting::AreaGrid EncoderPatternSetting::defaultSelectAreas4InputList()
{
    // A new pattern's cell is {2000, -2000, 255}; init writes {-2000, 2000, 0} instead.
    return {{EncoderSpeedArgs(EncoderSpeedArgs::DefaultToSpeed, EncoderSpeedArgs::DefaultFromSpeed, NoArea)}};
}

// The text is translated on each call, so it follows the translator installed at that moment. Text
// a caller has kept must be fetched again after a language change.
QString EncoderPatternSetting::useTypeText(UseType type)
{
    switch (type) {
    case StaticInput:
        return tr("Static input");
    case EncoderInput:
        return tr("Encoder input");
    // Leaves the switch for the shared return below, which also serves a number outside the enum
    // that was cast to UseType. As there is no default label, compilers can warn when a new
    // enumerator lacks a case.
    case NotUsed:
        break;
    }
    return tr("Not Used");
}

void EncoderPatternSetting::registerMetaTypes()
{
    // The lambda runs once, on the first call; C++ guarantees that even if several threads arrive
    // together.
    static const bool registered = [] {
        qRegisterMetaType<UseType>("UseType");
        qRegisterMetaType<QList<UseType>>("QList<UseType>");
        // The string has to match the type name as signal signatures write it, since Qt looks the
        // type up by that name for queued connections.
        qRegisterMetaType<EncoderPatternSetting>("EncoderPatternSetting");
        qRegisterMetaType<QVector<EncoderPatternSetting>>("QVector<EncoderPatternSetting>");
        return true;
    }();
    Q_UNUSED(registered)
}

UseType EncoderPatternSetting::type() const
{
    return m_type;
}

QString EncoderPatternSetting::patternComment() const
{
    return m_patternComment;
}

int EncoderPatternSetting::staticArea() const
{
    return m_staticArea;
}

bool EncoderPatternSetting::checkSpeed() const
{
    return m_checkSpeed;
}

bool EncoderPatternSetting::checkIndepend() const
{
    return m_checkIndepend;
}

bool EncoderPatternSetting::checkAngularSpeed() const
{
    return m_checkAngularSpeed;
}

qint32 EncoderPatternSetting::independ1_or_Static12_FromSpeed_2Input() const
{
    return m_independ1_or_Static12_FromSpeed_2Input;
}

qint32 EncoderPatternSetting::independ1_or_Static12_ToSpeed_2Input() const
{
    return m_independ1_or_Static12_ToSpeed_2Input;
}

qint32 EncoderPatternSetting::independ2_FromSpeed_2Input() const
{
    return m_independ2_FromSpeed_2Input;
}

qint32 EncoderPatternSetting::independ2_ToSpeed_2Input() const
{
    return m_independ2_ToSpeed_2Input;
}

qint32 EncoderPatternSetting::static1234_FromSpeed_4Input() const
{
    return m_static1234_FromSpeed_4Input;
}

qint32 EncoderPatternSetting::static1234_ToSpeed_4Input() const
{
    return m_static1234_ToSpeed_4Input;
}

qint32 EncoderPatternSetting::independ1_FromSpeed_4Input() const
{
    return m_independ1_FromSpeed_4Input;
}

qint32 EncoderPatternSetting::independ1_ToSpeed_4Input() const
{
    return m_independ1_ToSpeed_4Input;
}

qint32 EncoderPatternSetting::independ2_FromSpeed_4Input() const
{
    return m_independ2_FromSpeed_4Input;
}

qint32 EncoderPatternSetting::independ2_ToSpeed_4Input() const
{
    return m_independ2_ToSpeed_4Input;
}

qint32 EncoderPatternSetting::independ3_FromSpeed_4Input() const
{
    return m_independ3_FromSpeed_4Input;
}

qint32 EncoderPatternSetting::independ3_ToSpeed_4Input() const
{
    return m_independ3_ToSpeed_4Input;
}

qint32 EncoderPatternSetting::independ4_FromSpeed_4Input() const
{
    return m_independ4_FromSpeed_4Input;
}

qint32 EncoderPatternSetting::independ4_ToSpeed_4Input() const
{
    return m_independ4_ToSpeed_4Input;
}

int EncoderPatternSetting::staticAngularFromSpeed_4Input() const
{
    return m_staticAngularFromSpeed_4Input;
}

int EncoderPatternSetting::staticAngularToSpeed_4Input() const
{
    return m_staticAngularToSpeed_4Input;
}

int EncoderPatternSetting::divisorCount_2input() const
{
    return m_divisorCount_2input;
}

// Returns a copy. Edit it and hand it to setSpeeds, which compares it with the stored vector and
// emits if they differ.
EncoderPatternSetting::SpeedArgsVector EncoderPatternSetting::speeds() const
{
    return m_speeds;
}

int EncoderPatternSetting::rowDivisorCount() const
{
    return m_rowDivisorCount;
}

int EncoderPatternSetting::columnDivisorCount() const
{
    return m_columnDivisorCount;
}

EncoderPatternSetting::SpeedArgsVector EncoderPatternSetting::speeds4Input() const
{
    return m_speeds4Input;
}

EncoderPatternSetting::SpeedArgsVector EncoderPatternSetting::angularSpeeds4Input() const
{
    return m_angularSpeeds4Input;
}

EncoderPatternSetting::AreaGrid EncoderPatternSetting::selectAreas4InputList() const
{
    return m_selectAreas4InputList;
}

// Collects the areas of the cells that have both an angular range for their column and a velocity
// range for their row. With 3 grid columns but 2 angular ranges, the third column is ignored. The
// result runs column by column and keeps duplicates.
QList<int> EncoderPatternSetting::gridAreasInUse() const
{
    QList<int> areas;
    const int columns = std::min<int>(m_selectAreas4InputList.size(), m_angularSpeeds4Input.size());
    const int rows = m_speeds4Input.size();
    for (int c = 0; c < columns; ++c) {
        const QVector<EncoderSpeedArgs> &column = m_selectAreas4InputList.at(c);
        // Columns may differ in length, so the row limit is worked out for each one.
        for (int r = 0; r < std::min<int>(rows, column.size()); ++r) {
            // Only NoArea is left out; area 0 counts as used. A pattern with the default cell
            // {2000, -2000, 255} yields an empty list, while one reset by init has area 0 in its
            // cell and yields {0}.
            if (column.at(r).selectArea != NoArea)
                areas.append(column.at(r).selectArea);
        }
    }
    return areas;
}

// Converts the grid to nested lists with the outer index still being the column. The list version
// of setSelectAreas4InputList takes the same shape, but reads only the areas from it.
EncoderPatternSetting::AreaGridList EncoderPatternSetting::selectAreas4InputAsList() const
{
    AreaGridList list;
    list.reserve(m_selectAreas4InputList.size());
    for (const SpeedArgsVector &column : m_selectAreas4InputList)
        list.append(column.toList());
    return list;
}

// Reads the two-input ranges only. Position i here belongs to the same range as position i in
// highSpeeds and selectAreas, so the three lists have equal length until the ranges change.
QList<qint32> EncoderPatternSetting::lowSpeeds() const
{
    QList<qint32> list;
    for (const EncoderSpeedArgs &range : m_speeds)
        list.append(range.fromSpeed);
    return list;
}

QList<qint32> EncoderPatternSetting::highSpeeds() const
{
    QList<qint32> list;
    for (const EncoderSpeedArgs &range : m_speeds)
        list.append(range.toSpeed);
    return list;
}

QList<int> EncoderPatternSetting::selectAreas() const
{
    QList<int> list;
    // Nothing is filtered here, not even NoArea, because dropping an entry would shift the later
    // ones against lowSpeeds and highSpeeds.
    for (const EncoderSpeedArgs &range : m_speeds)
        list.append(range.selectArea);
    return list;
}

// Resets the pattern in place without a signal, so the caller has to refresh its views. The three
// divisor counts are not touched and keep their values.
void EncoderPatternSetting::init()
{
    m_type = NotUsed;
    m_patternComment.clear();
    m_staticArea = 0;
    m_checkSpeed = true;
    m_checkIndepend = false;
    m_checkAngularSpeed = false;

    // Each of the separate velocity pairs below becomes -2000 to 2000.
    m_independ1_or_Static12_FromSpeed_2Input = EncoderSpeedArgs::DefaultFromSpeed;
    m_independ1_or_Static12_ToSpeed_2Input = EncoderSpeedArgs::DefaultToSpeed;
    m_independ2_FromSpeed_2Input = EncoderSpeedArgs::DefaultFromSpeed;
    m_independ2_ToSpeed_2Input = EncoderSpeedArgs::DefaultToSpeed;
    m_static1234_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    m_static1234_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    m_independ1_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    m_independ1_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    m_independ2_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    m_independ2_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    m_independ3_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    m_independ3_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    m_independ4_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    m_independ4_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    m_staticAngularFromSpeed_4Input = DefaultAngularFromSpeed;
    m_staticAngularToSpeed_4Input = DefaultAngularToSpeed;
    m_speeds = defaultSpeeds();
    // Takes the new-pattern default, so this range runs from 2000 to -2000, opposite to the pairs
    // above.
    m_speeds4Input = defaultSpeeds4Input();
    m_angularSpeeds4Input = defaultAngularSpeeds4Input();
    m_selectAreas4InputList = {{EncoderSpeedArgs()}};
}

// Changes the type alone. Speeds, ranges and areas stay, so switching to another type and back
// loses nothing.
void EncoderPatternSetting::setType(UseType type)
{
    if (store(m_type, type))
        emit typeChanged(m_type);
}

void EncoderPatternSetting::setStaticArea(int staticArea)
{
    if (store(m_staticArea, staticArea))
        emit staticAreaChanged(m_staticArea);
}

void EncoderPatternSetting::setCheckSpeed(bool checkSpeed)
{
    if (store(m_checkSpeed, checkSpeed))
        emit checkSpeedChanged(m_checkSpeed);
}

void EncoderPatternSetting::setCheckIndepend(bool checkIndepend)
{
    if (store(m_checkIndepend, checkIndepend))
        emit checkIndependChanged(m_checkIndepend);
}

// The from and to values are stored without being compared with each other, so an editor may
// change them one after the other in either order.
void EncoderPatternSetting::setIndepend1_or_Static12_FromSpeed_2Input(qint32 speed)
{
    if (store(m_independ1_or_Static12_FromSpeed_2Input, speed))
        emit fromSpeed1Changed(m_independ1_or_Static12_FromSpeed_2Input);
}

void EncoderPatternSetting::setIndepend1_or_Static12_ToSpeed_2Input(qint32 speed)
{
    if (store(m_independ1_or_Static12_ToSpeed_2Input, speed))
        emit toSpeed1Changed(m_independ1_or_Static12_ToSpeed_2Input);
}

void EncoderPatternSetting::setIndepend2_FromSpeed_2Input(qint32 speed)
{
    if (store(m_independ2_FromSpeed_2Input, speed))
        emit fromSpeed2Changed(m_independ2_FromSpeed_2Input);
}

void EncoderPatternSetting::setIndepend2_ToSpeed_2Input(qint32 speed)
{
    if (store(m_independ2_ToSpeed_2Input, speed))
        emit toSpeed2Changed(m_independ2_ToSpeed_2Input);
}

// The result of store is dropped and nothing is emitted. The same holds for the velocity and
// angular limits of the four-input mode that follow, so whoever sets them has to update the
// display.
void EncoderPatternSetting::setCheckAngularSpeed(bool checkAngularSpeed)
{
    store(m_checkAngularSpeed, checkAngularSpeed);
}

void EncoderPatternSetting::setStatic1234_FromSpeed_4Input(qint32 speed)
{
    store(m_static1234_FromSpeed_4Input, speed);
}

void EncoderPatternSetting::setStatic1234_ToSpeed_4Input(qint32 speed)
{
    store(m_static1234_ToSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend1_FromSpeed_4Input(qint32 speed)
{
    store(m_independ1_FromSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend1_ToSpeed_4Input(qint32 speed)
{
    store(m_independ1_ToSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend2_FromSpeed_4Input(qint32 speed)
{
    store(m_independ2_FromSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend2_ToSpeed_4Input(qint32 speed)
{
    store(m_independ2_ToSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend3_FromSpeed_4Input(qint32 speed)
{
    store(m_independ3_FromSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend3_ToSpeed_4Input(qint32 speed)
{
    store(m_independ3_ToSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend4_FromSpeed_4Input(qint32 speed)
{
    store(m_independ4_FromSpeed_4Input, speed);
}

void EncoderPatternSetting::setIndepend4_ToSpeed_4Input(qint32 speed)
{
    store(m_independ4_ToSpeed_4Input, speed);
}

void EncoderPatternSetting::setStaticAngularFromSpeed_4Input(int speed)
{
    store(m_staticAngularFromSpeed_4Input, speed);
}

void EncoderPatternSetting::setStaticAngularToSpeed_4Input(int speed)
{
    store(m_staticAngularToSpeed_4Input, speed);
}

// The member is passed by reference so that three counts can share this code and one signal. The
// signal carries only the new number; a receiver that needs to know which count changed has to
// read all three.
void EncoderPatternSetting::setDivisor(int &member, int count)
{
    if (store(member, count))
        emit divisorCountChanged(member);
}

void EncoderPatternSetting::setDivisorCount(int count)
{
    setDivisor(m_divisorCount_2input, count);
}

// Stores the number only. The velocity ranges and the grid rows are resized by
// setSpeedArgsSize4Input and setAreaArgsRowSize4Input.
void EncoderPatternSetting::setRowDivisorCount(int count)
{
    setDivisor(m_rowDivisorCount, count);
}

// As with the rows, the angular ranges and the grid columns have to be resized by separate calls.
void EncoderPatternSetting::setColumnDivisorCount(int count)
{
    setDivisor(m_columnDivisorCount, count);
}

// Replaces a whole vector and takes its length as given. The three range vectors share the
// speedsChanged signal, so its argument does not say which of them changed.
void EncoderPatternSetting::setRanges(SpeedArgsVector &ranges, const SpeedArgsVector &value)
{
    if (store(ranges, value))
        emit speedsChanged(ranges);
}

void EncoderPatternSetting::setSpeeds(const QVector<EncoderSpeedArgs> &speeds)
{
    setRanges(m_speeds, speeds);
}

void EncoderPatternSetting::setSpeeds4Input(const QVector<EncoderSpeedArgs> &speeds)
{
    setRanges(m_speeds4Input, speeds);
}

void EncoderPatternSetting::setAngularSpeeds4Input(const QVector<EncoderSpeedArgs> &speeds)
{
    setRanges(m_angularSpeeds4Input, speeds);
}

// Allows 0 up to and including MaxRanges; zero is valid and empties the vector or grid. The text
// in what goes into the log message, so it should name the quantity being set.
bool EncoderPatternSetting::acceptsSize(int size, const char *what)
{
    // Must come before any resizing: with a negative size the growing loop would do nothing, and
    // the shrinking step would then pass the negative number to resize.
    if (size < 0) {
        qCWarning(lcEncoderPattern) << "Refused a negative" << what << ":" << size;
        return false;
    }
    if (size > MaxRanges) {
        qCWarning(lcEncoderPattern) << "Refused a" << what << "above" << MaxRanges << ":" << size;
        return false;
    }
    return true;
}

// Keeps the entries at the front and adds or removes at the end. A false result means the vector
// is unchanged. Growing the default four-input vector to 3 gives {2000, -2000, 0}, {-2000, 2000,
// 0}, {-2000, 2000, 0}: the first entry keeps its reversed order and the added ones do not share
// it.
bool EncoderPatternSetting::resizeRanges(SpeedArgsVector &ranges, int size)
{
    if (!acceptsSize(size, "number of velocity ranges"))
        return false;
    // Every vector grows with the two-input default range, the angular one too.
    while (ranges.size() < size)
        ranges.append(EncoderSpeedArgs());
    // Reached with a larger size only when shrinking, as the loop has already filled a short
    // vector. The ranges cut off are lost; growing again brings defaults, not the old values.
    if (ranges.size() > size)
        ranges.resize(size);
    return true;
}

// Emits nothing and does not report a refused size, which shows only in the log. Read the vector's
// size afterwards if the outcome matters.
void EncoderPatternSetting::setSpeedArgsSize(int size)
{
    resizeRanges(m_speeds, size);
}

void EncoderPatternSetting::setSpeedArgsSize4Input(int size)
{
    resizeRanges(m_speeds4Input, size);
}

void EncoderPatternSetting::setAngularSpeedArgsSize4Input(int size)
{
    resizeRanges(m_angularSpeeds4Input, size);
}

// Writes one field across a vector, whose length follows the list. With 3 ranges stored, writing
// the low speeds {10, 20} leaves 2 ranges, and the third is gone with its high speed and area.
// With 1 range stored, the same call adds a second one with high speed 2000 and area 0. An empty
// list empties the vector.
void EncoderPatternSetting::writeColumn(SpeedArgsVector &ranges, const QList<qint32> &values, Field field)
{
    // A list that is too long is refused as a whole: no value is written and no signal is sent.
    if (!resizeRanges(ranges, values.size()))
        return;
    for (int i = 0; i < values.size(); ++i) {
        // Non-const indexing detaches the vector first if its data is shared, so copies handed out
        // earlier by the getters do not change.
        EncoderSpeedArgs &range = ranges[i];
        switch (field) {
        case Field::From:
            range.fromSpeed = values.at(i);
            break;
        case Field::To:
            range.toSpeed = values.at(i);
            break;
        case Field::Area:
            range.selectArea = values.at(i);
            break;
        }
    }
    // Sent once after the loop, so receivers see the finished vector. Unlike setRanges, this also
    // signals when the values were the same as before.
    emit speedsChanged(ranges);
}

// Low speeds, high speeds and areas can be written in any order, provided the three lists are
// equally long. A shorter list cuts off ranges that another call has just filled.
void EncoderPatternSetting::setLowSpeeds(const QList<qint32> &speeds)
{
    writeColumn(m_speeds, speeds, Field::From);
}

void EncoderPatternSetting::setHighSpeeds(const QList<qint32> &speeds)
{
    writeColumn(m_speeds, speeds, Field::To);
}

void EncoderPatternSetting::setSelectAreas(const QList<int> &areas)
{
    writeColumn(m_speeds, areas, Field::Area);
}

// The four-input vectors have setters for the low and high speeds only; the areas of that mode are
// written through the grid.
void EncoderPatternSetting::setLowSpeeds4Input(const QList<qint32> &speeds)
{
    writeColumn(m_speeds4Input, speeds, Field::From);
}

void EncoderPatternSetting::setHighSpeeds4Input(const QList<qint32> &speeds)
{
    writeColumn(m_speeds4Input, speeds, Field::To);
}

void EncoderPatternSetting::setLowAngularSpeeds4Input(const QList<qint32> &speeds)
{
    writeColumn(m_angularSpeeds4Input, speeds, Field::From);
}

void EncoderPatternSetting::setHighAngularSpeeds4Input(const QList<qint32> &speeds)
{
    writeColumn(m_angularSpeeds4Input, speeds, Field::To);
}

// Adds or removes columns at the right end. An added column has a single row whatever the others
// have: going from 2 columns of 3 rows to 3 columns gives rows of 3, 3 and 1. Call
// setAreaArgsRowSize4Input afterwards to even them out.
void EncoderPatternSetting::setAreaArgsColumnSize4Input(int columnSize)
{
    if (!acceptsSize(columnSize, "column count of the area grid"))
        return;
    while (m_selectAreas4InputList.size() < columnSize)
        m_selectAreas4InputList.append(SpeedArgsVector{EncoderSpeedArgs()});
    if (m_selectAreas4InputList.size() > columnSize)
        m_selectAreas4InputList.resize(columnSize);
}

void EncoderPatternSetting::setAreaArgsRowSize4Input(int rowSize)
{
    // Checked once up front, so a bad row count gives one message that names the grid instead of
    // one for each column.
    if (!acceptsSize(rowSize, "row count of the area grid"))
        return;
    // Iterates by reference because the columns themselves are resized. Only existing columns are
    // affected, so with an empty grid the row count has no effect and is not remembered.
    for (SpeedArgsVector &column : m_selectAreas4InputList)
        resizeRanges(column, rowSize);
}

// Replaces the grid including the speeds in its cells. It emits nothing and leaves the range
// vectors and divisor counts alone.
void EncoderPatternSetting::setSelectAreas4InputList(const QVector<QVector<EncoderSpeedArgs>> &grid)
{
    m_selectAreas4InputList = grid;
}

// Takes over the areas only; the speeds in the source cells are ignored, and existing cells keep
// theirs. The first column sets the row count for the whole grid. Columns of 2 and 3 entries give
// a 2 by 2 grid, and the third entry is skipped. An empty list removes all columns.
void EncoderPatternSetting::setSelectAreas4InputList(const QList<QList<EncoderSpeedArgs>> &areas)
{
    // Columns come before rows, because a new column starts with one row and would otherwise stay
    // short.
    setAreaArgsColumnSize4Input(areas.size());
    // Calling first on an empty list is not allowed, hence the test.
    if (!areas.isEmpty())
        setAreaArgsRowSize4Input(areas.first().size());
    // Both limits are needed: if the column count was refused, the grid keeps its old size and may
    // have fewer columns than the list.
    for (int i = 0; i < m_selectAreas4InputList.size() && i < areas.size(); ++i) {
        SpeedArgsVector &column = m_selectAreas4InputList[i];
        const QList<EncoderSpeedArgs> &source = areas.at(i);
        // A source column shorter than the first leaves the areas of the remaining cells as they
        // were.
        for (int j = 0; j < column.size() && j < source.size(); ++j)
            column[j].selectArea = source.at(j).selectArea;
    }
}

// The result of store is not used, so the signal goes out on every call, even for the same text. A
// slot connected to it must not call this setter again unconditionally, or the two would call each
// other without end.
void EncoderPatternSetting::setPatternComment(const QString &comment)
{
    store(m_patternComment, comment);
    emit patternCommentChanged(m_patternComment);
}

#pragma once

#include "model/records/encoderspeedargs.h"
#include "model/records/usetype.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

// Everything of one encoder input pattern, for the two-input layout (encoders 1 and 2) and
// for the four-input layout (encoders 1 to 4: a grid of velocity ranges against angular
// velocity ranges). Velocities are 32-bit signed values in cm/s, angular velocities in deg/s.
// A value type; two patterns are equal when every member is equal.
class EncoderPatternSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UseType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int staticArea READ staticArea WRITE setStaticArea NOTIFY staticAreaChanged)
    Q_PROPERTY(bool checkSpeed READ checkSpeed WRITE setCheckSpeed NOTIFY checkSpeedChanged)
    Q_PROPERTY(bool checkIndepend READ checkIndepend WRITE setCheckIndepend NOTIFY checkIndependChanged)
    Q_PROPERTY(qint32 independ1_or_Static12_FromSpeed_2Input READ independ1_or_Static12_FromSpeed_2Input
            WRITE setIndepend1_or_Static12_FromSpeed_2Input NOTIFY fromSpeed1Changed)
    Q_PROPERTY(qint32 independ1_or_Static12_ToSpeed_2Input READ independ1_or_Static12_ToSpeed_2Input
            WRITE setIndepend1_or_Static12_ToSpeed_2Input NOTIFY toSpeed1Changed)
    Q_PROPERTY(qint32 independ2_FromSpeed_2Input READ independ2_FromSpeed_2Input
            WRITE setIndepend2_FromSpeed_2Input NOTIFY fromSpeed2Changed)
    Q_PROPERTY(qint32 independ2_ToSpeed_2Input READ independ2_ToSpeed_2Input
            WRITE setIndepend2_ToSpeed_2Input NOTIFY toSpeed2Changed)
    Q_PROPERTY(int divisorCount_2input READ divisorCount_2input WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(QVector<EncoderSpeedArgs> speeds READ speeds WRITE setSpeeds NOTIFY speedsChanged)

public:
    // Velocity ranges of one list, and columns and rows of the area grid, a pattern can hold:
    // each range selects one of the scanner's areas, numbered with two hexadecimal digits.
    static constexpr int MaxRanges = 256;

    using SpeedArgsVector = QVector<EncoderSpeedArgs>;
    using AreaGrid = QVector<QVector<EncoderSpeedArgs>>;
    using AreaGridList = QList<QList<EncoderSpeedArgs>>;

    enum { DefaultAngularFromSpeed = -360, DefaultAngularToSpeed = 360, NoArea = 255 };

    explicit EncoderPatternSetting(QObject *parent = nullptr, UseType type = NotUsed, int staticArea = 0,
        bool checkSpeed = true, bool checkIndepend = false, bool checkAngularSpeed = false,
        qint32 independ1_or_Static12_FromSpeed_2Input = EncoderSpeedArgs::DefaultFromSpeed,
        qint32 independ1_or_Static12_ToSpeed_2Input = EncoderSpeedArgs::DefaultToSpeed,
        qint32 independ2_FromSpeed_2Input = EncoderSpeedArgs::DefaultFromSpeed,
        qint32 independ2_ToSpeed_2Input = EncoderSpeedArgs::DefaultToSpeed,
        qint32 static1234_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed,
        qint32 static1234_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed,
        qint32 independ1_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed,
        qint32 independ1_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed,
        qint32 independ2_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed,
        qint32 independ2_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed,
        qint32 independ3_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed,
        qint32 independ3_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed,
        qint32 independ4_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed,
        qint32 independ4_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed,
        int staticAngularFromSpeed_4Input = DefaultAngularFromSpeed,
        int staticAngularToSpeed_4Input = DefaultAngularToSpeed,
        int divisorCount_2input = 1, int rowDivisorCount = 1, int columnDivisorCount = 1,
        const SpeedArgsVector &speeds = defaultSpeeds(),
        const SpeedArgsVector &speeds4Input = defaultSpeeds4Input(),
        const SpeedArgsVector &angularSpeeds4Input = defaultAngularSpeeds4Input(),
        const AreaGrid &selectAreas4InputList = defaultSelectAreas4InputList(),
        const QString &patternComment = QString());
    // A deep copy without parent and without connections.
    EncoderPatternSetting(const EncoderPatternSetting &other);
    // Copies every member and keeps the parent; nothing is emitted.
    EncoderPatternSetting &operator=(const EncoderPatternSetting &other);
    ~EncoderPatternSetting() override;

    bool operator==(const EncoderPatternSetting &other) const;
    bool operator!=(const EncoderPatternSetting &other) const;

    void copyValuesFrom(const EncoderPatternSetting &other);

    // Default contents of the range vectors and of the area grid of a new pattern.
    static SpeedArgsVector defaultSpeeds();
    static SpeedArgsVector defaultSpeeds4Input();
    static SpeedArgsVector defaultAngularSpeeds4Input();
    static AreaGrid defaultSelectAreas4InputList();

    // The translated display text of a use type.
    static QString useTypeText(UseType type);
    static void registerMetaTypes();

    UseType type() const;
    QString patternComment() const;
    int staticArea() const;
    bool checkSpeed() const;
    bool checkIndepend() const;
    bool checkAngularSpeed() const;
    qint32 independ1_or_Static12_FromSpeed_2Input() const;
    qint32 independ1_or_Static12_ToSpeed_2Input() const;
    qint32 independ2_FromSpeed_2Input() const;
    qint32 independ2_ToSpeed_2Input() const;
    qint32 static1234_FromSpeed_4Input() const;
    qint32 static1234_ToSpeed_4Input() const;
    qint32 independ1_FromSpeed_4Input() const;
    qint32 independ1_ToSpeed_4Input() const;
    qint32 independ2_FromSpeed_4Input() const;
    qint32 independ2_ToSpeed_4Input() const;
    qint32 independ3_FromSpeed_4Input() const;
    qint32 independ3_ToSpeed_4Input() const;
    qint32 independ4_FromSpeed_4Input() const;
    qint32 independ4_ToSpeed_4Input() const;
    int staticAngularFromSpeed_4Input() const;
    int staticAngularToSpeed_4Input() const;
    int divisorCount_2input() const;
    SpeedArgsVector speeds() const;
    int rowDivisorCount() const;
    int columnDivisorCount() const;
    SpeedArgsVector speeds4Input() const;
    SpeedArgsVector angularSpeeds4Input() const;
    AreaGrid selectAreas4InputList() const;
    // The areas of the four-input grid's cells that belong to an angular and a linear range in
    // use, column by column, without "no area": what encoders 3 and 4 can select.
    QList<int> gridAreasInUse() const;
    AreaGridList selectAreas4InputAsList() const;

    // Columns of the two-input table, in order.
    QList<qint32> lowSpeeds() const;
    QList<qint32> highSpeeds() const;
    QList<int> selectAreas() const;

public slots:
    void init();
    void setType(UseType type);
    void setStaticArea(int staticArea);
    void setCheckSpeed(bool checkSpeed);
    void setCheckIndepend(bool checkIndepend);
    void setIndepend1_or_Static12_FromSpeed_2Input(qint32 speed);
    void setIndepend1_or_Static12_ToSpeed_2Input(qint32 speed);
    void setIndepend2_FromSpeed_2Input(qint32 speed);
    void setIndepend2_ToSpeed_2Input(qint32 speed);

    // These store without a signal.
    void setCheckAngularSpeed(bool checkAngularSpeed);
    void setStatic1234_FromSpeed_4Input(qint32 speed);
    void setStatic1234_ToSpeed_4Input(qint32 speed);
    void setIndepend1_FromSpeed_4Input(qint32 speed);
    void setIndepend1_ToSpeed_4Input(qint32 speed);
    void setIndepend2_FromSpeed_4Input(qint32 speed);
    void setIndepend2_ToSpeed_4Input(qint32 speed);
    void setIndepend3_FromSpeed_4Input(qint32 speed);
    void setIndepend3_ToSpeed_4Input(qint32 speed);
    void setIndepend4_FromSpeed_4Input(qint32 speed);
    void setIndepend4_ToSpeed_4Input(qint32 speed);
    void setStaticAngularFromSpeed_4Input(int speed);
    void setStaticAngularToSpeed_4Input(int speed);

    // The three divisor counts share divisorCountChanged.
    void setDivisorCount(int count);
    void setRowDivisorCount(int count);
    void setColumnDivisorCount(int count);

    void setSpeeds(const QVector<EncoderSpeedArgs> &speeds);
    void setSpeeds4Input(const QVector<EncoderSpeedArgs> &speeds);
    void setAngularSpeeds4Input(const QVector<EncoderSpeedArgs> &speeds);

    // Resize a range vector, appending default ranges {-2000, 2000, 0}; no signal. A negative
    // size or one above MaxRanges is refused and changes nothing.
    void setSpeedArgsSize(int size);
    void setSpeedArgsSize4Input(int size);
    void setAngularSpeedArgsSize4Input(int size);

    // Column writes: resize the vector to the list's length, write one field of each entry and
    // emit speedsChanged on every call. A list longer than MaxRanges is refused whole.
    void setLowSpeeds(const QList<qint32> &speeds);
    void setHighSpeeds(const QList<qint32> &speeds);
    void setSelectAreas(const QList<int> &areas);
    void setLowSpeeds4Input(const QList<qint32> &speeds);
    void setHighSpeeds4Input(const QList<qint32> &speeds);
    void setLowAngularSpeeds4Input(const QList<qint32> &speeds);
    void setHighAngularSpeeds4Input(const QList<qint32> &speeds);

    // Grid resizing; no signal. A negative size or one above MaxRanges is refused and changes
    // nothing.
    void setAreaArgsColumnSize4Input(int columnSize);
    void setAreaArgsRowSize4Input(int rowSize);
    // Replaces the grid; no signal.
    void setSelectAreas4InputList(const QVector<QVector<EncoderSpeedArgs>> &grid);
    // Takes the grid's shape from the list and copies only the selected areas; no signal.
    void setSelectAreas4InputList(const QList<QList<EncoderSpeedArgs>> &areas);

    // Emits patternCommentChanged on every call, changed or not.
    void setPatternComment(const QString &comment);

signals:
    void typeChanged(UseType type);
    void staticAreaChanged(int staticArea);
    void checkSpeedChanged(bool checkSpeed);
    void checkIndependChanged(bool checkIndepend);
    void fromSpeed1Changed(qint32 speed);
    void toSpeed1Changed(qint32 speed);
    void fromSpeed2Changed(qint32 speed);
    void toSpeed2Changed(qint32 speed);
    void divisorCountChanged(int count);
    void speedsChanged(const QVector<EncoderSpeedArgs> &speeds);
    void patternCommentChanged(const QString &comment);

private:
    enum class Field { From, To, Area };
    static bool acceptsSize(int size, const char *what);
    static bool resizeRanges(SpeedArgsVector &ranges, int size);
    void writeColumn(SpeedArgsVector &ranges, const QList<qint32> &values, Field field);
    void setRanges(SpeedArgsVector &ranges, const SpeedArgsVector &value);
    void setDivisor(int &member, int count);

    UseType m_type = NotUsed;
    QString m_patternComment;
    int m_staticArea = 0;
    bool m_checkSpeed = true;
    bool m_checkIndepend = false;
    bool m_checkAngularSpeed = false;
    qint32 m_independ1_or_Static12_FromSpeed_2Input = EncoderSpeedArgs::DefaultFromSpeed;
    qint32 m_independ1_or_Static12_ToSpeed_2Input = EncoderSpeedArgs::DefaultToSpeed;
    qint32 m_independ2_FromSpeed_2Input = EncoderSpeedArgs::DefaultFromSpeed;
    qint32 m_independ2_ToSpeed_2Input = EncoderSpeedArgs::DefaultToSpeed;
    qint32 m_static1234_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    qint32 m_static1234_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    qint32 m_independ1_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    qint32 m_independ1_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    qint32 m_independ2_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    qint32 m_independ2_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    qint32 m_independ3_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    qint32 m_independ3_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    qint32 m_independ4_FromSpeed_4Input = EncoderSpeedArgs::DefaultFromSpeed;
    qint32 m_independ4_ToSpeed_4Input = EncoderSpeedArgs::DefaultToSpeed;
    int m_staticAngularFromSpeed_4Input = DefaultAngularFromSpeed;
    int m_staticAngularToSpeed_4Input = DefaultAngularToSpeed;
    int m_divisorCount_2input = 1;
    SpeedArgsVector m_speeds;
    int m_rowDivisorCount = 1;
    int m_columnDivisorCount = 1;
    SpeedArgsVector m_speeds4Input;
    SpeedArgsVector m_angularSpeeds4Input;
    AreaGrid m_selectAreas4InputList;
};

Q_DECLARE_METATYPE(EncoderPatternSetting)
Q_DECLARE_METATYPE(QVector<EncoderPatternSetting>)

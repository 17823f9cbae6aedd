/*
 * Declares the record that holds the settings of the encoder function, reachable both as Qt
 * properties and through plain accessors. Data comes in by two routes: setters that replace a
 * whole value and have a matching change signal, and indexed setters that write one entry silently
 * and report success as a bool. Code that writes by index therefore has to tell its listeners
 * itself. Although a QObject, the record can be copied, so it can be passed by value and stored in
 * a QVariant.
 */
#pragma once

#include "model/records/encoderpatternsetting.h"
#include "model/records/usetype.h"

#include <QList>
#include <QObject>
#include <QVector>

// The encoder function: pulse counts and error tolerances of the encoders, the limits the
// editors apply, the wiring of encoders 3 and 4 and the input patterns. The patterns are kept
// in two forms side by side, per-pattern lists indexed by pattern number and the patterns
// vector; the record never converts one into the other. Velocities are 32-bit signed values
// in cm/s. A value type.
class EncoderInputSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QList<int> staticArea READ staticArea WRITE setStaticArea NOTIFY staticAreaChanged)
    Q_PROPERTY(QList<qint32> staticSpeedLow READ staticSpeedLow WRITE setStaticSpeedLow NOTIFY staticSpeedLowChanged)
    Q_PROPERTY(QList<qint32> staticSpeedHigh READ staticSpeedHigh WRITE setStaticSpeedHigh NOTIFY staticSpeedHighChanged)
    Q_PROPERTY(QList<int> encoderPulse READ encoderPulse WRITE setEncoderPulse NOTIFY encoderPulseChanged)
    Q_PROPERTY(QList<QList<qint32>> speedLow READ speedLow WRITE setSpeedLow NOTIFY speedLowChanged)
    Q_PROPERTY(QList<QList<qint32>> speedHigh READ speedHigh WRITE setSpeedHigh NOTIFY speedHighChanged)
    Q_PROPERTY(QList<QList<int>> encoderAreas READ encoderAreas WRITE setEncoderAreas NOTIFY encoderAreasChanged)
    Q_PROPERTY(int errorTolerance READ errorTolerance WRITE setErrorTolerance NOTIFY errorToleranceChanged)
    Q_PROPERTY(QList<bool> speedMonitorChecked READ speedMonitorChecked WRITE setSpeedMonitorChecked NOTIFY speedMonitorCheckedChanged)
    Q_PROPERTY(QList<UseType> useType READ useType WRITE setUseType NOTIFY useTypeChanged)
    Q_PROPERTY(qint32 minSpeedLow READ minSpeedLow WRITE setMinSpeedLow NOTIFY minSpeedLowChanged)
    Q_PROPERTY(qint32 maxSpeedHigh READ maxSpeedHigh WRITE setMaxSpeedHigh NOTIFY maxSpeedHighChanged)
    Q_PROPERTY(int maxErrorTolerance READ maxErrorTolerance WRITE setMaxErrorTolerance NOTIFY maxErrorToleranceChanged)
    Q_PROPERTY(bool minSpeedLowEnabled READ minSpeedLowEnabled WRITE setMinSpeedLowEnabled NOTIFY minSpeedLowEnabledChanged)
    Q_PROPERTY(bool maxSpeedHighEnabled READ maxSpeedHighEnabled WRITE setMaxSpeedHighEnabled NOTIFY maxSpeedHighEnabledChanged)
    Q_PROPERTY(int maxActiveAreas READ maxActiveAreas WRITE setMaxActiveAreas NOTIFY maxActiveAreasChanged)
    Q_PROPERTY(bool inputEEnabled READ inputEEnabled WRITE setInputEEnabled NOTIFY inputEEnabledChanged)
    Q_PROPERTY(QList<qint32> encoder2SpeedMin READ encoder2SpeedMin WRITE setEncoder2SpeedMin NOTIFY encoder2SpeedMinChanged)
    Q_PROPERTY(QList<qint32> encoder2SpeedMax READ encoder2SpeedMax WRITE setEncoder2SpeedMax NOTIFY encoder2SpeedMaxChanged)
    Q_PROPERTY(QList<bool> independentCheck READ independentCheck WRITE setIndependentCheck NOTIFY independentCheckChanged)
    Q_PROPERTY(bool hardwareInputUsed READ hardwareInputUsed WRITE setHardwareInputUsed NOTIFY hardwareInputUsedChanged)
    Q_PROPERTY(int patternCount READ patternCount WRITE setInputPattern NOTIFY patternCountChanged)
    Q_PROPERTY(QVector<EncoderPatternSetting> patterns READ patterns WRITE setPatterns NOTIFY patternsChanged)

public:
    // The enumerators are unscoped and convert to int, so they can go straight into the int and
    // qint32 setters. DEFAULT_ENCODER_SPEED is the largest signed 16-bit number, although the
    // speeds themselves are 32 bits wide. DEFAULT_STATIC_AREA has the same value, 255, that
    // EncoderPatternSetting uses for NoArea.
    enum ENCODER_DEFAULT_VALUE {
        DEFAULT_ENCODERINPUT_PULSECOUNT = 50,
        DEFAULT_STATIC_AREA = 255,
        INITIAL_ENCODER_SPEED = 2000,
        DEFAULT_ENCODER_SPEED = 32767,
        ENCODER_PATTERN_SIZE = 4,
        ENCODER_PATTERN_EXTENDED_SIZE = 8,
        MAX_ERROR_TOLERANCE_VER_1_0_X = 45,
        MAX_ERROR_TOLERANCE_VER_2_X_X = 80,
        INITIAL_PATTERN_COUNT = 4,
        MAX_AREA_COUNT = 176,
    };
    // Q_ENUM puts the enumerator names into the meta-object, where QMetaEnum can turn them into
    // text and back. Renaming an enumerator changes that text.
    Q_ENUM(ENCODER_DEFAULT_VALUE)

    enum RightSideSelect {
        // The record keeps this choice in a plain int, and setRightSide takes an int, so the
        // compiler does not stop a number outside 0 to 2.
        ENCODER_34_NOT_USED = 0,
        ENCODER_12_ARE_RIGHT = 1,
        ENCODER_34_ARE_RIGHT = 2,
    };
    Q_ENUM(RightSideSelect)

    enum EncoderInputTerminal {
        // The terminal fields of encoders 3 and 4 are plain int as well, so they are not checked
        // against this enum at compile time.
        USE_INPUT_B = 0,
        USE_INPUT_E = 1,
        USE_INPUT_RESET = 2,
    };
    Q_ENUM(EncoderInputTerminal)

    // Lengths of the rebuilt lists: the pulse list holds encoders 1 to 4; a pattern has at most
    // this many velocity ranges.
    enum { EncoderCount = 4, MaxSpeedRangeCount = 128 };

    // The default argument makes this the default constructor too, which Q_DECLARE_METATYPE at the
    // end of the header requires. The explicit keyword keeps a bare QObject pointer from turning
    // into a settings record.
    explicit EncoderInputSetting(QObject *parent = nullptr);
    // Copies every member, patterns included; the copy has no parent.
    EncoderInputSetting(const EncoderInputSetting &other);
    // Copies every member and keeps the parent; nothing is emitted.
    EncoderInputSetting &operator=(const EncoderInputSetting &other);
    ~EncoderInputSetting() override;

    // QObject cannot be copied, so the values have to be carried over member by member. A field
    // added to this class is lost in copies until the copying code handles it too.
    void copyValuesFrom(const EncoderInputSetting &other);
    // Static, so the types can be registered before the first record exists. Queued connections
    // need the argument types of a signal to be known to Qt's meta-type system.
    static void registerMetaTypes();

    bool enabled() const;
    // The list getters return by value. Changing the returned list leaves the record as it was;
    // the change has to be handed back through a setter.
    QList<int> staticArea() const;
    QList<qint32> staticSpeedLow() const;
    QList<qint32> staticSpeedHigh() const;
    QList<int> encoderPulse() const;
    QList<QList<qint32>> speedLow() const;
    QList<QList<qint32>> speedHigh() const;
    QList<QList<int>> encoderAreas() const;
    int errorTolerance() const;
    // This value has no Q_PROPERTY, nor have encoder34Use, rightSide, the two terminals and
    // baseLine. Generic code that walks the properties does not see these six; they need the
    // direct accessors.
    int errorTolerance34() const;
    QList<bool> speedMonitorChecked() const;
    QList<UseType> useType() const;
    qint32 minSpeedLow() const;
    qint32 maxSpeedHigh() const;
    int maxErrorTolerance() const;
    bool minSpeedLowEnabled() const;
    bool maxSpeedHighEnabled() const;
    int maxActiveAreas() const;
    bool inputEEnabled() const;
    QList<qint32> encoder2SpeedMin() const;
    QList<qint32> encoder2SpeedMax() const;
    QList<bool> independentCheck() const;
    bool hardwareInputUsed() const;
    int patternCount() const;
    bool encoder34Use() const;
    int rightSide() const;
    int encoder3Tarminal() const;
    int encoder4Tarminal() const;
    int baseLine() const;
    // Returns a copy, so editing one pattern means fetching the vector, changing the element and
    // passing the whole vector to setPatterns.
    QVector<EncoderPatternSetting> patterns() const;
    // The number of input patterns (the same as patternCount).
    int inputPattern() const;

    // One entry of a per-pattern list, or a fixed value when the index lies outside the list.
    int encoderPulse(int id) const;
    // Indexed getters exist for some of the lists only. For useType, encoderAreas and the two
    // static speed lists a caller has to fetch the whole list and check the index itself.
    int staticArea(int patternId) const;
    bool speedMonitorChecked(int patternId) const;
    qint32 encoder2SpeedMin(int patternId) const;
    qint32 encoder2SpeedMax(int patternId) const;
    bool independentCheck(int patternId) const;
    QList<qint32> speedLow(int patternId) const;
    QList<qint32> speedHigh(int patternId) const;

public slots:
    void init();

    void setEnabled(bool enabled);
    // Several setters share their name with an indexed version below. Connecting to one by member
    // pointer therefore needs qOverload or a cast to pick the signature.
    void setStaticArea(const QList<int> &staticArea);
    void setStaticSpeedLow(const QList<qint32> &staticSpeedLow);
    void setStaticSpeedHigh(const QList<qint32> &staticSpeedHigh);
    void setEncoderPulse(const QList<int> &encoderPulse);
    void setSpeedLow(const QList<QList<qint32>> &speedLow);
    void setSpeedHigh(const QList<QList<qint32>> &speedHigh);
    void setEncoderAreas(const QList<QList<int>> &encoderAreas);
    void setErrorTolerance(int errorTolerance);
    void setErrorTolerance34(int errorTolerance34);
    void setSpeedMonitorChecked(const QList<bool> &speedMonitorChecked);
    void setUseType(const QList<UseType> &useType);
    void setMinSpeedLow(qint32 minSpeedLow);
    void setMaxSpeedHigh(qint32 maxSpeedHigh);
    void setMaxErrorTolerance(int maxErrorTolerance);
    void setMinSpeedLowEnabled(bool minSpeedLowEnabled);
    void setMaxSpeedHighEnabled(bool maxSpeedHighEnabled);
    void setMaxActiveAreas(int maxActiveAreas);
    void setInputEEnabled(bool inputEEnabled);
    void setEncoder2SpeedMin(const QList<qint32> &encoder2SpeedMin);
    void setEncoder2SpeedMax(const QList<qint32> &encoder2SpeedMax);
    void setIndependentCheck(const QList<bool> &independentCheck);
    void setHardwareInputUsed(bool hardwareInputUsed);
    // This is the write accessor of the patternCount property, despite the different name.
    void setInputPattern(int patternCount);
    void setEncoder34Use(bool encoder34Use);
    void setRightSide(int rightSide);
    void setEncoder3Tarminal(int encoder3Tarminal);
    void setEncoder4Tarminal(int encoder4Tarminal);
    void setBaseLine(int baseLine);
    void setPatterns(const QVector<EncoderPatternSetting> &patterns);

    // Indexed writes. An index beyond the list first rebuilds the list to its full length with
    // fill values, dropping the old entries; an index that not even the rebuilt list holds
    // (negative, 4 encoders, 8 patterns, 128 velocity ranges) is refused and changes nothing.
    // They emit nothing and tell whether they stored the value.
    bool setEncoderPulse(int id, int pulse);
    // Example for the indexed writes: if the static area list has 4 entries, a write to pattern 6
    // rebuilds it with 8 entries. Entries 0 to 3 then hold fill values and entry 6 the new one.
    // Pattern 8 is refused and the 4 entries stay.
    bool setStaticArea(int patternId, int selectArea);
    bool setSpeedMonitorChecked(int patternId, bool isExtended);
    bool setUseType(int patternId, UseType type);
    bool setEncoder2SpeedMin(int patternId, qint32 speed);
    bool setEncoder2SpeedMax(int patternId, qint32 speed);
    // Takes a qint32 although the list holds bool, so the number itself cannot be read back, only
    // true or false.
    bool setIndependentCheck(int patternId, qint32 independentCheck);
    bool setSpeedLow(int patternId, const QList<qint32> &speeds);
    bool setSpeedHigh(int patternId, const QList<qint32> &speeds);
    bool setEncoderAreas(int patternId, const QList<int> &areas);
    // Addresses a single velocity range inside one pattern, so both indexes have a limit: 0 to 7
    // for the pattern and 0 to 127 for the range. Writing past the end of a short range list drops
    // the speeds already in it, so to fill several ranges pass the complete list to the
    // two-argument version.
    bool setSpeedLow(int patternId, int areaId, qint32 speed);
    bool setSpeedHigh(int patternId, int areaId, qint32 speed);

signals:
    void enabledChanged(bool enabled);
    void staticAreaChanged(const QList<int> &staticArea);
    void staticSpeedLowChanged(const QList<qint32> &staticSpeedLow);
    void staticSpeedHighChanged(const QList<qint32> &staticSpeedHigh);
    void encoderPulseChanged(const QList<int> &encoderPulse);
    void speedLowChanged(const QList<QList<qint32>> &speedLow);
    void speedHighChanged(const QList<QList<qint32>> &speedHigh);
    void encoderAreasChanged(const QList<QList<int>> &encoderAreas);
    void errorToleranceChanged(int errorTolerance);
    // Not the notify signal of any property, so receivers have to connect to it explicitly.
    void errorTolerance34Changed(int errorTolerance34);
    void speedMonitorCheckedChanged(const QList<bool> &speedMonitorChecked);
    void useTypeChanged(const QList<UseType> &useType);
    void minSpeedLowChanged(qint32 minSpeedLow);
    void maxSpeedHighChanged(qint32 maxSpeedHigh);
    void maxErrorToleranceChanged(int maxErrorTolerance);
    void minSpeedLowEnabledChanged(bool minSpeedLowEnabled);
    void maxSpeedHighEnabledChanged(bool maxSpeedHighEnabled);
    void maxActiveAreasChanged(int maxActiveAreas);
    void inputEEnabledChanged(bool inputEEnabled);
    void encoder2SpeedMinChanged(const QList<qint32> &encoder2SpeedMin);
    void encoder2SpeedMaxChanged(const QList<qint32> &encoder2SpeedMax);
    void independentCheckChanged(const QList<bool> &independentCheck);
    void hardwareInputUsedChanged(bool hardwareInputUsed);
    void patternsChanged(const QVector<EncoderPatternSetting> &patterns);
    // Declared for the editors; the record itself never emits these two.
    void patternCountChanged(int patternCount);
    void devidedCountChanged(int devidedCount);

private:
    // The scalar fields have no initial value here. A constructor has to set each of them, or it
    // would hold an indeterminate value.
    bool m_enabled;
    QList<int> m_staticArea;
    QList<qint32> m_staticSpeedLow;
    QList<qint32> m_staticSpeedHigh;
    // Indexed by encoder, not by pattern: entry 0 belongs to encoder 1 and entry 3 to encoder 4.
    QList<int> m_encoderPulse;
    // The outer index is the pattern, the inner one the velocity range. Low speeds, high speeds
    // and areas are separate lists with separate setters, so nothing in their types keeps the
    // lengths equal; check each list before using an index taken from another.
    QList<QList<qint32>> m_speedLow;
    QList<QList<qint32>> m_speedHigh;
    QList<QList<int>> m_encoderAreas;
    int m_errorTolerance;
    int m_errorTolerance34;
    QList<bool> m_speedMonitorChecked;
    QList<UseType> m_useType;
    qint32 m_minSpeedLow;
    qint32 m_maxSpeedHigh;
    int m_maxErrorTolerance;
    bool m_minSpeedLowEnabled;
    bool m_maxSpeedHighEnabled;
    int m_maxActiveAreas;
    bool m_inputEEnabled;
    QList<qint32> m_encoder2SpeedMin;
    QList<qint32> m_encoder2SpeedMax;
    QList<bool> m_independentCheck;
    bool m_hardwareInputUsed;
    // Stored on its own, not derived from the size of m_patterns or of the per-pattern lists.
    int m_patternCount;
    bool m_encoder34Use;
    int m_rightSide;
    int m_encoder3Tarminal;
    int m_encoder4Tarminal;
    int m_baseLine;
    // Holds the patterns by value, so copying this record copies them as well and the elements
    // have no parent.
    QVector<EncoderPatternSetting> m_patterns;
};

// Lets a QVariant hold the record by value, which relies on the public default constructor, copy
// constructor and destructor. The pointer form below carries just the address and does not own the
// object.
Q_DECLARE_METATYPE(EncoderInputSetting)
Q_DECLARE_METATYPE(EncoderInputSetting *)

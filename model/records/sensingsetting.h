/*
 * Carries one set of detection settings between the code that loads or sends them and the code
 * that shows or edits them. Values enter through the constructor, copyValuesFrom or the setter
 * slots, and leave through the getters and the change signals. A QObject cannot be copied, so
 * copyValuesFrom is the way to bring one record to the state of another. The contamination warning
 * value and the area input mode are not Qt properties, so code that walks the property list will
 * not meet them; the input mode has no change signal either and has to be read when needed.
 */
#pragma once

#include <QList>
#include <QObject>

// Basic detection settings: minimum detection width, active areas, area switching inputs,
// filter, sensor type, auxiliary outputs, hardware-input use and the contamination warning.
class SensingSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int minimumDetectionWidth READ minimumDetectionWidth WRITE setMinimumDetectionWidth NOTIFY minimumDetectionWidthChanged)
    Q_PROPERTY(int activeAreas READ activeAreas WRITE setActiveAreas NOTIFY activeAreasChanged)
    Q_PROPERTY(int areaInputDelay READ areaInputDelay WRITE setAreaInputDelay NOTIFY areaInputDelayChanged)
    Q_PROPERTY(int nFilter READ nFilter WRITE setNFilter NOTIFY nFilterChanged)
    Q_PROPERTY(int angleOffset READ angleOffset WRITE setAngleOffset NOTIFY angleOffsetChanged)
    Q_PROPERTY(SensorType sensorType READ sensorType WRITE setSensorType NOTIFY sensorTypeChanged)
    Q_PROPERTY(int maxMinimumDetectionWidth READ maxMinimumDetectionWidth WRITE setMaxMinimumDetectionWidth NOTIFY maxMinimumDetectionWidthChanged)
    Q_PROPERTY(int maxActiveAreas READ maxActiveAreas WRITE setMaxActiveAreas NOTIFY maxActiveAreasChanged)
    Q_PROPERTY(int auxOutput1 READ auxOutput1 WRITE setAuxOutput1 NOTIFY auxOutput1Changed)
    Q_PROPERTY(int auxOutput2 READ auxOutput2 WRITE setAuxOutput2 NOTIFY auxOutput2Changed)
    Q_PROPERTY(QList<bool> mutingHardwareInputUsed READ mutingHardwareInputUsed WRITE setMutingHardwareInputUsed NOTIFY mutingHardwareInputUsedChanged)
    Q_PROPERTY(QList<bool> interlockHardwareInputUsed READ interlockHardwareInputUsed WRITE setInterlockHardwareInputUsed NOTIFY interlockHardwareInputUsedChanged)

public:
    enum SensorType {
        Normal = 0,
        Small = 1,
    };
    // Makes the enumerators known by name to the meta-object system, which the sensorType property
    // uses, and declares the type to QMetaType at the same time.
    Q_ENUM(SensorType)

    // Largest minimum-detection-width index of the firmware versions 1.0.x, 2.0.x and 2.1.x.
    enum SENSING_DEFAULT_VALUE {
        Max_MinDetectWidth_Ver1_0_X = 2,
        Max_MinDetectWidth_Ver2_0_X = 3,
        Max_MinDetectWidth_Ver2_1_X = 4,
    };

    // Area switching input mode.
    // Fixed to int: the scanner's reply carries a hex digit, and one that names no mode is kept
    // as it came, to go back to the scanner as it came.
    enum InputModeType : int {
        // The numbers are the digits exchanged with the scanner, so renumbering them would change
        // the meaning of a reply.
        PairInputMode = 0,
        FixedInputMode = 1,
    };

    // The interlock list comes before the muting list here, while the properties, getters and
    // members put muting first. Both have the same type, as do the many int arguments, so a
    // swapped pair still compiles.
    explicit SensingSetting(QObject *parent,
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
        InputModeType inputModeType);
    ~SensingSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const SensingSetting &other);

    int minimumDetectionWidth() const;
    int activeAreas() const;
    int areaInputDelay() const;
    int nFilter() const;
    int angleOffset() const;
    SensorType sensorType() const;
    int maxMinimumDetectionWidth() const;
    int maxActiveAreas() const;
    int auxOutput1() const;
    int auxOutput2() const;
    // Returns the list by value: changing an entry of the result leaves the record as it was, and
    // a modified list has to go back through the setter.
    QList<bool> mutingHardwareInputUsed() const;
    QList<bool> interlockHardwareInputUsed() const;
    int contamiWarningValue() const;
    InputModeType inputModeType() const;
    // The contamination warning value under the name some callers use.
    int contamiWarning() const;

    // The argument can hold a number that is neither enumerator, because unknown digits from the
    // scanner are kept.
    static QString inputModeTypeText(InputModeType type);
    static QString areaInputModeLabel();
    static QString areaInputModeTitle();

public slots:
    void init();
    // The setters are slots with the same argument types as the change signals, so a signal of one
    // record can be connected straight to the setter of another.
    void setMinimumDetectionWidth(int minimumDetectionWidth);
    void setActiveAreas(int activeAreas);
    void setAreaInputDelay(int areaInputDelay);
    void setNFilter(int nFilter);
    void setAngleOffset(int angleOffset);
    void setSensorType(SensorType sensorType);
    void setMaxMinimumDetectionWidth(int maxMinimumDetectionWidth);
    void setMaxActiveAreas(int maxActiveAreas);
    void setAuxOutput1(int auxOutput1);
    void setAuxOutput2(int auxOutput2);
    void setMutingHardwareInputUsed(const QList<bool> &mutingHardwareInputUsed);
    void setInterlockHardwareInputUsed(const QList<bool> &interlockHardwareInputUsed);
    void setContamiWarningValue(int contamiWarningValue);
    void setInputModeType(InputModeType inputModeType);

signals:
    void minimumDetectionWidthChanged(int minimumDetectionWidth);
    void activeAreasChanged(int activeAreas);
    void areaInputDelayChanged(int areaInputDelay);
    void nFilterChanged(int nFilter);
    void angleOffsetChanged(int angleOffset);
    // The type is spelled without its class here. String-based connections compare the signature
    // as text, and queued ones look the argument type up by name, so the spelling matters.
    void sensorTypeChanged(SensorType sensorType);
    void maxMinimumDetectionWidthChanged(int maxMinimumDetectionWidth);
    void maxActiveAreasChanged(int maxActiveAreas);
    void auxOutput1Changed(int auxOutput1);
    void auxOutput2Changed(int auxOutput2);
    void mutingHardwareInputUsedChanged(const QList<bool> &mutingHardwareInputUsed);
    void interlockHardwareInputUsedChanged(const QList<bool> &interlockHardwareInputUsed);
    // Does not follow the naming of the other signals: the setter is setContamiWarningValue, but
    // the signal lacks "Value". Connections made by name must use this form.
    void contamiWarningChanged(int contamiWarningValue);

private:
    static void registerMetaTypes();

    int m_minimumDetectionWidth;
    int m_activeAreas;
    int m_areaInputDelay;
    int m_nFilter;
    int m_angleOffset;
    SensorType m_sensorType;
    int m_maxMinimumDetectionWidth;
    int m_maxActiveAreas;
    int m_auxOutput1;
    int m_auxOutput2;
    // Members are initialised in the order of declaration, so muting comes before interlock
    // whatever the order of the constructor's parameters.
    QList<bool> m_mutingHardwareInputUsed;
    QList<bool> m_interlockHardwareInputUsed;
    int m_contamiWarningValue;
    InputModeType m_inputModeType;
};
// Needed because this enumeration has no Q_ENUM, which would have declared it. It must stay
// outside the class, after the complete definition.
Q_DECLARE_METATYPE(SensingSetting::InputModeType)

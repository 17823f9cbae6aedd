/*
 * Declares a muting record that serves both as an observable object, through properties and change
 * signals, and as a value that fits in a QList or a QVariant. Copying transfers the settings but
 * not the QObject identity, so connections made to one record do not follow its copies.
 */
#pragma once

#include <QObject>

// Muting of one protection. Also a value type.
class MutingSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int inputSequence READ inputSequence WRITE setInputSequence NOTIFY inputSequenceChanged)
    Q_PROPERTY(int inputTimeDifference READ inputTimeDifference WRITE setInputTimeDifference NOTIFY inputTimeDifferenceChanged)
    Q_PROPERTY(int maximumMutingPeriod READ maximumMutingPeriod WRITE setMaximumMutingPeriod NOTIFY maximumMutingPeriodChanged)
    Q_PROPERTY(int maximumOverridePeriod READ maximumOverridePeriod WRITE setMaximumOverridePeriod NOTIFY maximumOverridePeriodChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // With a default for each argument this is also the default constructor, which Qt's meta-type
    // system needs to create a value of this type.
    explicit MutingSetting(QObject *parent = nullptr,
        bool enabled = false,
        int inputSequence = 0,
        int inputTimeDifference = 0,
        int maximumMutingPeriod = 0,
        int maximumOverridePeriod = 0,
        bool visible = false);
    // A copy has no parent and takes every value of the source; nothing is emitted.
    MutingSetting(const MutingSetting &other);
    // Copies every value and keeps the parent; nothing is emitted.
    MutingSetting &operator=(const MutingSetting &other);
    ~MutingSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const MutingSetting &other);

    bool enabled() const;
    int inputSequence() const;
    int inputTimeDifference() const;
    int maximumMutingPeriod() const;
    int maximumOverridePeriod() const;
    bool visible() const;

public slots:
    // Sets the same values as the constructor's defaults but emits nothing, unlike the setters
    // below.
    void init();
    void setEnabled(bool enabled);
    void setInputSequence(int inputSequence);
    void setInputTimeDifference(int inputTimeDifference);
    void setMaximumMutingPeriod(int maximumMutingPeriod);
    void setMaximumOverridePeriod(int maximumOverridePeriod);
    void setVisible(bool visible);

signals:
    // Each signal carries the value just stored, and is emitted by its setter only when that value
    // differs from the previous one.
    void enabledChanged(bool enabled);
    void inputSequenceChanged(int inputSequence);
    void inputTimeDifferenceChanged(int inputTimeDifference);
    void maximumMutingPeriodChanged(int maximumMutingPeriod);
    void maximumOverridePeriodChanged(int maximumOverridePeriod);
    void visibleChanged(bool visible);

private:
    static void registerMetaTypes();

    // There are no default initialisers here: a new field must be added to the constructor, init
    // and copyValuesFrom.
    bool m_enabled;
    int m_inputSequence;
    int m_inputTimeDifference;
    int m_maximumMutingPeriod;
    int m_maximumOverridePeriod;
    bool m_visible;
};

// Has to stand outside the class and after its full definition; it lets QVariant hold the record.
Q_DECLARE_METATYPE(MutingSetting)

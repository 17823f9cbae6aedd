#pragma once

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Fixed facts about the selected scanner model (name, geometry, area counts, range limits) as
// text key/value pairs in insertion order, with typed getters that answer with a default
// before anything is stored. Reading takes the first key that begins with the asked key;
// writing replaces the first entry whose key is exactly the given one.
class PlxInformation : public QObject
{
    Q_OBJECT

public:
    explicit PlxInformation(QObject *parent = nullptr);

    Q_INVOKABLE QString getValue(const QString &key, const QString &value) const;
    Q_INVOKABLE QString getValue(const QString &key) const;
    Q_INVOKABLE int frontStep() const;
    Q_INVOKABLE int totalSteps() const;
    Q_INVOKABLE int firstStep() const;
    Q_INVOKABLE int lastStep() const;
    Q_INVOKABLE int fieldOfView() const;
    Q_INVOKABLE QString productName() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString firmwareVersion() const;
    // The range getters multiply the stored value by rangeResolution() in 32-bit arithmetic.
    Q_INVOKABLE qint32 maxRange() const;
    Q_INVOKABLE qint32 minRange() const;
    Q_INVOKABLE qint32 areaMaxRange() const;
    Q_INVOKABLE int maxAreas() const;
    Q_INVOKABLE int maxRegions() const;
    Q_INVOKABLE int rangeResolution() const;
    Q_INVOKABLE int errDistThreshold() const;
    Q_INVOKABLE qint32 errDistLimit() const;

    void setValue(const QString &key, const QString &value);
    void setProductName(const QString &value);
    void clear();

    // Adds what the definition files say about the model: the product name when it is not
    // empty, then every object of the information array with a "name" and a "value" (a
    // number as its decimal integer text, a string as it is, anything else as empty text).
    void addDefinitions(const QString &productName, const QJsonArray &information);

private:
    int decimalValue(const QString &key, const QString &defaultText) const;
    qint32 rangeValue(const QString &key) const;

    QList<QPair<QString, QString>> m_entries;
};

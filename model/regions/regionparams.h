#pragma once

#include "model/support/batchupdatesupport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// The parameter set of one region (on and off delays and whatever further parameters the
// definition files give the region kind). Which parameters exist, their allowed values and
// defaults come from a JSON parameter model; values are read and written as key=value lines.
// Every change runs in a batch; one parametersChanged() follows the outermost batch.
class RegionParams : public QObject, public BatchUpdateSupport
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray model READ model WRITE setModel NOTIFY modelChanged)

public:
    // A generated range of allowed values holds at most this many values (a 16-bit field
    // of the scanner holds no more).
    static constexpr int maxGeneratedItems = 65536;

    explicit RegionParams(QObject *parent = nullptr);
    ~RegionParams() override;

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    bool isDefault() const;
    QStringList keys() const { return m_keys; }
    QVariant defaultValue(const QString &key) const { return m_defaultValues.value(key); }
    QList<QVariant> allowedValues(const QString &key) const { return m_allowedValues.value(key); }
    QString linkedField(const QString &key) const { return m_linkedFields.value(key); }

    QStringList parametersContent() const;
    void setParametersContent(const QStringList &lines);

public slots:
    void setModel(QJsonArray model);
    QJsonArray model() const;
    bool setValue(QString key, QVariant value);
    void setDefaultValue(QString key, QVariant defaultValue);
    void setValueForField(QString key, QVariant value);
    void setValueWithField(QString key, QVariant value, QVariant fieldValue);
    void reset();
    virtual void copyFrom(RegionParams *other);

signals:
    void parametersChanged();
    void modelChanged(QJsonArray model);

protected:
    void batchStarted() override;
    void batchEnded() override;

private:
    void readModel(const QJsonArray &array);
    void addParameter(const QJsonObject &definition);
    void storeValue(const QString &key, const QVariant &value);
    QVariant textToValueOf(const QString &text, const QVariant &current) const;

    QJsonArray m_model;
    QStringList m_keys;
    QHash<QString, QVariant> m_values;
    QHash<QString, QList<QVariant>> m_allowedValues;
    QHash<QString, QVariant> m_defaultValues;
    QHash<QString, QString> m_linkedFields;
    // Each name's first definition in the model: a stored value looks up its linked field
    // there instead of searching the model again.
    QHash<QString, QJsonObject> m_definitions;
};

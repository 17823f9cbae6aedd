#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QVariant>

class DependencyChecker;
class QWidget;

// Binds one JSON field description of the definition files to one editor widget. Keeps the
// field's remote (committed), default and retained values; the local value is read from the
// editor on request.
class WidgetManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)

public:
    WidgetManager(QWidget *parent, DependencyChecker *checker);
    ~WidgetManager() override;

    // The manager for the widget type (compared exactly), or null for a type without one.
    static WidgetManager *create(const QString &widgetType, QWidget *parent, DependencyChecker *checker);

    virtual QWidget *widget() const = 0;
    virtual void setup(const QJsonObject &values, const QVariant &defaultValue);
    virtual void setup(const QJsonArray &values, const QVariant &defaultValue);
    virtual QVariant localValue() const = 0;
    virtual QString localText() const = 0;
    virtual QString remoteText() const = 0;
    virtual void setLocalValue(const QVariant &value) = 0;
    virtual QString currentField() const = 0;
    virtual int itemCount() const;
    virtual QVariant remoteValue() const;
    virtual void setRemoteValue(const QVariant &value);
    virtual void setRetainedValue(const QVariant &value);
    virtual QVariant retainedValue() const;
    virtual void setText(const QString &text);

    QVariant defaultValue() const { return m_defaultValue; }
    // Rebuilds the editor from the stored description, the remote value taking the default's place.
    void reInitialize();

    // The text of the member key: a plain string through the catalogues (DefinitionTexts), an
    // object's entry for the language; else empty.
    static QString localizedJsonText(const QJsonObject &json, const QString &key, const QString &language);
    // The language code of the default locale: its name cut before the last "_" ("ja_JP" gives "ja").
    static QString localeLanguageName();

public slots:
    void reset();
    void setDefault();
    void clean();
    void setLanguage(const QString &language);
    void setDefaultValue(const QVariant &defaultValue);

signals:
    void languageChanged(QString language);
    void localValueChanged(QVariant localValue);
    void remoteValueChanged(QVariant localValue);
    void defaultValueChanged(QVariant defaultValue);

protected:
    DependencyChecker *dependencyChecker() const { return m_checker; }

private:
    void setupBase(const QVariant &defaultValue);

    DependencyChecker *m_checker;
    QVariant m_remoteValue;
    QJsonArray m_valuesArray;
    QJsonObject m_valuesObject;
    QVariant m_defaultValue;
    QVariant m_retainedValue;
};

#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

class WidgetManager;

// A selector of one definition-file list (the scanner models or a model's firmware versions):
// an editor adapter built from the description's "widget_type" and filled from its entry array,
// reporting the chosen entry's "value" as an integer code.
class JsonListSelector : public QWidget
{
    Q_OBJECT

public:
    // arrayKey and defaultKey name the description's entry array and its default value.
    JsonListSelector(const QString &arrayKey, const QString &defaultKey, QWidget *parent = nullptr);

    // The selected entry's value; -1 without an adapter.
    int currentValue() const;
    // The selected entry's title in the current language; empty without an adapter.
    QString selectedTitle() const;
    WidgetManager *adapter() const;

protected:
    // Builds the adapter on the first valid description and refills it; a description without
    // "widget_type", the entry array or the default is ignored.
    void applyDescription(const QJsonObject &description);
    void selectValue(int value);
    void changeEvent(QEvent *event) override;

signals:
    // The adapter announced a selected value.
    void valueAnnounced(int value);

private:
    QString m_arrayKey;
    QString m_defaultKey;
    QPointer<WidgetManager> m_adapter;
};

#pragma once

#include "settings/widgets/widgetmanager.h"

#include <QPointer>

class QCheckBox;

// The manager of one flag in a check box; the caller gives the caption with setText. The local
// value is the int 1 or 0.
class CheckBoxManager : public WidgetManager
{
    Q_OBJECT

public:
    CheckBoxManager(QWidget *parent, DependencyChecker *checker);
    ~CheckBoxManager() override;

    QWidget *widget() const override;
    void setup(const QJsonObject &values, const QVariant &defaultValue) override;
    void setup(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() const override;
    QString localText() const override;
    QString remoteText() const override;
    // Not blocked: a change by code is announced by the box (a bool) and then as the int value.
    void setLocalValue(const QVariant &value) override;
    QString currentField() const override;
    void setText(const QString &text) override;

    QCheckBox *checkBox() const;

private:
    void setupCheckBox(const QVariant &defaultValue);

    QPointer<QCheckBox> m_checkBox;
};

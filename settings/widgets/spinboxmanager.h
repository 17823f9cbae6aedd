#pragma once

#include "settings/widgets/widgetmanager.h"

#include <QPointer>

class QSpinBox;

// The manager of one integer in a spin box, limited and stepped by the description's "min",
// "max" and "step".
class SpinBoxManager : public WidgetManager
{
    Q_OBJECT

public:
    SpinBoxManager(QWidget *parent, DependencyChecker *checker);
    ~SpinBoxManager() override;

    QWidget *widget() const override;
    void setup(const QJsonObject &values, const QVariant &defaultValue) override;
    void setup(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() const override;
    QString localText() const override;
    QString remoteText() const override;
    void setLocalValue(const QVariant &value) override;
    QString currentField() const override;

    QSpinBox *spinBox() const;

private:
    QPointer<QSpinBox> m_spinBox;
};

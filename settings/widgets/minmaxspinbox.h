#pragma once

#include "settings/widgets/widgetmanager.h"

#include <QPointer>

class QSpinBox;

// The manager of a range: a lower and an upper spin box side by side. While the user edits one
// of them the other follows, so the lower value never exceeds the upper one; a value set by
// code is taken as it is. The local value is the list lower, upper.
class MinMaxSpinBox : public WidgetManager
{
    Q_OBJECT

public:
    MinMaxSpinBox(QWidget *parent, DependencyChecker *checker);
    ~MinMaxSpinBox() override;

    QWidget *widget() const override;
    // Keeps the limits and values: an object describes neither box.
    void setup(const QJsonObject &values, const QVariant &defaultValue) override;
    // Two descriptions, lower box first, with a default of two numbers; anything else leaves
    // both boxes as they are.
    void setup(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() const override;
    QString localText() const override;
    // Empty unless the remote value is a list of at least two values.
    QString remoteText() const override;
    // Announces the pair even when it equals the shown one.
    void setLocalValue(const QVariant &value) override;
    QString currentField() const override;

    QSpinBox *lowerBox() const;
    QSpinBox *upperBox() const;

private:
    void lowerChanged(int value);
    void upperChanged(int value);

    QPointer<QWidget> m_container;
    QPointer<QSpinBox> m_lower;
    QPointer<QSpinBox> m_upper;
};

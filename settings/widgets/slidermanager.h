#pragma once

#include "settings/widgets/widgetmanager.h"

#include <QPointer>

class QSlider;

// The manager of one integer on a horizontal slider, limited and stepped like the spin box;
// its tool tip shows the number the user last moved it to.
class SliderManager : public WidgetManager
{
    Q_OBJECT

public:
    SliderManager(QWidget *parent, DependencyChecker *checker);
    ~SliderManager() override;

    QWidget *widget() const override;
    void setup(const QJsonObject &values, const QVariant &defaultValue) override;
    void setup(const QJsonArray &values, const QVariant &defaultValue) override;
    QVariant localValue() const override;
    QString localText() const override;
    QString remoteText() const override;
    void setLocalValue(const QVariant &value) override;
    QString currentField() const override;

    QSlider *slider() const;

private:
    QPointer<QSlider> m_slider;
};

/*
 * Keeps one integer on a horizontal slider. The slider is the one store of the local value; the
 * base class holds the remote and default values. Changes the slider reports itself go out as
 * localValueChanged directly, while setup and setLocalValue hand NumericEditorSetup a callback
 * that emits the value read back from the slider.
 */
#include "settings/widgets/slidermanager.h"

#include "settings/widgets/numericeditorsetup.h"

#include <QSlider>

SliderManager::SliderManager(QWidget *parent, DependencyChecker *checker)
    : WidgetManager(parent, checker)
    , m_slider(new QSlider(Qt::Horizontal, parent))
{
    m_slider->setTickPosition(QSlider::TicksAbove);
    // Until another range is set the slider can hold only 0, not Qt's default of 0 to 99.
    m_slider->setRange(0, 0);
    // The tool tip follows the user's moves only; a value set by code leaves it as it was.
    connect(m_slider.data(), &QSlider::valueChanged, this, [this](int value) {
        m_slider->setToolTip(QString::number(value));
        emit localValueChanged(value);
    });
}

SliderManager::~SliderManager()
{
    // Slider and manager are children of the same parent, so the slider may already be gone; the
    // QPointer is then null.
    if (m_slider)
        m_slider->deleteLater();
}

QSlider *SliderManager::slider() const
{
    return m_slider;
}

QWidget *SliderManager::widget() const
{
    return m_slider;
}

void SliderManager::setup(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    NumericEditorSetup::setupHeld(m_slider.data(), values, defaultValue, [this] { emit localValueChanged(localValue()); });
}

void SliderManager::setup(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    NumericEditorSetup::setupHeld(m_slider.data(), values, defaultValue, [this] { emit localValueChanged(localValue()); });
}

QVariant SliderManager::localValue() const
{
    return m_slider->value();
}

QString SliderManager::localText() const
{
    return QString::number(m_slider->value());
}

QString SliderManager::remoteText() const
{
    return remoteValue().toString();
}

void SliderManager::setLocalValue(const QVariant &value)
{
    // Setting the value already shown ends here, without a signal.
    if (value == localValue())
        return;
    NumericEditorSetup::setValueHeld(m_slider.data(), value, [this] { emit localValueChanged(localValue()); });
}

QString SliderManager::currentField() const
{
    return QString();
}

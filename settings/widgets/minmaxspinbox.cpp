/*
 * Edits a pair of integers in two spin boxes and announces both together as one list. An edit in
 * either box enters lowerChanged or upperChanged, which moves the other box if the two would cross
 * and then emits localValueChanged. setup and setLocalValue write to the boxes with signals
 * blocked, so those handlers stay out of it, and then emit the pair once themselves.
 */
#include "settings/widgets/minmaxspinbox.h"

#include "settings/widgets/numericeditorsetup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

void configureRangeBox(QSpinBox *box, const QJsonValue &description, const QVariant &defaultValue)
{
    // Unblocked, a new limit that moves the value would reach lowerChanged or upperChanged, push
    // the other box and announce a half-configured pair.
    const bool wasBlocked = box->blockSignals(true);
    if (description.isArray()) {
        const QJsonArray values = description.toArray();
        NumericEditorSetup::configure(box, defaultValue,
                                      [&values](QSpinBox *edited) { NumericEditorSetup::applyArray(edited, values); });
    } else {
        const QJsonObject values = description.toObject();
        NumericEditorSetup::configure(box, defaultValue,
                                      [&values](QSpinBox *edited) { NumericEditorSetup::applyObject(edited, values); });
    }
    box->blockSignals(wasBlocked);
}

} // namespace

MinMaxSpinBox::MinMaxSpinBox(QWidget *parent, DependencyChecker *checker)
    : WidgetManager(parent, checker)
    , m_container(new QWidget)
{
    // The container is created without a parent, so the destructor disposes of it; the boxes and
    // the label go with it as its children.
    auto *layout = new QHBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lower = new QSpinBox(m_container);
    m_upper = new QSpinBox(m_container);
    // Until setup gives limits, both boxes can hold nothing but 0.
    m_lower->setRange(0, 0);
    m_upper->setRange(0, 0);
    // A typed number counts once it is confirmed, not the digits on the way: typing 40 into the
    // upper box of 25 - 30 would otherwise pass 4 and pull the lower box down to it for good.
    // The arrow and page keys still step at once.
    m_lower->setKeyboardTracking(false);
    m_upper->setKeyboardTracking(false);
    layout->addWidget(m_lower, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), m_container), 0);
    layout->addWidget(m_upper, 1);
    connect(m_lower.data(), QOverload<int>::of(&QSpinBox::valueChanged), this, &MinMaxSpinBox::lowerChanged);
    connect(m_upper.data(), QOverload<int>::of(&QSpinBox::valueChanged), this, &MinMaxSpinBox::upperChanged);
}

MinMaxSpinBox::~MinMaxSpinBox()
{
    // Null if a parent that took the container in has deleted it already.
    if (m_container)
        m_container->deleteLater();
}

QSpinBox *MinMaxSpinBox::lowerBox() const
{
    return m_lower;
}

QSpinBox *MinMaxSpinBox::upperBox() const
{
    return m_upper;
}

QWidget *MinMaxSpinBox::widget() const
{
    return m_container;
}

void MinMaxSpinBox::lowerChanged(int value)
{
    // From 25 - 30, a lower value of 40 takes the upper box to 40 as well. The upper box is
    // blocked meanwhile, or upperChanged would announce the same pair a second time.
    if (value > m_upper->value()) {
        const bool wasBlocked = m_upper->blockSignals(true);
        m_upper->setValue(value);
        m_upper->blockSignals(wasBlocked);
    }
    emit localValueChanged(localValue());
}

void MinMaxSpinBox::upperChanged(int value)
{
    // The mirror case: from 25 - 30, an upper value of 20 takes the lower box down to 20.
    if (value < m_lower->value()) {
        const bool wasBlocked = m_lower->blockSignals(true);
        m_lower->setValue(value);
        m_lower->blockSignals(wasBlocked);
    }
    emit localValueChanged(localValue());
}

void MinMaxSpinBox::setup(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    emit localValueChanged(localValue());
}

void MinMaxSpinBox::setup(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    const QVariantList defaults = defaultValue.type() == QVariant::List ? defaultValue.toList() : QVariantList();
    // Both defaults are checked before either box is touched, so that a bad second one cannot
    // leave just the first configured. Numbers given as text, such as "5", fail isNumber.
    // Descriptions after the second are ignored.
    if (values.size() >= 2 && defaults.size() >= 2 && NumericEditorSetup::isNumber(defaults.at(0))
        && NumericEditorSetup::isNumber(defaults.at(1))) {
        configureRangeBox(m_lower, values.at(0), defaults.at(0));
        configureRangeBox(m_upper, values.at(1), defaults.at(1));
    }
    emit localValueChanged(localValue());
}

QVariant MinMaxSpinBox::localValue() const
{
    return QVariantList{m_lower->value(), m_upper->value()};
}

QString MinMaxSpinBox::localText() const
{
    return tr("%1 - %2").arg(m_lower->value()).arg(m_upper->value());
}

QString MinMaxSpinBox::remoteText() const
{
    const QVariant remote = remoteValue();
    // Being convertible to a list says nothing about its length, which is checked apart. The
    // numbers are rounded: 10 and 20.6 read "10 - 21".
    if (!remote.canConvert<QVariantList>())
        return QString();
    const QVariantList pair = remote.toList();
    if (pair.size() < 2)
        return QString();
    return tr("%1 - %2")
        .arg(NumericEditorSetup::integerOf(pair.at(0)))
        .arg(NumericEditorSetup::integerOf(pair.at(1)));
}

void MinMaxSpinBox::setLocalValue(const QVariant &value)
{
    const QVariantList pair = value.toList();
    if (pair.size() < 2)
        return;
    // Both boxes are blocked before the first is set, so neither pushes the other and a crossed
    // pair such as 30, 10 is kept if the limits allow it.
    const bool lowerBlocked = m_lower->blockSignals(true);
    const bool upperBlocked = m_upper->blockSignals(true);
    m_lower->setValue(NumericEditorSetup::integerOf(pair.at(0)));
    m_upper->setValue(NumericEditorSetup::integerOf(pair.at(1)));
    // Reads the boxes back, so the pair announced is the one left after their limits were applied,
    // not the one passed in.
    emit localValueChanged(localValue());
    m_upper->blockSignals(upperBlocked);
    m_lower->blockSignals(lowerBlocked);
}

QString MinMaxSpinBox::currentField() const
{
    return QString();
}

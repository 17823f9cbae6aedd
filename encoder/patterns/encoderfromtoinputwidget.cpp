/*
 * Builds a title with two labelled spin boxes and keeps the pair in order by letting each box set
 * a bound of the other. A value change in either box runs that box's slot, which moves the
 * partner's bound, recolours the box and then emits this widget's own signal. Since a moved bound
 * can change the partner's value, one edit may run both slots, one inside the other. The setters
 * for speeds go through the same path unless the caller asks for a silent change.
 */
#include "encoder/patterns/encoderfromtoinputwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kSpeedLimit = 2000;

// Returns the column for the layout and hands the label and box back through the two out pointers,
// which must not be null. The column is the parent of both, so they are deleted with it.
QWidget *speedColumn(QWidget *parent, const char *widgetName, const char *labelName, const char *boxName,
                     const QString &placeholder, QLabel **label, QSpinBox **box)
{
    auto *column = new QWidget(parent);
    column->setObjectName(QLatin1String(widgetName));
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    column->setMinimumWidth(155);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    *label = new QLabel(placeholder, column);
    (*label)->setObjectName(QLatin1String(labelName));
    QFont font = (*label)->font();
    font.setBold(false);
    font.setItalic(false);
    (*label)->setFont(font);
    *box = new QSpinBox(column);
    (*box)->setObjectName(QLatin1String(boxName));
    (*box)->setRange(-kSpeedLimit, kSpeedLimit);
    layout->addWidget(*label);
    layout->addWidget(*box);
    return column;
}

} // namespace

EncoderFromToInputWidget::EncoderFromToInputWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EncoderFromToInputWidget"));
    resize(371, 40);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    m_contentLabel = new QLabel(QStringLiteral("Encoder"), this);
    m_contentLabel->setObjectName(QStringLiteral("ContentLabel"));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_contentLabel->setMargin(5);
    layout->addWidget(m_contentLabel);
    layout->addWidget(speedColumn(this, "FromWidget", "FromLabel", "FromSpinBox", QStringLiteral("FromLabel"),
                                  &m_fromLabel, &m_fromSpinBox));
    layout->addWidget(speedColumn(this, "ToWidget", "ToLabel", "ToSpinBox", QStringLiteral("ToLabel"), &m_toLabel,
                                  &m_toSpinBox));

    connect(m_fromSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderFromToInputWidget::fromSpinBoxValueChanged);
    connect(m_toSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderFromToInputWidget::toSpinBoxValueChanged);
}

EncoderFromToInputWidget::~EncoderFromToInputWidget() = default;

// Stores the band without recolouring, because the colour is worked out in the value slots.
void EncoderFromToInputWidget::setBandCheck(bool on, const int &low, const int &high)
{
    m_bandCheck = on;
    m_bandLow = low;
    m_bandHigh = high;
}

void EncoderFromToInputWidget::setContentText(const QString &text)
{
    m_contentLabel->setText(text);
}

void EncoderFromToInputWidget::setFromLabelText(const QString &text)
{
    m_fromLabel->setText(text);
}

void EncoderFromToInputWidget::setToLabelText(const QString &text)
{
    m_toLabel->setText(text);
}

// The block sits on the spin box itself, so it also silences this widget's own slot. The earlier
// blocking state is put back afterwards, so a caller that had already blocked the box finds it
// still blocked.
void EncoderFromToInputWidget::setFromSpeed(const int &value, const bool &block)
{
    const bool wasBlocked = block ? m_fromSpinBox->blockSignals(true) : m_fromSpinBox->signalsBlocked();
    m_fromSpinBox->setValue(value);
    if (block)
        m_fromSpinBox->blockSignals(wasBlocked);
}

void EncoderFromToInputWidget::setToSpeed(const int &value, const bool &block)
{
    const bool wasBlocked = block ? m_toSpinBox->blockSignals(true) : m_toSpinBox->signalsBlocked();
    m_toSpinBox->setValue(value);
    if (block)
        m_toSpinBox->blockSignals(wasBlocked);
}

// Sets just the outer ends; the inner ends, the to minimum and the from maximum, follow the
// values. With 100 to 500 shown, a maximum of 300 pulls the to box down to 300, whose slot then
// lowers the from maximum to 300.
void EncoderFromToInputWidget::setSpeedLimits(const int &minimum, const int &maximum)
{
    m_toSpinBox->setMaximum(maximum);
    m_fromSpinBox->setMinimum(minimum);
}

void EncoderFromToInputWidget::fromSpinBoxValueChanged(int value)
{
    // Raising the minimum above the to value drags that value along. With both boxes at 0,
    // entering 500 here moves the to box to 500, so toSpeedChanged is emitted before
    // fromSpeedChanged.
    m_toSpinBox->setMinimum(m_fromSpinBox->value());
    updateSpinBoxColor(m_fromSpinBox);
    emit fromSpeedChanged(value);
}

void EncoderFromToInputWidget::toSpinBoxValueChanged(int value)
{
    m_fromSpinBox->setMaximum(m_toSpinBox->value());
    updateSpinBoxColor(m_toSpinBox);
    emit toSpeedChanged(value);
}

void EncoderFromToInputWidget::updateSpinBoxColor(QSpinBox *box)
{
    const int value = box->value();
    // Both ends count: in a band from -10 to 9, the value 9 is red and 10 is not.
    const bool inBand = m_bandCheck && m_bandLow <= value && value <= m_bandHigh;
    box->setStyleSheet(inBand ? QStringLiteral("QSpinBox{color: red;}") : QStringLiteral("QSpinBox{color: none;}"));
}

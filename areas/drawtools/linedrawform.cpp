/*
 * Builds a form with two rows of X and Y spin boxes and reports them as one line. The shared frame
 * comes from NumericFormLayout, and the limit is applied to the four boxes alike. Pressing the
 * button converts both points with userToScene(), emits lineReady and closes the form.
 */
#include "areas/drawtools/linedrawform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "areas/canvas/canvascoordinates.h"
#include "areas/drawtools/numericformlayout.h"

namespace {

// The box has no parent yet; it gets one when addField() puts it into the form's grid.
QSpinBox *lineCoordinateBox(const char *name, int range)
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(-range, range);
    box->setValue(0);
    return box;
}

} // namespace

LineDrawForm::LineDrawForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LineDrawForm"));
    resize(308, 137);
    const NumericFormLayout::Parts parts = NumericFormLayout::build(this);
    m_groupBox = parts.groupBox;
    m_okButton = parts.okButton;

    m_startX = lineCoordinateBox("startX", m_maxRange);
    m_startY = lineCoordinateBox("startY", m_maxRange);
    m_endX = lineCoordinateBox("endX", m_maxRange);
    m_endY = lineCoordinateBox("endY", m_maxRange);
    // These labels stay empty until retranslate(), while the axis names and the unit are fixed
    // text.
    m_fromLabel = new QLabel;
    m_toLabel = new QLabel;
    parts.grid->addWidget(m_fromLabel, 0, 0);
    parts.grid->addWidget(m_toLabel, 1, 0);
    NumericFormLayout::addField(parts.grid, 0, 1, QStringLiteral("X:"), m_startX, QStringLiteral("[mm]"));
    NumericFormLayout::addField(parts.grid, 0, 2, QStringLiteral("Y:"), m_startY, QStringLiteral("[mm]"));
    NumericFormLayout::addField(parts.grid, 1, 1, QStringLiteral("X:"), m_endX, QStringLiteral("[mm]"));
    NumericFormLayout::addField(parts.grid, 1, 2, QStringLiteral("Y:"), m_endY, QStringLiteral("[mm]"));

    connect(m_okButton, &QPushButton::clicked, this, &LineDrawForm::okButtonClicked);
    retranslate();
}

LineDrawForm::~LineDrawForm() = default;

// A narrower range pulls typed values in: 15000 becomes 10000 under a range of 10000. A negative
// range leaves one legal value, since QSpinBox raises a maximum below the minimum to the minimum:
// -5 fixes every box at 5.
void LineDrawForm::setMaxRange(int range)
{
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    for (QSpinBox *box : {m_startX, m_startY, m_endX, m_endY})
        box->setRange(-range, range);
}

void LineDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LineDrawForm::okButtonClicked()
{
    const QPointF start = userToScene(QPointF(m_startX->value(), m_startY->value()));
    const QPointF end = userToScene(QPointF(m_endX->value(), m_endY->value()));
    emit lineReady(start, end);
    // Closing only hides the form, so its boxes keep their numbers.
    close();
}

void LineDrawForm::retranslate()
{
    m_groupBox->setTitle(tr("Line numeric input"));
    m_fromLabel->setText(tr("From"));
    m_toLabel->setText(tr("To"));
    m_okButton->setText(tr("Set"));
}

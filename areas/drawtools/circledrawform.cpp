/*
 * Lets the user type an arc instead of drawing it. The constructor fills the shared form layout
 * and connects the button; a click snaps both angles, checks the opening, converts centre and
 * angles to scene values, emits the arc and closes the form. The range limits the spin boxes at
 * once, while the step count is only stored and takes effect at the next click.
 */
#include "areas/drawtools/circledrawform.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

#include "areas/canvas/canvascoordinates.h"
#include "areas/drawtools/numericformlayout.h"

namespace {

// The arc sent is this much wider than the snapped opening on each side.
constexpr double kArcMargin = 0.001;

QSpinBox *circleSpinBox(const char *name, int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(0);
    return box;
}

QDoubleSpinBox *circleAngleBox(const char *name)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    // Negative values allow an opening across 0°, which is entered as, say, -10 to 10, because the
    // end must be greater than the start.
    box->setRange(-359.0, 360.0);
    box->setSingleStep(0.25);
    box->setValue(0.0);
    return box;
}

} // namespace

CircleDrawForm::CircleDrawForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CircleDrawForm"));
    resize(345, 168);
    const NumericFormLayout::Parts parts = NumericFormLayout::build(this);
    m_groupBox = parts.groupBox;
    m_okButton = parts.okButton;

    // The limits must start from m_maxRange, because setMaxRange returns early when it is given
    // that same value.
    m_startX = circleSpinBox("startX", -m_maxRange, m_maxRange);
    m_startY = circleSpinBox("startY", -m_maxRange, m_maxRange);
    m_radius = circleSpinBox("radius", 0, m_maxRange);
    m_startDeg = circleAngleBox("startDeg");
    m_endDeg = circleAngleBox("endDeg");
    m_centerLabel = new QLabel;
    m_radiusLabel = new QLabel;
    m_openingLabel = new QLabel;
    parts.grid->addWidget(m_centerLabel, 0, 0);
    parts.grid->addWidget(m_radiusLabel, 1, 0);
    parts.grid->addWidget(m_openingLabel, 2, 0);
    NumericFormLayout::addField(parts.grid, 0, 1, QStringLiteral("X:"), m_startX, QStringLiteral("[mm]"));
    NumericFormLayout::addField(parts.grid, 0, 2, QStringLiteral("Y:"), m_startY, QStringLiteral("[mm]"));
    // The empty captions are filled in by retranslate, which is why the returned labels are kept.
    m_widthLabel = NumericFormLayout::addField(parts.grid, 1, 1, QString(), m_radius, QStringLiteral("[mm]"), 2);
    m_startLabel = NumericFormLayout::addField(parts.grid, 2, 1, QString(), m_startDeg, QStringLiteral("[°]"));
    m_endLabel = NumericFormLayout::addField(parts.grid, 2, 2, QString(), m_endDeg, QStringLiteral("[°]"));

    connect(m_okButton, &QPushButton::clicked, this, &CircleDrawForm::okButtonClicked);
    // Has to come last, as it writes to the group box, the button and the labels created above.
    retranslate();
}

CircleDrawForm::~CircleDrawForm() = default;

void CircleDrawForm::setMaxRange(int range)
{
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    // A spin box pulls its value into new limits, so shrinking the range can change what was
    // typed: X = 15000 becomes 10000 for a range of 10000.
    m_startX->setRange(-range, range);
    m_startY->setRange(-range, range);
    m_radius->setMaximum(range);
}

void CircleDrawForm::setTotalSteps(int steps)
{
    m_totalSteps = steps;
}

double CircleDrawForm::snapAngle(double angle, int steps)
{
    if (steps <= 0)
        return angle;
    const double grid = 360.0 / steps;
    // Working on the absolute value lets both signs share one test. With 1440 steps the grid is
    // 0.25: 10.20 leaves 0.20, more than half, and goes to 10.25; 10.10 leaves 0.10 and goes to
    // 10.00; -10.20 goes to -10.25.
    const double rest = std::fmod(std::fabs(angle), grid);
    if (rest > grid / 2.0)
        return angle > 0.0 ? angle + (grid - rest) : angle - (grid - rest);
    return angle > 0.0 ? angle - rest : angle + rest;
}

void CircleDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CircleDrawForm::okButtonClicked()
{
    const double start = snapAngle(m_startDeg->value(), m_totalSteps);
    const double end = snapAngle(m_endDeg->value(), m_totalSteps);
    // Compared after snapping, so 10.05 to 10.10 on the 0.25° grid is refused: both ends become
    // 10.00.
    if (!(end > start))
        return;
    // The margin is applied after snapping, which on the 0.25° grid would round it away again.
    emit arcReady(userToScene(QPointF(m_startX->value(), m_startY->value())), m_radius->value(),
                  userAngleToScene(start) - kArcMargin, userAngleToScene(end) + kArcMargin);
    close();
}

// Runs at construction and again on each language change, so translated text belongs here and not
// where the widgets are created.
void CircleDrawForm::retranslate()
{
    m_groupBox->setTitle(tr("Circle numeric input"));
    m_centerLabel->setText(tr("Center"));
    m_radiusLabel->setText(tr("Radius"));
    m_openingLabel->setText(tr("Opening"));
    m_widthLabel->setText(tr("Width:"));
    m_startLabel->setText(tr("Start:"));
    m_endLabel->setText(tr("End:"));
    m_okButton->setText(tr("Set"));
}

/*
 * Collects a rectangle's centre and sides as whole millimetres and turns them into a closed
 * outline in canvas coordinates. The constructor lays out the fields and ties the button to
 * okButtonClicked(), which converts the centre with userToScene(), emits the points and closes the
 * form. setMaxRange() keeps the limits of the boxes in step with m_maxRange, and retranslate()
 * fills the texts at construction and again at each language change.
 */
#include "areas/drawtools/squaredrawform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "areas/canvas/canvascoordinates.h"
#include "areas/drawtools/numericformlayout.h"

namespace {

QSpinBox *squareSpinBox(const char *name, int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(0);
    return box;
}

} // namespace

SquareDrawForm::SquareDrawForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SquareDrawForm"));
    resize(368, 137);
    const NumericFormLayout::Parts parts = NumericFormLayout::build(this);
    m_groupBox = parts.groupBox;
    m_okButton = parts.okButton;

    m_startX = squareSpinBox("startX", -m_maxRange, m_maxRange);
    m_startY = squareSpinBox("startY", -m_maxRange, m_maxRange);
    // A side may be twice the range: with 20000, a width of 40000 around centre 0 reaches from
    // -20000 to 20000.
    m_width = squareSpinBox("width", 0, 2 * m_maxRange);
    m_height = squareSpinBox("height", 0, 2 * m_maxRange);
    m_centerLabel = new QLabel;
    m_dimensionLabel = new QLabel;
    parts.grid->addWidget(m_centerLabel, 0, 0);
    parts.grid->addWidget(m_dimensionLabel, 1, 0);
    NumericFormLayout::addField(parts.grid, 0, 1, QStringLiteral("X:"), m_startX, QStringLiteral("[mm]"));
    NumericFormLayout::addField(parts.grid, 0, 2, QStringLiteral("Y:"), m_startY, QStringLiteral("[mm]"));
    // The label starts empty and is kept, because retranslate() fills it; so retranslate() has to
    // come after both calls.
    m_widthLabel = NumericFormLayout::addField(parts.grid, 1, 1, QString(), m_width, QStringLiteral("[mm]"));
    m_heightLabel = NumericFormLayout::addField(parts.grid, 1, 2, QString(), m_height, QStringLiteral("[mm]"));

    connect(m_okButton, &QPushButton::clicked, this, &SquareDrawForm::okButtonClicked);
    retranslate();
}

SquareDrawForm::~SquareDrawForm() = default;

void SquareDrawForm::setMaxRange(int range)
{
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    // QSpinBox pulls a value outside the new limits to the nearest one: with a range of 10000, a
    // centre of 15000 becomes 10000.
    m_startX->setRange(-range, range);
    m_startY->setRange(-range, range);
    m_width->setMaximum(2 * range);
    m_height->setMaximum(2 * range);
}

void SquareDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SquareDrawForm::okButtonClicked()
{
    const QPointF centre = userToScene(QPointF(m_startX->value(), m_startY->value()));
    const double width = m_width->value();
    const double height = m_height->value();
    // The canvas x axis runs along user Y: the height spans canvas x, the width canvas y.
    const double x0 = centre.x() - height / 2.0;
    const double y0 = centre.y() - width / 2.0;
    // With the converted centre at (0, 0), width 200 and height 100, the outline runs (-50, -100),
    // (50, -100), (50, 100), (-50, 100) and back to the first point.
    const QVector<QPointF> points{QPointF(x0, y0), QPointF(x0 + height, y0), QPointF(x0 + height, y0 + width),
                                  QPointF(x0, y0 + width), QPointF(x0, y0)};
    emit squareReady(points);
    close();
}

void SquareDrawForm::retranslate()
{
    m_groupBox->setTitle(tr("Square numeric input"));
    m_centerLabel->setText(tr("Center"));
    m_dimensionLabel->setText(tr("Dimention"));
    m_widthLabel->setText(tr("Width:"));
    m_heightLabel->setText(tr("Height:"));
    m_okButton->setText(tr("Set"));
}

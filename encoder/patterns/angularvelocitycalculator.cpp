/*
 * Converts between the speeds of a vehicle's two wheels and its velocity with turning rate, in a
 * dialog that also draws the direction of travel. Edits of a wheel speed and changes of the width
 * meet in parameterChanged, which runs updateVelocity to refresh the results, the picture and the
 * listeners. The other way, setVelocity derives wheel speeds from a given pair with the dialog's
 * signals blocked. The "Set" button sends the current pair out with the index of the chosen area.
 */
#include "encoder/patterns/angularvelocitycalculator.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Used by updateVelocity and setVelocity alike; the two conversions undo each other, apart from
// rounding, only while they share one value.
constexpr double kPi = 3.14;
constexpr int kWheelLimit = 2000;
constexpr int kDisplayLimit = 30000;
// Slightly smaller than the 125 by 165 label that holds the picture, so it fits without being cut.
constexpr int kPictureWidth = 121;
constexpr int kPictureHeight = 162;
const char kRedText[] = "color: rgb(255, 0, 0);";

QDoubleSpinBox *velocityDisplay(QWidget *parent, const char *name)
{
    auto *display = new QDoubleSpinBox(parent);
    display->setObjectName(QLatin1String(name));
    display->setReadOnly(true);
    display->setButtonSymbols(QAbstractSpinBox::NoButtons);
    display->setAlignment(Qt::AlignCenter);
    display->setDecimals(0);
    // A double spin box starts with a range from 0 to 99.99, which would cut off negative and
    // larger results. The range limits only what is shown; m_velocity and m_angularVelocity are
    // stored apart from it.
    display->setRange(-kDisplayLimit, kDisplayLimit);
    QFont font = display->font();
    font.setBold(true);
    display->setFont(font);
    return display;
}

QSpinBox *wheelSpeedBox(QWidget *parent, const char *name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-kWheelLimit, kWheelLimit);
    box->setValue(0);
    return box;
}

} // namespace

AngularVelocityCalculator::AngularVelocityCalculator(QWidget *parent)
    : QDialog(parent)
{
    // Must come first, as the connections and updates below use the widgets it creates.
    buildWidgets();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_setButton, &QPushButton::clicked, this, &AngularVelocityCalculator::selectAreaButtonPressed);
    // The single way into the calculation: a new source of change needs only to emit
    // parameterChanged.
    connect(this, &AngularVelocityCalculator::parameterChanged, this, &AngularVelocityCalculator::updateVelocity);
    connect(m_leftSpeed, qOverload<int>(&QSpinBox::valueChanged), this,
            &AngularVelocityCalculator::parameterChanged);
    connect(m_rightSpeed, qOverload<int>(&QSpinBox::valueChanged), this,
            &AngularVelocityCalculator::parameterChanged);
    // Nothing has changed a spin box yet, so the first results and picture have to be asked for.
    updateVelocity();
    // Set directly, since setRightEncoder returns early when the value is the same and might leave
    // the labels with their first texts.
    m_rightEncoder = ENCODER_12_RIGHT;
    updateEncoderLabels();
}

AngularVelocityCalculator::~AngularVelocityCalculator() = default;

void AngularVelocityCalculator::buildWidgets()
{
    setObjectName(QStringLiteral("AngularVelocityCalculator"));
    resize(513, 289);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *outer = new QVBoxLayout(this);

    // Velocity pair, area list and "Set".
    auto *upper = new QHBoxLayout;
    upper->addStretch(1);
    auto *grid = new QGridLayout;
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    m_velocityLabel = new QLabel(this);
    m_velocityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_velocityDisplay = velocityDisplay(this, "VelocitySpinBox");
    m_velocityUnit = new QLabel(this);
    m_velocityUnit->setStyleSheet(QLatin1String(kRedText));
    m_areaList = new QComboBox(this);
    m_areaList->setObjectName(QStringLiteral("selectAreaComboBox"));
    m_areaList->setMinimumWidth(125);
    m_angularVelocityLabel = new QLabel(this);
    m_angularVelocityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_angularVelocityDisplay = velocityDisplay(this, "AngularVelocitySpinBox");
    m_angularVelocityUnit = new QLabel(this);
    m_angularVelocityUnit->setStyleSheet(QLatin1String(kRedText));
    m_setButton = new QPushButton(this);
    m_setButton->setObjectName(QStringLiteral("selectAreaButton"));
    grid->addWidget(m_velocityLabel, 0, 0);
    grid->addWidget(m_velocityDisplay, 0, 1);
    grid->addWidget(m_velocityUnit, 0, 2);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    grid->addWidget(m_areaList, 0, 4);
    grid->addWidget(m_angularVelocityLabel, 1, 0);
    grid->addWidget(m_angularVelocityDisplay, 1, 1);
    grid->addWidget(m_angularVelocityUnit, 1, 2);
    grid->addWidget(m_setButton, 1, 4);
    upper->addLayout(grid);
    upper->addStretch(1);
    outer->addLayout(upper);

    // Wheels, vehicle and width.
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(5, 5, 5, 5);
    auto *wheels = new QHBoxLayout;
    wheels->setSpacing(5);
    // Builds one wheel's column and hands its three widgets back through the pointers, so the
    // members are set as a side effect. The stretches above and below keep the column centred
    // beside the picture.
    auto wheelColumn = [&](const char *labelName, const char *boxName, QLabel **label, QSpinBox **box,
                           QLabel **range) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        *label = new QLabel(frame);
        (*label)->setObjectName(QLatin1String(labelName));
        (*label)->setAlignment(Qt::AlignCenter);
        *box = wheelSpeedBox(frame, boxName);
        *range = new QLabel(frame);
        (*range)->setStyleSheet(QLatin1String(kRedText));
        column->addStretch(1);
        column->addWidget(*label);
        column->addWidget(*box);
        column->addWidget(*range);
        column->addStretch(1);
        return column;
    };
    wheels->addLayout(wheelColumn("LeftEncoderLabel", "LeftSpeedSpinBox", &m_leftLabel, &m_leftSpeed, &m_leftRange));
    m_picture = new QLabel(frame);
    m_picture->setObjectName(QStringLiteral("AGVicon"));
    m_picture->setFixedSize(125, 165);
    m_picture->setAlignment(Qt::AlignCenter);
    wheels->addWidget(m_picture);
    wheels->addLayout(
        wheelColumn("RightEncoderLabel", "RightSpeedSpinBox", &m_rightLabel, &m_rightSpeed, &m_rightRange));
    frameLayout->addLayout(wheels);

    auto *width = new QHBoxLayout;
    width->setSpacing(2);
    width->addStretch(1);
    m_widthTitle = new QLabel(frame);
    m_baseLineLabel = new QLabel(QStringLiteral("100"), frame);
    m_baseLineLabel->setObjectName(QStringLiteral("BaseLineLabel"));
    QFont bold = m_baseLineLabel->font();
    bold.setBold(true);
    bold.setKerning(true);
    m_baseLineLabel->setFont(bold);
    m_baseLineLabel->setFrameShape(QFrame::Box);
    m_baseLineLabel->setAlignment(Qt::AlignCenter);
    m_baseLineLabel->setMinimumWidth(50);
    m_widthUnit = new QLabel(frame);
    width->addWidget(m_widthTitle);
    width->addWidget(m_baseLineLabel);
    width->addWidget(m_widthUnit);
    width->addStretch(1);
    frameLayout->addLayout(width);
    outer->addWidget(frame);

    retranslate();
    // The wheel labels are left out of retranslate because their text depends on which encoder
    // pair is on the right. These texts last only until the constructor calls updateEncoderLabels.
    m_leftLabel->setText(tr("Left\nEncoder\nSpeed"));
    m_rightLabel->setText(tr("Right\nEncoder\nSpeed"));
}

void AngularVelocityCalculator::retranslate()
{
    setWindowTitle(tr("Angular Velocity Calculator"));
    m_velocityLabel->setText(tr("Velocity"));
    m_angularVelocityLabel->setText(tr("Angular Velocity"));
    m_velocityUnit->setText(tr("[cm / sec]"));
    m_angularVelocityUnit->setText(tr("[deg / sec]"));
    m_setButton->setText(tr("Set"));
    m_leftRange->setText(tr("-2000 - 2000  [cm / sec]"));
    m_rightRange->setText(tr("-2000 - 2000  [cm / sec]"));
    m_widthTitle->setText(tr("AGV Width"));
    m_widthUnit->setText(tr("[cm]"));
}

// Either pointer may be null when the caller wants only the other value.
void AngularVelocityCalculator::velocity(int *velocity, int *angularVelocity) const
{
    if (velocity)
        *velocity = m_velocity;
    if (angularVelocity)
        *angularVelocity = m_angularVelocity;
}

// Shows a given pair and works out wheel speeds for it. Half the speed difference is width * rate
// * pi / 360, and the right wheel is the slower one for a positive rate. With width 100, velocity
// 75 and rate 28, right is 50.58 and left 99.42, rounded to 51 and 100. The stored pair stays
// exactly as given, even where a wheel box limits its value to 2000.
void AngularVelocityCalculator::setVelocity(const int &velocity, const int &angularVelocity)
{
    // The wheel boxes still emit valueChanged, but parameterChanged is held back. Otherwise
    // updateVelocity would run after the first box was set, mixing a new right speed with the old
    // left one and overwriting the pair.
    const QSignalBlocker blocker(this);
    m_velocity = velocity;
    m_angularVelocity = angularVelocity;
    m_velocityDisplay->setValue(velocity);
    m_angularVelocityDisplay->setValue(angularVelocity);
    const double right = velocity - double(m_baseLine) * angularVelocity * kPi / 360.0;
    m_rightSpeed->setValue(roundAwayFromZero(right));
    // The velocity is the mean of both wheels, so left is twice the velocity less right. It uses
    // the unrounded right value to keep one rounding out of the other.
    m_leftSpeed->setValue(roundAwayFromZero(2.0 * velocity - right));
    // With parameterChanged blocked, nothing else would redraw the arrow.
    updateVehiclePicture();
}

// Keeps the wheel speeds and recalculates the turning rate from them, so a pair given to
// setVelocity earlier is replaced by one derived from the rounded wheel speeds.
void AngularVelocityCalculator::setBaseLine(const int &width)
{
    m_baseLine = width;
    m_baseLineLabel->setText(QString::number(width));
    emit parameterChanged(width);
}

// Rebuilds the list, which moves the selection to the first area. A count of zero or less leaves
// it empty, with a current index of -1.
void AngularVelocityCalculator::setAreaCount(const int &count)
{
    m_areaCount = count;
    updateAreaList();
}

void AngularVelocityCalculator::setRightEncoder(RightEncoder rightEncoder)
{
    if (rightEncoder == m_rightEncoder)
        return;
    m_rightEncoder = rightEncoder;
    updateEncoderLabels();
}

int AngularVelocityCalculator::roundAwayFromZero(double value)
{
    // NaN would pass the limit checks below, as each comparison with it is false, and its
    // conversion to int is undefined.
    if (std::isnan(value))
        return 0;
    const double magnitude = std::fabs(value);
    double rounded = std::trunc(value);
    if (magnitude - std::trunc(magnitude) > DBL_EPSILON)
        rounded = value > 0.0 ? std::trunc(value + 1.0) : std::trunc(value - 1.0);
    // Values outside the range of int are held at its ends before the cast, which is undefined for
    // them; infinities end here too.
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}

// Picks the arrow from the signs first and the sizes second. Speeds of 100 and 50 give
// forward_right, as the faster left wheel pushes the vehicle to the right; -50 and -100 give
// backward_left. A null pixmap means standing still.
QPixmap AngularVelocityCalculator::directionPixmap(int left, int right)
{
    if (left == 0 && right == 0)
        return QPixmap();
    // A single wheel at zero counts as forward, so 0 and -50 give the right arrow, while 0 and 50
    // give forward_left.
    const bool leftForward = left >= 0;
    const bool rightForward = right >= 0;
    if (leftForward && !rightForward)
        return QPixmap(QStringLiteral(":/agv/right"));
    if (!leftForward && rightForward)
        return QPixmap(QStringLiteral(":/agv/left"));
    const int leftSize = std::abs(left);
    const int rightSize = std::abs(right);
    if (leftSize == rightSize)
        return QPixmap(leftForward ? QStringLiteral(":/agv/forward") : QStringLiteral(":/agv/backward"));
    if (leftSize > rightSize)
        return QPixmap(leftForward ? QStringLiteral(":/agv/forward_right") : QStringLiteral(":/agv/backward_right"));
    return QPixmap(rightForward ? QStringLiteral(":/agv/forward_left") : QStringLiteral(":/agv/backward_left"));
}

// The index counts from 0 while the entries are numbered from 1, and it is -1 when the list is
// empty.
void AngularVelocityCalculator::selectAreaButtonPressed(bool clicked)
{
    Q_UNUSED(clicked)
    emit setSelectArea(m_velocity, m_angularVelocity, m_areaList->currentIndex());
}

void AngularVelocityCalculator::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    updateEncoderLabels();
    // Rebuilding the list for the new language loses the selection, so it is remembered and put
    // back.
    const int current = m_areaList->currentIndex();
    updateAreaList();
    if (current >= 0 && current < m_areaList->count())
        m_areaList->setCurrentIndex(current);
    m_baseLineLabel->setText(QString::number(m_baseLine));
    updateVehiclePicture();
}

// Derives the pair from the wheel boxes. The velocity is the mean, and the rate is the speed
// difference over the width, turned from radians into degrees; it is positive when the left wheel
// is faster. With 100 and 50 at width 100, the velocity is 75 and the rate 28.66, cut to 28. Both
// results are cut towards zero, unlike the wheel speeds in setVelocity.
void AngularVelocityCalculator::updateVelocity()
{
    const int left = m_leftSpeed->value();
    const int right = m_rightSpeed->value();
    m_velocity = int(std::trunc((right + left) * 0.5));
    // A vehicle without width has no turning rate to speak of; no division by zero.
    m_angularVelocity = m_baseLine == 0 ? 0 : int(std::trunc((left - right) * 180.0 / (m_baseLine * kPi)));
    updateVehiclePicture();
    m_velocityDisplay->setValue(m_velocity);
    m_angularVelocityDisplay->setValue(m_angularVelocity);
    // Emitted last, so a listener that calls velocity gets the new pair.
    emit updateVelosity();
}

void AngularVelocityCalculator::updateVehiclePicture()
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    // A new pixmap has undefined content, and the vehicle image may have transparent parts.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&picture);
        painter.drawPixmap(QRect(0, 0, kPictureWidth, kPictureHeight), QPixmap(QStringLiteral(":/agv/AGV")));
        const QPixmap arrow = directionPixmap(m_leftSpeed->value(), m_rightSpeed->value());
        if (!arrow.isNull())
            painter.drawPixmap(kPictureWidth / 2 - arrow.width() / 2, kPictureHeight / 2 - arrow.height() / 2, arrow);
    }
    m_picture->setPixmap(picture);
}

// The left wheel gets whichever encoder pair the right one does not have. Needed after a change of
// side and after a change of language.
void AngularVelocityCalculator::updateEncoderLabels()
{
    const QString first = tr("Encoder 1, 2 Velocity");
    const QString second = tr("Encoder 3, 4 Velocity");
    const bool rightIsFirst = m_rightEncoder == ENCODER_12_RIGHT;
    m_rightLabel->setText(rightIsFirst ? first : second);
    m_leftLabel->setText(rightIsFirst ? second : first);
}

// Clearing drops the current selection; a caller that wants to keep it must restore it, as
// changeEvent does.
void AngularVelocityCalculator::updateAreaList()
{
    m_areaList->clear();
    for (int k = 1; k <= m_areaCount; ++k)
        m_areaList->addItem(tr("Area %0").replace(QStringLiteral("%0"), QString::number(k)));
}

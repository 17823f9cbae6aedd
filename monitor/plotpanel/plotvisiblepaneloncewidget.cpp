/*
 * Builds one row that holds both forms of its colour part and of its visibility switch, and shows
 * the form the mode bits ask for. The two visibility switches are kept equal in visibleChanged, so
 * the row has one state whichever of them is on show, and a user's change leaves it as one signal.
 * Names and colours come from the owner through setRow, which has to follow each retranslate,
 * since that puts the default texts back.
 */
#include "monitor/plotpanel/plotvisiblepaneloncewidget.h"

#include "monitor/plotpanel/colorbutton.h"
#include "settings/shared/resourceicon.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>

PlotVisiblePanelOnceWidget::PlotVisiblePanelOnceWidget(QWidget *parent, bool visible)
    : QWidget(parent)
    , m_onIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/on")))
    , m_offIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/off")))
    , m_deadZoneOnIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/deadZoneOn")))
    , m_deadZoneOffIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/deadZoneOff")))
{
    setupForm();

    m_visibleCheckBox->setChecked(visible);
    m_visibleButton->setChecked(visible);
    m_visibleButton->setIcon(visible ? m_onIcon : m_offIcon);
    emit visibleCheckChanged(visible);
    m_deadZoneButton->setChecked(false);
    m_deadZoneButton->setIcon(m_deadZoneOffIcon);
    emit deadZoneCheckChanged(false);

    // Connected only after the starting states are set, so that setting them runs none of these
    // slots.
    connect(m_visibleCheckBox, &QCheckBox::toggled, this, &PlotVisiblePanelOnceWidget::visibleChanged);
    connect(m_visibleButton, &QToolButton::toggled, this, &PlotVisiblePanelOnceWidget::visibleChanged);
    connect(m_deadZoneButton, &QToolButton::toggled, this, &PlotVisiblePanelOnceWidget::deadZoneChanged);
    connect(m_colorButton, &ColorButton::colorChanged, this, [this](const QColor &color) {
        // The button already shows the pick; the hidden label is given it too, so a later change
        // of mode shows the same colour.
        setColor(color);
        emit colorChanged(color);
    });
}

// Creates the parts of every display mode at once. Which of them are seen is left to
// setDisplayMode, so changing the mode needs no rebuilding.
void PlotVisiblePanelOnceWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlotVisiblePanelOnceWidget"));
    resize(302, 23);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(9, 0, 0, 0);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    frameLayout->setContentsMargins(0, 0, 0, 0);

    m_colorLabel = new QLabel(m_frame);
    m_colorLabel->setObjectName(QStringLiteral("colorLabel"));
    m_colorLabel->setFixedSize(45, 20);
    m_colorLabel->setFrameShape(QFrame::Box);
    frameLayout->addWidget(m_colorLabel);

    m_colorButton = new ColorButton(m_frame);
    m_colorButton->setObjectName(QStringLiteral("colorButon"));
    m_colorButton->setFixedSize(45, 20);
    frameLayout->addWidget(m_colorButton);

    m_visibleCheckBox = new QCheckBox(m_frame);
    m_visibleCheckBox->setObjectName(QStringLiteral("visibleCheckBox"));
    m_visibleCheckBox->setCheckable(true);
    frameLayout->addWidget(m_visibleCheckBox);

    m_visibleLabel = new QLabel(m_frame);
    m_visibleLabel->setObjectName(QStringLiteral("visibleLabel"));
    frameLayout->addWidget(m_visibleLabel);

    m_visibleButton = new QToolButton(m_frame);
    m_visibleButton->setObjectName(QStringLiteral("visibleCheckButton"));
    m_visibleButton->setCheckable(true);
    frameLayout->addWidget(m_visibleButton);

    m_deadZoneButton = new QToolButton(m_frame);
    m_deadZoneButton->setObjectName(QStringLiteral("deadZoneCheckButton"));
    m_deadZoneButton->setCheckable(true);
    frameLayout->addWidget(m_deadZoneButton);

    frameLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_frame);

    retranslate();
}

void PlotVisiblePanelOnceWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_colorLabel->setText(QString());
    m_colorButton->setToolTip(tr("ChangeColor"));
    m_colorButton->setText(QString());
    // This overwrites the name that setRow gave the check box and the label; the owner has to call
    // setRow again afterwards.
    m_visibleCheckBox->setText(tr("Visible"));
    m_visibleLabel->setText(tr("Visible"));
    m_visibleButton->setText(QStringLiteral("..."));
    m_deadZoneButton->setToolTip(tr("DeadZoneVisibility"));
    m_deadZoneButton->setText(QStringLiteral("..."));
}

// Reached from either switch. The one that was toggled already has the new state, and the other is
// brought to it; without the blockers its toggled signal would call this slot again and the change
// would be announced twice.
void PlotVisiblePanelOnceWidget::visibleChanged(bool checked)
{
    {
        // Both switches follow each other silently; the row announces the change once.
        const QSignalBlocker boxBlocker(m_visibleCheckBox);
        const QSignalBlocker buttonBlocker(m_visibleButton);
        m_visibleCheckBox->setChecked(checked);
        m_visibleButton->setChecked(checked);
    }
    // The icon does not follow the checked state by itself, so it is swapped here.
    m_visibleButton->setIcon(checked ? m_onIcon : m_offIcon);
    emit visibleCheckChanged(checked);
}

void PlotVisiblePanelOnceWidget::deadZoneChanged(bool checked)
{
    {
        const QSignalBlocker blocker(m_deadZoneButton);
        m_deadZoneButton->setChecked(checked);
    }
    m_deadZoneButton->setIcon(checked ? m_deadZoneOnIcon : m_deadZoneOffIcon);
    emit deadZoneCheckChanged(checked);
}

// Gives name and colour to both forms of the row, the hidden ones included, before the mode picks
// among them. It emits no colorChanged, so an owner can call it without hearing its own colour
// back.
void PlotVisiblePanelOnceWidget::setRow(const QString &name, const QColor &color, int mode)
{
    m_visibleCheckBox->setText(name);
    m_visibleLabel->setText(name);
    setColor(color);
    m_colorButton->setColor(color);
    setDisplayMode(mode);
}

void PlotVisiblePanelOnceWidget::setDisplayMode(int mode)
{
    // The bits are tested one by one. Mode 0 shows colour label and check box, mode 1 colour
    // button and check box, and mode 6 (2 + 4) colour label, text label, eye button and dead-zone
    // switch.
    const bool colorChangeable = mode & ColorChangeable;
    m_colorButton->setVisible(colorChangeable);
    m_colorLabel->setVisible(!colorChangeable);

    const bool visibleButton = mode & VisibleButton;
    m_visibleLabel->setVisible(visibleButton);
    m_visibleButton->setVisible(visibleButton);
    m_visibleCheckBox->setVisible(!visibleButton);

    m_deadZoneButton->setVisible(mode & DeadZoneButton);
}

void PlotVisiblePanelOnceWidget::setColor(const QColor &color)
{
    QPalette palette = m_colorLabel->palette();
    palette.setBrush(QPalette::All, m_colorLabel->backgroundRole(), QBrush(color, Qt::SolidPattern));
    m_colorLabel->setPalette(palette);
    // Without this a label does not paint its palette background, and the brush set above would
    // not be seen.
    m_colorLabel->setAutoFillBackground(true);
}

bool PlotVisiblePanelOnceWidget::isVisibleChecked() const
{
    // The check box answers for the eye button as well, even while hidden, because both are kept
    // equal.
    return m_visibleCheckBox->isChecked();
}

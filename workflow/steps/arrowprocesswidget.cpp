/*
 * Builds a row of checkable buttons in one exclusive group and turns each change of a checked
 * state into the signal of that step. A toggle first runs the enabling rule in the matching
 * switchTo slot and then emits, so a receiver finds the buttons already updated and can override
 * them. The bar by itself only closes Area, Detailed Function and the write button; the owner
 * opens them through the setters. The confirm lock is state shared between those setters and the
 * slots, and it decides whether entering Detailed Function may open Confirm.
 */
#include "workflow/steps/arrowprocesswidget.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

namespace {
const char *const plainFunctionStyle = "QPushButton{background-color: none;}";
const char *const dirtyFunctionStyle = "QPushButton{background-color: yellow;}";
} // namespace

ArrowProcessWidget::ArrowProcessWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ArrowProcessWidget"));
    resize(945, 28);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_readFromSensorButton = addStepButton("readFromSensorButton", 170, true);
    addArrow();
    m_generalButton = addStepButton("generalButton", 80, true);
    addArrow();
    m_functionButton = addStepButton("functionButton", 80, true);
    addArrow();
    m_editionButton = addStepButton("editionButton", 80, true);
    addArrow();
    // This arrow is the one kept in a member, because it has to be hidden together with the button
    // before it.
    m_detailedButton = addStepButton("detailedButton", 150, false);
    m_detailedArrow = addArrow();
    m_confirmButton = addStepButton("confirmButton", 80, true);
    addArrow();
    m_transmitButton = addStepButton("transmitButton", 150, true);
    layout->addItem(new QSpacerItem(99, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    retranslateUi();

    // In an exclusive group, checking one button unchecks the previous one, so a step change gives
    // two toggles: false from the old step first, then true from the new one.
    m_group->setExclusive(true);
    for (QPushButton *button : {m_readFromSensorButton, m_generalButton, m_functionButton, m_editionButton,
                                m_detailedButton, m_confirmButton, m_transmitButton})
        m_group->addButton(button);

    connect(m_readFromSensorButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToReadFromSensor);
    connect(m_generalButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToGeneral);
    connect(m_functionButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToFunction);
    connect(m_editionButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToEdition);
    connect(m_detailedButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToDetailed);
    connect(m_confirmButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToConfirm);
    connect(m_transmitButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToTransmit);

    // The connections above are already made, so this check runs switchToGeneral and disables
    // Area, Detailed Function and Confirm as well. The generalToggled it emits reaches no outside
    // receiver, since none can be connected during construction.
    m_generalButton->setChecked(true);
    m_transmitButton->setEnabled(false);
    setDetailedVisible();
}

ArrowProcessWidget::~ArrowProcessWidget() = default;

// Appends to the layout, so the order of the calls is the order on screen, and the layout must
// exist before the first call. The text is left empty until retranslateUi.
QPushButton *ArrowProcessWidget::addStepButton(const char *objectName, int minimumWidth, bool nineSizePoint)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumWidth(minimumWidth);
    QFont font = button->font();
    if (nineSizePoint)
        font.setPointSize(9);
    font.setBold(true);
    font.setWeight(75);
    button->setFont(font);
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setDefault(false);
    layout()->addWidget(button);
    return button;
}

QLabel *ArrowProcessWidget::addArrow()
{
    auto *arrow = new QLabel(this);
    arrow->setPixmap(QPixmap(QStringLiteral(":/icons/right")).scaled(20, 20, Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation));
    layout()->addWidget(arrow);
    return arrow;
}

void ArrowProcessWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_readFromSensorButton->setText(tr("Load from SD card"));
    m_generalButton->setText(tr("General"));
    m_functionButton->setText(tr("Function"));
    m_editionButton->setText(tr("Area"));
    m_detailedButton->setText(tr("Detailed Function"));
    m_confirmButton->setText(tr("Confirm"));
    m_transmitButton->setText(tr("Save to SD card"));
}

void ArrowProcessWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
}

void ArrowProcessWidget::setReadFromSensorEnabled(bool enabled)
{
    m_readFromSensorButton->setEnabled(enabled);
}

// Also false while the whole bar is disabled, because Qt disables child widgets along with their
// parent.
bool ArrowProcessWidget::isReadFromSensorEnabled() const
{
    return m_readFromSensorButton->isEnabled();
}

void ArrowProcessWidget::setEditionEnabled(bool enabled)
{
    m_editionButton->setEnabled(enabled);
}

void ArrowProcessWidget::setDetailedEnabled(bool enabled)
{
    m_detailedButton->setEnabled(enabled);
}

// The lock outlives the button state: after a call with false, entering Detailed Function leaves
// Confirm disabled, while entering Area enables it all the same and keeps the lock set.
void ArrowProcessWidget::setConfirmEnabled(bool enabled)
{
    m_confirmButton->setEnabled(enabled);
    m_confirmLock = !enabled;
}

// The one place that can enable the write button; entering General, Function or Area disables it
// again, so it has to be called anew after a step back.
void ArrowProcessWidget::setTransmitEnabled(bool enabled)
{
    m_transmitButton->setEnabled(enabled);
}

// Lasts until the next retranslateUi, which writes the SD card texts; changeEvent therefore calls
// this again for a connected scanner.
void ArrowProcessWidget::setSensorModeTexts()
{
    m_readFromSensorButton->setText(tr("Read from sensor"));
    m_transmitButton->setText(tr("Transmit to sensor"));
}

void ArrowProcessWidget::setFileModeTexts()
{
    m_readFromSensorButton->setText(tr("Load from SD card"));
    m_transmitButton->setText(tr("Save to SD card"));
}

// Blocking covers this button alone. The group is still updated, so the previously checked button
// is unchecked and emits its own toggle. Passing false for the button that is currently checked
// changes nothing, because an exclusive group gives up its checked button only when another one is
// checked.
void ArrowProcessWidget::setCheckedState(QPushButton *button, bool checked, bool silent)
{
    if (silent)
        button->blockSignals(true);
    button->setChecked(checked);
    if (silent)
        button->blockSignals(false);
}

void ArrowProcessWidget::setGeneralChecked(bool checked, bool silent)
{
    setCheckedState(m_generalButton, checked, silent);
}

void ArrowProcessWidget::setFunctionChecked(bool checked, bool silent)
{
    setCheckedState(m_functionButton, checked, silent);
}

void ArrowProcessWidget::setEditionChecked(bool checked, bool silent)
{
    setCheckedState(m_editionButton, checked, silent);
}

void ArrowProcessWidget::setDetailedChecked(bool checked, bool silent)
{
    setCheckedState(m_detailedButton, checked, silent);
}

void ArrowProcessWidget::setConfirmChecked(bool checked, bool silent)
{
    setCheckedState(m_confirmButton, checked, silent);
}

bool ArrowProcessWidget::isGeneralChecked() const
{
    return m_generalButton->isChecked();
}

bool ArrowProcessWidget::isFunctionChecked() const
{
    return m_functionButton->isChecked();
}

bool ArrowProcessWidget::isEditionChecked() const
{
    return m_editionButton->isChecked();
}

bool ArrowProcessWidget::isConfirmChecked() const
{
    return m_confirmButton->isChecked();
}

bool ArrowProcessWidget::isTransmitChecked() const
{
    return m_transmitButton->isChecked();
}

void ArrowProcessWidget::lockSteps()
{
    m_editionButton->setEnabled(false);
    m_detailedButton->setEnabled(false);
    m_confirmButton->setEnabled(false);
    m_transmitButton->setEnabled(false);
    m_confirmLock = true;
}

// The silent check skips switchToGeneral, so the later buttons are disabled here by hand. The read
// button and the mode texts stay as they are.
void ArrowProcessWidget::reset()
{
    setGeneralChecked(true, true);
    m_editionButton->setEnabled(false);
    m_detailedButton->setEnabled(false);
    m_confirmButton->setEnabled(false);
    m_transmitButton->setEnabled(false);
    m_confirmLock = false;
    m_functionButton->setStyleSheet(QString());
}

// The highlight shows only while another step is checked. The dirty state is not stored: a call
// made on the Function step gives the plain style, and leaving that step later does not turn the
// button yellow without a new call.
void ArrowProcessWidget::setFunctionDirty(bool dirty)
{
    const bool highlight = dirty && !m_functionButton->isChecked();
    m_functionButton->setStyleSheet(QLatin1String(highlight ? dirtyFunctionStyle : plainFunctionStyle));
}

// Hides the step and its arrow together, so that no two arrows stand side by side. The button
// stays in the group and can still be checked from code.
void ArrowProcessWidget::setDetailedVisible()
{
    m_detailedButton->hide();
    m_detailedArrow->hide();
}

void ArrowProcessWidget::switchToReadFromSensor(bool toggled)
{
    emit readFromSensorToggled(toggled);
}

// Going back to General means the later steps must be opened again one by one. The confirm lock is
// not touched here.
void ArrowProcessWidget::switchToGeneral(bool toggled)
{
    if (toggled) {
        m_editionButton->setEnabled(false);
        m_detailedButton->setEnabled(false);
        m_confirmButton->setEnabled(false);
        m_transmitButton->setEnabled(false);
    }
    emit generalToggled(toggled);
}

// Entering the step drops the yellow highlight. Area and Confirm keep their state, and only
// writing is closed.
void ArrowProcessWidget::switchToFunction(bool toggled)
{
    if (toggled) {
        m_functionButton->setStyleSheet(QLatin1String(plainFunctionStyle));
        m_transmitButton->setEnabled(false);
    }
    emit functionToggled(toggled);
}

void ArrowProcessWidget::switchToEdition(bool toggled)
{
    if (toggled) {
        m_confirmButton->setEnabled(true);
        m_transmitButton->setEnabled(false);
    }
    emit editionToggled(toggled);
}

// With the lock set, both buttons keep the state they had. For example, after lockSteps Confirm
// stays disabled here until setConfirmEnabled(true) or reset clears the lock, or Area is entered.
void ArrowProcessWidget::switchToDetailed(bool toggled)
{
    if (toggled && !m_confirmLock) {
        m_confirmButton->setEnabled(true);
        m_transmitButton->setEnabled(false);
    }
    emit detailedToggled(toggled);
}

// Enables nothing: the write button waits for setTransmitEnabled. As a public slot it can also be
// called directly, which emits the signal without checking the button.
void ArrowProcessWidget::switchToConfirm(bool toggled)
{
    emit confirmToggled(toggled);
}

void ArrowProcessWidget::switchToTransmit(bool toggled)
{
    emit transmitToggled(toggled);
}

void ArrowProcessWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // retranslateUi has just put the SD card texts back. The guarded pointer turns null when
        // the scanner object is destroyed, and the SD card texts then remain.
        if (m_sensor && m_sensor->isConnected())
            setSensorModeTexts();
    }
    QWidget::changeEvent(event);
}

/*
 * Shows the operating modes as four buttons in one exclusive group and passes each button's
 * toggles on as signals of the widget. The four checked setters all go through setChecked, which
 * can silence the button and can also leave no mode selected, something the group alone would
 * refuse. The state lives in the buttons themselves, so the getters read it from there.
 */
#include "app/mainwindow/modeselection.h"

#include "ui_modeselection.h"

#include "settings/shared/resourceicon.h"

#include <QButtonGroup>
#include <QEvent>

ModeSelection::ModeSelection(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ModeSelection)
    , m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    // Read when first drawn.
    ui->configuration->setIcon(ResourceIcon::get(QStringLiteral(":/icons/lock.svg")));
    // Checking one button makes the group uncheck the previous one, so a click on another mode
    // emits two signals, one with false for the old mode and one with true for the new.
    m_group->setExclusive(true);
    m_group->addButton(ui->configuration, EDITION);
    m_group->addButton(ui->monitor, MONITORING);
    m_group->addButton(ui->report, REPORT);
    m_group->addButton(ui->diagnostic, DIAGNOSTIC);
    connect(ui->configuration, &QPushButton::toggled, this, &ModeSelection::editionToggled);
    connect(ui->monitor, &QPushButton::toggled, this, &ModeSelection::monitorToggled);
    connect(ui->report, &QPushButton::toggled, this, &ModeSelection::reportToggled);
    connect(ui->diagnostic, &QPushButton::toggled, this, &ModeSelection::diagnosticToggled);
}

ModeSelection::~ModeSelection()
{
    // Only the form object needs deleting; the buttons and the group are children of this widget,
    // and Qt destroys them with it.
    delete ui;
}

bool ModeSelection::isConfigurationChecked() const { return ui->configuration->isChecked(); }
bool ModeSelection::isMonitorChecked() const { return ui->monitor->isChecked(); }
bool ModeSelection::isReportChecked() const { return ui->report->isChecked(); }
bool ModeSelection::isDiagnosticChecked() const { return ui->diagnostic->isChecked(); }

void ModeSelection::setConfigurationChecked(bool checked, bool silent) { setChecked(ui->configuration, checked, silent); }
void ModeSelection::setMonitorChecked(bool checked, bool silent) { setChecked(ui->monitor, checked, silent); }
void ModeSelection::setReportChecked(bool checked, bool silent) { setChecked(ui->report, checked, silent); }
void ModeSelection::setDiagnosticChecked(bool checked, bool silent) { setChecked(ui->diagnostic, checked, silent); }

bool ModeSelection::isDiagnosticVisibleTo(const QWidget *ancestor) const
{
    // Tells whether the button would show if the ancestor were shown, so the answer is useful even
    // before the window is on screen.
    return ui->diagnostic->isVisibleTo(ancestor);
}

void ModeSelection::setConfigurationEnabled(bool enabled) { ui->configuration->setEnabled(enabled); }
void ModeSelection::setMonitorEnabled(bool enabled) { ui->monitor->setEnabled(enabled); }
void ModeSelection::setReportEnabled(bool enabled) { ui->report->setEnabled(enabled); }
void ModeSelection::setDiagnosticEnabled(bool enabled) { ui->diagnostic->setEnabled(enabled); }
void ModeSelection::setDiagnosticVisible(bool flag) { ui->diagnostic->setVisible(flag); }

void ModeSelection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void ModeSelection::setChecked(QPushButton *button, bool checked, bool silent)
{
    // The previous blocking state is kept and put back at the end, so a caller that had already
    // blocked the button finds it still blocked.
    const bool wasBlocked = silent ? button->blockSignals(true) : button->signalsBlocked();
    // An exclusive group refuses to uncheck its checked button; lift the exclusivity for that
    // one change, so that afterwards no mode is selected at all.
    const bool lift = !checked && m_group->exclusive();
    // Lifted only for unchecking; when a button is checked the group must stay exclusive to
    // release the former one.
    if (lift)
        m_group->setExclusive(false);
    button->setChecked(checked);
    if (lift)
        m_group->setExclusive(true);
    if (silent)
        button->blockSignals(wasBlocked);
}

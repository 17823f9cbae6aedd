/*
 * Runs two group boxes with an on and an off delay each, where the delays are combo box indexes
 * rather than times. requestDualProtection switches between one fixed box and two checkable ones,
 * and m_dualProtection remembers which look is active. A toggled box goes through edm1Checked or
 * edm2Checked, which switch the other box on if both would be off, rebuild the titles and emit the
 * enabled signals. m_actualEdmChecked is the state both boxes take when dual protection starts.
 * Code that sets boxes without wanting those signals blocks them first.
 */
#include "settings/pages/edmsettingwidget.h"

#include "ui_edmsettingwidget.h"

#include "settings/widgets/freshcomboboxfont.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// Answers of onDelay and offDelay for a type that is neither Protection1 nor Protection2, and so
// has no combo box here.
const int otherOnDelay = 2;
const int otherOffDelay = 0;

} // namespace

EDMSettingWidget::EDMSettingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EDMSettingWidget)
{
    ui->setupUi(this);
    for (QComboBox *box : {ui->edm1OnDelay, ui->edm1OffDelay, ui->edm2OnDelay, ui->edm2OffDelay})
        FreshComboBoxFont::apply(box, FreshComboBoxFont::normalWeight());
    connect(ui->edm1OnDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm1OnDelayChanged);
    connect(ui->edm1OffDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm1OffDelayChanged);
    connect(ui->edm2OnDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm2OnDelayChanged);
    connect(ui->edm2OffDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm2OffDelayChanged);
    connect(ui->groupEDM1, &QGroupBox::toggled, this, &EDMSettingWidget::edm1Checked);
    connect(ui->groupEDM2, &QGroupBox::toggled, this, &EDMSettingWidget::edm2Checked);

    ui->groupEDM1->setTitle(tr("EDM settings") + tr(" (Enabled)"));
    ui->groupEDM1->show();
    ui->groupEDM2->hide();
    ui->groupEDM1->setCheckable(false);
    // The change signals are already connected, but nobody outside can listen to the page yet, so
    // these first indexes reach no receiver.
    for (QComboBox *box : {ui->edm1OnDelay, ui->edm1OffDelay, ui->edm2OnDelay, ui->edm2OffDelay})
        box->setCurrentIndex(0);
}

EDMSettingWidget::~EDMSettingWidget() = default;

// Protection 0 is the first one and any other number the second. The suffix shows the state, so a
// title has to be rebuilt whenever its box changes.
QString EDMSettingWidget::protectionTitle(int protection, bool enabled) const
{
    return (protection == 0 ? tr("Protection 1 - EDM settings") : tr("Protection 2 - EDM settings"))
        + (enabled ? tr(" (Enabled)") : tr(" (Disabled)"));
}

// With a single protection the box cannot be switched off, which is why its title is fixed to
// enabled.
void EDMSettingWidget::applySingleLook()
{
    ui->groupEDM1->setTitle(protectionTitle(0, true));
    ui->groupEDM2->hide();
    ui->groupEDM1->setCheckable(false);
}

// The flag is stored first because setActualEdmChecked, setEdmChecked and changeEvent choose their
// path by it. Both boxes then take the same stored state, and nothing is emitted for them.
void EDMSettingWidget::requestDualProtection(bool toggled)
{
    m_dualProtection = toggled;
    if (!toggled) {
        applySingleLook();
        return;
    }
    ui->groupEDM2->show();
    for (QGroupBox *group : {ui->groupEDM1, ui->groupEDM2}) {
        // Making a box checkable can also check it and emit toggled, which would run edm1Checked
        // or edm2Checked halfway through the switch. The titles are therefore set by hand after
        // the loop.
        const QSignalBlocker blocker(group);
        group->setCheckable(true);
        group->setChecked(m_actualEdmChecked);
    }
    ui->groupEDM1->setTitle(protectionTitle(0, m_actualEdmChecked));
    ui->groupEDM2->setTitle(protectionTitle(1, m_actualEdmChecked));
}

// False, or true with a single protection, is only remembered for the next requestDualProtection.
// True with dual protection checks both boxes at once, without signals.
void EDMSettingWidget::setActualEdmChecked(bool value)
{
    m_actualEdmChecked = value;
    if (!value || !m_dualProtection)
        return;
    for (QGroupBox *group : {ui->groupEDM1, ui->groupEDM2}) {
        const QSignalBlocker blocker(group);
        group->setCheckable(true);
        group->setChecked(true);
    }
}

// With dual protection the final setChecked is deliberately not blocked, so a real change runs the
// same slot as a click and is announced. With a single protection only Protection1 with true has
// an effect.
void EDMSettingWidget::setEdmChecked(ProtectionType type, bool value)
{
    if (m_dualProtection) {
        for (QGroupBox *group : {ui->groupEDM1, ui->groupEDM2}) {
            // A group box ignores setChecked until it is checkable, so this has to come first.
            if (!group->isCheckable()) {
                const QSignalBlocker blocker(group);
                group->setCheckable(true);
            }
        }
        if (type == Protection1)
            ui->groupEDM1->setChecked(value);
        else if (type == Protection2)
            ui->groupEDM2->setChecked(value);
        return;
    }
    if (type == Protection1 && value)
        applySingleLook();
}

// Keeps one EDM on. If box 2 is off and box 1 gets unchecked, box 2 is checked, and with
// m_actualEdmChecked set actualEdm2Enabled(true) goes out before actualEdm1Enabled(false), so a
// listener does not see both off in between.
void EDMSettingWidget::edm1Checked(bool value)
{
    if (!value && !ui->groupEDM2->isChecked()) {
        {
            // Without the blocker this would enter edm2Checked, which would set the title and emit
            // a second time.
            const QSignalBlocker blocker(ui->groupEDM2);
            ui->groupEDM2->setChecked(true);
        }
        ui->groupEDM2->setTitle(protectionTitle(1, true));
        if (m_actualEdmChecked)
            emit actualEdm2Enabled(true);
    }
    ui->groupEDM1->setTitle(protectionTitle(0, value));
    emit actualEdm1Enabled(value);
}

// Mirror of edm1Checked with the boxes swapped; a change to one usually belongs in the other too.
void EDMSettingWidget::edm2Checked(bool value)
{
    if (!value && !ui->groupEDM1->isChecked()) {
        {
            const QSignalBlocker blocker(ui->groupEDM1);
            ui->groupEDM1->setChecked(true);
        }
        ui->groupEDM1->setTitle(protectionTitle(0, true));
        if (m_actualEdmChecked)
            emit actualEdm1Enabled(true);
    }
    ui->groupEDM2->setTitle(protectionTitle(1, value));
    emit actualEdm2Enabled(value);
}

bool EDMSettingWidget::isEdm1Checked() const
{
    return ui->groupEDM1->isChecked();
}

bool EDMSettingWidget::isEdm2Checked() const
{
    return ui->groupEDM2->isChecked();
}

// Returns the selected index, which is -1 when the combo box has no selection.
int EDMSettingWidget::onDelay(ProtectionType type) const
{
    if (type == Protection1)
        return ui->edm1OnDelay->currentIndex();
    if (type == Protection2)
        return ui->edm2OnDelay->currentIndex();
    return otherOnDelay;
}

int EDMSettingWidget::offDelay(ProtectionType type) const
{
    if (type == Protection1)
        return ui->edm1OffDelay->currentIndex();
    if (type == Protection2)
        return ui->edm2OffDelay->currentIndex();
    return otherOffDelay;
}

void EDMSettingWidget::setOnDelay1(int value)
{
    ui->edm1OnDelay->setCurrentIndex(value);
}

void EDMSettingWidget::setOffDelay1(int value)
{
    ui->edm1OffDelay->setCurrentIndex(value);
}

void EDMSettingWidget::setOnDelay2(int value)
{
    ui->edm2OnDelay->setCurrentIndex(value);
}

void EDMSettingWidget::setOffDelay2(int value)
{
    ui->edm2OffDelay->setCurrentIndex(value);
}

void EDMSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // m_savedIndex follows this order, both on delays and then both off delays, which differs from
    // the order used in the constructor.
    const std::array<QComboBox *, 4> boxes{ui->edm1OnDelay, ui->edm2OnDelay, ui->edm1OffDelay, ui->edm2OffDelay};
    std::array<bool, 4> blocked{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        m_savedIndex[i] = boxes[i]->currentIndex();
        // blockSignals returns the earlier state, which is put back below so that a block set by
        // someone else survives.
        blocked[i] = boxes[i]->blockSignals(true);
    }
    // The check states stay as they are; re-translating touches texts only.
    ui->retranslateUi(this);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Signals are released before the index is restored. If re-translating left the index
        // alone, setCurrentIndex changes nothing and emits nothing.
        boxes[i]->blockSignals(blocked[i]);
        boxes[i]->setCurrentIndex(m_savedIndex[i]);
    }
    // The titles carry the state suffix, so they are built again in the new language from the
    // current check states.
    if (m_dualProtection) {
        ui->groupEDM1->setTitle(protectionTitle(0, ui->groupEDM1->isChecked()));
        ui->groupEDM2->setTitle(protectionTitle(1, ui->groupEDM2->isChecked()));
    } else {
        ui->groupEDM1->setTitle(protectionTitle(0, true));
    }
}

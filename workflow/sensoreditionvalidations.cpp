// The edition page's step checks, the area-count warning, the report of settings the scanner
// does not support and the editors' unsaved-changes state.
#include "workflow/sensoreditionwidget.h"

#include "areas/editor/areaeditionwidget.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "sensor/handle/safetysensor.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "settings/shared/uiprompts.h"
#include "workflow/steps/arrowprocesswidget.h"

#include <QCoreApplication>

// Each hint brings its own leading line break, so the result can be appended straight after a
// "Hints:" heading. Two hints "A" and "B" add two indented lines, and an empty list adds nothing.
QString SensorEditionWidget::hintList(const QStringList &hints)
{
    QString text;
    for (const QString &hint : hints)
        text += QStringLiteral("\n  - ") + hint;
    return text;
}

void SensorEditionWidget::warn(const QString &text)
{
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

// The result reads the other way round from the name, here and in the other validate methods: true
// means that an error was found and the user has been warned, so the caller must stop. False means
// go on, and that is also the answer when the page to be checked does not exist.
bool SensorEditionWidget::validateEthernetSettings()
{
    if (!m_general || m_general->isEthernetAddressValid())
        return false;
    warn(tr("Ethernet information is invalid.") + QLatin1Char('\n')
         + tr("Ethernet information should be properly configured before proceeding to next step.") + QLatin1Char('\n')
         + tr("Hints:")
         + hintList({tr("Each field should not contain \"0.0.0.0\"."), tr("Subnet mask has to be contiguous."),
                     tr("IP address and default gateway should be distinct."),
                     tr("IP address and default gateway should be in the same local network.")}));
    return true;
}

bool SensorEditionWidget::validateUdpSettings()
{
    if (!m_function || m_function->isUdpAddressAcceptable())
        return false;
    warn(tr("UDP setting is invalid.") + QLatin1Char('\n')
         + tr("UDP setting should be properly configured before proceeding to next step.") + QLatin1Char('\n')
         + tr("Hints:")
         + hintList({tr("Each field should not contain \"0.0.0.0\"."),
                     tr("IP address and default gateway should be distinct."),
                     tr("IP address and default gateway should be in the same local network.")}));
    return true;
}

// The table is judged only while the area sequence is switched on, so an incomplete table that is
// not in use does not hold up the step.
bool SensorEditionWidget::validateAreaSequence()
{
    if (!m_function || !m_function->isAreaSequenceChecked() || m_function->isAreaSequenceComplete())
        return false;
    warn(tr("Area sequence setting is incomplete.") + QLatin1Char('\n')
         + tr("Area sequence must be configured with at least one checkmark in each row.") + QLatin1Char('\n')
         + tr("Please check the configuration."));
    return true;
}

// Like the other encoder checks, this one passes as soon as encoder input is switched off,
// whatever entries the encoder page still holds.
bool SensorEditionWidget::validateEncoderAreaUniqueness()
{
    if (!m_function || !m_function->isEncoderInputChecked() || !m_function->hasDuplicatedEncoderArea())
        return false;
    warn(tr("Encoder input setting is incomplete.") + QLatin1Char('\n')
         + tr("Please assign area so that no area is used more than once.") + QLatin1Char('\n')
         + tr("Please check the configuration."));
    return true;
}

// Here the query tells of something present, so its result is not negated: the warning comes when
// hasEncoderInputPattern() is false, whereas the duplicate check warns when its query is true.
// Keep this in mind when copying one check to make another.
bool SensorEditionWidget::validateEncoderPatterns()
{
    if (!m_function || !m_function->isEncoderInputChecked() || m_function->hasEncoderInputPattern())
        return false;
    warn(tr("Encoder input setting is incomplete.") + QLatin1Char('\n')
         + tr("Encoder input must be configured with at least one encoder input pattern.") + QLatin1Char('\n')
         + tr("Please check the configuration."));
    return true;
}

bool SensorEditionWidget::validateEncoderAreas()
{
    if (!m_function || !m_function->isEncoderInputChecked() || m_function->hasEncoderArea())
        return false;
    warn(tr("Encoder input setting is incomplete.") + QLatin1Char('\n')
         + tr("At least one area must be set for encoder input settings.") + QLatin1Char('\n')
         + tr("Please check the configuration."));
    return true;
}

bool SensorEditionWidget::validateEncoderVelocities()
{
    if (!m_function || !m_function->isEncoderInputChecked())
        return false;
    // 2: a velocity between -10 and 9 cm/s; 1: one between -9 and 9 cm/s. The wider range wins.
    const int error = m_function->encoderSpeedRangeError();
    // The error value is tested bit by bit. With 3 both bits are set and the text for -10 to 9 is
    // shown, with 1 the text for -9 to 9, and a value with neither bit set, such as 0, passes
    // without a message.
    QString range;
    if (error & 2)
        range = tr("Select velocity value outside of range from -10 to 9 [cm/sec].");
    else if (error & 1)
        range = tr("Select velocity value outside of range from -9 to 9 [cm/sec].");
    else
        return false;
    warn(tr("Encoder input setting is incomplete.") + QLatin1Char('\n') + range + QLatin1Char('\n')
         + tr("Please check the configuration."));
    return true;
}

bool SensorEditionWidget::validateEncoders34()
{
    if (!m_function || !m_function->isEncoderInputChecked() || !m_function->isEncoder34InputSame())
        return false;
    warn(tr("Encoder input setting is incomplete.") + QLatin1Char('\n')
         + tr("Encoders 3 and 4 should be set up different input.") + QLatin1Char('\n')
         + tr("Please check the configuration."));
    return true;
}

// Warns when the query reports a pattern outside the four that may be used together with encoders
// 3 and 4.
bool SensorEditionWidget::validateEncoderPatterns34()
{
    if (!m_function || !m_function->isEncoderInputChecked() || !m_function->hasEncoderInputPatternWithout4InputGrid())
        return false;
    warn(tr("Encoder input setting is incomplete.") + QLatin1Char('\n')
         + tr("With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder input patterns.") + QLatin1Char('\n')
         + tr("Please check the configuration."));
    return true;
}

// The editor answers only yes or no for all areas together, so the warning lists the possible
// causes and not the one that applies.
bool SensorEditionWidget::validateAreaSections()
{
    if (!m_areaEditor || areaEditor()->areasValid())
        return false;
    warn(areaSectionsWarning());
    return true;
}

// Applies to the MZC model alone. A rest of 0 means that the budget is used up exactly and still
// passes; a rest of -1 is already one region too many and is refused.
bool SensorEditionWidget::validateRegionBudget()
{
    if (!m_areaEditor || m_model != SensorTypeInformation::MZC || areaEditor()->restRegions() >= 0)
        return false;
    // The words of the area import that refuses such areas, and of the step check above.
    warn(QCoreApplication::translate("AreaEditionWidget", "Area configuration is invalid.") + QLatin1Char('\n')
         + tr("All areas should be properly configured before proceeding to next step."));
    return true;
}

QString SensorEditionWidget::areaSectionsWarning()
{
    return tr("Area configuration is incomplete.") + QLatin1Char('\n')
        + tr("All areas should be properly configured before proceeding to next step.") + QLatin1Char('\n')
        + tr("Hints:")
        + hintList({tr("All active protection areas should be properly configured."),
                    tr("Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each."),
                    tr("Sections of Protection should be at least 1.75deg."),
                    tr("Sections of Warning should be at least 1.75deg or none."),
                    tr("Area must be set outside detection capability limited area.")});
}

// Warns when the type changes, not on each call, by remembering the last type shown. The calls 1,
// 1, 2 give the message for 33 areas, nothing, then the message for 65. Type 0 shows nothing and
// clears the memory, so a following 1 warns again.
void SensorEditionWidget::showAreaCountWarning(int type)
{
    if (type == 0) {
        m_areaCountWarningType = 0;
        return;
    }
    if (type == m_areaCountWarningType)
        return;
    UiPrompts::instance()->information(
        this, QCoreApplication::applicationName(),
        tr("Selecting the area count to %1 or more will decrease the drawing resolution of all areas.")
                .arg(type == 1 ? 33 : 65)
            + QLatin1Char('\n')
            + tr("Contour of the area will appear blocky and the area shape may be different than the intended area.")
            + QLatin1Char('\n') + tr("Verify areas carefully before writing to the sensor."),
        QMessageBox::Ok, QMessageBox::Ok);
    m_areaCountWarningType = type;
}

// Findings are added to those of earlier calls and stay until they are reported or cleared, so
// several checks can end in a single message. The normalizing runs on the whole collected set, not
// just on the bits added last.
void SensorEditionWidget::accumulateUnsupportFlags()
{
    AbstractCheckUnSupportSettings *checker = PluginsManager::instance()->unsupportSettingChecker();
    if (!checker)
        return;
    m_unsupportFlags |= checker->checkEditorSettings(this);
    AbstractCheckUnSupportSettings::normalizeFlags(m_unsupportFlags);
}

// Reports the collected flags once and returns them, or returns 0 without touching the page when
// there are none.
quint64 SensorEditionWidget::checkUnsupportedSetting()
{
    // The copy is needed because the member is reset before the method returns its value.
    const quint64 flags = m_unsupportFlags;
    if (flags == 0)
        return 0;
    // The page goes back to the General step and the later steps are locked before the message
    // appears, so the user has to pass through the step checks again with the corrected settings.
    showGeneralStep(false);
    if (m_arrow)
        m_arrow->lockSteps();
    AbstractCheckUnSupportSettings *checker = PluginsManager::instance()->unsupportSettingChecker();
    const QStringList lines = checker ? checker->messages(flags) : QStringList();
    // Without a scanner the settings were corrected for the file or the version chosen, not
    // for a scanner.
    const QString first = m_sensor && m_sensor->isConnected()
        ? tr("The connected sensor does not support the current setting.")
        : tr("The file does not support the current setting.");
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(),
                                   first + QLatin1Char('\n') + lines.join(QLatin1Char('\n')), QMessageBox::Ok);
    // Reset only after the report, so that the next call does not repeat the same findings.
    m_unsupportFlags = 0;
    return flags;
}

// Drops the findings without telling the user, unlike checkUnsupportedSetting(), which reports
// them first.
void SensorEditionWidget::clearUnsupportFlags()
{
    m_unsupportFlags = 0;
}

// One changed part out of three is enough: the General page, the Function page or the areas. A
// page that does not exist counts as unchanged.
bool SensorEditionWidget::isEditorDirty() const
{
    if (m_general && m_general->changeState())
        return true;
    if (m_function && m_function->isModified())
        return true;
    // The editor's own rows: a scanner waiting to be handed over resets them anyway.
    return areAreasChanged();
}

// Resets the change marks of the same three parts that isEditorDirty() asks, and leaves the values
// in the editors alone. A new source of changes has to be added to both methods, or the page would
// stay marked as changed after a reset.
void SensorEditionWidget::clearEditorDirtyFlags()
{
    if (m_general)
        m_general->setChangeState(false);
    if (m_function)
        m_function->setModified(false);
    if (m_areaEditor && m_areaEditor->sharedAreaModel())
        m_areaEditor->sharedAreaModel()->setChangeState(false);
}

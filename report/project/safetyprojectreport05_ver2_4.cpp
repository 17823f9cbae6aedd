/*
 * Adds three things to the parent report: the auxiliary outputs in the sensing block, the restart
 * setting after a master/slave communication error, and separate velocity checks for encoders 1
 * and 2. Each is an override of a virtual method that the inherited tables or writePattern()
 * already call, so no table method is repeated here.
 */
#include "report/project/safetyprojectreport05_ver2_4.h"

#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "report/pdf/createpdf.h"

SafetyProjectReport05_ver2_4::SafetyProjectReport05_ver2_4(QObject *parent)
    : SafetyProjectReport05_ver2_3(parent)
{
}

// The inherited rows come first and the auxiliary outputs follow them. The parent version doesn't
// call the hook itself, so the rows appear once.
void SafetyProjectReport05_ver2_4::appendSensingRows(PdfTable &table)
{
    SafetyProjectReport05_ver2_3::appendSensingRows(table);
    appendAuxiliaryOutputRows(table);
}

void SafetyProjectReport05_ver2_4::appendAuxiliaryOutputRows(PdfTable &table)
{
    const SensingSetting *sensing = sensorSettings()->sensingSetting();
    // Picks the lookup key for an output's text. Interlock comes before muting, and the configured
    // value counts only if neither is enabled: for protection 0 interlock gives 16, and for
    // protection 1 muting gives 33. Protection 0 belongs to output 1 and protection 1 to output 2.
    const auto keyOf = [&](int protection, int configured) {
        if (isInterlockEnabled(protection))
            return 16 + protection;
        if (isMutingEnabled(protection))
            return 32 + protection;
        return configured;
    };
    const QString blanks = QStringLiteral("  ");
    // Without a sensing record the configured value is 0, but an enabled interlock or muting
    // function still decides the text.
    appendRow(table, QObject::tr("Auxiliary Output1"),
              m_auxOutputTexts.value(keyOf(0, sensing ? sensing->auxOutput1() : 0)) + blanks);
    appendRow(table, QObject::tr("Auxiliary Output2"),
              m_auxOutputTexts.value(keyOf(1, sensing ? sensing->auxOutput2() : 0)) + blanks);
}

void SafetyProjectReport05_ver2_4::appendInterlockCommErrorRows(const InterlockSetting *setting, PdfTable &table)
{
    if (!setting)
        return;
    appendRow(table, QObject::tr("Independent setting for master/slave communication error"),
              enabledText(setting->communicationError()));
    // The restart mode applies only while the independent setting is on, so its row is left out
    // otherwise. It uses the same lookup as the normal restart setting.
    if (setting->communicationError())
        appendRow(table, QObject::tr("Start / Restart setting"), m_startRestartTexts.value(setting->commErrRestartMode()));
}

// Replaces the base page layout in full, so changes to the common rows there must be made here
// too. It is reached through writePattern() for patterns of type 1.
void SafetyProjectReport05_ver2_4::writeStaticInputPattern(CreatePDF &pdf, int index)
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder || index < 0 || index >= encoder->patterns().size())
        return;
    const EncoderPatternSetting pattern = encoder->patterns().at(index);
    pdf.pageBreak();
    PdfTable table;
    appendRow(table, QStringLiteral("%1 %2").arg(QObject::tr("Pattern")).arg(index + 1), true);
    appendRow(table, QObject::tr("Pattern select"), QObject::tr("StaticUse"));
    appendRow(table, QObject::tr("Pattern comment"), pattern.patternComment());
    appendRow(table, QObject::tr("Select area"), areaText(pattern.staticArea()));
    appendRow(table, QObject::tr("Velocity monitoring"), enabledText(pattern.checkSpeed()));
    if (pattern.checkSpeed())
        appendRow(table, QObject::tr("Independent check"), enabledText(pattern.checkIndepend()));
    pdf.writeTable(table, 2);
    if (!pattern.checkSpeed())
        return;
    PdfTable speeds;
    appendRow(speeds,
              QStringList{QObject::tr("Velocity monitoring"), QObject::tr("From velocity"), QObject::tr("To velocity")},
              true);
    const QString encoderText = QObject::tr("Encoder");
    // The first speed pair has two roles: with independent checks it belongs to encoder 1 alone
    // and encoder 2 has its own pair, otherwise it covers both encoders in a single "1,2" row.
    if (pattern.checkIndepend()) {
        appendRow(speeds, QStringList{encoderText + QStringLiteral("1"),
                                      QString::number(pattern.independ1_or_Static12_FromSpeed_2Input()),
                                      QString::number(pattern.independ1_or_Static12_ToSpeed_2Input())});
        appendRow(speeds, QStringList{encoderText + QStringLiteral("2"), QString::number(pattern.independ2_FromSpeed_2Input()),
                                      QString::number(pattern.independ2_ToSpeed_2Input())});
    } else {
        appendRow(speeds, QStringList{encoderText + QStringLiteral("1,2"),
                                      QString::number(pattern.independ1_or_Static12_FromSpeed_2Input()),
                                      QString::number(pattern.independ1_or_Static12_ToSpeed_2Input())});
    }
    pdf.writeTable(speeds, 3);
}

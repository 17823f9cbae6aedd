// The setting pages configured from a definition block. Input: a page selector byte, then
// parts cut at 0x01: the block (a JSON object) and the page's further inputs.
//   selector % 8 == 0, General page: the "general" block, three address texts (IP address,
//   subnet mask, gateway, set as files and scanners set them) and a text typed into the
//   product identity. Checks: a true address test leaves three dotted quads with parts of
//   0 to 255; the typed text keeps only the characters the filter lets pass.
//   selector % 8 == 1, Sensing page: the "sensing" block, then bytes whose bits give the two
//   flags of each auxiliary output reconfiguration and the other functions' switches. Checks:
//   the active area count stays within 1 and the current maximum.
//   selector % 8 == 2, Interlock page: the "interlock" block, then bytes giving protection
//   counts, master/slave states and switches. Checks: at least one shown protection counts as
//   switched on.
//   selector % 8 == 3, Muting page: the "muting" block, then bytes giving protection counts,
//   switches and values; selector % 8 == 4, Reference monitor page: the "reference_monitor"
//   block, then tolerances and response times. Checks: getters of missing entries read 0 or
//   false; the tolerance stays within 100 and 10000.
//   selector % 8 == 5, Master slave page: the "master_slave" block twice, then bytes giving
//   devices, slave counts, own-output and compatibility states. Checks: the editors are built
//   once; a missing editor reads its neutral value; the master always uses its own outputs.
//   selector % 8 == 6, Function step: the "function_selector", "master_slave" and
//   "encoder_input" blocks, then bytes naming function check boxes to click (and devices and
//   own-output states of the master/slave page). Checks: no two functions the combination
//   flags exclude are ever checked together.
#include "fuzzsupport.h"
#include "model/definitions/functionexecutionsupport.h"
#include "model/definitions/pluginsmanager.h"
#include "../common/scriptedprompts.h"
#include "settings/function/functionselector.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/filterinputtext.h"
#include "settings/pages/generalsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingoncewidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"
#include "settings/widgets/settingscontainerwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

#include <cstdlib>

// Declared by hand, as no header included here offers it; the exit handler in LLVMFuzzerInitialize
// calls it to run the clean-up routines registered with Qt.
Q_CORE_EXPORT void qt_call_post_routines();

namespace {

// Text whose top level is not a JSON object gives an empty object, so every page is also
// configured from a block without any entries.
QJsonObject blockOf(const QByteArray &text)
{
    return FuzzSupport::parseJson(text).object();
}

// Empty parts survive the split, so "1..2.3" has four parts and fails on the empty one. Comparing
// each part with its number written back refuses other spellings of a valid value: "010" parses as
// 10, which writes back as "10", so the text is no dotted quad.
bool isDottedQuad(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255 || part != QString::number(value))
            return false;
    }
    return true;
}

// Extended comments allow printable ASCII from 0x20 to 0x7E except '#'; otherwise only ASCII
// letters and digits pass. The test runs per UTF-16 unit, so both halves of a surrogate pair are
// refused. An empty text passes.
bool onlyAllowed(const QString &text)
{
    const bool extended = PluginsManager::instance()->extendComment() == 1;
    for (const QChar character : text) {
        const ushort code = character.unicode();
        const bool allowed = extended ? code >= 0x20 && code <= 0x7E && code != '#'
                                      : (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')
                || (code >= 'a' && code <= 'z');
        if (!allowed)
            return false;
    }
    return true;
}

void fuzzGeneralPage(const QList<QByteArray> &parts)
{
    GeneralSettingWidget page;
    page.setModel(blockOf(parts.at(0)));
    page.setIpAddress(QString::fromUtf8(parts.at(1)));
    page.setSubnetMask(QString::fromUtf8(parts.at(2)));
    page.setDefaultGateway(QString::fromUtf8(parts.at(3)));
    // The getters are held to the dotted form only when the page itself calls its addresses valid;
    // texts it refuses may read back in any form.
    if (page.isEthernetAddressValid()) {
        FuzzSupport::require(isDottedQuad(page.ipAddress()));
        FuzzSupport::require(isDottedQuad(page.subnetMask()));
        FuzzSupport::require(isDottedQuad(page.defaultGateway()));
    }
    // A second setModel meets a page that already holds addresses, not a fresh one. The byte
    // length of the fifth part then serves as the retransmit time, which the input limit keeps
    // below 16384.
    page.setModel(blockOf(parts.at(0)));
    page.setEtherReTransmitTime(parts.at(4).size());

    const QString typed = QString::fromUtf8(parts.at(4));
    // The filter is tested twice on the same text: called directly, then through the page's own
    // edit handler, whose result is read back from the line edit. Passing the first alone would
    // not show that the page applies it.
    FuzzSupport::require(onlyAllowed(filterInputText(typed)));
    page.productIdTextEdited(typed);
    FuzzSupport::require(onlyAllowed(page.findChild<QLineEdit *>(QStringLiteral("productId"))->text()));
}

// The maximum is read from the spin box at each call, because a reconfiguration may move it; the
// count has to follow within the same step.
void requireCountWithinMaximum(const SensingSettingWidget &page)
{
    const auto *count = page.findChild<QSpinBox *>(QStringLiteral("areaDefinedCount"));
    FuzzSupport::require(page.definedAreaCount() >= 1 && page.definedAreaCount() <= count->maximum());
}

void fuzzSensingPage(const QList<QByteArray> &parts)
{
    SensingSettingWidget page;
    page.applyConfiguration(blockOf(parts.at(0)));
    requireCountWithinMaximum(page);
    // Asks for many areas before the loop, so that a later step lowering the maximum below the
    // held count fails the check unless the count comes down with it.
    page.setDefinedArea(128);
    const QByteArray flags = parts.at(1).left(64);
    for (const char byte : flags) {
        // Where char is signed, a byte such as 0x80 would be -128 and shift to -2, reaching the
        // default case; as unsigned char it shifts to 2. The other byte loops cast for the same
        // reason.
        const auto bits = static_cast<unsigned char>(byte);
        page.configureAuxOutput1(bits & 0x01, bits & 0x02, bits & 0x04);
        page.configureAuxOutput2(bits & 0x08, bits & 0x10, bits & 0x20);
        // The top two bits pick the step and the low six are used twice, as auxiliary flags and as
        // the step's argument. Byte 0xC8 clears all three flags of output 1, sets the first flag
        // of output 2, and in the default case selects FixedInputMode through the same bit 0x08.
        switch (bits >> 6) {
        case 0: page.applyEdmUse(bits & 0x01); break;
        case 1: page.applyMutingUse(bits & 0x02); break;
        case 2: page.resetDualProtection(bits & 0x04); break;
        default: page.setInputModeType(bits & 0x08 ? SensingSetting::FixedInputMode : SensingSetting::PairInputMode); break;
        }
        requireCountWithinMaximum(page);
    }
    page.auxOutput1Text();
    page.isAuxOutput2Assigned();
    page.setAuxOutputsEnabled(false);
    // With the outputs disabled, an output 1 that is present has to read 0; when it is absent its
    // value is not judged.
    FuzzSupport::require(page.auxOutput1() == 0 || !page.isAuxOutput1Present());
    page.applyConfiguration(blockOf(parts.at(0)));
    requireCountWithinMaximum(page);
}

// Only the first count protections are looked at, bounded to 1 to 5. After a requested count of 8
// the first five are examined, and a switch that is on beyond them does not satisfy the check.
void requireOneInterlockOn(const InterlockSettingWidget &page, int count)
{
    bool on = false;
    for (int i = 0; i < qBound(1, count, 5); ++i)
        on = on || page.isChecked(ProtectionType(i));
    FuzzSupport::require(on);
}

void fuzzInterlockPage(const QList<QByteArray> &parts)
{
    InterlockSettingWidget page;
    page.setModel(blockOf(parts.at(0)));
    // Mirrors the count last asked of the page, since requireOneInterlockOn needs it; each
    // setProtectionCount call has to update it too.
    int count = 1;
    page.setProtectionCount(count);
    for (const char byte : parts.at(1).left(64)) {
        const auto bits = static_cast<unsigned char>(byte);
        switch (bits >> 6) {
        case 0: count = (bits & 0x07) + 1; page.setProtectionCount(count); break;
        case 1: page.updateCommunicationErrorVisible(bits & 0x01); break;
        case 2: page.setChecked(ProtectionType(bits & 0x07), bits & 0x08); break;
        default: page.setChecked(bool(bits & 0x01)); break;
        }
        page.setCommunicationError(ProtectionType(bits & 0x01), bits & 0x02);
        page.setStartRestartMode(ProtectionType(bits & 0x07), bits & 0x03);
        requireOneInterlockOn(page, count);
        // Protections 2 to 5, picked by the low two bits, must never report a hardware input,
        // whatever the steps before did. Types 0 and 1 are left out of this rule.
        FuzzSupport::require(!page.isHWInputChecked(ProtectionType(2 + (bits & 0x03))));
    }
    page.setModel(blockOf(parts.at(0)));
    page.commErrRestartMode(Protection2);
    // The model was set again but count still holds the last value asked for, so the reconfigured
    // page must have a protection switched on within that range.
    requireOneInterlockOn(page, count);
}

// The number of entries is taken from the child widgets really built, and each type from there up
// to 7 must read false or 0. With at most five built, types 5 to 7 are tested on every call. This
// relies on entries being built in order from type 0.
void requireMissingMutingEntriesEmpty(const MutingSettingWidget &page)
{
    const int built = page.findChildren<MutingSettingOnceWidget *>().size();
    FuzzSupport::require(built <= 5);
    for (int i = built; i < 8; ++i) {
        const auto type = ProtectionType(i);
        FuzzSupport::require(!page.isChecked(type) && !page.isHWInputChecked(type));
        FuzzSupport::require(page.inputSequence(type) == 0 && page.inputInterval(type) == 0
                             && page.mutingPeriod(type) == 0 && page.overridePeriod(type) == 0);
    }
}

void fuzzMutingPage(const QList<QByteArray> &parts)
{
    MutingSettingWidget page;
    page.setModel(blockOf(parts.at(0)));
    requireMissingMutingEntriesEmpty(page);
    for (const char byte : parts.at(1).left(64)) {
        const auto bits = static_cast<unsigned char>(byte);
        const auto type = ProtectionType(bits & 0x07);
        switch (bits >> 6) {
        case 0: page.setProtectionCount((bits & 0x07) + 1); break;
        case 1: page.setChecked(type, bits & 0x08); break;
        // Type, sequence and period share bits. Byte 0x9A reaches this case with type 2, gives
        // sequence (0x9A >> 3) & 7 = 3 and override period 0x9A & 3 = 2.
        case 2: page.setInputSequence(type, (bits >> 3) & 0x07); page.setOverridePeriod(type, bits & 0x03); break;
        default: page.setHWInputCheck(type, bits & 0x08); page.setChecked(bool(bits & 0x10)); break;
        }
        requireMissingMutingEntriesEmpty(page);
    }
    page.setModel(blockOf(parts.at(0)));
    requireMissingMutingEntriesEmpty(page);
}

void fuzzReferencePage(const QList<QByteArray> &parts)
{
    ReferenceMonitorSettingWidget page;
    page.setModel(blockOf(parts.at(0)));
    for (const char byte : parts.at(1).left(64)) {
        const auto bits = static_cast<unsigned char>(byte);
        // Bytes 0 to 255 become -6208 to 18527, so values below 100, inside the range and above
        // 10000 are all tried.
        page.setTolerance((bits - 64) * 97);
        FuzzSupport::require(page.tolerance() >= 100 && page.tolerance() <= 10000);
        page.setResponseTime(ReferenceMonitorSetting::ResponseTimeType(bits & 0x03));
        const int value = page.responseTimeValue();
        // The two getters have to agree: a value of 1 goes with ActiveResponseTime, any other
        // value with OneSecond.
        FuzzSupport::require(page.responseTime() == (value == 1 ? ReferenceMonitorSetting::ActiveResponseTime
                                                                : ReferenceMonitorSetting::OneSecond));
    }
    page.setModel(blockOf(parts.at(0)));
}

void fuzzMasterSlavePage(const QList<QByteArray> &parts)
{
    MasterSlaveSettingWidget page;
    const QJsonObject block = blockOf(parts.at(0));
    page.initModel(block);
    // Editors are counted after the first initModel and compared after the second, so a page that
    // built them again would be caught by the higher number.
    const int combos = page.findChildren<QComboBox *>().size();
    const int checks = page.findChildren<QCheckBox *>().size();
    FuzzSupport::require(combos + checks <= 4 && checks >= 1);
    page.initModel(block);
    FuzzSupport::require(page.findChildren<QComboBox *>().size() == combos);
    FuzzSupport::require(page.findChildren<QCheckBox *>().size() == checks);
    const bool hasDevice = block.value(QLatin1String("current_device")).isObject();
    const bool hasOutputs = block.value(QLatin1String("use_ossd_outputs")).isObject();
    // Tells from the widgets, not from the block, whether an own-outputs check box was built;
    // hasOutputs answers the same question from the JSON.
    const bool outputsBox = page.findChild<QWidget *>(QStringLiteral("slaveOssdWidget"))->findChild<QCheckBox *>();
    for (const char byte : parts.at(1).left(64)) {
        const auto bits = static_cast<unsigned char>(byte);
        // Taken before the step, so that the check below can recognise the step that moves the
        // device from another value to 0 and require own outputs at that moment.
        const int before = page.currentDevice();
        switch (bits >> 6) {
        case 0: page.setCurrentDevice(bits & 0x0F); break;
        case 1: page.setSlaveCount(bits & 0x0F); break;
        case 2: page.setUseOssdOutputs(bits & 0x01); break;
        default: page.setRVCompatibleModeChecked(bits & 0x01); break;
        }
        if (!hasDevice)
            FuzzSupport::require(page.currentDevice() == 0);
        if (!hasOutputs)
            FuzzSupport::require(!page.useOssdOutputs());
        if (before != 0 && page.currentDevice() == 0 && outputsBox)
            FuzzSupport::require(page.useOssdOutputs());
    }
    page.setLanguage(QString::fromUtf8(parts.at(2).left(8)));
}

// A pair fails only when both functions are checked and its flag is false. Muting with interlock
// is the exception: either of two flags permits it, so both must be false for the pair to count as
// excluded. The check boxes are found by object name, so renaming one breaks the lookup.
void requireNoExcludedPair(const FunctionSelector &selector)
{
    const FunctionSelector::CombinationFlags &flags = selector.combinationFlags();
    const auto on = [&selector](const char *name) { return selector.findChild<QCheckBox *>(QLatin1String(name))->isChecked(); };
    const bool muting = on("mutingCheck");
    FuzzSupport::require(!(muting && on("masterSlaveCheck") && !flags.muting_MasterSlave));
    FuzzSupport::require(!(muting && on("encoderInputCheck") && !flags.muting_Encoder));
    FuzzSupport::require(!(muting && on("interlockCheck") && !flags.muting_Inerlock
                           && !flags.encoderAndSlaveOutputEnable_Interlock));
    const bool dual = selector.isDualProtectChecked();
    FuzzSupport::require(!(dual && on("masterSlaveCheck") && !flags.dualProtection_MasterSlave));
    FuzzSupport::require(!(dual && on("encoderInputCheck") && !flags.dualProtection_Encoder));
}

void fuzzFunctionSelector(const QList<QByteArray> &parts)
{
    // Declared before the selector, and so destroyed after it, which keeps it in place for the
    // selector's whole life.
    ScriptedPrompts prompts;
    FunctionSelector selector;
    selector.setFunctionSelectorModel(blockOf(parts.at(0)));
    selector.setMasterSlaveModel(blockOf(parts.at(1)));
    selector.setEncoderInputModel(blockOf(parts.at(2)));
    requireNoExcludedPair(selector);
    // The order is part of the input format: byte 0x0A gives 10 % 7 = 3 and clicks mutingCheck.
    // Reordering the list changes what stored inputs do.
    static const char *const boxes[] = {"edmCheck", "interlockCheck", "referenceMonitorCheck", "mutingCheck",
                                        "areaSequenceCheck", "masterSlaveCheck", "encoderInputCheck"};
    auto *page = selector.findChild<MasterSlaveSettingWidget *>(QStringLiteral("masterSlave"));
    auto *sensing = selector.findChild<SensingSettingWidget *>(QStringLiteral("sensing"));
    for (const char byte : parts.at(3).left(48)) {
        const auto bits = static_cast<unsigned char>(byte);
        switch (bits >> 6) {
        case 0:
        case 1: {
            QCheckBox *box = selector.findChild<QCheckBox *>(QLatin1String(boxes[bits % 7]));
            // Only a box a user could click is toggled. The selector is never shown here, so
            // isVisible() would be false for every box; isVisibleTo() asks whether the box would
            // appear along with the selector.
            if (box->isEnabled() && box->isVisibleTo(&selector))
                box->toggle();
            break;
        }
        case 2: page->setCurrentDevice(bits & 0x03); page->setUseOssdOutputs(bits & 0x04); break;
        default:
            sensing->resetDualProtection(bits & 0x01);
            sensing->setInputModeType(bits & 0x02 ? SensingSetting::FixedInputMode : SensingSetting::PairInputMode);
            break;
        }
        requireNoExcludedPair(selector);
    }
    // Values from files and scanners reach the step through its setters, in any range.
    const QByteArray calls = parts.at(4).left(96);
    // Bytes are taken in pairs, the call and its argument; a last single byte is ignored. One
    // argument byte serves as signed value and as type: 0xFF is value -1 and type 7. The pair 0x1C
    // 0xFF gives 28 % 24 = 4, so interlock is called with both flags true.
    for (int i = 0; i + 1 < calls.size(); i += 2) {
        const int value = static_cast<signed char>(calls.at(i + 1));
        const auto type = static_cast<ProtectionType>(static_cast<unsigned char>(calls.at(i + 1)) % 8);
        switch (static_cast<unsigned char>(calls.at(i)) % 24) {
        case 0: selector.setDefinedArea(value, value & 1); break;
        case 1: selector.setEDMChecked(value & 1, value & 2); break;
        case 2: selector.setEDMChecked(type, value & 1); break;
        case 3: selector.setEDMOnDelay(type, value); break;
        case 4: selector.setInterlockChecked(value & 1, value & 2); break;
        case 5: selector.setInterlockChecked(type, value & 1); break;
        case 6: selector.setStartRestartMode(type, value); break;
        case 7: selector.setInterlockDelay(type, value); break;
        case 8: selector.setMutingChecked(value & 1, value & 2); break;
        case 9: selector.setEachMutingChecked(type, value & 1); break;
        case 10: selector.setMutingInputSequence(type, value); break;
        case 11: selector.setMaximumOverridePeriod(type, value); break;
        case 12: selector.setCommunicationError(type, value & 1); break;
        case 13: selector.setCommErrRestartMode(type, value); break;
        case 14: selector.setProtectionCount(value); break;
        case 15: selector.setAuxiliaryOutput1(value); break;
        case 16: selector.setAuxiliaryOutput2(value); break;
        case 17: selector.setMinDetectWidth(value); break;
        case 18: selector.setAreaInputDelay(value); break;
        case 19: selector.setCurrentDevice(value); break;
        case 20: selector.setSlaveCount(value); break;
        case 21: selector.setEncoderInputChecked(value & 1); break;
        case 22: selector.editFinishedAreaCountNotifi(value); break;
        default: selector.setWarningCount(value); break;
        }
    }
    // The exclusions are not required between the setter calls above, only once the model has been
    // set again.
    selector.setFunctionSelectorModel(blockOf(parts.at(0)));
    requireNoExcludedPair(selector);
    // Raised by hand so that directly connected receivers have run before the pin table is read.
    emit selector.pinAssignChanged();
    static const char *const keys[] = {"ossd1", "ossd2", "ossd3", "ossd4", "warning1", "warning2", "inA", "inB", "inC",
                                       "inD", "inE", "nc", "edm1", "edm2", "reset1", "reset2", "resReq1", "resReq2",
                                       "override1", "override2", "muting1", "muting2", "muting3", "muting4", "mutOut1",
                                       "mutOut2", "encA1", "encA2", "encA3", "encA4", "encB1", "encB2", "encB3", "encB4"};
    // Collects every text a pin may show: both auxiliary output texts, the signal names and the
    // inverted inputs such as "IN_A(Inv)". They are read after the last change to the selector, so
    // they match its final state.
    QSet<QString> known = {sensing->auxOutput1Text(), sensing->auxOutput2Text()};
    for (const char *key : keys)
        known.insert(selector.signalName(QLatin1String(key)));
    for (const char input : {'A', 'B', 'C', 'D', 'E'})
        known.insert(QStringLiteral("IN_%1(Inv)").arg(QLatin1Char(input)));
    auto *table = selector.findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
    FuzzSupport::require(table && table->rowCount() == 18);
    // Emptiness is tested apart from membership, because an empty auxiliary text or signal name
    // would put an empty string into the known set and let a blank pin pass.
    for (int row = 0; row < table->rowCount(); ++row)
        FuzzSupport::require(table->item(row, 1) && !table->item(row, 1)->text().isEmpty()
                             && known.contains(table->item(row, 1)->text()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    // The evaluator is shared by all pages and inputs, so its limit is set once here and not per
    // input.
    SettingsContainerWidget::sharedFunctionExecution()->setTimeLimit(100);
    // The shared evaluator goes with the application object's clean-up, which the fuzzer never
    // reaches: run that clean-up at exit.
    std::atexit([] { qt_call_post_routines(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 16 * 1024)
        return 0;
    const int selector = data[0] % 8;
    // The page functions index parts 0 to 4 without checking the size, so the split has to yield
    // at least five entries even for an input with no separator.
    const QList<QByteArray> parts = FuzzSupport::parts(FuzzSupport::bytes(data + 1, size - 1), 6);
    switch (selector) {
    case 0:
        fuzzGeneralPage(parts);
        break;
    case 1:
        fuzzSensingPage(parts);
        break;
    case 2:
        fuzzInterlockPage(parts);
        break;
    case 3:
        fuzzMutingPage(parts);
        break;
    case 4:
        fuzzReferencePage(parts);
        break;
    case 5:
        fuzzMasterSlavePage(parts);
        break;
    case 6:
        fuzzFunctionSelector(parts);
        break;
    default:
        break;
    }
    // No event loop runs between inputs, so objects released with deleteLater() would pile up from
    // one input to the next; this deletes them for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

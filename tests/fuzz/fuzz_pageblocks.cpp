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
#include "fuzzsupport.h"
#include "model/definitions/functionexecutionsupport.h"
#include "model/definitions/pluginsmanager.h"
#include "settings/pages/filterinputtext.h"
#include "settings/pages/generalsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingoncewidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"
#include "settings/widgets/settingscontainerwidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include <cstdlib>

Q_CORE_EXPORT void qt_call_post_routines();

namespace {

QJsonObject blockOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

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
    if (page.isEthernetAddressValid()) {
        FuzzSupport::require(isDottedQuad(page.ipAddress()));
        FuzzSupport::require(isDottedQuad(page.subnetMask()));
        FuzzSupport::require(isDottedQuad(page.defaultGateway()));
    }
    page.setModel(blockOf(parts.at(0)));
    page.setEtherReTransmitTime(parts.at(4).size());

    const QString typed = QString::fromUtf8(parts.at(4));
    FuzzSupport::require(onlyAllowed(filterInputText(typed)));
    page.productIdTextEdited(typed);
    FuzzSupport::require(onlyAllowed(page.findChild<QLineEdit *>(QStringLiteral("productId"))->text()));
}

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
    page.setDefinedArea(128);
    const QByteArray flags = parts.at(1).left(64);
    for (const char byte : flags) {
        const auto bits = static_cast<unsigned char>(byte);
        page.configureAuxOutput1(bits & 0x01, bits & 0x02, bits & 0x04);
        page.configureAuxOutput2(bits & 0x08, bits & 0x10, bits & 0x20);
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
    FuzzSupport::require(page.auxOutput1() == 0 || !page.isAuxOutput1Present());
    page.applyConfiguration(blockOf(parts.at(0)));
    requireCountWithinMaximum(page);
}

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
        FuzzSupport::require(!page.isHWInputChecked(ProtectionType(2 + (bits & 0x03))));
    }
    page.setModel(blockOf(parts.at(0)));
    page.commErrRestartMode(Protection2);
    requireOneInterlockOn(page, count);
}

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
        page.setTolerance((bits - 64) * 97);
        FuzzSupport::require(page.tolerance() >= 100 && page.tolerance() <= 10000);
        page.setResponseTime(ReferenceMonitorSetting::ResponseTimeType(bits & 0x03));
        const int value = page.responseTimeValue();
        FuzzSupport::require(page.responseTime() == (value == 1 ? ReferenceMonitorSetting::ActiveResponseTime
                                                                : ReferenceMonitorSetting::OneSecond));
    }
    page.setModel(blockOf(parts.at(0)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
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
    default:
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

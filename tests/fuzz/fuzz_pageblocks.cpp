// The setting pages configured from a definition block. Input: a page selector byte, then
// parts cut at 0x01: the block (a JSON object) and the page's further inputs.
//   selector % 8 == 0, General page: the "general" block, three address texts (IP address,
//   subnet mask, gateway, set as files and scanners set them) and a text typed into the
//   product identity. Checks: a true address test leaves three dotted quads with parts of
//   0 to 255; the typed text keeps only the characters the filter lets pass.
#include "fuzzsupport.h"
#include "model/definitions/pluginsmanager.h"
#include "settings/pages/filterinputtext.h"
#include "settings/pages/generalsettingwidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QWidget>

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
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
    default:
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

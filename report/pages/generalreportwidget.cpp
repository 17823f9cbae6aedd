/*
 * Shows general facts about a configuration in three titled key and value tables: product, sensor
 * and Ethernet. The constructor builds the boxes and the sensor rows, but product rows are
 * appended only in applyProfile, so that has to run before product values have a place to go.
 * After that, setProductInfo and setVersionInfo overwrite values in existing rows, while
 * setEthernetInfo rebuilds its table each time. The page keeps pointers to the general and
 * Ethernet records and reads them again on a new profile, and the Ethernet one also on a language
 * change.
 */
#include "report/pages/generalreportwidget.h"

#include "model/definitions/sharedhelpers.h"
#include "model/records/generalsetting.h"
#include "model/records/ipaddresssetting.h"
#include "report/pages/reportpagelook.h"
#include "report/tables/reporttableview.h"

#include <QEvent>
#include <QGroupBox>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Sensor rows use keys 0 to 2. The loops follow this count, but sensorTitle, setVersionInfo and
// the text getters spell the keys out, so another row means changing those too.
constexpr int SensorRowCount = 3;

} // namespace

GeneralReportWidget::GeneralReportWidget(QWidget *parent)
    : QWidget(parent)
{
    // Placeholder records give both pointers a target until a host passes its own, so applyProfile
    // can fill the tables from them straight away.
    m_general = new GeneralSetting(this, QString(), QStringLiteral("--"), QString(), QString(),
                                   QStringLiteral("Undefined"), QStringLiteral("Undefined"),
                                   GeneralSetting::todayText(), QString(), QString(), QString(), 1);
    m_ethernet = new IPAddressSetting(this, QStringLiteral("192.168.0.10"), QStringLiteral("255.255.255.0"),
                                      QString(), IPAddressSetting::DefaultTcpReTransmissonTime);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    m_productBox = ReportPageLook::sectionBox(this, QString());
    m_productTable = ReportPageLook::tableIn(m_productBox);
    layout->addWidget(m_productBox);
    m_sensorBox = ReportPageLook::sectionBox(this, QString());
    m_sensorTable = ReportPageLook::tableIn(m_sensorBox);
    layout->addWidget(m_sensorBox);
    m_ethernetBox = ReportPageLook::sectionBox(this, QString());
    m_ethernetTable = ReportPageLook::tableIn(m_ethernetBox);
    layout->addWidget(m_ethernetBox);
    // Fills in the titles left empty above. It must follow the creation of all three boxes,
    // because it skips a null box and that title would stay blank.
    retranslate();

    // The product and sensor boxes take the height their tables and titles need, whatever
    // the style's title and frame take and however the rows grow in another language: a box
    // held to a fixed margin over its table cut the table's last rows.
    for (QGroupBox *box : {m_productBox.data(), m_sensorBox.data()})
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Sensor rows do not depend on the profile, so they are added once here and later calls change
    // only their text.
    for (int key = 0; key < SensorRowCount; ++key)
        m_sensorTable->keyAppend(key, sensorTitle(key), QStringLiteral("--"));

    // The Ethernet box stays flexible in height, unlike the two above, since its row count changes
    // with the profile and the record.
    m_ethernetBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_ethernetTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The spacer takes the spare height. With three boxes before it the layout holds 4 items, so
    // count() - 1 gives index 3, the spacer, and the boxes keep stretch 0.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->setStretch(layout->count() - 1, 1);
}

// Looks the title up through tr() on each call, so the same method serves for building rows and
// for retitling them in a new language. An unknown key gives an empty string.
QString GeneralReportWidget::productTitle(int key) const
{
    switch (key) {
    case ProductIdentityKey:
        return tr("Product identity");
    case UserNameKey:
        return tr("User name");
    case DateKey:
        return tr("Date");
    case SlaveAddressKey:
        return tr("FSoE slave address");
    case ConfigurationIdKey:
        return tr("Configuration ID (Complete settings)");
    case ConfigurationIdNotFullKey:
        return tr("Configuration ID (Without IP configuration and Date)");
    default:
        return QString();
    }
}

QString GeneralReportWidget::sensorTitle(int key) const
{
    switch (key) {
    case 0:
        return tr("Product name");
    case 1:
        return tr("Firmware version");
    case 2:
        return tr("Serial number");
    default:
        return QString();
    }
}

QString GeneralReportWidget::ethernetTitle(int key) const
{
    switch (key) {
    case IpAddressKey:
        return tr("IP address");
    case SubnetMaskKey:
        return tr("Subnet mask");
    case GatewayKey:
        return tr("Default gateway");
    case RetransmissionKey:
        return IPAddressSetting::tcpRetransmissionTitle();
    default:
        return QString();
    }
}

void GeneralReportWidget::applyProfile(const QJsonObject &profile)
{
    m_isFSoESlaveAddressVisible = ReportPageLook::profileFlag(profile, "isFSoESlaveAddressVisible", false);
    m_isEthernetInformationVisible = ReportPageLook::profileFlag(profile, "isEthernetInformationVisible", true);
    if (m_ethernetBox)
        m_ethernetBox->setVisible(m_isEthernetInformationVisible);
    // Must be set before the setEthernetInfo call at the end, which reads it to decide whether to
    // add the retransmission row.
    m_isTCPRetransmissonTimeVisible = ReportPageLook::profileFlag(profile, "isTCPRetransmissonTimeVisible", false);

    if (m_productTable) {
        m_productTable->clear();
        // Walks the keys as consecutive integers, so a new product key must lie between these two
        // ends and have a case in productTitle.
        for (int key = ProductIdentityKey; key <= ConfigurationIdNotFullKey; ++key) {
            // Without this row, setProductInfo and changeEvent still pass SlaveAddressKey to the
            // table, so the table's update calls have to accept a key that has no row.
            if (key == SlaveAddressKey && !m_isFSoESlaveAddressVisible)
                continue;
            m_productTable->keyAppend(key, productTitle(key), QString());
        }
        m_productTable->resizeColumnsToContents();
        m_productTable->resizeRowsToContents();
    }
    // The rows were just appended with empty values; these calls fill them again from the kept
    // records.
    setProductInfo(m_general);
    setEthernetInfo(m_ethernet);
}

// Swaps the pointers without touching the tables, so the old text stays until a setter or
// applyProfile runs. Null is accepted, as both setters check for it.
void GeneralReportWidget::keepRecords(GeneralSetting *general, IPAddressSetting *ethernet)
{
    m_general = general;
    m_ethernet = ethernet;
}

// The pointer is stored even when null. In that case the table keeps its previous values, whereas
// setEthernetInfo empties its table.
void GeneralReportWidget::setProductInfo(GeneralSetting *general)
{
    m_general = general;
    if (!m_productTable || !m_general)
        return;
    m_productTable->keyUpdateValue(ProductIdentityKey, m_general->productID());
    m_productTable->keyUpdateValue(UserNameKey, m_general->userName());
    m_productTable->keyUpdateValue(DateKey, m_general->date());
    m_productTable->keyUpdateValue(SlaveAddressKey, hexText(m_general->slaveAddress(), 4));
    m_productTable->keyUpdateValue(ConfigurationIdKey, m_general->configurationID());
    m_productTable->keyUpdateValue(ConfigurationIdNotFullKey, m_general->configurationIDNotFull());
}

// Copies the texts into the table and keeps no reference to the record, so the caller may discard
// it afterwards.
void GeneralReportWidget::setVersionInfo(const GeneralSetting &arg)
{
    if (!m_sensorTable)
        return;
    m_sensorTable->keyUpdateValue(0, arg.sensorModel());
    m_sensorTable->keyUpdateValue(1, arg.firmwareVersion());
    m_sensorTable->keyUpdateValue(2, arg.serialNumber());
}

void GeneralReportWidget::resetVersionInfo()
{
    if (!m_sensorTable)
        return;
    for (int key = 0; key < SensorRowCount; ++key)
        m_sensorTable->keyUpdateValue(key, QStringLiteral("--"));
}

// Rebuilds all rows instead of updating values, because the retransmission row comes and goes with
// the profile. A null record leaves the table empty.
void GeneralReportWidget::setEthernetInfo(IPAddressSetting *arg)
{
    m_ethernet = arg;
    if (!m_ethernetTable)
        return;
    m_ethernetTable->clear();
    if (m_ethernet) {
        m_ethernetTable->keyAppend(IpAddressKey, ethernetTitle(IpAddressKey), m_ethernet->ipAddress());
        m_ethernetTable->keyAppend(SubnetMaskKey, ethernetTitle(SubnetMaskKey), m_ethernet->subnetMask());
        m_ethernetTable->keyAppend(GatewayKey, ethernetTitle(GatewayKey), m_ethernet->defaultGateway());
        if (m_isTCPRetransmissonTimeVisible)
            m_ethernetTable->keyAppend(RetransmissionKey, ethernetTitle(RetransmissionKey),
                                       IPAddressSetting::delayText(m_ethernet->tcpReTransmissonTime()));
    }
    m_ethernetTable->resizeColumnsToContents();
}

// Reads the table, not the record, so it returns what is on display, which can differ from the
// record after keepRecords.
QString GeneralReportWidget::configurationID() const
{
    return m_productTable ? m_productTable->keyValue(ConfigurationIdKey) : QString();
}

QString GeneralReportWidget::configurationIDNotFull() const
{
    return m_productTable ? m_productTable->keyValue(ConfigurationIdNotFullKey) : QString();
}

// The numbers in these three getters match the keys written by setVersionInfo: 0 for model, 1 for
// firmware, 2 for serial number.
QString GeneralReportWidget::sensorModelText() const
{
    return m_sensorTable ? m_sensorTable->value(0) : QString();
}

QString GeneralReportWidget::firmwareVersionText() const
{
    return m_sensorTable ? m_sensorTable->value(1) : QString();
}

QString GeneralReportWidget::serialNumberText() const
{
    return m_sensorTable ? m_sensorTable->value(2) : QString();
}

// Handles box titles only; row titles are renewed in changeEvent, since the constructor calls this
// before any row exists.
void GeneralReportWidget::retranslate()
{
    if (m_productBox)
        m_productBox->setTitle(tr("Product information"));
    if (m_sensorBox)
        m_sensorBox->setTitle(tr("Sensor information"));
    if (m_ethernetBox)
        m_ethernetBox->setTitle(tr("Ethernet information"));
}

void GeneralReportWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    if (m_productTable) {
        for (int key = ProductIdentityKey; key <= ConfigurationIdNotFullKey; ++key)
            m_productTable->keyUpdateTitle(key, productTitle(key));
    }
    if (m_sensorTable) {
        for (int key = 0; key < SensorRowCount; ++key)
            m_sensorTable->keyUpdateTitle(key, sensorTitle(key));
    }
    if (m_ethernetTable) {
        for (int key = IpAddressKey; key <= RetransmissionKey; ++key)
            m_ethernetTable->keyUpdateTitle(key, ethernetTitle(key));
    }
    // Rebuilds the Ethernet rows so that formatted values such as the delay text are produced
    // again, not just the titles.
    setEthernetInfo(m_ethernet);
    // Emitted last, so a directly connected slot that reads the page finds the new texts in place.
    emit languageChanged();
}

/*
 * Keeps one process-wide record of the connected scanner's model, serial number and versions, plus
 * the tables and flags that one step of the procedure leaves for another. Information entries are
 * matched by parameter name, and the product name is turned into a model type. Setters overwrite
 * only their own values, so what an earlier scanner left stays until clear() runs.
 */
#include "owr/replacement/owradjustparameters.h"

#include "device/sharp/sharpgeneraldata.h"

namespace {

struct OwrModelString {
    const char *productName;
    int modelType;
};

const OwrModelString owrModelStrings[] = {
    {"vt7n-h05rv", 0},
    {"vt7n-ha05rv", 1},
};

constexpr int owrUnsupportedModel = 3;

} // namespace

OWR_AdjustParameters *OWR_AdjustParameters::instance()
{
    static OWR_AdjustParameters *parameters = new OWR_AdjustParameters();
    return parameters;
}

OWR_AdjustParameters::OWR_AdjustParameters()
    : QObject(nullptr)
{
    clear();
}

int OWR_AdjustParameters::modelTypeFromProductName(const QString &name)
{
    // The table is in lower case, so "VT7N-HA05RV" gives 1. The whole name must match: one
    // trailing space already yields 3.
    const QString lower = name.toLower();
    for (const OwrModelString &entry : owrModelStrings) {
        if (lower == QLatin1String(entry.productName))
            return entry.modelType;
    }
    return owrUnsupportedModel;
}

QString OWR_AdjustParameters::informationName(const SharpGeneralData &entry)
{
    return entry.id;
}

void OWR_AdjustParameters::setInformation(const QVector<SharpGeneralData> &information)
{
    // Entries with other names are skipped, a name missing from the list keeps its earlier value,
    // and of duplicates the last one wins.
    for (const SharpGeneralData &entry : information) {
        const QString key = informationName(entry);
        if (key == QLatin1String("product_name"))
            m_modelType = modelTypeFromProductName(entry.value);
        else if (key == QLatin1String("serial_number"))
            m_serialNumber = entry.value;
        else if (key == QLatin1String("firmware_version"))
            m_firmwareVersion = entry.value;
        else if (key == QLatin1String("fpga_version"))
            m_fpgaVersion = entry.value;
    }
}

void OWR_AdjustParameters::clear()
{
    m_modelType = owrUnsupportedModel;
    m_serialNumber.clear();
    m_firmwareVersion.clear();
    m_fpgaVersion.clear();
    m_contamiIncomplete = false;
    m_contamiTableLength = 0;
    m_hasRecoveryTable = false;
    m_recoveryTable.clear();
    m_recoveryRebootType = ConfirmReboot;
    m_cpuContamiVersion.clear();
    m_fpgaContamiVersion.clear();
}

void OWR_AdjustParameters::setContamiVersion(const QByteArray &data)
{
    // Shorter data leaves both versions as they were; "0102" gives "01" and "02", and bytes after
    // the fourth are ignored.
    if (data.size() < 4)
        return;
    m_cpuContamiVersion = QString::fromLatin1(data.mid(0, 2));
    m_fpgaContamiVersion = QString::fromLatin1(data.mid(2, 2));
}

void OWR_AdjustParameters::setRecoveryTable(const QVector<int> &table, RebootType rebootType)
{
    // The flag is separate from the table, so even an empty table counts as present until it is
    // cleared.
    m_hasRecoveryTable = true;
    m_recoveryTable = table;
    m_recoveryRebootType = rebootType;
}

void OWR_AdjustParameters::clearRecoveryTable()
{
    m_hasRecoveryTable = false;
    m_recoveryTable.clear();
    m_recoveryRebootType = ConfirmReboot;
}

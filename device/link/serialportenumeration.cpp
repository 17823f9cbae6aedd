/*
 * Turns the system's port list into pairs of port name and description. ports() writes each port's
 * location into a friendly name in parentheses, and portsOf() reads it back from there, so the two
 * must agree on that form. In the same way, descriptionFor() searches for identifiers in exactly
 * the spelling hardwareIdFor() produces.
 */
#include "device/link/serialportenumeration.h"

#include <QSerialPortInfo>

QList<QPair<QString, QString>> SerialPortEnumeration::ports()
{
    QList<DeviceRecord> records;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        DeviceRecord record;
        const QString description = info.description().isEmpty() ? QStringLiteral("Serial Port") : info.description();
        record.friendlyName = description + QStringLiteral(" (") + info.systemLocation() + QLatin1Char(')');
        record.description = description;
        record.hardwareId = hardwareIdFor(info.hasVendorIdentifier() && info.hasProductIdentifier(),
                                          info.vendorIdentifier(), info.productIdentifier());
        records.append(record);
    }
    return portsOf(records);
}

QList<QPair<QString, QString>> SerialPortEnumeration::portsOf(const QList<DeviceRecord> &records)
{
    QList<QPair<QString, QString>> result;
    for (const DeviceRecord &record : records) {
        const QString port = portNameFromFriendlyName(record.friendlyName);
        // Covers names that are too short, lack a bracket or have nothing between the brackets.
        if (port.isEmpty())
            continue;
        result.append(qMakePair(port, descriptionFor(record.hardwareId, record.description)));
    }
    return result;
}

QString SerialPortEnumeration::portNameFromFriendlyName(const QString &friendlyName)
{
    // "(COM1)" alone has 6 characters and is rejected.
    if (friendlyName.size() <= 6)
        return QString();
    // The port closes the name; a description may hold brackets of its own.
    const int open = friendlyName.lastIndexOf(QLatin1Char('('));
    if (open < 0)
        return QString();
    const int close = friendlyName.indexOf(QLatin1Char(')'), open + 1);
    if (close < 0)
        return QString();
    // For "USB Serial Device (COM7)" the brackets are at 18 and 23, so 4 characters from 19 on
    // give "COM7".
    return friendlyName.mid(open + 1, close - open - 1);
}

QString SerialPortEnumeration::descriptionFor(const QString &hardwareId, const QString &description)
{
    QString result = description;
    // The match is case-sensitive and may sit anywhere in the identifier; without a match the
    // given description stays.
    if (hardwareId.contains(QLatin1String("VID_7A3C&PID_0000")))
        result = QStringLiteral("VNQ Series USB Device Driver");
    if (hardwareId.contains(QLatin1String("VID_6E2B&PID_0021")))
        result = QStringLiteral("QVR USB Device Driver");
    return result;
}

QString SerialPortEnumeration::hardwareIdFor(bool hasIds, quint16 vendorId, quint16 productId)
{
    if (!hasIds)
        return QString();
    // Padding and upper case are both needed for the match: ids 0x6e2b and 0x21 become
    // "USB\VID_6E2B&PID_0021", where plain hexadecimal output would give "6e2b" and "21".
    return QStringLiteral("USB\\VID_%1&PID_%2")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QList<QPair<QString, QString>> enumerateSerialPorts()
{
    return SerialPortEnumeration::ports();
}

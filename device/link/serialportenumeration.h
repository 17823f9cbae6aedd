#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Lists the serial ports present and recognises the scanner's USB devices. The system's
// port records (QSerialPortInfo) are first turned into the records a Windows device list
// gives (friendly name, description, hardware identifier); the rules that follow work on
// those texts only, so they are tested on tables without hardware.
class SerialPortEnumeration
{
public:
    struct DeviceRecord {
        QString friendlyName; // "USB Serial Device (COM7)"; here the port's path in parentheses
        QString description;
        QString hardwareId;   // "USB\\VID_7A3C&PID_0000", empty without USB ids
    };

    // Pairs of (port name, description) of the ports present, in enumeration order.
    static QList<QPair<QString, QString>> ports();

    // The rules, applied to device records in order; records without a usable friendly
    // name are left out.
    static QList<QPair<QString, QString>> portsOf(const QList<DeviceRecord> &records);
    // The text between the last '(' and the first ')' after it, when the name is longer
    // than 6 characters; otherwise empty (the device is not listed).
    static QString portNameFromFriendlyName(const QString &friendlyName);
    // The scanners' USB ids replace the description with their driver's name.
    static QString descriptionFor(const QString &hardwareId, const QString &description);
    static QString hardwareIdFor(bool hasIds, quint16 vendorId, quint16 productId);
};

QList<QPair<QString, QString>> enumerateSerialPorts();

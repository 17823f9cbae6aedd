#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Where the connection pages get the (port name, description) pairs of the serial ports
// present: the system's enumeration unless another lister is installed.
class SerialPortSource
{
public:
    using Lister = std::function<QList<QPair<QString, QString>>()>;

    static QList<QPair<QString, QString>> ports();
    // An empty lister restores the system's enumeration.
    static void setLister(Lister lister);
};

#pragma once

#include <QMetaType>

// The kind of restart a replacement step asks for after a flash write.
enum RebootType {
    ConfirmReboot = 0,
    WithOutReboot = 1,
    NotConnectReboot = 2,
};

Q_DECLARE_METATYPE(RebootType)

#pragma once

#include <QMetaType>

// The kind of byte link to a scanner. Kept in the data model because the product profile
// stores the type of the open link; the links themselves report it.
enum KConnectionType {
    NoConnectionType = 0,
    SerialConnectionType = 1,
    EthernetConnectionType = 2,
};

Q_DECLARE_METATYPE(KConnectionType)

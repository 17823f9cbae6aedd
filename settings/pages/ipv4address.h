#pragma once

#include <QString>

// Dotted-quad IPv4 texts as the pages accept them for a scanner: exactly four decimal parts
// (empty parts between dots are dropped), each 0 to 255.
namespace Ipv4Address {

// Rewrites the text in plain decimal (192.168.000.010 gives 192.168.0.10) when its parts are
// four numbers of 0 to 255; otherwise leaves it as it is. True for such a text other than
// 0.0.0.0.
bool normalize(QString &text);

// Whether the mask's parts are four numbers whose bits, read from the left, are ones and then
// zeros only.
bool isContiguousMask(const QString &mask);

// Whether the address and the gateway lie in the same network under the mask.
bool isSameNetwork(const QString &address, const QString &mask, const QString &gateway);

} // namespace Ipv4Address

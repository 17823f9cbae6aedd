/*
 * Checks and rewrites dotted IPv4 texts through one shared parser, octets, so the address, mask
 * and gateway tests accept the same spellings.
 */
#include "settings/pages/ipv4address.h"

#include <QStringList>

#include <array>

namespace {

// Empty parts are skipped, so "192..168.0.1" reads as 192.168.0.1. On failure the array may be
// partly filled and must not be used.
bool octets(const QString &text, std::array<int, 4> &parts)
{
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int value = pieces.at(i).toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return false;
        parts[size_t(i)] = value;
    }
    return true;
}

} // namespace

namespace Ipv4Address {

bool normalize(QString &text)
{
    std::array<int, 4> parts{};
    if (!octets(text, parts))
        return false;
    text = QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
    return text != QLatin1String("0.0.0.0");
}

bool isContiguousMask(const QString &mask)
{
    std::array<int, 4> parts{};
    if (!octets(mask, parts))
        return false;
    bool ended = false;
    for (const int part : parts) {
        if (ended) {
            if (part != 0)
                return false;
            continue;
        }
        switch (part) {
        case 255:
            break;
        case 0: case 128: case 192: case 224: case 240: case 248: case 252: case 254:
            ended = true;
            break;
        default:
            return false;
        }
    }
    return true;
}

bool isSameNetwork(const QString &address, const QString &mask, const QString &gateway)
{
    std::array<int, 4> a{}, m{}, g{};
    if (!octets(address, a) || !octets(mask, m) || !octets(gateway, g))
        return false;
    for (size_t i = 0; i < 4; ++i) {
        if ((a[i] & m[i]) != (g[i] & m[i]))
            return false;
    }
    return true;
}

} // namespace Ipv4Address

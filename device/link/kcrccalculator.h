#pragma once

#include <QByteArray>

// Common interface of the table-driven checksum calculators, so that a user holds a
// CRC-16 or a CRC-32 calculator the same way. The checksum is handed out as text.
class KCRCCalculator
{
public:
    virtual ~KCRCCalculator();

    // Mode 1 selects the reflected (least significant bit first) algorithm, every other
    // value the MSB-first one. Rebuilds the look-up table.
    virtual void configure(int mode, int initialValue, bool invertResult, bool swapBytes) = 0;

    // Checksum of the data as upper-case hexadecimal text, right-justified with '0' to the
    // width; a longer text is kept whole.
    virtual QByteArray calculate(const QByteArray &data, int width) = 0;
};

#pragma once

#include "device/link/crcslicing.h"
#include "device/link/kcrccalculator.h"

// CRC-32 calculator of the area checksums and the file-transfer configuration files. Its
// default setting is the reflected polynomial 0xEDB88320 starting at 0 without final
// inversion, which differs from the usual CRC-32 (start 0xFFFFFFFF, inverted result);
// configure(1, 0xFFFFFFFF, true, false) gives the usual one.
class KCRC32Calculator : public KCRCCalculator
{
public:
    KCRC32Calculator();

    void configure(int mode, int initialValue, bool invertResult, bool swapBytes) override;
    QByteArray calculate(const QByteArray &data, int width) override;

private:
    void buildTable();

    // Shared, built once for the program: the tables depend on the mode alone.
    const CrcSlicing::Tables *m_table = nullptr;
    bool m_invertResult = false;
    bool m_swapBytes = false;
    int m_mode = 1;
    quint32 m_initialValue = 0;
};

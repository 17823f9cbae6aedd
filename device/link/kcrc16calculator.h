#pragma once

#include "device/link/crcslicing.h"
#include "device/link/kcrccalculator.h"

// CRC-16 calculator. In its default setting (reflected polynomial 0x8408, initial value 0,
// no inversion, no byte swap) it is CRC-16/KERMIT, the checksum of every frame and of the
// project file trailer; in MSB-first mode (polynomial 0x1021) it is CRC-16/XMODEM.
class KCRC16Calculator : public KCRCCalculator
{
public:
    KCRC16Calculator();

    void configure(int mode, int initialValue, bool invertResult, bool swapBytes) override;
    QByteArray calculate(const QByteArray &data, int width) override;

private:
    void buildTable();

    // Shared, built once for the program: the tables depend on the mode alone.
    const CrcSlicing::Tables *m_table = nullptr;
    bool m_invertResult = false;
    bool m_swapBytes = false;
    int m_mode = 1;
    int m_initialValue = 0;
};

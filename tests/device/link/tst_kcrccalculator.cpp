/*
 * Checks the CRC-16 and CRC-32 calculators in two ways: against fixed expected texts, and against
 * a slow bit-at-a-time checksum computed here. Both ways describe a configuration with the same
 * five values, bits, mode, start value, inversion and byte swap, and build the calculator through
 * one factory. Two further tests cover the width argument and configuring one calculator twice.
 */
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

class TestKCRCCalculator : public QObject
{
    Q_OBJECT

private slots:
    void checkValues_data();
    void checkValues();
    void widthNeverCuts();
    void reconfigureBackToDefault();
    void matchesBitwiseForm_data();
    void matchesBitwiseForm();
};

namespace {
// The arguments of configure, in its order. The bitwise form reads the same values, so both sides
// of a comparison run with one configuration.
struct Setting {
    int mode;
    int initialValue;
    bool invert;
    bool swap;
};

// A null setting skips configure and leaves the calculator on its own defaults, which is how the
// default rows are tested. A bit count other than 16 gives the CRC-32 calculator.
std::unique_ptr<KCRCCalculator> makeCalculator(int bits, const Setting *setting)
{
    std::unique_ptr<KCRCCalculator> calculator;
    if (bits == 16)
        calculator = std::make_unique<KCRC16Calculator>();
    else
        calculator = std::make_unique<KCRC32Calculator>();
    if (setting)
        calculator->configure(setting->mode, setting->initialValue, setting->invert, setting->swap);
    return calculator;
}

// The checksum computed one bit at a time straight from the polynomial, the way the algorithm
// is defined, independent of any table.
QByteArray bitwiseCrc(int bits, const Setting &setting, const char *data, int size)
{
    // The register is 64 bits wide so that the shift by 32 is defined and a left shift can run
    // past the CRC's width before it is masked.
    const quint64 mask = (quint64(1) << bits) - 1;
    // Mode 1 alone is reflected; another value, such as 7, runs most significant bit first.
    const bool reflected = setting.mode == 1;
    // Each pair is one polynomial with its bits in opposite order: 0x8408 is 0x1021 read
    // backwards.
    const quint64 polynomial = bits == 16 ? (reflected ? 0x8408u : 0x1021u)
                                          : (reflected ? 0xEDB88320u : 0x04C11DB7u);
    const quint64 top = quint64(1) << (bits - 1);
    // A start of -1 becomes FFFFFFFF for 32 bits and is masked to FFFF for 16.
    quint64 reg = quint64(quint32(setting.initialValue)) & mask;
    for (int i = 0; i < size; ++i) {
        const quint64 byte = quint8(data[i]);
        // The byte enters at the end from which bits leave: the low end when reflected, otherwise
        // the top eight bits.
        reg ^= reflected ? byte : byte << (bits - 8);
        for (int bit = 0; bit < 8; ++bit) {
            // Right shifts cannot outgrow the width. Left shifts can, so that branch masks on each
            // step.
            if (reflected)
                reg = (reg & 1u) ? (reg >> 1) ^ polynomial : reg >> 1;
            else
                reg = ((reg & top) ? (reg << 1) ^ polynomial : reg << 1) & mask;
        }
    }
    if (setting.invert)
        reg = ~reg & mask;
    // Swapping comes after inversion and reverses the byte order: 0x2189 puts 89 in the high byte
    // and 21 in the low one, giving 0x8921.
    if (setting.swap) {
        quint64 swapped = 0;
        for (int byte = 0; byte < bits / 8; ++byte)
            swapped |= ((reg >> (8 * byte)) & 0xFFu) << (bits - 8 - 8 * byte);
        reg = swapped;
    }
    // Leading zeros are kept by padding to 4 digits for 16 bits and 8 for 32.
    return QByteArray::number(reg, 16).toUpper().rightJustified(bits / 4, '0');
}
}

void TestKCRCCalculator::checkValues_data()
{
    // Where configured is false, the four columns after it are not passed on; they just state the
    // defaults that the row relies on.
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("initialValue");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");

    // Published check values of the catalogued CRCs over "123456789".
    QTest::newRow("kermit check") << 16 << false << 1 << 0 << false << false << QByteArray("123456789") << 4
                                  << QByteArray("2189");
    QTest::newRow("xmodem check (msb first)") << 16 << true << 0 << 0 << false << false << QByteArray("123456789")
                                              << 4 << QByteArray("31C3");
    // Same checksum as the first row, 2189, with its two bytes exchanged.
    QTest::newRow("kermit, swapped bytes") << 16 << true << 1 << 0 << false << true << QByteArray("123456789") << 4
                                           << QByteArray("8921");
    QTest::newRow("x-25 (start FFFF, inverted)") << 16 << true << 1 << 0xFFFF << true << false
                                                 << QByteArray("123456789") << 4 << QByteArray("906E");
    QTest::newRow("flash start frame body") << 16 << false << 1 << 0 << false << false << QByteArray("000EFS00") << 4
                                            << QByteArray("ADEF");
    QTest::newRow("normal mode frame body") << 16 << false << 1 << 0 << false << false << QByteArray("000ENM00")
                                            << 4 << QByteArray("DDB9");
    QTest::newRow("crc16 empty") << 16 << false << 1 << 0 << false << false << QByteArray() << 4
                                 << QByteArray("0000");
    // With no data the register is never touched, so the start value itself is the result.
    QTest::newRow("crc16 empty keeps start") << 16 << true << 0 << 0x1D0F << false << false << QByteArray() << 4
                                             << QByteArray("1D0F");
    QTest::newRow("crc32 default (start 0, no xor)") << 32 << false << 1 << 0 << false << false
                                                     << QByteArray("123456789") << 8 << QByteArray("2DFD2D88");
    QTest::newRow("crc32 usual") << 32 << true << 1 << int(0xFFFFFFFF) << true << false << QByteArray("123456789")
                                 << 8 << QByteArray("CBF43926");
    QTest::newRow("crc32 mpeg-2 (msb first)") << 32 << true << 0 << int(0xFFFFFFFF) << false << false
                                              << QByteArray("123456789") << 8 << QByteArray("0376E6E7");
    QTest::newRow("crc32 bzip2 (msb first, inverted)") << 32 << true << 0 << int(0xFFFFFFFF) << true << false
                                                       << QByteArray("123456789") << 8 << QByteArray("FC891918");
    QTest::newRow("crc32 usual, swapped") << 32 << true << 1 << int(0xFFFFFFFF) << true << true
                                          << QByteArray("123456789") << 8 << QByteArray("2639F4CB");
    QTest::newRow("crc32 empty") << 32 << false << 1 << 0 << false << false << QByteArray() << 8
                                 << QByteArray("00000000");
    // The start FFFFFFFF is inverted without any data in between, which gives zero.
    QTest::newRow("crc32 empty, usual") << 32 << true << 1 << int(0xFFFFFFFF) << true << false << QByteArray() << 8
                                        << QByteArray("00000000");
    // These bytes are negative where char is signed, so a calculator has to treat them as unsigned
    // before using them as an index.
    QTest::newRow("bytes above 0x7F") << 16 << false << 1 << 0 << false << false << QByteArray("\xff\x80\x02", 3)
                                      << 4 << QByteArray("692D");
}

void TestKCRCCalculator::checkValues()
{
    QFETCH(int, bits);
    QFETCH(bool, configured);
    QFETCH(int, mode);
    QFETCH(int, initialValue);
    QFETCH(bool, invert);
    QFETCH(bool, swap);
    QFETCH(QByteArray, data);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);

    const Setting setting{mode, initialValue, invert, swap};
    auto calculator = makeCalculator(bits, configured ? &setting : nullptr);
    QCOMPARE(calculator->calculate(data, width), expected);
}

void TestKCRCCalculator::widthNeverCuts()
{
    KCRC32Calculator crc32;
    // The width is a minimum. Asking for 4 digits still gives all 8 of a CRC-32, while asking for
    // 6 pads the CRC-16 result 2189 to 002189.
    QCOMPARE(crc32.calculate("123456789", 4), QByteArray("2DFD2D88"));
    KCRC16Calculator crc16;
    QCOMPARE(crc16.calculate("123456789", 6), QByteArray("002189"));
}

void TestKCRCCalculator::reconfigureBackToDefault()
{
    // One calculator is used throughout, so state left over from the first configure would show in
    // the second result.
    KCRC16Calculator crc;
    crc.configure(0, 0, false, false);
    QCOMPARE(crc.calculate("123456789", 4), QByteArray("31C3"));
    crc.configure(1, 0, false, false);
    QCOMPARE(crc.calculate("123456789", 4), QByteArray("2189"));
}

void TestKCRCCalculator::matchesBitwiseForm_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("initialValue");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("swap");

    // Mode 7 stands for values other than 0 and 1, and must behave like 0.
    const int modes[] = {1, 0, 7};
    // 0x5A3C96E1 is wider than a CRC-16, which must keep just its low half, 96E1.
    const int starts[] = {0, -1, 0x1D0F, int(0x5A3C96E1)};
    for (int bits : {16, 32}) {
        for (int mode : modes) {
            for (int start : starts) {
                // The two low bits of flags give the four combinations: 1 inverts, 2 swaps, 3 does
                // both. In all this makes 2 * 3 * 4 * 4 = 96 rows.
                for (int flags = 0; flags < 4; ++flags) {
                    const bool invert = flags & 1;
                    const bool swap = flags & 2;
                    QTest::addRow("crc%d mode %d start %X%s%s", bits, mode, unsigned(start), invert ? " inverted" : "",
                                  swap ? " swapped" : "")
                        << bits << mode << start << invert << swap;
                }
            }
        }
    }
}

// Every length up to a few blocks of eight bytes, from every start offset within a word, and a
// long run of random bytes: the result equals the bit-at-a-time checksum.
void TestKCRCCalculator::matchesBitwiseForm()
{
    QFETCH(int, bits);
    QFETCH(int, mode);
    QFETCH(int, initialValue);
    QFETCH(bool, invert);
    QFETCH(bool, swap);

    // The seed comes from the row's own values, so a failing row sees the same bytes again when
    // rerun. For 16 bits, mode 1, start 0 and no flags it is 16100.
    QRandomGenerator random(quint32(bits * 1000 + mode * 100 + (invert ? 10 : 0) + (swap ? 1 : 0)) ^ quint32(initialValue));
    // The 8 spare bytes make room for the offsets: the long run ends at 3 + 4101 = 4104, exactly
    // the pool's size.
    QByteArray pool(4096 + 8, Qt::Uninitialized);
    for (char &c : pool)
        c = char(random.bounded(256));

    const Setting setting{mode, initialValue, invert, swap};
    auto calculator = makeCalculator(bits, &setting);
    for (int offset = 0; offset < 8; ++offset) {
        for (int size = 0; size <= 40; ++size) {
            // fromRawData does not copy, so the data really starts at this offset in memory; a
            // copy would lose the misalignment. The pool must stay alive and unchanged meanwhile.
            const QByteArray data = QByteArray::fromRawData(pool.constData() + offset, size);
            QCOMPARE(calculator->calculate(data, bits / 4), bitwiseCrc(bits, setting, data.constData(), size));
        }
    }
    // 4101 bytes are 512 blocks of eight and a tail of 5, starting off a word boundary.
    const QByteArray longData = QByteArray::fromRawData(pool.constData() + 3, 4096 + 5);
    QCOMPARE(calculator->calculate(longData, bits / 4), bitwiseCrc(bits, setting, longData.constData(), longData.size()));
}

// The test needs no window system, so it runs with a QCoreApplication.
QTEST_GUILESS_MAIN(TestKCRCCalculator)
#include "tst_kcrccalculator.moc"

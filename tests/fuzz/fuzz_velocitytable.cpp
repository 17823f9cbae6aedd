// Velocity table text from the clipboard and the text form. Input: a row count byte (1-32), a
// flag byte (bit 0 the first from editable, bit 1 the last to editable), two bytes of the speed
// limit (100-2000, the lower limit its negative), an area count byte, then the text. The table
// is set up as the pattern editor sets it up; the text is pasted, and read as the text form
// when it has at most 64 lines. Checks: no crash; after an accepted paste the rows are
// contiguous, ascending and inside the limits, with areas inside the area count; the copied
// text pasted into an equal table gives the same text.
#include "fuzzsupport.h"
#include "encoder/speeds/encoderspeedtable.h"

#include <memory>

namespace {

struct Setup
{
    int rows = 1;
    bool minLow = false;
    bool maxHigh = false;
    int limit = 2000;
    int areas = 0;
};

std::unique_ptr<EncoderSpeedTable> makeTable(const Setup &setup)
{
    std::unique_ptr<EncoderSpeedTable> table(new EncoderSpeedTable);
    table->setMinSpeedLowEnabled(setup.minLow);
    table->setMaxSpeedHighEnabled(setup.maxHigh);
    table->setMinSpeed(-setup.limit);
    table->setMaxSpeed(setup.limit);
    table->setRowCount(1);
    table->setSpeedRange(-setup.limit, setup.limit);
    table->setAreaCount(setup.areas);
    table->setRowCount(setup.rows);
    return table;
}

bool isOrdered(const EncoderSpeedTable &table, const Setup &setup)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        const qint32 from = table.fromSpeed(row);
        const qint32 to = table.toSpeed(row);
        if (to < from || from < -setup.limit || to > setup.limit)
            return false;
        if (row > 0 && from != table.toSpeed(row - 1) + 1)
            return false;
        const int area = table.selectAreas().at(row);
        if (area != 0 && (area < 0 || area >= setup.areas))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5 || size > 4096)
        return 0;
    Setup setup;
    setup.rows = 1 + data[0] % 32;
    setup.minLow = data[1] & 0x01;
    setup.maxHigh = data[1] & 0x02;
    setup.limit = 100 + ((data[2] << 8) | data[3]) % 1901;
    setup.areas = data[4];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 5), int(size - 5));

    auto table = makeTable(setup);
    FuzzSupport::require(table->rowCount() == setup.rows);
    FuzzSupport::require(isOrdered(*table, setup));
    const QString before = table->clipboardText();
    const bool accepted = table->pasteClipboardText(text);
    if (accepted)
        FuzzSupport::require(isOrdered(*table, setup));
    else
        FuzzSupport::require(table->clipboardText() == before);

    auto copy = makeTable(setup);
    FuzzSupport::require(copy->pasteClipboardText(table->clipboardText()));
    FuzzSupport::require(copy->clipboardText() == table->clipboardText());

    if (text.count(QLatin1Char('\n')) < 64) {
        table->setContent(text);
        FuzzSupport::require(table->rowCount() == text.count(QLatin1Char('\n')) + 1);
    }
    return 0;
}

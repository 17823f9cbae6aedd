// The pin table of the Function step: the signal each wire of the scanner's I/O cable carries
// for the current selection of functions.
#include "settings/function/functionselector.h"

#include "model/records/areaselectioninputs.h"
#include "settings/dialogs/wireconnectiondialog.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QTableWidget>

namespace {

// Indexed by table row, so entry 0 is the wire of pin 3 and entry 17 that of pin 20. The order
// must match the pin numbers, as nothing else ties a colour to a pin.
const char *const pinColours[18] = {"red",         "yellow",     "redBlack",    "yellowBlack", "purple",   "gray",
                                    "white",       "pink",       "green",       "purpleBlack", "grayBlack", "whiteBlack",
                                    "pinkBlack",   "greenBlack", "yellowGreen", "yellowBlue",  "orange",   "orangeBlack"};

// Covers the inputs A to E; a letter other than A to D gives the text for E.
QString invertedText(char input)
{
    switch (input) {
    case 'A': return QCoreApplication::translate("FunctionSelector", "IN_A(Inv)");
    case 'B': return QCoreApplication::translate("FunctionSelector", "IN_B(Inv)");
    case 'C': return QCoreApplication::translate("FunctionSelector", "IN_C(Inv)");
    case 'D': return QCoreApplication::translate("FunctionSelector", "IN_D(Inv)");
    default: return QCoreApplication::translate("FunctionSelector", "IN_E(Inv)");
    }
}

} // namespace

// Fills the name map and creates the items that pinAssignTableChanged() later rewrites. The table
// must already have its 18 rows from setupUi().
void FunctionSelector::buildPinTable()
{
    // Pairs a short key with the signal name. QT_TRANSLATE_NOOP only marks a text for the
    // translation tools, so the map receives the source text, not a translated one.
    const QList<QPair<const char *, const char *>> names = {
        {"ossd1", "OSSD1"},       {"ossd2", "OSSD2"},       {"ossd3", "OSSD3"},         {"ossd4", "OSSD4"},
        {"warning1", "WARNING1"}, {"warning2", "WARNING2"}, {"inA", "IN_A"},            {"inB", "IN_B"},
        {"inC", "IN_C"},          {"inD", "IN_D"},          {"inE", "IN_E"},            {"nc", "NC"},
        {"edm1", "EDM1"},         {"edm2", "EDM2"},         {"reset1", "RESET1"},       {"reset2", "RESET2"},
        {"resReq1", QT_TRANSLATE_NOOP("FunctionSelector", "Reset Request1")},
        {"resReq2", QT_TRANSLATE_NOOP("FunctionSelector", "Reset Request2")}, {"override1", "OVERRIDE1"},
        {"override2", "OVERRIDE2"}, {"muting1", "MUTING1"}, {"muting2", "MUTING2"},    {"muting3", "MUTING3"},
        {"muting4", "MUTING4"},   {"mutOut1", QT_TRANSLATE_NOOP("FunctionSelector", "Muting Output1")},
        {"mutOut2", QT_TRANSLATE_NOOP("FunctionSelector", "Muting Output2")},
        {"encA1", "ENC1_A"},      {"encA2", "ENC2_A"},      {"encA3", "ENC3_A"},        {"encA4", "ENC4_A"},
        {"encB1", "ENC1_B"},      {"encB2", "ENC2_B"},      {"encB3", "ENC3_B"},        {"encB4", "ENC4_B"}};
    for (const auto &entry : names)
        m_pinNames.insert(QLatin1String(entry.first), QLatin1String(entry.second));

    // Must hold 18 entries in pin order, because the loop below reads one for each row.
    const QStringList initial = {signalName(QStringLiteral("ossd1")), signalName(QStringLiteral("ossd2")), signalName(QStringLiteral("warning1")),
                                 signalName(QStringLiteral("warning2")), signalName(QStringLiteral("inA")), signalName(QStringLiteral("inB")),
                                 signalName(QStringLiteral("inC")), signalName(QStringLiteral("inD")), signalName(QStringLiteral("inE")),
                                 invertedText('A'), invertedText('B'), invertedText('C'),
                                 invertedText('D'), invertedText('E'), signalName(QStringLiteral("reset1")),
                                 signalName(QStringLiteral("reset2")), signalName(QStringLiteral("resReq1")), signalName(QStringLiteral("resReq2"))};
    QTableWidget *table = ui->pinAssignTable;
    const QPixmap red(WireConnectionDialog::picturePath(QStringLiteral("red")));
    // A picture that fails to load has no width to offer, so the column then keeps its default.
    if (!red.isNull())
        table->setColumnWidth(0, red.width());
    for (int row = 0; row < 18; ++row) {
        // The second argument is the type number of the item, not its position; setItem() below
        // decides where it goes.
        auto *item = new QTableWidgetItem(initial.at(row), row);
        item->setFlags(Qt::ItemIsEnabled);
        // Keyed by pin number, so row 0 is stored under pin 3. The table owns the item once
        // setItem() has taken it.
        m_pinItems.insert(row + 3, item);
        table->setCellWidget(row, 0,
                             WireConnectionDialog::createPictureLabel(table, WireConnectionDialog::picturePath(QLatin1String(pinColours[row]))));
        table->setItem(row, 1, item);
    }
}

// Works out all pins from scratch on each call. The steps run from general to special and a later
// one overwrites an earlier one, so their order is part of the rules. The table is touched only at
// the end, when the map is final.
void FunctionSelector::pinAssignTableChanged()
{
    QMap<int, QString> pin;
    const auto name = [this](const char *key) { return signalName(QLatin1String(key)); };
    // Pins that no step below claims stay NC.
    for (int p = 3; p <= 20; ++p)
        pin[p] = name("nc");
    pin[3] = name("ossd1");
    pin[4] = name("ossd2");
    pin[5] = name("warning1");
    pin[6] = name("warning2");
    pin[7] = name("inA");
    pin[12] = invertedText('A');

    const bool dual = ui->sensing->isDualProtection();
    const bool edmOn = ui->edmCheck->isChecked();
    // With a single protection the EDM box alone is enough; with dual protection the first EDM
    // must also be ticked on its page. The second EDM exists only with dual protection.
    const bool edm1 = edmOn && (!dual || ui->edm->isEdm1Checked());
    const bool edm2 = edmOn && dual && ui->edm->isEdm2Checked();
    const bool muting = ui->mutingCheck->isChecked();
    const bool muting1 = muting && ui->muting->isChecked(Protection1);
    const bool muting2 = muting && dual && ui->muting->isChecked(Protection2);
    const int areas = ui->sensing->definedAreaCount();
    const bool fixed = ui->sensing->inputModeType() == 1;

    // An input takes two wires, the second five pins above the first: IN_B on pin 8 has its
    // inverse on pin 13.
    const auto input = [&pin, &name](int upper, const char *key, char inverted) {
        pin[upper] = name(key);
        pin[upper + 5] = invertedText(inverted);
    };
    const AreaSelectionInputs areaInputs(areas, fixed, dual, muting);
    // Input A was assigned above as the default, so here it is taken away, while B to E are added
    // when used.
    if (!areaInputs.isUsed(AreaSelectionInputs::InputA)) {
        pin[7] = name("nc");
        pin[12] = name("nc");
    }
    if (areaInputs.isUsed(AreaSelectionInputs::InputB))
        input(8, "inB", 'B');
    if (areaInputs.isUsed(AreaSelectionInputs::InputC))
        input(9, "inC", 'C');
    if (areaInputs.isUsed(AreaSelectionInputs::InputD))
        input(10, "inD", 'D');
    if (areaInputs.isUsed(AreaSelectionInputs::InputE))
        input(11, "inE", 'E');
    // The second protection needs its own pair of OSSDs, which displaces the two warning outputs.
    if (dual) {
        pin[5] = name("ossd3");
        pin[6] = name("ossd4");
    }
    // Runs after the area inputs because EDM takes over the wires of input E, pins 11 and 16.
    if (edm1)
        pin[11] = name("edm1");
    if (edm2)
        pin[16] = name("edm2");

    const bool auxPresent = ui->sensing->isAuxOutput1Present();
    const bool interlock = ui->interlockCheck->isChecked();
    const bool interlock1 = interlock && ui->interlock->isChecked(Protection1);
    const bool interlock2 = interlock && dual && ui->interlock->isChecked(Protection2);
    // Reset wires for the interlock. The reset requests on pins 19 and 20 also need a model with
    // auxiliary outputs.
    if (!muting) {
        if (interlock1) {
            pin[17] = name("reset1");
            if (auxPresent)
                pin[19] = name("resReq1");
        }
        if (interlock2) {
            pin[18] = name("reset2");
            if (auxPresent)
                pin[20] = name("resReq2");
        }
    }

    AbstractEncoderInputSettingWidget *encoder = ui->encoderInput;
    if (ui->encoderInputCheck->isChecked()) {
        const int patterns = encoder->patternCount();
        int bits = 0;
        // Counts the bits needed to number the patterns from 0. Five patterns give 4, 2, 1, so
        // three bits; two patterns need one bit, and one or none needs no bit.
        for (int value = patterns - 1; value > 0; value >>= 1)
            ++bits;
        if (patterns <= 1)
            bits = 0;
        // The selection bits go to A, then B, then E. C and D are passed over because encoders 1
        // and 2 take pins 9, 10, 14 and 15 below.
        if (bits == 3)
            input(11, "inE", 'E');
        if (bits == 3 || bits == 2)
            input(8, "inB", 'B');
        if (bits >= 1 && bits <= 3)
            input(7, "inA", 'A');
        pin[9] = name("encA1");
        pin[14] = name("encA2");
        pin[10] = name("encB1");
        pin[15] = name("encB2");
        if (encoder->isInputEUsed()) {
            input(11, "inE", 'E');
            // Encoders 3 and 4 are placed by their combination value: 1 means pins 11 and 16, 2
            // means pins 17 and 18, and 0 means pins 8 and 13. If both have the same value,
            // encoder 4 is written last and stays. A slave gets neither.
            if (!m_isSlave) {
                if (encoder->inputCombination3() == 1) {
                    pin[11] = name("encA3");
                    pin[16] = name("encB3");
                }
                if (encoder->inputCombination4() == 1) {
                    pin[11] = name("encA4");
                    pin[16] = name("encB4");
                }
            }
        } else {
            // Replaces whatever the steps above left on the pair of input E; of those signals only
            // EDM1 is put back.
            pin[11] = edm1 ? name("edm1") : name("nc");
            pin[16] = name("nc");
        }
        bool ended = false;
        if (encoder->hasInputCombination2()) {
            if (m_isSlave) {
                ended = true;
            } else {
                if (encoder->inputCombination3() == 2) {
                    pin[17] = name("encA3");
                    pin[18] = name("encB3");
                }
                if (encoder->inputCombination4() == 2) {
                    pin[17] = name("encA4");
                    pin[18] = name("encB4");
                }
            }
        }
        // Value 0 counts only while the encoder 3/4 inputs are switched on.
        if (!ended && !m_isSlave && encoder->isEncoderInput34Checked()) {
            if (encoder->inputCombination3() == 0) {
                pin[8] = name("encA3");
                pin[13] = name("encB3");
            }
            if (encoder->inputCombination4() == 0) {
                pin[8] = name("encA4");
                pin[13] = name("encB4");
            }
        }
    } else if (!interlock) {
        // Reached with both encoder input and interlock off. Muting 1 then uses pins 9, 10, 15 and
        // 17, and muting 2 uses 8, 13, 14 and 18, so the two can be active together.
        if (muting1) {
            pin[17] = name("reset1");
            if (auxPresent)
                pin[19] = name("mutOut1");
            pin[10] = name("muting1");
            pin[15] = name("muting2");
            pin[9] = name("override1");
        }
        if (muting2) {
            pin[18] = name("reset2");
            if (auxPresent)
                pin[20] = name("mutOut2");
            pin[8] = name("muting3");
            pin[13] = name("muting4");
            pin[14] = name("override2");
        }
    }

    if (ui->masterSlaveCheck->isChecked()) {
        // Without its own OSSD outputs the unit leaves these wires unconnected, whatever was
        // assigned before.
        if (!ui->masterSlave->useOssdOutputs()) {
            for (int p : {3, 4, 5, 6, 11, 17, 19})
                pin[p] = name("nc");
        }
        // A slave has no area or encoder wires of its own. Pins 11 and 16 are decided anew here,
        // after the step above may have cleared pin 11.
        if (m_isSlave) {
            for (int p : {7, 8, 9, 10, 12, 13, 14, 15})
                pin[p] = name("nc");
            pin[11] = edm1 ? name("edm1") : name("nc");
            pin[16] = edm2 ? name("edm2") : name("nc");
        }
    }

    // The chosen auxiliary signal fills pin 19 or 20 only when neither interlock nor muting of
    // that protection is active, and only for a selection above 0.
    if (auxPresent) {
        if (!interlock1 && !muting1 && ui->sensing->auxOutput1() > 0)
            pin[19] = ui->sensing->auxOutput1Text();
        if (!interlock2 && !muting2 && ui->sensing->auxOutput2() > 0)
            pin[20] = ui->sensing->auxOutput2Text();
    }

    for (int p = 3; p <= 20; ++p) {
        // The lookup gives null as long as buildPinTable() has not run, so an early call changes
        // nothing.
        if (QTableWidgetItem *item = m_pinItems.value(p)) {
            item->setText(pin.value(p));
            // Setting the same flags again would only make the table repaint the pin.
            if (item->flags() != Qt::ItemIsEnabled)
                item->setFlags(Qt::ItemIsEnabled);
        }
    }
}

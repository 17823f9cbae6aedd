// The error-code tables of the three scanner models: texts by code, the codes that have a
// text at all, and the translation context each text is looked up in.

#include "sensor/errors/errordetail_mzc.h"
#include "sensor/errors/errordetail_rv.h"
#include "sensor/errors/errordetail_rva.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

// Looks at the tables from three sides: textByCode samples single codes with their wording,
// codesWithText compares the whole set of keys, so a missing or extra code shows even where no row
// samples it, and the last slot tells through a marking translator which table a text came from.
// Qt Test pairs each slot with the _data slot of the same name.
class TestErrorDetail : public QObject
{
    Q_OBJECT

private slots:
    void textByCode_data();
    void textByCode();
    void codesWithText_data();
    void codesWithText();
    void modelAndVersion();
    void textsAreLookedUpInTheirTablesContext();
};

namespace {

// Whole expected texts, the cause and the remedy joined by a newline. The rows compare them
// exactly, so a changed letter in a table fails here.
const char internal[] = "Internal system error.\nManufacturer intervention needed.";
const char contaminated[] = "Optical window is contaminated.\nClean the optical window.";
const char inputArea[] = "Input area is out of range.\nCheck the active area count settings or the area input signals.";
const char disparity[] = "Encoders disparity exceeds the time limit.\nCheck the encoder and the settings.";
const char configuration[] = "Error related to the device configuration.\nReconfigure the device.";

// The numbers are the ones the tables answer from sensorModel(), which modelAndVersion checks.
// Callers use the result at once without a null check, so data rows must keep to 0, 1 and 2.
std::unique_ptr<AbstractErrorDetail> tableOf(int model)
{
    switch (model) {
    case 0: return std::make_unique<ErrorDetail_RV>();
    case 1: return std::make_unique<ErrorDetail_MZC>();
    case 2: return std::make_unique<ErrorDetail_RVA>();
    }
    return nullptr;
}

// Both ends belong to the range, in ascending order: range(65, 255) gives 191 codes. A last below
// first gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> codes;
    for (int code = first; code <= last; ++code)
        codes.append(code);
    return codes;
}

// Prefixes every text with the context it was asked for.
class ContextMarkingTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call this translator empty; answering
    // false makes installTranslator accept it as one with translations.
    bool isEmpty() const override { return false; }
    // Context ErrorDetail_RV with "Laser error." becomes "[ErrorDetail_RV]Laser error.". The
    // disambiguation and the plural number play no part.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QLatin1String(context) + QLatin1Char(']') + QLatin1String(sourceText);
    }
};

} // namespace

// The rows sit at the ends of the code ranges, at codes without a text and where the models
// disagree: code 85 is an internal error for RV but an input area error for MZC.
void TestErrorDetail::textByCode_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text"); // null: the code has no entry

    QTest::newRow("RV 64, below the codes") << 0 << 64 << QString();
    QTest::newRow("RV 65, first code") << 0 << 65 << QString(internal);
    QTest::newRow("RV 255, last code") << 0 << 255 << QString(internal);
    QTest::newRow("RV 256, above the codes") << 0 << 256 << QString();
    // Qt Test streams a plain literal as a QString, so it fits the text column without a
    // conversion written out.
    QTest::newRow("RV 69") << 0 << 69 << "Sensor configuration is incomplete.\nReconfigure the sensor.";
    QTest::newRow("RV 85 is internal") << 0 << 85 << QString(internal);
    QTest::newRow("RV 86") << 0 << 86 << QString(inputArea);
    QTest::newRow("RV 92") << 0 << 92 << QString(disparity);
    QTest::newRow("RV 100") << 0 << 100
                            << "Communication error between the master and slave units.\nCheck the master/slave connection.";
    QTest::newRow("RV 110 laser") << 0 << 110 << "Laser error.\nManufacturer intervention needed.";
    QTest::newRow("RV 124 text alone") << 0 << 124 << "OSSD current exceeds the specification.";
    QTest::newRow("RV 128") << 0 << 128 << "Master unit is reporting error.\nCheck the error code on master unit.";
    QTest::newRow("RV 168") << 0 << 168 << "OSSD(s) diagnostic error.\nCheck the OSSD(s) connection.";
    QTest::newRow("RV 170") << 0 << 170
                            << "Distance to the reference object has changed.\n"
                               "Check for sensor's displacement and the absence of reference object.";
    QTest::newRow("RV 171 is internal") << 0 << 171 << QString(internal);
    QTest::newRow("RV 177") << 0 << 177 << QString(contaminated);
    QTest::newRow("RV 206 text alone") << 0 << 206 << "Optical window calibration is incomplete after replacement.";
    QTest::newRow("RV 231 is internal") << 0 << 231 << QString(internal);
    QTest::newRow("RV 241") << 0 << 241 << "SD card file content error.\nCheck the setting file in the SD card.";

    // MZC differs in its range as well: its last code is 239, where RV and RVA go on to 255, and
    // 100, 125, 128 and 176 are gaps inside it.
    QTest::newRow("MZC 64") << 1 << 64 << QString();
    QTest::newRow("MZC 65") << 1 << 65 << QString(internal);
    QTest::newRow("MZC 85 reads like 86") << 1 << 85 << QString(inputArea);
    QTest::newRow("MZC 86") << 1 << 86 << QString(inputArea);
    QTest::newRow("MZC 100 has none") << 1 << 100 << QString();
    QTest::newRow("MZC 107 laser") << 1 << 107 << "Laser error.\nManufacturer intervention needed.";
    QTest::newRow("MZC 108 is internal") << 1 << 108 << QString(internal);
    QTest::newRow("MZC 125 has none") << 1 << 125 << QString();
    QTest::newRow("MZC 126") << 1 << 126 << "Sensor reset input error.\nCheck the reset input signal.";
    QTest::newRow("MZC 127") << 1 << 127 << "Communication reset input error.\nCheck the reset input signal.";
    QTest::newRow("MZC 128 has none") << 1 << 128 << QString();
    QTest::newRow("MZC 171") << 1 << 171 << "Communication error.\nCheck the connection line with the master controller.";
    QTest::newRow("MZC 176 has none") << 1 << 176 << QString();
    QTest::newRow("MZC 206 text alone") << 1 << 206 << "Optical window calibration is incomplete after replacement.";
    QTest::newRow("MZC 239") << 1 << 239 << QString(internal);
    QTest::newRow("MZC 240 has none") << 1 << 240 << QString();
    QTest::newRow("MZC 255 has none") << 1 << 255 << QString();

    // Codes that RVA replaces stand beside codes it takes over from RV, so both a lost replacement
    // and an unwanted one fail a row.
    QTest::newRow("RVA 79 text alone") << 2 << 79
                                       << "Encoder is unstable, please check the noise or the connection state of the encoder.";
    QTest::newRow("RVA 80") << 2 << 80 << QString(disparity);
    QTest::newRow("RVA 92 keeps the RV text") << 2 << 92 << QString(disparity);
    QTest::newRow("RVA 146") << 2 << 146 << QString(internal);
    QTest::newRow("RVA 149 keeps the RV text") << 2 << 149 << "OSSD(s) diagnostic error.\nCheck the OSSD(s) connection.";
    QTest::newRow("RVA 183 is internal") << 2 << 183 << QString(internal);
    QTest::newRow("RVA 184 is internal") << 2 << 184 << QString(internal);
    QTest::newRow("RVA 185 still contaminated") << 2 << 185 << QString(contaminated);
    QTest::newRow("RVA 190 still contaminated") << 2 << 190 << QString(contaminated);
    QTest::newRow("RVA 200 as written") << 2 << 200
                                        << "Multuple masters are detected in the system, please check the "
                                           "configuration of all devices.";
    QTest::newRow("RVA 203 as written") << 2 << 203
                                        << "Encoder input settingis different on master and slave, please check "
                                           "the device configuration.";
    QTest::newRow("RVA 205 without final period") << 2 << 205
                                                  << "Encoder pattern setting is different on master and slave, "
                                                     "please check the device configuration";
    QTest::newRow("RVA 231") << 2 << 231 << QString(configuration);
    QTest::newRow("RVA 233 is internal") << 2 << 233 << QString(internal);
    QTest::newRow("RVA 256") << 2 << 256 << QString();
}

void TestErrorDetail::textByCode()
{
    QFETCH(int, model);
    QFETCH(int, code);
    QFETCH(QString, text);

    // The hash is held by value because the table object is a temporary that is gone after this
    // statement.
    const QHash<int, QString> table = tableOf(model)->errorDetails();
    // Checked apart from the text: value() gives a null string for a missing code, which compares
    // equal to an empty one, so an entry with an empty text would otherwise pass as no entry.
    QCOMPARE(table.contains(code), !text.isNull());
    QCOMPARE(table.value(code), text);
}

void TestErrorDetail::codesWithText_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("codes");

    // 175 codes from 65 to 239, less the four gaps, leaves 171.
    QList<int> mzc = range(65, 239);
    for (int code : {100, 125, 128, 176})
        mzc.removeOne(code);
    QTest::newRow("RV") << 0 << range(65, 255);
    QTest::newRow("MZC") << 1 << mzc;
    QTest::newRow("RVA") << 2 << range(65, 255);
}

void TestErrorDetail::codesWithText()
{
    QFETCH(int, model);
    QFETCH(QList<int>, codes);

    QList<int> keys = tableOf(model)->errorDetails().keys();
    // A hash gives its keys in no fixed order, while the expected list ascends and lists compare
    // position by position.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, codes);
}

// Each table has to name the model it was made for, and all three answer -1 as their version type.
void TestErrorDetail::modelAndVersion()
{
    for (int model : {0, 1, 2}) {
        const auto table = tableOf(model);
        QCOMPARE(table->sensorModel(), model);
        QCOMPARE(table->versionType(), -1);
    }
}

void TestErrorDetail::textsAreLookedUpInTheirTablesContext()
{
    ContextMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The three hashes are filled while the translator is installed and keep the marked texts
    // after it is removed.
    const QHash<int, QString> rv = ErrorDetail_RV().errorDetails();
    const QHash<int, QString> mzc = ErrorDetail_MZC().errorDetails();
    const QHash<int, QString> rva = ErrorDetail_RVA().errorDetails();
    // Removed before the first comparison, since a failing QCOMPARE leaves the function at once.
    QCoreApplication::removeTranslator(&translator);

    // The mark stands before each half: cause and remedy are looked up as two source texts and
    // joined afterwards.
    QCOMPARE(rv.value(65), "[ErrorDetail_RV]Internal system error.\n[ErrorDetail_RV]Manufacturer intervention needed.");
    QCOMPARE(mzc.value(65), "[ErrorDetail_MZC]Internal system error.\n[ErrorDetail_MZC]Manufacturer intervention needed.");
    // RVA starts from the RV table: untouched codes keep the RV context, replaced ones use its own.
    QCOMPARE(rva.value(65), rv.value(65));
    // Without the mark this text reads the same as that of code 65, so only the context shows that
    // RVA wrote its own entry.
    QCOMPARE(rva.value(183), "[ErrorDetail_RVA]Internal system error.\n[ErrorDetail_RVA]Manufacturer intervention needed.");
    QCOMPARE(rva.value(124), "[ErrorDetail_RV]OSSD current exceeds the specification.");
    QCOMPARE(rva.value(79),
             "[ErrorDetail_RVA]Encoder is unstable, please check the noise or the connection state of the encoder.");
}

// Creates a QCoreApplication, which installing a translator needs, but no GUI application, so the
// test runs without a display.
QTEST_GUILESS_MAIN(TestErrorDetail)
#include "tst_errordetail.moc"

/*
 * Drives the transmit page through simulated keys, mouse clicks, the clipboard and scripted dialog
 * answers, and checks what it shows and what it writes to disk. Before each test init() builds a
 * fresh temporary folder, prompts, scanner handle, settings, area model and page, and cleanup()
 * takes them down in reverse. Save tests run preparePage() first, because it gives all parties the
 * same model and version and leaves one complete row, and then clickSave(). The written files are
 * judged by reading them back with a separate handle and a separate file manager, so writer and
 * reader share no state. Failure tests compare the folder listing, the old file contents and the
 * typed row instead.
 */
#include "workflow/transmit/filetransmitwidget.h"

#include "files/managers/fileareamanager.h"
#include "handletestsupport.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/definitionfilecipher.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "scriptedprompts.h"
#include "shippedlanguage.h"
#include "sensor/handle/safetysensor.h"
#include "testwaits.h"
#include "workflow/transmit/serialnumberwidget.h"
#include "zwkeys.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Both texts are compared in full with the message boxes, so a change of wording on the page has
// to be repeated here.
const QString sdFailure = QStringLiteral("SD card settings could not be saved.");
const QString succeeded = QStringLiteral("Transmission succeeded.");

QByteArray transmitFileBytes(const QString &path)
{
    // An unreadable file gives an empty array, just as an empty file does. Callers compare with
    // non-empty contents, so a missing file still fails the comparison.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeTransmitBytes(const QString &path, const QByteArray &bytes)
{
    // A short write counts as failure. The file is closed when the object leaves the scope, so the
    // contents are on disk before the caller goes on.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry of the folder, hidden ones included.
QStringList folderEntries(const QString &folder)
{
    // Hidden entries are listed so that a leftover temporary file with a leading dot shows up in
    // the comparison.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Sorts by character code, whatever order the file system or locale gives. The hyphen comes
    // before the underscore, so "sd-conf.qvr" precedes "sd_conf.rwmkt" in the expected lists.
    names.sort();
    return names;
}

// A copy of the shipped definition files whose "FileTransmitModel" objects are `model`.
bool copyDefinitionsWithNames(const QString &from, const QString &to, const QByteArray &model)
{
    // Walks the source tree and rewrites just those ".set" files whose decoded payload mentions
    // the object; other files are copied byte for byte. The first folder or file that cannot be
    // written ends the copy with false and leaves a partial tree behind.
    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);
    // The match ends at the first closing brace, so it covers a flat object only. A nested object
    // inside it would be cut in the middle and leave broken JSON.
    const QRegularExpression names(QStringLiteral("\"FileTransmitModel\"\\s*:\\s*\\{[^}]*\\}"));
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // The remainder after the source folder keeps its leading slash: with from "/x/plugins",
        // the file "/x/plugins/a/b.set" lands at to + "/a/b.set".
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        QByteArray bytes = transmitFileBytes(source);
        // Only ".set" files are decoded. For the rest the payload stays empty, the test below is
        // false and the raw bytes are written.
        const QByteArray payload = source.endsWith(QLatin1String(".set")) ? cipher.readDefinitionFile(source) : QByteArray();
        if (payload.contains("FileTransmitModel")) {
            QString text = QString::fromUtf8(payload);
            text.replace(names, QStringLiteral("\"FileTransmitModel\": ") + QString::fromUtf8(model));
            // The changed text has to be encoded again in the definition file format, since the
            // manager reads the copy as it reads the shipped files.
            bytes = cipher.encodeFile(text.toUtf8(), DefinitionFileCipher::Compressed | DefinitionFileCipher::Digest, 0x42);
        }
        if (!writeTransmitBytes(target, bytes))
            return false;
    }
    return true;
}

} // namespace

// The file output of the Transmit step on the offscreen page: typing, clipboard, SD-card lists,
// and saves into a temporary folder through the scanner handle and a file manager.
class TestFileTransmitWidget : public QObject
{
    Q_OBJECT

private:
    // The page works with raw pointers to the handle, settings and areas held here, so these must
    // outlive it. The declaration order is the order of creation in init().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SafetySensor> m_sensor;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_settings;
    std::unique_ptr<AreaTableModel> m_areas;
    std::unique_ptr<FileTransmitWidget> m_page;

    // The accessors look the widgets up by object name on each call, so they stay right after rows
    // are added or removed. Renaming an object on the page makes the lookup return null.
    QTableWidget *table() const { return m_page->findChild<QTableWidget *>(QStringLiteral("deviceTable")); }
    QSpinBox *deviceCount() const { return m_page->findChild<QSpinBox *>(QStringLiteral("deviceCount")); }
    QPushButton *saveButton() const { return m_page->findChild<QPushButton *>(QStringLiteral("saveButton")); }
    QCheckBox *excludeIp() const { return m_page->findChild<QCheckBox *>(QStringLiteral("excludeIp")); }
    QLabel *note() const { return m_page->findChild<QLabel *>(QStringLiteral("note")); }
    QString title() const { return m_page->findChild<QGroupBox *>(QStringLiteral("fileTransmitGroupBox"))->title(); }
    SerialNumberWidget *serialRow(int row) const
    {
        // Column 0 holds a composite widget with a label and a line edit, column 1 a plain line
        // edit. Fetch them again after the row count changes, because removed rows take their
        // widgets with them.
        return qobject_cast<SerialNumberWidget *>(table()->cellWidget(row, 0));
    }
    QLineEdit *serial(int row) const { return serialRow(row)->lineEdit(); }
    QLineEdit *password(int row) const { return qobject_cast<QLineEdit *>(table()->cellWidget(row, 1)); }
    QString path(const QString &name) const { return m_dir->filePath(name); }

    void type(QLineEdit *field, const QString &text)
    {
        // Sends real key events instead of calling setText(), so the field's own filtering of
        // characters applies. The field is not cleared first: text goes in at the caret.
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    void fillRow(int row, const QString &serialText, const QString &passwordText)
    {
        type(serial(row), serialText);
        type(password(row), passwordText);
    }

    // The page of a model, on the test's settings and areas, with one complete row; on the
    // test's handle unless another is given.
    void preparePage(SensorTypeInformation::SensorModel model, int versionType, SafetySensor *sensor = nullptr)
    {
        // Tests that need a scanner to answer pass their own handle; the others use the one from
        // init().
        if (!sensor)
            sensor = m_sensor.get();
        // The same model and version go to the plugins manager, the handle, the area model and the
        // page. Keep the four in step, since a save involves all of them.
        PluginsManager::instance()->setModelAndVersion(int(model), versionType);
        sensor->setVersionType(versionType, model);
        m_areas->setVersionType(versionType, model);
        m_areas->updateRegionFactory();
        m_areas->setRegionCount(3);
        m_areas->setItemCount(2);
        m_page->setSensor(sensor);
        m_page->setVersionType(versionType, model);
        // Only pointers are handed over; the test keeps ownership of settings and areas and can
        // still change them before it saves.
        m_page->setTransmitData(m_settings.get(), m_areas.get());
        // Seven and eight digits are the smallest complete row for the normal type, which is what
        // enables Save.
        fillRow(0, QStringLiteral("1234567"), QStringLiteral("12345678"));
        // A failed check here leaves only this helper. The calling test carries on, although it is
        // already marked as failed.
        QVERIFY(saveButton()->isEnabled());
    }

    // Save clicked, the folder dialog answered with the temporary folder.
    void clickSave()
    {
        // The answer has to be queued before the click, because the folder dialog is opened and
        // answered while the click is being handled.
        m_prompts->fileAnswers = QStringList{m_dir->path()};
        QTest::mouseClick(saveButton(), Qt::LeftButton);
    }

    QStringList messages() const { return m_prompts->messageTexts(); }

    // The handle after a save: its own or earlier area model back, no device records.
    void verifyHandleRestored(AreaTableModel *before)
    {
        // A handle without a protocol's area model is compared through its own one. The check is
        // on pointer identity, so an equal copy left in place would fail.
        QCOMPARE(m_sensor->areaModel() ? m_sensor->areaModel() : m_sensor->ownAreaModel(), before);
        QVERIFY(m_sensor->ownAreaModel());
        QVERIFY(m_sensor->sdCardInfo().isEmpty());
    }

    // The device information file read back by a handle of the model.
    SDCardSettings readInfo(const QString &file, SensorTypeInformation::SensorModel model, int versionType)
    {
        // A fresh handle is used so that nothing remembered from the save can stand in for file
        // contents. On failure the result is empty, and the callers' check for one target then
        // fails.
        SafetySensor reader;
        reader.setVersionType(versionType, model);
        // The spy must exist before the read, since the signal is expected by the time the read
        // call returns.
        QSignalSpy ready(&reader, &SafetySensor::sdCardInfoReady);
        if (!reader.readSdCardInfoFile(file) || ready.count() != 1)
            return SDCardSettings();
        return ready.first().first().value<SDCardSettings>();
    }

    QString savedUserName(const QString &file)
    {
        // The name arrives through a signal during open() and is copied there, so the settings
        // pointer is not used afterwards. A file that does not open gives a marker text, which
        // differs from a file opened with an empty name.
        AreaTableModel areas;
        areas.updateRegionFactory();
        FileAreaManager reader;
        reader.setAreaModel(&areas);
        QString userName;
        connect(&reader, &FileAreaManager::sensorSettingsChanged, this,
                [&userName](SafetyData::SafetySensorSettings *settings) { userName = settings->generalSetting()->userName(); });
        quint64 unsupported = 0;
        return reader.open(file, unsupported) ? userName : QStringLiteral("(not opened)");
    }

private slots:
    void initTestCase()
    {
        // Sends the standard paths to Qt's test locations, so a run does not read or change the
        // user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // The same text is expected as the message box title in pasteBeyondTheListFillsNothing().
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
    }

    // Runs before every test function and again before each of its data rows, so no row sees text,
    // files or prompts left by another.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_sensor = std::make_unique<SafetySensor>();
        m_settings = std::make_unique<SafetyData::SafetySensorSettings>(nullptr);
        // This name is the mark that savedUserName() and the SW07 check look for in the written
        // files.
        m_settings->generalSetting()->setUserName(QStringLiteral("Installer"));
        m_areas = std::make_unique<AreaTableModel>();
        m_page = std::make_unique<FileTransmitWidget>();
        m_page->show();
        // Key and mouse events need a window that is really shown, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void cleanup()
    {
        // The page goes first because it still points at the areas, settings and handle released
        // after it.
        m_page.reset();
        m_areas.reset();
        m_settings.reset();
        m_sensor.reset();
        m_prompts.reset();
        m_dir.reset();
        // The manager is a singleton and would carry its model and definitions into the next test.
        // The folder override is dropped as well, since unusableNamesTouchNothing() sets it to a
        // folder that is deleted when that test ends.
        PluginsManager::destroyInstance();
        PluginsManager::setPluginsFolderOverride(QString());
    }

    // Cells keep their own characters and lengths; a refused key leaves text and caret.
    void typing_data()
    {
        // Each row puts the caret at a place in the text, types, and gives the expected text and
        // caret. In "digit taken", a 9 typed at position 2 of "1234" gives "12934" with the caret
        // at 3.
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("normal: letter refused") << false << 0 << "1234" << 2 << "x" << "1234" << 2;
        QTest::newRow("normal: digit taken") << false << 0 << "1234" << 2 << "9" << "12934" << 3;
        // The seventh digit fills the cell, so an eighth is dropped and does not push another one
        // out.
        QTest::newRow("normal: eighth digit refused") << false << 0 << "1234567" << 7 << "8" << "1234567" << 7;
        QTest::newRow("normal: blank refused") << false << 0 << "12" << 1 << " " << "12" << 1;
        QTest::newRow("plus: letters taken") << true << 0 << "H123" << 4 << "Ab" << "H123Ab" << 6;
        QTest::newRow("plus: symbol refused") << true << 0 << "H123" << 1 << "-" << "H123" << 1;
        QTest::newRow("plus: first and last letters and digits taken") << true << 0 << "H1" << 2 << "AZaz09" << "H1AZaz09" << 8;
        // The character is a letter in Unicode but not in ASCII, so a filter that accepts any
        // letter would let it through.
        QTest::newRow("plus: non-ASCII letter refused") << true << 0 << "H123" << 4 << QString(QChar(0xE9)) << "H123" << 4;
        QTest::newRow("password: letter refused") << false << 1 << "1234" << 4 << "a" << "1234" << 4;
        QTest::newRow("password: ninth digit refused") << false << 1 << "12345678" << 8 << "9" << "12345678" << 8;
    }

    void typing()
    {
        QFETCH(bool, plus);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        // The type is set before the field is fetched, as it decides which characters and how many
        // the serial cell takes.
        m_page->setSerialPlusType(plus);
        QLineEdit *field = column == 0 ? serial(0) : password(0);
        // The starting text is typed too, so it must itself be acceptable to the cell, or the row
        // fails for the wrong reason.
        type(field, before);
        field->setCursorPosition(caret);
        // Key events carrying the characters, non-ASCII ones included.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Text and caret are checked together: a refused key that still moved the caret would
        // otherwise go unseen.
        QCOMPARE(field->text(), after);
        QCOMPARE(field->cursorPosition(), caretAfter);
    }

    void saveNeedsCompleteRows_data()
    {
        // The rows sit on the limits: a normal serial number needs 7 digits, serial-plus is tried
        // at 7, 8 and 16 characters, and the password needs 8. "H123456" has 7 characters, enough
        // for the normal length but too short for serial-plus.
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("serialText");
        QTest::addColumn<QString>("passwordText");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("normal 7 + 8") << false << "1234567" << "12345678" << true;
        QTest::newRow("normal 6 + 8") << false << "123456" << "12345678" << false;
        QTest::newRow("normal 7 + 7") << false << "1234567" << "1234567" << false;
        QTest::newRow("plus 7 + 8") << true << "H123456" << "12345678" << false;
        QTest::newRow("plus 8 + 8") << true << "H1234567" << "12345678" << true;
        QTest::newRow("plus 16 + 8") << true << "H1234567890ABCDE" << "12345678" << true;
        QTest::newRow("plus 8 + 7") << true << "H1234567" << "1234567" << false;
    }

    void saveNeedsCompleteRows()
    {
        QFETCH(bool, plus);
        QFETCH(QString, serialText);
        QFETCH(QString, passwordText);
        QFETCH(bool, enabled);
        m_page->setSerialPlusType(plus);
        // The page starts with one empty row, and an empty row counts as incomplete.
        QVERIFY(!saveButton()->isEnabled());
        fillRow(0, serialText, passwordText);
        QCOMPARE(saveButton()->isEnabled(), enabled);
        // A new row is empty: Save waits for it, and its serial cell is one of the type.
        deviceCount()->setValue(2);
        QVERIFY(!saveButton()->isEnabled());
        QCOMPARE(serialRow(1)->isLabelVisible(), !plus);
        QCOMPARE(serial(1)->maxLength(), plus ? 16 : 7);
        // Dropping the empty second row must bring back the earlier answer, so Save is judged on
        // the rows present now.
        deviceCount()->setValue(1);
        QCOMPARE(saveButton()->isEnabled(), enabled);
    }

    // A count typed into the spin box takes effect once it is entered: the rows already filled
    // stay, whatever smaller number the count passes through while it is typed.
    void typedCountKeepsFilledRows_data()
    {
        // The first two rows pass through 1 and 2 on the way to 12 and 20. If each key took effect
        // at once, the table would shrink and the filled rows beyond that number would be lost.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");
        QTest::newRow("12 over 3") << "12" << 12;
        QTest::newRow("20 over 3") << "20" << 20;
        QTest::newRow("3 again") << "3" << 3;
    }

    void typedCountKeepsFilledRows()
    {
        QFETCH(QString, typed);
        QFETCH(int, rows);
        // Keyboard focus is given only within an active window, and the entry of the count depends
        // on focus and Return.
        QApplication::setActiveWindow(m_page.get());
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        deviceCount()->setValue(3);
        const QStringList serials{QStringLiteral("1111111"), QStringLiteral("2222222"), QStringLiteral("3333333")};
        const QStringList passwords{QStringLiteral("11111111"), QStringLiteral("22222222"), QStringLiteral("33333333")};
        for (int row = 0; row < 3; ++row)
            fillRow(row, serials.at(row), passwords.at(row));
        deviceCount()->setFocus();
        // With the old value selected, the typed digits replace it; otherwise they would join the
        // 3 already there.
        deviceCount()->selectAll();
        QTest::keyClicks(deviceCount(), typed);
        // Return is what commits the count; until then the table must keep its three rows.
        QTest::keyClick(deviceCount(), Qt::Key_Return);
        QCOMPARE(deviceCount()->value(), rows);
        QCOMPARE(table()->rowCount(), rows);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(serial(row)->text(), serials.at(row));
            QCOMPARE(password(row)->text(), passwords.at(row));
        }
        // Rows added beyond the third are empty, so Save stays enabled only if the count is 3
        // again.
        QCOMPARE(saveButton()->isEnabled(), rows == 3);
    }

    void languageChangeKeepsTypedRows_data()
    {
        // A serial-plus number starting with a digit shows whether a language change wrongly
        // touches the prefix letter. At 16 characters there is no room left, so anything added
        // would cost a typed character.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("typedSerial");
        for (const char *code : {"ja", "zh", "de"}) {
            QTest::addRow("%s, normal", code) << QString::fromLatin1(code) << false << QStringLiteral("1234567");
            QTest::addRow("%s, normal, partly typed", code) << QString::fromLatin1(code) << false << QStringLiteral("123");
            QTest::addRow("%s, serial-plus, leading digit", code)
                << QString::fromLatin1(code) << true << QStringLiteral("12345678");
            QTest::addRow("%s, serial-plus, full length", code)
                << QString::fromLatin1(code) << true << QStringLiteral("9876543210ABCDEF");
        }
    }

    // A language chosen while rows are typed changes the texts only: every serial number and
    // password stays as typed, and so do the records the save would write.
    void languageChangeKeepsTypedRows()
    {
        QFETCH(QString, language);
        QFETCH(bool, plus);
        QFETCH(QString, typedSerial);
        m_page->setSerialPlusType(plus);
        deviceCount()->setValue(2);
        fillRow(0, typedSerial, QStringLiteral("12345678"));
        // The second password has only 4 digits, so unfinished input is covered too and Save is
        // disabled both before and after.
        fillRow(1, plus ? QStringLiteral("H7654321") : QStringLiteral("7654321"), QStringLiteral("8765"));
        QCOMPARE(serial(0)->text(), typedSerial);
        // The records are taken before the change, as the later comparison covers the padded
        // output and not only the visible text.
        const QByteArrayList records = m_page->deviceRecords();
        const bool complete = saveButton()->isEnabled();
        const QString noteBefore = note()->text();

        ShippedLanguage catalogue(language);
        QVERIFY(catalogue.isLoaded());
        QVERIFY(catalogue.choose());
        // Proves that the new language reached the page. Without it, the checks below would also
        // pass if nothing had happened.
        QVERIFY(note()->text() != noteBefore);

        QCOMPARE(serial(0)->text(), typedSerial);
        QCOMPARE(serial(1)->text(), plus ? QStringLiteral("H7654321") : QStringLiteral("7654321"));
        QCOMPARE(password(0)->text(), QStringLiteral("12345678"));
        QCOMPARE(password(1)->text(), QStringLiteral("8765"));
        QCOMPARE(m_page->deviceRecords(), records);
        QCOMPARE(saveButton()->isEnabled(), complete);
    }

    // Normal to serial-plus and back: the prefix letter moves between label and text.
    void typeChangeAdaptsRows()
    {
        fillRow(0, QStringLiteral("1234567"), QStringLiteral("12345678"));
        QCOMPARE(note()->text(), QStringLiteral("Enter 7 digits serial number and 8 digits password."));
        m_page->setSerialPlusType(true);
        // The normal type shows the H as a label beside 7 digits; serial-plus has it in the text.
        // The cell becomes 8 characters long, just enough to keep Save enabled.
        QCOMPARE(serial(0)->text(), QStringLiteral("H1234567"));
        QVERIFY(!serialRow(0)->isLabelVisible());
        QCOMPARE(serial(0)->maxLength(), 16);
        QCOMPARE(note()->text(), QStringLiteral("Enter product serial number and 8 digits password."));
        QVERIFY(saveButton()->isEnabled());
        // A serial-plus record pads the serial number with blanks to 16 characters before the
        // password: 8 + 8 blanks + 8 = 24. The normal record below is 7 + 8 = 15 without padding.
        QCOMPARE(m_page->deviceRecords(), QByteArrayList{QByteArray("H1234567        12345678")});
        m_page->setSerialPlusType(false);
        QCOMPARE(serial(0)->text(), QStringLiteral("1234567"));
        QVERIFY(serialRow(0)->isLabelVisible());
        QCOMPARE(serial(0)->maxLength(), 7);
        QCOMPARE(m_page->deviceRecords(), QByteArrayList{QByteArray("123456712345678")});
        // The title follows the FoE flag alone.
        m_page->setOutputFoeType(true);
        QCOMPARE(title(), QStringLiteral("FoE settings"));
        m_page->setOutputFoeType(false);
        QCOMPARE(title(), QStringLiteral("SD card settings"));
    }

    // Passwords are masked once typed; the copy still carries them.
    void passwordsMaskedAfterEdit()
    {
        // The masking depends on the field losing focus, which takes an active window.
        QApplication::setActiveWindow(m_page.get());
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        type(password(0), QStringLiteral("12345678"));
        // While the field is being edited the digits are shown in clear.
        QCOMPARE(password(0)->displayText(), QStringLiteral("12345678"));
        serial(0)->setFocus();
        QTRY_VERIFY(!password(0)->hasFocus());
        QCOMPARE(password(0)->text(), QStringLiteral("12345678"));
        // Only the display changes: text() keeps the password, while displayText() has 8 mask
        // characters and none of the digits.
        QVERIFY(!password(0)->displayText().contains(QLatin1Char('1')));
        QCOMPARE(password(0)->displayText().size(), 8);
        // An empty serial number adds nothing to a normal record, so only the password is left.
        QCOMPARE(m_page->deviceRecords(), QByteArrayList{QByteArray("12345678")});
    }

    void paste()
    {
        // The third row is filled beforehand to show that a paste writes only the rows it has
        // records for.
        deviceCount()->setValue(3);
        fillRow(2, QStringLiteral("7777777"), QStringLiteral("77777777"));
        QApplication::clipboard()->setText(QStringLiteral("1234567;12345678\nword\n7654321,87654321"));
        QTest::mouseClick(m_page->findChild<QToolButton *>(QStringLiteral("pasteButton")), Qt::LeftButton);
        // The count follows the three clipboard lines, although "word" has a single part and is
        // skipped. The two records fill rows 0 and 1 without a gap, and row 2 keeps its old text.
        QCOMPARE(deviceCount()->value(), 3);
        QCOMPARE(serial(0)->text(), QStringLiteral("1234567"));
        QCOMPARE(password(0)->text(), QStringLiteral("12345678"));
        QCOMPARE(serial(1)->text(), QStringLiteral("7654321"));
        QCOMPARE(password(1)->text(), QStringLiteral("87654321"));
        QCOMPARE(serial(2)->text(), QStringLiteral("7777777"));
        QCOMPARE(password(2)->text(), QStringLiteral("77777777"));
        QVERIFY(m_prompts->messages.isEmpty());

        // Empty parts do not count; cells still keep only their characters.
        QApplication::clipboard()->setText(QStringLiteral(" 1,,2 \n"));
        QTest::mouseClick(m_page->findChild<QToolButton *>(QStringLiteral("pasteButton")), Qt::LeftButton);
        // The closing line feed adds no line, so the count drops to 1. The empty part between the
        // commas is ignored, which makes 1 the serial number and 2 the password.
        QCOMPARE(deviceCount()->value(), 1);
        QCOMPARE(serial(0)->text(), QStringLiteral("1"));
        QCOMPARE(password(0)->text(), QStringLiteral("2"));
    }

    // A clipboard without a line has nothing to paste: the table stays as it was.
    void pasteOfNothingKeepsTheTable_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("empty") << "";
        QTest::newRow("line feeds only") << "\n\n";
    }

    void pasteOfNothingKeepsTheTable()
    {
        QFETCH(QString, clipboard);
        // Rows 0 and 2 are filled, so both a shrunken table and a cleared one would be noticed.
        deviceCount()->setValue(3);
        fillRow(0, QStringLiteral("1111111"), QStringLiteral("11111111"));
        fillRow(2, QStringLiteral("3333333"), QStringLiteral("33333333"));
        QApplication::clipboard()->setText(clipboard);
        QTest::mouseClick(m_page->findChild<QToolButton *>(QStringLiteral("pasteButton")), Qt::LeftButton);
        QCOMPARE(deviceCount()->value(), 3);
        QCOMPARE(table()->rowCount(), 3);
        QCOMPARE(serial(0)->text(), QStringLiteral("1111111"));
        QCOMPARE(password(0)->text(), QStringLiteral("11111111"));
        QCOMPARE(serial(2)->text(), QStringLiteral("3333333"));
        QCOMPARE(password(2)->text(), QStringLiteral("33333333"));
        QVERIFY(m_prompts->messages.isEmpty());
    }

    // A full list fits: all 100 lines count, and a line of three parts is skipped like any line
    // that is not a serial number and a password.
    void pasteOfAFullList()
    {
        QStringList lines;
        for (int i = 0; i < 100; ++i) {
            // Adding i to these bases keeps each serial number at 7 digits and each password at 8,
            // and makes every line recognisable.
            lines << QStringLiteral("%1\t%2").arg(1000000 + i).arg(10000000 + i);
            if (i == 50)
                lines.last() += QStringLiteral("\textra");
        }
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        QTest::mouseClick(m_page->findChild<QToolButton *>(QStringLiteral("pasteButton")), Qt::LeftButton);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(deviceCount()->value(), 100);
        QCOMPARE(table()->rowCount(), 100);
        for (int row = 0; row < 99; ++row) {
            const int line = row < 50 ? row : row + 1;
            QCOMPARE(serial(row)->text(), QString::number(1000000 + line));
            QCOMPARE(password(row)->text(), QString::number(10000000 + line));
        }
        // The count includes the skipped line, which leaves the last of the 100 rows empty.
        QVERIFY(serial(99)->text().isEmpty());
        QVERIFY(password(99)->text().isEmpty());
    }

    void pasteBeyondTheListFillsNothing()
    {
        QStringList lines;
        // One line more than the 100 rows the list can hold.
        for (int i = 0; i < 101; ++i)
            lines << QStringLiteral("1234567\t12345678");
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        QTest::mouseClick(m_page->findChild<QToolButton *>(QStringLiteral("pasteButton")), Qt::LeftButton);
        // The table grows to its limit, but the paste is refused as a whole with a single error,
        // so even the first 100 records are not entered.
        QCOMPARE(deviceCount()->value(), 100);
        QCOMPARE(table()->rowCount(), 100);
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.first().icon, QMessageBox::Critical);
        QCOMPARE(m_prompts->messages.first().title, QStringLiteral("QVR Zonewright"));
        QCOMPARE(m_prompts->messages.first().text, QStringLiteral("The clipboard has records exeeding the list capability"));
        QVERIFY(serial(0)->text().isEmpty());
        QVERIFY(password(0)->text().isEmpty());
    }

    void copy()
    {
        deviceCount()->setValue(2);
        fillRow(0, QStringLiteral("1234567"), QStringLiteral("12345678"));
        fillRow(1, QStringLiteral("7654321"), QStringLiteral("87654321"));
        QTest::mouseClick(m_page->findChild<QToolButton *>(QStringLiteral("copyButton")), Qt::LeftButton);
        // Cells are separated by a tab and every row ends with a line feed, the last one included.
        // The paste tests accept this form as well.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1234567\t12345678\n7654321\t87654321\n"));
    }

    void sdCardList_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("rows");
        // The second row exceeds the list: of 150 entries the first 100 are shown and the rest are
        // dropped.
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("150") << 150 << 100;
    }

    void sdCardList()
    {
        QFETCH(int, entries);
        QFETCH(int, rows);
        type(password(0), QStringLiteral("11112222"));
        SDCardSettings settings;
        // The serial number carries a trailing blank that must not reach the cell, and the
        // password differs from the typed one so that a copied password would show.
        for (int i = 0; i < entries; ++i)
            settings.targets.append(qMakePair(QByteArray::number(1000000 + i) + " ", QByteArray("99998888")));
        m_page->setSDCardSerialNumber(settings);
        QCOMPARE(table()->rowCount(), rows);
        for (int row = 0; row < rows; ++row)
            QCOMPARE(serial(row)->text(), QString::number(1000000 + row));
        // Serial numbers only: the passwords stay as they were.
        QCOMPARE(password(0)->text(), QStringLiteral("11112222"));
        QVERIFY(password(rows - 1)->text().isEmpty());
    }

    void saveSdCardSet_data()
    {
        // The second row has the FoE title on a model that writes SD-card files, which shows that
        // the title flag does not choose the kind of file.
        QTest::addColumn<bool>("foeTitle");
        QTest::addColumn<bool>("withoutIp");
        QTest::newRow("SD card") << false << true;
        QTest::newRow("FoE title, SD-card files") << true << true;
        QTest::newRow("SD card with the IP settings") << false << false;
    }

    void saveSdCardSet()
    {
        QFETCH(bool, foeTitle);
        QFETCH(bool, withoutIp);
        preparePage(SensorTypeInformation::RV, 7);
        m_page->setOutputFoeType(foeTitle);
        QCOMPARE(title(), foeTitle ? QStringLiteral("FoE settings") : QStringLiteral("SD card settings"));
        // The pointer is kept because the save lends the handle another area model and must put
        // this one back.
        AreaTableModel *before = m_sensor->areaModel();
        QVERIFY(before);
        // An earlier set on the card is replaced.
        QVERIFY(writeTransmitBytes(path(QStringLiteral("sd-conf.qvr")), "old"));
        QVERIFY(writeTransmitBytes(path(QStringLiteral("sd_conf.rwmkt")), "old"));
        if (withoutIp)
            QTest::mouseClick(excludeIp(), Qt::LeftButton);
        QCOMPARE(excludeIp()->isChecked(), withoutIp);
        // The spy is set up before the click, since the whole save runs inside it.
        QSignalSpy saved(m_page.get(), &FileTransmitWidget::sdCardSaveSucceeded);
        clickSave();
        QCOMPARE(messages(), QStringList{succeeded});
        QCOMPARE(m_prompts->messages.first().icon, QMessageBox::Information);
        QCOMPARE(saved.count(), 1);
        // Exactly these two names may remain, so this also rules out leftover temporary files.
        QCOMPARE(folderEntries(m_dir->path()), QStringList({"sd-conf.qvr", "sd_conf.rwmkt"}));
        const SDCardSettings info = readInfo(path(QStringLiteral("sd-conf.qvr")), SensorTypeInformation::RV, 7);
        QCOMPARE(info.targets.size(), 1);
        QCOMPARE(info.targets.first().first, QByteArray("1234567"));
        QCOMPARE(info.targets.first().second, QByteArray("12345678"));
        // The IP settings block "09" is left out exactly when the box was checked. Frames: STX,
        // 4 length digits, the request, 4 CRC digits, ETX.
        QStringList requests;
        // The request starts at offset 5, after 1 character for STX and 4 for the length, and is 4
        // characters long.
        for (const QByteArray &frame : info.frames)
            requests << QString::fromLatin1(frame.mid(5, 4));
        // A block that is present in every case shows that the frames were really read; otherwise
        // an empty list would pass as "SW09 left out".
        QVERIFY(requests.contains(QStringLiteral("SW00")));
        QCOMPARE(requests.contains(QStringLiteral("SW09")), !withoutIp);
        QCOMPARE(savedUserName(path(QStringLiteral("sd_conf.rwmkt"))), QStringLiteral("Installer"));
        // The table starts over.
        QCOMPARE(table()->rowCount(), 1);
        QVERIFY(serial(0)->text().isEmpty());
        QVERIFY(password(0)->text().isEmpty());
        QVERIFY(!excludeIp()->isChecked());
        QVERIFY(!saveButton()->isEnabled());
        verifyHandleRestored(before);
    }

    // MZC: FoE files, which the handle of that model reads back; the handle, which had no
    // area model of a protocol, gets its own back.
    void saveFoeSet()
    {
        preparePage(SensorTypeInformation::MZC, 1);
        // Confirms the starting state this case is about: the handle has no area model for the
        // protocol before the save.
        QVERIFY(!m_sensor->areaModel());
        QSignalSpy saved(m_page.get(), &FileTransmitWidget::sdCardSaveSucceeded);
        clickSave();
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.first().text, succeeded);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(folderEntries(m_dir->path()), QStringList({"foe_config.foe", "foe_config.rwt"}));
        const SDCardSettings info = readInfo(path(QStringLiteral("foe_config.foe")), SensorTypeInformation::MZC, 1);
        QCOMPARE(info.targets.size(), 1);
        QCOMPARE(info.targets.first().first, QByteArray("1234567"));
        QVERIFY(!info.frames.isEmpty());
        // The device file carries the page's configuration, not the handle's own: its user name
        // closes the SW07 block, right-justified to 128 characters. Frames: STX, 4 length
        // digits, the request, 4 CRC digits, ETX.
        QByteArray texts;
        // The data start at 9 (1 + 4 + 4), and 14 characters are not data: those 9, the 4 CRC
        // digits and ETX. If no SW07 frame is found, texts stays empty and the size check fails.
        for (const QByteArray &frame : info.frames) {
            if (frame.mid(5, 4) == "SW07")
                texts = frame.mid(9, frame.size() - 14);
        }
        QCOMPARE(texts.size(), 3 * 128);
        // "Installer" has 9 letters, so 119 blanks stand before it in the last of the three
        // 128-character fields.
        QCOMPARE(texts.right(128), QByteArray(128 - 9, ' ') + "Installer");
        QCOMPARE(savedUserName(path(QStringLiteral("foe_config.rwt"))), QStringLiteral("Installer"));
        // The handle had no protocol model before, so its own area model is what must be in place
        // again.
        verifyHandleRestored(m_sensor->ownAreaModel());
        QCOMPARE(m_areas->rowCount(), 2);
    }

    // Names from the definition files that cannot name a file beside the other fail the save
    // before anything in the folder is touched.
    void unusableNamesTouchNothing_data()
    {
        // Each row breaks one rule: a name is missing, is not a string, is empty, or contains a
        // path separator.
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("no project name") << QByteArray(R"({"SensorSDCardName": "sd-conf"})");
        QTest::newRow("no names") << QByteArray("{}");
        QTest::newRow("number") << QByteArray(R"({"SensorSDCardName": "sd-conf", "AppliSDCardName": 5})");
        QTest::newRow("empty") << QByteArray(R"({"SensorSDCardName": "", "AppliSDCardName": "sd_conf"})");
        QTest::newRow("parent folder") << QByteArray(R"({"SensorSDCardName": "../sd-conf", "AppliSDCardName": "sd_conf"})");
        QTest::newRow("sub-folder") << QByteArray(R"({"SensorSDCardName": "sd-conf", "AppliSDCardName": "a/sd_conf"})");
        // The raw string keeps both backslashes, and JSON reads them as one, so the name is a\b.
        QTest::newRow("backslash") << QByteArray(R"({"SensorSDCardName": "sd-conf", "AppliSDCardName": "a\\b"})");
    }

    void unusableNamesTouchNothing()
    {
        QFETCH(QByteArray, model);
        QTemporaryDir definitions;
        QVERIFY(copyDefinitionsWithNames(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"),
                                         definitions.path(), model));
        // The running instance has to go before the folder is changed, so that the next instance()
        // reads the altered copy.
        PluginsManager::destroyInstance();
        PluginsManager::setPluginsFolderOverride(definitions.path());
        preparePage(SensorTypeInformation::RV, 7);
        // Makes sure the altered names are in use. With the shipped names the save would succeed
        // and the test would say nothing about bad ones.
        QCOMPARE(PluginsManager::instance()->fileTransmitModel(), QJsonDocument::fromJson(model).object());
        // Known old contents make it visible if either file is replaced or emptied.
        QVERIFY(writeTransmitBytes(path(QStringLiteral("sd-conf.qvr")), "old scanner file"));
        QVERIFY(writeTransmitBytes(path(QStringLiteral("sd_conf.rwmkt")), "old project file"));
        // A folder that a name with a slash would reach into exists.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("a")));
        QSignalSpy saved(m_page.get(), &FileTransmitWidget::sdCardSaveSucceeded);
        clickSave();
        QCOMPARE(messages(), QStringList{sdFailure});
        QCOMPARE(m_prompts->messages.first().icon, QMessageBox::Warning);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(folderEntries(m_dir->path()), QStringList({"a", "sd-conf.qvr", "sd_conf.rwmkt"}));
        QVERIFY(folderEntries(path(QStringLiteral("a"))).isEmpty());
        QCOMPARE(transmitFileBytes(path(QStringLiteral("sd-conf.qvr"))), QByteArray("old scanner file"));
        QCOMPARE(transmitFileBytes(path(QStringLiteral("sd_conf.rwmkt"))), QByteArray("old project file"));
        // After a failure the typed row stays, so the user need not enter it again.
        QCOMPARE(serial(0)->text(), QStringLiteral("1234567"));
    }

    // The project file cannot take the folder's place: the old scanner file stays byte for byte
    // and no written or temporary file remains.
    void failedProjectKeepsTheOldPair()
    {
        preparePage(SensorTypeInformation::RV, 7);
        AreaTableModel *before = m_sensor->areaModel();
        QVERIFY(writeTransmitBytes(path(QStringLiteral("sd-conf.qvr")), "old scanner file"));
        // A folder with the project file's name blocks that file, while the scanner file alone
        // could still be written. This tells whether the two are replaced as a pair.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sd_conf.rwmkt")));
        QSignalSpy saved(m_page.get(), &FileTransmitWidget::sdCardSaveSucceeded);
        clickSave();
        QCOMPARE(messages(), QStringList{sdFailure});
        QCOMPARE(saved.count(), 0);
        // Both entries were there before, so any additional name would be a remnant of the failed
        // save.
        QCOMPARE(folderEntries(m_dir->path()), QStringList({"sd-conf.qvr", "sd_conf.rwmkt"}));
        QCOMPARE(transmitFileBytes(path(QStringLiteral("sd-conf.qvr"))), QByteArray("old scanner file"));
        QVERIFY(QFileInfo(path(QStringLiteral("sd_conf.rwmkt"))).isDir());
        QCOMPARE(serial(0)->text(), QStringLiteral("1234567"));
        // The row is still complete, so the save can be tried again at once.
        QVERIFY(saveButton()->isEnabled());
        verifyHandleRestored(before);
    }

    // The handle takes the page's configuration for the save only: a configuration read from
    // the scanner afterwards fills the handle's own records and leaves the saved configuration,
    // which is the one being edited, as it was.
    void laterReadLeavesTheSavedConfiguration()
    {
        // This handle is connected to an emulated scanner, because the test needs a real read
        // after the save.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        preparePage(SensorTypeInformation::RV, 7, h.sensor.get());
        // These values are set before the save and are checked again after the read. If the handle
        // still shared the page's records, the scanner's values would replace them.
        m_settings->generalSetting()->setProductID(QStringLiteral("Press 4"));
        m_settings->sensingSetting()->setAreaInputDelay(3);
        QSignalSpy saved(m_page.get(), &FileTransmitWidget::sdCardSaveSucceeded);
        clickSave();
        QCOMPARE(saved.count(), 1);

        // This local variable hides the table() accessor of the class: it is the handle's area
        // model, not the widget on the page.
        AreaTableModel *table = h.sensor->areaModel();
        QVERIFY(table);
        table->setRegionCount(3);
        table->setItemCount(2);
        table->setupReferenceArea(false);
        // Both spies must be in place before the read begins, so that no signal is missed.
        QSignalSpy read(h.sensor.get(), &SafetySensor::sensorSettingsReady);
        QSignalSpy ended(h.sensor.get(), &SafetySensor::readingEnded);
        h.sensor->readConfiguration();
        // The read runs asynchronously, so the results are looked at only after its end has been
        // signalled.
        QVERIFY(ended.wait(TestWaits::operationMs));
        QCOMPARE(read.count(), 1);
        auto *scanner = read.first().first().value<SafetyData::SafetySensorSettings *>();
        QVERIFY(scanner);
        QCOMPARE(m_settings->generalSetting()->userName(), QStringLiteral("Installer"));
        QCOMPARE(m_settings->generalSetting()->productID(), QStringLiteral("Press 4"));
        QCOMPARE(m_settings->sensingSetting()->areaInputDelay(), 3);
        // Comparing addresses shows that the records read are separate objects, which equal or
        // different values alone would not prove.
        QVERIFY(scanner->generalSetting() != m_settings->generalSetting());
        QVERIFY(scanner->sensingSetting() != m_settings->sensingSetting());
    }

    void cancelledFolderChangesNothing()
    {
        preparePage(SensorTypeInformation::RV, 7);
        QSignalSpy saved(m_page.get(), &FileTransmitWidget::sdCardSaveSucceeded);
        // An answer without a path stands for a cancelled dialog. clickSave() cannot be used here,
        // because it queues the temporary folder.
        m_prompts->fileAnswers = QStringList{QString()};
        QTest::mouseClick(saveButton(), Qt::LeftButton);
        // The answer has been used up, so the dialog did open; otherwise the checks below would
        // pass for a click that did nothing.
        QVERIFY(m_prompts->fileAnswers.isEmpty());
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(saved.count(), 0);
        QVERIFY(folderEntries(m_dir->path()).isEmpty());
        QCOMPARE(serial(0)->text(), QStringLiteral("1234567"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests. The moc output is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestFileTransmitWidget)
#include "tst_filetransmitwidget.moc"

// What the area editor page does with the results of its XML menu: the message boxes with
// their lines in the user's order, the transfer of imported areas into the area model, and
// what the page hands the menu.

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "areas/editor/areaeditionwidget.h"
#include "areas/editor/areaxmlmessages.h"
#include "areas/menus/areaselectoractionmenu.h"
#include "files/managers/fileareamanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "scriptedprompts.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"

// The icon column of messages_data is stored and fetched by type id, so the enum has to be known
// to Qt's metatype system.
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

// A sensor whose information record is filled on construction, so a page can be given a scanner
// with no device attached. Numbers are entered as text.
class InformedScanner : public SafetySensor
{
public:
    InformedScanner()
    {
        PlxInformation *information = plxInformation();
        information->setValue(QStringLiteral("max_areas"), QStringLiteral("4"));
        information->setValue(QStringLiteral("max_regions"), QStringLiteral("3"));
        information->setValue(QStringLiteral("area_max_range"), QStringLiteral("6000"));
        information->setValue(QStringLiteral("max_range"), QStringLiteral("30000"));
        information->setValue(QStringLiteral("min_range"), QStringLiteral("80"));
        // The step values have to agree with each other: 1440 steps at 0.25 degrees make a full
        // turn, so steps 0 to 1080 span the 270 degrees of field_of_view and step 540 lies in the
        // middle.
        information->setValue(QStringLiteral("num_steps"), QStringLiteral("1440"));
        information->setValue(QStringLiteral("front_step"), QStringLiteral("540"));
        information->setValue(QStringLiteral("first_step"), QStringLiteral("0"));
        information->setValue(QStringLiteral("last_step"), QStringLiteral("1080"));
        information->setValue(QStringLiteral("field_of_view"), QStringLiteral("270"));
    }
};

// A scanner whose link counts as open or not.
class LinkedScanner : public InformedScanner
{
public:
    explicit LinkedScanner(bool connected)
        : m_connected(connected)
    {
    }
    // Gives back the answer fixed at construction, so the tests choose the link state without
    // opening a link.
    bool isConnected() override { return m_connected; }

private:
    bool m_connected;
};

// Starts with a line break because it is appended to the sentence naming the sensor or the file,
// and ends with one so that the detail lines can follow directly.
const QString unsupportedHead = QStringLiteral("\nRefer to user's manual for detail.\n");
const QString importHead = QStringLiteral("XML file could not be imported.\nPlease check the content of the file.\n");

} // namespace

// The message tests emit the menu's signals by hand, so the page's reaction is checked without
// reading or writing an XML file. ScriptedPrompts collects the boxes and has to exist before the
// signal is emitted.
class TestAreaXmlMessages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the other slots, so the pages below are built with model 0 and
    // version 7 already set on the shared PluginsManager.
    void initTestCase() { PluginsManager::instance()->setModelAndVersion(0, 7); }

    void unsupportedSettings_data()
    {
        // Flags and scanner state travel as plain int, which needs no metatype declaration;
        // unsupportedSettings casts the bits back to the flag type.
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("scanner");
        QTest::addColumn<QString>("text");
        // The box names the connected scanner only while one is connected; else the file.
        const QString connected = QStringLiteral("The connected sensor does not support the current setting.");
        const QString file = QStringLiteral("The file does not support the current setting.");
        // The order counts: the values are 0, 1 and 2, and unsupportedSettings compares with those
        // numbers because this enum is local to the data function.
        enum { NoScanner, Unlinked, Linked };
        // An empty text stands for "no box expected", even with a linked scanner.
        QTest::newRow("none") << 0 << int(Linked) << QString();
        // These two bits give the second and fifth line of the full list below. The lowest bit
        // therefore does not belong to the first line: the lines follow a display order of their
        // own, not the order of the bits.
        QTest::newRow("scan skip and width") << (0x01 | 0x10) << int(Linked)
                                             << connected + unsupportedHead
                                                    + "  - Scan skip count function is disabled.\n"
                                                      "  - Minimum detection width is modified to 70mm.";
        // Line breaks stand between the lines only; the last one has none, and the comparison is
        // exact.
        const QString allFive = QStringLiteral("  - Unsupported characters from the area comment is removed.\n"
                                               "  - Scan skip count function is disabled.\n"
                                               "  - Unsupported scan skip count is reset to default.\n"
                                               "  - Unsupported response time is reset to the nearest value.\n"
                                               "  - Minimum detection width is modified to 70mm.");
        QTest::newRow("all five, scanner connected") << 0x1F << int(Linked) << connected + unsupportedHead + allFive;
        // A scanner that is set but not linked has to give the same text as no scanner at all.
        QTest::newRow("all five, scanner not connected") << 0x1F << int(Unlinked) << file + unsupportedHead + allFive;
        QTest::newRow("all five, no scanner") << 0x1F << int(NoScanner) << file + unsupportedHead + allFive;
    }

    void unsupportedSettings()
    {
        QFETCH(int, bits);
        QFETCH(int, scanner);
        QFETCH(QString, text);
        ScriptedPrompts prompts;
        AreaEditionWidget page;
        std::unique_ptr<LinkedScanner> handle;
        // For NoScanner setSensor is not called, so the page stays as its constructor left it.
        // Value 1 makes an unlinked scanner, value 2 a linked one.
        if (scanner != 0) {
            handle = std::make_unique<LinkedScanner>(scanner == 2);
            page.setSensor(handle.get());
        }
        emit page.xmlActionMenu()->currentAreasUnsupported(XmlFileHandler::AreaUnsupportErrors(bits));
        if (text.isEmpty()) {
            // Leaves early because there is no first message to look at.
            QVERIFY(prompts.messages.isEmpty());
            return;
        }
        // QCOMPARE returns from the test on failure, so checking the size first keeps first() from
        // being called on an empty list.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages.first().title, QCoreApplication::applicationName());
        QCOMPARE(prompts.messages.first().text, text);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("text");
        // The format error wins over the count error: the box turns Critical and shows the format
        // sentence alone, without the import heading or the count line.
        QTest::newRow("format and count") << "importErrors" << (0x04 | 0x01) << QMessageBox::Critical
                                          << "XML file format is not supported.";
        QTest::newRow("count") << "importErrors" << 0x01 << QMessageBox::Warning
                               << importHead + "  - Active area count is insufficient.";
        // 0x03 joins 0x01, the count line of the row above, with 0x02, the configuration line;
        // both appear under one heading and the box stays a warning.
        QTest::newRow("count and configuration")
            << "importErrors" << 0x03 << QMessageBox::Warning
            << importHead + "  - Active area count is insufficient.\n  - Area configuration is invalid.";
        // From here on the signals have no argument, so the bits column is a filler that
        // messages() does not read.
        QTest::newRow("export failed") << "exportFailed" << 0 << QMessageBox::Critical << "XML file could not be exported.";
        QTest::newRow("imported") << "imported" << 0 << QMessageBox::Information
                                  << "XML file is imported successfully.\nPlease verify imported data before proceeding.";
        QTest::newRow("import failed") << "importFailed" << 0 << QMessageBox::Critical << "XML file could not be imported.";
        QTest::newRow("not found") << "notFound" << 0 << QMessageBox::Critical << "The file could not be found.";
    }

    void messages()
    {
        QFETCH(QString, signal);
        QFETCH(int, bits);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QString, text);
        ScriptedPrompts prompts;
        AreaEditionWidget page;
        AreaSelectorActionMenu *menu = page.xmlActionMenu();
        // The name in the row selects the signal. A new signal needs a branch of its own, since a
        // name not listed here ends in xmlFileNotFound.
        if (signal == QLatin1String("importErrors"))
            emit menu->xmlFileImportErrors(XmlFileHandler::ImportFailErrors(bits));
        else if (signal == QLatin1String("exportFailed"))
            emit menu->xmlFileExportFailed();
        else if (signal == QLatin1String("imported"))
            emit menu->xmlFileImported();
        else if (signal == QLatin1String("importFailed"))
            emit menu->xmlFileImportFailed();
        else
            emit menu->xmlFileNotFound();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().icon, icon);
        QCOMPARE(prompts.messages.first().title, QCoreApplication::applicationName());
        QCOMPARE(prompts.messages.first().text, text);
        // Ok alone: the box informs and offers no choice.
        QCOMPARE(prompts.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // A successful export opens no box, unlike a successful import, which asks the user to verify
    // the data.
    void exportedIsSilent()
    {
        ScriptedPrompts prompts;
        AreaEditionWidget page;
        emit page.xmlActionMenu()->xmlFileExported();
        QVERIFY(prompts.messages.isEmpty());
    }

    // The imported areas replace the rows they reach; further rows stay as they were.
    void fewerAreasLeaveTheRest()
    {
        // Declared before the page, which gets only a pointer to it, so that the scanner outlives
        // the page.
        InformedScanner scanner;
        AreaEditionWidget page;
        page.setSensor(&scanner);
        AreaTableModel *model = page.areaModel();
        // Rows 0 and 1 are to be overwritten and row 2 is the witness, so fewer than three rows
        // would prove nothing.
        QVERIFY(model->rowCount() >= 3);
        // Gives row 2 a recognisable content before the snapshot below is taken.
        model->localArea(2)->setComment(QStringLiteral("Kept"));
        QSharedPointer<AreaObject> first(new AreaObject(nullptr, model->localArea(1)->regionFactory()));
        // Copies a row's own content, so the imported area is one the model already holds; only
        // the second area differs, by its comment.
        first->setContent(model->localArea(0)->content());
        QSharedPointer<AreaObject> second(new AreaObject(nullptr, model->localArea(1)->regionFactory()));
        second->setContent(model->localArea(1)->content());
        second->setComment(QStringLiteral("Imported"));
        // Taken after the comment is set and before the signal, so a change made by the import
        // would show as a difference.
        const QString kept = model->localAreaContent(2);
        // Two areas for three or more rows: list position 0 goes to row 0 and position 1 to row 1.
        emit page.xmlActionMenu()->allAreasChanged({first, second});
        QCOMPARE(model->localArea(1)->comment(), QStringLiteral("Imported"));
        QCOMPARE(model->localAreaContent(2), kept);
    }

    // The tool bar under the "Area" label, the flags and the model the page hands the menu.
    void pageFeedsTheMenu()
    {
        InformedScanner scanner;
        AreaEditionWidget page;
        AreaSelectorActionMenu *menu = page.xmlActionMenu();
        QVERIFY(menu);
        // The bar and the layout are found by object name, so renaming either in the page makes
        // this test fail.
        auto *bar = page.findChild<QToolBar *>(QStringLiteral("xmlToolBar"));
        QVERIFY(bar);
        QCOMPARE(bar->iconSize(), QSize(32, 32));
        // Compares pointers in order: the bar has to show the menu's own actions, not copies, so
        // that enabling one acts on both.
        QCOMPARE(bar->actions(), menu->actions());
        auto *column = page.findChild<QVBoxLayout *>(QStringLiteral("areaLayout"));
        // Index 1 puts the bar directly after the first entry of the column.
        QCOMPARE(column->indexOf(bar), 1);
        QVERIFY(menu->action(AreaSelectorActionMenu::ImportAction)->isEnabled());
        page.setAreaActionsEnabled(false);
        QVERIFY(!menu->action(AreaSelectorActionMenu::ExportAction)->isEnabled());
        page.setAreaActionsEnabled(true);
        QVERIFY(menu->action(AreaSelectorActionMenu::ExportAction)->isEnabled());

        page.setVersionType(5, SensorTypeInformation::RV);
        QCOMPARE(menu->versionType(), 5);
        QCOMPARE(menu->sensorModel(), SensorTypeInformation::RV);

        // Clears the menu's model first, so the equality below can only come from the page handing
        // its model over again.
        menu->setAllAreas(nullptr);
        page.setSensor(&scanner);
        page.refreshAreaSelection();
        QCOMPARE(menu->areaModel(), page.areaModel());
    }

    // Makes a picture for a person to look at; without the environment variable it is skipped and
    // not counted as a failure.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("screenshots only on request (ZW_SCREENSHOT_DIR)");
        InformedScanner scanner;
        AreaEditionWidget page;
        page.setSensor(&scanner);
        page.resize(1200, 700);
        page.show();
        // Runs the event loop for 50 ms so that pending show, layout and paint events are handled
        // before the grab.
        QTest::qWait(50);
        // save() returns false if the file cannot be written, so a folder that does not exist
        // fails the test.
        QVERIFY(page.grab().save(folder + QStringLiteral("/areaeditionwidget_xml.png")));
    }
};

// Creates the QApplication the widgets need. The .moc file is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestAreaXmlMessages)
#include "tst_areaxmlmessages.moc"

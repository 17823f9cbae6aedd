#include "encoder/sequence/areasequencetable.h"
#include "encoder/sequence/areasequencetablemodel.h"
#include "encoder/sequence/kcheckcombobox.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/sdcardsettings.h"
#include "settings/function/functionselector.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "typedcount.h"
#include "windowtestsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

constexpr int MzcAreas = 176;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Area sequence page's table of a window, its cells reached as a user reaches them.
struct SequencePage
{
    explicit SequencePage(const Window &w)
        : table(w.function->findChild<AreaSequenceTable *>())
    {
    }

    QModelIndex cell(int row, int column) const { return table->sequenceModel()->index(row, column); }
    QPoint centre(int row, int column) const { return table->visualRect(cell(row, column)).center(); }
    QVector<int> destination(int row) const { return table->actualAreaSequence().at(row).destination(); }

    // A click on the row's "Select all" box.
    void clickSelectAll(int row) const
    {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre(row, AreaSequenceTableModel::SelectAllColumn));
    }

    // Opens the row's destination list, unticks its item (1 is the first area offered) and
    // commits the list with Return.
    void untick(int row, int item) const
    {
        const QPoint at = centre(row, AreaSequenceTableModel::DestinationColumn);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        auto *editor = table->viewport()->findChild<KCheckComboBox *>();
        QVERIFY(editor);
        editor->showPopup();
        QAbstractItemView *view = editor->view();
        const int before = editor->checkedAreas().size();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(editor->model()->index(item, 0)).center());
        QCOMPARE(editor->checkedAreas().size(), before - 1);
        editor->hidePopup();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(destination(row).size(), before - 1);
    }

    AreaSequenceTable *table;
};

// The ten values of a row of the FoE sequence block that goes to every other area.
const QByteArray everyOther = QByteArray("FE").repeated(10);

} // namespace

// On the MZC, an area sequence row carries ten destinations or "every other area" to the
// scanner. A row the user gives more destinations than that, but not every other area, cannot
// go out as chosen: the FoE save refuses it and leaves the folder alone. A row that goes to
// every other area goes out as such, also from a project saved and opened again.
class TestMainWindowMzcSequenceRows : public QObject
{
    Q_OBJECT

    // A new MZC project of the count of areas, each with a protection field, the area sequence
    // switched on and every row going to every other area ("Select all combinations").
    void sequenceProject(Window &w, int count)
    {
        w.newProject(SensorTypeInformation::MZC, 1);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.click("functionButton");
        typeCount(w.function->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount")), count);
        QCOMPARE(w.edition->areaModel()->rowCount(), count + 1);
        auto *check = w.function->findChild<QCheckBox *>(QStringLiteral("areaSequenceCheck"));
        QVERIFY(check && check->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QVERIFY(w.function->isAreaSequenceChecked());
        auto *all = w.function->findChild<QCheckBox *>(QStringLiteral("selectAllCheck"));
        QVERIFY(all && all->isVisible());
        QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(5, all->height() / 2));
        const SequencePage page(w);
        QVERIFY(page.table);
        QCOMPARE(page.table->sequenceModel()->rowCount(), count);
        for (int row = 0; row < count; ++row)
            QCOMPARE(page.destination(row).size(), count - 1);

        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        w.drawProtectionCircles(1500, 100);
        if (QTest::currentTestFailed())
            return;
    }

    // From the edition step over the Confirm step to the Transmit step's file page, whose save
    // writes the FoE files into the folder; the messages shown.
    QStringList saveFoe(Window &w, const QString &folder)
    {
        w.click("confirmButton");
        auto *confirm = w.edition->findChild<ConfirmWidget *>();
        if (!confirm)
            return {QStringLiteral("no Confirm page")};
        for (const char *review : {"function", "areaConfig"})
            QTest::mouseClick(confirm->findChild<QToolButton *>(QLatin1String(review)), Qt::LeftButton);
        if (!WindowTestSupport::stepButton(w.edition, "transmitButton")->isEnabled())
            return QStringList{QStringLiteral("Transmit not reached")} + texts(w.prompts.messages);
        w.prompts.buttonAnswers = {QMessageBox::Yes};
        w.click("transmitButton");
        return w.saveDeviceFiles(folder);
    }

private slots:
    void initTestCase()
    {
        setUpWindowTests();
    }

    void elevenDestinationsAreRefused()
    {
        Window w;
        sequenceProject(w, 13);
        if (QTest::currentTestFailed())
            return;
        // The first row's list: every other area but area 2, eleven destinations.
        w.click("functionButton");
        const SequencePage page(w);
        page.untick(0, 1);
        QCOMPARE(page.destination(0), (QVector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QVERIFY(!page.table->actualAreaSequence().at(0).allAssigned());
        w.click("editionButton");

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A scanner file saved there before stays as it was, and no project file joins it.
        const QString scannerFile = folder.filePath(QStringLiteral("foe_config.foe"));
        {
            QFile earlier(scannerFile);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            QVERIFY(earlier.write("an earlier save") > 0);
        }
        const QStringList shown = saveFoe(w, folder.path());
        QCOMPARE(shown.join(QLatin1Char('|')), QStringLiteral("FoE settings could not be saved."));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("foe_config.foe")});
        QCOMPARE(fileBytes(scannerFile), QByteArray("an earlier save"));
    }

    void everyOtherAreaGoesOutAsAll()
    {
        constexpr int count = 12;
        QByteArray expected = "SW10" "01";
        for (int area = 0; area < MzcAreas; ++area) {
            if (area == 1)
                expected += "02030405060708090A0B"; // every other area but area 1: ten destinations
            else if (area < count)
                expected += everyOther;
            else
                expected += QByteArray("FF").repeated(10);
        }

        Window first;
        sequenceProject(first, count);
        if (QTest::currentTestFailed())
            return;
        // The first row's own box unticked and ticked again: every other area, eleven of them;
        // the second row loses its first area and lists ten.
        first.click("functionButton");
        const SequencePage page(first);
        page.clickSelectAll(0);
        QVERIFY(page.destination(0).isEmpty());
        page.clickSelectAll(0);
        QCOMPARE(page.destination(0).size(), count - 1);
        page.untick(1, 1);
        QCOMPARE(page.destination(1), (QVector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        first.click("editionButton");
        // The project file keeps the destinations, not that a row goes to every other area.
        QTemporaryDir projects;
        QVERIFY(projects.isValid());
        const QString saved = projects.filePath(QStringLiteral("sequence.rwm"));
        QVERIFY(first.saveAs(saved));
        QVERIFY(projectLines(saved).contains(QStringLiteral("AreaSequenceId=0:AreaSequenceTable=1|2|3|4|5|6|7|8|9|10|11")));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList shown = saveFoe(first, folder.path());
        QCOMPARE(shown.join(QLatin1Char('|')), QStringLiteral("Transmission succeeded."));
        QCOMPARE(mzcDevicePayload(folder.filePath(QStringLiteral("foe_config.foe")), "SW10"), expected);

        // Opened again, the rows that name every other area go out as such.
        Window second;
        second.open(saved);
        QCOMPARE(second.window.currentProjectFile(), saved);
        second.window.show();
        QApplication::setActiveWindow(&second.window);
        QVERIFY(QTest::qWaitForWindowActive(&second.window));
        second.click("functionButton");
        second.click("editionButton");
        QTemporaryDir again;
        QVERIFY(again.isValid());
        shown = saveFoe(second, again.path());
        QCOMPARE(shown.join(QLatin1Char('|')), QStringLiteral("Transmission succeeded."));
        QCOMPARE(mzcDevicePayload(again.filePath(QStringLiteral("foe_config.foe")), "SW10"), expected);
    }
};

QTEST_MAIN(TestMainWindowMzcSequenceRows)
#include "tst_mainwindowmzcsequencerows.moc"

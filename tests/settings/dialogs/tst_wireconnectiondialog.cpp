/*
 * Checks a dialog that shows a sensor's 22 wires as a table and as HTML, and that saves or
 * previews them for print. Each test row gets a new dialog loaded with three models, then drives
 * it through its combo box, buttons and static helpers and reads back the wire list, the table
 * cells and the HTML. Save questions go to a scripted replacement that lives as long as the test's
 * local variable. Translators and the current folder belong to the whole process, so the tests
 * that change them also put them back.
 */
#include "settings/dialogs/wireconnectiondialog.h"

#include "settings/shared/uiprompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

namespace {

// Each value equals its place in the list, so the index handed to choose() picks RV with 0, MZC
// with 1 and RVA with 2.
const QByteArray models = R"({"widget_type":"combobox","default_model":0,"sensor_models":[
    {"value":0,"title":{"en":"RV"}},{"value":1,"title":{"en":"MZC"}},{"value":2,"title":{"en":"RVA"}}]})";

// Answers the save dialog from a list and records where each one started.
class SaveAnswers : public UiPrompts
{
public:
    // Registers itself on construction and takes itself out again on destruction, so a failed
    // check that leaves the test early can't leave a pointer to a dead object behind. The
    // destructor sets null and not the former instance, so two of these must not be alive at once.
    SaveAnswers() { UiPrompts::setInstance(this); }
    ~SaveAnswers() override { UiPrompts::setInstance(nullptr); }

    QString saveFileName(QWidget *, const QString &caption, const QString &folder, const QString &filter,
                         QString *) override
    {
        asked << QStringList{caption, folder, filter};
        // An exhausted list answers with an empty string, as a cancelled dialog would. The check
        // also keeps takeFirst() from running on an empty list, which Qt doesn't allow.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QStringList answers;
    QList<QStringList> asked;
};

// Collects the colour name, signal and function of a 0-based row, so row 7 under RV gives Gray,
// IN_B/MUTING3 and Input. Column 0 is left out because it holds a picture label.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    // A cell without an item reads as a placeholder text, so it shows up as a failed comparison
    // and not as a crash on a null pointer.
    for (int column = 1; column < 4; ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

// The rows that differ between RV and RVA, 1-based.
const QList<int> differingRows = {8, 11, 13, 16, 17, 18};

} // namespace

class TestWireConnectionDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<WireConnectionDialog> m_dialog;

    QTableWidget *table() { return m_dialog->findChild<QTableWidget *>(QStringLiteral("wireConnectionTable")); }
    // Finds the combo box by type alone. Setting the index it already has sends no change signal,
    // so a test that needs a real switch must come from another index.
    void choose(int index) { m_dialog->findChild<QComboBox *>()->setCurrentIndex(index); }

private slots:
    // Qt Test calls this before each test function and, for a data-driven one, before each of its
    // rows, so a model chosen in one row doesn't reach the next.
    void init()
    {
        m_dialog.reset(new WireConnectionDialog);
        m_dialog->updateSensorModelComboBox(QJsonDocument::fromJson(models).object());
    }

    void cleanup() { m_dialog.reset(); }

    // Uses a dialog of its own that gets no model list, which shows that the RV wires come from
    // construction and not from updateSensorModelComboBox().
    void showsTheRvWiresAtFirst()
    {
        WireConnectionDialog fresh;
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Wire connection"));
        QVERIFY(!(fresh.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(fresh.wireList().size(), 22);
        // An entry is picture path, colour, signal and function, joined by a colon and a space.
        // The colon at the start of the path is followed by a slash, so it doesn't split. Index 7
        // is the wire that the row tests call 8.
        QCOMPARE(fresh.wireList().at(7), QStringLiteral(":/WireConnectionDialog/gray: Gray: IN_B/MUTING3: Input"));
        auto *freshTable = fresh.findChild<QTableWidget *>();
        QCOMPARE(freshTable->rowCount(), 22);
        QCOMPARE(freshTable->columnCount(), 4);
        QVERIFY(freshTable->verticalHeader()->isHidden());
        QCOMPARE(freshTable->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
    }

    void everyWireHasItsPicture()
    {
        const QTableWidget *wires = table();
        QSet<QString> paths;
        for (int row = 0; row < 22; ++row) {
            const QString path = m_dialog->wireList().at(row).section(QStringLiteral(": "), 0, 0);
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
            paths << path;
            auto *label = qobject_cast<QLabel *>(wires->cellWidget(row, 0));
            QVERIFY(label);
            QVERIFY(label->autoFillBackground());
            QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
        }
        QCOMPARE(paths.size(), 22);
        QCOMPARE(wires->columnWidth(0), QPixmap(QStringLiteral(":/WireConnectionDialog/brown")).width());
        QCOMPARE(wires->columnWidth(2), 200);
    }

    void picturePathOfAColourKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("path");
        for (const char *key : {"red", "yellow", "redBlack", "yellowBlack", "purple", "gray", "white", "pink", "green",
                                "purpleBlack", "grayBlack", "whiteBlack", "pinkBlack", "greenBlack", "yellowGreen",
                                "yellowBlue", "orange", "orangeBlack", "brown", "blue", "whiteBlue", "whiteRed"})
            QTest::newRow(key) << key << QStringLiteral(":/WireConnectionDialog/") + QLatin1String(key);
        // Anything but an exact key must give an empty path, so the lookup may neither ignore case
        // nor pass a ready path through.
        QTest::newRow("unknown") << "violet" << "";
        QTest::newRow("letter case") << "Red" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("path given as key") << ":/WireConnectionDialog/red" << "";
    }

    void picturePathOfAColourKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, path);
        QCOMPARE(m_dialog->picturePath(key), path);
        if (!path.isEmpty())
            QVERIFY(!QPixmap(path).isNull());
    }

    void pictureLabelShowsThePictureOnAFilledBackground()
    {
        QWidget parent;
        const QString path = m_dialog->picturePath(QStringLiteral("yellowGreen"));
        QLabel *label = WireConnectionDialog::createPictureLabel(&parent, path);
        QCOMPARE(label->parentWidget(), &parent);
        QVERIFY(label->autoFillBackground());
        const QImage expected(path);
        QVERIFY(!expected.isNull());
        // Images in different formats compare as unequal, so the label's picture is first brought
        // to the format of the loaded file.
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(expected.format()), expected);

        // A missing picture gives an empty label, not a failure.
        QLabel *empty = WireConnectionDialog::createPictureLabel(&parent, m_dialog->picturePath(QStringLiteral("violet")));
        QVERIFY(empty->pixmap(Qt::ReturnByValue).isNull());
    }

    void followsTheChosenModel_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rv");
        QTest::addColumn<QString>("rva");
        // Rows are numbered from 1 here and turned into table rows with row - 1. The six rows that
        // change gain ENC signals under RVA, as in row 17, where RESET1 becomes
        // RESET1/ENC3_A/ENC4_A.
        QTest::newRow("8") << 8 << "Gray: IN_B/MUTING3: Input" << "Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input";
        QTest::newRow("11") << 11 << "Green: IN_E/EDM1: Input" << "Green: IN_E/EDM1/ENC3_A/ENC4_A: Input";
        QTest::newRow("13") << 13 << "Gray/Black: IN_B(Inv)/MUTING4: Input"
                            << "Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input";
        QTest::newRow("16") << 16 << "Green/Black: IN_E(Inv)/EDM2: Input"
                            << "Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input";
        QTest::newRow("17") << 17 << "Yellow/Green: RESET1: Input" << "Yellow/Green: RESET1/ENC3_A/ENC4_A: Input";
        QTest::newRow("18") << 18 << "Yellow/Blue: RESET2: Input" << "Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input";
        QTest::newRow("1 unchanged") << 1 << "Brown: +24V DC: Power" << "Brown: +24V DC: Power";
        QTest::newRow("22 unchanged") << 22 << "White/Red: RS485-: Input/Output" << "White/Red: RS485-: Input/Output";
    }

    void followsTheChosenModel()
    {
        QFETCH(int, row);
        QFETCH(QString, rv);
        QFETCH(QString, rva);
        QCOMPARE(m_dialog->title(), QStringLiteral("RV"));
        QCOMPARE(rowTexts(table(), row - 1), rv.split(QStringLiteral(": ")));
        choose(2);
        QCOMPARE(m_dialog->title(), QStringLiteral("RVA"));
        QCOMPARE(rowTexts(table(), row - 1), rva.split(QStringLiteral(": ")));
        QCOMPARE(table()->rowCount(), 22);
        QVERIFY(m_dialog->html().startsWith(QStringLiteral("<h2>RVA</h2>")));
        // Takes the signal, the middle one of the three parts; the non-breaking space before it
        // and the closing tag after it pin it to a whole cell.
        QVERIFY(m_dialog->html().contains(QStringLiteral("&nbsp;") + rva.section(QStringLiteral(": "), 1, 1)
                                          + QStringLiteral("</td>")));
        choose(0);
        QCOMPARE(rowTexts(table(), row - 1), rv.split(QStringLiteral(": ")));
    }

    void mzcChangesTheTitleOnly()
    {
        // RVA goes first so that kept rows can be told from a fall back to RV: after choosing MZC
        // the gray wire must still show IN_B/MUTING3/ENC3_A/ENC4_A, where RV has IN_B/MUTING3.
        choose(2);
        const QStringList rva = m_dialog->wireList();
        choose(1);
        QCOMPARE(m_dialog->title(), QStringLiteral("MZC"));
        QCOMPARE(m_dialog->wireList(), rva);
        QCOMPARE(rowTexts(table(), 7), (QStringList{"Gray", "IN_B/MUTING3/ENC3_A/ENC4_A", "Input"}));
        QVERIFY(m_dialog->html().startsWith(QStringLiteral("<h2>MZC</h2>")));
        QCOMPARE(table()->rowCount(), 22);
    }

    void writesTheHtmlPieceForPiece()
    {
        const QString html = m_dialog->html();
        const QString head = QStringLiteral(
            "<h2>RV</h2><table border=3 width=\"100%\" align=center><tr bgcolor=\"lightgray\"><th>Color</th>"
            "<th>Color name</th><th>Signal</th><th>Function</th></tr>");
        const QString first = QStringLiteral(
            "<tr><td align=center><img src=\":/WireConnectionDialog/brown\"></td><td valign=middle>&nbsp;Brown"
            "</td><td valign=middle>&nbsp;+24V DC</td><td valign=middle>&nbsp;Power</td></tr>");
        const QString last = QStringLiteral(
            "<tr><td align=center><img src=\":/WireConnectionDialog/whiteRed\"></td><td valign=middle>&nbsp;White/Red"
            "</td><td valign=middle>&nbsp;RS485-</td><td valign=middle>&nbsp;Input/Output</td></tr>");
        QCOMPARE(html.left(head.size() + first.size()), head + first);
        QVERIFY(html.endsWith(last));
        // The heading row opens with a bgcolor attribute and so isn't counted; the number is that
        // of the wires alone.
        QCOMPARE(html.count(QStringLiteral("<tr><td align=center>")), 22);
    }

    // A language change translates the rows of the model whose wiring is shown; the rows of
    // another model would list wrong functions under the chosen model's title.
    void aLanguageChangeKeepsTheRowsShown_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");
        // RVA is chosen before RV so that the RV rows come from a switch and aren't simply those
        // the dialog started with.
        QTest::newRow("RV") << QList<int>{2, 0} << QStringList{"Grau", "IN_B/MUTING3", "Eingang"}
                            << QStringList{"Gray", "IN_B/MUTING3", "Input"};
        QTest::newRow("RVA") << QList<int>{2} << QStringList{"Grau", "IN_B/MUTING3/ENC3_A/ENC4_A", "Eingang"}
                             << QStringList{"Gray", "IN_B/MUTING3/ENC3_A/ENC4_A", "Input"};
        // MZC keeps the rows shown before it.
        QTest::newRow("MZC after RVA") << QList<int>{2, 1}
                                       << QStringList{"Grau", "IN_B/MUTING3/ENC3_A/ENC4_A", "Eingang"}
                                       << QStringList{"Gray", "IN_B/MUTING3/ENC3_A/ENC4_A", "Input"};
    }

    void aLanguageChangeKeepsTheRowsShown()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);
        for (int index : chosen)
            choose(index);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations_tavo/de.qm")));
        QCoreApplication::installTranslator(&translator);
        // Qt posts the language change to the windows, so the dialog takes it up only once events
        // are processed.
        QCoreApplication::processEvents();
        // The German texts are copied while the translator is installed and compared after its
        // removal. A failed comparison returns at once and would otherwise skip the removal and
        // its events.
        const QStringList translated = rowTexts(table(), 7);
        const QString windowTitle = m_dialog->windowTitle();
        const QString html = m_dialog->html();
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();

        QCOMPARE(translated, german);
        QCOMPARE(windowTitle, QStringLiteral("Kabelanschluss"));
        QVERIFY(html.contains(QStringLiteral("<th>Farbname</th>")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;") + german.at(1) + QStringLiteral("</td>")));
        QCOMPARE(table()->rowCount(), 22);
        // Back in English, still the same rows.
        QCOMPARE(rowTexts(table(), 7), english);
    }

    // A translation that lost a ": " would drop its wire from the table and the printout.
    void everyLanguageKeepsAllWires_data()
    {
        QTest::addColumn<QString>("language");
        // The first wire's colour name proves that the translation was in use; the row counts
        // alone would also hold in English.
        QTest::addColumn<QString>("firstColour");
        QTest::newRow("de") << "de" << "Braun";
        QTest::newRow("ja") << "ja" << QString::fromUtf8("茶");
        QTest::newRow("zh") << "zh" << QString::fromUtf8("棕");
    }

    void everyLanguageKeepsAllWires()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstColour);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations_tavo/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // Only RV and RVA are tried, since choosing MZC keeps the rows that were there.
        for (int model : {0, 2}) {
            // Built with the translator already installed, so this covers texts translated during
            // construction, where the test above covers a language change on a living dialog.
            WireConnectionDialog dialog;
            dialog.updateSensorModelComboBox(QJsonDocument::fromJson(models).object());
            dialog.findChild<QComboBox *>()->setCurrentIndex(model);
            QCOMPARE(dialog.html().count(QStringLiteral("<tr><td align=center>")), 22);
            auto *wires = dialog.findChild<QTableWidget *>();
            for (int row = 0; row < 22; ++row)
                QVERIFY2(wires->item(row, 3), qPrintable(QStringLiteral("%1 row %2").arg(model).arg(row + 1)));
            QCOMPARE(wires->item(0, 1)->text(), firstColour);
        }
        QCoreApplication::removeTranslator(&translator);
    }

    void namesThePdfFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // A missing or different last suffix gets .pdf added and is never replaced, so x.txt
        // becomes x.txt.pdf and x.pdf.bak becomes x.pdf.bak.pdf. Letter case doesn't matter: x.PDF
        // stays as it is.
        QTest::newRow("no suffix") << "/d/wires" << "/d/wires.pdf";
        QTest::newRow("other suffix") << "/d/x.txt" << "/d/x.txt.pdf";
        QTest::newRow("pdf") << "/d/x.pdf" << "/d/x.pdf";
        QTest::newRow("upper case") << "/d/x.PDF" << "/d/x.PDF";
        QTest::newRow("pdf inside") << "/d/x.pdf.bak" << "/d/x.pdf.bak.pdf";
    }

    void namesThePdfFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(WireConnectionDialog::pdfFileName(chosen), written);
    }

    void writesThePdfAndStartsTheNextDialogInItsFolder()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        // Saving moves the process's current folder, so it is noted here and set back before the
        // first check that could end the test.
        const QString previous = QDir::currentPath();
        SaveAnswers prompts;
        // Two answers for three clicks: the third question finds the list empty and counts as
        // cancelled.
        prompts.answers << first.filePath(QStringLiteral("x.txt")) << second.filePath(QStringLiteral("y.PDF"));
        auto *output = m_dialog->findChild<QPushButton *>(QStringLiteral("printButton"));
        QTest::mouseClick(output, Qt::LeftButton);
        QTest::mouseClick(output, Qt::LeftButton);
        QTest::mouseClick(output, Qt::LeftButton); // cancelled
        const QString after = QDir::currentPath();
        QDir::setCurrent(previous);

        QCOMPARE(prompts.asked.size(), 3);
        QCOMPARE(prompts.asked.at(0),
                 (QStringList{"Save wire connection diagram", previous + "/Wire connection.pdf", "PDF File (*.pdf)"}));
        // Each question starts in the folder of the answer before it. The current folder can read
        // back with symbolic links resolved, so the temporary folder is compared by its canonical
        // path.
        QCOMPARE(prompts.asked.at(1).at(1), QDir(first.path()).canonicalPath() + "/Wire connection.pdf");
        QCOMPARE(prompts.asked.at(2).at(1), QDir(second.path()).canonicalPath() + "/Wire connection.pdf");
        QCOMPARE(QDir(after).canonicalPath(), QDir(second.path()).canonicalPath());
        for (const QString &path : {first.filePath("x.txt.pdf"), second.filePath("y.PDF")}) {
            QFile pdf(path);
            QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(path));
            QVERIFY(pdf.read(5) == "%PDF-");
            QVERIFY(pdf.size() > 1000);
        }
        QVERIFY(!QFile::exists(first.filePath("x.txt")));
        QCOMPARE(QDir(second.path()).entryList(QDir::Files), QStringList{"y.PDF"});
    }

    void previewsTheDiagram()
    {
        QString title;
        QString documentName;
        QStringList tips;
        // Has to be queued before the click: the preview runs its own event loop inside the click,
        // and this lambda runs in that loop. It copies what the checks need and then rejects the
        // preview, without which the click would not return.
        QTimer::singleShot(0, this, [&] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            title = preview->windowTitle();
            documentName = preview->printer()->docName();
            for (QAction *action : preview->findChild<QToolBar *>()->actions())
                tips << action->toolTip();
            preview->reject();
        });
        QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("printPreviewButton")), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Print preview"));
        QCOMPARE(documentName, QStringLiteral("Wire connection"));
        // Qt's own preview has fewer tools than the known positions need: its tips stay as they are.
        QPrinter printer;
        QPrintPreviewDialog reference(&printer);
        QStringList referenceTips;
        for (QAction *action : reference.findChild<QToolBar *>()->actions())
            referenceTips << action->toolTip();
        // Position 25 exists only from 26 tools on. With fewer, the tips must equal those of an
        // untouched preview.
        if (referenceTips.size() < 26)
            QCOMPARE(tips, referenceTips);
        else
            QCOMPARE(tips.at(25), QStringLiteral("Print"));
    }

    void labelsThePreviewToolsOnlyAtTheirKnownPositions_data()
    {
        QTest::addColumn<int>("actions");
        QTest::newRow("25") << 25;
        QTest::newRow("26") << 26;
        QTest::newRow("30") << 30;
    }

    void labelsThePreviewToolsOnlyAtTheirKnownPositions()
    {
        QFETCH(int, actions);
        QWidget preview;
        auto *bar = new QToolBar(&preview);
        new QToolBar(&preview); // a second bar is never touched
        for (int i = 0; i < actions; ++i)
            bar->addAction(QStringLiteral("a%1").arg(i))->setToolTip(QStringLiteral("t%1").arg(i));
        WireConnectionDialog::setPreviewToolTips(&preview);
        const QList<QAction *> list = bar->actions();
        const QMap<int, QString> expected = {
            {4, "Fit width"}, {5, "Fit page"}, {8, "Zoom out"}, {9, "Zoom in"}, {11, "Portrait"},
            {12, "Landscape"}, {14, "First page"}, {15, "Previous page"}, {17, "Next page"}, {18, "Last page"},
            {20, "Show single page"}, {21, "Show facing pages"}, {22, "Show overview of all pages"},
            {24, "Page setup"}, {25, "Print"}};
        for (int i = 0; i < actions; ++i) {
            // With 25 tools even position 24 keeps t24; with 26, position 24 reads Page setup and
            // 25 reads Print; with 30, the tools from 26 on keep their own tips.
            const QString tip = actions >= 26 && expected.contains(i) ? expected.value(i) : QStringLiteral("t%1").arg(i);
            QCOMPARE(list.at(i)->toolTip(), tip);
        }
    }

    void closesFromItsButton()
    {
        // Shown first, because a dialog that was never shown is invisible anyway and the check
        // would prove nothing.
        m_dialog->show();
        QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
    }
};

QTEST_MAIN(TestWireConnectionDialog)
#include "tst_wireconnectiondialog.moc"

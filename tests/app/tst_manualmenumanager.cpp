/*
 * Checks how a JSON list of sensor models becomes a menu of manuals, and which PDF is opened for a
 * model and language. The tests pass literal JSON to loadConfig() and compare entries(), the
 * menu's texts, and the URLs and messages that ScriptedPrompts records. A temporary folder, filled
 * once in initTestCase(), serves as the manual folder, and its file names decide which revision is
 * newest. The language comes from the default QLocale, which is shared by the whole process, so
 * cleanup() resets it after each test. The last test uses a complete main window and the manuals
 * next to the executable.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/manualmenumanager.h"

#include "scriptedprompts.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Pastes the elements as text into the array, so several have to be separated by commas. They must
// be valid JSON: on a syntax error fromJson() gives a null document and this returns an empty
// object, which would look like a list with nothing to take.
QJsonObject modelList(const QByteArray &elements)
{
    return QJsonDocument::fromJson("{\"sensor_models\": [" + elements + "]}").object();
}

// Keeps the menu's order, which the tests compare along with the texts.
QStringList texts(const QMenu &menu)
{
    QStringList result;
    for (QAction *action : menu.actions())
        result << action->text();
    return result;
}

// The values stand in the order 2, 0, 1, so a menu in file order would not pass for one in model
// order. The gaps are needed too: model 0 has no Japanese title or pattern, and model 1 has a
// title only in Japanese and a pattern only in English.
const QByteArray threeModels = R"(
    {"value": 2, "title": {"en": "RVA", "ja": "RVA-ja"}, "manual": {"en": "rva_en_*.pdf", "ja": "rva_ja_*.pdf"},
     "manual_separator": "_"},
    {"value": 0, "title": {"en": "RV"}, "manual": {"en": "rv-en-*.pdf"}, "manual_separator": "-"},
    {"value": 1, "title": {"ja": "MZC-ja"}, "manual": {"en": "mzc_en_*.pdf"}, "manual_separator": "_"})";

} // namespace

class TestManualMenuManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // The tests depend on the names, so the content is just a PDF header line. A failed QVERIFY
    // leaves only this helper, but still marks the running test as failed.
    void touch(const QString &name)
    {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }

    QUrl urlOf(const QString &name) const { return QUrl::fromLocalFile(m_folder.filePath(name)); }

private slots:
    void initTestCase()
    {
        // The application name is expected as the title of the manager's message box in
        // showManualFallsBackToEnglish().
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        QVERIFY(m_folder.isValid());
        // Revisions 3, 10 and 9 tell numeric order from text order, where 9 would come last. The
        // .txt file must not match a *.pdf pattern, and "x" is a revision that is no number. There
        // is no Japanese file and none for model 1, which the fallback and error rows rely on.
        for (const char *name : {"rv-en-3.pdf", "rv-en-10.pdf", "rv-en-9.pdf", "rv-en-notes.txt", "rva_en_1.pdf",
                                 "rva_en_x.pdf", "rva_en_2.pdf"})
            touch(QLatin1String(name));
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void takesOnlyCompleteElements_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("taken");
        // The shared end of an element, with its closing brace. Rows that spoil the title or the
        // value cannot use it and write the element out in full.
        const QByteArray tail = R"("title": {"en": "X"}, "value": 4})";
        QTest::newRow("complete") << R"({"manual": {"en": "x*"}, "manual_separator": "_", )" + tail << true;
        QTest::newRow("no separator") << R"({"manual": {"en": "x*"}, )" + tail << false;
        QTest::newRow("separator not a string") << R"({"manual": {"en": "x*"}, "manual_separator": 1, )" + tail
                                                << false;
        QTest::newRow("no manual") << R"({"manual_separator": "_", )" + tail << false;
        QTest::newRow("manual not an object") << R"({"manual": "x*", "manual_separator": "_", )" + tail << false;
        QTest::newRow("no title") << QByteArray(R"({"manual": {"en": "x*"}, "manual_separator": "_", "value": 4})")
                                  << false;
        QTest::newRow("value -1") << QByteArray(R"({"manual": {"en": "x*"}, "manual_separator": "_",
                                                    "title": {"en": "X"}, "value": -1})")
                                  << false;
        // The text "4" must not be converted to the number 4: the element is refused.
        QTest::newRow("value a text") << QByteArray(R"({"manual": {"en": "x*"}, "manual_separator": "_",
                                                        "title": {"en": "X"}, "value": "4"})")
                                      << false;
        // Here the array holds a bare number, giving {"sensor_models": [4]}, so there are no
        // fields to look up at all.
        QTest::newRow("not an object") << QByteArray("4") << false;
    }

    void takesOnlyCompleteElements()
    {
        QFETCH(QByteArray, element);
        QFETCH(bool, taken);
        // Declared before the manager and therefore destroyed after it, since init() gives the
        // manager a pointer to this menu.
        QMenu menu;
        ManualMenuManager manager;
        manager.init(&menu, nullptr);
        manager.loadConfig(modelList(element));
        // The key is the element's "value", 4 in the accepted row. A refused element must leave no
        // trace in the entries or in the menu.
        QCOMPARE(manager.entries().keys(), taken ? QList<int>{4} : QList<int>{});
        QCOMPARE(menu.actions().size(), taken ? 1 : 0);
    }

    // A title is looked up in the user's language, then in English, and a model with neither gets
    // no menu entry. In Japanese, RV falls back to its English title. In German, model 1 has only
    // a Japanese title and drops out, leaving RV and RVA. The name of the C locale is just "C",
    // without the underscore that separates language from country.
    void buildsTheMenuInModelOrderInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Japanese") << "ja_JP" << QStringList{"RV", "MZC-ja", "RVA-ja"};
        QTest::newRow("German falls back to English") << "de_DE" << QStringList{"RV", "RVA"};
        QTest::newRow("no underscore: English only") << "C" << QStringList{"RV", "RVA"};
    }

    void buildsTheMenuInModelOrderInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, entries);
        QLocale::setDefault(QLocale(locale));
        QMenu menu;
        // loadConfig() has to empty the menu before it fills it, or this action would show up
        // among the texts.
        menu.addAction(QStringLiteral("stale"));
        ManualMenuManager manager;
        manager.init(&menu, nullptr);
        manager.loadConfig(modelList(threeModels));
        // All three models stay in the entries, even where the menu leaves one out for want of a
        // title.
        QCOMPARE(manager.entries().keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(texts(menu), entries);
        // Loading the same list again must replace the actions, not add them a second time.
        manager.loadConfig(modelList(threeModels));
        QCOMPARE(texts(menu), entries);
    }

    void aLaterElementReplacesAnEarlierOneOfTheSameModel()
    {
        QMenu menu;
        ManualMenuManager manager;
        manager.init(&menu, nullptr);
        manager.loadConfig(modelList(R"(
            {"value": 3, "title": {"en": "Old"}, "manual": {"en": "a*"}, "manual_separator": "_"},
            {"value": 3, "title": {"en": "New"}, "manual": {"en": "b*"}, "manual_separator": "-"})"));
        QCOMPARE(texts(menu), QStringList{"New"});
        // The separator shows that the later element replaced the whole entry and not only its
        // title.
        QCOMPARE(manager.entries().value(3).separator, QStringLiteral("-"));
    }

    // The number in the file name decides: of 3, 10 and 9 the 10 wins, though "9" is greater as
    // text. In the second row "x" counts as 0, below 1 and 2, so rva_en_2.pdf is opened.
    void opensTheNewestRevision_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("opened");
        QTest::newRow("3, 10 and 9") << "rv-en-*.pdf" << "-" << "rv-en-10.pdf";
        QTest::newRow("a part that is no number counts 0") << "rva_en_*.pdf" << "_" << "rva_en_2.pdf";
    }

    void opensTheNewestRevision()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, separator);
        QFETCH(QString, opened);
        ScriptedPrompts prompts;
        // Only the expected file is accepted, and the list of opened URLs is compared as a whole,
        // so trying another revision first would fail the test.
        prompts.openableUrls << urlOf(opened);
        ManualMenuManager manager;
        manager.setManualFolder(m_folder.path());
        // An empty string means success; otherwise openManual() returns the text of the error.
        QCOMPARE(manager.openManual(pattern, separator), QString());
        QCOMPARE(prompts.openedUrls, QList<QUrl>{urlOf(opened)});
        // A local file URL, not "file:////…".
        QVERIFY(prompts.openedUrls.first().toString().startsWith(QStringLiteral("file:///") + m_folder.path().mid(1)));
        QCOMPARE(prompts.openedUrls.first().toLocalFile(), m_folder.filePath(opened));
    }

    // The three failures in the order they can occur: an empty pattern, a pattern that matches no
    // file in the folder, and a file that was found but that the desktop will not open.
    void reportsWhyNoManualOpened_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("desktopAccepts");
        QTest::addColumn<QString>("error");
        QTest::newRow("no pattern") << "" << true << "config file error";
        QTest::newRow("no file") << "rv-ja-*.pdf" << true << "Manual for the selected language is missing.";
        QTest::newRow("viewer refused") << "rv-en-*.pdf" << false << "Manual file could not be opened.";
    }

    void reportsWhyNoManualOpened()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, desktopAccepts);
        QFETCH(QString, error);
        ScriptedPrompts prompts;
        // Without this entry the file is still found, but opening it is refused, which leads to
        // the third error.
        if (desktopAccepts)
            prompts.openableUrls << urlOf(QStringLiteral("rv-en-10.pdf"));
        ManualMenuManager manager;
        manager.setManualFolder(m_folder.path());
        QCOMPARE(manager.openManual(pattern, QStringLiteral("-")), error);
    }

    // Model 0 has no Japanese pattern. Model 2 has one, but no file matches it, so both end at the
    // English manual. Model 1 has an English pattern without a file, so no URL is tried at all,
    // and model 7 is not in the list. tried holds each URL passed to the desktop, including a
    // refused one.
    void showManualFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("desktopAccepts");
        QTest::addColumn<QList<QUrl>>("tried");
        QTest::addColumn<QString>("shown");
        const QUrl rv = QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("rv-en-10.pdf")));
        const QUrl rva = QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("rva_en_2.pdf")));
        QTest::newRow("no Japanese pattern: English") << "ja_JP" << 0 << true << QList<QUrl>{rv} << "";
        QTest::newRow("no Japanese file: English") << "ja_JP" << 2 << true << QList<QUrl>{rva} << "";
        QTest::newRow("English refused") << "en_US" << 0 << false << QList<QUrl>{rv}
                                         << "Manual file could not be opened.";
        QTest::newRow("no English file") << "ja_JP" << 1 << true << QList<QUrl>{}
                                         << "Manual for the selected language is missing.";
        QTest::newRow("unknown model") << "en_US" << 7 << true << QList<QUrl>{} << "config file error";
    }

    void showManualFallsBackToEnglish()
    {
        QFETCH(QString, locale);
        QFETCH(int, model);
        QFETCH(bool, desktopAccepts);
        QFETCH(QList<QUrl>, tried);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        ScriptedPrompts prompts;
        if (desktopAccepts)
            prompts.openableUrls << tried;
        QWidget window;
        QMenu menu;
        ManualMenuManager manager;
        manager.setManualFolder(m_folder.path());
        manager.init(&menu, &window);
        manager.loadConfig(modelList(threeModels));
        manager.showManual(model);
        QCOMPARE(prompts.openedUrls, tried);
        // An empty text stands for a manual that opened, and then no message may appear, not even
        // about the missing Japanese one.
        if (shown.isEmpty()) {
            QCOMPARE(prompts.messages.size(), 0);
        } else {
            QCOMPARE(prompts.messages.size(), 1);
            QCOMPARE(prompts.messages.first().icon, QMessageBox::Critical);
            QCOMPARE(prompts.messages.first().title, QStringLiteral("QVR Zonewright"));
            QCOMPARE(prompts.messages.first().text, shown);
        }
    }

    void theMenuEntryOpensItsModelsManual()
    {
        ScriptedPrompts prompts;
        QMenu menu;
        ManualMenuManager manager;
        manager.setManualFolder(m_folder.path());
        manager.init(&menu, nullptr);
        manager.loadConfig(modelList(threeModels));
        // cleanup() has left the C locale in place, so the menu holds RV and RVA and the last
        // action belongs to model 2.
        menu.actions().last()->trigger();
        QCOMPARE(prompts.openedUrls, QList<QUrl>{urlOf(QStringLiteral("rva_en_2.pdf"))});
    }

    void theMainWindowOffersTheShippedManuals()
    {
        ScriptedPrompts prompts;
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        MainWindow window;
        auto *menu = window.findChild<QMenu *>(QStringLiteral("menuManual"));
        QVERIFY(menu);
        QCOMPARE(texts(*menu), (QStringList{"RV", "MZC", "RVA"}));
        // Set after the window has built its menu: the manual's language is therefore taken when
        // an entry is triggered, not when the list is loaded.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/manual/");
        // RV is expected in German and RVA in English. The entries are triggered in this same
        // order, because the opened URLs are compared with this list as it stands.
        prompts.openableUrls << QUrl::fromLocalFile(folder + QStringLiteral("QVR-RV_Manual_de_1.pdf"))
                             << QUrl::fromLocalFile(folder + QStringLiteral("QVR-RVA_Manual_en_2.pdf"));
        menu->actions().at(0)->trigger();
        menu->actions().at(2)->trigger();
        QCOMPARE(prompts.openedUrls, prompts.openableUrls);
        QCOMPARE(prompts.messages.size(), 0);
        // The list above only states what the desktop accepts, so this checks that the files
        // really lie in the manual folder.
        for (const QUrl &url : qAsConst(prompts.openedUrls))
            QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(url.toString()));
    }
};

// QTEST_MAIN creates a QApplication, which the menus and windows in these tests need.
QTEST_MAIN(TestManualMenuManager)
#include "tst_manualmenumanager.moc"

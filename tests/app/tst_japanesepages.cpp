// The whole window in Japanese, page by page, as a user walks it: every text it shows is
// Japanese but for the names and units it keeps in Latin letters.
#include "app/mainwindow/mainwindow.h"
#include "app/welcome/welcomewindowwidget.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/sequence/areasequencesettingwidget.h"
#include "model/definitions/pluginloader.h"
#include "model/definitions/pluginsmanager.h"
#include "settings/function/functionselector.h"
#include "settings/shared/operationprogress.h"
#include "workflow/sensoreditionwidget.h"

#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QJsonArray>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

// Words a Japanese page keeps in Latin letters besides the capitals of signal, pin and interface
// names (OSSD1, IN_A, USB): product names and units.
const QStringList keptWords = {
    // names of the application, the toolkit, languages and keys
    "Zonewright", "Qt", "English", "Deutsch", "Ctrl", "Shift", "Alt", "Del",
    // scanner variants, interfaces and signals
    "Ver", "Lowcost", "Inv", "FSoE", "EtherCAT",
    // units and symbols
    "mm", "cm", "ms", "deg", "sec", "Hz", "Kbps", "Th"};

// The Latin words of a text that are not kept words (markup removed first).
QStringList foreignWords(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QString w = it.next().captured();
        if (w != w.toUpper() && !keptWords.contains(w))
            found << w;
    }
    return found;
}

// The plain texts (one string, no text per language) a user reads from a definition file.
void collectPlainTexts(const QJsonValue &value, QStringList *texts)
{
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collectPlainTexts(element, texts);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const bool shown = it.key() == QLatin1String("title") || it.key() == QLatin1String("label")
            || it.key() == QLatin1String("explanation");
        if (shown && it.value().isString())
            texts->append(it.value().toString());
        else
            collectPlainTexts(it.value(), texts);
    }
}

struct Finding {
    QString where;
    QString text;
};

// What a user reads of the widgets under the root that are shown: labels, buttons, group
// titles, every entry of a list, tab titles, tool tips, table headers and cells.
QList<Finding> shownTexts(QWidget *root, const QString &page)
{
    QList<Finding> texts;
    const auto add = [&](QWidget *widget, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append({QStringLiteral("%1 / %2 \"%3\"")
                              .arg(page, QString::fromLatin1(widget->metaObject()->className()), widget->objectName()),
                          text});
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->window() != root->window())
            continue;
        // Values the user typed or read from a file are not the window's texts.
        if (qobject_cast<QLineEdit *>(widget)) {
            add(widget, static_cast<QLineEdit *>(widget)->placeholderText());
            continue;
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(widget, group->title());
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                add(widget, list->itemText(i));
        }
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, tabs->tabText(i));
        }
        add(widget, widget->toolTip());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            if (QAbstractItemModel *model = view->model()) {
                for (int column = 0; column < model->columnCount(); ++column)
                    add(widget, model->headerData(column, Qt::Horizontal).toString());
                for (int row = 0; row < model->rowCount(); ++row) {
                    add(widget, model->headerData(row, Qt::Vertical).toString());
                    for (int column = 0; column < model->columnCount(); ++column)
                        add(widget, model->index(row, column).data().toString());
                }
            }
        }
    }
    return texts;
}

QStringList untranslated(const QList<Finding> &texts)
{
    QStringList lines;
    for (const Finding &finding : texts) {
        const QStringList words = foreignWords(finding.text);
        if (!words.isEmpty())
            lines << QStringLiteral("%1: %2").arg(finding.where, finding.text);
    }
    lines.removeDuplicates();
    return lines;
}

} // namespace

class TestJapanesePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WindowTestSupport::setUpApplication();
        // The Function step's own pages, as the application installs them.
        AreaSequenceSettingWidget::install();
        EncoderInputSettingWidget::install();
    }

    void init() { WindowTestSupport::resetPreferences(); }

    void cleanup() { WindowTestSupport::resetPreferences(); }

    // The check itself: Latin words other than names and units are found, markup is not a word.
    void foreignWordsAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("Japanese with units") << QString::fromUtf8("オン遅延 270 [ms]") << QStringList();
        QTest::newRow("names") << QString::fromUtf8("RVA Ver1.1 (USB) IN_C/OVERRIDE1") << QStringList();
        QTest::newRow("English") << QStringLiteral("On delay") << QStringList{"On", "delay"};
        QTest::newRow("mixed") << QString::fromUtf8("半径 : 2328[mm] Input E") << QStringList{"Input"};
        QTest::newRow("markup") << QString::fromUtf8("<html><body><b>保存</b></body></html>") << QStringList();
    }

    void foreignWordsAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(foreignWords(text), words);
    }

    // Plain texts of the shipped definition files are in every catalogue, but names.
    void definitionTextsAreInTheCatalogues()
    {
        QStringList texts;
        int files = 0;
        PluginLoader loader;
        QDirIterator it(PluginsManager::instance()->pluginsFolder(), {QStringLiteral("*.") + PluginLoader::suffix()},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            collectPlainTexts(loader.load(it.next()), &texts);
            ++files;
        }
        QVERIFY(files > 0);
        texts.removeDuplicates();
        QStringList words;
        for (const QString &text : qAsConst(texts)) {
            if (!foreignWords(text).isEmpty())
                words << text;
        }
        // The shipped definitions give their titles per language (the region response times
        // among them); a plain text that a definition adds must still be in every catalogue.
        QVERIFY2(!words.contains(QStringLiteral("On delay")), "the response-time titles carry their languages");
        for (const char *code : {"ja", "zh", "de"}) {
            QTranslator catalogue;
            QVERIFY(catalogue.load(QLatin1String(code), QStringLiteral(":/translations_tavo")));
            QStringList missing;
            for (const QString &text : qAsConst(words)) {
                if (catalogue.translate("DefinitionTexts", text.toUtf8().constData()).isEmpty())
                    missing << text;
            }
            QVERIFY2(missing.isEmpty(), qPrintable(QLatin1String(code) + QStringLiteral(": ") + missing.join(QLatin1Char(','))));
        }
    }

    void everyPageIsJapanese_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        // Started in Japanese, or started in English and switched from the Language menu once
        // the pages are built.
        QTest::addColumn<bool>("switched");
        QTest::newRow("RV 0.1") << 0 << 0 << false;
        QTest::newRow("RV 2.4") << 0 << 7 << false;
        QTest::newRow("RVA 1.1") << 2 << 1 << false;
        QTest::newRow("MZC 1.0") << 1 << 0 << false;
        QTest::newRow("RV 2.4, switched") << 0 << 7 << true;
        QTest::newRow("RVA 1.1, switched") << 2 << 1 << true;
    }

    void everyPageIsJapanese()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(bool, switched);
        QSettings().setValue(QStringLiteral("currentLanguage"), switched ? QStringLiteral("en_US") : QStringLiteral("ja_JP"));
        ScriptedPrompts prompts;
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        auto *edition = window.findChild<SensorEditionWidget *>();
        if (switched) {
            // Every page and its models built in English first.
            emit welcome->modelSelectionChanged(SensorTypeInformation::SensorModel(model));
            emit welcome->versionTypeChanged(version);
            emit welcome->newButtonClicked();
            for (const char *step : {"functionButton", "editionButton", "confirmButton"})
                QTest::mouseClick(WindowTestSupport::stepButton(edition, step), Qt::LeftButton);
            window.findChild<QAction *>(QStringLiteral("actionJapanese"))->trigger();
            QCoreApplication::processEvents();
            auto *home = window.findChild<QAction *>(QStringLiteral("actionHome"));
            QVERIFY(home);
            home->trigger();
        }
        QCOMPARE(QLocale().name(), QStringLiteral("ja_JP"));

        QList<Finding> texts;
        // The lambda hands the texts back rather than holding the list, a type of this file only.
        const auto shownOnWindow = [&window](const QString &page) {
            QCoreApplication::processEvents();
            return shownTexts(&window, page);
        };
        texts += shownOnWindow(QStringLiteral("welcome"));
        for (QAction *menu : window.menuBar()->actions()) {
            if (!menu->isVisible() || !menu->menu())
                continue;
            texts.append({QStringLiteral("menu"), menu->text()});
            for (QAction *entry : menu->menu()->actions()) {
                if (entry->isVisible())
                    texts.append({QStringLiteral("menu ") + menu->text(), entry->text()});
            }
        }

        emit welcome->modelSelectionChanged(SensorTypeInformation::SensorModel(model));
        emit welcome->versionTypeChanged(version);
        emit welcome->newButtonClicked();
        QVERIFY(edition->isVisible());
        texts += shownOnWindow(QStringLiteral("General"));

        QTest::mouseClick(WindowTestSupport::stepButton(edition, "functionButton"), Qt::LeftButton);
        texts += shownOnWindow(QStringLiteral("Function"));
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "editionButton"), Qt::LeftButton);
        QVERIFY(edition->isAreaEditionStepChecked());
        texts += shownOnWindow(QStringLiteral("Area"));

        QTest::mouseClick(WindowTestSupport::stepButton(edition, "confirmButton"), Qt::LeftButton);
        texts += shownOnWindow(QStringLiteral("Confirm / General"));
        for (const char *step : {"function", "areaConfig"}) {
            auto *button = edition->findChild<QAbstractButton *>(QLatin1String(step));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            texts += shownOnWindow(QStringLiteral("Confirm / ") + QLatin1String(step));
        }

        // Every function the model offers switched on, each with its settings page.
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "functionButton"), Qt::LeftButton);
        auto *functions = edition->findChild<FunctionSelector *>();
        const QList<QPair<const char *, const char *>> rows = {
            {nullptr, "edmButton"},
            {"interlockCheck", "interlockButton"},
            {"referenceMonitorCheck", "referenceButton"},
            {"mutingCheck", "mutingButton"},
            {"areaSequenceCheck", "areaSequenceButton"},
            {"masterSlaveCheck", "masterSlaveButton"},
            {"encoderInputCheck", "encoderInputButton"}};
        for (const auto &row : rows) {
            if (row.first) {
                auto *check = functions->findChild<QAbstractButton *>(QLatin1String(row.first));
                if (check && check->isVisible() && check->isEnabled() && !check->isChecked())
                    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(5, check->height() / 2));
            }
            auto *button = functions->findChild<QAbstractButton *>(QLatin1String(row.second));
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            texts += shownOnWindow(QStringLiteral("Function / ") + QLatin1String(row.second));
        }

        // The Area page with them (muting tabs, response times of the functions).
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "editionButton"), Qt::LeftButton);
        if (edition->isAreaEditionStepChecked())
            texts += shownOnWindow(QStringLiteral("Area, functions on"));

        // The pattern counts of the encoder page were listed once, in the first language.
        const QList<QComboBox *> counts = edition->findChildren<QComboBox *>(QStringLiteral("patternCount"));
        QVERIFY(!counts.isEmpty());
        for (QComboBox *list : counts) {
            QCOMPARE(list->count(), 32);
            for (int i = 0; i < list->count(); ++i)
                texts.append({QStringLiteral("encoder pattern count"), list->itemText(i)});
        }

        // The overlays of long operations are windows of their own.
        int overlays = 0;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *overlay = qobject_cast<OperationProgress *>(top)) {
                texts.append({QStringLiteral("progress overlay title"), overlay->windowTitle()});
                ++overlays;
            }
        }
        QVERIFY(overlays > 0);

        const QStringList english = untranslated(texts);
        for (const QString &line : english)
            qWarning().noquote() << "Not in Japanese:" << line;
        QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 texts not in Japanese").arg(english.size())));
    }
};

QTEST_MAIN(TestJapanesePages)
#include "tst_japanesepages.moc"

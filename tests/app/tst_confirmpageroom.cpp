// The Confirm page of a 1366 × 768 window in every language, as a user reaches it: the tables
// of its General view show all their rows without a scroll bar, and the "Output PDF" button
// lies inside the window on each of its three views.
#include "app/mainwindow/mainwindow.h"
#include "app/welcome/welcomewindowwidget.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionfactory.h"
#include "report/pages/generalreportwidget.h"
#include "report/tables/reporttableview.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// What keeps a table from showing its rows whole: a scroll bar, rows beyond its viewport, a
// table reaching past its group box. Empty when every row shows.
QStringList hiddenRows(const ReportTableView *table, const QString &name)
{
    QStringList faults;
    if (table->verticalScrollBar()->isVisible())
        faults << QStringLiteral("%1: a vertical scroll bar is shown").arg(name);
    int rowsHeight = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        rowsHeight += table->rowHeight(row);
    if (rowsHeight > table->viewport()->height())
        faults << QStringLiteral("%1: %2 rows need %3 px, the viewport has %4 px")
                      .arg(name)
                      .arg(table->model()->rowCount())
                      .arg(rowsHeight)
                      .arg(table->viewport()->height());
    // No parent clips the rows: the part of the viewport left visible holds them all.
    const QRect rows(0, 0, table->viewport()->width(), rowsHeight);
    const QRect visible = table->viewport()->visibleRegion().boundingRect();
    if (!visible.contains(rows))
        faults << QStringLiteral("%1: rows of %2 px, %3 px of them visible")
                      .arg(name)
                      .arg(rowsHeight)
                      .arg(visible.intersected(rows).height());
    // The table lies inside the room its group box's layout has, between the box's title and
    // its frame.
    const auto *box = qobject_cast<const QGroupBox *>(table->parentWidget());
    if (box && !box->layout()->contentsRect().contains(table->geometry()))
        faults << QStringLiteral("%1: the table (%2, %3 %4×%5) lies outside its box (%6×%7)")
                      .arg(name)
                      .arg(table->x())
                      .arg(table->y())
                      .arg(table->width())
                      .arg(table->height())
                      .arg(box->width())
                      .arg(box->height());
    return faults;
}

} // namespace

class TestConfirmPageRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }
    void init() { WindowTestSupport::resetPreferences(); }
    void cleanup() { WindowTestSupport::resetPreferences(); }

    void confirmPageFitsTheWindow_data()
    {
        // The language the window starts in, and the one chosen from the Language menu once
        // every page is built (none: the start language stays).
        QTest::addColumn<QString>("startLanguage");
        QTest::addColumn<QString>("menuLanguage");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::newRow("en RV 2.4") << "en_US" << "" << "en" << 0 << 7;
        QTest::newRow("ja RV 2.4") << "ja_JP" << "" << "ja" << 0 << 7;
        QTest::newRow("zh RV 2.4") << "zh_CN" << "" << "zh" << 0 << 7;
        QTest::newRow("de RV 2.4") << "de_GR" << "" << "de" << 0 << 7;
        QTest::newRow("en RVA 1.1") << "en_US" << "" << "en" << 2 << 1;
        QTest::newRow("ja RVA 1.1") << "ja_JP" << "" << "ja" << 2 << 1;
        QTest::newRow("zh RVA 1.1") << "zh_CN" << "" << "zh" << 2 << 1;
        QTest::newRow("de RVA 1.1") << "de_GR" << "" << "de" << 2 << 1;
        QTest::newRow("ja MZC 1.0") << "ja_JP" << "" << "ja" << 1 << 0;
        QTest::newRow("de MZC 1.0") << "de_GR" << "" << "de" << 1 << 0;
        QTest::newRow("en, then ja from the menu") << "en_US" << "actionJapanese" << "ja" << 0 << 7;
        QTest::newRow("en, then zh from the menu") << "en_US" << "actionChinese" << "zh" << 0 << 7;
        QTest::newRow("ja, then de from the menu") << "ja_JP" << "actionDeutsch" << "de" << 0 << 7;
        QTest::newRow("zh, then en from the menu") << "zh_CN" << "actionEnglish" << "en" << 0 << 7;
    }

    void confirmPageFitsTheWindow()
    {
        QFETCH(QString, startLanguage);
        QFETCH(QString, menuLanguage);
        QFETCH(QString, localeName);
        QFETCH(int, model);
        QFETCH(int, version);
        QSettings().setValue(QStringLiteral("currentLanguage"), startLanguage);
        ScriptedPrompts prompts;
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        emit welcome->modelSelectionChanged(SensorTypeInformation::SensorModel(model));
        emit welcome->versionTypeChanged(version);
        emit welcome->newButtonClicked();
        auto *edition = window.findChild<SensorEditionWidget *>();
        QVERIFY(edition->isVisible());
        for (const char *step : {"functionButton", "editionButton"})
            QTest::mouseClick(WindowTestSupport::stepButton(edition, step), Qt::LeftButton);
        QVERIFY(edition->isAreaEditionStepChecked());
        RegionFactory factory;
        edition->setAllAreas(WindowTestSupport::drawnConfiguration(&factory));
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "confirmButton"), Qt::LeftButton);
        auto *confirm = edition->findChild<ConfirmWidget *>();
        QVERIFY(confirm->isVisible());
        if (!menuLanguage.isEmpty()) {
            auto *choice = window.findChild<QAction *>(menuLanguage);
            QVERIFY(choice);
            choice->trigger();
        }
        QCOMPARE(QLocale().name().left(2), localeName);
        settle();

        // The window keeps the size given: no page asks for more than 1366 × 768.
        QCOMPARE(window.size(), QSize(1366, 768));

        auto *pdf = confirm->findChild<QPushButton *>(QStringLiteral("outputPDF"));
        QVERIFY(pdf);
        QStringList faults;
        const auto checkButton = [&](const QString &view) {
            settle();
            const QRect onWindow(pdf->mapTo(&window, QPoint(0, 0)), pdf->size());
            if (!pdf->isVisible() || !window.rect().contains(onWindow))
                faults << QStringLiteral("%1: \"%2\" at %3, %4 %5×%6 is outside the window's %7×%8")
                              .arg(view, pdf->text())
                              .arg(onWindow.x())
                              .arg(onWindow.y())
                              .arg(onWindow.width())
                              .arg(onWindow.height())
                              .arg(window.width())
                              .arg(window.height());
        };

        GeneralReportWidget *general = confirm->generalView();
        QVERIFY(general->isVisible());
        checkButton(QStringLiteral("General"));
        const QList<ReportTableView *> tables = general->findChildren<ReportTableView *>();
        int shown = 0;
        for (ReportTableView *table : tables) {
            if (!table->isVisibleTo(&window))
                continue;
            const auto *box = qobject_cast<const QGroupBox *>(table->parentWidget());
            faults += hiddenRows(table, box ? box->title() : table->objectName());
            ++shown;
        }
        // Product, sensor and, where the model has Ethernet, Ethernet information.
        QVERIFY(shown >= 2);

        for (const char *step : {"function", "areaConfig"}) {
            auto *button = confirm->findChild<QAbstractButton *>(QLatin1String(step));
            QVERIFY(button && button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isChecked());
            checkButton(QLatin1String(step));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));

        // The button is there to be clicked: it asks for the report's file name.
        int dialogs = 0;
        prompts.onFileDialog = [&dialogs] { ++dialogs; };
        QTest::mouseClick(pdf, Qt::LeftButton);
        QCOMPARE(dialogs, 1);
    }
};

QTEST_MAIN(TestConfirmPageRoom)
#include "tst_confirmpageroom.moc"

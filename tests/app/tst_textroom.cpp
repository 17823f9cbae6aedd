// Texts that must be read whole: each is measured with its widget's own font against the room
// the widget gives it, in every language of the window.
#include "app/connection/serialconnectionwidget.h"
#include "app/mainwindow/mainwindow.h"
#include "app/welcome/welcomewindowwidget.h"
#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/editor/areaeditionwidget.h"
#include "areas/regions/rezadodo.h"
#include "areas/regions/rezadodobutton.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionfactory.h"
#include "report/pages/areareportwidget.h"
#include "areas/table/areatableview.h"
#include "report/tables/reporttableview.h"
#include "settings/function/functionselector.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "laidoutheight.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolBox>
#include <QtTest>

namespace {

// The width the text takes in the widget's font against the room given; a message when it does
// not fit. Text is laid out with the glyphs' fractional advances: a width rounded down to whole
// pixels would let a text pass that the style then wraps or elides.
QString overflow(const QWidget *widget, const QString &text, int room)
{
    const qreal needed = QFontMetricsF(widget->font()).horizontalAdvance(text);
    if (needed <= room)
        return QString();
    return QStringLiteral("%1 \"%2\": \"%3\" needs %4 px, has %5 px")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(needed)
        .arg(room);
}

// The room a combo box gives the text of its current entry.
int textRoom(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestTextRoom : public QObject
{
    Q_OBJECT

private:
    QStringList m_cut;

    void measure(const QWidget *widget, const QString &text, int room)
    {
        const QString message = overflow(widget, text, room);
        if (!message.isEmpty())
            m_cut << message;
    }

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }
    void init()
    {
        WindowTestSupport::resetPreferences();
        m_cut.clear();
    }
    void cleanup() { WindowTestSupport::resetPreferences(); }

    void textsFitTheirRoom_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ja") << "ja_JP";
        QTest::newRow("zh") << "zh_CN";
        QTest::newRow("de") << "de_GR";
    }

    void textsFitTheirRoom()
    {
        QFETCH(QString, language);
        QSettings().setValue(QStringLiteral("currentLanguage"), language);
        ScriptedPrompts prompts;
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(QLocale().name().left(2), language.left(2));
        settle();

        // The port list's hint, without a scanner port, on the welcome page and in the tool bar.
        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        const auto measurePortLists = [&] {
            int measured = 0;
            for (SerialConnectionWidget *panel : window.findChildren<SerialConnectionWidget *>()) {
                auto *list = panel->findChild<QComboBox *>(QStringLiteral("device_combobox_"));
                if (!list->isVisibleTo(&window))
                    continue;
                QVERIFY(!panel->hasDevice());
                measure(list, list->currentText(), textRoom(list));
                ++measured;
            }
            QVERIFY(measured > 0);
        };
        measurePortLists();

        emit welcome->modelSelectionChanged(SensorTypeInformation::RV);
        emit welcome->versionTypeChanged(7);
        emit welcome->newButtonClicked();
        auto *edition = window.findChild<SensorEditionWidget *>();
        settle();
        measurePortLists();

        // Muting on: the regions of the Area page get their muting tab.
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "functionButton"), Qt::LeftButton);
        auto *muting = edition->findChild<FunctionSelector *>()->findChild<QAbstractButton *>(QStringLiteral("mutingCheck"));
        QVERIFY(muting && muting->isEnabled());
        if (!muting->isChecked())
            QTest::mouseClick(muting, Qt::LeftButton, Qt::NoModifier, QPoint(5, muting->height() / 2));
        QVERIFY(muting->isChecked());
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "editionButton"), Qt::LeftButton);
        QVERIFY(edition->isAreaEditionStepChecked());
        settle();
        auto *editor = edition->findChild<AreaEditionWidget *>();
        int tabs = 0;
        for (REzadOdo *list : editor->findChildren<REzadOdo *>()) {
            for (REzadOdoButton *button : list->findChildren<REzadOdoButton *>()) {
                if (!button->isVisibleTo(&window) || button->text().isEmpty() || button->icon().isNull())
                    continue;
                // The style draws the tab's label within the tab's contents (short of its slanted
                // end): 4 pixels, the small icon with 4 and 2 more, the text, 4 pixels.
                QStyleOptionToolBox option;
                option.initFrom(button);
                option.text = button->text();
                option.icon = button->icon();
                const QRect contents = button->style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, button);
                const int icon = button->style()->pixelMetric(QStyle::PM_SmallIconSize, &option, button);
                measure(button, button->text(), contents.width() - (4 + icon + 4 + 2 - 1) - 4);
                ++tabs;
            }
        }
        QVERIFY(tabs > 0);

        // The pointer read-out, with the pointer at the corners and the middle of the plot.
        PlotAreaForm *plot = editor->plotForm();
        GraphicsView *view = plot->plotFrame()->view();
        const QRect area = view->viewport()->rect();
        for (const QPoint &pixel : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(),
                                    area.center(), QPoint(area.center().x(), area.top())}) {
            QMouseEvent move(QEvent::MouseMove, pixel, view->viewport()->mapToGlobal(pixel), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
            settle();
            for (const char *name : {"x_mm", "y_mm", "radius_mm", "angle_deg", "step"}) {
                auto *label = plot->findChild<QLabel *>(QLatin1String(name));
                QVERIFY(label->isVisibleTo(&window));
                QVERIFY2(!label->text().contains(QLatin1String("--")), qPrintable(label->text()));
                measure(label, label->text(), label->contentsRect().width());
            }
        }
        auto *group = plot->findChild<QGroupBox *>(QStringLiteral("mousePosGroup"));
        measure(group, group->title(), group->width());

        // An area comment on the Confirm page, line by line in its column, its words whole.
        RegionFactory factory;
        QVector<QSharedPointer<AreaObject>> areas = WindowTestSupport::drawnConfiguration(&factory);
        QVERIFY(areas.size() > 1);
        const QString comment = QStringLiteral("Area one comment");
        QVERIFY(areas.at(1)->setComment(comment));
        edition->setAllAreas(areas);
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "confirmButton"), Qt::LeftButton);
        auto *confirm = edition->findChild<ConfirmWidget *>();
        for (const char *step : {"function", "areaConfig"})
            QTest::mouseClick(confirm->findChild<QAbstractButton *>(QLatin1String(step)), Qt::LeftButton);
        AreaReportWidget *report = confirm->areaView();
        report->areaTableView()->setCurrentSelectedIndex(1);
        settle();
        ReportTableView *table = report->settingsTable();
        const QStringList lines = table->keyValue(1).split(QLatin1Char('\n'));
        QCOMPARE(lines.join(QLatin1Char(' ')), comment);
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        for (const QString &line : lines)
            measure(table, line, table->columnWidth(1) - 2 * margin);
        // The titles beside them, every line whole in the title column (the scan skip count
        // and the protections' response times the longest) and every line within its row's
        // height. The table's grid takes a pixel of each cell.
        const int grid = table->showGrid() ? 1 : 0;
        int titles = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString title = table->model()->index(row, 0).data().toString();
            for (const QString &line : title.split(QLatin1Char('\n')))
                measure(table, line, table->columnWidth(0) - grid - 2 * margin);
            const qreal height = laidOutHeight(table->font(), title);
            if (height > table->rowHeight(row) - grid)
                m_cut << QStringLiteral("\"%1\" needs %2 px of height, has %3 px")
                             .arg(title)
                             .arg(height)
                             .arg(table->rowHeight(row) - grid);
            titles += title.contains(QLatin1String("[ms]")) ? 1 : 0;
        }
        QVERIFY(titles > 0);
        for (const QString &word : comment.split(QLatin1Char(' '))) {
            bool whole = false;
            for (const QString &line : lines)
                whole = whole || line.split(QLatin1Char(' ')).contains(word);
            QVERIFY2(whole, qPrintable(QStringLiteral("\"%1\" is cut in %2").arg(word, lines.join(QLatin1Char('|')))));
        }

        QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("\n") + m_cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTextRoom)
#include "tst_textroom.moc"

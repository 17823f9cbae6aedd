#include "app/dialogs/aboutdialog.h"
#include "app/mainwindow/mainwindow.h"
#include "model/definitions/pluginsmanager.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "settings/dialogs/wireconnectiondialog.h"
#include "settings/shared/operationprogress.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {

// What a dialog says, widget by widget in tree order: titles, labels, buttons, list entries
// with the current one, table headers and cells.
QStringList dialogTexts(QWidget *dialog)
{
    QStringList lines;
    QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    widgets.prepend(dialog);
    for (QWidget *widget : qAsConst(widgets)) {
        const QString name = widget->objectName();
        // Qt's own parts of scroll areas and views come and go as the dialog is shown.
        if (widget != dialog && (name.isEmpty() || name.startsWith(QLatin1String("qt_"))))
            continue;
        lines << name + QStringLiteral(" title: ") + widget->windowTitle();
        lines << name + QStringLiteral(" tip: ") + widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            lines << name + QStringLiteral(" label: ") + label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            lines << name + QStringLiteral(" button: ") + button->text();
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            lines << name + QStringLiteral(" current: ") + QString::number(list->currentIndex());
            for (int i = 0; i < list->count(); ++i)
                lines << name + QStringLiteral(" entry: ") + list->itemText(i);
        }
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *header = table->horizontalHeaderItem(column);
                lines << name + QStringLiteral(" header: ") + (header ? header->text() : QString());
            }
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem *item = table->item(row, column);
                    lines << name + QStringLiteral(" cell: ") + (item ? item->text() : QString());
                }
            }
        }
    }
    return lines;
}

template<typename T>
T *shownTopLevel()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(top); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Language changes reach the windows as posted events.
void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

// The dialogs the user opens from the menus are built when first opened: each then reads as one
// built with the window and kept through the language switches.
class TestMainWindowDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { PluginsManager::destroyInstance(); }

    void dialogsWaitForTheirFirstUse()
    {
        MainWindow window;
        QVERIFY(!window.findChild<WireConnectionDialog *>());
        QVERIFY(!window.findChild<AboutDialog *>());
        QVERIFY(!window.findChild<OpticalWindowReplacementWidget *>());
    }

    void openedDialogsReadAsOnesBuiltWithTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "actionEnglish";
        QTest::newRow("japanese") << "actionJapanese";
        QTest::newRow("chinese") << "actionChinese";
        QTest::newRow("german") << "actionDeutsch";
    }

    void openedDialogsReadAsOnesBuiltWithTheWindow()
    {
        QFETCH(QString, language);
        MainWindow window;
        // The references are built now, in English, as the window used to build its dialogs.
        WireConnectionDialog wires;
        wires.updateSensorModelComboBox(PluginsManager::instance()->sensorList());
        AboutDialog about;
        window.findChild<QAction *>(QStringLiteral("actionDeutsch"))->trigger();
        window.findChild<QAction *>(language)->trigger();
        deliverLanguageChange();

        window.findChild<QAction *>(QStringLiteral("actionWireConnection"))->trigger();
        auto *shownWires = shownTopLevel<WireConnectionDialog>();
        QVERIFY(shownWires);
        QCOMPARE(shownWires->parentWidget(), &window);
        QCOMPARE(shownWires->title(), wires.title());
        QCOMPARE(shownWires->wireList(), wires.wireList());
        QCOMPARE(shownWires->html(), wires.html());
        QCOMPARE(dialogTexts(shownWires), dialogTexts(&wires));
        QCOMPARE(shownWires->wireList().size(), int(WireConnectionDialog::wireCount));
        // A second command shows the same dialog, with the user's choices kept.
        auto *models = shownWires->findChild<QComboBox *>();
        QVERIFY(models && models->count() > 1);
        models->setCurrentIndex(1);
        const QStringList chosen = shownWires->wireList();
        shownWires->hide();
        window.findChild<QAction *>(QStringLiteral("actionWireConnection"))->trigger();
        QCOMPARE(shownTopLevel<WireConnectionDialog>(), shownWires);
        QCOMPARE(shownWires->wireList(), chosen);
        QCOMPARE(window.findChildren<WireConnectionDialog *>().size(), 1);
        shownWires->hide();

        window.findChild<QAction *>(QStringLiteral("action_About"))->trigger();
        auto *shownAbout = shownTopLevel<AboutDialog>();
        QVERIFY(shownAbout);
        QCOMPARE(shownAbout, window.aboutDialog());
        QCOMPARE(dialogTexts(shownAbout), dialogTexts(&about));
        shownAbout->hide();

        // Switched once more after they were built, they follow like the references.
        window.findChild<QAction *>(QStringLiteral("actionEnglish"))->trigger();
        deliverLanguageChange();
        QCOMPARE(dialogTexts(shownWires), dialogTexts(&wires));
        QCOMPARE(dialogTexts(shownAbout), dialogTexts(&about));
    }

    // The overlay of file operations is built when first shown, in the language then chosen,
    // and reads as the overlay built before the switch.
    void fileProgressOverlayReadsAsOneBuiltWithTheWindow()
    {
        MainWindow window;
        OperationProgress reference;
        window.findChild<QAction *>(QStringLiteral("actionJapanese"))->trigger();
        deliverLanguageChange();
        window.showProgress(QStringLiteral("Loading the project..."));
        OperationProgress *shown = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *overlay = qobject_cast<OperationProgress *>(top);
            if (overlay && overlay != &reference && overlay->isVisible())
                shown = overlay;
        }
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), reference.windowTitle());
        QVERIFY(shown->windowTitle() != QStringLiteral("Running"));
        QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Loading the project..."));
        window.hideProgress();
        QVERIFY(!shown->isVisible());
        window.findChild<QAction *>(QStringLiteral("actionEnglish"))->trigger();
        deliverLanguageChange();
        QCOMPARE(shown->windowTitle(), QStringLiteral("Running"));
    }
};

QTEST_MAIN(TestMainWindowDialogs)
#include "tst_mainwindowdialogs.moc"

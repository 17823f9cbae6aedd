/*
 * Prepares and drives a whole main window against an emulated scanner. setUpApplication() comes
 * first, once; then openWindow() and closeWindow() bracket a test, and between them the other
 * helpers connect, enter setting mode, edit a page or reconnect after a restart. Windows find the
 * emulator through the port lister, which is shared by the whole process, as are the stored
 * preferences, so both are set before a window is built. valuesInAnyLanguage() and
 * valueDifferences() work as a pair: take the values before and after a change, then list what
 * differs.
 */
#include "windowtestsupport.h"

#include "app/connection/serialportsource.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"
#include "handletestsupport.h"
#include "shortreadpause.h"
#include "app/mainwindow/mainwindow.h"
#include "files/common/settingsfile.h"
#include "settings/pages/generalsettingwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "app/mainwindow/modeselection.h"
#include "areas/regions/rezadodo.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/handle/safetysensor.h"

#include "scanneremulator.h"
#include "scriptedprompts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace WindowTestSupport {

// Identity and test mode are set before anything opens QSettings(), which finds its store by these
// names. Missing definitions end the whole program through qFatal, since no test could run as
// meant without them.
void setUpApplication()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
    QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
    listNoPorts();
    QString error;
    if (!ShortReadPause::install(&error))
        qFatal("The definitions with a short read pause are missing: %s", qPrintable(error));
}

void listNoPorts()
{
    SerialPortSource::setLister([] { return QList<QPair<QString, QString>>(); });
}

void resetPreferences()
{
    QSettings().clear();
    // The settings file is a store apart from QSettings(), so clearing one does not empty the
    // other.
    QFile::remove(settingsFilePath());
    // Has to follow clear(), which would remove it again.
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
}

void listEmulatorPort(const ScannerEmulator &emulator)
{
    // The path is copied into the lister, so the lister does not depend on the emulator's
    // lifetime. It also does not follow a restart: when the emulator gets a new pty, this function
    // must be called again.
    const QString pty = emulator.ptyPath();
    SerialPortSource::setLister([pty] {
        return QList<QPair<QString, QString>>{{pty, QStringLiteral("QVR USB Device Driver")}};
    });
}

// The order matters: the pty is listed once the emulator has started, and the window is built
// last, with port and prompts in place. If the start fails, the emulator still belongs to the
// caller, while prompts and window keep the values they were passed with.
bool openWindow(ScannerEmulator *&emulator, ScriptedPrompts *&prompts, MainWindow *&window)
{
    resetPreferences();
    emulator = new ScannerEmulator;
    if (!emulator->start())
        return false;
    listEmulatorPort(*emulator);
    prompts = new ScriptedPrompts;
    window = new MainWindow;
    return true;
}

// The window goes first, while the emulator it may be connected to and the prompts still exist.
// The pointers are set to null, so a second call deletes nothing.
void closeWindow(ScannerEmulator *&emulator, ScriptedPrompts *&prompts, MainWindow *&window)
{
    delete window;
    delete prompts;
    delete emulator;
    window = nullptr;
    prompts = nullptr;
    emulator = nullptr;
    listNoPorts();
}

// Widgets sharing a name add to one list in the order findChildren() returns them, so two results
// are comparable only while that order stays the same.
QMap<QString, QStringList> valuesInAnyLanguage(QWidget *root)
{
    QMap<QString, QStringList> held;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // Editors without a name of their own (those in table cells) go by their ancestors' names.
        QString name = widget->objectName();
        // Names beginning with "qt_" are those Qt gives to its own inner parts, such as a spin
        // box's line edit.
        if (name.startsWith(QLatin1String("qt_")))
            continue;
        if (name.isEmpty()) {
            // For example, an unnamed QSpinBox in a cell of a table named "points" passes over the
            // viewport, whose name begins with "qt_", and becomes "points/QSpinBox". With no named
            // ancestor below the root, the class name alone is used.
            for (QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
                if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
                    name = up->objectName() + QLatin1Char('/');
                    break;
                }
            }
            name += QLatin1String(widget->metaObject()->className());
        }
        // The first matching type wins and adds one value; widgets matching none, such as labels,
        // are left out.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            held[name] << QStringLiteral("%1:%2").arg(combo->currentIndex()).arg(combo->currentData().toString());
        else if (auto *box = qobject_cast<QSpinBox *>(widget))
            held[name] << QString::number(box->value());
        else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget))
            held[name] << QString::number(box->value());
        else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            // The editor inside a number box or list is skipped: its owner reports the value
            // already, and its text may depend on the language.
            if (!qobject_cast<QAbstractSpinBox *>(line->parentWidget()) && !qobject_cast<QComboBox *>(line->parentWidget()))
                held[name] << line->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
            held[name] << QString::number(button->isChecked());
        else if (auto *group = qobject_cast<QGroupBox *>(widget); group && group->isCheckable())
            held[name] << QString::number(group->isChecked());
        else if (auto *stack = qobject_cast<QStackedWidget *>(widget))
            held[name] << QString::number(stack->currentIndex());
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            held[name] << QString::number(tabs->currentIndex());
        else if (auto *box = qobject_cast<QToolBox *>(widget))
            held[name] << QString::number(box->currentIndex());
        else if (auto *regions = qobject_cast<REzadOdo *>(widget))
            held[name] << QString::number(regions->currentIndex());
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            // The cells' check states and data; their texts may be the language's own.
            const QAbstractItemModel *model = view->model();
            // A table of 2 rows and 3 columns with its first cell current begins "2x3 at 0,0:",
            // followed by six "check/data" pairs. Without a current cell it reads "at -1,-1".
            QString cells = QStringLiteral("%1x%2 at %3,%4:")
                                .arg(model->rowCount())
                                .arg(model->columnCount())
                                .arg(view->currentIndex().row())
                                .arg(view->currentIndex().column());
            // Only top-level rows are visited, as no parent index is given; children in a tree do
            // not appear.
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    cells += QStringLiteral(" %1/%2").arg(index.data(Qt::CheckStateRole).toString(),
                                                          index.data(Qt::UserRole).toString());
                }
            }
            held[name] << cells;
        }
    }
    return held;
}

QStringList valueDifferences(const QMap<QString, QStringList> &before, const QMap<QString, QStringList> &after)
{
    QStringList out;
    // Goes through the names in before. One that is gone from after is reported with nothing
    // behind the arrow; one that is new in after is not reported. Values "1,2" turning into "1,3"
    // under "a" give "a: 1,2 -> 1,3".
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value()) {
            out << QStringLiteral("%1: %2 -> %3")
                       .arg(it.key(), it.value().join(QLatin1Char(',')), after.value(it.key()).join(QLatin1Char(',')));
        }
    }
    return out;
}

} // namespace WindowTestSupport

// Each stage waits for the signal of the one before, and a stage that does not arrive in time
// gives false. The messages are cleared only after the last stage, so on an earlier failure they
// are still there to look at.
bool WindowTestSupport::enterSettingMode(ScannerEmulator *emulator, ScriptedPrompts *prompts, MainWindow *window,
                                         bool serial, QMessageBox::StandardButton answer)
{
    auto *edition = window->findChild<SensorEditionWidget *>();
    auto *monitor = window->findChild<SensorMonitorWidget *>();
    auto *edit = window->findChild<QAction *>(QStringLiteral("actionEdition"));
    if (!edition || !monitor || !edit)
        return false;
    QSignalSpy monitorRun(monitor->monitorMachine(), &QState::finished);
    if (serial)
        window->connectToSerialSensor(emulator->ptyPath(), 115200);
    else
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), emulator->tcpPort());
    if (!monitorRun.wait(TestWaits::operationMs))
        return false;
    QSignalSpy password(edition, &SensorEditionWidget::loginPasswordRequired);
    QSignalSpy finished(edition, &SensorEditionWidget::editionModeMachineFinished);
    // The answer is laid out before the action is triggered, so it is ready whenever the question
    // comes up.
    prompts->buttonAnswers = {answer};
    edit->trigger();
    if (!QTest::qWaitFor([&password] { return password.count() == 1; }, TestWaits::eventMs))
        return false;
    // The password is read from the emulator's own state, so it matches whatever the emulated
    // device holds.
    window->loginSettingMode(QString::fromLatin1(emulator->deviceState().password()));
    if (!QTest::qWaitFor([&finished] { return finished.count() == 1; }, TestWaits::eventMs))
        return false;
    prompts->messages.clear();
    // The finished signal tells only that the machine has ended; whether the scanner is in setting
    // mode is asked of the sensor.
    return window->sensor()->isSettingMode();
}

void WindowTestSupport::editGeneralPage(SensorEditionWidget *edition, const QString &userName)
{
    QLineEdit *field = edition->findChild<GeneralSettingWidget *>()->findChild<QLineEdit *>(QStringLiteral("userName"));
    field->setFocus();
    field->selectAll();
    // Key events are used because QLineEdit emits textEdited for typing but not for setText().
    // Deleting the selection first also makes an empty userName work: the field is then left
    // empty.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, userName);
}

QString WindowTestSupport::connectionIndicator(const MainWindow *window)
{
    for (QLabel *label : window->statusBar()->findChildren<QLabel *>()) {
        // The icon is recognised by its tool tip alone, so the first label whose tip starts with
        // "Sensor " is taken.
        if (label->toolTip().startsWith(QStringLiteral("Sensor ")))
            return label->toolTip();
    }
    return QString();
}

QPushButton *WindowTestSupport::stepButton(SensorEditionWidget *edition, const char *name)
{
    return edition->findChild<QPushButton *>(QLatin1String(name));
}

QVector<QSharedPointer<AreaObject>> WindowTestSupport::drawnConfiguration(AbstractRegionFactory *factory)
{
    const QVector<QSharedPointer<AreaObject>> areas = smallConfiguration(factory);
    for (const QSharedPointer<AreaObject> &area : areas) {
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            RegionObject *region = area->regionObjectAt(i);
            QVector<RegionPoint> points = region->points();
            for (int k = 0; k < points.size(); ++k) {
                points[k].setDistance(1000);
                // Every 90th point and the last become vertices: with 200 points these are 0, 90,
                // 180 and 199.
                points[k].vertex = k % 90 == 0 || k == points.size() - 1;
            }
            // The loop changed a local vector, so the points have to be handed back to the region.
            region->setPoints(points);
        }
    }
    return areas;
}

// The checks leave only this function when they fail, so a caller that must not go on has to ask
// QTest::currentTestFailed().
void WindowTestSupport::reconnectToRestartedScanner(ScannerEmulator *emulator, ScriptedPrompts *prompts,
                                                    MainWindow *window, bool serial)
{
    emulator->faults().clear();
    emulator->stop();
    QVERIFY(emulator->start());
    // The restarted emulator has a new pty, and the lister still holds the old path.
    listEmulatorPort(*emulator);
    QVERIFY(emulator->emulateScanner(EmulatorModel::RV, 7));
    // Cleared before connecting, so the last check speaks only of messages from this reconnection.
    prompts->messages.clear();
    SensorMonitorWidget *monitor = window->findChild<SensorMonitorWidget *>();
    QVERIFY(monitor);
    QSignalSpy monitorRun(monitor->monitorMachine(), &QState::finished);
    QSignalSpy scans(window->sensor(), &SafetySensor::measurmentReady);
    if (serial)
        window->connectToSerialSensor(emulator->ptyPath(), 115200);
    else
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), emulator->tcpPort());
    QVERIFY(window->isSensorConnected());
    // wait() sees only signals that arrive after it is called. Both spies exist before the
    // connection is made, so the count covers a signal that came during the connect call.
    QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
    QVERIFY(scans.count() > 0 || scans.wait(TestWaits::eventMs));
    QCOMPARE(window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(), 2);
    QVERIFY(window->findChild<ModeSelection *>(QStringLiteral("mode"))->isMonitorChecked());
    QCOMPARE(connectionIndicator(window), QStringLiteral("Sensor connected"));
    QVERIFY(prompts->messages.isEmpty());
}

/*
 * Connects a main window to an emulated scanner, takes it to the area step and checks what the
 * plot shows. Control runs in one chain: the version must be read before the mode bar is switched,
 * and the Function and Edition steps are clicked before measuring is awaited. Scans then travel
 * from the emulator through the window's sensor, which the area editor shares, to the measurement
 * overlay. The pointer check sends a mouse move to the same plot and reads the labels of its form.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/editor/areaeditionwidget.h"
#include "areas/items/qgraphicspointgroup.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/sensoreditionwidget.h"

#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QGraphicsPathItem>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

// The area step of a running main window on the scanner emulator over TCP: live scans are drawn
// on the area editor's plot and the pointer read-out follows the mouse.
class TestMainWindowAreaEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }

    void scansAndPointerOnTheAreaStep()
    {
        ScannerEmulator *emulator = nullptr;
        ScriptedPrompts *prompts = nullptr;
        MainWindow *window = nullptr;
        QVERIFY(WindowTestSupport::openWindow(emulator, prompts, window));
        QVERIFY(emulator->emulateScanner(EmulatorModel::RV, 7));
        // The spy is in place before the connection starts, so a version read that ends while
        // connecting is counted too.
        QSignalSpy versionRead(window->sensor(), &SafetySensor::versionReadDone);
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), emulator->tcpPort());
        QVERIFY(window->isSensorConnected());
        QTRY_COMPARE_WITH_TIMEOUT(versionRead.count(), 1, TestWaits::eventMs);
        {
            ModeSelection *bar = window->findChild<ModeSelection *>(QStringLiteral("mode"));
            // While the blocker lives, the bar emits no signals, so setting the four buttons one
            // after another does not set off the bar's listeners at each step.
            const QSignalBlocker blocker(bar);
            bar->setConfigurationChecked(true, true);
            bar->setMonitorChecked(false, true);
            bar->setReportChecked(false, true);
            bar->setDiagnosticChecked(false, true);
        }
        SensorEditionWidget *edition = window->findChild<SensorEditionWidget *>();
        AreaEditionWidget *editor = edition->findChild<AreaEditionWidget *>();
        QVERIFY(editor);
        QCOMPARE(editor->sensor(), window->sensor());

        QTest::mouseClick(WindowTestSupport::stepButton(edition, "functionButton"), Qt::LeftButton);
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "editionButton"), Qt::LeftButton);
        QVERIFY(edition->isAreaEditionStepChecked());
        QTRY_VERIFY_WITH_TIMEOUT(window->sensor()->isMeasuring(), TestWaits::operationMs);

        // Emulated scans reach the plot.
        MeasurementPlotWidget *overlay = editor->measurementOverlay();
        // Scans may be drawn as separate points or as one outline; either one being filled is
        // enough.
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->rangesPoints()->childItems().isEmpty()
                                     || !overlay->rangesPolygon()->path().isEmpty(),
                                 TestWaits::eventMs);

        // The pointer read-out follows a real mouse move over the plot.
        GraphicsView *view = editor->plotForm()->plotFrame()->view();
        // The view works in whole pixels, so the point (0, 1000) is rounded on its way to the
        // screen. The expected read-out is therefore computed back from the pixel, not taken as 0
        // and 1000.
        const QPoint pixel = view->mapFromScene(userToScene(QPointF(0, 1000)));
        const QPointF scene = view->mapToScene(pixel);
        const QPointF user = sceneToUser(scene);
        QMouseEvent move(QEvent::MouseMove, pixel, view->viewport()->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // A graphics view gets its mouse events through its viewport. sendEvent delivers at once,
        // so the labels can be read without waiting.
        QApplication::sendEvent(view->viewport(), &move);
        auto text = [editor](const char *name) {
            return editor->plotForm()->findChild<QLabel *>(QLatin1String(name))->text();
        };
        QCOMPARE(text("x_mm"), QStringLiteral("X : %1[mm]").arg(qRound(user.x())));
        QCOMPARE(text("y_mm"), QStringLiteral("Y : %1[mm]").arg(qRound(user.y())));
        // A connected scanner's converter answers a step near the front.
        const QString step = text("step");
        // A read-out of -1 also has the right prefix, so it is ruled out separately.
        QVERIFY2(step.startsWith(QLatin1String("Step : ")) && step != QLatin1String("Step : -1"), qPrintable(step));

        window->sensor()->pauseMeasurement();
        WindowTestSupport::closeWindow(emulator, prompts, window);
    }
};

QTEST_MAIN(TestMainWindowAreaEdition)
#include "tst_mainwindowareaedition.moc"

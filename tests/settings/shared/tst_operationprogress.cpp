/*
 * Drives the progress overlay through its public calls and reads the outcome back from its child
 * widgets, so what is checked is what a user would see. Each test builds its own overlay on the
 * stack, but the remaining-time estimate outlives an overlay and is seen by others. Tests of that
 * estimate therefore start by reporting 0, which clears it. The picture tests compare images pixel
 * by pixel with the application's resources, and one of them also switches the model in the shared
 * plugins manager.
 */
#include "settings/shared/operationprogress.h"

#include "model/definitions/pluginsmanager.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class TestOperationProgress : public QObject
{
    Q_OBJECT

private:
    // Children are looked up by type and object name, so a name changed in the form has to be
    // changed here too: findChild returns null for an unknown name, and the callers use the result
    // directly.
    static QProgressBar *bar(OperationProgress &overlay) { return overlay.findChild<QProgressBar *>("progress"); }
    static QString detail(OperationProgress &overlay) { return overlay.findChild<QLabel *>("detail")->text(); }

private slots:
    void startsEmptyAndFrameless()
    {
        OperationProgress overlay;
        QVERIFY(overlay.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(overlay.windowModality(), Qt::ApplicationModal);
        QCOMPARE(overlay.windowTitle(), QStringLiteral("Running"));
        QVERIFY(overlay.findChild<QLabel *>("label")->text().isEmpty());
        QVERIFY(detail(overlay).isEmpty());
        // The overlay is not shown here, so isVisible() would be false for any child.
        // isVisibleTo() tells whether the button would appear once the overlay does.
        QVERIFY(!overlay.findChild<QPushButton *>("CancelBtn")->isVisibleTo(&overlay));
        // A maximum of 100 also tells that the bar does not start in busy mode, where the maximum
        // is 0.
        QCOMPARE(bar(overlay)->maximum(), 100);
    }

    // Percentages are rounded to the nearest whole number, not cut off: 2 of 3 is 66.7 and gives
    // 67, 199 of 200 is 99.5 and gives 100. The result stays within 0 to 100 even for 9 of 4.
    void showsDoneAgainstTotal_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<int>("percent");
        QTest::newRow("1 of 3") << qint64(3) << qint64(1) << 33;
        QTest::newRow("2 of 3") << qint64(3) << qint64(2) << 67;
        QTest::newRow("199 of 200 rounds up") << qint64(200) << qint64(199) << 100;
        QTest::newRow("1 of 4") << qint64(4) << qint64(1) << 25;
        QTest::newRow("3 of 4") << qint64(4) << qint64(3) << 75;
        QTest::newRow("all") << qint64(4) << qint64(4) << 100;
        QTest::newRow("beyond") << qint64(4) << qint64(9) << 100;
        // A total of 0 must not lead to a division by zero; it is taken as 1, so 0 done gives 0
        // and 1 done gives 100.
        QTest::newRow("total 0 counts as 1, nothing done") << qint64(0) << qint64(0) << 0;
        QTest::newRow("total 0 counts as 1, one done") << qint64(0) << qint64(1) << 100;
        // A negative count is expected to fill the bar, as -1 does when read as a very large
        // unsigned number, and not to leave it at 0.
        QTest::newRow("negative done counts as huge") << qint64(10) << qint64(-1) << 100;
        // Guards against narrowing to 32 bits: 8000000000 would become 3705032704, and 2000000000
        // of that would show 54 instead of 25.
        QTest::newRow("beyond 32 bits") << qint64(8000000000) << qint64(2000000000) << 25;
    }

    void showsDoneAgainstTotal()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, done);
        QFETCH(int, percent);
        OperationProgress overlay;
        overlay.setTotal(total);
        overlay.setProgress(done);
        QCOMPARE(bar(overlay)->value(), percent);
        QCOMPARE(bar(overlay)->minimum(), 0);
        QCOMPARE(bar(overlay)->maximum(), 100);
    }

    // A range of 0 to 0 is how QProgressBar shows a busy indicator. Entering that mode also drops
    // the detail text, and setTotal has to bring back the range of 100, or the 2 of 5 set
    // afterwards could not show as 40.
    void busyModeEndsWithATotal()
    {
        OperationProgress overlay;
        overlay.setDetailText(QStringLiteral("before"));
        overlay.setIndeterminate();
        QCOMPARE(bar(overlay)->maximum(), 0);
        QVERIFY(detail(overlay).isEmpty());
        overlay.setTotal(5);
        overlay.setProgress(2);
        QCOMPARE(bar(overlay)->maximum(), 100);
        QCOMPARE(bar(overlay)->value(), 40);
    }

    // Reports are in milliseconds, and details holds the text expected after each one. Above 60000
    // the text stays at "Calculating..." until a report of a minute or less arrives; then the
    // average is shown. The first report after a reset is left out of that average once others
    // follow.
    void estimatesTheRemainingTime_data()
    {
        QTest::addColumn<QList<qint64>>("reports");
        QTest::addColumn<QStringList>("details");
        const QString calculating = QStringLiteral("Time remaining: Calculating...");
        // The average is (110000 + 50000) / 2 = 80000, hence 1 min 20 sec. With the 120000 counted
        // in, it would be 1 min 33 sec.
        QTest::newRow("settles below a minute")
            << QList<qint64>{120000, 110000, 50000}
            << QStringList{calculating, calculating, "Time remaining: About 1 min 20 sec"};
        // Again without the first report: (61000 + 61000 + 1500) / 3 = 41166, shown as 41 sec with
        // the fraction dropped.
        QTest::newRow("averages over the samples taken")
            << QList<qint64>{61000, 61000, 61000, 1500}
            << QStringList{calculating, calculating, calculating, "Time remaining: About 41 sec"};
        // The limit itself counts as settled: 60000 is shown at once, while 61000 in the row above
        // is still being calculated.
        QTest::newRow("one minute at once") << QList<qint64>{60000} << QStringList{"Time remaining: About 1 min 0 sec"};
        QTest::newRow("an hour is above a minute") << QList<qint64>{3600000} << QStringList{calculating};
        // Less than a whole second leaves nothing to show, so the text is empty rather than "0
        // sec".
        QTest::newRow("under a second") << QList<qint64>{999} << QStringList{""};
        // The 70000 after the reset is back to "Calculating...", although an estimate had been
        // shown before: a reset clears that state too.
        QTest::newRow("zero resets")
            << QList<qint64>{30000, 0, 70000}
            << QStringList{"Time remaining: About 30 sec", "", calculating};
        QTest::newRow("negative resets") << QList<qint64>{120000, -1, 45000}
                                         << QStringList{calculating, "", "Time remaining: About 45 sec"};
    }

    void estimatesTheRemainingTime()
    {
        QFETCH(QList<qint64>, reports);
        QFETCH(QStringList, details);
        OperationProgress overlay;
        // Clears what the previous row left behind. The samples are not kept per overlay, so a new
        // overlay alone would not start afresh.
        overlay.updateRemainingTime(0);
        for (int i = 0; i < reports.size(); ++i) {
            overlay.updateRemainingTime(reports.at(i));
            QCOMPARE(detail(overlay), details.at(i));
        }
    }

    // The second overlay gets a single report of 50000 and would show 50 sec on its own. It shows
    // 1 min 20 sec, the average of 110000 and 50000, because the reports made to the first overlay
    // count as well.
    void theEstimateIsSharedByEveryOverlay()
    {
        OperationProgress first;
        OperationProgress second;
        first.updateRemainingTime(0);
        first.updateRemainingTime(120000);
        first.updateRemainingTime(110000);
        second.updateRemainingTime(50000);
        QCOMPARE(detail(second), QStringLiteral("Time remaining: About 1 min 20 sec"));
    }

    // A zero minutes part is left out when there are hours, while zero seconds are still written:
    // 7200000 gives "2 hour 0 sec". Reports this far above a minute do not settle by value, so the
    // text appears only through the number of samples.
    void showsHoursWithoutEmptyMinutes()
    {
        OperationProgress overlay;
        overlay.updateRemainingTime(0);
        // Ten thousand samples of two hours, then the estimate is shown.
        for (int i = 0; i < 10000; ++i)
            overlay.updateRemainingTime(7200000);
        overlay.updateRemainingTime(7200000);
        QCOMPARE(detail(overlay), QStringLiteral("Time remaining: About 2 hour 0 sec"));
        // Leaves no long run of samples for overlays created after this one.
        overlay.updateRemainingTime(0);
    }

    // Two clicks must give two signals, so the overlay neither disables the button nor hides
    // itself after the first. Ending the operation and taking the overlay away is left to the
    // receiver of the signal.
    void cancelSignalsOncePerClickAndStays()
    {
        OperationProgress overlay;
        overlay.setCancelButtonVisible(true);
        overlay.show();
        QSignalSpy canceled(&overlay, &OperationProgress::operationCanceled);
        auto *cancel = overlay.findChild<QPushButton *>("CancelBtn");
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(canceled.count(), 2);
        QVERIFY(overlay.isVisible());
    }

    // QWidget::close() returns false when the close event is ignored, so a user cannot dismiss the
    // overlay while an operation runs.
    void refusesToClose()
    {
        OperationProgress overlay;
        overlay.show();
        QVERIFY(!overlay.close());
        QVERIFY(overlay.isVisible());
    }

    // A language change sets the form's own texts again, so the message and detail set at run time
    // are lost and the bar falls from 100 to 0. These form texts differ from the blank ones of a
    // new overlay, so whoever owns the overlay has to set its texts again afterwards.
    void languageChangeRestoresTheFormTexts()
    {
        OperationProgress overlay;
        overlay.setMessage(QStringLiteral("Connecting"));
        overlay.setDetailText(QStringLiteral("step"));
        overlay.setTotal(2);
        overlay.setProgress(2);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the checks below already see the result; a posted event
        // would need the event loop.
        QCoreApplication::sendEvent(&overlay, &change);
        QCOMPARE(overlay.findChild<QLabel *>("label")->text(), QStringLiteral("Initialization"));
        QCOMPARE(detail(overlay), QStringLiteral("Initializing..."));
        QCOMPARE(bar(overlay)->value(), 0);
    }

    void showsTargetAndDirection()
    {
        OperationProgress overlay;
        auto *target = overlay.findChild<QLabel *>("sensorIcon");
        auto *operation = overlay.findChild<QLabel *>("operation");
        overlay.setTargetImage(1);
        // Taken by value, so the image stays as it was when the label gets its next picture.
        const QImage storage = target->pixmap(Qt::ReturnByValue).toImage();
        overlay.setTargetImage(0);
        const QImage scanner = target->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!storage.isNull());
        QVERIFY(!scanner.isNull());
        QVERIFY(storage != scanner);

        overlay.setDirection(0);
        QMovie *sending = operation->movie();
        overlay.setDirection(1);
        QMovie *receiving = operation->movie();
        QVERIFY(sending && receiving && sending != receiving);
        QVERIFY(receiving->isValid());
        QCOMPARE(receiving->state(), QMovie::Running);
        // A direction other than 0 and 1 is ignored: the label keeps the movie it had.
        overlay.setDirection(7);
        QCOMPARE(operation->movie(), receiving);
    }

    // The pictures read when first shown are those of their resources, and the scanner's is the
    // one of the model current when it was last updated.
    void showsThePicturesOfItsResources()
    {
        OperationProgress overlay;
        auto *target = overlay.findChild<QLabel *>("sensorIcon");
        auto *computer = overlay.findChild<QLabel *>("pcIcon");
        // Both sides are converted to one format, because QImage treats images of different
        // formats as unequal and a trip through a pixmap may change the format.
        const auto shown = [](QLabel *label) {
            return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const auto resource = [](const QString &path) {
            return QImage(path).convertToFormat(QImage::Format_ARGB32);
        };
        // Two null images compare equal, so a missing resource has to be ruled out before the
        // comparison means anything.
        QVERIFY(!resource(":/icons/desktop").isNull());
        QCOMPARE(shown(computer), resource(":/icons/desktop"));
        overlay.setTargetImage(0);
        QCOMPARE(shown(target), resource(":/sensors/scanner"));
        overlay.setTargetImage(1);
        QCOMPARE(shown(target), resource(":/icons/storage"));

        PluginsManager *profile = PluginsManager::instance();
        // Each model differs from the one left selected by the round before: 0 leaves 1, then 2
        // leaves 0, then 1. So a model is really switched in every round.
        for (int model : {0, 2, 1}) {
            profile->setModelAndVersion(model, -1);
            overlay.updateSensorImage();
            // The path follows the current model, so the expected picture has to be read before
            // the model is changed again.
            const QImage expected = resource(profile->sensorImagePath());
            QVERIFY(!expected.isNull());
            // Another model meanwhile changes nothing of what was taken.
            profile->setModelAndVersion((model + 1) % 3, -1);
            // If both models had the same picture, the checks below could not tell a kept picture
            // from one read again.
            QVERIFY(resource(profile->sensorImagePath()) != expected);
            overlay.setTargetImage(0);
            QCOMPARE(shown(target), expected);
            // Going to the storage picture and back must bring up the scanner picture already
            // taken, not that of the model now selected.
            overlay.setTargetImage(1);
            QCOMPARE(shown(target), resource(":/icons/storage"));
            overlay.setTargetImage(0);
            QCOMPARE(shown(target), expected);
        }
        PluginsManager::destroyInstance();
    }

    void runsTheAnimationOfItsDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("animation");
        QTest::newRow("sending") << 0 << ":/OperationProgress/sending";
        QTest::newRow("receiving") << 1 << ":/OperationProgress/receiving";
    }

    // The animation a direction names shows its frames from the first time it is asked for,
    // frame for frame as the picture holds them, and goes on running when the other is shown.
    void runsTheAnimationOfItsDirection()
    {
        QFETCH(int, direction);
        QFETCH(QString, animation);
        OperationProgress overlay;
        auto *operation = overlay.findChild<QLabel *>("operation");
        QVERIFY(operation);
        // A new overlay has no movie on its label; one appears with the first direction set.
        QVERIFY(!operation->movie());

        overlay.setDirection(direction);
        QMovie *movie = operation->movie();
        QVERIFY(movie);
        QCOMPARE(movie->fileName(), animation);
        QCOMPARE(movie->state(), QMovie::Running);
        QMovie reference(animation);
        QVERIFY(reference.isValid());
        // A single frame would make this a still picture, and the frame comparison below would say
        // little.
        QVERIFY(reference.frameCount() > 1);
        QCOMPARE(movie->frameCount(), reference.frameCount());
        // The reference is moved to whichever frame the running movie is on, so the comparison
        // does not depend on it being the first.
        QVERIFY(reference.jumpToFrame(movie->currentFrameNumber()));
        QVERIFY(!movie->currentImage().isNull());
        QCOMPARE(movie->currentImage(), reference.currentImage());

        // 1 - direction is the other direction: 0 gives 1 and 1 gives 0.
        overlay.setDirection(1 - direction);
        QVERIFY(operation->movie() != movie);
        QCOMPARE(operation->movie()->state(), QMovie::Running);
        QCOMPARE(movie->state(), QMovie::Running);
        overlay.setDirection(direction);
        // Returning to a direction shows the same movie object, so movies are kept and not made
        // anew at each switch.
        QCOMPARE(operation->movie(), movie);
    }
};

QTEST_MAIN(TestOperationProgress)
#include "tst_operationprogress.moc"

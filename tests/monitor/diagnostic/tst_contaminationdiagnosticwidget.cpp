/*
 * Checks the picture of eight contamination channels that the panel composes from a base image and
 * one overlay per channel. Most tests hand the panel a record of eight levels and take the picture
 * from its label, then either probe single points for the overlay on top or compare the whole
 * picture with one composed here from the same resources. The panel has two ways of working: it
 * composes at each change, or waits until it is shown, and the later tests follow the second one
 * through show and hide, also inside the diagnostic page. Further tests cover the pixmap cache and
 * records that arrive from an emulated scanner.
 */
#include "monitor/diagnostic/contaminationdiagnosticwidget.h"
#include "monitor/sensordiagnosticwidget.h"

#include "handletestsupport.h"
#include "monitortestsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QtTest>

using ChannelLevels = std::array<int, 8>;
// The alias is needed as well as the declaration: the comma in std::array<int, 8> would split the
// macro's argument. With the type declared, it can serve as a test data column.
Q_DECLARE_METATYPE(ChannelLevels)

namespace {

// Every overlay has a colour of its own: the state sets the hue, the channel the low bits of
// blue. A probe on the window answers which overlay lies on top there.
QString overlayAt(const QImage &image, const QPoint &point)
{
    const QRgb pixel = image.pixel(point);
    // A pixel that is not fully opaque belongs to no overlay, which also leaves out blended edges
    // whose colour would mislead.
    if (qAlpha(pixel) < 255)
        return QStringLiteral("none");
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    // The part of blue above the state's base value is the channel: (240, 240, 235) reads as
    // Ch3Normal, and (250, 210, 13) as Ch3Warning.
    if (red == 240 && green == 240 && blue > 232)
        return QStringLiteral("Ch%1Normal").arg(blue - 232);
    if (red == 250 && green == 210 && blue > 10)
        return QStringLiteral("Ch%1Warning").arg(blue - 10);
    if (red == 220 && green == 20 && blue > 10)
        return QStringLiteral("Ch%1Error").arg(blue - 10);
    return QStringLiteral("base");
}

// A point in the middle of a channel's part of the window, and one in the part the next
// channel's overlay covers too (the overlays overlap by a few degrees).
QPoint windowPoint(double along)
{
    // Measures degrees clockwise along the window, from its lower left over the top to its lower
    // right. 0 gives the angle 210 and the point (53, 193); 120 gives the angle 90, straight above
    // the centre at (128, 150). The sine is subtracted because y grows downwards in an image.
    const double degrees = 210.0 - along;
    const double radius = 86.0;
    return QPoint(int(128.0 + radius * qCos(qDegreesToRadians(degrees))),
        int(150.0 - radius * qSin(qDegreesToRadians(degrees))));
}

// Each channel takes 30 degrees and the probe sits 13 into them: 13 for channel 1, 223 for channel
// 8.
QPoint middleOf(int channel)
{
    return windowPoint((channel - 1) * 30.0 + 13.0);
}

// Two degrees past a channel's end, such as 32 for channel 1. It makes sense for channels 1 to 7
// only, as the last one has no successor.
QPoint overlapAfter(int channel)
{
    return windowPoint(channel * 30.0 + 2.0);
}

// A null image means that the label is missing or holds no picture yet; the tests of hidden panels
// rely on the latter.
QImage shown(const ContaminationDiagnosticWidget &panel)
{
    const auto *label = panel.findChild<QLabel *>("contamiImage");
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

// The key stays the same as long as the label holds the very same pixmap, so it reveals a redraw
// even when the new picture would look identical.
qint64 cacheKey(const ContaminationDiagnosticWidget &panel)
{
    const auto *label = panel.findChild<QLabel *>("contamiImage");
    return label ? label->pixmap(Qt::ReturnByValue).cacheKey() : 0;
}

SensorInformationData withLevels(const std::array<int, 8> &levels)
{
    SensorInformationData data;
    for (int i = 0; i < 8; ++i)
        data.contaminationLevels[i] = levels[i];
    return data;
}

// The picture composed from the resources as QPixmap loads them: the base, then channels 1 to 8.
QImage composedFromResources(const std::array<int, 8> &levels)
{
    // An independent reference for the panel's result. The order matters, since neighbouring
    // overlays overlap and the later channel has to end up on top.
    QPixmap picture(256, 256);
    // A new pixmap has undefined content; the fill makes the area outside the drawings
    // transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect area(0, 0, 256, 256);
    painter.drawPixmap(area, QPixmap(QStringLiteral(":/SensorDiagnosticWidget/ContaminationSensor")), area);
    for (int channel = 1; channel <= 8; ++channel) {
        const int level = levels[channel - 1];
        // Only 1 and 2 have overlays of their own; every other level, such as 3, -1 or 16, falls
        // back to Normal.
        const char *kind = level == 1 ? "Warning" : level == 2 ? "Error" : "Normal";
        painter.drawPixmap(area, QPixmap(QStringLiteral(":/SensorDiagnosticWidget/Ch%1%2").arg(channel).arg(kind)), area);
    }
    // Painting has to be finished before the pixmap is read.
    painter.end();
    return picture.toImage();
}

// Whether the pixmap cache held the picture before this call: a pixmap the cache hands out
// was made before the marker made here, a picture loaded anew after it.
bool cacheHeld(const QString &name)
{
    // The marker has to be made before the load, as the check compares the order in which the two
    // were made; the shift keeps only the part of the key that carries this order. The load itself
    // puts the picture into the cache, so a second call with the same name finds it there.
    const QPixmap marker(1, 1);
    const QPixmap loaded(name);
    return (loaded.cacheKey() >> 32) < (marker.cacheKey() >> 32);
}

} // namespace

class TestContaminationDiagnosticWidget : public QObject
{
    Q_OBJECT

private slots:
    // Without any record the panel already shows a full picture, with all eight channels normal.
    void construction()
    {
        ContaminationDiagnosticWidget panel;
        const QImage image = shown(panel);
        QCOMPARE(image.size(), QSize(256, 256));
        for (int channel = 1; channel <= 8; ++channel)
            QCOMPARE(overlayAt(image, middleOf(channel)), QStringLiteral("Ch%1Normal").arg(channel));
        // The base outside the window, nothing in the corners.
        QCOMPARE(overlayAt(image, QPoint(128, 200)), QStringLiteral("base"));
        QCOMPARE(overlayAt(image, QPoint(2, 2)), QStringLiteral("none"));
        QCOMPARE(panel.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("Contamination status"));
        QCOMPARE(panel.findChild<QLabel *>("label_2")->text(), QStringLiteral("No contamination"));
        QCOMPARE(panel.findChild<QLabel *>("label_3")->text(), QStringLiteral("Contamination warning"));
        QCOMPARE(panel.findChild<QLabel *>("label_4")->text(), QStringLiteral("Contamination error"));
        const QStringList legends{"noColor", "warningColor", "errorColor"};
        const QStringList pictures{"white", "yellow", "red"};
        for (int i = 0; i < 3; ++i) {
            const QLabel *legend = panel.findChild<QLabel *>(legends.at(i));
            QVERIFY(legend && !legend->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(legend->pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/WireConnectionDialog/" + pictures.at(i)).toImage());
        }
    }

    // Beyond the three known states the rows try 3, -1 and 16, which must look like 0 and not pick
    // a missing picture.
    void statesPickTheOverlays_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("kind");
        QTest::newRow("0") << 0 << "Normal";
        QTest::newRow("1") << 1 << "Warning";
        QTest::newRow("2") << 2 << "Error";
        QTest::newRow("3") << 3 << "Normal";
        QTest::newRow("-1") << -1 << "Normal";
        QTest::newRow("16") << 16 << "Normal";
    }

    void statesPickTheOverlays()
    {
        QFETCH(int, state);
        QFETCH(QString, kind);
        ContaminationDiagnosticWidget panel;
        // Away from 0 first, so every row changes the picture.
        panel.setSensorInformation(withLevels({1, 1, 1, 1, 1, 1, 1, 2}));
        // The state goes to the first and the last channel, so an index off by one at either end
        // shows. Channel 4 stays at 0 to prove that the others are left alone.
        panel.setSensorInformation(withLevels({state, 0, 0, 0, 0, 0, 0, state}));
        const QImage image = shown(panel);
        QCOMPARE(overlayAt(image, middleOf(1)), "Ch1" + kind);
        QCOMPARE(overlayAt(image, middleOf(8)), "Ch8" + kind);
        QCOMPARE(overlayAt(image, middleOf(4)), QStringLiteral("Ch4Normal"));
        // Asks for a single overlay by channel number, counted from 1, and must follow the same
        // fallback.
        QCOMPARE(ContaminationDiagnosticWidget::channelPixmap(3, state).toImage(),
            QPixmap(":/SensorDiagnosticWidget/Ch3" + kind).toImage());
    }

    void redrawOnlyOnChange()
    {
        ContaminationDiagnosticWidget panel;
        const qint64 first = cacheKey(panel);
        // A new panel starts at eight zeros, so this record brings no change and the picture must
        // stay the same object.
        panel.setSensorInformation(withLevels({0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(cacheKey(panel), first);
        panel.setSensorInformation(withLevels({0, 0, 2, 0, 0, 0, 0, 0}));
        const qint64 second = cacheKey(panel);
        QVERIFY(second != first);
        // Equal to the record before: again no new picture.
        panel.setSensorInformation(withLevels({0, 0, 2, 0, 0, 0, 0, 0}));
        QCOMPARE(cacheKey(panel), second);

        // One changed channel: the whole picture anew from the base, not painted over the last.
        panel.setSensorInformation(withLevels({0, 0, 0, 0, 0, 1, 0, 0}));
        const QImage image = shown(panel);
        // Channel 3 went from 2 back to 0. Overlays painted over the old picture could leave its
        // error showing.
        QCOMPARE(overlayAt(image, middleOf(3)), QStringLiteral("Ch3Normal"));
        QCOMPARE(overlayAt(image, middleOf(6)), QStringLiteral("Ch6Warning"));
        // The states count from 0, so index 5 is channel 6.
        QCOMPARE(panel.channelStates()[5], 1);
    }

    void laterChannelsLieOverEarlierOnes()
    {
        ContaminationDiagnosticWidget panel;
        // Odd channels get errors and even ones warnings, so the two overlays that meet at a
        // border always differ. Past channel 1, for example, Ch2Warning must lie on top of
        // Ch1Error.
        panel.setSensorInformation(withLevels({2, 1, 2, 1, 2, 1, 2, 1}));
        const QImage image = shown(panel);
        for (int channel = 1; channel < 8; ++channel)
            QCOMPARE(overlayAt(image, overlapAfter(channel)), QStringLiteral("Ch%1%2").arg(channel + 1).arg(channel % 2 ? "Warning" : "Error"));
    }

    void pictureEqualsTheResourcesComposed_data()
    {
        QTest::addColumn<ChannelLevels>("levels");
        QTest::newRow("all normal") << ChannelLevels{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("all warning") << ChannelLevels{1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("all error") << ChannelLevels{2, 2, 2, 2, 2, 2, 2, 2};
        QTest::newRow("mixed") << ChannelLevels{2, 0, 1, 2, 1, 0, 0, 2};
        QTest::newRow("out of range") << ChannelLevels{3, -1, 1, 16, 2, 0, 1, 0};
    }

    void pictureEqualsTheResourcesComposed()
    {
        QFETCH(ChannelLevels, levels);
        ContaminationDiagnosticWidget panel;
        // Moves the panel off its initial zeros first; otherwise the row with all channels normal
        // would test only the picture from construction.
        panel.setSensorInformation(withLevels({1, 1, 1, 1, 1, 1, 1, 2}));
        panel.setSensorInformation(withLevels(levels));
        const QImage image = shown(panel);
        const QImage reference = composedFromResources(levels);
        // Compared on its own first, so a difference in format is reported as such and not as
        // differing pixels.
        QCOMPARE(image.format(), reference.format());
        QCOMPARE(image, reference);
    }

    void picturesStayOutOfThePixmapCache()
    {
        // Starts from an empty cache, so anything found later was put there by the panel or by the
        // probes below.
        QPixmapCache::clear();
        {
            ContaminationDiagnosticWidget panel;
            panel.setSensorInformation(withLevels({2, 1, 2, 1, 2, 1, 2, 1}));
        }
        QVERIFY(!cacheHeld(QStringLiteral(":/SensorDiagnosticWidget/ContaminationSensor")));
        // Probes each of the 24 overlays once only, because a probe leaves the picture it loads in
        // the cache.
        for (int channel = 1; channel <= 8; ++channel) {
            for (const char *kind : {"Normal", "Warning", "Error"})
                QVERIFY2(!cacheHeld(QStringLiteral(":/SensorDiagnosticWidget/Ch%1%2").arg(channel).arg(kind)),
                    qPrintable(QStringLiteral("Ch%1%2").arg(channel).arg(kind)));
        }
        // The probe itself tells a cached picture from a new one.
        QVERIFY(cacheHeld(QStringLiteral(":/SensorDiagnosticWidget/Ch1Normal")));
    }

    // The composition relies on both properties: every picture covers the same 256 by 256 area
    // without scaling, and the overlays have an alpha channel, so that the base shows through
    // around them.
    void picturesAreOfTheirSize()
    {
        QCOMPARE(QPixmap(":/SensorDiagnosticWidget/ContaminationSensor").size(), QSize(256, 256));
        for (int channel = 1; channel <= 8; ++channel) {
            for (const char *kind : {"Normal", "Warning", "Error"}) {
                const QImage image = QImage(QStringLiteral(":/SensorDiagnosticWidget/Ch%1%2").arg(channel).arg(kind));
                QCOMPARE(image.size(), QSize(256, 256));
                QVERIFY(image.hasAlphaChannel());
            }
        }
    }

    // A panel that composes when shown holds no picture while hidden and, at its show, the
    // same picture as a panel that composed every change at once.
    void hiddenPanelComposesAtItsShow_data()
    {
        QTest::addColumn<QList<ChannelLevels>>("changes");
        QTest::newRow("none") << QList<ChannelLevels>{};
        QTest::newRow("one") << QList<ChannelLevels>{{0, 2, 0, 1, 0, 0, 0, 0}};
        QTest::newRow("several, last wins") << QList<ChannelLevels>{
            {2, 2, 2, 2, 2, 2, 2, 2}, {1, 0, 1, 0, 1, 0, 1, 0}, {0, 0, 0, 0, 0, 2, 1, 2}};
        // Ends at the levels the panel started with. Equal states alone must not make it believe
        // that a picture exists.
        QTest::newRow("away and back to normal") << QList<ChannelLevels>{
            {1, 1, 1, 1, 1, 1, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0}};
        QTest::newRow("out of range") << QList<ChannelLevels>{{3, -1, 1, 16, 2, 0, 1, 0}};
    }

    void hiddenPanelComposesAtItsShow()
    {
        QFETCH(QList<ChannelLevels>, changes);
        QWidget window;
        // The window is the parent and deletes the panel. Making it a child also ties its
        // visibility to window.show().
        auto *panel = new ContaminationDiagnosticWidget(&window, ContaminationDiagnosticWidget::Composing::WhenShown);
        ContaminationDiagnosticWidget reference;
        // Eight zeros, the expected state for the row that hands over no changes.
        ChannelLevels last{};
        for (const ChannelLevels &levels : changes) {
            panel->setSensorInformation(withLevels(levels));
            reference.setSensorInformation(withLevels(levels));
            last = levels;
        }
        // Stale even without any change, because nothing has been composed since construction.
        QVERIFY(panel->isPictureStale());
        QVERIFY(shown(*panel).isNull());
        QCOMPARE(panel->channelStates(), last);

        window.show();
        // Checked right after show(), with no turn of the event loop between: the picture has to
        // be ready by the time the call returns.
        QVERIFY(!panel->isPictureStale());
        QCOMPARE(shown(*panel), shown(reference));
        // The second check does not depend on the panel's class, so a mistake common to both
        // panels would still show.
        QCOMPARE(shown(*panel), composedFromResources(last));
    }

    // Once on show it composes each change at once; hidden again, it waits for the next show.
    void shownPanelFollowsChangesAtOnce()
    {
        QWidget window;
        auto *panel = new ContaminationDiagnosticWidget(&window, ContaminationDiagnosticWidget::Composing::WhenShown);
        window.show();
        QCOMPARE(shown(*panel), composedFromResources({0, 0, 0, 0, 0, 0, 0, 0}));
        panel->setSensorInformation(withLevels({0, 0, 1, 0, 0, 0, 2, 0}));
        QVERIFY(!panel->isPictureStale());
        QCOMPARE(shown(*panel), composedFromResources({0, 0, 1, 0, 0, 0, 2, 0}));

        window.hide();
        panel->setSensorInformation(withLevels({2, 0, 0, 0, 0, 0, 0, 1}));
        QVERIFY(panel->isPictureStale());
        // The hidden panel keeps the picture of its last time on show; the new levels appear only
        // in its states until the next show.
        QCOMPARE(shown(*panel), composedFromResources({0, 0, 1, 0, 0, 0, 2, 0}));
        window.show();
        QCOMPARE(shown(*panel), composedFromResources({2, 0, 0, 0, 0, 0, 0, 1}));
    }

    // The diagnostic page made hidden, as the main window makes it, shows the scanner's
    // channels as they were last handed to it when it is first shown, laid out at the
    // picture's size.
    void diagnosticPageShowsTheLastRecordAtItsShow()
    {
        SensorDiagnosticWidget page;
        ContaminationDiagnosticWidget *panel = page.contaminationPanel();
        QVERIFY(panel);
        // The page sets up its panel to wait for the show, so before it there is no picture, with
        // or without a record.
        QVERIFY(shown(*panel).isNull());
        page.setSensorInformation(withLevels({1, 2, 0, 0, 1, 0, 0, 2}));
        QVERIFY(shown(*panel).isNull());
        page.resize(900, 700);
        page.show();
        QCOMPARE(shown(*panel), composedFromResources({1, 2, 0, 0, 1, 0, 0, 2}));
        const auto *label = panel->findChild<QLabel *>("contamiImage");
        // The layout may need a few turns of the event loop to settle, so the size is polled
        // instead of checked once.
        QTRY_VERIFY(label->height() >= 256 && label->width() >= 256);
    }

    void recordsFromTheScanner()
    {
        HandleOnEmulator h(EmulatorModel::RVA, 2, false);
        QVERIFY(h.ready);
        SensorInformationScript script;
        // Indices count from 0: these set a warning on channel 2 and an error on channel 7.
        script.levels[1] = 1;
        script.levels[6] = 2;
        // The handler holds a copy of the script, so the levels have to be set before this line to
        // reach the replies.
        h.emulator->setHandler("SI", [script](const QByteArray &) { return QList<QByteArray>{script.reply()}; });
        ContaminationDiagnosticWidget panel;
        connect(h.sensor.get(), &SafetySensor::sensorInformationReady, &panel,
            &ContaminationDiagnosticWidget::setSensorInformation);
        // The panel is connected and the spy in place before the requests start, so the first
        // record cannot slip past either of them.
        QSignalSpy records(h.sensor.get(), &SafetySensor::sensorInformationReady);
        h.sensor->startSensorInformation();
        QVERIFY(records.wait(TestWaits::eventMs));
        h.sensor->pauseSensorInformation();
        const QImage image = shown(panel);
        QCOMPARE(overlayAt(image, middleOf(2)), QStringLiteral("Ch2Warning"));
        QCOMPARE(overlayAt(image, middleOf(7)), QStringLiteral("Ch7Error"));
        QCOMPARE(overlayAt(image, middleOf(1)), QStringLiteral("Ch1Normal"));
    }
};

QTEST_MAIN(TestContaminationDiagnosticWidget)
#include "tst_contaminationdiagnosticwidget.moc"

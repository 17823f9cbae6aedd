#include "areas/editor/areaeditionwidget.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/sdcardsettings.h"
#include "settings/function/functionselector.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "windowtestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

constexpr char Stx = '\x02';
constexpr char Etx = '\x03';

// A reference area and one area with a protection circle, as an MZC project holds them.
QVector<QSharedPointer<AreaObject>> circledAreas(AbstractRegionFactory *factory)
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id <= 1; ++id) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, factory);
        area->setId(id);
        area->setAreaType(id == 0 ? AreaObject::ReferenceAreaType : AreaObject::NormalAreaType);
        area->setVersionType(1, SensorTypeInformation::MZC);
        area->setEnabled(true);
        area->setRegionCount(1);
        RegionObject *region = area->regionObjectAt(0);
        if (region)
            region->addCircle(QPointF(0, 0), 1500);
        areas << area;
    }
    return areas;
}

// The payloads of the request frames of a device file: STX, the frame length (4 characters),
// the payload, its CRC (4 characters), ETX.
QList<QByteArray> payloadsOf(const QVector<QByteArray> &frames)
{
    QList<QByteArray> payloads;
    for (const QByteArray &frame : frames) {
        if (frame.size() >= 10 && frame.startsWith(Stx) && frame.endsWith(Etx))
            payloads << frame.mid(5, frame.size() - 10);
    }
    return payloads;
}

// The items of the reference region in a project file: an area's line holds the area's items
// ('|' between them) and, after a line break each, its regions' items (':' between them).
QStringList referenceRegionItems(const QStringList &lines)
{
    for (const QString &line : lines) {
        for (const QString &part : line.split(QLatin1Char('\n'))) {
            const QStringList items = part.split(QLatin1Char(':'));
            if (items.contains(QStringLiteral("Type=2")) && items.contains(QStringLiteral("Id=0")))
                return items;
        }
    }
    return {};
}

} // namespace

// The reference monitoring an installer chooses on the Function step of an MZC project: what
// reaches the device file, the saved project and the project opened again.
class TestMainWindowReferenceArea : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Reference monitoring switched on, the tolerance typed and the response time picked on
    // the Function step's reference monitor page.
    static void chooseReference(Window &w, const QString &tolerance, int responseTimeSteps)
    {
        w.click("functionButton");
        auto *check = w.function->findChild<QCheckBox *>(QStringLiteral("referenceMonitorCheck"));
        QVERIFY(check);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
        QVERIFY(check->isChecked());
        QTest::mouseClick(w.function->findChild<QToolButton *>(QStringLiteral("referenceButton")), Qt::LeftButton);
        auto *page = w.function->findChild<ReferenceMonitorSettingWidget *>(QStringLiteral("reference"));
        QVERIFY(page);
        auto *toleranceSpin = page->findChild<QSpinBox *>(QStringLiteral("tolerance"));
        QVERIFY(toleranceSpin);
        toleranceSpin->selectAll();
        QTest::keyClicks(toleranceSpin, tolerance);
        QTest::keyClick(toleranceSpin, Qt::Key_Enter);
        QCOMPARE(toleranceSpin->text(), tolerance);
        auto *combo = page->findChild<QWidget *>(QStringLiteral("responseTimeWidget"))->findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 0);
        for (int i = 0; i < responseTimeSteps; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    void choiceReachesDeviceFileAndProject_data()
    {
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<int>("responseTimeSteps");
        QTest::addColumn<QString>("responseTimeText");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<int>("responseTime");
        // The centre reference area: the tolerance in millimetres (4 hexadecimal digits), then
        // the response time (2 digits: 00 one second, 01 off response time).
        QTest::newRow("off response time") << "250" << 1 << "Off response time" << QByteArray("00FA01") << 1;
        QTest::newRow("one second") << "4096" << 0 << "1 sec" << QByteArray("100000") << 0;
    }

    void choiceReachesDeviceFileAndProject()
    {
        QFETCH(QString, tolerance);
        QFETCH(int, responseTimeSteps);
        QFETCH(QString, responseTimeText);
        QFETCH(QByteArray, fields);
        QFETCH(int, responseTime);
        Window w;
        w.newProject(SensorTypeInformation::MZC, 1);
        w.edition->setAllAreas(circledAreas(w.edition->areaModel()->regionFactory()));
        chooseReference(w, tolerance, responseTimeSteps);
        auto *page = w.function->findChild<ReferenceMonitorSettingWidget *>(QStringLiteral("reference"));
        QCOMPARE(page->findChild<QWidget *>(QStringLiteral("responseTimeWidget"))->findChild<QComboBox *>()->currentText(),
                 responseTimeText);

        // Through the Area and Confirm steps to the Transmit step, which saves files here.
        w.click("editionButton");
        w.click("confirmButton");
        auto *confirm = w.edition->findChild<ConfirmWidget *>();
        for (const char *review : {"function", "areaConfig"})
            QTest::mouseClick(confirm->findChild<QToolButton *>(QLatin1String(review)), Qt::LeftButton);
        QVERIFY(WindowTestSupport::stepButton(w.edition, "transmitButton")->isEnabled());
        // The project as the user saves it at the review.
        const QString project = m_dir.filePath(QStringLiteral("reference-%1.rwm").arg(QTest::currentDataTag()));
        QVERIFY(w.saveAs(project));
        w.prompts.buttonAnswers = {QMessageBox::Yes};
        w.click("transmitButton");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList shown = w.saveDeviceFiles(folder.path());
        QVERIFY2(shown.value(0) == QStringLiteral("Transmission succeeded."), qPrintable(shown.join(QLatin1Char('|'))));

        // The device file carries the choice in its centre reference area.
        const SDCardSettings info = readMzcDeviceFile(folder.filePath(QStringLiteral("foe_config.foe")));
        QVERIFY(info.valid);
        QList<QByteArray> centre;
        for (const QByteArray &payload : payloadsOf(info.frames)) {
            if (payload.startsWith("RW00"))
                centre << payload;
        }
        QCOMPARE(centre.size(), 1);
        QCOMPARE(centre.first().mid(4, 6), fields);

        // The project saved beside it, the project the user saved and that project opened again.
        for (const QString &file : {folder.filePath(QStringLiteral("foe_config.rwt")), project}) {
            const QStringList lines = projectLines(file);
            QVERIFY2(lines.contains(QStringLiteral("ResponseTime=%1").arg(responseTime)), qPrintable(file));
            const QStringList items = referenceRegionItems(lines);
            QVERIFY2(items.contains(QStringLiteral("Tolerance=%1").arg(tolerance)), qPrintable(items.join(':')));
            QVERIFY2(items.contains(QStringLiteral("ResponseTime=%1").arg(responseTime)), qPrintable(items.join(':')));
        }
        Window opened;
        opened.open(project);
        QCOMPARE(opened.function->referenceResponseTime(), responseTime);
        const RegionObject *region =
            opened.edition->areaModel()->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0);
        QVERIFY(region);
        QCOMPARE(region->tolerance(), tolerance.toInt());
        QCOMPARE(region->responseTime(), responseTime);
    }
};

QTEST_MAIN(TestMainWindowReferenceArea)
#include "tst_mainwindowreferencearea.moc"

#include "areas/editor/areaeditionwidget.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "windowtestsupport.h"
#include "areatestsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

// What one table shows of the file's areas: per row the comment, the number of regions of each
// kind, and the vertices of the regions the file draws.
QStringList areasShown(const AreaTableModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model.localArea(row);
        if (!area) {
            shown << QStringLiteral("row %1: none").arg(row);
            continue;
        }
        shown << QStringLiteral("row %1: \"%2\" P%3 W%4 R%5")
                     .arg(row)
                     .arg(area->comment())
                     .arg(area->regionCount(RegionType::ProtectionRegion))
                     .arg(area->regionCount(RegionType::WarningRegion))
                     .arg(area->regionCount(RegionType::ReferenceRegion));
        // Every region the row holds, the ones its layout leaves disabled included: one left
        // over from another layout is written and sent with the area.
        QStringList kinds;
        for (const QSharedPointer<AbstractRegionObject> &region : *area)
            kinds << (region ? QStringLiteral("%1%2").arg(region->zoneType()).arg(region->isEnabled() ? "" : "-") : QStringLiteral("null"));
        shown.last() += QStringLiteral(" [%1]").arg(kinds.join(QLatin1Char(' ')));
    }
    return shown;
}

} // namespace

// A project of the previous layout opened through the window brings its areas to the edition
// page, and saving it again keeps them.
class TestMainWindowPreviousLayout : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        QVERIFY(m_dir.isValid());
    }

    void areasOpenedAndSaved_data()
    {
        QTest::addColumn<bool>("dual");
        QTest::addColumn<QStringList>("expected");
        // Area 3 is disabled and area 4 is the laser-off area: neither is kept.
        QTest::newRow("single protection")
            << false << QStringList({"row 0: \"ref\" P0 W0 R1 [2]", "row 1: \"one\" P1 W2 R0 [3 4 4]",
                              "row 2: \"two\" P1 W2 R0 [3 4 4]"});
        QTest::newRow("dual protection")
            << true
            << QStringList({"row 0: \"ref\" P0 W0 R1 [2]", "row 1: \"one\" P2 W0 R0 [3 3]",
                              "row 2: \"two\" P2 W0 R0 [3 3]"});
    }

    void areasOpenedAndSaved()
    {
        QFETCH(bool, dual);
        QFETCH(QStringList, expected);
        // The drawn steps of area 1: a flag with distance 0 stays unflagged, distances are truncated.
        const QString protection = QStringLiteral("0|0|1,300");
        QFile plain(QStringLiteral(ZW_TEST_DATA_DIR "/files/previous-layout.rwmk"));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QByteArray text = plain.readAll();
        if (dual) {
            // Dual protection goes without the encoder input: the encoder is switched off so
            // that the settings keep dual protection on.
            text.replace("ENCODERINPUT=1", "ENCODERINPUT=0");
            text.replace("[Areas]", "[Auxiliary]\nDualProtectionEnable=1\n[Areas]");
        }
        const QString source = m_dir.filePath(QStringLiteral("previous-%1.rwmk").arg(QTest::currentDataTag()));
        QVERIFY(writePreviousLayout(source, text));

        Window opened;
        opened.open(source);
        QCOMPARE(opened.window.currentProjectFile(), source);
        const QSharedPointer<AreaTableModel> model = opened.edition->areaModel();
        QCOMPARE(areasShown(*model), expected);
        QCOMPARE(AreaTestSupport::vertexText(model->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0), 3),
                 QStringLiteral("1,500|1,600|1,250"));
        QCOMPARE(AreaTestSupport::vertexText(model->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0), 3), protection);

        // Saved again and opened from the new file: the same areas.
        const QString saved = m_dir.filePath(QStringLiteral("previous-%1.rwm").arg(QTest::currentDataTag()));
        QVERIFY(opened.saveAs(saved));
        Window reopened;
        reopened.open(saved);
        QCOMPARE(reopened.window.currentProjectFile(), saved);
        const QSharedPointer<AreaTableModel> again = reopened.edition->areaModel();
        QCOMPARE(areasShown(*again), expected);
        QCOMPARE(AreaTestSupport::vertexText(again->localArea(0)->findRegionObject(RegionType::ReferenceRegion, 0), 3),
                 QStringLiteral("1,500|1,600|1,250"));
        QCOMPARE(AreaTestSupport::vertexText(again->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0), 3), protection);
    }
};

QTEST_MAIN(TestMainWindowPreviousLayout)
#include "tst_mainwindowpreviouslayout.moc"

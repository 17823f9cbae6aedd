/*
 * Writes a folder of small definition files and checks the table that SensorProfileModel builds
 * from it. The files are written once, before the first test, and the tests then just read them,
 * each through a model of its own or the static loader. Rows are addressed by number, so the tests
 * depend on the sorted order First, Zero, Alpha, Beta. Adding a file that qualifies would shift
 * the rows and change the counts.
 */
#include "app/startup/sensorprofilemodel.h"

#include "profilefixture.h"

#include <QBrush>
#include <QTemporaryDir>
#include <QtTest>

class TestSensorProfileModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    // Reads one cell as text. An invalid value becomes an empty string, so this cannot tell a
    // missing value from an empty one.
    QString cell(const SensorProfileModel &model, int row, int column, int role = Qt::DisplayRole)
    {
        return model.data(model.index(row, column), role).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString f = m_folder.path();
        // Listed by order, then title; no order counts as 0.
        QVERIFY(writeDefinitionFile(f + "/b.set", R"({"product":1,"order":2,"title":"Beta","version":"2.1",
            "min_revision":2664,"supported":true})"));
        QVERIFY(writeDefinitionFile(f + "/a.set", R"({"product":1,"order":2,"title":"Alpha","min_revision":2663})"));
        // The product may be a string as well as a number, and the comment after the closing brace
        // must not make the loader reject the file.
        QVERIFY(writeDefinitionFile(f + "/c.set", R"({"product":"x","title":"Zero"} // no order)"));
        QVERIFY(writeDefinitionFile(f + "/d.set", R"({"product":1,"order":-1,"title":"First"})"));
        // Left out: no product, not JSON, not a definition file.
        QVERIFY(writeDefinitionFile(f + "/e.set", R"({"order":0,"title":"No product"})"));
        QVERIFY(writeDefinitionFile(f + "/f.set", "not json"));
        QVERIFY(writeDefinitionFile(f + "/g.txt", R"({"product":1,"title":"Plain"})"));
    }

    void listsProfilesInOrderThenTitle()
    {
        SensorProfileModel model(QStringLiteral("2663"), m_folder.path());
        // Seven files were written and three do not qualify, which leaves four rows.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 5);
        QStringList titles;
        QStringList orders;
        for (int row = 0; row < model.rowCount(); ++row) {
            titles << cell(model, row, SensorProfileModel::ProductColumn);
            orders << cell(model, row, SensorProfileModel::OrderColumn);
        }
        // First has order -1, Zero has none and counts as 0, and the two with order 2 are sorted
        // by title, so Alpha comes before Beta although its file was written later.
        QCOMPARE(titles, (QStringList{"First", "Zero", "Alpha", "Beta"}));
        QCOMPARE(orders, (QStringList{"-1", "0", "2", "2"}));
    }

    void showsVersionRevisionAndSupport()
    {
        SensorProfileModel model(QStringLiteral("2663"), m_folder.path());
        QCOMPARE(cell(model, 3, SensorProfileModel::VersionColumn), QStringLiteral("2.1"));
        // Compared as a QVariant and not through cell(), so that the revision is checked as a
        // number.
        QCOMPARE(model.data(model.index(3, SensorProfileModel::MinVersionColumn)), QVariant(2664));
        QCOMPARE(cell(model, 3, SensorProfileModel::SupportedColumn), QStringLiteral("Available"));
        // Alpha has no "supported" entry and is shown as "Import"; Beta has it set to true and is
        // "Available".
        QCOMPARE(cell(model, 2, SensorProfileModel::SupportedColumn), QStringLiteral("Import"));
        QCOMPARE(cell(model, 1, SensorProfileModel::VersionColumn), QString());
    }

    void marksProfilesNeedingANewerRevision_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("yellow");
        // A profile is marked when its minimum revision is above the model's: 2664 against 2663
        // is, an equal 2663 is not, and neither is a profile without a minimum.
        QTest::newRow("2664 against 2663") << 3 << true;
        QTest::newRow("2663 against 2663") << 2 << false;
        QTest::newRow("no revision") << 0 << false;
    }

    void marksProfilesNeedingANewerRevision()
    {
        QFETCH(int, row);
        QFETCH(bool, yellow);
        SensorProfileModel model(QStringLiteral("2663"), m_folder.path());
        // The marking covers the whole row, so each column is checked. An unmarked cell must give
        // an invalid value, not a default brush.
        for (int column = 0; column < model.columnCount(); ++column) {
            const QVariant background = model.data(model.index(row, column), Qt::BackgroundRole);
            QCOMPARE(background.isValid(), yellow);
            if (yellow)
                QCOMPARE(background.value<QBrush>(), QBrush(Qt::yellow, Qt::SolidPattern));
        }
    }

    void centresEveryCellAndHeader()
    {
        SensorProfileModel model(QStringLiteral("2663"), m_folder.path());
        const int centred = int(Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(model.data(model.index(0, 4), Qt::TextAlignmentRole).toInt(), centred);
        QCOMPARE(model.headerData(2, Qt::Vertical, Qt::TextAlignmentRole).toInt(), centred);
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    }

    void namesTheFiveColumns()
    {
        SensorProfileModel model(QStringLiteral("2663"), m_folder.path());
        QStringList headers;
        // LastColumn is one past the final column, so the loop covers sections 0 to 4, and section
        // 5 below is the first to be refused.
        for (int section = 0; section < SensorProfileModel::LastColumn; ++section)
            headers << model.headerData(section, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Order", "Product", "Version", "Min Ver", "Supported"}));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
    }

    void refusesIndexesOutsideTheTable()
    {
        SensorProfileModel model(QStringLiteral("2663"), m_folder.path());
        // The four rows are numbered 0 to 3, so row 4 is the first one past the end.
        QVERIFY(!model.data(model.index(4, 0)).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());
    }

    void missingFolderGivesAnEmptyTable()
    {
        SensorProfileModel model(QStringLiteral("2663"), m_folder.path() + "/absent");
        QCOMPARE(model.rowCount(), 0);
    }

    void recordsTheFileName()
    {
        const QVector<QJsonObject> profiles = SensorProfileModel::loadProfiles(m_folder.path());
        QStringList names;
        for (const QJsonObject &profile : profiles)
            names << profile.value("filename").toString();
        // None of the files contains a "filename" entry, so the loader adds it, without the
        // folder. The list is already sorted here, so the order comes from loadProfiles() and not
        // from the model.
        QCOMPARE(names, (QStringList{"d.set", "c.set", "a.set", "b.set"}));
    }
};

QTEST_MAIN(TestSensorProfileModel)
#include "tst_sensorprofilemodel.moc"

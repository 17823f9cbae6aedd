// A project file's area sequence, loaded into the Function step with the real area sequence
// page, collected again and built into the MZC setting request: the request carries the
// transitions the page shows, and no more.
#include "encoder/sequence/areasequencesettingwidget.h"
#include "encoder/sequence/areasequencetable.h"
#include "encoder/sequence/areasequencetablemodel.h"

#include "device/generators/safetycatcommnadgenerator.h"
#include "files/project/safetyprojectfile05.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/safetysensorsettings.h"
#include "settings/function/functionselector.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int mzcAreas = 176;

// Ten destination values of one source area in the MZC request.
QByteArray targets(const QByteArray &values)
{
    return values + QByteArray("FF").repeated(10 - values.size() / 2);
}

} // namespace

class TestAreaSequenceLoadedFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FunctionSelector::setAreaSequenceMaker(nullptr); }

    // Four active areas; the file holds one destination line, for source area `row`.
    void requestCarriesWhatThePageShows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QVector<int>>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("own area listed") << 0 << QVector<int>{0, 1, 2} << "2-3" << int(Qt::PartiallyChecked) << targets("0102");
        QTest::newRow("one area thrice") << 1 << QVector<int>{2, 2, 2} << "3" << int(Qt::PartiallyChecked) << targets("02");
        QTest::newRow("areas beyond the active ones") << 2 << QVector<int>{0, 9, 40} << "1" << int(Qt::PartiallyChecked)
                                                      << targets("00");
        QTest::newRow("every other area") << 3 << QVector<int>{0, 1, 2} << "1-3" << int(Qt::Checked)
                                          << QByteArray("FE").repeated(10);
        QTest::newRow("two of three others, unordered") << 3 << QVector<int>{2, 0} << "3, 1" << int(Qt::PartiallyChecked)
                                                        << targets("0200");
    }

    void requestCarriesWhatThePageShows()
    {
        QFETCH(int, row);
        QFETCH(QVector<int>, stored);
        QFETCH(QString, shown);
        QFETCH(int, state);
        QFETCH(QByteArray, sent);

        // A project file whose area sequence names the destinations as given.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sequence.rwm"));
        {
            SafetyData::SafetySensorSettings saved;
            saved.areaSequenceSetting()->setEnabled(true);
            saved.areaSequenceSetting()->setDestination({AreaSequenceDestination(nullptr, row, stored)});
            SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
            QVERIFY(writer.open(path, true));
            writer.writeSettings(&saved);
            QVERIFY(writer.close());
        }
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path, true));
        SafetyData::SafetySensorSettings *loaded = reader.readSettings();
        QVERIFY(loaded);
        QCOMPARE(loaded->areaSequenceSetting()->destination().size(), 1);
        QCOMPARE(loaded->areaSequenceSetting()->destination().first().destination(), stored);

        // The edit flow's order: the active area count, the switch, then the table.
        AreaSequenceSettingWidget::install();
        FunctionSelector selector;
        selector.editFinishedAreaCountNotifi(4);
        selector.setAreaSequenceChecked(loaded->areaSequenceSetting()->isEnabled());
        selector.setAreaSequenceSetting(loaded->areaSequenceSetting()->destination());
        QVERIFY(selector.isAreaSequenceChecked());

        // Collected as the edit flow collects it, and built into the request.
        SafetyData::SafetySensorSettings collected;
        collected.areaSequenceSetting()->setEnabled(selector.isAreaSequenceChecked());
        collected.areaSequenceSetting()->setDestination(selector.areaSequenceSetting());
        SafetyCatCommnadGenerator generator;
        const QByteArray request = generator.areaSequenceCommand(&collected, 0, false);
        QByteArray expected = "SW10" "01";
        for (int source = 0; source < mzcAreas; ++source)
            expected += source == row ? sent : targets("");
        // "SW10", the switch, then ten values of two digits per source area.
        QCOMPARE(request.mid(6 + 20 * row, 20), sent);
        QCOMPARE(request, expected);

        // What the page shows is what goes out.
        auto *table = selector.findChild<AreaSequenceTable *>(QStringLiteral("areaSequenceTable"));
        QVERIFY(table);
        AreaSequenceTableModel *model = table->sequenceModel();
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->index(row, AreaSequenceTableModel::ConfirmColumn).data().toString(), shown);
        QCOMPARE(model->index(row, AreaSequenceTableModel::SelectAllColumn).data(Qt::CheckStateRole).toInt(), state);
    }
};

QTEST_MAIN(TestAreaSequenceLoadedFile)
#include "tst_areasequenceloadedfile.moc"

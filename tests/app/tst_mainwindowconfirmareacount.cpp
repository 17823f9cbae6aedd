#include "areas/editor/areaeditionwidget.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "encoder/patternlist/encoderpatternmodel.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/areasequencedestination.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "settings/function/functionselector.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "typedcount.h"
#include "windowtestsupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

// An MZC configuration of four areas on the Function step, each area with a protection field.
// The Function page sends the encoder or area sequence entries of the test to the areas named.
enum class Entries { EncoderRanges, AreaSequence };

// Areas are counted from 1 here, as the user sees them.
QVector<EncoderSpeedArgs> twoRanges(const QList<int> &areas)
{
    return {EncoderSpeedArgs(-2000, -11, areas.at(0) - 1), EncoderSpeedArgs(-10, 2000, areas.at(1) - 1)};
}

} // namespace

Q_DECLARE_METATYPE(Entries)

// The MZC's area editor has a count box of its own: areas cut there after the Function step are
// gone for the encoder and area sequence pages too when the Confirm step checks them, so that no
// configuration leaves the Confirm step selecting an area it does not have.
class TestMainWindowConfirmAreaCount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpWindowTests();
    }

    void areasCutOnTheAreaStep_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QList<int>>("areas");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("refusal");
        const QString encoder = QStringLiteral("Encoder input setting is incomplete.\n"
                                               "Please assign area so that no area is used more than once.\n"
                                               "Please check the configuration.");
        const QString sequence = QStringLiteral("Area sequence setting is incomplete.\n"
                                                "Area sequence must be configured with at least one checkmark in each row.\n"
                                                "Please check the configuration.");
        // Four areas cut to the kept ones.
        QTest::newRow("encoder ranges on areas 3 and 4") << Entries::EncoderRanges << QList<int>{3, 4} << 2 << encoder;
        QTest::newRow("encoder ranges on areas 1 and 3") << Entries::EncoderRanges << QList<int>{1, 3} << 2 << encoder;
        QTest::newRow("encoder ranges on areas 2 and 1") << Entries::EncoderRanges << QList<int>{2, 1} << 2 << QString();
        QTest::newRow("area sequence into areas 3 and 4") << Entries::AreaSequence << QList<int>{3, 4} << 2 << sequence;
        // One area has no sequence: the area sequence goes off, as it does when the Function page
        // is given one area.
        QTest::newRow("area sequence, one area kept") << Entries::AreaSequence << QList<int>{3, 4} << 1 << QString();
    }

    void areasCutOnTheAreaStep()
    {
        QFETCH(Entries, entries);
        QFETCH(QList<int>, areas);
        QFETCH(int, kept);
        QFETCH(QString, refusal);
        Window w;
        w.newProject(SensorTypeInformation::MZC, 1);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.click("functionButton");
        typeCount(w.function->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount")), 4);
        QCOMPARE(w.edition->areaModel()->rowCount(), 5);

        if (entries == Entries::EncoderRanges) {
            auto *check = w.function->findChild<QCheckBox *>(QStringLiteral("encoderInputCheck"));
            QVERIFY(check && check->isEnabled());
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
            QVERIFY(w.function->isEncoderInputChecked());
            auto *page = w.function->findChild<EncoderInputSettingWidget *>(QStringLiteral("encoderInput"));
            QVERIFY(page);
            EncoderPatternSetting pattern(nullptr, EncoderInput);
            pattern.setDivisorCount(2);
            pattern.setSpeeds(twoRanges(areas));
            page->setEncoderPatternSetting({pattern});
            QCOMPARE(page->patternModel()->pattern(0)->speeds(), twoRanges(areas));
        } else {
            auto *check = w.function->findChild<QCheckBox *>(QStringLiteral("areaSequenceCheck"));
            QVERIFY(check && check->isEnabled());
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
            QVERIFY(w.function->isAreaSequenceChecked());
            // Areas 1 and 2 go on to areas 3 and 4, areas 3 and 4 back to 1 and 2.
            QVector<AreaSequenceDestination> rows;
            for (int row = 0; row < 4; ++row)
                rows << AreaSequenceDestination(nullptr, row, {row < 2 ? areas.at(row) - 1 : row - 2});
            w.function->setAreaSequenceSetting(rows);
            QVERIFY(w.function->isAreaSequenceComplete());
        }

        w.click("editionButton");
        QVERIFY(w.edition->isAreaEditionStepChecked());
        w.drawProtectionCircles(1500);
        if (QTest::currentTestFailed())
            return;
        const QSharedPointer<AreaTableModel> model = w.edition->areaModel();
        typeCount(w.areaEditor()->findChild<QSpinBox *>(QStringLiteral("activeAreas")), kept);
        QCOMPARE(model->rowCount(), kept + 1);

        w.prompts.messages.clear();
        w.click("confirmButton");
        auto *stack = w.edition->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (!refusal.isEmpty()) {
            QCOMPARE(texts(w.prompts.messages), QStringList{refusal});
            QCOMPARE(stack->currentIndex(), int(SensorEditionWidget::AreaPage));
            QVERIFY(!WindowTestSupport::stepButton(w.edition, "transmitButton")->isEnabled());
            return;
        }
        QCOMPARE(texts(w.prompts.messages), QStringList());
        QCOMPARE(stack->currentIndex(), int(SensorEditionWidget::ConfirmPage));
        QCOMPARE(w.function->definedAreaCount(), kept);
        if (entries == Entries::EncoderRanges)
            QCOMPARE(w.function->encoderPatternSetting().at(0).speeds(), twoRanges(areas));
        else
            QVERIFY(!w.function->isAreaSequenceChecked());
    }
};

QTEST_MAIN(TestMainWindowConfirmAreaCount)
#include "tst_mainwindowconfirmareacount.moc"

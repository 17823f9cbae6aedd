#include "workflow/sensoreditionwidget.h"

#include "handletestsupport.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "scriptedprompts.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "workflow/steps/arrowprocesswidget.h"
#include "workflow/transmit/transmitwidget.h"
#include "answeringfunctionpages.h"
#include "workflowtestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Edition = SensorEditionWidget;

// The edition page with answering encoder and area sequence pages and scripted boxes.
struct EditionPage {
    // Members are built in this order and destroyed in reverse: the prompts and the answering
    // pages are in place before the hub is constructed, and the spy comes last because it needs a
    // finished hub to connect to.
    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    SensorEditionWidget hub;
    // Records from just after the hub's construction, so announcements made inside the constructor
    // are not in the list. Tests clear it right before the action they judge.
    QSignalSpy types{&hub, &SensorEditionWidget::editionTypeChanged};

    // Looks the button up by object name. findChild gives null for an unknown name and the helpers
    // below dereference the result, so a renamed button has to be renamed in the tests too.
    QPushButton *button(const char *name) { return hub.findChild<QPushButton *>(QLatin1String(name)); }
    // Sends a real mouse click, so a disabled button swallows it and nothing happens. Tests that
    // need a step change must first bring the page into a state where that button is enabled.
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Only a direct child of the hub is accepted, so a stacked widget nested inside one of the
    // step pages can't be taken for the stack that holds the steps.
    int pageIndex() { return hub.findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)->currentIndex(); }
    GeneralSettingWidget *general() { return hub.findChild<GeneralSettingWidget *>(); }
    FunctionSelector *function() { return hub.findChild<FunctionSelector *>(); }
    QLineEdit *generalField(const char *name) { return general()->findChild<QLineEdit *>(QLatin1String(name)); }
    QStringList texts() const { return prompts.messageTexts(); }
    // Unpacks the first argument of each recorded signal, a ConfigurationTypes value, into a plain
    // int. That lets tests compare the whole sequence of announcements, order and repeats
    // included, with a list of enumerators.
    QList<int> shownTypes()
    {
        QList<int> list;
        for (const QList<QVariant> &args : types)
            list << int(args.at(0).value<SensorEditionWidget::ConfigurationTypes>());
        return list;
    }
    // isEnabled() is also false when a parent widget is disabled, so this answers whether a user
    // could click the button, not just how its own flag is set.
    bool enabled(const char *name) { return button(name)->isEnabled(); }
};

// Compared as a whole with the box text, so line breaks, indentation and quotes count. A change of
// the wording in the page has to be made here as well.
const QString ethernetText = QStringLiteral(
    "Ethernet information is invalid.\n"
    "Ethernet information should be properly configured before proceeding to next step.\n"
    "Hints:\n"
    "  - Each field should not contain \"0.0.0.0\".\n"
    "  - Subnet mask has to be contiguous.\n"
    "  - IP address and default gateway should be distinct.\n"
    "  - IP address and default gateway should be in the same local network.");

const QString sequenceText = QStringLiteral("Area sequence setting is incomplete.\n"
                                            "Area sequence must be configured with at least one checkmark in each row.\n"
                                            "Please check the configuration.");

// A failing check of the Function page as a test sets it up.
using Breaker = std::function<void(EditionPage &)>;

// A checker whose minimum width check reports what a test gives it.
class ReportingChecker : public AbstractCheckUnSupportSettings
{
public:
    using AbstractCheckUnSupportSettings::AbstractCheckUnSupportSettings;
    // Hands out the prepared bits once and then resets them to zero, so a second check without a
    // new report finds nothing. It also notes the width the editor passed in, which shows where
    // the checked value came from.
    quint64 checkMinDetectionWidth(UnSupportSettingsEditor *editor) override
    {
        seenMinWidth = editor->minDetectWidth();
        const quint64 bits = report;
        report = 0;
        return bits;
    }
    // Static because the checker object is created by the factory and owned elsewhere; the test
    // never holds a pointer to it and can only reach it through the class.
    static quint64 report;
    static int seenMinWidth;
};
quint64 ReportingChecker::report = 0;
// Keeps this start value until a check has run, so the later comparison with the Function page's
// width also shows that the check was really called.
int ReportingChecker::seenMinWidth = -2;

} // namespace

// Lets QVariant carry the callable, which addColumn and QFETCH need for a test column. It has to
// stand at global scope, outside the unnamed namespace, because it specialises a Qt template.
Q_DECLARE_METATYPE(Breaker)

class TestSensorEditionWidget : public QObject
{
    Q_OBJECT

private slots:
    // Pins the layout the other tests rely on when they compare page indexes: General is 0,
    // Function is 1 and the transmit page is 4, with the Area and Confirm steps at 2 and 3.
    void construction()
    {
        EditionPage page;
        auto *stack = page.hub.findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(stack->count(), 5);
        QCOMPARE(page.pageIndex(), 0);
        QCOMPARE(page.general()->parentWidget(), stack->widget(0));
        QCOMPARE(page.function()->parentWidget(), stack->widget(1));
        // The stored step and the checked button are separate states; both must say General before
        // the user has clicked at all.
        QCOMPARE(page.hub.currentStep(), Edition::General);
        QVERIFY(page.hub.isGeneralStepChecked());
        QVERIFY(!page.hub.isFunctionStepChecked() && !page.hub.isAreaEditionStepChecked()
                && !page.hub.isTransmitStepChecked());
        QCOMPARE(page.hub.findChild<TransmitWidget *>()->parentWidget(), stack->widget(4));
        QVERIFY(page.hub.isScannerTransmitPage());
    }

    void stepsThroughTheFlow()
    {
        EditionPage page;
        // Counts the signal sent on entering the Area step. One pass through the flow must give
        // exactly one, so neither the Function step nor a repeated toggle may send it.
        QSignalSpy areaReady(&page.hub, &SensorEditionWidget::areaEditionReady);
        page.click("functionButton");
        QCOMPARE(page.pageIndex(), 1);
        // Steps unlock one after another: visiting Function enables the Area button, and visiting
        // Area enables Confirm but not yet Transmit.
        QVERIFY(page.enabled("editionButton"));
        page.click("editionButton");
        QCOMPARE(page.pageIndex(), 2);
        QCOMPARE(areaReady.count(), 1);
        QVERIFY(page.enabled("confirmButton"));
        QVERIFY(!page.enabled("transmitButton"));
        page.click("confirmButton");
        QCOMPARE(page.pageIndex(), 3);
        page.click("generalButton");
        QCOMPARE(page.pageIndex(), 0);
        // Leaving General announces General (unchecked) before the next step.
        QCOMPARE(page.shownTypes(), QList<int>({Edition::General, Edition::Function, Edition::EditArea, Edition::Confirm,
                                                Edition::General}));
        // Only the General step moves the current step.
        QCOMPARE(page.hub.currentStep(), Edition::General);
        // A page with its starting values passes the checks run on the way to Confirm, so tests
        // that expect a box can put it down to the fault they set themselves.
        QVERIFY(page.prompts.messages.isEmpty());
    }

    // Qt Test pairs a slot named like a test plus "_data" with that test and runs the test once
    // per row, each time with a new EditionPage.
    void invalidEthernetSendsBackToGeneral_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("function") << "functionButton";
        QTest::newRow("area") << "editionButton";
        QTest::newRow("confirm") << "confirmButton";
    }

    void invalidEthernetSendsBackToGeneral()
    {
        QFETCH(QString, step);
        EditionPage page;
        // Going as far as Area unlocks the Confirm button. For the Function row the page then
        // stays on Area, so that clicking Function is a real change of step; the other rows go
        // back to Function first for the same reason.
        page.click("functionButton");
        page.click("editionButton");
        if (step != QLatin1String("functionButton"))
            page.click("functionButton");
        QVERIFY(page.enabled("confirmButton"));
        // Breaks the first hint of the text. The fault is typed only after the steps are unlocked,
        // because an earlier one would stop the page from getting this far.
        retypeField(page.generalField("ipAddress"), QStringLiteral("0.0.0.0"));
        // From here on the list holds only what the refused click announces, which must be General
        // and nothing of the step asked for.
        page.types.clear();
        QTest::mouseClick(page.hub.findChild<QPushButton *>(step), Qt::LeftButton);
        QCOMPARE(page.texts(), QStringList{ethernetText});
        QCOMPARE(page.prompts.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(page.prompts.messages.first().title, QCoreApplication::applicationName());
        QVERIFY(page.hub.isGeneralStepChecked());
        QCOMPARE(page.pageIndex(), 0);
        QCOMPARE(page.shownTypes(), QList<int>{Edition::General});
        // Being sent back locks the later steps again, even those the user had already visited.
        // Function stays open, so the user can go on once the address is corrected.
        for (const char *name : {"editionButton", "detailedButton", "confirmButton", "transmitButton"})
            QVERIFY2(!page.enabled(name), name);
        QVERIFY(page.enabled("functionButton"));
    }

    void incompleteAreaSequenceRefusesAreaAndConfirm()
    {
        EditionPage page;
        page.click("functionButton");
        page.click("editionButton");
        page.click("functionButton");
        page.function()->setAreaSequenceChecked(true);
        AnsweringFunctionPages::sequence->complete = false;
        page.types.clear();

        // The Area button is enabled from the earlier visit, so it is the check that stops the
        // step and not a disabled button.
        page.click("editionButton");
        QCOMPARE(page.texts(), QStringList{sequenceText});
        QCOMPARE(page.pageIndex(), 1);
        QVERIFY(!page.hub.isAreaEditionStepChecked());
        QVERIFY(!page.enabled("transmitButton"));

        // Confirm, reached by program as the main window restores it, refuses the same way.
        page.prompts.messages.clear();
        page.hub.restoreStep(Edition::Confirm);
        QCOMPARE(page.texts(), QStringList{sequenceText});
        QCOMPARE(page.pageIndex(), 1);
        // The spy was last cleared before the first refusal, so this covers both attempts: neither
        // refused step may be announced, not even briefly before the page turns back.
        QVERIFY(!page.shownTypes().contains(Edition::EditArea) && !page.shownTypes().contains(Edition::Confirm));

        // Unticked rows do not matter while area sequence is off.
        page.prompts.messages.clear();
        // The sequence page still answers incomplete. Only the switch on the Function page has
        // changed, which shows that the check looks at the switch before it looks at the rows.
        page.function()->setAreaSequenceChecked(false);
        page.hub.restoreStep(Edition::EditArea);
        QCOMPARE(page.pageIndex(), 2);
        QVERIFY(page.prompts.messages.isEmpty());
    }

    // Each row holds a fault, the name of the validation that must find it and the full box text.
    // eachFunctionFindingRefusesTheNextSteps uses the same rows, so a new row must make sense for
    // both tests.
    void validations_data()
    {
        QTest::addColumn<Breaker>("breaker");
        QTest::addColumn<QString>("validation");
        QTest::addColumn<QString>("text");
        // The encoder texts share this opening and the closing line below; a row adds only the
        // sentence in between.
        const QString incomplete = QStringLiteral("Encoder input setting is incomplete.\n");
        const QString check = QStringLiteral("\nPlease check the configuration.");
        QTest::newRow("ethernet") << Breaker([](EditionPage &page) {
            retypeField(page.generalField("subnetMask"), QStringLiteral("255.0.255.0"));
        }) << "validateEthernetSettings" << ethernetText;
        // The third part of the address, 300, is above 255, so this is not a valid IPv4 address.
        // The communication mode is set first, along with the address it belongs to.
        QTest::newRow("udp") << Breaker([](EditionPage &page) {
            page.function()->setCommunicationMode(2);
            page.function()->setUdpIpAddress(QStringLiteral("192.168.300.1"));
        }) << "validateUdpSettings"
                             << "UDP setting is invalid.\n"
                                "UDP setting should be properly configured before proceeding to next step.\n"
                                "Hints:\n"
                                "  - Each field should not contain \"0.0.0.0\".\n"
                                "  - IP address and default gateway should be distinct.\n"
                                "  - IP address and default gateway should be in the same local network.";
        QTest::newRow("area sequence") << Breaker([](EditionPage &page) {
            page.function()->setAreaSequenceChecked(true);
            AnsweringFunctionPages::sequence->complete = false;
        }) << "validateAreaSequence" << sequenceText;
        // The encoder rows switch encoder input on before setting the fault, because the encoder
        // checks pass without looking while it is off.
        QTest::newRow("duplicate encoder area") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->duplicateAreas = true;
        }) << "validateEncoderAreaUniqueness"
                                                << incomplete + "Please assign area so that no area is used more than once." + check;
        QTest::newRow("no encoder pattern") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->inputPattern = false;
        }) << "validateEncoderPatterns"
                                            << incomplete + "Encoder input must be configured with at least one encoder input pattern." + check;
        QTest::newRow("no encoder area") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->areaInPatterns = false;
        }) << "validateEncoderAreas"
                                         << incomplete + "At least one area must be set for encoder input settings." + check;
        QTest::newRow("velocity -10..9") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->speedError = 2;
        }) << "validateEncoderVelocities"
                                         << incomplete + "Select velocity value outside of range from -10 to 9 [cm/sec]." + check;
        QTest::newRow("velocity -9..9") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->speedError = 1;
        }) << "validateEncoderVelocities"
                                        << incomplete + "Select velocity value outside of range from -9 to 9 [cm/sec]." + check;
        // With 1 the box names the range -9 to 9, with 2 the range -10 to 9. The value 3 stands
        // for both at once and must give a single box with the wider range, not two boxes.
        QTest::newRow("both velocity findings") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->speedError = 3;
        }) << "validateEncoderVelocities"
                                                << incomplete + "Select velocity value outside of range from -10 to 9 [cm/sec]." + check;
        QTest::newRow("encoders 3 and 4") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->sameInput34 = true;
        }) << "validateEncoders34"
                                          << incomplete + "Encoders 3 and 4 should be set up different input." + check;
        QTest::newRow("encoder pattern past the fourth") << Breaker([](EditionPage &page) {
            page.function()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->patternWithout4InputGrid = true;
        }) << "validateEncoderPatterns34"
                                                         << incomplete
                + "With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder input patterns." + check;
    }

    // Each validation answers for its own check only: one box with its text, and every other
    // validation passes silently.
    void validations()
    {
        // Runs once per row. The fault goes into a page that has just been built, so no other
        // finding can be present.
        QFETCH(Breaker, breaker);
        QFETCH(QString, validation);
        QFETCH(QString, text);
        EditionPage page;
        breaker(page);
        using Validation = bool (SensorEditionWidget::*)();
        // Maps the names used in the rows to the methods to call. validateAreaSections is not
        // named by a row, so it is expected to pass silently every time.
        const QList<QPair<QString, Validation>> all = {
            {"validateEthernetSettings", &SensorEditionWidget::validateEthernetSettings},
            {"validateUdpSettings", &SensorEditionWidget::validateUdpSettings},
            {"validateAreaSequence", &SensorEditionWidget::validateAreaSequence},
            {"validateEncoderAreaUniqueness", &SensorEditionWidget::validateEncoderAreaUniqueness},
            {"validateEncoderPatterns", &SensorEditionWidget::validateEncoderPatterns},
            {"validateEncoderAreas", &SensorEditionWidget::validateEncoderAreas},
            {"validateEncoderVelocities", &SensorEditionWidget::validateEncoderVelocities},
            {"validateEncoders34", &SensorEditionWidget::validateEncoders34},
            {"validateEncoderPatterns34", &SensorEditionWidget::validateEncoderPatterns34},
            {"validateAreaSections", &SensorEditionWidget::validateAreaSections}};
        for (const auto &check : all) {
            // Emptied before each call, so a box is counted for the validation that raised it and
            // not for the next one in the list.
            page.prompts.messages.clear();
            // A validation returns true when it has found a fault, not when the settings are good.
            // The inner parentheses are needed because a function call binds tighter than the .*
            // operator.
            const bool found = (page.hub.*check.second)();
            QCOMPARE(found, check.first == validation);
            QCOMPARE(page.texts(), check.first == validation ? QStringList{text} : QStringList());
        }
    }

    void encoderChecksPassWithEncoderInputOff()
    {
        EditionPage page;
        QVERIFY(!page.function()->isEncoderInputChecked());
        // Six faults are set at once while encoder input is off. None may be reported, so each of
        // the six checks has to ask for the switch itself.
        AnsweringFunctionPages::encoder->duplicateAreas = true;
        AnsweringFunctionPages::encoder->inputPattern = false;
        AnsweringFunctionPages::encoder->areaInPatterns = false;
        AnsweringFunctionPages::encoder->speedError = 3;
        AnsweringFunctionPages::encoder->sameInput34 = true;
        AnsweringFunctionPages::encoder->patternWithout4InputGrid = true;
        QVERIFY(!page.hub.validateEncoderAreaUniqueness());
        QVERIFY(!page.hub.validateEncoderPatterns());
        QVERIFY(!page.hub.validateEncoderAreas());
        QVERIFY(!page.hub.validateEncoderVelocities());
        QVERIFY(!page.hub.validateEncoders34());
        QVERIFY(!page.hub.validateEncoderPatterns34());
        QVERIFY(page.prompts.messages.isEmpty());
        // The same answers with encoder input on: the first finding of the Area step's chain.
        page.function()->setEncoderInputChecked(true);
        page.click("functionButton");
        page.click("editionButton");
        // All six faults are now active, yet only one box appears: the chain stops at its first
        // finding, the duplicate area, and doesn't show the user a row of boxes.
        QCOMPARE(page.prompts.messages.size(), 1);
        QVERIFY(page.texts().first().contains(QStringLiteral("no area is used more than once")));
        QCOMPARE(page.pageIndex(), 1);
    }

    // Each finding alone refuses the Area and the Confirm step and keeps the user on the step that
    // holds it; the UDP address alone refuses neither.
    void eachFunctionFindingRefusesTheNextSteps_data()
    {
        // Qt Test looks for a data slot under the test's own name, so the shared table has to be
        // passed on through this one.
        validations_data();
    }

    void eachFunctionFindingRefusesTheNextSteps()
    {
        QFETCH(Breaker, breaker);
        QFETCH(QString, validation);
        QFETCH(QString, text);
        // The Ethernet check sends the user to the General step; UDP is checked before saving only.
        const bool ethernet = validation == QLatin1String("validateEthernetSettings");
        // The UDP row is the exception in the table: validateUdpSettings does find the fault when
        // called directly, but the step changes must go through without a box.
        const bool udp = validation == QLatin1String("validateUdpSettings");
        EditionPage page;
        // Area is visited once and left again, so its button is enabled and clicking it is a real
        // change of step. The fault comes only after that, since it would otherwise block this
        // first visit.
        page.click("functionButton");
        page.click("editionButton");
        page.click("functionButton");
        breaker(page);
        page.types.clear();
        page.click("editionButton");
        QCOMPARE(page.texts(), udp ? QStringList() : QStringList{text});
        // Where the user ends up: on General (0) for an Ethernet fault, on Area (2) when only UDP
        // is wrong, and still on Function (1) for the other rows.
        QCOMPARE(page.pageIndex(), ethernet ? 0 : udp ? 2 : 1);
        QCOMPARE(page.shownTypes().contains(Edition::EditArea), udp);
        page.prompts.messages.clear();
        // Called by program because a refusal can leave the Confirm button disabled, as it does
        // after an Ethernet fault, and a click would then do nothing.
        page.hub.restoreStep(Edition::Confirm);
        QCOMPARE(page.texts(), udp ? QStringList() : QStringList{text});
        QCOMPARE(page.pageIndex(), ethernet ? 0 : udp ? 3 : 1);
        // The list still holds the announcements of the Area attempt, but Confirm has not been
        // tried before this point, so finding it here can only come from the restore.
        QCOMPARE(page.shownTypes().contains(Edition::Confirm), udp);
    }

    void functionFindingMovesTheCheckToDetailed()
    {
        EditionPage page;
        page.click("functionButton");
        page.function()->setEncoderInputChecked(true);
        AnsweringFunctionPages::encoder->speedError = 1;
        // Connected after the Function step is open, so the single toggle counted below belongs to
        // the refused move to Area.
        QSignalSpy detailed(page.hub.findChild<ArrowProcessWidget *>(), &ArrowProcessWidget::detailedToggled);
        page.click("editionButton");
        QCOMPARE(detailed.count(), 1);
        QCOMPARE(detailed.first().first().toBool(), true);
        // The page shown is still Function, but its button is no longer the checked one, because
        // the check has moved on to the detailed button. Code that asks which step is checked must
        // not take that for the page shown.
        QVERIFY(!page.hub.isAreaEditionStepChecked() && !page.hub.isFunctionStepChecked());
        QVERIFY(!page.enabled("transmitButton"));
        QCOMPARE(page.pageIndex(), 1);
    }

    void measurementFollowsTheAreaStep_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<int>("page");
        QTest::newRow("general") << "generalButton" << 0;
        QTest::newRow("function") << "functionButton" << 1;
        QTest::newRow("confirm") << "confirmButton" << 3;
    }

    void measurementFollowsTheAreaStep()
    {
        QFETCH(QString, leaveBy);
        QFETCH(int, page);
        // The emulated scanner is declared before the page, so it is destroyed after it and the
        // sensor pointer given to the hub stays valid for the page's whole life.
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        EditionPage edition;
        edition.hub.setEditionSensor(handle.sensor.get());
        QSignalSpy started(handle.sensor.get(), &SafetySensor::measurementStarted);
        QSignalSpy paused(handle.sensor.get(), &SafetySensor::measurementPaused);
        edition.click("functionButton");
        // Giving the hub a sensor and opening Function must not start the measurement; only
        // entering the Area step does.
        QCOMPARE(started.count(), 0);
        edition.click("editionButton");
        QVERIFY(started.count() > 0);
        QVERIFY(handle.sensor->isMeasuring());
        QCOMPARE(paused.count(), 0);
        // Each row leaves Area by a different button, and each must pause the measurement exactly
        // once. A second pause would mean that two places react to the same change of step.
        QTest::mouseClick(edition.hub.findChild<QPushButton *>(leaveBy), Qt::LeftButton);
        QCOMPARE(edition.pageIndex(), page);
        QCOMPARE(paused.count(), 1);
        QVERIFY(!handle.sensor->isMeasuring());
    }

    void editModeRestartsTheMeasurementOnTheAreaStepOnly_data()
    {
        // The step buttons clicked before the scanner is taken into setting mode; the measurement
        // runs when the run starts, as it does when the user comes from the monitor page.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("restarted");
        // An empty list means that the page stays on General, the step it starts with.
        QTest::newRow("general step") << QStringList{} << false;
        QTest::newRow("function step") << QStringList{"functionButton"} << false;
        QTest::newRow("area step") << QStringList{"functionButton", "editionButton"} << true;
    }

    // Edit mode pauses the live measurement; once the scanner is in setting mode it comes back
    // only for the Area step, whose editor draws on it.
    void editModeRestartsTheMeasurementOnTheAreaStepOnly()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, restarted);
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        EditionPage edition;
        edition.hub.setEditionSensor(handle.sensor.get());
        for (const QString &step : steps)
            QTest::mouseClick(edition.hub.findChild<QPushButton *>(step), Qt::LeftButton);
        // Checks the setup: only the last row ends on the Area step, so the expected restart and
        // the checked Area button must agree before the machine is started.
        QCOMPARE(edition.hub.isAreaEditionStepChecked(), restarted);
        // On the Area step the measurement is already running. The other rows start it by hand, so
        // all rows enter edit mode from the same state.
        if (!handle.sensor->isMeasuring())
            handle.sensor->startMeasurement();
        QVERIFY(handle.sensor->isMeasuring());
        // Both spies must exist before the machine starts, or a signal sent during the call would
        // be missed.
        QSignalSpy password(&edition.hub, &SensorEditionWidget::loginPasswordRequired);
        QSignalSpy finished(&edition.hub, &SensorEditionWidget::editionModeMachineFinished);
        edition.hub.startEditionModeMachine({}, nullptr, false, false);
        QVERIFY(password.wait(TestWaits::eventMs));
        // By the time the password is asked for, the measurement has already been paused, whatever
        // step the page is on.
        QVERIFY(!handle.sensor->isMeasuring());
        // Created only after the pause, so it counts the restart and not the start made above.
        QSignalSpy started(handle.sensor.get(), &SafetySensor::measurementStarted);
        QVERIFY(handle.enterSettingMode());
        // Keeps the event loop running until the machine reports its end. Checking the restart
        // before that could give a pass just because nothing had happened yet.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(started.count(), restarted ? 1 : 0);
        QCOMPARE(handle.sensor->isMeasuring(), restarted);
    }

    void confirmStampsIdentifiersAndActiveAreas()
    {
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        // Passed by pointer when the areas are made and declared ahead of both page and areas, so
        // it is destroyed after them.
        RegionFactory factory;
        EditionPage page;
        page.hub.setEditionSensor(handle.sensor.get());
        auto areas = smallConfiguration(&factory);
        // Adds the second area of another smallConfiguration result to the list. With it, the
        // Confirm step is expected to count 2 active areas.
        areas << smallConfiguration(&factory).at(1);
        // Regions far enough out to be valid.
        for (const QSharedPointer<AreaObject> &area : areas) {
            for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
                RegionObject *region = area->regionObjectAt(i);
                // This is a copy, so the changes below reach the region only through setPoints()
                // at the end of the loop.
                QVector<RegionPoint> points = region->points();
                for (int k = 0; k < points.size(); ++k) {
                    points[k].setDistance(2000);
                    // Marks the first point, every 90th and the last as vertices. With 200 points
                    // these are 0, 90, 180 and 199; the extra condition is what catches the last
                    // one.
                    points[k].vertex = k % 90 == 0 || k == points.size() - 1;
                }
                region->setPoints(points);
            }
        }
        page.hub.setAllAreas(areas);
        // The page's own record, filled by the Confirm step.
        SafetyData::SafetySensorSettings *settings = page.hub.collectSettingsFromWidgets();
        page.click("functionButton");
        page.click("editionButton");
        page.click("confirmButton");
        // On failure the joined box texts are printed, so the log shows which check refused the
        // step.
        QVERIFY2(page.prompts.messages.isEmpty(), qPrintable(page.texts().join(QLatin1Char('|'))));
        QCOMPARE(page.pageIndex(), 3);
        QCOMPARE(settings->sensingSetting()->activeAreas(), 2);
        QVERIFY(!settings->generalSetting()->configurationID().isEmpty());
        QVERIFY(!settings->generalSetting()->configurationIDNotFull().isEmpty());
    }

    void selectingAStep_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("checked");
        QTest::newRow("function") << int(Edition::Function) << 1 << "functionButton";
        QTest::newRow("area") << int(Edition::EditArea) << 2 << "editionButton";
        QTest::newRow("confirm") << int(Edition::Confirm) << 3 << "confirmButton";
        // Detailed and Transmit can't be opened directly: the General page is shown and checked,
        // while the requested type is still kept as the current step.
        QTest::newRow("detailed") << int(Edition::Detailed) << 0 << "generalButton";
        QTest::newRow("transmit") << int(Edition::Transmit) << 0 << "generalButton";
        QTest::newRow("general") << int(Edition::General) << 0 << "generalButton";
    }

    void selectingAStep()
    {
        QFETCH(int, type);
        QFETCH(int, page);
        QFETCH(QString, checked);
        EditionPage edition;
        // Starting on Function makes the first row select the step already shown. It must still be
        // announced, since last() below needs at least one entry.
        edition.click("functionButton");
        // The step has to be selectable by program while the user can't click in the bar.
        edition.hub.setStepBarEnabled(false);
        edition.types.clear();
        // The slot is called by name through the meta-object system. invokeMethod returns false if
        // the name or the argument type doesn't match, so a renamed slot fails here and isn't
        // skipped unnoticed.
        QVERIFY(QMetaObject::invokeMethod(&edition.hub, "selectEditionType",
                                          Q_ARG(SensorEditionWidget::ConfigurationType, Edition::ConfigurationType(type))));
        QCOMPARE(edition.pageIndex(), page);
        QVERIFY(edition.hub.findChild<QPushButton *>(checked)->isChecked());
        QCOMPARE(edition.hub.currentStep(), Edition::ConfigurationType(type));
        // For Transmit, for example, the page is 0, currentStep() is Transmit and the last
        // announcement is General: listeners hear of the page shown, not of the step stored.
        QCOMPARE(edition.shownTypes().last(), page == 0 ? int(Edition::General) : type);
        // The stored step comes back on restore, with the bar enabled again.
        edition.hub.setStepBarEnabled(false);
        edition.types.clear();
        // Goes by the stored step, so a Detailed or Transmit request survives the detour over
        // General and is still the current step afterwards.
        edition.hub.restoreCurrentStep();
        QVERIFY(edition.hub.isStepBarEnabled());
        QCOMPARE(edition.pageIndex(), page);
        QCOMPARE(edition.hub.currentStep(), Edition::ConfigurationType(type));
        QCOMPARE(edition.shownTypes().last(), page == 0 ? int(Edition::General) : type);
    }

    void generalStepWithoutValueOnlyAnnounces()
    {
        EditionPage page;
        page.click("functionButton");
        auto *bar = page.hub.findChild<ArrowProcessWidget *>();
        // Hidden first, so the call has something to bring back. The test never shows the hub,
        // which is why isHidden() is asked below: isVisible() would be false either way.
        bar->hide();
        page.types.clear();
        // With false as value the page must not change. Function (1) stays in view although
        // General is announced.
        QVERIFY(QMetaObject::invokeMethod(&page.hub, "transitionToGeneralEdition", Q_ARG(bool, false), Q_ARG(bool, false)));
        QCOMPARE(page.shownTypes(), QList<int>{Edition::General});
        QCOMPARE(page.pageIndex(), 1);
        QVERIFY(!bar->isHidden());
    }

    void showGeneralStep_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("announced") << false;
    }

    void showGeneralStep()
    {
        QFETCH(bool, silent);
        EditionPage page;
        page.click("functionButton");
        page.click("editionButton");
        // Transmit is still locked at this point. Enabling it by hand gives the later check that
        // it is disabled something to prove.
        page.hub.setArrowTransmitEnabled(true);
        // Tells the two modes apart: a silent call checks the General button without the bar's
        // toggle signal, while the other one sends it once.
        QSignalSpy general(page.hub.findChild<ArrowProcessWidget *>(), &ArrowProcessWidget::generalToggled);
        page.types.clear();
        page.hub.showGeneralStep(silent);
        QCOMPARE(general.count(), silent ? 0 : 1);
        QVERIFY(page.hub.isGeneralStepChecked());
        QVERIFY(!page.enabled("transmitButton"));
        QCOMPARE(page.pageIndex(), 0);
        // Announced once, by the step itself; a non-silent check also runs the General step.
        QCOMPARE(page.shownTypes(), silent ? QList<int>{Edition::General} : QList<int>({Edition::General, Edition::General}));
        // The silent check leaves the Area button as the Area step left it.
        QCOMPARE(page.enabled("editionButton"), silent);
    }

    void areaCountWarning()
    {
        EditionPage page;
        // Traced through: 0 is silent, 1 warns of 33, the repeated 1 is silent, 2 warns of 65, 0
        // is silent, and 2 warns of 65 again. A box appears only when the type changes to a new
        // value other than 0.
        for (int type : {0, 1, 1, 2, 0, 2})
            page.hub.showAreaCountWarning(type);
        const QString tail = QStringLiteral(
            " or more will decrease the drawing resolution of all areas.\n"
            "Contour of the area will appear blocky and the area shape may be different than the intended area.\n"
            "Verify areas carefully before writing to the sensor.");
        QCOMPARE(page.texts(), QStringList({"Selecting the area count to 33" + tail, "Selecting the area count to 65" + tail,
                                            "Selecting the area count to 65" + tail}));
        for (const ScriptedPrompts::Message &message : page.prompts.messages) {
            QCOMPARE(message.icon, QMessageBox::Information);
            QCOMPARE(message.defaultButton, QMessageBox::Ok);
        }
    }

    void unsupportedSettingsReportedOnce()
    {
        // The factory ignores the model and version it is given, so the reporting checker is used
        // whichever definitions are loaded.
        UnSupportSettingManager::setCheckerFactory([](int, int, QObject *parent) -> AbstractCheckUnSupportSettings * {
            return new ReportingChecker(parent);
        });
        // Drops an instance left from earlier, which could still hold another checker. The next
        // call to instance() builds a new one with the factory already in place.
        PluginsManager::destroyInstance();
        PluginsManager::instance()->setModelAndVersion(0, 7);
        QVERIFY(PluginsManager::instance()->unsupportSettingChecker());
        EditionPage page;
        // Moves to the Area step, so that the return to General after the report can be seen.
        page.click("functionButton");
        page.click("editionButton");
        ReportingChecker::report = AbstractCheckUnSupportSettings::MinDetectionWidth150;
        page.hub.accumulateUnsupportFlags();
        QCOMPARE(ReportingChecker::seenMinWidth, page.function()->minDetectWidth());
        ReportingChecker::report = AbstractCheckUnSupportSettings::MinDetectionWidth70
            | AbstractCheckUnSupportSettings::LaserOffModeOff;
        // The second round brings the 70 width flag and the laser flag. The result below holds no
        // trace of the 150 flag from the first round, so accumulating is not a plain OR of
        // everything ever found.
        page.hub.accumulateUnsupportFlags();
        page.types.clear();

        const quint64 reported = page.hub.checkUnsupportedSetting();
        QCOMPARE(reported, quint64(AbstractCheckUnSupportSettings::MinDetectionWidth70 | AbstractCheckUnSupportSettings::LaserOffModeOff));
        // Used only to turn the reported bits into their lines, so the expected text follows the
        // wording of the messages.
        AbstractCheckUnSupportSettings lines;
        // No scanner is connected: the box speaks of the file or the version chosen.
        QCOMPARE(page.texts(), QStringList{"The file does not support the current setting.\n"
                                           + lines.messages(reported).join(QLatin1Char('\n'))});
        // Guards the comparison above, which would also hold if neither side had a line to show
        // for the width flag.
        QVERIFY(!lines.messages(AbstractCheckUnSupportSettings::MinDetectionWidth70).isEmpty());
        QCOMPARE(page.prompts.messages.first().icon, QMessageBox::Warning);
        QVERIFY(page.hub.isGeneralStepChecked());
        QCOMPARE(page.pageIndex(), 0);
        for (const char *name : {"editionButton", "detailedButton", "confirmButton", "transmitButton"})
            QVERIFY2(!page.enabled(name), name);

        // Reported once; cleared flags report nothing.
        QCOMPARE(page.hub.checkUnsupportedSetting(), quint64(0));
        ReportingChecker::report = AbstractCheckUnSupportSettings::LaserOffModeOff;
        page.hub.accumulateUnsupportFlags();
        // Clearing has to drop flags that were collected but not yet shown, so the next check
        // returns 0 and the box count stays at one.
        page.hub.clearUnsupportFlags();
        QCOMPARE(page.hub.checkUnsupportedSetting(), quint64(0));
        QCOMPARE(page.prompts.messages.size(), 1);

        // The factory and the instance outlive this test. Both are reset so that later tests don't
        // get a checker of this kind.
        UnSupportSettingManager::setCheckerFactory(nullptr);
        PluginsManager::destroyInstance();
    }

    void dirtyState_data()
    {
        QTest::addColumn<Breaker>("edit");
        QTest::newRow("general page") << Breaker([](EditionPage &page) {
            retypeField(page.generalField("userName"), QStringLiteral("Installer"));
        });
        QTest::newRow("function page") << Breaker([](EditionPage &page) {
            page.click("functionButton");
            // The checkbox is enabled by hand because a click on a disabled one would change
            // nothing and the page would stay unmodified.
            page.function()->findChild<QCheckBox *>(QStringLiteral("mutingCheck"))->setEnabled(true);
            QTest::mouseClick(page.function()->findChild<QCheckBox *>(QStringLiteral("mutingCheck")), Qt::LeftButton);
        });
    }

    void dirtyState()
    {
        QFETCH(Breaker, edit);
        EditionPage page;
        QVERIFY(!page.hub.isEditorDirty());
        edit(page);
        QVERIFY(page.hub.isEditorDirty());
        // Definition data handed to the pages are no edit: the state stays what it was.
        const QJsonArray blocks = QJsonDocument::fromJson(R"([{"widget_name": "general", "EthernetInformation": true},
            {"widget_name": "sensing", "laserOffMode": true}, {"widget_name": "muting"},
            {"widget_name": "function_selector"}])").array();
        // Done while the page is dirty, to show that loading definitions doesn't wipe out the
        // user's change. The same call further down, on a clean page, shows that it doesn't create
        // one either.
        page.hub.updateSensorSettingsModel(blocks);
        QVERIFY(page.hub.isEditorDirty());
        page.hub.clearEditorDirtyFlags();
        QVERIFY(!page.hub.isEditorDirty());
        // The hub's flag could be cleared on its own, so both pages are asked directly whether
        // they have been reset as well.
        QVERIFY(!page.general()->changeState());
        QVERIFY(!page.function()->isModified());
        page.hub.updateSensorSettingsModel(blocks);
        QVERIFY(!page.hub.isEditorDirty());
    }

    // The shipped definitions of every version reach the pages as no edit: no unsaved changes,
    // no highlight of the Function step.
    void shippedDefinitionsAreNoEdit()
    {
        // Pairs of model and version, in that order.
        const QList<QPair<int, int>> versions = {{0, 0}, {0, 4}, {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}};
        for (const auto &version : versions) {
            PluginsManager::instance()->setModelAndVersion(version.first, version.second);
            const QJsonArray blocks = PluginsManager::instance()->settingEditionModel();
            QVERIFY(!blocks.isEmpty());
            // Built anew for each pair, so a change left by one version can't be blamed on the
            // next.
            EditionPage page;
            // Takes the version first and the model second, the reverse of setModelAndVersion()
            // above.
            page.hub.setVersionType(version.second, SensorTypeInformation::SensorModel(version.first));
            page.hub.updateSensorSettingsModel(blocks);
            QVERIFY2(!page.hub.isEditorDirty(), qPrintable(QStringLiteral("%1/%2").arg(version.first).arg(version.second)));
            QVERIFY(!page.button("functionButton")->styleSheet().contains(QLatin1String("yellow")));
        }
        PluginsManager::destroyInstance();
    }

    void auxiliaryOutputChangeHighlightsFunction()
    {
        EditionPage page;
        auto *function = page.button("functionButton");
        // The signal is sent straight from the test, without an edit on the page, so only the
        // hub's reaction to it is checked.
        emit page.function()->auxOutputChanged();
        QCOMPARE(function->styleSheet(), QStringLiteral("QPushButton{background-color: yellow;}"));
        page.click("functionButton");
        // The same signal while Function is open must not bring the highlight back, since the user
        // is already looking at the page it points to.
        emit page.function()->auxOutputChanged();
        QCOMPARE(function->styleSheet(), QStringLiteral("QPushButton{background-color: none;}"));
    }

    void editionBlocksReachTheirPages_data()
    {
        QTest::addColumn<QByteArray>("blocks");
        QTest::addColumn<bool>("laserOffShown");
        QTest::addColumn<bool>("reTransmitShown");
        // The name is matched with the blanks around it removed and without regard to case, so "
        // Sensing " reaches the sensing settings.
        QTest::newRow("sensing, blanks and capitals") << QByteArray(R"([{"widget_name": " Sensing ", "laserOffMode": true}])")
                                                     << true << false;
        QTest::newRow("general") << QByteArray(R"([{"widget_name": "general", "EthernetInformation": true,
            "EtherReTransmitTime": {"widget_type": "SpinBox", "values": [{"min": 10}, {"max": 1000}], "default_value": 200}}])")
                                 << false << true;
        // Entries that can't be assigned are skipped: an object without a name, a number and a
        // bare string, although the string reads like a valid name.
        QTest::newRow("no widget_name") << QByteArray(R"([{"laserOffMode": true}, 5, "sensing"])") << false << false;
        QTest::newRow("unknown name") << QByteArray(R"([{"widget_name": "sensingx", "laserOffMode": true}])") << false << false;
        QTest::newRow("name not a text") << QByteArray(R"([{"widget_name": 1, "laserOffMode": true}])") << false << false;
        // These two names belong to other steps, so neither the laser-off switch nor the
        // retransmit time may appear.
        QTest::newRow("area editor and transmit") << QByteArray(R"([{"widget_name": "area_edition"}, {"widget_name": "transmit"}])")
                                                  << false << false;
    }

    void editionBlocksReachTheirPages()
    {
        QFETCH(QByteArray, blocks);
        QFETCH(bool, laserOffShown);
        QFETCH(bool, reTransmitShown);
        EditionPage page;
        // Without "laserOffMode" the sensing settings hide the laser-off switch.
        page.hub.updateSensorSettingsModel(QJsonDocument::fromJson(R"([{"widget_name": "sensing"}])").array());
        QVERIFY(page.function()->findChild<QWidget *>(QStringLiteral("laserOffCheckBox"))->isHidden());
        page.hub.updateSensorSettingsModel(QJsonDocument::fromJson(blocks).array());
        QCOMPARE(!page.function()->findChild<QWidget *>(QStringLiteral("laserOffCheckBox"))->isHidden(), laserOffShown);
        auto *reTransmit = page.general()->findChild<QWidget *>(QStringLiteral("tcpReTransmitTimeWidget"));
        // The container may be missing or empty, and both count as not shown. What proves delivery
        // is that it has been filled with child widgets.
        QCOMPARE(reTransmit && !reTransmit->findChildren<QWidget *>().isEmpty(), reTransmitShown);
    }

    void modeTextsAndStepBarQueries()
    {
        EditionPage page;
        // One flag changes both texts: with a sensor the last step transmits to it, without one it
        // saves to an SD card.
        page.hub.setArrowSensorMode(true);
        QCOMPARE(page.button("readFromSensorButton")->text(), QStringLiteral("Read from sensor"));
        QCOMPARE(page.button("transmitButton")->text(), QStringLiteral("Transmit to sensor"));
        page.hub.setArrowSensorMode(false);
        QCOMPARE(page.button("transmitButton")->text(), QStringLiteral("Save to SD card"));
        page.hub.setReadFromSensorEnabled(false);
        QVERIFY(!page.hub.isReadFromSensorEnabled());
        QSignalSpy read(&page.hub, &SensorEditionWidget::readFromSensorTriggered);
        // Enabled again before the click, because the disabled button would ignore it and the spy
        // would stay at 0.
        page.hub.setReadFromSensorEnabled(true);
        page.click("readFromSensorButton");
        QCOMPARE(read.count(), 1);
        page.click("generalButton");
        // Moving on to General must not send the signal a second time, so it may follow only the
        // read button itself and not every change in the bar.
        QCOMPARE(read.count(), 1);
        QCOMPARE(page.hub.referenceMonitorHint(),
                 QStringLiteral("For access protection (vertical) application, the reference segments should be configured "
                                "on each side such that displacements are detected easily.\nRefer to user's manual for detail."));
    }
};

// Creates the application object the widgets need and runs the private slots. The generated moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestSensorEditionWidget)
#include "tst_sensoreditionwidget.moc"

/*
 * Builds the edition page, a step bar above a stack of pages, and moves the user through the steps
 * General, Function, Area and Confirm. The step bar's signals lead to the transition methods;
 * those for the Function, Area and Confirm steps run the checks first and, on an error, set the
 * bar back and return before showing their page. The Confirm step gathers the settings and areas
 * from the editors and hands them to the confirm page. A scanner is optional and is attached
 * through setEditionSensor(), which rebuilds both state machines for it. Definition blocks in JSON
 * shape the pages without counting as edits.
 */
#include "workflow/sensoreditionwidget.h"

#include "areas/editor/areaeditionwidget.h"
#include "model/areas/areaobject.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "sensor/handle/safetysensor.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "settings/shared/operationprogress.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/machines/sensordefaultmachine.h"
#include "workflow/machines/sensoreditionmachine.h"
#include "workflow/steps/arrowprocesswidget.h"
#include "workflow/transmit/transmitwidget.h"

#include <QJsonObject>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Wraps an editor in a page without margins. A null editor still gives an empty page, so the pages
// behind it keep their index in the stack. The layout makes the page the editor's parent, and the
// stack later takes over the page.
QWidget *pageHolding(QWidget *editor)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (editor)
        layout->addWidget(editor);
    return page;
}

} // namespace

// The order in the body matters: buildForm() creates the widgets and the two reset() calls create
// the machines, and the connect methods after them use both. connectMachines() does not test its
// pointers, so the machines have to exist by then.
SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent)
    , m_settings(new SafetyData::SafetySensorSettings(parent))
{
    // Registration by name lets these types travel through queued connections. The set type is
    // registered under two names because Qt finds a type by its spelling in the signal's
    // signature, with or without the class name in front.
    qRegisterMetaType<SensorEditionWidget::ConfigurationType>("SensorEditionWidget::ConfigurationType");
    qRegisterMetaType<SensorEditionWidget::ConfigurationTypes>("SensorEditionWidget::ConfigurationTypes");
    qRegisterMetaType<SensorEditionWidget::ConfigurationTypes>("ConfigurationTypes");
    // Without a parent the record is the page's own.
    if (!parent)
        m_settings->setParent(this);

    buildForm();
    m_editionMachine.reset(new SensorEditionMachine);
    m_defaultMachine.reset(new SensorDefaultMachine);
    // buildForm() leaves the stack on the transmit page, so the first page is chosen here.
    m_stack->setCurrentIndex(GeneralPage);

    connectFunctionPage();
    connectAreaEditor();
    connectStepBar();
    connectMachines();
    connectTransmitPage();
    if (m_progress)
        connect(m_progress, &OperationProgress::operationCanceled, this, &SensorEditionWidget::cancelReadOperation);
    connectConfirmPage();
}

// Defined here, where the machine headers are included, because the smart pointers need the
// complete types to delete the machines.
SensorEditionWidget::~SensorEditionWidget() = default;

void SensorEditionWidget::buildForm()
{
    resize(1050, 392);
    setMinimumWidth(1050);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    m_arrow = new ArrowProcessWidget(this);
    layout->addWidget(m_arrow);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);

    m_general = new GeneralSettingWidget;
    m_function = new FunctionSelector;
    // The query looks at m_sensor each time it is called, so it also sees a scanner attached after
    // the form was built.
    m_function->setScannerConnectedQuery([this] { return m_sensor && m_sensor->isConnected(); });
    // The order of the addWidget() calls on the stack sets the page indexes: General, Function,
    // Area, Confirm, Transmit. The page constants given to setCurrentIndex() must match it, so a
    // new page inserted in between shifts those behind it.
    m_stack->addWidget(pageHolding(m_general));
    m_stack->addWidget(pageHolding(m_function));
    m_transmit = new TransmitWidget;
    m_areaEditor = new AreaEditionWidget;
    m_stack->addWidget(pageHolding(m_areaEditor));
    m_confirm = new ConfirmWidget;
    m_stack->addWidget(pageHolding(m_confirm));
    m_stack->addWidget(pageHolding(m_transmit));
    m_stack->setCurrentIndex(TransmitPage);
    // An area waiting to be shown is bound when the Area page comes to the front, whichever path
    // led there.
    connect(m_stack, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == AreaPage && m_areaEditor)
            m_areaEditor->bindPendingArea();
    });

    m_progress = new OperationProgress(this);
    // The window flag makes the progress display a window of its own, while the page stays its
    // parent and deletes it.
    m_progress->setWindowFlags(m_progress->windowFlags() | Qt::Window);
    m_progress->hide();
}

// Changes on the Function page are passed on at once through these slots and do not wait for the
// next step. For this reason code that sets values on that page can also change the areas;
// setVersionType() and updateSensorSettingsModel() guard the areas' change state against that.
void SensorEditionWidget::connectFunctionPage()
{
    if (!m_function)
        return;
    connect(m_function, &FunctionSelector::selectorActiveAreaChanged, this, &SensorEditionWidget::setEditActiveAreaCount);
    connect(m_function, &FunctionSelector::selectorDualProtectEnabled, this,
            &SensorEditionWidget::setEditDualProtectEnabled);
    connect(m_function, &FunctionSelector::selectorMinDetWidthChanged, this, &SensorEditionWidget::setEditMinDetectWidth);
    connect(m_function, &FunctionSelector::selectorLaserOffChecked, this, &SensorEditionWidget::setEditLaserOff);
    connect(m_function, &FunctionSelector::updateMutingEnable, this, &SensorEditionWidget::updateEditMutingEnabled);
    connect(m_function, &FunctionSelector::selectorMutEnabled, this, &SensorEditionWidget::setEditMutingStatus);
    connect(m_function, &FunctionSelector::selectorRefMoniEnabled, this, &SensorEditionWidget::setEditRefMoniEnabled);
    connect(m_function, &FunctionSelector::selectorToleranceChanged, this, &SensorEditionWidget::setEditRefMoniTolerance);
    // The slot takes a plain int, so the enum value is converted here.
    connect(m_function, &FunctionSelector::selectorResponseTimeChanged, this,
            [this](ReferenceMonitorSetting::ResponseTimeType type) { setEditRefMoniResponseTime(int(type)); });
    connect(m_function, &FunctionSelector::selectorMasterSlaveEnabled, this,
            &SensorEditionWidget::setEditMasterSlaveStatus);
    connect(m_function, &FunctionSelector::selectorCurrentDeviceChanged, this, &SensorEditionWidget::setEditCurrentDevice);
    connect(m_function, &FunctionSelector::selectorRVCompatibleModeChanged, this,
            &SensorEditionWidget::setMSRVCompatibleModeEnabled);
    connect(m_function, &FunctionSelector::selectorSlaveOutputUsed, this, &SensorEditionWidget::setEditSlaveOutputsUsed);
    connect(m_function, &FunctionSelector::auxOutputChanged, this, [this] {
        // While definition blocks are being applied the page may report changes the user did not
        // make, and these must not highlight the Function step.
        if (m_arrow && !m_applyingDefinitions)
            m_arrow->setFunctionDirty(true);
    });
}

void SensorEditionWidget::connectStepBar()
{
    if (!m_arrow)
        return;
    connect(m_arrow, &ArrowProcessWidget::readFromSensorToggled, this, &SensorEditionWidget::transitionToReadFromSensor);
    // Two methods share this name, so the one with a single bool has to be picked explicitly.
    connect(m_arrow, &ArrowProcessWidget::generalToggled, this,
            QOverload<bool>::of(&SensorEditionWidget::transitionToGeneralEdition));
    connect(m_arrow, &ArrowProcessWidget::functionToggled, this, &SensorEditionWidget::transitionToFunctionEdition);
    connect(m_arrow, &ArrowProcessWidget::editionToggled, this, &SensorEditionWidget::transitionToAreaEdition);
    connect(m_arrow, &ArrowProcessWidget::confirmToggled, this, &SensorEditionWidget::transitionToConfirmMode);
    connect(m_arrow, &ArrowProcessWidget::transmitToggled, this, &SensorEditionWidget::transitionToTransmitMode);
}

// Connected once for the life of the page. A new scanner only makes the machines build their
// states again, so these connections must not be repeated in setEditionSensor().
void SensorEditionWidget::connectMachines()
{
    connect(m_editionMachine.get(), &SensorEditionMachine::passwordRequired, this,
            &SensorEditionWidget::loginPasswordRequired);
    connect(m_editionMachine.get(), &SensorEditionMachine::editModeChangeReady, this,
            &SensorEditionWidget::editModeChangeReady);
    connect(m_editionMachine.get(), &SensorEditionMachine::passwordChangeCompleted, this,
            &SensorEditionWidget::completePasswordChange);
    connect(m_editionMachine.get(), &QStateMachine::finished, this, &SensorEditionWidget::finishEditionModeMachine);
    connect(m_defaultMachine.get(), &QStateMachine::finished, this, &SensorEditionWidget::finishSensorDefaultMachine);
}

void SensorEditionWidget::connectTransmitPage()
{
    if (!m_transmit)
        return;
    connect(m_transmit, &TransmitWidget::transmissionSucceeded, this, &SensorEditionWidget::transmissionSucceeded);
    connect(m_transmit, &TransmitWidget::sensorWaitStarted, this, &SensorEditionWidget::sensorWaitingStarted);
    connect(m_transmit, &TransmitWidget::sdCardSaveSucceeded, this, &SensorEditionWidget::sdCardSaveSucceeded);
    connect(m_transmit, &TransmitWidget::transmissionFailed, this, &SensorEditionWidget::failTransmission);
}

// A null scanner is ignored and the one attached before stays in use. Otherwise the step bar, the
// area editor, both machines and the confirm and transmit pages are all given the new scanner, so
// that none of them goes on working with the old one.
void SensorEditionWidget::setEditionSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    if (m_arrow)
        m_arrow->setSensor(sensor);
    attachAreaEditorSensor(sensor);
    m_editionMachine->buildStates(sensor);
    m_defaultMachine->buildStates(sensor);
    if (m_confirm)
        m_confirm->setSensor(sensor);
    if (m_transmit)
        m_transmit->setSensor(sensor);
    connectWriteSignals();
}

// Steps.

void SensorEditionWidget::transitionToReadFromSensor(bool value)
{
    if (value)
        emit readFromSensorTriggered();
}

void SensorEditionWidget::transitionToGeneralEdition(bool value)
{
    transitionToGeneralEdition(value, true);
}

// With moveFlag the General step is also recorded as the current one. showGeneralStep() passes
// false because it has recorded the step itself.
void SensorEditionWidget::transitionToGeneralEdition(bool value, bool moveFlag)
{
    if (moveFlag)
        m_currentStep = General;
    if (m_arrow && !m_arrow->isVisible())
        m_arrow->show();
    if (value) {
        pauseMeasurement();
        setAreaActionsEnabled(false);
        m_stack->setCurrentIndex(GeneralPage);
    }
    emit editionTypeChanged(General);
}

// The transition is called directly as well, so the General page appears even if its step was
// already checked and the bar has nothing to change. Transmitting is closed until it is enabled
// again.
void SensorEditionWidget::showGeneralStep(bool silent)
{
    if (m_arrow) {
        if (!m_arrow->isGeneralChecked())
            m_arrow->setGeneralChecked(true, silent);
        m_arrow->setTransmitEnabled(false);
    }
    m_currentStep = General;
    transitionToGeneralEdition(true, false);
}

// True means that the warning was shown and the bar was sent back to General with the other steps
// locked; the caller must return at once.
bool SensorEditionWidget::refuseOnEthernetError()
{
    if (!validateEthernetSettings())
        return false;
    if (m_arrow) {
        m_arrow->setGeneralChecked(true, false);
        m_arrow->lockSteps();
    }
    return true;
}

// The chain stops at the first error, so one attempt brings at most one warning. With an area used
// twice and no pattern set, only the double use is reported, and the missing pattern follows at
// the next attempt.
bool SensorEditionWidget::hasFunctionError()
{
    return validateAreaSequence() || validateEncoderAreaUniqueness() || validateEncoderPatterns()
        || validateEncoderAreas() || validateEncoderVelocities() || validateEncoders34()
        || validateEncoderPatterns34();
}

void SensorEditionWidget::transitionToFunctionEdition(bool checked)
{
    if (!checked)
        return;
    if (refuseOnEthernetError())
        return;
    // The Area step opens only once the Ethernet check has passed.
    if (m_arrow)
        m_arrow->setEditionEnabled(true);
    pauseMeasurement();
    setAreaActionsEnabled(false);
    m_stack->setCurrentIndex(FunctionPage);
    if (m_function && m_areaEditor) {
        m_function->setAreaComments(areaEditor()->areaComments());
        // The areas may have changed in number on the Area step (the MZC's own count box): the
        // Function page counts them as the Confirm step does, so that its pin table shows the
        // inputs that select them and its rules limit them from their own count.
        const int areas = areaEditor()->lastAreaRow();
        // With no area in the editor the page keeps the count it had. Otherwise it is set only
        // when it differs: a page count of 8 with 5 areas left becomes 5.
        if (areas >= 1 && m_function->definedAreaCount() != areas)
            m_function->setDefinedArea(areas, false);
        m_function->editFinishedAreaCountNotifi(areas);
        // Runs after the page has taken the new count, as it depends on how many areas there are.
        dropLaserOffBeyondAreas();
    }
    emit editionTypeChanged(Function);
}

void SensorEditionWidget::transitionToAreaEdition(bool checked)
{
    if (!checked)
        return;
    if (refuseOnEthernetError())
        return;
    // The settings of the Function page are checked on the way out of it, here and again before
    // confirming. On an error the method returns before the Area page is prepared or the Confirm
    // step enabled.
    if (hasFunctionError()) {
        if (m_arrow) {
            m_arrow->setDetailedChecked(true, false);
            m_arrow->setTransmitEnabled(false);
        }
        return;
    }
    if (m_arrow)
        m_arrow->setConfirmEnabled(true);
    m_stack->setCurrentIndex(AreaPage);
    // Follows the page switch on purpose: if the Area page was not yet in front, the switch has
    // already bound the pending area through the stack's signal. The function settings are applied
    // last, to the prepared editor.
    prepareAreaEditor();
    applyFunctionSettingsToAreaEdition(true);
    // The other steps pause the measurement, so it is started again here, unless the scanner is
    // already measuring.
    if (m_sensor && !m_sensor->isMeasuring())
        m_sensor->startMeasurement();
    emit areaEditionReady();
    emit editionTypeChanged(EditArea);
}

void SensorEditionWidget::transitionToDetailedEdition(bool)
{
}

void SensorEditionWidget::transitionToConfirmMode(bool checked)
{
    if (!checked)
        return;
    setAreaActionsEnabled(false);
    // Done before the checks, so the confirm page starts afresh even after an attempt that is
    // refused further down.
    if (m_confirm)
        m_confirm->resetSteps();
    if (refuseOnEthernetError())
        return;
    // If the sections are already wrong, the region budget is not tested and its warning does not
    // follow the first. Either error sends the bar back to the Area step.
    if (validateAreaSections() || validateRegionBudget()) {
        if (m_arrow) {
            m_arrow->setEditionChecked(true, false);
            // After a refusal the Confirm step stays open for other models but is closed for the
            // MZC, where transitionToAreaEdition() opens it again.
            m_arrow->setConfirmEnabled(m_model != SensorTypeInformation::MZC);
            m_arrow->setTransmitEnabled(false);
        }
        return;
    }
    // The areas may have changed in number since the Function step handed their count to the
    // Function page (the MZC's own count box, its shared region budget): the Function page and
    // its encoder and area sequence pages take the count the areas have now, so that none of
    // their entries names an area that is gone, before their checks run.
    if (m_function && m_areaEditor) {
        const int areas = areaEditor()->lastAreaRow();
        if (m_function->definedAreaCount() != areas)
            m_function->setDefinedArea(areas, false);
        m_function->editFinishedAreaCountNotifi(areas);
        dropLaserOffBeyondAreas();
    }
    if (hasFunctionError()) {
        if (m_arrow) {
            m_arrow->setDetailedChecked(true, false);
            m_arrow->setTransmitEnabled(false);
        }
        return;
    }
    pauseMeasurement();
    SafetyData::SafetySensorSettings *settings = collectSettingsFromWidgets();
    const QVector<QSharedPointer<AreaObject>> areas = allAreas();
    // The active areas have to be in the settings before the configuration IDs are worked out,
    // since the scanner derives the IDs from these settings together with the areas.
    takeActiveAreasFrom(*settings, areas);
    // Without a scanner no IDs are computed and the record keeps those it was collected with.
    if (m_sensor) {
        const QPair<QString, QString> ids = m_sensor->configurationIds(settings, areas);
        settings->generalSetting()->setConfigurationID(ids.first);
        settings->generalSetting()->setConfigurationIDNotFull(ids.second);
    }
    if (m_confirm) {
        m_confirm->setSensorSettings(settings);
        // One entry of the list is not counted: 9 entries give a count of 8. An empty list would
        // give -1 and is held at 0.
        m_confirm->setAreaCount(qMax(0, areas.size() - 1));
        m_confirm->setAllAreas(areas);
        m_confirm->setProtectionCount(areaProtectionRegions());
    }
    // The page is shown only after it has been filled, so data from an earlier visit does not
    // appear first.
    m_stack->setCurrentIndex(ConfirmPage);
    if (m_confirm)
        m_confirm->enableFunctionStep();
    emit editionTypeChanged(Confirm);
}

// Moves to a step from code. The bar is changed only if the step is not yet checked, and the
// transition is called directly in either case, so its checks and page setup run even when the
// step was already selected.
void SensorEditionWidget::selectEditionType(ConfigurationType flag)
{
    switch (flag) {
    case Function:
        if (m_arrow && !m_arrow->isFunctionChecked())
            m_arrow->setFunctionChecked(true, true);
        transitionToFunctionEdition(true);
        break;
    case EditArea:
        if (m_arrow) {
            if (!m_arrow->isEditionChecked())
                m_arrow->setEditionChecked(true, true);
            m_arrow->setTransmitEnabled(false);
        }
        transitionToAreaEdition(true);
        break;
    case Confirm:
        if (m_arrow && !m_arrow->isConfirmChecked())
            m_arrow->setConfirmChecked(true, true);
        transitionToConfirmMode(true);
        break;
    default:
        showGeneralStep(true);
        break;
    }
    // Recorded last because showGeneralStep(), used for the default case, sets the current step to
    // General on its way.
    m_currentStep = flag;
}

void SensorEditionWidget::restoreCurrentStep()
{
    // The copy is taken first because the transitions called below can overwrite m_currentStep.
    // The bar is enabled before the step is chosen on it.
    const ConfigurationType step = m_currentStep;
    setStepBarEnabled(true);
    selectEditionType(step);
    m_currentStep = step;
}

void SensorEditionWidget::restoreStep(ConfigurationType step)
{
    setStepBarEnabled(true);
    selectEditionType(step);
}

void SensorEditionWidget::disableArrowTransmitTab()
{
    if (m_arrow)
        m_arrow->setTransmitEnabled(false);
}

// Transmitting opens only when the confirm page has got as far as its area step; an earlier call
// changes nothing.
void SensorEditionWidget::transmissionIsReady()
{
    if (m_arrow && m_confirm && m_confirm->isAreaStepEnabled())
        m_arrow->setTransmitEnabled(true);
}

void SensorEditionWidget::resetArrowProcess(bool)
{
    if (m_arrow)
        m_arrow->setConfirmEnabled(false);
}

void SensorEditionWidget::setReadFromSensorEnabled(bool enabled)
{
    if (m_arrow)
        m_arrow->setReadFromSensorEnabled(enabled);
}

bool SensorEditionWidget::isReadFromSensorEnabled() const
{
    return m_arrow && m_arrow->isReadFromSensorEnabled();
}

void SensorEditionWidget::setArrowSensorMode(bool sensorMode)
{
    if (!m_arrow)
        return;
    if (sensorMode)
        m_arrow->setSensorModeTexts();
    else
        m_arrow->setFileModeTexts();
}

bool SensorEditionWidget::isGeneralStepChecked() const
{
    return m_arrow && m_arrow->isGeneralChecked();
}

bool SensorEditionWidget::isFunctionStepChecked() const
{
    return m_arrow && m_arrow->isFunctionChecked();
}

bool SensorEditionWidget::isAreaEditionStepChecked() const
{
    return m_arrow && m_arrow->isEditionChecked();
}

bool SensorEditionWidget::isTransmitStepChecked() const
{
    return m_arrow && m_arrow->isTransmitChecked();
}

void SensorEditionWidget::lockArrowAreaSteps()
{
    if (m_arrow)
        m_arrow->lockSteps();
}

void SensorEditionWidget::setStepBarEnabled(bool enabled)
{
    if (m_arrow)
        m_arrow->setEnabled(enabled);
}

bool SensorEditionWidget::isStepBarEnabled() const
{
    return m_arrow && m_arrow->isEnabled();
}

void SensorEditionWidget::resetArrowBar()
{
    if (m_arrow)
        m_arrow->reset();
}

QString SensorEditionWidget::referenceMonitorHint() const
{
    return FunctionSelector::referenceMonitorCautionText();
}

// Selects the Function step and closes the ones behind it, so that they open again only through
// the transitions with their checks.
void SensorEditionWidget::checkFunctionStep()
{
    if (!m_arrow)
        return;
    m_arrow->setFunctionChecked(true, false);
    m_arrow->setDetailedEnabled(false);
    m_arrow->setConfirmEnabled(false);
    m_arrow->setTransmitEnabled(false);
}

// Switching off works on any step, while switching on takes effect only if the Area step is the
// one checked.
void SensorEditionWidget::setAreaActionsForStep(bool enable)
{
    setAreaActionsEnabled(enable && isAreaEditionStepChecked());
}

bool SensorEditionWidget::isScannerTransmitPage() const
{
    return m_transmit && m_transmit->currentIndex() == 0;
}

// Clears both the stored card data and the list on the transmit page, so that the two do not
// disagree.
void SensorEditionWidget::clearSdCardDeviceList()
{
    m_sdCardInfo = SDCardSettings();
    if (m_transmit)
        m_transmit->clearDeviceList();
}

void SensorEditionWidget::changeVersionInfo(const GeneralSetting &setting)
{
    if (m_confirm)
        m_confirm->changeVersionInfo(setting);
}

void SensorEditionWidget::resetVersionInfo()
{
    if (m_confirm)
        m_confirm->resetVersionInfo();
}

// Tests for a running measurement first, so the transitions can call it freely, even without a
// scanner.
void SensorEditionWidget::pauseMeasurement()
{
    if (m_sensor && m_sensor->isMeasuring())
        m_sensor->pauseMeasurement();
}

// Public slots.

void SensorEditionWidget::setDate(QString text)
{
    m_date = text;
    if (m_general)
        m_general->setDate(text);
}

void SensorEditionWidget::setArrowTransmitEnabled(bool value)
{
    if (m_arrow)
        m_arrow->setTransmitEnabled(value);
}

// The machine is passed together with its running flag, so that cancelMachine() can tell whether
// there is anything to stop. This slot also answers the progress window's cancel signal.
void SensorEditionWidget::cancelReadOperation()
{
    cancelMachine(m_editionMachine.get(), m_editionMachineRunning);
}

void SensorEditionWidget::cancelDefaultOperation()
{
    cancelMachine(m_defaultMachine.get(), m_defaultMachineRunning);
}

void SensorEditionWidget::setSDCardInfo(SDCardSettings settings)
{
    m_sdCardInfo = settings;
    if (m_transmit)
        m_transmit->setSDCardInfo(settings);
}

void SensorEditionWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    // Stored before the pages are told, so that slots reached by their signals already see the new
    // type and model.
    m_versionType = type;
    m_model = model;
    // The pages follow the model: the rows the Function page's limits bring are no edit.
    keepAreaChangeState([&] {
        if (m_function)
            m_function->setVersionType(type, model);
        if (m_areaEditor)
            m_areaEditor->setVersionType(type, model);
    });
    if (m_confirm)
        m_confirm->setVersionType(type, model);
    if (m_transmit)
        m_transmit->setVersionType(type, model);
}

// Blocks are applied in the order of the array. An element that is not an object, or whose
// widget_name is not a string, is skipped and the rest still apply.
void SensorEditionWidget::updateSensorSettingsModel(QJsonArray params)
{
    // Definition data shape the pages; they are no edit of the configuration, so the pages'
    // change flags stay as they were and the Function step is not highlighted for them.
    const bool generalChanged = m_general && m_general->changeState();
    const bool functionChanged = m_function && m_function->isModified();
    const bool areasChanged = areAreasChanged();
    m_applyingDefinitions = true;
    for (const QJsonValue &element : params) {
        if (!element.isObject())
            continue;
        const QJsonObject block = element.toObject();
        const QJsonValue name = block.value(QStringLiteral("widget_name"));
        if (!name.isString())
            continue;
        // Names are compared without outer spaces and in lower case, so " Sensing " reaches the
        // same page as "sensing".
        dispatch(name.toString().trimmed().toLower(), block);
    }
    m_applyingDefinitions = false;
    if (m_general)
        m_general->setChangeState(generalChanged);
    if (m_function)
        m_function->setModified(functionChanged);
    clearAreaChangesUnless(areasChanged);
}

// Passes a block to the page it names. The blocks below the m_function test all belong to the
// Function page, which is why one test covers them; an unknown name is ignored.
void SensorEditionWidget::dispatch(const QString &name, const QJsonObject &block)
{
    if (name == QLatin1String("general")) {
        if (m_general)
            m_general->setModel(block);
        return;
    }
    if (name == QLatin1String("area_edition")) {
        if (m_areaEditor)
            m_areaEditor->applyEditionModel(block);
        return;
    }
    if (name == QLatin1String("transmit")) {
        if (m_transmit)
            m_transmit->setTransmitModel(block);
        return;
    }
    if (!m_function)
        return;
    if (name == QLatin1String("sensing"))
        m_function->setSensingModel(block);
    else if (name == QLatin1String("reference_monitor"))
        m_function->setReferenceMonitorModel(block);
    else if (name == QLatin1String("encoder_input"))
        m_function->setEncoderInputModel(block);
    else if (name == QLatin1String("master_slave"))
        m_function->setMasterSlaveModel(block);
    else if (name == QLatin1String("interlock"))
        m_function->setInterlockModel(block);
    else if (name == QLatin1String("muting"))
        m_function->setMutingModel(block);
    else if (name == QLatin1String("function_selector"))
        m_function->setFunctionSelectorModel(block);
}

void SensorEditionWidget::updateConfirmSettingsModel(QJsonArray params)
{
    if (m_confirm)
        m_confirm->setConfirmModel(params);
}

void SensorEditionWidget::endOperationProgress()
{
    // The window is only hidden, not deleted, so the next operation can use it again.
    if (m_progress)
        m_progress->hide();
}

void SensorEditionWidget::setPassword(const QString &password)
{
    m_password = password;
}


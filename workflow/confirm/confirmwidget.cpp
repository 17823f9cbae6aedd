/*
 * Presents a configuration for confirmation in three steps, General, Function and Area, each a
 * checkable button with a report view in a stack, and saves the report as a PDF. Views are made
 * late: until then a placeholder keeps the page's position. Calls meant for a missing General or
 * Area view are kept and replayed when it is made, while the Function view is filled from the
 * latest value of each kind. The setters therefore work whether or not a view exists. Toggling a
 * button selects its page and emits a confirmation signal; areas and settings also go to the file
 * manager for the PDF.
 */
#include "workflow/confirm/confirmwidget.h"

#include "files/managers/fileareamanager.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensortypeinformation.h"
#include "report/pages/areareportwidget.h"
#include "report/pages/functionreportwidget.h"
#include "report/pages/generalreportwidget.h"
#include "report/pages/keptviewcalls.h"
#include "report/tables/scannertablevalues.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "settings/shared/uiprompts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The button has to be checkable: the page switches hang on its toggled signal, and the exclusive
// group works on the checked state.
QToolButton *stepButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setMinimumWidth(100);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

QLabel *arrowLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QPixmap(QStringLiteral(":/ConfirmWidget/arrow")));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The most record values the Area and General views wait with: beyond them each is built.
const size_t maxKeptAreaCalls = 64;
const size_t maxKeptGeneralCalls = 64;

} // namespace

// buildForm() comes first because it creates the stack and the buttons used after it. The
// placeholders go in as General, Function, Area, which gives the pages the indexes 0, 1 and 2 that
// the switch slots select by number. m_settings starts with a record owned by the page, so
// setAllAreas() and outputPDFFile() have one to read before setSensorSettings() is called.
ConfirmWidget::ConfirmWidget(QWidget *parent)
    : QWidget(parent)
    , m_generalPlaceholder(new QWidget(this))
    , m_functionPlaceholder(new QWidget(this))
    , m_areaPlaceholder(new QWidget(this))
    , m_settings(new SafetyData::SafetySensorSettings(this))
    , m_steps(new QButtonGroup(this))
{
    buildForm();
    m_stack->addWidget(m_generalPlaceholder);
    m_stack->addWidget(m_functionPlaceholder);
    m_stack->addWidget(m_areaPlaceholder);
    m_steps->setExclusive(true);
    m_steps->addButton(m_general);
    m_steps->addButton(m_function);
    m_steps->addButton(m_areaConfig);

    connect(m_outputPdf, &QPushButton::clicked, this, &ConfirmWidget::outputPDFFile);
    connect(m_general, &QToolButton::toggled, this, &ConfirmWidget::switchToGeneralMode);
    connect(m_function, &QToolButton::toggled, this, &ConfirmWidget::switchToFunctionMode);
    connect(m_areaConfig, &QToolButton::toggled, this, &ConfirmWidget::switchToAreaMode);

    // Checked after the connections are made, so this first toggle already runs
    // switchToGeneralMode(). The page is still hidden at that point, so the General view is not
    // made yet.
    m_general->setChecked(true);
    m_areaConfig->setEnabled(false);
}

ConfirmWidget::~ConfirmWidget() = default;

// Returns the General view and makes it on first need. It is const because const queries such as
// configurationID() depend on it, hence the writes through self. Once the placeholder is gone no
// second view is made, so the result is null if the first one no longer exists.
GeneralReportWidget *ConfirmWidget::generalView() const
{
    if (m_generalView || !m_generalPlaceholder)
        return m_generalView;
    auto *self = const_cast<ConfirmWidget *>(this);
    auto *view = new GeneralReportWidget(self);
    // Stored before the replay, so that a kept call that comes back to generalView() finds this
    // view instead of starting another.
    self->m_generalView = view;
    replayKeptViewCalls(view, self->m_generalCalls);
    QWidget *placeholder = m_generalPlaceholder;
    const int index = m_stack->indexOf(placeholder);
    // Read before the stack changes: the insertion moves the placeholder from index 0 to index 1,
    // and the view has to be made current only if the placeholder was on show.
    const bool current = m_stack->currentWidget() == placeholder;
    // The view goes in before the placeholder leaves, so that the stack never shows another page.
    m_stack->insertWidget(index, view);
    if (current)
        m_stack->setCurrentIndex(index);
    m_stack->removeWidget(placeholder);
    self->m_generalPlaceholder = nullptr;
    delete placeholder;
    return view;
}

// Runs the call on the General view if there is one, otherwise keeps it. The lambda lets the
// helper make the view when the limit of kept calls does not allow waiting any longer.
void ConfirmWidget::toGeneralView(const std::function<void(GeneralReportWidget *)> &call)
{
    callViewOrKeep(m_generalView.data(), m_generalCalls, call, maxKeptGeneralCalls, [this] { return generalView(); });
}

// Freezes the records' present values for a call that may run much later. If a serial number is
// changed after the call was kept, the replayed call still shows the number from the time of the
// call, and the later change arrives with its own call.
std::function<void(GeneralReportWidget *)> ConfirmWidget::withKeptRecords(
    const std::function<void(GeneralReportWidget *)> &call) const
{
    // A view made reads its records itself; until the page is given a record, the view reads
    // the records it made itself, which nothing else changes.
    if (m_generalView || !m_generalRecords)
        return call;
    // Either record may be null; its copy then stays null, and the view is handed null in its
    // place.
    GeneralSetting *general = m_generalRecords->first;
    IPAddressSetting *ethernet = m_generalRecords->second;
    std::shared_ptr<GeneralSetting> generalNow;
    if (general)
        generalNow = std::make_shared<GeneralSetting>(*general);
    std::shared_ptr<IPAddressSetting> ethernetNow;
    if (ethernet) {
        ethernetNow = std::make_shared<IPAddressSetting>(nullptr, QString(), QString(), QString(), 0);
        ethernetNow->copyValuesFrom(*ethernet);
    }
    // The copies are captured as shared pointers and so live as long as the kept call. After the
    // call the view is pointed back to the live records; otherwise it would go on holding copies
    // that vanish with the call.
    return [call, general, ethernet, generalNow, ethernetNow](GeneralReportWidget *view) {
        view->keepRecords(generalNow.get(), ethernetNow.get());
        call(view);
        view->keepRecords(general, ethernet);
    };
}

// Makes the Function view on first need. There is no list of kept calls here: the page remembers
// just the latest profile, version, settings and counts, and a value that was never given is
// skipped. A new setter for this view needs such a member and a line here.
FunctionReportWidget *ConfirmWidget::functionView() const
{
    if (m_functionView || !m_functionPlaceholder)
        return m_functionView;
    auto *self = const_cast<ConfirmWidget *>(this);
    auto *view = new FunctionReportWidget(self);
    // What the page was given, in an order that leaves the view as the calls themselves did:
    // each of them refreshes every table from the latest profile, model and record.
    if (m_functionProfile)
        view->applyProfile(*m_functionProfile);
    if (m_functionVersion)
        view->setVersionType(m_functionVersion->first,
                             static_cast<SensorTypeInformation::SensorModel>(m_functionVersion->second));
    if (m_functionSettings)
        view->setSensorSettings(m_functionSettings);
    if (m_functionAreaCount)
        view->setAreaCount(*m_functionAreaCount);
    if (m_functionProtectionCount)
        view->setProtectionCount(*m_functionProtectionCount);
    QWidget *placeholder = m_functionPlaceholder;
    // The view takes the placeholder's index, because switchToFunctionMode() selects this page by
    // the number 1.
    const int index = m_stack->indexOf(placeholder);
    m_stack->removeWidget(placeholder);
    m_stack->insertWidget(index, view);
    self->m_functionPlaceholder = nullptr;
    delete placeholder;
    self->m_functionView = view;
    return view;
}

// Makes the Area view on first need, with the kept calls replayed as in generalView(). It does not
// restore the current page: switchToAreaMode() calls it before selecting page 2, so the
// placeholder is not on show when it is removed.
AreaReportWidget *ConfirmWidget::areaView() const
{
    if (m_areaView || !m_areaPlaceholder)
        return m_areaView;
    auto *self = const_cast<ConfirmWidget *>(this);
    auto *view = new AreaReportWidget(self);
    self->m_areaView = view;
    replayKeptViewCalls(view, self->m_areaCalls);
    QWidget *placeholder = m_areaPlaceholder;
    const int index = m_stack->indexOf(placeholder);
    m_stack->removeWidget(placeholder);
    m_stack->insertWidget(index, view);
    self->m_areaPlaceholder = nullptr;
    delete placeholder;
    return view;
}

// The counterpart of toGeneralView(), with a list and a limit of its own.
void ConfirmWidget::toAreaView(const std::function<void(AreaReportWidget *)> &call)
{
    callViewOrKeep(m_areaView.data(), m_areaCalls, call, maxKeptAreaCalls, [this] { return areaView(); });
}

FileAreaManager *ConfirmWidget::fileManager() const
{
    return m_fileManager.manager();
}

void ConfirmWidget::buildForm()
{
    setObjectName(QStringLiteral("ConfirmWidget"));
    resize(429, 339);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    m_general = stepButton("general", this);
    m_function = stepButton("function", this);
    m_areaConfig = stepButton("areaConfig", this);
    column->addWidget(m_general);
    column->addWidget(arrowLabel("arrowLabel1", this));
    column->addWidget(m_function);
    column->addWidget(arrowLabel("arrowLabel2", this));
    column->addWidget(m_areaConfig);
    column->addStretch();
    row->addLayout(column);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setFrameShape(QFrame::Panel);
    m_stack->setFrameShadow(QFrame::Sunken);
    // The stretch gives the spare width to the stack, and the button column keeps its own.
    row->addWidget(m_stack, 1);
    outer->addLayout(row, 1);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget_2"));
    bar->setMinimumHeight(25);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch();
    m_outputPdf = new QPushButton(bar);
    m_outputPdf->setObjectName(QStringLiteral("outputPDF"));
    barLayout->addWidget(m_outputPdf);
    outer->addWidget(bar);
    // Comes last, since it writes to the buttons created above.
    retranslate();
}

// Sets the form's own texts at construction and again on a language change, so the text of a new
// button belongs here and not in buildForm().
void ConfirmWidget::retranslate()
{
    setWindowTitle(tr("Widget"));
    m_general->setText(tr("General"));
    m_function->setText(tr("Function"));
    m_areaConfig->setText(tr("Area"));
    m_outputPdf->setText(tr("Output PDF"));
}

// Makes up for switchToGeneralMode(), which skips the view while the page is hidden. The other two
// pages need nothing here, because their switches make the view before selecting it.
void ConfirmWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_generalPlaceholder && m_stack->currentWidget() == m_generalPlaceholder)
        generalView();
}

void ConfirmWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A view made takes the change as the page's child; one still to be made takes it in
        // its turn.
        if (!m_areaView) {
            // The event is kept among the other calls, so that the values given before it and
            // after it meet the view as they would have if it had existed all along.
            toAreaView([](AreaReportWidget *view) {
                QEvent change(QEvent::LanguageChange);
                // sendEvent() delivers before it returns, so the event can live on the stack.
                QCoreApplication::sendEvent(view, &change);
            });
        }
        // The General view reads its Ethernet record again on the change.
        if (!m_generalView) {
            toGeneralView(withKeptRecords([](GeneralReportWidget *view) {
                QEvent change(QEvent::LanguageChange);
                QCoreApplication::sendEvent(view, &change);
            }));
        }
    }
    QWidget::changeEvent(event);
}

// A null scanner, or one without information, leaves the scanner values and product name of the
// one before.
void ConfirmWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    if (PlxInformation *information = sensor->plxInformation()) {
        // What the view takes of the scanner, as it is now.
        const ScannerTableValues scanner = ScannerTableValues::of(*information);
        toAreaView([scanner](AreaReportWidget *view) { view->setScanner(scanner); });
        m_productName = information->productName();
    }
}

// The page keeps the pointer and not a copy: outputPDFFile() reads the record when the report is
// saved, so it must stay alive until another one is set. Null is ignored, which keeps m_settings
// usable without a check.
void ConfirmWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    m_settings = settings;
    // Set before withKeptRecords() runs below, since that function takes its copies from this
    // pair.
    m_generalRecords = std::make_pair(settings->generalSetting(), settings->ipAddressSetting());
    if (m_generalView) {
        m_generalView->setProductInfo(settings->generalSetting());
        m_generalView->setEthernetInfo(settings->ipAddressSetting());
    } else {
        // The view shows the records' values as they are now and keeps the records for later reads.
        toGeneralView(withKeptRecords([](GeneralReportWidget *view) {
            view->setProductInfo(view->keptGeneralRecord());
            view->setEthernetInfo(view->keptEthernetRecord());
        }));
    }
    // The values as they are now: the view reads them at once when it is there.
    toAreaView(AreaReportWidget::settingsCall(*settings));
    // Just the pointer is remembered here, so a Function view made later reads the record as it is
    // then, unlike the General and Area views, which get the values of now.
    m_functionSettings = settings;
    if (m_functionView)
        m_functionView->setSensorSettings(settings);
}

// Derives the texts from the areas, for callers that do not have them ready.
void ConfirmWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    setAllAreas(areas, AreaObject::contents(areas));
}

// Works on the view directly and so makes it if needed, which also replays the calls kept up to
// now before the texts arrive. The area objects themselves are held in m_areas for the report
// pictures and passed to the file manager.
void ConfirmWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas, const QStringList &texts)
{
    m_areas = areas;
    AreaReportWidget *view = areaView();
    view->setAreaTexts(texts);
    view->applyMutingItems();
    view->setLaserOffModeSetting(m_settings->laserOffModeSetting());
    m_fileManager.setAllAreas(areas);
}

// Stores the pair twice: m_versionType and m_model are read when the PDF is written,
// m_functionVersion when the Function view is made.
void ConfirmWidget::setVersionType(const int &type, const int &model)
{
    m_versionType = type;
    m_model = model;
    const auto sensorModel = static_cast<SensorTypeInformation::SensorModel>(model);
    m_functionVersion = std::make_pair(type, model);
    if (m_functionView)
        m_functionView->setVersionType(type, sensorModel);
    // The view's area table makes its regions for the model the profile manager names when the
    // model changes: a call that arrives while the two differ reaches the view at once.
    if (PluginsManager::instance()->model() == model)
        toAreaView([type, sensorModel](AreaReportWidget *view) { view->setVersionType(type, sensorModel); });
    else
        areaView()->setVersionType(type, sensorModel);
}

// Remembered even when the view is missing; of several counts given before it is made, the last
// one counts.
void ConfirmWidget::setAreaCount(int count)
{
    m_functionAreaCount = count;
    if (m_functionView)
        m_functionView->setAreaCount(count);
}

// Goes to the file manager as well, so the report has the count even if the Function view is never
// opened.
void ConfirmWidget::setProtectionCount(int count)
{
    m_functionProtectionCount = count;
    if (m_functionView)
        m_functionView->setProtectionCount(count);
    m_fileManager.setProtectionCount(count);
}

// The order matters. If the Function step is checked, checking General first unchecks it, and that
// toggle runs switchToFunctionMode(), which enables the Area step. Disabling the buttons before
// the check would leave Area enabled.
void ConfirmWidget::resetSteps()
{
    m_general->setChecked(true);
    m_function->setEnabled(false);
    m_areaConfig->setEnabled(false);
}

// Opens the second step only. The Area step is opened by switchToFunctionMode(), so the user has
// to visit Function first.
void ConfirmWidget::enableFunctionStep()
{
    m_function->setEnabled(true);
    toAreaView([](AreaReportWidget *view) { view->resetConfirmation(); });
}

bool ConfirmWidget::isAreaStepEnabled() const
{
    return m_areaConfig->isEnabled();
}

// The answer is held by the view, so asking makes the view if it is missing.
bool ConfirmWidget::isAllAreasVerified() const
{
    return areaView()->isAllAreasVerified();
}

// Also makes the view if needed, even on a hidden page, since the ID is read from it.
QString ConfirmWidget::configurationID() const
{
    return generalView()->configurationID();
}

QString ConfirmWidget::configurationIDNotFull() const
{
    return generalView()->configurationIDNotFull();
}

// Hands each profile to the view named by its "widget_name"; other names are passed over. An
// element that is not an object turns into an empty one and is skipped with those that lack the
// key.
void ConfirmWidget::setConfirmModel(const QJsonArray &params)
{
    for (const QJsonValue &element : params) {
        const QJsonObject profile = element.toObject();
        if (!profile.contains(QStringLiteral("widget_name")))
            continue;
        // Trimmed and lower-cased, so " AreaModel " is taken as "areamodel".
        const QString name = profile.value(QStringLiteral("widget_name")).toString().trimmed().toLower();
        if (name == QLatin1String("generalmodel")) {
            toGeneralView(withKeptRecords([profile](GeneralReportWidget *view) { view->applyProfile(profile); }));
        } else if (name == QLatin1String("functionmodel")) {
            m_functionProfile = profile;
            if (m_functionView)
                m_functionView->applyProfile(profile);
        } else if (name == QLatin1String("areamodel")) {
            toAreaView([profile](AreaReportWidget *view) { view->applyProfile(profile); });
        }
    }
}

// Null and disabled areas are left out, so positions do not match m_areas: with areas 0 and 2
// enabled out of three, the second picture belongs to area 2.
QVector<QPixmap> ConfirmWidget::areaPictures() const
{
    QVector<QPixmap> pictures;
    for (const QSharedPointer<AreaObject> &area : m_areas) {
        if (area && area->isEnabled())
            pictures.append(area->toPixmap());
    }
    return pictures;
}

void ConfirmWidget::changeVersionInfo(GeneralSetting arg)
{
    // Only the texts are kept: a copy holds them as they are now.
    auto texts = std::make_shared<GeneralSetting>(arg);
    toGeneralView([texts](GeneralReportWidget *view) { view->setVersionInfo(*texts); });
}

void ConfirmWidget::resetVersionInfo()
{
    toGeneralView([](GeneralReportWidget *view) { view->resetVersionInfo(); });
}

// Like the four setters after it, this captures its argument by value, so a kept call does not
// depend on the caller's variable.
void ConfirmWidget::setContent(QString content)
{
    toAreaView([content](AreaReportWidget *view) { view->setContent(content); });
}

void ConfirmWidget::setSensorRotation(double rotation)
{
    toAreaView([rotation](AreaReportWidget *view) { view->setSensorRotation(rotation); });
}

void ConfirmWidget::setSensorFlipped(bool state)
{
    toAreaView([state](AreaReportWidget *view) { view->setSensorFlipped(state); });
}

void ConfirmWidget::setZoomLevel(int level)
{
    toAreaView([level](AreaReportWidget *view) { view->setZoomLevel(level); });
}

void ConfirmWidget::setCenterPos(QPointF pos)
{
    toAreaView([pos](AreaReportWidget *view) { view->setCenterPos(pos); });
}

// Every toggle, to checked and to unchecked alike, runs its switch: in the exclusive group the
// button losing the check toggles first, so the newly checked button's signal comes last.

void ConfirmWidget::switchToGeneralMode(bool)
{
    // Hidden, the page builds the view when it is shown.
    if (isVisible())
        generalView();
    // Page 0 holds the placeholder while the page is hidden, and showEvent() replaces it later.
    m_stack->setCurrentIndex(0);
    emit allAreasConfirmInsufficiency();
}

// This runs on leaving the step too: going from Function to Area selects page 1 once more before
// switchToAreaMode() selects page 2. The view is made before its page is selected, so the
// placeholder never shows.
void ConfirmWidget::switchToFunctionMode(bool)
{
    functionView();
    m_stack->setCurrentIndex(1);
    m_areaConfig->setEnabled(true);
    emit allAreasConfirmInsufficiency();
}

// When the Area step loses the check, allAreasConfirmed is emitted once more and then
// allAreasConfirmInsufficiency from the step newly checked. A receiver has to go by the last
// signal.
void ConfirmWidget::switchToAreaMode(bool)
{
    areaView();
    m_stack->setCurrentIndex(2);
    emit allAreasConfirmed();
}

void ConfirmWidget::outputPDFFile()
{
    // The dialog opens in the process's current directory, which is set below to the chosen
    // folder, so the next report starts from there.
    QString path = UiPrompts::instance()->saveFileName(this, tr("Save project report"),
                                                       QDir::currentPath() + QLatin1Char('/')
                                                           + QStringLiteral("Report file.pdf"),
                                                       tr("Report File (*.pdf)"));
    if (path.isEmpty())
        return;
    // "report" becomes "report.pdf" and "report.txt" becomes "report.txt.pdf"; "report.PDF" stays
    // as it is.
    if (QFileInfo(path).suffix().toLower() != QLatin1String("pdf"))
        path += QStringLiteral(".pdf");
    // An existing file stays until a complete report replaces it.
    QDir::setCurrent(QFileInfo(path).absolutePath());

    FileAreaManager *files = fileManager();
    files->setVersionType(m_versionType, static_cast<SensorTypeInformation::SensorModel>(m_model));
    // The report shows the scanner texts of the General view; the edited record stays as it is.
    auto reportSettings = std::make_unique<SafetyData::SafetySensorSettings>(*m_settings);
    GeneralSetting *general = reportSettings->generalSetting();
    // Makes the view if the page has not been shown yet, so the three texts can be read in any
    // case.
    const GeneralReportWidget *view = generalView();
    general->setSensorModel(view->sensorModelText());
    general->setFirmwareVersion(view->firmwareVersionText());
    general->setSerialNumber(view->serialNumberText());
    files->setProductName(m_productName);
    files->setSensorSettings(reportSettings.get());
    // The file manager was given a bare pointer, so the copy is kept in a member beyond this
    // function. The manager gets the new record first; the one from an earlier report is released
    // only by this assignment.
    m_reportSettings = std::move(reportSettings);
    // The pictures are drawn now from the areas last given to setAllAreas(), enabled ones only.
    files->setAreaImages(areaPictures());
    files->setProjectDataOnly(true);

    const QString title = QCoreApplication::applicationName();
    if (files->save(path, false))
        UiPrompts::instance()->information(this, title, tr("Report file was saved."));
    else
        UiPrompts::instance()->warning(this, title, tr("Report file could not be saved."));
    setWindowFilePath(path);
}

/*
 * Runs one import choice: prepareImport saves the current pair and sets up the selectors,
 * analyzeFile reads the file's pair, and the user may then pick another. The pair lives in the
 * shared PluginsManager, and selectModelAndVersion pushes a choice there and shows what comes
 * back. Hiding the dialog puts the saved pair back and reports the outcome, so prepareImport has
 * to run before each showing.
 */
#include "app/selectors/importmodelselectorwidget.h"

#include "ui_importmodelselectorwidget.h"

#include "settings/shared/uiprompts.h"
#include "files/analyzers/fileanalyzermanager.h"
#include "model/definitions/pluginsmanager.h"
#include "settings/widgets/widgetmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QJsonArray>
#include <QSignalBlocker>

ImportModelSelectorWidget::ImportModelSelectorWidget(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ImportModelSelectorWidget)
    , m_analyzer(new FileAnalyzerManager(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    connect(ui->SelectFileButton, &QToolButton::clicked, this, [this] { selectFile(this); });
    connect(ui->importButton, &QPushButton::clicked, this, &ImportModelSelectorWidget::importButtonClicked);
    connect(ui->versionSelection, &VersionSelectionWidget::versionSelectionChanged, this,
            &ImportModelSelectorWidget::versionChosen);
    connect(ui->modelSelection, &ModelSelectionWidget::modelSelectionChanged, this,
            &ImportModelSelectorWidget::modelChosen);
}

ImportModelSelectorWidget::~ImportModelSelectorWidget()
{
    delete ui;
}

void ImportModelSelectorWidget::prepareImport(const QString &path, const QString &caption, const QString &filter,
                                              bool locked)
{
    PluginsManager *profile = PluginsManager::instance();
    // The model list is loaded only on the first set-up; the version list is loaded again on each
    // unlocked selection.
    if (!m_selectorsFilled) {
        m_selectorsFilled = true;
        const QSignalBlocker modelBlocker(ui->modelSelection);
        const QSignalBlocker versionBlocker(ui->versionSelection);
        ui->modelSelection->setModel(profile->sensorList());
        ui->versionSelection->setModel(profile->versionSettings());
    }
    m_path = path;
    m_caption = caption;
    m_filter = filter;
    // Saved before anything below touches the profile, since analyzing a file replaces the pair
    // there and hideEvent needs the old one.
    m_savedModel = profile->model();
    m_savedVersion = profile->versionType();
    // The selectors start from the pair current now, whatever the previous set-up locked: a
    // locked import never changes them again, and it goes into the connected scanner's pair,
    // not into the one of an earlier scanner.
    m_locked = false;
    selectModelAndVersion(m_savedModel, m_savedVersion);
    m_accepted = false;
    m_fileSupported = false;
    // Set before the file is analyzed, so that the pair found in the file cannot move locked
    // selectors.
    m_locked = locked;
    ui->modelSelection->setEnabled(!locked);
    ui->versionSelection->setEnabled(!locked);
    ui->SelectFilePathStr->setText(path);
    if (!path.isEmpty())
        analyzeFile(path);
}

bool ImportModelSelectorWidget::selectFile(QWidget *parent)
{
    const QString chosen = UiPrompts::instance()->openFileName(parent ? parent : this, m_caption,
                                                               QDir::currentPath(), m_filter);
    // Cancelling leaves the earlier path and its analysis in place.
    if (chosen.isEmpty())
        return false;
    m_path = chosen;
    // The prompt opens in the current folder, so the next one starts where this file was found.
    // The current folder belongs to the whole process.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    analyzeFile(chosen);
    return true;
}

void ImportModelSelectorWidget::analyzeFile(const QString &path)
{
    m_analyzer->analyze(path);
    ui->SelectFilePathStr->setText(path);
    int model = m_analyzer->model();
    int version = m_analyzer->version();
    // For format 2 the pair is dropped. Code -1 has the title "--", so such a file ends up as not
    // supported.
    if (m_analyzer->fileFormat() == 2)
        model = version = -1;
    // The profile takes the pair before the titles are looked up, because versionTitle searches
    // the version list the profile offers at that moment. This happens for a locked import too.
    PluginsManager::instance()->setModelAndVersion(model, version);

    QString modelText = modelTitle(model);
    QString versionText = versionTitle(version);
    // Both codes need a title: a known model with an unknown version is still not supported.
    m_fileSupported = modelText != m_defaultText && versionText != m_defaultText;
    if (!m_fileSupported) {
        modelText = tr("This file is not supported.");
        versionText = m_defaultText;
        ui->importButton->setEnabled(false);
    } else {
        selectModelAndVersion(model, version);
        ui->importButton->setEnabled(true);
    }
    ui->FileModelStr->setText(modelText);
    ui->FileVersionStr->setText(versionText);
}

void ImportModelSelectorWidget::selectModelAndVersion(int model, int version)
{
    if (m_locked)
        return;
    PluginsManager *profile = PluginsManager::instance();
    profile->setModelAndVersion(model, version);
    // The selectors stay silent while they are set from code, so that no change made here comes
    // back through modelChosen or versionChosen.
    const QSignalBlocker modelBlocker(ui->modelSelection);
    const QSignalBlocker versionBlocker(ui->versionSelection);
    // The versions are refilled first, since a version can be selected only once it is in the
    // list. Both selections use what the profile reports, not the arguments, which may hold -1.
    ui->versionSelection->setModel(profile->versionSettings());
    ui->modelSelection->setModelSelection(static_cast<SensorTypeInformation::SensorModel>(profile->model()));
    ui->versionSelection->setVersionSelection(profile->versionType());
}

void ImportModelSelectorWidget::modelChosen(SensorTypeInformation::SensorModel model)
{
    // The old version may not exist for the new model, so -1 is passed and the selector shows the
    // version the profile then reports.
    selectModelAndVersion(model, -1);
}

void ImportModelSelectorWidget::versionChosen(int version)
{
    selectModelAndVersion(ui->modelSelection->currentValue(), version);
}

QString ImportModelSelectorWidget::entryTitle(const QJsonObject &description, const QString &arrayKey,
                                              int code) const
{
    if (code == -1)
        return m_defaultText;
    const QJsonValue entries = description.value(arrayKey);
    if (!entries.isArray())
        return m_defaultText;
    const QString language = WidgetManager::localeLanguageName();
    for (const QJsonValue &value : entries.toArray()) {
        const QJsonObject entry = value.toObject();
        // An entry whose value is missing or not a number counts as 0 and therefore matches code
        // 0.
        if (entry.value(QStringLiteral("value")).toInt(0) != code)
            continue;
        const QJsonObject titles = entry.value(QStringLiteral("title")).toObject();
        // The first entry with the code decides. With the language "de" and titles for "en" and
        // "fr", the result is the "en" title; with "fr" alone it is "--", and later entries are
        // not searched.
        for (const QString &key : {language, QStringLiteral("en")}) {
            if (titles.contains(key))
                return titles.value(key).toString();
        }
        return m_defaultText;
    }
    return m_defaultText;
}

QString ImportModelSelectorWidget::modelTitle(int model) const
{
    return entryTitle(PluginsManager::instance()->sensorList(), QStringLiteral("sensor_models"), model);
}

QString ImportModelSelectorWidget::versionTitle(int version) const
{
    return entryTitle(PluginsManager::instance()->versionSettings(), QStringLiteral("versions"), version);
}

int ImportModelSelectorWidget::fileKind() const
{
    return m_analyzer->fileType();
}

int ImportModelSelectorWidget::fileFormat() const
{
    return m_analyzer->fileFormat();
}

int ImportModelSelectorWidget::selectedModel() const
{
    return ui->modelSelection->currentValue();
}

int ImportModelSelectorWidget::selectedVersion() const
{
    return ui->versionSelection->currentValue();
}

void ImportModelSelectorWidget::restoreModelAndVersion()
{
    PluginsManager::instance()->setModelAndVersion(m_savedModel, m_savedVersion);
}

void ImportModelSelectorWidget::importButtonClicked()
{
    // Set before hiding, because hideEvent passes the flag on. Closing the dialog in another way
    // leaves it false, as prepareImport set it.
    m_accepted = true;
    hide();
}

void ImportModelSelectorWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void ImportModelSelectorWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A spontaneous event comes from the window system, for example on minimizing. The import is
    // still open then, so nothing is restored or reported.
    if (event->spontaneous())
        return;
    // Receivers of the signal find the saved pair in the profile. The user's choice remains
    // readable through selectedModel and selectedVersion, as the selectors are not reset.
    restoreModelAndVersion();
    emit importFileDialogHideSignal(m_accepted);
}

// The main window's language switch and the help documents named by language.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "settings/shared/uiprompts.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QSettings>
#include <QUrl>

namespace {

// The language part of a locale name: the text before its last underscore, empty without one.
QString languageOf(const QString &localeName)
{
    // The last underscore is the one that counts: "ja_JP" gives "ja" and "zh_Hans_CN" gives
    // "zh_Hans". A name without one, such as "C", gives an empty string, which setupLanguage turns
    // into English.
    const int underscore = localeName.lastIndexOf(QLatin1Char('_'));
    return underscore < 0 ? QString() : localeName.left(underscore);
}

// Holds a full locale name such as "ja_JP", not a bare code: languageOf would return nothing for a
// plain "ja".
const char *const languageKey = "currentLanguage";

// The file of Qt's own catalogue for one of our language codes; Chinese is the simplified one.
QString qtCatalogueName(const QString &code)
{
    return QStringLiteral("qtbase_") + (code == QLatin1String("zh") ? QStringLiteral("zh_CN") : code);
}

} // namespace

// Called once the form's actions exist. Catalogues are installed before an entry is checked, so
// the toggled signal that the check sends finds its language in m_installedLanguage and only
// brings the stored setting up to date.
void MainWindow::setupLanguage()
{
    auto *group = new QActionGroup(ui->menuLanguage);
    group->setExclusive(true);
    group->addAction(ui->actionEnglish);
    group->addAction(ui->actionJapanese);
    group->addAction(ui->actionDeutsch);
    group->addAction(ui->actionChinese);
    connect(ui->actionEnglish, &QAction::toggled, this, &MainWindow::actionEnglishToggled);
    connect(ui->actionJapanese, &QAction::toggled, this, &MainWindow::actionJapaneseToggled);
    connect(ui->actionChinese, &QAction::toggled, this, &MainWindow::actionChineseToggled);
    connect(ui->actionDeutsch, &QAction::toggled, this, &MainWindow::actionDeutchToggled);

    QSettings settings;
    // With nothing stored yet the system's locale decides. Only the language part is used, so the
    // country of the stored value has no effect: "de_GR" selects "de".
    QString code = languageOf(settings.value(QLatin1String(languageKey), QLocale::system().name()).toString());
    const QStringList known = {QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("zh"), QStringLiteral("de")};
    if (!known.contains(code))
        code = QStringLiteral("en");

    // On failure no entry is checked from here and m_installedLanguage is left alone, so a later
    // choice from the menu still tries to load.
    if (!loadLanguage(code))
        return;
    installTranslators();
    m_installedLanguage = code;
    if (code == QLatin1String("ja"))
        ui->actionJapanese->setChecked(true);
    else if (code == QLatin1String("en"))
        ui->actionEnglish->setChecked(true);
    else if (code == QLatin1String("zh"))
        ui->actionChinese->setChecked(true);
    else if (code == QLatin1String("de"))
        ui->actionDeutsch->setChecked(true);
}

// Fills both translators without installing them. The result speaks for the application's own
// catalogue only, and the default locale changes even when that one fails to load.
bool MainWindow::loadLanguage(const QString &code)
{
    const bool loaded = m_translator.load(code, QStringLiteral(":/translations_tavo"));
    // Qt's catalogue is optional: without it Qt's texts stay English. English has none, and
    // loading nothing empties the translator.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (code == QLatin1String("en") || !m_qtTranslator.load(qtCatalogueName(code), qtFolder))
        m_qtTranslator.load(QString());
    // Set before the translators are installed, because changeEvent works out
    // m_currentLanguageCode from the default locale: "de" becomes "de_DE" there and is cut back to
    // "de".
    QLocale::setDefault(QLocale(code));
    return loaded;
}

void MainWindow::installTranslators()
{
    // The translator installed last is asked first: our texts win over Qt's where both exist.
    if (!m_qtTranslator.isEmpty())
        QCoreApplication::installTranslator(&m_qtTranslator);
    QCoreApplication::installTranslator(&m_translator);
}

void MainWindow::switchLanguage(bool state, const QString &code, const QString &storedValue)
{
    // The exclusive group also signals the entry that loses its check; only the newly checked one
    // may switch.
    if (!state)
        return;
    // Checking the start-up language's entry finds its catalogues installed already: loading
    // them again would change no text.
    if (code != m_installedLanguage) {
        // Both are taken out before they are reloaded. Clearing m_installedLanguage makes a failed
        // load leave it empty, so choosing the same language again makes a new attempt, and the
        // stored setting keeps its old value.
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_qtTranslator);
        m_installedLanguage.clear();
        if (!loadLanguage(code))
            return;
        installTranslators();
        m_installedLanguage = code;
    }
    // Written only when it changes: every start passes here, and a write costs a disk sync.
    QSettings settings;
    if (settings.value(QLatin1String(languageKey)).toString() != storedValue)
        settings.setValue(QLatin1String(languageKey), storedValue);
}

void MainWindow::actionEnglishToggled(bool state)
{
    switchLanguage(state, QStringLiteral("en"), QStringLiteral("en_US"));
}

void MainWindow::actionJapaneseToggled(bool state)
{
    switchLanguage(state, QStringLiteral("ja"), QStringLiteral("ja_JP"));
}

void MainWindow::actionChineseToggled(bool state)
{
    switchLanguage(state, QStringLiteral("zh"), QStringLiteral("zh_CN"));
}

void MainWindow::actionDeutchToggled(bool state)
{
    switchLanguage(state, QStringLiteral("de"), QStringLiteral("de_GR"));
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This puts the form's own texts back, so the texts set at run time have to be written again
    // after it, the window title included.
    ui->retranslateUi(this);
    m_currentLanguageCode = languageOf(QLocale().name());
    retranslateTemplateMenu();
    ui->action_Save->setToolTip(tr("Save"));
    m_connectionIcon->setToolTip(m_indicatorConnected ? tr("Sensor connected") : tr("Sensor disconnected"));
    updateStatusInformation();
    setWindowTitle(m_currentTitle);
    if (m_incompleteLabel->isVisible())
        m_incompleteLabel->setText(tr("Device configuration is incomplete!") + QLatin1Char('\n')
                                   + tr("Please reconfigure the device."));
}

// These codes name the help documents and differ from the catalogue codes: Japanese is "jp" here,
// "ja" there. The result is empty when no language is checked.
QString MainWindow::xmlFormatLanguage() const
{
    if (ui->actionJapanese->isChecked())
        return QStringLiteral("jp");
    if (ui->actionEnglish->isChecked())
        return QStringLiteral("en");
    if (ui->actionChinese->isChecked())
        return QStringLiteral("zh");
    if (ui->actionDeutsch->isChecked())
        return QStringLiteral("de");
    return QString();
}

// An empty result means success; otherwise it is the message to show. Code "jp" leads to
// format/XMLFileFormat_jp.pdf beside the executable.
QString MainWindow::openXmlFormatFile(const QString &code) const
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/format/")
        + QStringLiteral("XMLFileFormat_%1").arg(code) + QStringLiteral(".pdf");
    if (UiPrompts::instance()->openUrl(QUrl::fromLocalFile(path)))
        return QString();
    return QStringLiteral("XML file format could not be opened.");
}

void MainWindow::xmlFileFormatButtonClicked()
{
    const QString code = xmlFormatLanguage();
    QString result = openXmlFormatFile(code);
    // English is the fallback, tried once and not repeated when it was the first choice. An error
    // is reported only if the last attempt failed.
    if (!result.isEmpty() && code != QLatin1String("en"))
        result = openXmlFormatFile(QStringLiteral("en"));
    if (!result.isEmpty())
        UiPrompts::instance()->critical(this, QCoreApplication::applicationName(), result);
}

/*
 * Builds a menu of user's manuals from the JSON model list and opens the one picked. loadConfig
 * turns the list into entries keyed by model code, and rebuildMenu makes one action per entry that
 * has a title; triggering it leads through showManual to openManual, whose result is empty on
 * success and otherwise the text to report. init has to come before loadConfig, since without a
 * menu no actions are made. The entries stay in memory, so a later rebuildMenu can follow a change
 * of language without reading the list again.
 */
#include "app/mainwindow/manualmenumanager.h"

#include "settings/shared/uiprompts.h"
#include "settings/widgets/widgetmanager.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QMenu>
#include <QUrl>

#include <algorithm>

namespace {

const QString englishKey = QStringLiteral("en");

// A missing key and a value that is not a string both give an empty text, which the callers take
// as "nothing for this language".
QString stringAt(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// The revision of a manual: the part of its base name at the wildcard position, 0 when missing
// or not a number.
int manualRevision(const QString &name, const QString &separator, int position)
{
    if (position < 0)
        return 0;
    const QStringList parts = QFileInfo(name).completeBaseName().split(separator, Qt::SkipEmptyParts,
                                                                        Qt::CaseSensitive);
    if (position >= parts.size())
        return 0;
    // The whole part must be a number: "12" gives 12, while "1.2" or "v3" fails to convert and
    // ranks as 0.
    bool ok = false;
    const int revision = parts.at(position).toInt(&ok, 10);
    return ok ? revision : 0;
}

} // namespace

ManualMenuManager::ManualMenuManager(QObject *parent)
    : QObject(parent)
{
}

void ManualMenuManager::init(QMenu *menu, QWidget *window)
{
    m_menu = menu;
    m_window = window;
}

void ManualMenuManager::loadConfig(const QJsonObject &models)
{
    // Cleared before the check, so a list that is missing or not an array leaves an empty menu and
    // no stale entries.
    m_entries.clear();
    const QJsonValue list = models.value(QStringLiteral("sensor_models"));
    if (list.isArray()) {
        for (const QJsonValue &element : list.toArray()) {
            const QJsonObject model = element.toObject();
            const QJsonValue manual = model.value(QStringLiteral("manual"));
            const QJsonValue separator = model.value(QStringLiteral("manual_separator"));
            const QJsonValue title = model.value(QStringLiteral("title"));
            const QJsonValue value = model.value(QStringLiteral("value"));
            // An element that lacks one of the four values, or has it in another type, is skipped;
            // the rest still load.
            if (!manual.isObject() || !separator.isString() || !title.isObject() || !value.isDouble())
                continue;
            const int key = value.toInt();
            if (key == -1)
                continue;
            // Of two elements with the same code the later one wins. The map is sorted by key, so
            // the menu runs in order of model code.
            m_entries.insert(key, {title.toObject(), manual.toObject(), separator.toString()});
        }
    }
    rebuildMenu();
}

void ManualMenuManager::rebuildMenu()
{
    // The actions belong to the manager or its parent, not to the menu, so clearing the menu would
    // only remove them and they must be deleted here. One already destroyed elsewhere reads as
    // null through its QPointer, and deleting null does nothing.
    for (const QPointer<QAction> &action : qAsConst(m_actions))
        delete action.data();
    m_actions.clear();
    if (!m_menu)
        return;
    m_menu->clear();
    const QString language = WidgetManager::localeLanguageName();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        QString text = stringAt(it.value().title, language);
        if (text.isEmpty())
            text = stringAt(it.value().title, englishKey);
        if (text.isEmpty())
            continue;
        auto *action = new QAction(text, parent() ? parent() : this);
        // Copied for the lambda, because the iterator is gone by the time the action is triggered.
        const int model = it.key();
        connect(action, &QAction::triggered, this, [this, model] { showManual(model); });
        m_menu->addAction(action);
        m_actions.append(action);
    }
}

// Whatever stops the first attempt, be it a missing pattern, file or viewer, leads to the English
// manual, and only the result of the last attempt is shown. An unknown model yields an empty entry
// and so ends in the config error text.
void ManualMenuManager::showManual(int model)
{
    const QString language = WidgetManager::localeLanguageName();
    const ManualEntry entry = m_entries.value(model);
    QString result = openManual(stringAt(entry.manual, language), entry.separator);
    if (!result.isEmpty() && language != englishKey)
        result = openManual(stringAt(entry.manual, englishKey), entry.separator);
    if (!result.isEmpty())
        UiPrompts::instance()->critical(m_window, QCoreApplication::applicationName(), result);
}

QString ManualMenuManager::openManual(const QString &pattern, const QString &separator)
{
    if (pattern.isEmpty())
        return QStringLiteral("config file error");
    const QString folder = manualFolder();
    QStringList names = QDir(folder).entryList(QStringList{pattern}, QDir::NoFilter, QDir::NoSort);
    if (names.isEmpty())
        return tr("Manual for the selected language is missing.");

    // The place of "*" among the parts tells where file names carry their revision. With "_" as
    // separator, "guide_*_en.pdf" splits into "guide", "*" and "en", so the position is 1 and
    // "guide_12_en.pdf" has revision 12. A "*" that is not a part of its own gives -1, and all
    // revisions then count as 0.
    const int position = QFileInfo(pattern)
                             .completeBaseName()
                             .split(separator, Qt::SkipEmptyParts, Qt::CaseSensitive)
                             .indexOf(QStringLiteral("*"));
    // Highest revision first, compared as numbers: 12 comes before 9, which a sort by name would
    // reverse. Equal revisions keep the order of the listing.
    std::stable_sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        return manualRevision(a, separator, position) > manualRevision(b, separator, position);
    });
    if (!UiPrompts::instance()->openUrl(QUrl::fromLocalFile(folder + names.first())))
        return tr("Manual file could not be opened.");
    return QString();
}

QString ManualMenuManager::manualFolder() const
{
    // The trailing "/" matters, because openManual appends the file name directly.
    if (!m_folderOverride.isEmpty())
        return m_folderOverride.endsWith(QLatin1Char('/')) ? m_folderOverride : m_folderOverride + QLatin1Char('/');
    return QCoreApplication::applicationDirPath() + QStringLiteral("/manual/");
}

void ManualMenuManager::setManualFolder(const QString &folder)
{
    m_folderOverride = folder;
}

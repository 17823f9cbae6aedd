#include "settings/shared/resourceicon.h"

#include "settings/shared/deferrediconengine.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

QHash<QString, QIcon> &loadedIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

bool releaseScheduled = false;

// The icons go with the application object, before the icon engines' plug-ins are unloaded.
void releaseIcons()
{
    loadedIcons().clear();
    releaseScheduled = false;
}

// Keeps the icon under the key while an application object lives, if all its pictures exist.
void keep(const QString &key, const QIcon &icon, const QStringList &pictures)
{
    if (!QCoreApplication::instance())
        return;
    for (const QString &picture : pictures) {
        if (!QFile::exists(picture))
            return;
    }
    if (!releaseScheduled) {
        qAddPostRoutine(releaseIcons);
        releaseScheduled = true;
    }
    loadedIcons().insert(key, icon);
}

} // namespace

QIcon ResourceIcon::get(const QString &name)
{
    const QHash<QString, QIcon> &icons = loadedIcons();
    const auto found = icons.constFind(name);
    if (found != icons.constEnd())
        return *found;
    if (name.isEmpty())
        return QIcon();
    QIcon icon(new DeferredIconEngine(name));
    keep(name, icon, {name});
    return icon;
}

QIcon ResourceIcon::twoState(const QString &off, const QString &on)
{
    // No picture's name holds a line feed, so no such key is a single picture's.
    const QString key = off + QLatin1Char('\n') + on;
    const QHash<QString, QIcon> &icons = loadedIcons();
    const auto found = icons.constFind(key);
    if (found != icons.constEnd())
        return *found;
    QIcon icon(new DeferredIconEngine(off, on));
    keep(key, icon, {off, on});
    return icon;
}

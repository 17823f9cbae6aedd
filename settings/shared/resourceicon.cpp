#include "settings/shared/resourceicon.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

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

} // namespace

QIcon ResourceIcon::get(const QString &name)
{
    QHash<QString, QIcon> &icons = loadedIcons();
    const auto found = icons.constFind(name);
    if (found != icons.constEnd())
        return *found;
    QIcon icon(name);
    // Only pictures that exist are kept, and only while an application object lives.
    if (QCoreApplication::instance() && QFile::exists(name)) {
        if (!releaseScheduled) {
            qAddPostRoutine(releaseIcons);
            releaseScheduled = true;
        }
        icons.insert(name, icon);
    }
    return icon;
}

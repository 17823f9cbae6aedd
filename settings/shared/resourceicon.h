#pragma once

#include <QIcon>
#include <QString>

// Icons of the application's own pictures, each loaded once per process. Every page builds the
// same tool buttons (drawing tools, zoom, copy and paste), and a picture named without its suffix
// (":/icons/undo") is recognised by reading its content on every load, so building each icon anew
// read and parsed the same pictures again for every page. Each icon reads its pictures the first
// time it is drawn or asked about, so the buttons of pages not yet shown read none. Use it from
// the GUI thread only, as QIcon itself.
class ResourceIcon
{
public:
    // The icon of the named picture; a name that names no picture gives a null icon, as QIcon does.
    static QIcon get(const QString &name);
    // The icon of a checkable button: the first picture while it is off, the second while on.
    static QIcon twoState(const QString &off, const QString &on);
};

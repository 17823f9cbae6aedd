#pragma once

#include <QByteArray>

class QDataStream;

// Whether a stored tool-bar and dock layout (as QMainWindow::saveState writes it) may be handed
// to QMainWindow::restoreState. The toolkit checks the markers of such a layout but not the dock
// area numbers, which it uses as indexes: a damaged or hand-edited preferences file would make
// it write outside its dock areas. The check walks the whole layout and accepts it only when
// every part reads completely and every dock area number names one of the four areas.
class WindowStateCheck
{
public:
    static bool isRestorable(const QByteArray &state, int version);

private:
    static bool readDockAreas(QDataStream &stream);
    static bool readDockArea(QDataStream &stream, int depth);
    static bool readToolBars(QDataStream &stream, bool extended);
};

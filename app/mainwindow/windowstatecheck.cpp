/*
 * Walks a saved layout in the order it was written, without building anything, and reports whether
 * it can be read to its end. isRestorable checks the header, then uses one marker byte per part to
 * choose readDockAreas, readDockArea or readToolBars. These share one stream, so each has to
 * consume exactly its own part or the next marker is read from the wrong place. Names, sizes and
 * positions are read and dropped; markers, area numbers, nesting depth and stream status decide
 * the result.
 */
#include "app/mainwindow/windowstatecheck.h"

#include <QDataStream>
#include <QRect>
#include <QSize>
#include <QString>

namespace {

// The markers of the layout format.
constexpr int versionMarker = 0xff;
constexpr uchar toolBarMarker = 0xfe;
// Shares its value with sequenceMarker. The two never compete: this one is tested between parts,
// the other only inside a dock area.
constexpr uchar toolBarMarkerEx = 0xfc;
constexpr uchar dockAreasMarker = 0xfd;
constexpr uchar floatingTabsMarker = 0xf9;
constexpr uchar sequenceMarker = 0xfc;
constexpr uchar tabMarker = 0xfa;
constexpr uchar widgetMarker = 0xfb;

// Left, right, top and bottom.
constexpr int dockAreaCount = 4;
// Docks split inside docks: far more than a window can show, far less than exhausts a stack.
constexpr int deepestNesting = 32;

bool readInts(QDataStream &stream, int count)
{
    // The numbers are skipped, so one variable takes them all. On a stream that has already failed
    // nothing is read and the result is false, which lets callers leave earlier reads unchecked.
    int value = 0;
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
        stream >> value;
    return stream.status() == QDataStream::Ok;
}

} // namespace

bool WindowStateCheck::isRestorable(const QByteArray &state, int version)
{
    if (state.isEmpty())
        return false;
    QDataStream stream(state);
    int marker = 0;
    int storedVersion = 0;
    stream >> marker >> storedVersion;
    if (stream.status() != QDataStream::Ok || marker != versionMarker || storedVersion != version)
        return false;
    while (!stream.atEnd()) {
        uchar part = 0;
        stream >> part;
        bool read = false;
        switch (part) {
        case dockAreasMarker:
            read = readDockAreas(stream);
            break;
        case floatingTabsMarker: {
            QRect geometry;
            stream >> geometry;
            // A floating group is its geometry followed by one dock area, which starts a nesting
            // count of its own.
            read = stream.status() == QDataStream::Ok && readDockArea(stream, 0);
            break;
        }
        case toolBarMarker:
        case toolBarMarkerEx:
            read = readToolBars(stream, part == toolBarMarkerEx);
            break;
        default:
            break;
        }
        if (!read || stream.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

bool WindowStateCheck::readDockAreas(QDataStream &stream)
{
    int areas = 0;
    stream >> areas;
    for (int i = 0; i < areas && stream.status() == QDataStream::Ok; ++i) {
        int area = -1;
        QSize size;
        stream >> area >> size;
        // Valid area numbers are 0 to 3. The status is tested as well, because a failed read can
        // leave 0, which would pass as an area.
        if (stream.status() != QDataStream::Ok || area < 0 || area >= dockAreaCount)
            return false;
        if (!readDockArea(stream, 0))
            return false;
    }
    // The central widget's size and the owners of the four corners.
    QSize central;
    stream >> central;
    return stream.status() == QDataStream::Ok && readInts(stream, 4);
}

bool WindowStateCheck::readDockArea(QDataStream &stream, int depth)
{
    // The outermost area has depth 0, so depth 32 is still read and 33 is refused. This bounds the
    // recursion whatever the data says.
    if (depth > deepestNesting)
        return false;
    uchar marker = 0;
    stream >> marker;
    // A tabbed area stores its current tab before the orientation; a plain sequence goes straight
    // to the orientation.
    if (marker == tabMarker) {
        int currentTab = 0;
        stream >> currentTab;
    } else if (marker != sequenceMarker) {
        return false;
    }
    uchar orientation = 0;
    int items = 0;
    stream >> orientation >> items;
    // The count comes from the data. Reading past the end sets the status and stops the loop, so a
    // huge count costs no more than the bytes present.
    for (int i = 0; i < items && stream.status() == QDataStream::Ok; ++i) {
        uchar item = 0;
        stream >> item;
        if (item == widgetMarker) {
            QString name;
            uchar flags = 0;
            stream >> name >> flags;
            // Place and size, or the floating geometry.
            if (!readInts(stream, 4))
                return false;
        } else if (item == sequenceMarker) {
            // A nested area is preceded by four numbers of its own and begins with its own marker,
            // which the recursive call reads.
            if (!readInts(stream, 4) || !readDockArea(stream, depth + 1))
                return false;
        } else {
            return false;
        }
    }
    return stream.status() == QDataStream::Ok;
}

bool WindowStateCheck::readToolBars(QDataStream &stream, bool extended)
{
    int lines = 0;
    stream >> lines;
    for (int i = 0; i < lines && stream.status() == QDataStream::Ok; ++i) {
        int area = -1;
        int toolBars = 0;
        stream >> area >> toolBars;
        if (stream.status() != QDataStream::Ok || area < 0 || area >= dockAreaCount)
            return false;
        for (int k = 0; k < toolBars && stream.status() == QDataStream::Ok; ++k) {
            QString name;
            uchar shown = 0;
            stream >> name >> shown;
            // Place, size and the packed geometry (one or two numbers).
            if (!readInts(stream, extended ? 4 : 3))
                return false;
        }
    }
    return stream.status() == QDataStream::Ok;
}

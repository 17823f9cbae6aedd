/*
 * Tracks which view's picture holds an item and counts the structural changes that can make such
 * pictures stale. Items report their changes here, and their paint asks whether the view has
 * already drawn them.
 */
#include "areas/items/layereditem.h"

#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace {

// One counter serves the items of all scenes, so a change in one scene also moves it for views of
// another.
quint64 g_structureGeneration = 1;

} // namespace

LayeredItem::~LayeredItem()
{
    ++g_structureGeneration;
}

quint64 LayeredItem::structureGeneration()
{
    return g_structureGeneration;
}

const char *LayeredItem::layerProperty()
{
    return "zwCanvasLayer";
}

bool LayeredItem::paintedByLayer(const QPainter *painter, const QWidget *widget) const
{
    // The test for 0 matters: a widget without the property also reads as 0, and an item in no
    // picture would then skip its paint.
    if (m_layer == 0 || !widget || !painter || painter->device() != widget)
        return false;
    return widget->property(layerProperty()).toULongLong() == m_layer;
}

void LayeredItem::noteItemChange(QGraphicsItem::GraphicsItemChange change)
{
    switch (change) {
    case QGraphicsItem::ItemSceneChange:
        // An item leaving its scene leaves its view's picture with it.
        m_layer = 0;
        ++g_structureGeneration;
        break;
    case QGraphicsItem::ItemSceneHasChanged:
    case QGraphicsItem::ItemParentHasChanged:
    case QGraphicsItem::ItemChildAddedChange:
    case QGraphicsItem::ItemChildRemovedChange:
    case QGraphicsItem::ItemZValueHasChanged:
    case QGraphicsItem::ItemFlagsHaveChanged:
        ++g_structureGeneration;
        break;
    default:
        break;
    }
}

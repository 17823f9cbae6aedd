#pragma once

#include <QGraphicsItemGroup>

// The item group an overlay hands to a scene. A scene deletes the items it holds when it goes;
// the group then tells its overlay, which otherwise deletes the group itself.
class OverlayItemGroup : public QGraphicsItemGroup
{
public:
    explicit OverlayItemGroup(bool *alive);
    ~OverlayItemGroup() override;

    // The overlay goes first: the group no longer reports to it.
    void release() { m_alive = nullptr; }

private:
    bool *m_alive = nullptr;
};

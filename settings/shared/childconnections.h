#pragma once

class QObject;

// A page's children outlive the page's own part of its destruction: the base class deletes them
// afterwards, and a child can still signal then (a text or spin box that loses the focus ends
// its editing). A page whose slots use its own members cuts those connections first.
class ChildConnections
{
public:
    // Disconnects every descendant of owner from owner's slots.
    static void cut(QObject *owner);
};

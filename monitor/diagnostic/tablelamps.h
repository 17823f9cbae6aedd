#pragma once

#include <QPixmap>

// The on and off lamps a table cell shows a scanner's state with, 32 pixels wide. They are read
// at their first use, not when the table is built: the tables are built with the main window,
// long before (if ever) a scanner's states are shown.
class TableLamps
{
public:
    const QPixmap &on() const;
    const QPixmap &off() const;

private:
    void load() const;

    mutable QPixmap m_on;
    mutable QPixmap m_off;
    mutable bool m_loaded = false;
};

#pragma once

#include <QSpinBox>
#include <QString>
#include <QTest>

// Types a count into a spin box as a user does, over what it holds, and leaves it with Tab.
inline void typeCount(QSpinBox *box, int count)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(count));
    QTest::keyClick(box, Qt::Key_Tab);
}

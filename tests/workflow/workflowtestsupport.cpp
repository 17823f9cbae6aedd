/*
 * Sends key events instead of calling setText(), so textEdited fires as well.
 */
#include "workflowtestsupport.h"

#include <QLineEdit>
#include <QTest>

void retypeField(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

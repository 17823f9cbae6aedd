#pragma once

class QLineEdit;
class QString;

// Replaces the field's text as a user would: select all, erase, type.
void retypeField(QLineEdit *field, const QString &text);

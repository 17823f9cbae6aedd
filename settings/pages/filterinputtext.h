#pragma once

#include <QString>

// The character filter of typed identities, user names and comments. With the current
// version's "ExtendComment" 1 every printable ASCII character but '#' passes; otherwise only
// digits and ASCII letters. Every other character is dropped.
QString filterInputText(const QString &text);

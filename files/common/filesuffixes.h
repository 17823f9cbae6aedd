#pragma once

#include <QString>

// Suffixes of the project and measurement file kinds, shared by the file classes, the analyzers
// and the file dialogs. Compare them case-insensitively (isSuffix).
QString rwmSuffix();
QString rwtSuffix();
QString rwmkSuffix();
QString rwmktSuffix();
QString tplSuffix();
QString nvbSuffix();
QString nvbjSuffix();

// Whether a file's suffix names the kind, in any letter case.
bool isSuffix(const QString &suffix, const QString &kind);
// Project kinds closed by a CRC trailer: rwm, rwt, rwmkt and tpl.
bool hasCrcTrailer(const QString &suffix);
// Measurement kinds: nvb and nvbj.
bool isMeasurementSuffix(const QString &suffix);

#pragma once

#include <QString>

// Texts the definition files give as one plain string instead of one text per language ("On
// delay"): they are translated through the application's catalogues like the texts of the code.
namespace DefinitionTexts {

// The catalogue context of those texts.
extern const char *const context;

// The text in the current language; a text the catalogues do not know (a name, a number) as it is.
QString translated(const QString &text);

} // namespace DefinitionTexts

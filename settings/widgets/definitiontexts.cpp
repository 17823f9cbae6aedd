#include "settings/widgets/definitiontexts.h"

#include <QCoreApplication>

namespace DefinitionTexts {

const char *const context = "DefinitionTexts";

// Every plain text of the shipped definition files, listed so that the catalogues carry them.
[[maybe_unused]] const char *const plainTexts[] = {
    QT_TRANSLATE_NOOP("DefinitionTexts", "On delay"),
    QT_TRANSLATE_NOOP("DefinitionTexts", "Off delay"),
};

QString translated(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

} // namespace DefinitionTexts

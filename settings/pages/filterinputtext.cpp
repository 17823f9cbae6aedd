/*
 * Copies the characters that pass one of two ASCII tests, picking the test once per call.
 */
#include "settings/pages/filterinputtext.h"

#include "model/definitions/pluginsmanager.h"

QString filterInputText(const QString &text)
{
    const bool extended = PluginsManager::instance()->extendComment() == 1;
    QString filtered;
    filtered.reserve(text.size());
    for (const QChar character : text) {
        const ushort code = character.unicode();
        // For example "A#1 b" becomes "A1 b" with the extended set and "A1b" without it.
        const bool passes = extended
            ? code >= 0x20 && code <= 0x7E && code != '#'
            : (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        if (passes)
            filtered.append(character);
    }
    return filtered;
}

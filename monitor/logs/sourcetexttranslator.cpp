/*
 * Hands back the UTF-8 source text as its own translation while active; otherwise it returns a
 * null string, on which Qt asks its next translator.
 */
#include "monitor/logs/sourcetexttranslator.h"

SourceTextTranslator::SourceTextTranslator(QObject *parent)
    : QTranslator(parent)
{
}

bool SourceTextTranslator::isEmpty() const
{
    return true;
}

QString SourceTextTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                        int n) const
{
    Q_UNUSED(context)
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    return m_active && sourceText ? QString::fromUtf8(sourceText) : QString();
}

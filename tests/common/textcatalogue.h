#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

// A catalogue of a handful of texts of one context, enough to show that a page takes a language
// switched while it is shown, without the shipped catalogues.
class TextCatalogue : public QTranslator
{
public:
    TextCatalogue(const char *context, const QHash<QString, QString> &texts)
    {
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            m_texts.insert(QLatin1String(context) + QLatin1Char('|') + it.key(), it.value());
    }

    // Further texts, of another context.
    void add(const char *context, const QString &source, const QString &translation)
    {
        m_texts.insert(QLatin1String(context) + QLatin1Char('|') + source, translation);
    }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_texts.value(QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

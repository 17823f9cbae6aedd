#pragma once

#include <QTranslator>

// Answers every text with its source text while active, and nothing otherwise. Installed in
// front of the application's translators, it lets a widget made late be built in the texts
// the widgets made with the window were built in, before a language change switches it over
// as it switched them. It counts as empty, so installing it changes no language.
class SourceTextTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit SourceTextTranslator(QObject *parent = nullptr);

    void setActive(bool active) { m_active = active; }
    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

private:
    bool m_active = false;
};

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTest>
#include <QTranslator>

// The shipped catalogue of one language of the application for one test, taken away again when
// the test ends. A page is shown in the language from the start, or shown first and the language
// chosen then, as a user does from the menu: rows() lays out both for every language.
class ShippedLanguage
{
public:
    explicit ShippedLanguage(const QString &code)
        : m_loaded(m_catalogue.load(code, QStringLiteral(":/translations_tavo")))
    {
    }

    ~ShippedLanguage()
    {
        if (m_chosen)
            QCoreApplication::removeTranslator(&m_catalogue);
    }

    ShippedLanguage(const ShippedLanguage &) = delete;
    ShippedLanguage &operator=(const ShippedLanguage &) = delete;

    bool isLoaded() const { return m_loaded; }

    // Installs the catalogue and hands the language change to the widgets there are.
    bool choose()
    {
        m_chosen = QCoreApplication::installTranslator(&m_catalogue);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return m_chosen;
    }

    // The columns "language" (QString) and "switched" (bool: shown first, then chosen).
    static void rows()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("switched");
        for (const char *code : {"en", "ja", "zh", "de"}) {
            QTest::newRow(code) << QString::fromLatin1(code) << false;
            QTest::newRow(qPrintable(QLatin1String(code) + QLatin1String(", switched"))) << QString::fromLatin1(code) << true;
        }
    }

private:
    QTranslator m_catalogue;
    bool m_loaded = false;
    bool m_chosen = false;
};

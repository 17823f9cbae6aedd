// The translation sources every language is compiled from: each text has its translation.
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Gap {
    QString context;
    QString source;
    QString why;
};

// Every message whose translation (or one of its plural forms) is unfinished or empty.
QList<Gap> gapsOf(const QString &path, QString *error, int *messages)
{
    QList<Gap> gaps;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return gaps;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            source.clear();
            ++*messages;
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                xml.skipCurrentElement();
                continue;
            }
            if (type == QLatin1String("unfinished"))
                gaps.append({context, source, QStringLiteral("unfinished")});
            // Plural forms sit in numerusform children; a plain translation is text.
            QStringList forms;
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (forms.isEmpty())
                forms << text;
            for (const QString &form : qAsConst(forms)) {
                if (form.trimmed().isEmpty() && !source.trimmed().isEmpty()) {
                    gaps.append({context, source, QStringLiteral("empty")});
                    break;
                }
            }
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return gaps;
}

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
};

// Every finished message without plural forms, with its translation as the source gives it.
QList<Message> messagesOf(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, QString(), QString(), QString()};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (numerus || !type.isEmpty()) {
                xml.skipCurrentElement();
                continue;
            }
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en", "ja", "zh", "de"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        const QString path = QStringLiteral(ZW_SOURCE_DIR "/resources/translations/%1.ts").arg(code);
        QString error;
        int messages = 0;
        const QList<Gap> gaps = gapsOf(path, &error, &messages);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages > 0);
        QStringList listed;
        for (const Gap &gap : gaps)
            listed << QStringLiteral("%1 / \"%2\": %3").arg(gap.context, gap.source, gap.why);
        QVERIFY2(gaps.isEmpty(), qPrintable(listed.join(QLatin1Char('\n'))));
    }

    // The catalogue the application loads answers every text as its source translates it, and
    // is stored so that a translator reads it in place rather than from an unpacked copy.
    void embeddedCatalogueAnswersAsItsSource_data()
    {
        everyTextIsTranslated_data();
    }

    void embeddedCatalogueAnswersAsItsSource()
    {
        QFETCH(QString, code);
        const QString embedded = QStringLiteral(":/translations_tavo/%1.qm").arg(code);
        QCOMPARE(QResource(embedded).compressionAlgorithm(), QResource::NoCompression);
        QTranslator translator;
        QVERIFY(translator.load(code, QStringLiteral(":/translations_tavo")));

        QString error;
        const QList<Message> messages =
            messagesOf(QStringLiteral(ZW_SOURCE_DIR "/resources/translations/%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages.size() > 100);
        QStringList wrong;
        for (const Message &message : messages) {
            const QString answer = translator.translate(message.context.toUtf8().constData(),
                                                        message.source.toUtf8().constData(),
                                                        message.comment.isEmpty() ? nullptr
                                                                                  : message.comment.toUtf8().constData());
            if (answer != message.translation)
                wrong << QStringLiteral("%1 / \"%2\": \"%3\"").arg(message.context, message.source, answer);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // The check itself: a small catalogue with one gap of each kind is refused entry by entry.
    void gapsAreFound()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("xx.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
                   "<context><name>Page</name>\n"
                   "<message><source>Done</source><translation>Fertig</translation></message>\n"
                   "<message><source>Open</source><translation type=\"unfinished\"></translation></message>\n"
                   "<message><source>Close</source><translation></translation></message>\n"
                   "<message><source>Old</source><translation type=\"vanished\">Alt</translation></message>\n"
                   "<message numerus=\"yes\"><source>%n items</source><translation>"
                   "<numerusform>%n Eintrag</numerusform><numerusform></numerusform></translation></message>\n"
                   "</context>\n</TS>\n");
        file.close();
        QString error;
        int messages = 0;
        const QList<Gap> gaps = gapsOf(path, &error, &messages);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(messages, 5);
        QStringList found;
        for (const Gap &gap : gaps)
            found << gap.context + QLatin1Char('/') + gap.source + QLatin1Char('/') + gap.why;
        QCOMPARE(found, (QStringList{QStringLiteral("Page/Open/unfinished"), QStringLiteral("Page/Open/empty"),
                                     QStringLiteral("Page/Close/empty"), QStringLiteral("Page/%n items/empty")}));
    }
};

QTEST_MAIN(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"

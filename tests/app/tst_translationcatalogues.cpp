// The translation sources every language is compiled from: each text has its translation.
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message element. Context, source and comment together form the key QTranslator looks a text
// up by, so two messages may share a source and still be different entries.
struct Message {
    QString context;
    QString source;
    QString comment;
    // The translation's type: empty for a finished one, else "unfinished", "vanished", ...
    QString type;
    // Set from numerus="yes"; such a text is looked up with a count, so the plain lookup test
    // passes it by.
    bool numerus = false;
    // The plural forms, or the one translation of a message without them.
    QStringList forms;
};

// Every message of a translation source, in order.
QList<Message> messagesOf(const QString &path, QString *error)
{
    // On failure the list is empty or partial and *error is set; on success *error is left
    // untouched, so callers pass in an empty string and check it before they use the list.
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    // Kept outside the message because a context names itself once, ahead of its messages: every
    // message up to the next name element takes this value.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Start from a blank message, or one without a comment would inherit that of the
            // message before it and be looked up under the wrong key.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Read the type before the loop below moves the reader on: attributes belong to the
            // current start element only.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms sit in numerusform children; a plain translation is text.
            QString text;
            // Walked token by token because readElementText() by default raises an error on child
            // elements such as numerusform. atEnd() also turns true on a parse error, so a
            // truncated file ends the loop.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // With plural forms present, the text gathered is just the whitespace between them and
            // is dropped. Otherwise the text becomes the single form, even when empty:
            // <translation></translation> gives one empty form, so the list always has a first
            // entry and the gap is seen.
            if (message.forms.isEmpty())
                message.forms << text;
            // The message is complete at the end of its translation, so source and comment must
            // stand before it in the file.
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

struct Gap {
    QString context;
    QString source;
    QString why;
};

// Every message whose translation (or one of its plural forms) is unfinished or empty.
QList<Gap> gapsOf(const QList<Message> &messages)
{
    QList<Gap> gaps;
    for (const Message &message : messages) {
        // Entries kept for texts that have left the program need no translation.
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            continue;
        // No continue here: an unfinished message without text is listed twice, as "unfinished"
        // and as "empty".
        if (message.type == QLatin1String("unfinished"))
            gaps.append({message.context, message.source, QStringLiteral("unfinished")});
        for (const QString &form : message.forms) {
            // A translation of spaces alone counts as empty, unless the source itself is blank.
            // The first empty form settles it, so a message with several is listed as "empty"
            // once.
            if (form.trimmed().isEmpty() && !message.source.trimmed().isEmpty()) {
                gaps.append({message.context, message.source, QStringLiteral("empty")});
                break;
            }
        }
    }
    return gaps;
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        // Each code is the base name of both the .ts source and the embedded .qm file.
        for (const char *code : {"en", "ja", "zh", "de"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        const QString path = QStringLiteral(ZW_SOURCE_DIR "/resources/translations/%1.ts").arg(code);
        QString error;
        const QList<Message> messages = messagesOf(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty list has no gaps and would pass the check below without testing anything.
        QVERIFY(!messages.isEmpty());
        const QList<Gap> gaps = gapsOf(messages);
        QStringList listed;
        for (const Gap &gap : gaps)
            listed << QStringLiteral("%1 / \"%2\": %3").arg(gap.context, gap.source, gap.why);
        QVERIFY2(gaps.isEmpty(), qPrintable(listed.join(QLatin1Char('\n'))));
    }

    // The catalogue the application loads answers every text as its source translates it, and
    // is stored so that a translator reads it in place rather than from an unpacked copy.
    void embeddedCatalogueAnswersAsItsSource_data()
    {
        // The same column and rows, so a language added there is checked here too.
        everyTextIsTranslated_data();
    }

    void embeddedCatalogueAnswersAsItsSource()
    {
        QFETCH(QString, code);
        const QString embedded = QStringLiteral(":/translations_tavo/%1.qm").arg(code);
        QCOMPARE(QResource(embedded).compressionAlgorithm(), QResource::NoCompression);
        QTranslator translator;
        // load() adds the .qm suffix itself, which leads to the path checked above.
        QVERIFY(translator.load(code, QStringLiteral(":/translations_tavo")));

        QString error;
        const QList<Message> messages =
            messagesOf(QStringLiteral(ZW_SOURCE_DIR "/resources/translations/%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList wrong;
        int compared = 0;
        for (const Message &message : messages) {
            // Finished texts without plural forms: a plain lookup answers them.
            if (message.numerus || !message.type.isEmpty())
                continue;
            ++compared;
            // The toUtf8() temporaries live until the end of the whole statement, so the pointers
            // are valid during the call. A message without a comment passes null, meaning no
            // disambiguation.
            const QString answer = translator.translate(message.context.toUtf8().constData(),
                                                        message.source.toUtf8().constData(),
                                                        message.comment.isEmpty() ? nullptr
                                                                                  : message.comment.toUtf8().constData());
            if (answer != message.forms.constFirst())
                wrong << QStringLiteral("%1 / \"%2\": \"%3\"").arg(message.context, message.source, answer);
        }
        // Guards against a pass in which the filter above skipped nearly everything.
        QVERIFY(compared > 100);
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
        // Closing flushes the text to disk before messagesOf() opens the file a second time.
        file.close();
        QString error;
        const QList<Message> messages = messagesOf(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // All five are read, the vanished one included; it is gapsOf() that leaves it out.
        QCOMPARE(messages.size(), 5);
        const QList<Gap> gaps = gapsOf(messages);
        QStringList found;
        for (const Gap &gap : gaps)
            found << gap.context + QLatin1Char('/') + gap.source + QLatin1Char('/') + gap.why;
        // In file order: Done is complete, Open is both unfinished and empty, Close is empty, Old
        // is skipped, and the plural text fails on its second form alone.
        QCOMPARE(found, (QStringList{QStringLiteral("Page/Open/unfinished"), QStringLiteral("Page/Open/empty"),
                                     QStringLiteral("Page/Close/empty"), QStringLiteral("Page/%n items/empty")}));
    }
};

QTEST_MAIN(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"

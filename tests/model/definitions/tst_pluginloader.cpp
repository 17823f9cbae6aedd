/*
 * Exercises how definition files become JSON: the bytes are read or deciphered, line comments are
 * cut, include(name) directives are replaced by the text of the named file, and the result is
 * parsed. Each test writes its own small tree of files into a new temporary folder and loads it
 * through the shared m_loader. Much of the code deals with directives that are broken, circular or
 * multiply quickly, which must end in bounded work with {} in place of what was left out. The free
 * functions of the configuration reader are held to the same results.
 */
#include "definitionfixture.h"

#include "model/definitions/configurationreader.h"
#include "model/definitions/pluginloader.h"

#include <QJsonDocument>
#include <QtMath>
#include <QTemporaryDir>
#include <QtTest>

class TestPluginLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stripsLineComments_data();
    void stripsLineComments();
    void readsTxtPlainAndEverythingElseDeciphered();
    void expandsNestedIncludesRelativeToTheIncludingFile();
    void missingIncludeBecomesEmptyObject();
    void commentedOutDirectiveIsIgnored();
    void slashesInsideStringsBreakTheFile();
    void malformedDirectivesEndInBoundedTime_data();
    void malformedDirectivesEndInBoundedTime();
    void includeCyclesEndInBoundedTime();
    void fanOutReadsEachFileOnce_data();
    void fanOutReadsEachFileOnce();
    void shellReaderSharesTheGrammar();
    void processesEventsOncePerFileAtMost();
    void loadedFileCountsAgainstCyclesAndDepth_data();
    void loadedFileCountsAgainstCyclesAndDepth();
    void linkedFileResolvesAgainstTheFolderItIsNamedIn();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A failing QVERIFY returns from this helper only; the calling test carries on, although it is
    // marked as failed. Names may contain folders, which writeDefinitionFile() has to create.
    void write(const QString &name, const QByteArray &text) { QVERIFY(writeDefinitionFile(path(name), text)); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the test object, so a setting such as setProcessEvents(false) stays in
    // force for the tests that run afterwards.
    PluginLoader m_loader;
};

void TestPluginLoader::init()
{
    // Replacing the pointer deletes the previous test's folder, so no file is left that a later
    // include could find by accident.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPluginLoader::stripsLineComments_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("none") << QByteArray("{\"a\": 1}") << QByteArray("{\"a\": 1}");
    QTest::newRow("after a value keeps the line feed")
        << QByteArray("{\n\"a\": 1, // one\n\"b\": 2\n}") << QByteArray("{\n\"a\": 1, \n\"b\": 2\n}");
    QTest::newRow("last line without line feed") << QByteArray("{}\n// end") << QByteArray("{}\n");
    QTest::newRow("several on one text") << QByteArray("//a\n//b\nx//c") << QByteArray("\n\nx");
    // Quotes give no protection: everything from the slashes to the line feed goes, including the
    // closing quote and the comma.
    QTest::newRow("inside a string") << QByteArray("\"http://host\",\n1") << QByteArray("\"http:\n1");
    // The comment starts at the first pair of slashes, so no single slash is left over.
    QTest::newRow("three slashes") << QByteArray("a///b\nc") << QByteArray("a\nc");
    QTest::newRow("single slashes stay") << QByteArray("a/b /c\n/") << QByteArray("a/b /c\n/");
    // The two slashes must be next to each other; a line feed between them keeps both.
    QTest::newRow("slash, line feed, slash") << QByteArray("a/\n/b") << QByteArray("a/\n/b");
    QTest::newRow("comment after a single slash") << QByteArray("1/2//half\n") << QByteArray("1/2\n");
    QTest::newRow("only a comment") << QByteArray("//only") << QByteArray();
    QTest::newRow("empty comment at the end") << QByteArray("x//") << QByteArray("x");
    // The lengths are given because a QByteArray built from a plain literal would stop at the
    // first NUL: 10 bytes go in and 6 come out.
    QTest::newRow("NUL bytes kept") << QByteArray("a\0b//c\0\nd\0", 10) << QByteArray("a\0b\nd\0", 6);
}

void TestPluginLoader::stripsLineComments()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(PluginLoader::stripComments(text), expected);
    QCOMPARE(removeComments(text), expected);
}

void TestPluginLoader::readsTxtPlainAndEverythingElseDeciphered()
{
    write("plain.txt", "{\"kind\": \"plain\"}");
    write("ciphered.set", "{\"kind\": \"ciphered\"}");
    QCOMPARE(m_loader.load(path("plain.txt")).value("kind").toString(), QStringLiteral("plain"));
    QCOMPARE(m_loader.load(path("ciphered.set")).value("kind").toString(), QStringLiteral("ciphered"));

    // A plain file whose name does not end in txt is deciphered, and fails.
    QFile plainSet(path("plainbutnamed.set"));
    QVERIFY(plainSet.open(QIODevice::WriteOnly));
    plainSet.write("{\"kind\": \"plain\"}");
    plainSet.close();
    QVERIFY(m_loader.load(plainSet.fileName()).isEmpty());
    QVERIFY(m_loader.load(path("missing.set")).isEmpty());
    QCOMPARE(PluginLoader::suffix(), QStringLiteral("set"));
}

void TestPluginLoader::expandsNestedIncludesRelativeToTheIncludingFile()
{
    // Directives name files without a suffix, and the loader adds "set". The part in sub/ includes
    // "inner", which must be looked up in sub/ and not beside top.txt.
    write("top.txt", "{ \"part\": include(sub/part), \"list\": [include(item), 3] }");
    // Not valid JSON by itself. The text is inserted as it stands, without its comment, so the
    // array becomes 1, 2, 3 before anything is parsed.
    write("item.set", "1, 2 // the first two\n");
    write("sub/part.set", "{ \"inner\": include(inner) }");
    write("sub/inner.set", "\"from sub\"");
    write("inner.set", "\"from top\""); // must not be picked

    const QJsonObject object = m_loader.load(path("top.txt"));
    QCOMPARE(object.value("part").toObject().value("inner").toString(), QStringLiteral("from sub"));
    QCOMPARE(object.value("list").toArray(), (QJsonArray{1, 2, 3}));
}

void TestPluginLoader::missingIncludeBecomesEmptyObject()
{
    write("top.set", "{ \"a\": include(nothere), \"b\": 1 }");
    const QJsonObject object = m_loader.load(path("top.set"));
    QCOMPARE(object.value("a").toObject(), QJsonObject());
    // Needed besides the comparison above, because toObject() also gives an empty object when the
    // value is missing or has another type.
    QVERIFY(object.value("a").isObject());
    QCOMPARE(object.value("b").toInt(), 1);
    // A directive naming a folder, not a file, counts as missing.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.set"));
    QCOMPARE(m_loader.expandIncludes("include(folder)", m_dir->path()), QByteArray("{}"));
}

void TestPluginLoader::commentedOutDirectiveIsIgnored()
{
    write("part.set", "{\"x\": 1}");
    // Comments are cut before directives are looked for. In the other order, the text of part.set
    // would end up in the result.
    QCOMPARE(m_loader.expandIncludes("[// include(part)\n]", m_dir->path()), QByteArray("[\n]"));
}

void TestPluginLoader::slashesInsideStringsBreakTheFile()
{
    // After stripping, only { "url": "http: is left. That is not valid JSON, so load() gives an
    // empty object.
    write("url.set", "{ \"url\": \"http://example\" }");
    QVERIFY(m_loader.load(path("url.set")).isEmpty());
}

void TestPluginLoader::malformedDirectivesEndInBoundedTime_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    // Without a closing bracket only the opening "include(" is dropped and the rest stays in
    // place. Removing it guarantees progress, so the scan cannot meet the same directive again.
    QTest::newRow("unclosed") << QByteArray("{ \"a\": include(part }") << QByteArray("{ \"a\": part }");
    QTest::newRow("unclosed twice") << QByteArray("include(include(") << QByteArray("");
    QTest::newRow("empty name") << QByteArray("[include()]") << QByteArray("[{}]");
    QTest::newRow("NUL in the name") << QByteArray("[include(ta\0il)]", 16) << QByteArray("[{}]");
    // The file tail.set holds lude(tail), so the replacement together with the "inc" before it
    // spells a new directive. It has to stay as text: inserted text is not scanned again together
    // with what surrounds it.
    QTest::newRow("inserted text completing a directive") << QByteArray("[incinclude(tail)]") << QByteArray("[include(tail)]");
}

void TestPluginLoader::malformedDirectivesEndInBoundedTime()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    write("tail.set", "lude(tail)");
    QCOMPARE(m_loader.expandIncludes(text, m_dir->path()), expected);
}

void TestPluginLoader::includeCyclesEndInBoundedTime()
{
    write("self.set", "[include(self), include(self)]");
    write("a.set", "{ \"b\": include(b) }");
    write("b.set", "{ \"a\": include(a), \"c\": include(a) }");

    // self.set is opened once. Both directives inside it lead back to a file that is still open
    // and become {}.
    QCOMPARE(m_loader.expandIncludes("include(self)", m_dir->path()), QByteArray("[{}, {}]"));
    QCOMPARE(m_loader.lastFilesRead(), 1);
    const QJsonObject a = m_loader.load(path("a.set"));
    QCOMPARE(a.value("b").toObject().value("a").toObject(), QJsonObject());
    QCOMPARE(a.value("b").toObject().value("c").toObject(), QJsonObject());
    // Counts a.set and b.set, so the loaded file is included in the number.
    QCOMPARE(m_loader.lastFilesRead(), 2);

    // A deep but acyclic chain is cut at the depth limit.
    for (int i = 0; i < PluginLoader::maxIncludeDepth + 4; ++i)
        write(QStringLiteral("chain%1.set").arg(i), QStringLiteral("[include(chain%1)]").arg(i + 1).toUtf8());
    const QByteArray chain = m_loader.expandIncludes("include(chain0)", m_dir->path());
    // Every opened file adds one bracket, so the count is the number of levels that were expanded.
    QCOMPARE(chain.count('['), PluginLoader::maxIncludeDepth);
    QVERIFY(chain.contains("{}"));
}

void TestPluginLoader::fanOutReadsEachFileOnce_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("complete");

    // Ten includes per level: 10^depth leaves when every directive re-reads its file.
    QTest::newRow("depth 5, expanded whole") << 5 << true;
    // Whole, this would be 10^9 leaves, so the size limit has to stop the expansion.
    QTest::newRow("depth 9, cut at the size limit") << 9 << false;
}

void TestPluginLoader::fanOutReadsEachFileOnce()
{
    QFETCH(int, depth);
    QFETCH(bool, complete);

    for (int level = 0; level < depth; ++level) {
        const QByteArray child = QStringLiteral("include(level%1)").arg(level + 1).toUtf8();
        QByteArrayList children;
        for (int i = 0; i < 10; ++i)
            children.append(child);
        write(QStringLiteral("level%1.set").arg(level), "[" + children.join(", ") + "]");
    }
    write(QStringLiteral("level%1.set").arg(depth), "7");

    const QByteArray text = m_loader.expandIncludes("include(level0)", m_dir->path());
    // One file per level plus the leaf: 6 reads for depth 5, although the text then holds 100000
    // leaves. A file's text has to be reused after its first read.
    QCOMPARE(m_loader.lastFilesRead(), depth + 1);
    // The limit may be overshot by the pieces still being put together, hence the factor of two.
    QVERIFY(text.size() <= qint64(PluginLoader::maxExpandedSize) * 2);
    if (complete) {
        QCOMPARE(text.count('7'), int(qPow(10, depth)));
        QVERIFY(!text.contains("{}"));
    } else {
        QVERIFY(text.contains("{}"));
        // Cutting puts {} where a directive stood, so brackets and commas around it still match.
        QVERIFY(!QJsonDocument::fromJson(text).isNull()); // still well-formed JSON
    }
}

void TestPluginLoader::shellReaderSharesTheGrammar()
{
    write("config.set", "// start-up\n{ \"flavor\": include(flavor) }");
    write("flavor.set", "\"X\"");
    QCOMPARE(readJsonFile(path("config.set")).value("flavor").toString(), QStringLiteral("X"));
    QCOMPARE(readDefinitionBytes(path("flavor.set")), QByteArray("\"X\""));
    QCOMPARE(expandIncludes("include(flavor)", m_dir->path()), QByteArray("\"X\""));
    QCOMPARE(definitionFileSuffix(), QStringLiteral("set"));
    QCOMPARE(configFilePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/config.set"));
}

void TestPluginLoader::processesEventsOncePerFileAtMost()
{
    write("top.set", "[include(a), include(a)]");
    write("a.set", "1");
    int runs = 0;
    QTimer timer;
    // An interval of 0 fires each time events are processed, so runs counts how often the loader
    // let that happen.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&runs] { ++runs; });
    timer.start();
    // The file holds an array, and load() returns objects only, so the result is empty although
    // the reading succeeded.
    QCOMPARE(m_loader.load(path("top.set")), QJsonObject());
    QVERIFY(runs >= 1);
    QVERIFY(runs <= 3); // three files read

    runs = 0;
    m_loader.setProcessEvents(false);
    QCOMPARE(m_loader.expandIncludes("[include(a)]", m_dir->path()), QByteArray("[1]"));
    // The timer is still active, so zero runs shows that the loader no longer processes events.
    QCOMPARE(runs, 0);
}

// The loaded file itself is one of the open files: an include that leads back to it, by any
// name of the same file, is cut, and it counts towards the depth limit.
void TestPluginLoader::loadedFileCountsAgainstCyclesAndDepth_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("includes itself") << "real.set" << QByteArray(R"({"x":{"y":{}}})");
    // The directive names real.set while the loaded name is link.set. The cycle is found only if
    // open files are compared by the file a link points to.
    QTest::newRow("includes itself, loaded through a link") << "link.set" << QByteArray(R"({"x":{"y":{}}})");
    QTest::newRow("included back from its include") << "a.set" << QByteArray(R"({"b":{"a":{},"n":2}})");
    QTest::newRow("deep chain below it") << "deep.set"
        << QByteArray(R"({"chain":[[[[[[[[[[[[[[[{}]]]]]]]]]]]]]]]})");
    QTest::newRow("no include") << "plain.set" << QByteArray(R"({"p":1})");
    QTest::newRow("no such file") << "missing.set" << QByteArray("{}");
}

void TestPluginLoader::loadedFileCountsAgainstCyclesAndDepth()
{
    QFETCH(QString, loaded);
    QFETCH(QByteArray, expected);

    write("real.set", R"({ "x": { "y": include(real) } })");
    QVERIFY(QFile::link(path("real.set"), path("link.set")));
    write("a.set", R"({ "b": include(b) })");
    write("b.set", R"({ "a": include(a), "n": 2 })");
    write("deep.set", R"({ "chain": include(chain0) })");
    for (int i = 0; i < PluginLoader::maxIncludeDepth + 2; ++i)
        write(QStringLiteral("chain%1.set").arg(i), QStringLiteral("[include(chain%1)]").arg(i + 1).toUtf8());
    write("plain.set", R"({ "p": 1 })");

    const QJsonObject object = m_loader.load(path(loaded));
    // Compared as text, so that each {} shows exactly where an include was cut. QJsonObject keeps
    // its keys sorted, which makes the order predictable.
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact), expected);
}

// One file shared through links by two folders: each link's includes resolve in the link's own
// folder, also when both are reached in one load.
void TestPluginLoader::linkedFileResolvesAgainstTheFolderItIsNamedIn()
{
    // There is no part.set in common/, so resolving against the link's target would give {}
    // instead of a string.
    write("common/shared.set", "include(part)");
    write("rv/part.set", "\"rv\"");
    write("rva/part.set", "\"rva\"");
    QVERIFY(QFile::link(path("common/shared.set"), path("rv/shared.set")));
    QVERIFY(QFile::link(path("common/shared.set"), path("rva/shared.set")));
    // Both links lead to one file. Text kept after the first expansion must not be reused for the
    // second, or "rva" would receive the value meant for "rv".
    write("rv/top.set", R"({ "rv": include(shared), "rva": include(../rva/shared) })");

    const QJsonObject object = m_loader.load(path("rv/top.set"));
    QCOMPARE(object.value("rv").toString(), QStringLiteral("rv"));
    QCOMPARE(object.value("rva").toString(), QStringLiteral("rva"));
    QCOMPARE(readJsonFile(path("rv/top.set")), object);
}

QTEST_GUILESS_MAIN(TestPluginLoader)
#include "tst_pluginloader.moc"

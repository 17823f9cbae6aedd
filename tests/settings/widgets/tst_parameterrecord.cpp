/*
 * Fixes how lists of names are read from JSON and that a record survives being carried in a
 * QVariant. dependsOn() takes the whole rule object and keeps a place for an entry that is not
 * text, while nameList() takes a single value and drops such entries.
 */
#include "settings/widgets/parameterrecord.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestParameterRecord : public QObject
{
    Q_OBJECT

private slots:
    void dependsOn_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one name") << QByteArray(R"({"dependsOn": "a"})") << QStringList{"a"};
        QTest::newRow("array in order") << QByteArray(R"({"dependsOn": ["b", "a"]})") << QStringList{"b", "a"};
        // 3 and null each leave an empty name behind, so three entries give three names and
        // positions are preserved.
        QTest::newRow("non-texts become the empty name") << QByteArray(R"({"dependsOn": ["b", 3, null]})")
                                                         << QStringList{"b", "", ""};
        // A missing key gives a list with one empty name, not an empty list. Only the empty array
        // below gives no names.
        QTest::newRow("absent gives the empty name") << QByteArray(R"({"setValue": "x"})") << QStringList{""};
        QTest::newRow("a number gives the empty name") << QByteArray(R"({"dependsOn": 4})") << QStringList{""};
        QTest::newRow("empty array") << QByteArray(R"({"dependsOn": []})") << QStringList{};
    }

    void dependsOn()
    {
        QFETCH(QByteArray, rule);
        QTEST(ParameterRecord::dependsOn(object(rule.constData())), "names");
    }

    void nameList_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("text") << QByteArray(R"({"writeBefore": "a"})") << QStringList{"a"};
        // The number and the object are dropped without leaving a gap, so four entries give two
        // names.
        QTest::newRow("array keeps texts only") << QByteArray(R"({"writeBefore": ["a", 1, "b", {}]})")
                                                << QStringList{"a", "b"};
        QTest::newRow("absent") << QByteArray(R"({})") << QStringList{};
        QTest::newRow("other type") << QByteArray(R"({"writeBefore": 7})") << QStringList{};
    }

    void nameList()
    {
        QFETCH(QByteArray, block);
        // Looking up a key that is not there gives an undefined value, so the "absent" row shows
        // that nameList() answers that with an empty list.
        QTEST(ParameterRecord::nameList(object(block.constData()).value(QStringLiteral("writeBefore"))), "names");
    }

    // The copy travels through queued connections under both names.
    void isAMetaTypeCopiedWhole()
    {
        ParameterRecord record;
        record.name = "Delay";
        record.visible = false;
        record.defaultCopy = 31;
        record.writeBefore = QStringList{"a"};
        // Wrapping the record in a QVariant copies it through Qt's meta-type system, the same
        // mechanism queued connections use for their arguments.
        const QVariant carried = QVariant::fromValue(record);
        const ParameterRecord back = carried.value<ParameterRecord>();
        QCOMPARE(back.name, QByteArray("Delay"));
        QCOMPARE(back.visible, false);
        QCOMPARE(back.defaultCopy, QVariant(31));
        QCOMPARE(back.writeBefore, QStringList{"a"});
        // Nothing was assigned to this member, so it has to come back null.
        QVERIFY(back.field.isNull());
    }
};

QTEST_MAIN(TestParameterRecord)
#include "tst_parameterrecord.moc"

/*
 * Checks how SafetyProjectFile05 opens, judges, writes and closes project files, using real files
 * on disk. Qt Test runs the private slots as tests and feeds a slot the rows of its namesake
 * ending in _data where one exists. The reading tests take fixture or hand-built bytes, alter
 * them, write them to a path and compare the result of open(), the reported codes and what
 * readSettings() and readAreas() return. The writing tests go through open, the marker if wanted,
 * settings, areas if wanted and close, and then look at the bytes. Reports is bound to the file
 * object before open(), so that codes raised while opening are caught too.
 */
#include <QtTest>

#include "files/common/filesuffixes.h"
#include "files/project/safetyprojectfile05.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "areatablefixture.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "projectfilefixture.h"
#include "emulatorframing.h"


#include <memory>

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

// The frame of the project file: opening, validation by kind, the CRC trailer and safe saving.
class TestSafetyProjectFile05 : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and is deleted together with this object. Several tests use
    // the same path again for each data row, so a test has to write its own content before it
    // reads a path from here.
    QTemporaryDir m_dir;

    QString tempPath(const QString &name) const { return m_dir.filePath(name); }

    // Saves a configuration (its user name set) with the calling order of the project managers.
    bool save(const QString &path, bool scrambled, const QString &userName, QList<int> *codes = nullptr)
    {
        SafetySensorSettings settings;
        settings.generalSetting()->setUserName(userName);
        SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
        Reports reports(&file);
        if (!file.open(path, scrambled))
            return false;
        // The marker has to go out before the settings, because writtenLayout() expects it as the
        // very first line of an rwmkt file. The suffix of the path alone decides whether it is
        // written.
        if (isSuffix(QFileInfo(path).suffix(), rwmktSuffix()))
            file.writeNewAppMarker();
        file.writeSettings(&settings);
        // close() runs before the codes are looked at, so a failure reported only while closing
        // still makes the save count as failed.
        const bool closed = file.close();
        if (codes)
            *codes = reports.codes();
        return closed && reports.codes().isEmpty();
    }

private slots:
    // Qt Test calls this once before the other slots and skips all of them if it fails, so no test
    // runs without a usable folder.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    // Runs once after the last test. masterSlaveResponseTimes() changes the mode held by this
    // process-wide instance, and the instance goes away only here, so a test added after it in
    // this class starts with the changed mode.
    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
    }

    void suffixes()
    {
        const QStringList kinds { rwmSuffix(), rwtSuffix(), rwmkSuffix(), rwmktSuffix(), tplSuffix(), nvbSuffix(),
            nvbjSuffix() };
        // The suffixes are spelled out as literals because they are part of the names of users'
        // files: a changed constant must fail here and not pass unnoticed through the tests that
        // use the functions.
        QCOMPARE(kinds, QStringList({ "rwm", "rwt", "rwmk", "rwmkt", "tpl", "nvb", "nvbj" }));
        // Case is ignored, but the whole suffix has to match: "rwmk" is the start of "rwmkt" and
        // is still another kind.
        QVERIFY(isSuffix(QStringLiteral("RwMkT"), rwmktSuffix()));
        QVERIFY(!isSuffix(QStringLiteral("rwmk"), rwmktSuffix()));
    }

    void trailerFixtures_data()
    {
        // Each row names a fixture, the flag given to open() and a replacement. An empty "before"
        // leaves the bytes alone. "codes" is the exact list of reported codes in their order, so
        // an empty list demands silence even where the file is refused.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QList<int>>("codes");
        const QString plain = QStringLiteral("alice-plain.rwm");
        const QString scrambled = QStringLiteral("alice-scrambled.rwm");
        const QList<int> none;
        const QList<int> trailer { FileErrorResponse::CrcTrailerMissing };
        QTest::newRow("plain as written") << plain << false << QByteArray() << QByteArray() << true << none;
        QTest::newRow("scrambled as written") << scrambled << true << QByteArray() << QByteArray() << true << none;
        // The trailer is found here but its CRC no longer fits the content. Such a file is refused
        // without a code, while CrcTrailerMissing is kept for files in which no trailer is
        // recognised.
        QTest::newRow("plain, one byte changed") << plain << false << QByteArray("Alice") << QByteArray("Alicf")
                                                 << false << none;
        QTest::newRow("scrambled, one byte changed") << scrambled << true << QByteArray("0201") << QByteArray("0301")
                                                     << false << none;
        QTest::newRow("digits changed") << plain << false << QByteArray("DE6A") << QByteArray("DE6B") << false << none;
        // The digits are compared as upper-case text and not as a number: de6a has the same value
        // as DE6A and is still refused.
        QTest::newRow("digits in lower case") << plain << false << QByteArray("DE6A") << QByteArray("de6a") << false
                                              << none;
        QTest::newRow("crc line changed") << plain << false << QByteArray("[CRC]") << QByteArray("[CRX]") << false
                                          << trailer;
        // In a scrambled file the trailer line is scrambled like the rest, with two hexadecimal
        // digits for each character: the five characters of [CRC] take ten digits. Changing the
        // last digit alters only the closing bracket, and that is enough for the trailer not to be
        // recognised.
        QTest::newRow("scrambled crc line changed") << scrambled << true << QByteArray("0c31372f3f")
                                                    << QByteArray("0c31372f3e") << false << trailer;
        // The four digits must be the last bytes of the file. One more line feed after them means
        // that no trailer is found, which is why the missing trailer code is expected and not a
        // silent CRC mismatch.
        QTest::newRow("line feed after the digits") << plain << false << QByteArray("DE6A") << QByteArray("DE6A\n")
                                                    << false << trailer;
        QTest::newRow("scrambled, line feed after the digits") << scrambled << true << QByteArray("6441")
                                                               << QByteArray("6441\n") << false << trailer;
        // open() does not find out by itself whether a file is scrambled. With the wrong flag the
        // trailer line is not recognised, in either direction, and the file is refused as one
        // without a trailer.
        QTest::newRow("scrambled read plain") << scrambled << false << QByteArray() << QByteArray() << false
                                              << trailer;
        QTest::newRow("plain read scrambled") << plain << true << QByteArray() << QByteArray() << false << trailer;
        // A file whose line ends were all turned into CR LF, as some transfers do, still opens.
        // The CRC was made over bare line feeds, so the added carriage returns must not count;
        // carriageReturnIsContent() draws the limits of this.
        QTest::newRow("plain with CRLF") << plain << false << QByteArray("\n") << QByteArray("\r\n") << true << none;
        QTest::newRow("scrambled with CRLF") << scrambled << true << QByteArray("\n") << QByteArray("\r\n") << true
                                             << none;
        // Only two of the four digits are left, so this counts as no trailer and not as a wrong
        // CRC.
        QTest::newRow("cut inside the digits") << plain << false << QByteArray("DE6A") << QByteArray("DE") << false
                                               << trailer;
        QTest::newRow("trailer missing") << plain << false << QByteArray("[CRC]\nDE6A") << QByteArray() << false
                                         << trailer;
    }

    void trailerFixtures()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, scrambled);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, opens);
        QFETCH(QList<int>, codes);
        QByteArray bytes = readBytes(fixturePath(fixture));
        QVERIFY(!bytes.isEmpty());
        if (!before.isEmpty()) {
            // Without this check a fixture that no longer holds the searched text would be tested
            // unchanged, and the row would say nothing. The replacement then acts on every
            // occurrence, which the CR LF rows depend on.
            QVERIFY(bytes.contains(before));
            bytes.replace(before, after);
        }
        const QString path = tempPath(QStringLiteral("trailer.rwm"));
        writeBytes(path, bytes);

        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        Reports reports(&file);
        // The result of open() and the codes are compared separately because they are independent:
        // a file can be refused without a code, and in validationByKind() one opens although a
        // code was reported.
        QCOMPARE(file.open(path, scrambled), opens);
        QCOMPARE(reports.codes(), codes);
        // After a refused open, readSettings() returns null and gives exactly one "not valid"
        // report. That report is counted apart from the codes, whose list was already compared
        // above.
        SafetySensorSettings *settings = file.readSettings();
        QCOMPARE(settings != nullptr, opens);
        if (settings)
            QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Alice"));
        else
            QCOMPARE(reports.notValidCount(), 1);
        // In read mode close() succeeds even when the open was refused.
        QVERIFY(file.close());
    }

    // In this file, taking the "t" out of the user name leaves the CRC as it is: a byte changed
    // into a carriage return must not count as a deleted byte.
    void carriageReturnIsContent_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("userName");
        // The name msJktv was picked for its CRC: msJkv, without the "t", gives the same one. A
        // reader that simply dropped every carriage return would turn msJk\rv into msJkv, find the
        // CRC correct and open a file with a wrong name.
        QTest::newRow("as written") << QByteArray() << QByteArray() << true << QStringLiteral("msJktv");
        // Every line feed gets its carriage return here, and only then are the carriage returns
        // taken as part of the line ends.
        QTest::newRow("CRLF line ends") << QByteArray("\n") << QByteArray("\r\n") << true << QStringLiteral("msJktv");
        QTest::newRow("byte changed into CR") << QByteArray("msJktv") << QByteArray("msJk\rv") << false << QString();
        QTest::newRow("byte changed into LF") << QByteArray("msJktv") << QByteArray("msJk\nv") << false << QString();
        // Between the line feed and the digits a carriage return belongs to no line end, so it
        // counts as a changed byte.
        QTest::newRow("CR before the trailer digits") << QByteArray("]\nE1F7") << QByteArray("]\n\rE1F7") << false
                                                      << QString();
        // Of two carriage returns before a line feed at most one can belong to the line end, so
        // the other one is content and the file is refused.
        QTest::newRow("CR added before CR LF") << QByteArray("msJktv\n") << QByteArray("msJktv\r\r\n") << false
                                               << QString();
        // The "v" itself becomes the carriage return. It now looks like half of a CR LF, but the
        // other lines still end in a bare line feed, and this mixture gives the change away.
        QTest::newRow("byte before a line feed changed into CR") << QByteArray("msJktv\n")
                                                                 << QByteArray("msJkt\r\n") << false << QString();
        // No character of the content is lost here, yet the file is refused: line ends count as
        // converted only if all of them are.
        QTest::newRow("one CR LF among line feeds") << QByteArray("[General]\n") << QByteArray("[General]\r\n")
                                                    << false << QString();
    }

    void carriageReturnIsContent()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, opens);
        QFETCH(QString, userName);
        QByteArray bytes = readBytes(fixturePath(QStringLiteral("cr-collision.rwm")));
        // The rows rely on the exact trailer of this fixture. If the file were checked out with
        // other line ends or made anew with another name, the test stops here and does not judge
        // the wrong bytes.
        QVERIFY(bytes.endsWith("[CRC]\nE1F7"));
        if (!before.isEmpty()) {
            QVERIFY(bytes.contains(before));
            bytes.replace(before, after);
        }
        const QString path = tempPath(QStringLiteral("carriage-return.rwm"));
        writeBytes(path, bytes);
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        Reports reports(&file);
        QCOMPARE(file.open(path, false), opens);
        SafetySensorSettings *settings = file.readSettings();
        QCOMPARE(settings != nullptr, opens);
        // Refused rows carry an empty name that is never compared, as there are no settings to
        // take a name from.
        if (settings)
            QCOMPARE(settings->generalSetting()->userName(), userName);
        QVERIFY(file.close());
    }

    // A file saved with a trailer whose trailer line got a changed byte is refused; the older kinds
    // without any trailer are still judged by their application version.
    void damagedTrailerIsNoOlderFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("scrambled");
        // The number selects the damage: -1 leaves the file whole, 0 replaces the line feed after
        // the trailer line with a space, 1 changes the third byte of that line, 2 turns its second
        // byte into a carriage return and 3 cuts the file just before the line.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("opens");
        // Two suffixes, two ways of writing and five kinds of damage make 20 rows. The tag is put
        // together in a temporary byte array, which is enough because newRow() keeps its own copy
        // of the text.
        for (const QString &suffix : { rwtSuffix(), rwmkSuffix() }) {
            for (const bool scrambled : { false, true }) {
                const QByteArray name = suffix.toLatin1() + (scrambled ? ", scrambled" : ", plain");
                QTest::newRow((name + ", as saved").constData()) << suffix << scrambled << -1 << true;
                QTest::newRow((name + ", trailer line changed").constData()) << suffix << scrambled << 1 << false;
                QTest::newRow((name + ", trailer line end changed").constData()) << suffix << scrambled << 0 << false;
                QTest::newRow((name + ", trailer line into CR").constData()) << suffix << scrambled << 2 << false;
                // With the trailer gone completely nothing of it is left to be found damaged, so
                // the version decides. save() sets no application version, and the file passes as
                // an older one; ownConfigurationCutShortNeverOpens() sets the version and gets the
                // opposite result.
                QTest::newRow((name + ", trailer cut off").constData()) << suffix << scrambled << 3 << true;
            }
        }
    }

    void damagedTrailerIsNoOlderFile()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, scrambled);
        QFETCH(int, change);
        QFETCH(bool, opens);
        // Saved as an rwm file, so the trailer is there whatever the kind writes.
        const QString saved = tempPath(QStringLiteral("with-trailer.rwm"));
        QVERIFY(save(saved, scrambled, QStringLiteral("Bob")));
        QByteArray bytes = readBytes(saved);
        const QByteArray header = scrambled ? QByteArray("0c31372f3f") : QByteArray("[CRC]");
        // The last occurrence is taken because the trailer stands at the end. The position is that
        // of the first byte of the line, so the line feed after it lies 5 bytes further in a plain
        // file and 10 in a scrambled one.
        const int at = bytes.lastIndexOf(header + '\n');
        QVERIFY(at > 0);
        // Each branch changes one byte or cuts the file, and the value -1 matches none of them. In
        // the second branch "y" is used if the byte already is "x", so that the byte is certain to
        // change.
        if (change == 0)
            bytes[at + header.size()] = ' ';
        else if (change == 1)
            bytes[at + 2] = bytes.at(at + 2) == 'x' ? 'y' : 'x';
        else if (change == 2)
            bytes[at + 1] = '\r';
        else if (change == 3)
            bytes.truncate(at);
        // The bytes saved as rwm now get the suffix under test, since it is the name and not the
        // content that tells open() which rules to apply.
        const QString path = tempPath(QStringLiteral("trailer.") + suffix);
        writeBytes(path, bytes);
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        QCOMPARE(file.open(path, scrambled), opens);
        if (opens)
            QCOMPARE(file.readSettings()->generalSetting()->userName(), QStringLiteral("Bob"));
        QVERIFY(file.close());
    }

    // An SD-card or FoE configuration this application wrote, cut anywhere (a card pulled while
    // copying), never opens: read as it stands it would pass for the whole configuration, with
    // what lay past the cut left at its defaults.
    void ownConfigurationCutShortNeverOpens_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<double>("kept");
        for (const bool scrambled : { false, true }) {
            // The shares run from an early cut to one close to the trailer. In a plain file of
            // 10275 bytes, the size of the default configuration, 0.999 gives position 10264,
            // which is the line feed just before [CRC]: everything but the trailer is kept and the
            // file must still be refused.
            for (const double kept : { 0.2, 0.5, 0.9, 0.999 }) {
                QTest::addRow("%s, %g of it", scrambled ? "scrambled" : "plain", kept) << scrambled << kept;
            }
        }
    }

    void ownConfigurationCutShortNeverOpens()
    {
        QFETCH(bool, scrambled);
        QFETCH(double, kept);
        const QString path = tempPath(QStringLiteral("own.rwt"));
        // The path is shared by all rows, so the shortened file of the row before is removed
        // first.
        QFile::remove(path);
        SafetySensorSettings settings;
        // The version is what gives the cut file away: an rwt file that names this application's
        // version but has no trailer is refused. Without this line the file could pass as an older
        // one, as in the "trailer cut off" rows of damagedTrailerIsNoOlderFile().
        settings.generalSetting()->setAppVersion(GeneralSetting::currentAppVersion());
        settings.generalSetting()->setUserName(QStringLiteral("Bob"));
        settings.sensingSetting()->setActiveAreas(7);
        {
            SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
            QVERIFY(file.open(path, scrambled));
            file.writeSettings(&settings);
            QVERIFY(file.close());
        }
        QByteArray bytes = readBytes(path);
        {
            // Whole, it opens.
            SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
            // Proves that the file is good before it is cut, so the refusal further down can only
            // come from the cut.
            QVERIFY(file.open(path, scrambled));
            QCOMPARE(file.readSettings()->sensingSetting()->activeAreas(), 7);
            QVERIFY(file.close());
        }
        // Cut at a line end, as a copy that stopped between two writes leaves it.
        int cut = bytes.lastIndexOf('\n', int(bytes.size() * kept));
        QVERIFY(cut > 0);
        bytes.truncate(cut + 1);
        writeBytes(path, bytes);
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        QVERIFY(!file.open(path, scrambled));
        QVERIFY(!file.readSettings());
    }

    void validationByKind_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QList<int>>("codes");
        const QByteArray alice = readBytes(fixturePath(QStringLiteral("alice-plain.rwm")));
        // Builds a small file without a trailer, in which the version text is the only thing that
        // changes from row to row.
        auto legacy = [](const char *version) {
            return QByteArray("[General]\nUser Name=Bob\nApplication Version=") + version + "\n[Sensing]\n";
        };
        const QList<int> none;
        const QList<int> trailer { FileErrorResponse::CrcTrailerMissing };
        // The literals given to the QString column arrive as QString through the overload Qt Test
        // has for character pointers. Other columns need the exact type, which is why byte arrays
        // are written out as QByteArray.
        QTest::newRow("rwm") << "rwm" << alice << true << none;
        QTest::newRow("RWM") << "RWM" << alice << true << none;
        QTest::newRow("Tpl") << "Tpl" << alice << true << none;
        QTest::newRow("rwt with trailer") << "rwt" << alice << true << none;
        QTest::newRow("rwmk with trailer") << "rwmk" << alice << true << none;
        // For rwm and tpl the trailer is required whatever the version says; the version is of use
        // only to rwt, rwmk and rwmkt.
        QTest::newRow("rwm without trailer") << "rwm" << legacy("Ver_0.0.0:Rev_2663") << false << trailer;
        QTest::newRow("tpl without trailer") << "tpl" << legacy("App:Ver_1.2") << false << trailer;
        QTest::newRow("rwt, Ver_%0:Rev_%1") << "rwt" << legacy("Ver_0.0.0:Rev_2663") << true << trailer;
        // The missing trailer is reported here although the file opens. The limit lies between
        // this row and the one with 1.3: up to 1.2 a file may lack the trailer, from 1.3 on it has
        // to have one.
        QTest::newRow("rwmk, version 1.2") << "rwmk" << legacy("App:Ver_1.2") << true << trailer;
        QTest::newRow("rwmkt, version 0.9") << "rwmkt" << legacy("App:Ver_0.9") << true << trailer;
        QTest::newRow("rwmk, version 1.3") << "rwmk" << legacy("App:Ver_1.3") << false << trailer;
        // The version is read only from a name, ":", a word, "_" and major.minor.
        QTest::newRow("rwmk, 2.0 without a colon") << "rwmk" << legacy("Ver_2.0") << true << trailer;
        QTest::newRow("rwmk, 2.0 without an underscore") << "rwmk" << legacy("App:2.0") << true << trailer;
        QTest::newRow("rwmk, 2 without a minor") << "rwmk" << legacy("App:Ver_2") << true << trailer;
        // This application writes no trailer into the second project kind.
        QTest::newRow("rwmk, this application's version") << "rwmk" << legacy("Ver_3.1.0:Rev_2663") << true << trailer;
        QTest::newRow("rwmkt without marker, this application's version")
            << "rwmkt" << legacy("Ver_3.1.0:Rev_2663") << true << trailer;
        // It writes one into every SD-card and FoE configuration.
        QTest::newRow("rwt, this application's version") << "rwt" << legacy("Ver_3.1.0:Rev_2663") << false << trailer;
        QTest::newRow("RWT, this application's version") << "RWT" << legacy("Ver_3.1.0:Rev_2663") << false << trailer;
        // This text differs from the one this application writes, so here it is the version
        // number, 2.0, that demands the trailer.
        QTest::newRow("RWT, version 2.0") << "RWT" << legacy("App:Ver_2.0") << false << trailer;
        QTest::newRow("rwmkt, no version") << "rwmkt" << QByteArray("[General]\nUser Name=Bob\n") << true << trailer;
        // Without a trailer, a file in which no section of a project is found is none.
        QTest::newRow("rwmk, no section") << "rwmk" << QByteArray("User Name=Bob\n[Other]\nActiveAreas=4\n") << false
                                          << trailer;
        QTest::newRow("rwmk, empty") << "rwmk" << QByteArray() << false << trailer;
        // The section name is broken by a line feed, so neither line is a section header that the
        // reader knows.
        QTest::newRow("rwt, junk") << "rwt" << QByteArray("\x01\xfe[Gen\neral]\n") << false << trailer;
        QTest::newRow("rwmkt, only the areas") << "rwmkt" << QByteArray("[Areas]\n") << true << trailer;
        QTest::newRow("rwmkt marked, trailer") << "rwmkt" << readBytes(fixturePath("marker-trailer.rwmkt")) << true
                                               << none;
        // The marker stands only in files that also get a trailer, so a marked rwmkt file without
        // one must have been cut. In the next row the same bytes open as rwmk, because the marker
        // has a meaning only for the rwmkt suffix.
        QTest::newRow("rwmkt marked, cut before the trailer")
            << "rwmkt" << readBytes(fixturePath("marker-cut.rwmkt")) << false << trailer;
        QTest::newRow("rwmk marked, cut before the trailer")
            << "rwmk" << readBytes(fixturePath("marker-cut.rwmkt")) << true << trailer;
        // The nvb kinds are not validated at all: junk and even an empty file open without a
        // report.
        QTest::newRow("nvb, anything") << "nvb" << QByteArray("junk") << true << none;
        QTest::newRow("NVBJ, empty") << "NVBJ" << QByteArray() << true << none;
        // The content is valid and has a correct trailer, but a suffix that is not one of the
        // project kinds is refused, and no code is reported.
        QTest::newRow("other suffix") << "txt" << alice << false << none;
    }

    void validationByKind()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QFETCH(QList<int>, codes);
        const QString path = tempPath(QStringLiteral("kind.") + suffix);
        writeBytes(path, content);
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        Reports reports(&file);
        QCOMPARE(file.open(path, false), opens);
        QCOMPARE(reports.codes(), codes);
        QCOMPARE(file.isOpen(), opens);
        // The content plays no part here: once a file is open, readSettings() returns an object
        // even for junk or an empty file, and only a refused open gives null.
        QCOMPARE(file.readSettings() != nullptr, opens);
        // A refused file is closed, so the object takes the next file.
        if (!opens)
            QVERIFY(file.open(fixturePath(QStringLiteral("alice-plain.rwm")), false));
    }

    void openErrors()
    {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        Reports reports(&file);
        QVERIFY(!file.open(tempPath(QStringLiteral("missing.rwm")), true));
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::FileNotFound }));

        // The same object is used again after the failed open, which shows that a missing file
        // leaves it ready for the next one.
        QVERIFY(file.open(fixturePath(QStringLiteral("alice-scrambled.rwm")), true));
        // An object holds one file at a time. The path is readable, so the code FileNotAccessible
        // comes from the object being in use and not from the file.
        QVERIFY(!file.open(fixturePath(QStringLiteral("alice-plain.rwm")), false));
        QCOMPARE(reports.codes().last(), int(FileErrorResponse::FileNotAccessible));
        // The refused second open left the first file as it was.
        QCOMPARE(file.readSettings()->generalSetting()->userName(), QStringLiteral("Alice"));
        QVERIFY(file.close());
        QVERIFY(!file.readSettings());
        QCOMPARE(reports.notValidCount(), 1);

        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        Reports writeReports(&writer);
        QVERIFY(!writer.open(tempPath(QStringLiteral("no-such-folder/x.rwm")), true));
        QCOMPARE(writeReports.codes(), QList<int>({ FileErrorResponse::FileNotAccessible }));
        QVERIFY(!writer.readSettings());
        QVERIFY(writer.readAreas().isEmpty());
        // readSettings() and readAreas() each add one report, and the failed open() added none.
        QCOMPARE(writeReports.notValidCount(), 2);

        SafetySensorSettings settings;
        // The object is in read mode and closed, so both calls are turned away as "not valid": two
        // more on top of the one from readSettings() above make three.
        file.writeSettings(&settings);
        file.writeNewAppMarker();
        QCOMPARE(reports.notValidCount(), 3);
        // Writing into a file that is not open fails with code 1.
        writer.writeSettings(&settings);
        // A search in the list is used because it already holds FileNotAccessible from the failed
        // open(). Unlike the closed reader, an object in write mode answers with WriteFailed.
        QVERIFY(writeReports.codes().contains(FileErrorResponse::WriteFailed));
        QVERIFY(!writer.close());
    }

    void writtenLayout_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<bool>("trailer");
        QTest::addColumn<bool>("marker");
        QTest::newRow("rwm scrambled") << "rwm" << true << true << false;
        QTest::newRow("rwm plain") << "rwm" << false << true << false;
        QTest::newRow("rwt scrambled") << "rwt" << true << true << false;
        QTest::newRow("tpl plain") << "tpl" << false << true << false;
        QTest::newRow("rwmkt scrambled") << "rwmkt" << true << true << true;
        QTest::newRow("rwmkt plain") << "rwmkt" << false << true << true;
        // For rwmk neither trailer nor marker is written, so a file of this kind ends with a line
        // feed and a CRC cannot protect it.
        QTest::newRow("rwmk scrambled") << "rwmk" << true << false << false;
        QTest::newRow("rwmk plain") << "rwmk" << false << false << false;
    }

    void writtenLayout()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, scrambled);
        QFETCH(bool, trailer);
        QFETCH(bool, marker);
        const QString path = tempPath(QStringLiteral("layout.") + suffix);
        QVERIFY(save(path, scrambled, QStringLiteral("Carol")));

        const QByteArray bytes = readBytes(path);
        if (scrambled) {
            // Only hexadecimal digits, line feeds and the empty password line.
            for (const char c : bytes)
                QVERIFY(c == '\n' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        }
        // fileLines() gives the readable lines in both cases, so the checks below are the same for
        // scrambled and plain files.
        const QStringList lines = fileLines(path, scrambled);
        QCOMPARE(lines.first() == QLatin1String("[MadeByNewApp]"), marker);
        // Only section headers begin with a bracket, so the filter gives the sections in the order
        // of the file. No area section is expected, as save() writes no areas.
        const QStringList headers = lines.filter(QRegularExpression(QStringLiteral("^\\[")));
        QStringList expected { "[General]", "[EDM]", "[Sensing]", "[Address]", "[NanoSegDisplay]", "[Interlock]",
            "[Muting]", "[ReferenceMonitor]", "[Auxiliary]", "[LaserOffMode]", "[EncoderInput]", "[AreaSequence]",
            "[FRAM]", "[MasterSlave]" };
        if (marker)
            expected.prepend(QStringLiteral("[MadeByNewApp]"));
        if (trailer)
            expected.append(QStringLiteral("[CRC]"));
        QCOMPARE(headers, expected);
        if (trailer) {
            QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("[CRC]"));
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{4}$")).match(lines.last()).hasMatch());
            // The digits end the file without a line feed. The reader insists on this, as the
            // "line feed after the digits" rows of trailerFixtures_data() show.
            QVERIFY(!bytes.endsWith('\n'));
        } else {
            QVERIFY(bytes.endsWith('\n'));
        }

        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        Reports reports(&reader);
        QVERIFY(reader.open(path, scrambled));
        QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Carol"));
        // A code is allowed only for rwmk, which is written without a trailer: reading it back may
        // report the missing trailer and open it all the same.
        QVERIFY(reports.codes().isEmpty() || !trailer);
    }

    // The default configuration (its date fixed) is written byte for byte as the kept file of
    // it: every section, key and value, the size and the CRC trailer.
    void defaultConfigurationAsTheFixture()
    {
        const QString path = tempPath(QStringLiteral("default.rwm"));
        SafetySensorSettings settings;
        settings.generalSetting()->setUserName(QStringLiteral("Undefined"));
        // The date is written into the file, so with a changing date neither the bytes nor the CRC
        // could be compared with a kept file.
        settings.generalSetting()->setDate(QStringLiteral("2024/11/29"));
        {
            SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
            Reports reports(&file);
            QVERIFY(file.open(path, false));
            file.writeSettings(&settings);
            QVERIFY(file.close());
            QCOMPARE(reports.codes(), QList<int>());
        }
        const QByteArray written = readBytes(path);
        const QByteArray fixture = readBytes(fixturePath(QStringLiteral("default-undefined.rwm")));
        // The fixture itself is checked first. If its line ends were converted on the way to disk,
        // it would grow by one byte per line, and the failure would be seen here and not blamed on
        // the writer.
        QCOMPARE(fixture.size(), 10275);
        QCOMPARE(written.size(), fixture.size());
        // The trailer: its section line and the CRC of everything before it.
        QVERIFY(fixture.endsWith("\n[CRC]\nFE8D"));
        // Ten bytes are the five of [CRC], one line feed and four digits. The narrow checks come
        // before the comparison of the whole file because their failures are easier to read than
        // two differing arrays of 10275 bytes.
        QCOMPARE(written.right(10), fixture.right(10));
        const QStringList lines = fileLines(path, false);
        QCOMPARE(lines.indexOf(QStringLiteral("[CRC]")), 295);
        QCOMPARE(lines.size(), 297);
        QCOMPARE(written, fixture);
    }

    void failedSaveKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("abandon");
        QTest::addColumn<QString>("key");
        // Each setting is stored as one line of key, equals sign and value, in Latin-1. Text
        // outside Latin-1, or holding an equals sign or a line end, would not come back as it was,
        // so the writer refuses it, and its message must name the key concerned.
        QTest::newRow("text outside Latin-1") << QString::fromUtf8("山田") << false << "User Name";
        QTest::newRow("text holding =") << "a=b" << false << "User Name";
        QTest::newRow("text holding a line feed") << "a\nb" << false << "User Name";
        QTest::newRow("text holding a carriage return") << "a\rb" << false << "User Name";
        QTest::newRow("abandoned before close") << "Dave" << true << QString();
    }

    void failedSaveKeepsThePreviousFile()
    {
        QFETCH(QString, userName);
        QFETCH(bool, abandon);
        QFETCH(QString, key);
        // A folder of its own is needed, because the last check lists everything in it: one entry
        // must remain, so a temporary file left behind by the failed save would show up.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.rwm"));
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("alice-scrambled.rwm")));
        writeBytes(path, previous);

        SafetySensorSettings settings;
        settings.generalSetting()->setUserName(userName);
        // The object lives on the heap so that the "abandoned" row can destroy it without close()
        // while the path, the folder and the previous bytes are still there to be checked.
        auto file = std::make_unique<SafetyProjectFile05>(SafetyProjectFile05::WriteMode);
        Reports reports(file.get());
        QVERIFY(file->open(path, true));
        file->writeSettings(&settings);
        if (abandon) {
            // Destruction without close() must throw the written data away. The new content
            // replaces the old file only through a successful close().
            file.reset();
        } else {
            // One refused value gives exactly one code, closes the file at once and makes the
            // later close() return false, so a caller who looks only at the result of close()
            // still learns of the failure.
            QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::WriteFailed }));
            QVERIFY2(reports.messages().first().contains(key), qPrintable(reports.messages().first()));
            QVERIFY(!file->isOpen());
            QVERIFY(!file->close());
        }
        QCOMPARE(readBytes(path), previous);
        QCOMPARE(folderEntries(dir.path()), QStringList({ QStringLiteral("kept.rwm") }));
    }

    void trailerCoversEveryByteWritten_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<int>("areas");
        QTest::newRow("rwm scrambled, settings only") << "rwm" << true << 0;
        QTest::newRow("rwm plain, settings only") << "rwm" << false << 0;
        QTest::newRow("rwm scrambled, 12 areas") << "rwm" << true << 12;
        QTest::newRow("rwm plain, 12 areas") << "rwm" << false << 12;
        QTest::newRow("rwmkt scrambled, 5 areas") << "rwmkt" << true << 5;
        QTest::newRow("tpl plain, 3 areas") << "tpl" << false << 3;
    }

    void trailerCoversEveryByteWritten()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, scrambled);
        QFETCH(int, areas);
        AreaTableModel table;
        // The table has one row more than the number of areas, as row 0 is written as well: 12
        // areas give 13 rows and 13 "Area=" lines. With 0 areas the table exists but is never
        // written, and no such line is expected.
        AreaTableFixture::setUp(table, areas + 1);
        for (int row = 0; row <= areas; ++row) {
            table.localArea(row)->setEnabled(true);
            // Each row gets a distance of its own, from 900 in row 0 to 1344 in row 12, so areas
            // that were mixed up or written twice would differ when compared below.
            AreaTableFixture::fillRegion(*table.localArea(row), 0, 900 + 37 * row);
        }
        SafetySensorSettings settings;
        settings.generalSetting()->setUserName(QStringLiteral("Erin"));
        const QString path = tempPath(QStringLiteral("trailer-check.") + suffix);
        {
            SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
            Reports reports(&file);
            QVERIFY(file.open(path, scrambled));
            if (isSuffix(suffix, rwmktSuffix()))
                file.writeNewAppMarker();
            file.writeSettings(&settings);
            if (areas > 0)
                file.writeAreaModel(&table, false);
            QVERIFY(file.close());
            QCOMPARE(reports.codes(), QList<int>());
        }

        const QByteArray bytes = readBytes(path);
        QVERIFY(bytes.size() > 4);
        // The digits are read straight from the raw bytes, for scrambled files too: the four CRC
        // digits are the one part that is not scrambled.
        const QByteArray digits = bytes.right(4);
        // The CRC is worked out independently of the writer, over all bytes as they lie on disk,
        // including the trailer line and its line feed. The number is turned into upper-case text
        // and padded to four places: a CRC of 0x3f would have to read 003F.
        const QByteArray expected = QByteArray::number(EmulatorFraming::crc16Kermit(bytes.left(bytes.size() - 4)), 16)
                                        .toUpper()
                                        .rightJustified(4, '0');
        QCOMPARE(digits, expected);
        const QStringList lines = fileLines(path, scrambled);
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("[CRC]"));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Area=\\d+\\|"))).size(), areas > 0 ? areas + 1 : 0);

        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        AreaTableModel target;
        // The model for reading has a single row, while the file may hold 13 areas. The number of
        // areas returned has to come from the file and not from the model.
        AreaTableFixture::setUp(target, 1);
        reader.setAreaModel(&target);
        QVERIFY(reader.open(path, scrambled));
        QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Erin"));
        if (areas > 0) {
            const QVector<QSharedPointer<AreaObject>> read = reader.readAreas();
            QCOMPARE(read.size(), areas + 1);
            // Comparing the content row by row also checks that the order was kept, not just the
            // number of areas.
            for (int row = 0; row <= areas; ++row)
                QCOMPARE(read.at(row)->content(), table.localArea(row)->content());
        }
    }

    void refusedAreaLeavesThePreviousFile()
    {
        // Areas go to the file one by one; a refusal after the first ones still keeps them out.
        AreaTableModel table;
        AreaTableFixture::setUp(table, 6);
        for (int row = 0; row < 6; ++row)
            AreaTableFixture::fillRegion(*table.localArea(row), 0, 1500);
        // The three bytes are the UTF-8 form of one character, U+5C71, which lies beyond the
        // Latin-1 limit of U+00FF. The area accepts it as a comment, so the refusal happens only
        // when row 4 is written, after rows 0 to 3 went out.
        QVERIFY(table.localArea(4)->setComment(QString::fromUtf8("\xE5\xB1\xB1")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.rwm"));
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("alice-scrambled.rwm")));
        writeBytes(path, previous);

        SafetySensorSettings settings;
        SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
        Reports reports(&file);
        QVERIFY(file.open(path, true));
        file.writeSettings(&settings);
        file.writeAreaModel(&table, false);
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::WriteFailed }));
        // The message has to name the area, since with many areas the user could not tell from the
        // code alone which comment to change.
        QVERIFY2(reports.messages().first().contains(QStringLiteral("area 4")), qPrintable(reports.messages().first()));
        QVERIFY(!file.close());
        QCOMPARE(readBytes(path), previous);
        QCOMPARE(folderEntries(dir.path()), QStringList({ QStringLiteral("kept.rwm") }));
    }

    void saveReplacesThePreviousFile()
    {
        const QString path = tempPath(QStringLiteral("replaced.rwm"));
        // The old file is plain and the new one is scrambled. Opening it as scrambled would fail
        // on the old content, so the open below already proves that the file was replaced.
        writeBytes(path, readBytes(fixturePath(QStringLiteral("alice-plain.rwm"))));
        QVERIFY(save(path, true, QStringLiteral("Erin")));
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path, true));
        QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Erin"));
    }

    void oversizedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        // The column is qint64, and a row has to supply exactly this type, hence the casts. A
        // length of 0 selects the file that is too big as a whole.
        QTest::addColumn<qint64>("lineLength");
        QTest::addColumn<bool>("opens");
        // A sparse file beyond the size limit is refused before anything is read.
        QTest::newRow("rwm beyond the size limit") << "rwm" << qint64(0) << false;
        // Without a trailer the file is judged by its "[General]" section, which cannot be read.
        QTest::newRow("rwmk line beyond the limit") << "rwmk" << qint64(SafetyProjectFile05::MaxLineLength + 10) << false;
        // nvb files are not validated, so the file opens, but the line that is too long is not
        // taken over and the user name stays at its default.
        QTest::newRow("nvb line beyond the limit") << "nvb" << qint64(SafetyProjectFile05::MaxLineLength + 10) << true;
    }

    void oversizedFilesAreRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(qint64, lineLength);
        QFETCH(bool, opens);
        const QString path = tempPath(QStringLiteral("big.") + suffix);
        {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (lineLength == 0) {
                // resize() sets the length without writing the content, so a file one byte over
                // the limit costs neither time nor, on most file systems, disk space.
                QVERIFY(big.resize(SafetyProjectFile05::MaxProjectFileSize + 1));
            } else {
                big.write("[General]\nUser Name=");
                big.write(QByteArray(int(lineLength), 'x'));
                big.write("\n");
            }
        }
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        Reports reports(&file);
        QCOMPARE(file.open(path, false), opens);
        if (opens) {
            SafetySensorSettings *settings = file.readSettings();
            QVERIFY(settings);
            // "Undefined" is the default name. Getting it shows that the long value was dropped as
            // a whole and not cut to the permitted length.
            QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Undefined"));
        }
        // Both limits lead to the same code, even for the file that opens. Other codes, such as
        // that for a missing trailer, may stand beside it, so the list is searched and not
        // compared.
        QVERIFY(reports.codes().contains(FileErrorResponse::FileCannotBeOpened));
        QVERIFY(!reports.messages().filter(QStringLiteral("MiB")).isEmpty());
        QFile::remove(path);
    }

    void masterSlaveResponseTimes_data()
    {
        QTest::addColumn<bool>("check60ms");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("outputsUsed");
        // Two counts of selectable delays tell the models apart: 31 for a single scanner and 4 for
        // the master/slave models.
        QTest::addColumn<int>("onDelays");

        // Master/slave on without the 60 ms check: the master/slave models, for master and slave.
        QTest::newRow("single scanner") << false << false << 0 << true << 31;
        QTest::newRow("master") << false << true << 0 << true << 4;
        QTest::newRow("slave without own outputs") << false << true << 1 << false << 4;
        // With the check, only a slave that does not use its own outputs.
        QTest::newRow("60 ms, master") << true << true << 0 << true << 31;
        QTest::newRow("60 ms, slave with own outputs") << true << true << 2 << true << 31;
        // The check narrows the rule: the mode must be on, the device a slave and its own outputs
        // unused. This row meets all three and gets 4, while the two rows above it each fail one
        // condition and get 31.
        QTest::newRow("60 ms, slave without own outputs") << true << true << 2 << false << 4;
    }

    // The regions of an opened project show the response times of the project's master/slave
    // mode, whatever mode the application was in before.
    void masterSlaveResponseTimes()
    {
        QFETCH(bool, check60ms);
        QFETCH(bool, enabled);
        QFETCH(int, device);
        QFETCH(bool, outputsUsed);
        QFETCH(int, onDelays);

        // A named local lives until the end of the function, so the profile covers the writing of
        // the project as well as the reading.
        const MasterSlaveProfile profile(check60ms);
        QVERIFY(profile.isWritten());

        const QString path = tempPath(QStringLiteral("masterslave.rwm"));
        {
            AreaTableModel table;
            AreaTableFixture::setUp(table, 3);
            for (int row = 0; row < 3; ++row) {
                table.localArea(row)->setEnabled(true);
                AreaTableFixture::fillRegion(*table.localArea(row), 0, 1200);
            }
            SafetySensorSettings settings;
            settings.masterSlaveSetting()->setEnabled(enabled);
            settings.masterSlaveSetting()->setCurrentDevice(device);
            settings.masterSlaveSetting()->setSlaveOutputsUsed(outputsUsed);
            SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
            QVERIFY(file.open(path, false));
            file.writeSettings(&settings);
            file.writeAreaModel(&table, false);
            QVERIFY(file.close());
        }

        // The application was in the other mode before the project is opened.
        PluginsManager::instance()->setMasterSlaveEnabled(!enabled);
        PluginsManager::instance()->setCurrentDevice(0);
        PluginsManager::instance()->setSlaveOutputsUsed(true);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        AreaTableModel target;
        AreaTableFixture::setUp(target, 1);
        reader.setAreaModel(&target);
        QVERIFY(reader.open(path, false));
        QVERIFY(reader.readSettings());
        const QVector<QSharedPointer<AreaObject>> read = reader.readAreas();
        QCOMPARE(read.size(), 3);
        // Row 0 is left out of the comparison, so the delays are checked for rows 1 and 2.
        for (int row = 1; row < 3; ++row)
            QCOMPARE(onDelayCount(*read.at(row)), onDelays);
    }

    void hostileBytesNeverCrash()
    {
        const QByteArray scrambled = readBytes(fixturePath(QStringLiteral("alice-scrambled.rwm")));
        QList<QByteArray> inputs;
        // Every possible cut of a valid scrambled file is tried, from the empty file up to the
        // whole one, so each place at which a reader could run past the end is reached.
        for (int length = 0; length <= scrambled.size(); ++length)
            inputs.append(scrambled.left(length));
        // The fixed seed makes every run use the same noise, so a failure can be repeated.
        QRandomGenerator random(26);
        for (int i = 0; i < 20; ++i) {
            QByteArray noise(int(random.bounded(1, 400)), Qt::Uninitialized);
            for (char &c : noise)
                c = char(random.bounded(256));
            inputs.append(noise);
            // Pure noise seldom contains a section header. Behind a valid start the same bytes get
            // as far as the code that reads the pattern of the encoder section, with an area line
            // without content ahead of it.
            inputs.append(QByteArray("[Areas]\nArea=1|\n[EncoderInput]\nPatternId=0:") + noise);
        }
        const QStringList suffixes { "rwm", "rwmk", "nvb" };
        int opened = 0;
        for (const QByteArray &input : qAsConst(inputs)) {
            for (const QString &suffix : suffixes) {
                // Each input goes through three suffixes and both values of the flag, six files in
                // all. rwm demands a trailer, rwmk can do without one and nvb is not validated, so
                // the bytes get to different depths.
                for (const bool scramble : { false, true }) {
                    const QString path = tempPath(QStringLiteral("hostile.") + suffix);
                    writeBytes(path, input);
                    SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
                    // Refusing is a proper answer to such input. What is tested is that nothing
                    // crashes and that an opened file can still be read and closed.
                    if (!file.open(path, scramble))
                        continue;
                    ++opened;
                    QVERIFY(file.readSettings());
                    file.readAreas();
                    QVERIFY(file.close());
                }
            }
        }
        // If every input were refused, the loop would pass without reading a single one; this
        // makes sure that some got past open().
        QVERIFY(opened > 0);
    }
};

// Supplies main() for this test program. The moc file is included below it because the Q_OBJECT
// class is defined in this source file and not in a header, and the generated code needs the full
// class before it.
QTEST_MAIN(TestSafetyProjectFile05)
#include "tst_safetyprojectfile05.moc"

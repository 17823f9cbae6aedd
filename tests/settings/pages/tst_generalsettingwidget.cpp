/*
 * Checks the general settings page: network addresses, typing filters, the retransmission time,
 * the FSoE address and the flag that records unsaved changes. Tests feed the page a JSON block
 * through setModel(), then act on it either by setters, which bypass the typing validators, or by
 * simulated keys, which do not. The last groups run the page on the shipped definitions, carry its
 * highest retransmission time into a scanner command, and delete the page in the middle of an
 * edit.
 */
#include "settings/pages/generalsettingwidget.h"

#include "device/generators/safetycommandgenerator.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/safetysensorsettings.h"
#include "pagefixture.h"
#include "testwaits.h"
#include "settings/pages/filterinputtext.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <tuple>

namespace {

// Text that does not parse gives an empty object, the same as the block "{}", so a slip in a test
// block shows up as hidden rows and not as a parse error.
QJsonObject generalBlock(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The range comes as separate entries for min and max, and the default of 200 equals the value a
// page has without any block.
const char *const reTransmitBlock = R"({"widget_name": "general", "EthernetInformation": true,
    "EtherReTransmitTime": {"widget_type": "SpinBox", "values": [{"min": 10}, {"max": 1000}],
    "default_value": 200}})";

// Gives null when no child has both this name and type T; a base class such as QWidget will do for
// T when only common properties are needed.
template <class T>
T *child(const QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

// The editor is made from the block, so this gives null until setModel() has brought a widget type
// the page knows. It is found by type inside its container, which exists from the start.
QSpinBox *reTransmitBox(const QWidget &page)
{
    return child<QWidget>(page, "tcpReTransmitTimeWidget")->findChild<QSpinBox *>();
}

// Uses isHidden() because isVisible() is false for every child of a page that was never shown. It
// tells only whether the widget itself is hidden, not whether a parent is.
bool shown(const QWidget &page, const char *name)
{
    return !child<QWidget>(page, name)->isHidden();
}

// Replaces the text by key events, so validators, filters and edit signals take part as they do
// for a user. An empty text leaves the field cleared, and the edit is not finished by Return or a
// focus change.
void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

// Qt Test calls the private slots one by one and runs a slot once for each row of its _data
// namesake. Every test builds a fresh page, so no test depends on values left by another.
class TestGeneralSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    // The "after" column holds what the three getters return once validity has been checked:
    // normalised texts where leading zeros were given in a valid set, and the unchanged input
    // where the set is invalid.
    void addressTable_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("after");
        const QString ip = QStringLiteral("192.168.0.10");
        const QString mask = QStringLiteral("255.255.255.0");
        const QString gw = QStringLiteral("192.168.0.254");
        QTest::newRow("initial") << ip << mask << gw << true << QStringList{ip, mask, gw};
        QTest::newRow("mask not contiguous") << ip << "255.0.255.0" << gw << false
                                             << QStringList{ip, "255.0.255.0", gw};
        // Sharing the network is not enough: a gateway equal to the device's own address is
        // refused.
        QTest::newRow("gateway is the address") << ip << mask << ip << false << QStringList{ip, mask, ip};
        QTest::newRow("other network") << ip << mask << "192.168.1.254" << false
                                       << QStringList{ip, mask, "192.168.1.254"};
        QTest::newRow("zero address") << "0.0.0.0" << mask << gw << false << QStringList{"0.0.0.0", mask, gw};
        QTest::newRow("zero mask") << ip << "0.0.0.0" << gw << false << QStringList{ip, "0.0.0.0", gw};
        QTest::newRow("zero gateway") << ip << mask << "0.0.0.0" << false << QStringList{ip, mask, "0.0.0.0"};
        QTest::newRow("leading zeros") << "010.001.002.003" << mask << "10.1.2.1" << true
                                       << QStringList{"10.1.2.3", mask, "10.1.2.1"};
        QTest::newRow("mask written back") << ip << "255.255.255.000" << gw << true << QStringList{ip, mask, gw};
        QTest::newRow("gateway written back") << ip << mask << "192.168.000.254" << true << QStringList{ip, mask, gw};
        // Invalid texts stay in the fields as they were given; they are neither clamped nor
        // cleared.
        QTest::newRow("part above 255") << "300.1.2.3" << mask << gw << false << QStringList{"300.1.2.3", mask, gw};
        QTest::newRow("five parts") << "1.2.3.4.5" << mask << gw << false << QStringList{"1.2.3.4.5", mask, gw};
        QTest::newRow("unfinished") << "192.168." << mask << gw << false << QStringList{"192.168.", mask, gw};
        QTest::newRow("part not a number") << ip << mask << "192.168.0.x" << false
                                           << QStringList{ip, mask, "192.168.0.x"};
        QTest::newRow("gateway above 255") << ip << mask << "192.168.0.256" << false
                                           << QStringList{ip, mask, "192.168.0.256"};
        // Every mask of leading ones is contiguous; a part with a one after a zero is not.
        const QString near = QStringLiteral("10.0.0.2");
        const QString nearGateway = QStringLiteral("10.0.0.3");
        for (const char *contiguous : {"255.255.255.254", "255.255.255.252", "255.255.255.248", "255.255.255.240",
                                       "255.255.255.224", "255.255.255.192", "255.255.255.128", "255.255.254.0",
                                       "255.255.0.0", "255.0.0.0"}) {
            QTest::addRow("mask %s", contiguous)
                << near << contiguous << nearGateway << true << QStringList{near, contiguous, nearGateway};
        }
        // (The broken part covers the third part, where both addresses hold 0: only the mask
        // itself can make them invalid.)
        for (const char *broken : {"255.255.253.0", "255.255.251.0", "255.255.249.0", "255.255.247.0",
                                   "255.255.241.0", "255.255.239.0", "255.255.225.0", "255.255.223.0",
                                   "255.255.193.0", "255.255.191.0", "255.255.129.0", "255.255.127.0",
                                   "255.255.128.128"}) {
            QTest::addRow("mask %s", broken)
                << near << broken << nearGateway << false << QStringList{near, broken, nearGateway};
        }
        // The network is compared in every part the mask covers.
        const QList<std::tuple<const char *, const char *, const char *, bool>> networks = {
            std::make_tuple("192.168.0.10", "255.255.255.128", "192.168.0.100", true),
            std::make_tuple("192.168.0.10", "255.255.255.128", "192.168.0.200", false),
            std::make_tuple("172.16.0.1", "255.255.0.0", "172.16.9.9", true),
            std::make_tuple("172.16.0.1", "255.255.0.0", "172.17.0.1", false),
            std::make_tuple("10.1.2.3", "255.0.0.0", "10.200.0.1", true),
            std::make_tuple("10.1.2.3", "255.0.0.0", "11.1.2.1", false)};
        for (const auto &network : networks) {
            QTest::addRow("%s/%s via %s", std::get<0>(network), std::get<1>(network), std::get<2>(network))
                << std::get<0>(network) << std::get<1>(network) << std::get<2>(network) << std::get<3>(network)
                << QStringList{std::get<0>(network), std::get<1>(network), std::get<2>(network)};
        }
    }

    // Texts are set by code (files and scanners), past the typing validators.
    void addressTable()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        GeneralSettingWidget page;
        page.setIpAddress(ip);
        page.setSubnetMask(mask);
        page.setDefaultGateway(gateway);
        // This call has to come before the getters are compared, because it is the check that
        // writes the normalised texts back into the fields.
        QTEST(page.isEthernetAddressValid(), "valid");
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QTEST((QStringList{page.ipAddress(), page.subnetMask(), page.defaultGateway()}), "after");
    }

    void addressChangeAndReset()
    {
        GeneralSettingWidget page;
        QVERIFY(!page.isEthernetAddressChanged());
        page.setIpAddress(QStringLiteral("192.168.000.010"));
        QVERIFY(page.isEthernetAddressChanged());
        page.setSubnetMask(QStringLiteral("255.255.0.0"));
        page.setDefaultGateway(QStringLiteral("10.0.0.1"));
        // Reset restores all three defaults at once, even from a gateway outside the network of
        // the address.
        page.resetEthernetAddress();
        QVERIFY(!page.isEthernetAddressChanged());
        QCOMPARE(page.ipAddress(), QStringLiteral("192.168.0.10"));
        QCOMPARE(page.subnetMask(), QStringLiteral("255.255.255.0"));
        QCOMPARE(page.defaultGateway(), QStringLiteral("192.168.0.254"));
    }

    void typingFilters_data()
    {
        QTest::addColumn<int>("extendComment");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("edited");
        // With 0 the space and the # of "A b#c" are both dropped; with 1 only the # is. The later
        // keys "1# " follow the same rule, which gives "1Abc" and "1 A bc".
        QTest::newRow("letters and digits") << 0 << "Abc" << "1Abc";
        QTest::newRow("printable") << 1 << "A bc" << "1 A bc";
    }

    void typingFilters()
    {
        QFETCH(int, extendComment);
        // The position in the list is the version code, so the row's number both selects the
        // version and equals its ExtendComment value. The fixture is declared before the page and
        // therefore outlives it.
        PagePlugins plugins({R"({"ExtendComment": 0})", R"({"ExtendComment": 1})"});
        QVERIFY(plugins.isValid());
        plugins.select(extendComment);
        QCOMPARE(PluginsManager::instance()->extendComment(), extendComment);

        GeneralSettingWidget page;
        page.show();
        QLineEdit *field = child<QLineEdit>(page, "productId");
        QSignalSpy edits(&page, &GeneralSettingWidget::actualProductIdChanged);
        retype(field, QStringLiteral("A b#c"));
        QTEST(field->text(), "typed");
        // The signal must carry the filtered text, not the raw keys.
        QTEST(edits.last().at(0).toString(), "typed");
        QCOMPARE(page.productId(), field->text());

        // Typed in front, the cursor keeps its distance from the end.
        QTest::keyClick(field, Qt::Key_Home);
        const int distance = field->text().size();
        QTest::keyClicks(field, QStringLiteral("1# "));
        QTEST(field->text(), "edited");
        // In the first row "Abc" has 3 characters behind the cursor; after "1Abc" the cursor
        // stands at 1 of 4, again 3 from the end. A filter that simply set the text anew would
        // throw the cursor to the end.
        QCOMPARE(field->text().size() - field->cursorPosition(), distance);
        // The tab, 0x7f and 0x1f are control characters and go in both modes; the tilde is
        // printable and stays only in the extended one.
        QCOMPARE(filterInputText(QStringLiteral("x~\x7f\tyz\x1f")), extendComment ? QStringLiteral("x~yz") : QStringLiteral("xyz"));
    }

    void emptyUserNameBecomesUndefined()
    {
        GeneralSettingWidget page;
        page.show();
        page.activateWindow();
        // Focus events are delivered only in an active window, and the second half of this test
        // relies on one.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QLineEdit *field = child<QLineEdit>(page, "userName");
        page.setUserName(QStringLiteral("Smith"));
        QSignalSpy names(&page, &GeneralSettingWidget::actualUserNameChanged);
        retype(field, QString());
        QCOMPARE(field->text(), QString());
        // While the field is still empty the getter already answers "Undefined"; the field itself
        // takes that text only when the edit is finished, so the user can clear it and type on.
        QCOMPARE(page.userName(), QStringLiteral("Undefined"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QStringLiteral("Undefined"));
        QCOMPARE(names.last().at(0).toString(), QStringLiteral("Undefined"));

        // Focus-out finishes an edit as well.
        retype(field, QString());
        // Moving the focus to another field ends the edit without Return.
        child<QLineEdit>(page, "productId")->setFocus();
        QCOMPARE(field->text(), QStringLiteral("Undefined"));
        QCOMPARE(child<QLineEdit>(page, "productId")->maxLength(), 64);
        QCOMPARE(field->maxLength(), 50);
    }

    void addressTypingIsValidated()
    {
        GeneralSettingWidget page;
        page.show();
        QLineEdit *ip = child<QLineEdit>(page, "ipAddress");
        // Keys are judged one at a time: 2 and 25 can still become part of an address, 256 cannot,
        // so the 6 is refused and 25 stays.
        retype(ip, QStringLiteral("256"));
        QCOMPARE(ip->text(), QStringLiteral("25"));
        // A refused letter does not stop the keys after it: only the a is missing from the result.
        retype(ip, QStringLiteral("10.a1.2.3"));
        QCOMPARE(ip->text(), QStringLiteral("10.1.2.3"));
    }

    void blockTable_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("ethernet");
        QTest::addColumn<bool>("fsoe");
        QTest::newRow("everything") << QByteArray(R"({"EthernetInformation": true, "FSoeInformation": true})")
                                    << true << true;
        QTest::newRow("absent") << QByteArray("{}") << false << false;
        // Only a real JSON boolean counts; the number 1 and the string "true" are treated like an
        // absent key.
        QTest::newRow("wrong types") << QByteArray(R"({"EthernetInformation": 1, "FSoeInformation": "true"})")
                                     << false << false;
        QTest::newRow("false") << QByteArray(R"({"EthernetInformation": false, "FSoeInformation": false})")
                               << false << false;
    }

    void blockTable()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, ethernet);
        QFETCH(bool, fsoe);
        GeneralSettingWidget page;
        page.show();
        // Both parts are shown first and given values other than the defaults, so that the second
        // block has something to keep or to reset.
        page.setModel(generalBlock(R"({"EthernetInformation": true, "FSoeInformation": true})"));
        retype(child<QLineEdit>(page, "ipAddress"), QStringLiteral("10.0.0.5"));
        retype(child<QLineEdit>(page, "defaultGateway"), QStringLiteral("10.0.0.1"));
        page.setFsoeAddress(300);

        page.setModel(generalBlock(block));
        QCOMPARE(shown(page, "addressGroupBox"), ethernet);
        QCOMPARE(shown(page, "fsoeWidget"), fsoe);
        // A part that stays shown keeps what the user entered, while a part that becomes hidden
        // falls back to its defaults. The mask was never touched, so it reads the default in every
        // row.
        QCOMPARE(page.ipAddress(), ethernet ? QStringLiteral("10.0.0.5") : QStringLiteral("192.168.0.10"));
        QCOMPARE(page.defaultGateway(), ethernet ? QStringLiteral("10.0.0.1") : QStringLiteral("192.168.0.254"));
        QCOMPARE(page.subnetMask(), QStringLiteral("255.255.255.0"));
        QCOMPARE(page.fsoeAddress(), fsoe ? 300 : 1);
        // Reset fields still refuse what cannot be an address.
        QLineEdit *ip = child<QLineEdit>(page, "ipAddress");
        QVERIFY(ip->validator());
        // validate() takes both arguments by non-const reference, so they have to be variables.
        QString text = QStringLiteral("256.1.1.1");
        int position = 0;
        QCOMPARE(ip->validator()->validate(text, position), QValidator::Invalid);
    }

    void reTransmitTime()
    {
        GeneralSettingWidget page;
        page.show();
        QCOMPARE(page.etherReTransmitTime(), 200);
        QVERIFY(!shown(page, "tcpReTransmitTimeWarningLabel"));
        // Without an editor the setter has no effect: the value stays at 200 and the page does not
        // count as changed.
        page.setEtherReTransmitTime(50);
        QCOMPARE(page.etherReTransmitTime(), 200);
        QVERIFY(!page.changeState());

        page.setModel(generalBlock(reTransmitBlock));
        // Building the editor from a block is not an edit, so the flag must stay clear.
        QVERIFY(!page.changeState());
        QSpinBox *box = reTransmitBox(page);
        QVERIFY(box);
        QVERIFY(shown(page, "tcpReTransmitTimeParent"));
        QCOMPARE(page.etherReTransmitTime(), 200);
        QCOMPARE(box->minimum(), 10);
        QCOMPARE(box->maximum(), 1000);

        QLabel *warning = child<QLabel>(page, "tcpReTransmitTimeWarningLabel");
        // 99 brings the warning up and the next value, 100, takes it away, which pins the limit
        // between the two.
        page.setEtherReTransmitTime(99);
        QVERIFY(page.changeState());
        QVERIFY(!warning->isHidden());
        QCOMPARE(warning->text(), QStringLiteral("Warning: Settings less than 1 second may affect the network as "
                                                 "network traffic might increase."));
        // The arrow key of the editor is an edit like any other.
        page.setChangeState(false);
        // One step up from 99 gives 100; the flag was cleared just before, so it is this key press
        // that sets it.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(page.etherReTransmitTime(), 100);
        QVERIFY(warning->isHidden());
        QVERIFY(page.changeState());

        // A later block keeps the value; a block without the key hides the row with the default.
        page.setModel(generalBlock(reTransmitBlock));
        // The kept value of 100 differs from the block's default of 200, so a reset by the second
        // block would be noticed.
        QCOMPARE(page.etherReTransmitTime(), 100);
        page.setModel(generalBlock(R"({"EthernetInformation": true})"));
        QVERIFY(!shown(page, "tcpReTransmitTimeParent"));
        QCOMPARE(page.etherReTransmitTime(), 200);
    }

    void unknownEditorKind()
    {
        GeneralSettingWidget page;
        page.setModel(generalBlock(R"({"EthernetInformation": true,
            "EtherReTransmitTime": {"widget_type": "dial", "values": [{"max": 10}], "default_value": 5}})"));
        QVERIFY(!shown(page, "tcpReTransmitTimeParent"));
        // The block's own default of 5 is not taken over when its widget type is unknown: the row
        // stays hidden and the value stays at 200.
        QCOMPARE(page.etherReTransmitTime(), 200);
        QVERIFY(!reTransmitBox(page));
        QVERIFY(!shown(page, "tcpReTransmitTimeWarningLabel"));
    }

    void languageChangeKeepsValues()
    {
        GeneralSettingWidget page;
        page.setModel(generalBlock(reTransmitBlock));
        // Both 150 and 255 differ from the defaults of 200 and 1, so a language change that
        // rebuilt the widgets from defaults would fail here.
        page.setEtherReTransmitTime(150);
        page.setFsoeAddress(255);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Lets the posted language change reach the page before anything is compared.
        QApplication::processEvents();
        QCOMPARE(page.etherReTransmitTime(), 150);
        QCOMPARE(page.fsoeAddress(), 255);
        // Read while the German translator is still installed. It goes through the property system
        // because the box is looked up as a plain QWidget, which has no title() method.
        const QString title = child<QWidget>(page, "addressGroupBox")->property("title").toString();
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
        QVERIFY(title != QStringLiteral("Ethernet information"));
        QVERIFY(!title.isEmpty());
    }

    void fsoeAddress_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("hex");
        QTest::newRow("1") << 1 << "HEX: 0x0001";
        // The hexadecimal text is padded to four upper-case digits: 255 is FF and reads 00FF,
        // while 65535 fills all four.
        QTest::newRow("255") << 255 << "HEX: 0x00FF";
        QTest::newRow("65535") << 65535 << "HEX: 0xFFFF";
    }

    void fsoeAddress()
    {
        QFETCH(int, address);
        GeneralSettingWidget page;
        page.setModel(generalBlock(R"({"FSoeInformation": true})"));
        QCOMPARE(child<QLabel>(page, "fsoeExplanation")->text(), QStringLiteral("(1 - 65535)"));
        // Starts from a value other than the one under test, so that the setter brings a real
        // change: 2 before address 1, otherwise 1. The flag is cleared and the spy attached only
        // afterwards, so this step does not count.
        page.setFsoeAddress(address == 1 ? 2 : 1);
        page.setChangeState(false);
        QSignalSpy spy(&page, &GeneralSettingWidget::fsoeAddressChanged);
        page.setFsoeAddress(address);
        QCOMPARE(page.fsoeAddress(), address);
        QTEST(child<QLabel>(page, "fsoeHex")->text(), "hex");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), address);
        QVERIFY(page.changeState());
    }

    void fsoeSpinBoxByHand()
    {
        GeneralSettingWidget page;
        page.show();
        page.setModel(generalBlock(R"({"FSoeInformation": true})"));
        QSpinBox *box = child<QSpinBox>(page, "fsoeSpinBox");
        QCOMPARE(box->minimum(), 1);
        QCOMPARE(box->maximum(), 65535);
        page.setChangeState(false);
        QSignalSpy spy(&page, &GeneralSettingWidget::fsoeAddressChanged);
        box->setFocus();
        // A fresh page holds 1, the minimum, so one step up gives 2.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QVERIFY(page.changeState());
        QCOMPARE(child<QLabel>(page, "fsoeHex")->text(), QStringLiteral("HEX: 0x0002"));
    }

    // The numbers select the cases of the switch in changeState(), so a new row needs a case of
    // its own; without one nothing is changed and the final check fails.
    void changeState_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("product identity by code") << 0;
        QTest::newRow("user name by hand") << 1;
        QTest::newRow("address by code") << 2;
        QTest::newRow("mask by hand") << 3;
        QTest::newRow("gateway by code") << 4;
        QTest::newRow("address normalised") << 5;
    }

    void changeState()
    {
        QFETCH(int, action);
        GeneralSettingWidget page;
        page.show();
        QVERIFY(!page.changeState());
        page.setModel(generalBlock(R"({"EthernetInformation": true, "FSoeInformation": true})"));
        page.setIpAddress(QStringLiteral("192.168.000.010"));
        page.setChangeState(false);
        QVERIFY(!page.changeState());
        switch (action) {
        case 0: page.setProductId(QStringLiteral("P1")); break;
        case 1: QTest::keyClicks(child<QLineEdit>(page, "userName"), QStringLiteral("x")); break;
        case 2: page.setIpAddress(QStringLiteral("10.0.0.1")); break;
        case 3: QTest::keyClick(child<QLineEdit>(page, "subnetMask"), Qt::Key_Backspace); break;
        case 4: page.setDefaultGateway(QStringLiteral("192.168.0.1")); break;
        case 5: QVERIFY(page.isEthernetAddressValid()); break;
        }
        QVERIFY(page.changeState());
    }

    void shippedDefinitions_data() { addShippedVersionRows(); }

    void shippedDefinitions()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        // Makes the row's model and version current in PluginsManager, as the next two checks
        // confirm, before the block is fetched.
        const ShippedDefinition shipped(model, version);
        QCOMPARE(PluginsManager::instance()->model(), model);
        QCOMPARE(PluginsManager::instance()->versionType(), version);
        const QJsonObject block = currentEditionBlock(QStringLiteral("general"));
        QVERIFY(!block.isEmpty());
        GeneralSettingWidget page;
        page.setModel(block);
        // Ethernet where the firmware has the interface, FSoE for MZC, the retransmission time
        // where the firmware has it.
        const bool ethernet = (model == 0 && (version == 5 || version == 7)) || model == 2;
        // Model 2 shows the addresses in every version, model 0 in versions 5 and 7 only, and
        // model 1 in none.
        QCOMPARE(shown(page, "addressGroupBox"), ethernet);
        QCOMPARE(shown(page, "fsoeWidget"), model == 1);
        const bool reTransmit = model == 2 && version == 2;
        QCOMPARE(shown(page, "tcpReTransmitTimeParent"), reTransmit);
        // Besides being hidden, the row must have no editor at all where the block does not define
        // one.
        QCOMPARE(reTransmitBox(page) != nullptr, reTransmit);
        QCOMPARE(page.etherReTransmitTime(), 200);
        if (reTransmit) {
            // The range has to reach below 100, where the warning applies, and has to include the
            // default of 200.
            QVERIFY(reTransmitBox(page)->minimum() <= 99);
            QVERIFY(reTransmitBox(page)->maximum() >= 200);
        }
    }

    // The retransmission time travels in the address block in two hexadecimal digits: whatever
    // the user can set on the page must reach the scanner, not make the whole write fail.
    void shippedReTransmitTimeFitsTheAddressBlock_data() { addShippedVersionRows(); }

    // Finds the highest value the page lets a user reach, first by keys and then by typing, and
    // passes it to the command generator of the same model and version.
    void shippedReTransmitTimeFitsTheAddressBlock()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        const ShippedDefinition shipped(model, version);
        const QJsonObject block = currentEditionBlock(QStringLiteral("general"));
        if (!block.value(QStringLiteral("EtherReTransmitTime")).isObject())
            QSKIP("no retransmission time on this firmware");
        GeneralSettingWidget page;
        page.setModel(block);
        page.show();
        QSpinBox *box = reTransmitBox(page);
        QVERIFY(box);
        box->setFocus();
        // Page Up moves a spin box by ten steps at a time. The bound of 200 presses ends the loop
        // even if the value never arrives at the maximum, and the comparison below then fails.
        for (int i = 0; i < 200 && box->value() < box->maximum(); ++i)
            QTest::keyClick(box, Qt::Key_PageUp);
        const int highest = page.etherReTransmitTime();
        QCOMPARE(highest, box->maximum());
        box->selectAll();
        // Typing is the other way to get past the maximum; whether digits are refused or the value
        // is corrected, the result may not exceed what the keys reached.
        QTest::keyClicks(box, QStringLiteral("9999"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(page.etherReTransmitTime() <= highest);

        SafetyData::SafetySensorSettings settings;
        settings.ipAddressSetting()->setTCPReTransmissonTime(highest);
        int versionType = version;
        auto sensorModel = SensorTypeInformation::SensorModel(model);
        QObject owner;
        SafetyCommandGenerator *generator = SafetyCommandGeneratorFactory().createGenerator(versionType, sensorModel, &owner);
        QVERIFY(generator);
        const QByteArray payload = generator->writeSettingCommand(SafetyCommandGenerator::IPAddress, &settings, {}, false);
        // An empty payload is how the generator refuses a setting.
        QVERIFY2(!payload.isEmpty(), qPrintable(QStringLiteral("%1 refused").arg(highest)));
        // The value closes the payload in upper-case hexadecimal, padded to two digits: 10 gives
        // 0A and 200 gives C8. The largest value that fits is 255, FF; 256 would need three
        // digits.
        QVERIFY2(payload.endsWith(QByteArray::number(highest, 16).toUpper().rightJustified(2, '0')), payload.constData());
    }

    // A page that goes while the user is in one of its text boxes loses the box's focus in its own
    // destruction: the box's end of editing must not reach the half-destroyed page.
    void destroyedWhileEditingAText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("product id") << "productId";
        QTest::newRow("user name") << "userName";
    }

    void destroyedWhileEditingAText()
    {
        QFETCH(QString, box);
        // Created on the heap so that the test can delete the page while the text box still has
        // the focus.
        auto *page = new GeneralSettingWidget;
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QLineEdit *edit = page->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        // The focus may arrive some time after the click, so the check is repeated until it holds
        // or times out.
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("Bay"));
        // The spies are attached after the typing, which emits signals of its own, so they count
        // only what the destruction sends. They remain usable once the page is gone, unlike the
        // edit pointer.
        QSignalSpy productId(page, &GeneralSettingWidget::actualProductIdChanged);
        QSignalSpy userName(page, &GeneralSettingWidget::actualUserNameChanged);
        delete page;
        QCOMPARE(productId.count() + userName.count(), 0);
    }
};

// QTEST_MAIN supplies the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestGeneralSettingWidget)
#include "tst_generalsettingwidget.moc"

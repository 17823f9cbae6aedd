#include "settings/widgets/freshcomboboxfont.h"

#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"

#include "comboboxlook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// A window at a fixed place holding one settings form, so that two of them put their boxes
// and popup lists at the same spot.
QWidget *formIn(QWidget &window, const QString &form, const QString &kind)
{
    // Without a font of its own the window leaves the form's fonts as they are when it is moved
    // into its scroll area, so its boxes stay without a popup list until they get their font.
    if (!kind.isEmpty())
        window.setFont(fontOfKind(kind));
    window.setGeometry(100, 100, 700, 900);
    auto *layout = new QVBoxLayout(&window);
    QWidget *page = nullptr;
    if (form == QLatin1String("interlock")) {
        auto *interlock = new InterlockSettingWidget(&window);
        interlock->setProtectionCount(5);
        page = interlock;
    } else {
        page = new EDMSettingWidget(&window);
    }
    layout->addWidget(page);
    return page;
}

QList<QComboBox *> boxesOf(QWidget *page)
{
    QList<QComboBox *> boxes = page->findChildren<QComboBox *>();
    std::sort(boxes.begin(), boxes.end(),
              [](QComboBox *a, QComboBox *b) { return a->objectName() < b->objectName(); });
    return boxes;
}

void compareForms(QWidget *page, QWidget *reference)
{
    QCOMPARE(page->sizeHint(), reference->sizeHint());
    QCOMPARE(page->minimumSizeHint(), reference->minimumSizeHint());
    const QList<QComboBox *> boxes = boxesOf(page);
    const QList<QComboBox *> referenceBoxes = boxesOf(reference);
    QCOMPARE(boxes.size(), referenceBoxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes.at(i)->objectName(), referenceBoxes.at(i)->objectName());
        compareComboBoxLooks(comboBoxLook(boxes.at(i)), comboBoxLook(referenceBoxes.at(i)));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("in box ") + boxes.at(i)->objectName()));
    }
}

} // namespace

class TestFreshComboBoxFont : public QObject
{
    Q_OBJECT

private slots:
    // The delay boxes of the settings forms get their font without a popup list, and look and
    // measure as boxes that answered that font change (building their list at once) do, closed
    // and open, whatever the window's font is and when it changes after showing or opening.
    void formBoxesMatchPlainBoxes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shownKind");
        for (const QString &form : {QStringLiteral("interlock"), QStringLiteral("edm")}) {
            const QByteArray name = form.toLatin1();
            QTest::addRow("%s, no window font", name.constData()) << form << "" << "";
            QTest::addRow("%s, no window font, turns bold when shown", name.constData()) << form << "" << "bold larger";
            QTest::addRow("%s, plain window", name.constData()) << form << "plain" << "";
            QTest::addRow("%s, bold larger window", name.constData()) << form << "bold larger" << "";
            QTest::addRow("%s, italic window", name.constData()) << form << "italic" << "";
            QTest::addRow("%s, window turns bold when shown", name.constData()) << form << "plain" << "bold larger";
            QTest::addRow("%s, window turns italic when shown", name.constData()) << form << "bold" << "italic";
        }
    }

    void formBoxesMatchPlainBoxes()
    {
        QFETCH(QString, form);
        QFETCH(QString, kind);
        QFETCH(QString, shownKind);

        QWidget window;
        QWidget *page = formIn(window, form, kind);
        // Where nothing changed the boxes' fonts before, none has built its popup list yet.
        if (kind.isEmpty()) {
            for (QComboBox *box : boxesOf(page))
                QVERIFY2(!box->findChild<QAbstractItemView *>(), qPrintable(box->objectName()));
        }

        // Each box has the font a box beside it given the normal weight the plain way has.
        for (QComboBox *box : boxesOf(page)) {
            QComboBox plain(box->parentWidget());
            QFont normal;
            normal.setBold(false);
            plain.setFont(normal);
            QCOMPARE(box->font(), plain.font());
            QCOMPARE(box->font().resolve(), plain.font().resolve());
            QCOMPARE(box->testAttribute(Qt::WA_SetFont), plain.testAttribute(Qt::WA_SetFont));
        }

        // The reference boxes answer a font change as a box given its font the plain way does.
        QWidget referenceWindow;
        QWidget *reference = formIn(referenceWindow, form, kind);
        for (QComboBox *box : boxesOf(reference)) {
            QEvent change(QEvent::FontChange);
            QApplication::sendEvent(box, &change);
            QVERIFY(box->findChild<QAbstractItemView *>());
        }

        QVERIFY(showBesideReference(window, referenceWindow, shownKind, [page, reference] { compareForms(page, reference); }));
        // Once more after every list was opened and the window's font changed again.
        setFontOfKind(window, referenceWindow, laterFontKind(kind));
        compareForms(page, reference);
    }
};

QTEST_MAIN(TestFreshComboBoxFont)
#include "tst_freshcomboboxfont.moc"

/*
 * Checks a proxy model that shows a source table transposed, so that the source cell at row r,
 * column c appears at proxy row c, column r. Apart from the cases without a source, a test fills a
 * source model, hands it to a proxy and compares the proxy's answers with the matching cells,
 * headers or signals of the source. Tooltips and the background of the state row are the
 * exception: the proxy derives them from whether the source row is confirmed.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include "model/areas/areatablemodel.h"
#include "model/areas/inverterproxymodel.h"

class TestInverterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void withoutSourceModel();
    void mapsIndexesBothWays();
    void invertsOrientationAndHeaders();
    void confirmationToolTipAndStateBackground();
    void forwardsSourceChangesAsTransposed();
};

void TestInverterProxyModel::withoutSourceModel()
{
    // With no source both counts are 0, so index(1, 0) is out of range and comes back invalid. The
    // calls below must cope with that index.
    InverterProxyModel proxy;
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.columnCount(), 0);
    const QModelIndex nowhere = proxy.index(1, 0);
    QVERIFY(!nowhere.isValid());
    // The tooltip is a string variant that happens to be empty, while the header answer is an
    // invalid variant. Callers can tell the two apart.
    QCOMPARE(proxy.data(nowhere, Qt::ToolTipRole), QVariant(QString()));
    QCOMPARE(proxy.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant());
    QVERIFY(!proxy.mapToSource(nowhere).isValid());
}

void TestInverterProxyModel::mapsIndexesBothWays()
{
    AreaTableModel table;
    table.setItemCount(5);
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);
    // The tester checks the model contract when it is built and again on the proxy's change
    // signals, so it has to live until the end of the test.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Five source rows of three columns turn into three rows of five columns.
    QCOMPARE(proxy.rowCount(), 3);
    QCOMPARE(proxy.columnCount(), 5);

    const QModelIndex proxyIndex = proxy.index(2, 4);
    QVERIFY(proxyIndex.isValid());
    // The id is 0 even for row 2, column 4, so the position is carried by row and column alone.
    QCOMPARE(proxyIndex.internalId(), quintptr(0));
    QVERIFY(!proxy.parent(proxyIndex).isValid());
    const QModelIndex sourceIndex = proxy.mapToSource(proxyIndex);
    // Proxy (2, 4) is source (4, 2), and mapping that back must give the index it started from.
    QCOMPARE(sourceIndex, table.index(4, 2));
    QCOMPARE(proxy.mapFromSource(sourceIndex), proxyIndex);

    // Row 3 exists in the source, which has five rows, but not in the proxy, which has three. A
    // bounds check against the untransposed counts would let it through.
    QVERIFY(!proxy.index(3, 0).isValid());
    QVERIFY(!proxy.mapFromSource(QModelIndex()).isValid());

    // Data and flags come from the transposed source cell.
    table.setupReferenceArea(false);
    // Source rows 0 and 3 are proxy columns 0 and 3: the reference area shows its own label, the
    // other one its number.
    QCOMPARE(proxy.data(proxy.index(AbstractAreaTableModel::LabelColumn, 0)).toString(), QStringLiteral("R E F"));
    QCOMPARE(proxy.data(proxy.index(AbstractAreaTableModel::LabelColumn, 3)).toString(), QStringLiteral("3"));
    QCOMPARE(proxy.flags(proxy.index(0, 3)), table.flags(table.index(3, 0)));
}

void TestInverterProxyModel::invertsOrientationAndHeaders()
{
    AreaTableModel table;
    table.setItemCount(2);
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);

    QCOMPARE(table.data(table.index(0, 0), AbstractAreaTableModel::OrientationRole).toInt(), int(Qt::Vertical));
    QCOMPARE(proxy.data(proxy.index(0, 0), AbstractAreaTableModel::OrientationRole).toInt(), int(Qt::Horizontal));
    // An invalid index gets the inverted orientation too, although there is no cell behind it.
    QCOMPARE(proxy.data(QModelIndex(), AbstractAreaTableModel::OrientationRole).toInt(), int(Qt::Horizontal));

    // A source answering horizontal comes out vertical.
    QStandardItemModel horizontal(1, 1);
    // The stored value is the opposite of the table's, which shows that the proxy inverts the
    // answer and does not simply return horizontal.
    horizontal.setData(horizontal.index(0, 0), int(Qt::Horizontal), AbstractAreaTableModel::OrientationRole);
    InverterProxyModel back;
    back.setSourceModel(&horizontal);
    QCOMPARE(back.data(back.index(0, 0), AbstractAreaTableModel::OrientationRole).toInt(), int(Qt::Vertical));

    // Headers are asked with the other orientation: the vertical size hints of the label, state
    // and preview sections become the horizontal ones of the proxy.
    for (int section = 0; section < 3; ++section) {
        // Only the orientation is swapped; the section number stays the same.
        QCOMPARE(proxy.headerData(section, Qt::Horizontal, Qt::SizeHintRole),
                 table.headerData(section, Qt::Vertical, Qt::SizeHintRole));
        QCOMPARE(proxy.headerData(section, Qt::Vertical, Qt::SizeHintRole),
                 table.headerData(section, Qt::Horizontal, Qt::SizeHintRole));
    }
    // If these hints were equal, the loop above could not notice a header taken from the wrong
    // section.
    QVERIFY(table.headerData(0, Qt::Vertical, Qt::SizeHintRole) != table.headerData(1, Qt::Vertical, Qt::SizeHintRole));
}

void TestInverterProxyModel::confirmationToolTipAndStateBackground()
{
    AreaTableModel table;
    table.setItemCount(3);
    // Only source row 2, which is proxy column 2, loses its confirmation; columns 0 and 1 stay as
    // they start.
    table.setForceValid(2, false);
    // A confirmed row shows the dirty color, dark green here, and an unconfirmed one the clean
    // color, yellow.
    table.setDirtyColor(QColor(Qt::darkGreen));
    table.setCleanColor(QColor(Qt::yellow));
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);

    // Rows start confirmed.
    QCOMPARE(proxy.data(proxy.index(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("Area is confirmed"));
    QCOMPARE(proxy.data(proxy.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkGreen));

    // An invalid variant also converts to an empty string, so validity is checked separately from
    // the text.
    const QVariant tip = proxy.data(proxy.index(0, 2), Qt::ToolTipRole);
    QVERIFY(tip.isValid());
    QCOMPARE(tip.toString(), QString());
    QCOMPARE(proxy.data(proxy.index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));

    // Confirming the row again must change both answers. The tooltip is asked in proxy row 2 this
    // time, as it depends on the area and not on the proxy row.
    table.setForceValid(2, true);
    QCOMPARE(proxy.data(proxy.index(2, 2), Qt::ToolTipRole).toString(), QStringLiteral("Area is confirmed"));
    QCOMPARE(proxy.data(proxy.index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkGreen));

    // Rows other than the state row take their background from the source cell.
    QCOMPARE(proxy.data(proxy.index(0, 2), Qt::BackgroundRole), table.data(table.index(2, 0), Qt::BackgroundRole));
    QCOMPARE(proxy.data(proxy.index(2, 2), Qt::BackgroundRole), table.data(table.index(2, 2), Qt::BackgroundRole));

    // Without a source there are no cells of its own: an index of another model stands in.
    InverterProxyModel empty;
    // Its index (1, 0) is valid and lies in the state row, yet with no source to ask, the
    // background falls back to white.
    QStandardItemModel other(3, 3);
    QCOMPARE(empty.data(other.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(empty.data(other.index(1, 0), Qt::ToolTipRole), QVariant(QString()));
}

void TestInverterProxyModel::forwardsSourceChangesAsTransposed()
{
    AreaTableModel table;
    table.setItemCount(3);
    InverterProxyModel proxy;
    proxy.setSourceModel(&table);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    // Source row 2, columns 0 to 2, becomes proxy column 2, rows 0 to 2. Transposing keeps the
    // first corner top left and the second bottom right.
    emit table.dataChanged(table.index(2, 0), table.index(2, 2), {Qt::DisplayRole});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), proxy.index(0, 2));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), proxy.index(2, 2));

    QSignalSpy inserted(&proxy, &QAbstractItemModel::columnsInserted);
    // Growing from 3 to 5 rows must arrive as one insertion of columns 3 to 4, not as one signal
    // per row.
    table.setItemCount(5);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 3);
    QCOMPARE(inserted.at(0).at(2).toInt(), 4);
    QCOMPARE(proxy.columnCount(), 5);

    QSignalSpy moved(&proxy, &QAbstractItemModel::columnsMoved);
    // Moves the last row in front of row 1. Argument 4 of the move signal is the destination,
    // which becomes a column here.
    QVERIFY(table.moveRows(QModelIndex(), 4, 1, QModelIndex(), 1));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(4).toInt(), 1);

    QSignalSpy removed(&proxy, &QAbstractItemModel::columnsRemoved);
    QVERIFY(table.removeRows(1, 2));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(proxy.columnCount(), 3);

    // The spy stores signal arguments as variants, so the type is registered before the spy is
    // built.
    qRegisterMetaType<Qt::Orientation>("Qt::Orientation");
    QSignalSpy header(&proxy, &QAbstractItemModel::headerDataChanged);
    // A change of the horizontal source headers has to be announced for the vertical headers of
    // the proxy.
    emit table.headerDataChanged(Qt::Horizontal, 0, 1);
    QCOMPARE(header.count(), 1);
    QCOMPARE(header.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
}

QTEST_MAIN(TestInverterProxyModel)
#include "tst_inverterproxymodel.moc"

/*
 * Paints single cells of the area table through AreaItemDelegate into 60 by 60 images and compares
 * their pixels with what the model and the preview hand out. paintCell and thumbnailOverWhite
 * start from the same white image in the same format, so their results can be compared whole.
 * initTestCase installs AreaPreview as the table's preview, and Qt Test runs it before the other
 * slots, which fetch previews from their models. Each test fills its own AreaTableModel, and one
 * reads it through InverterProxyModel, where rows and columns change places.
 */
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

#include "areas/areapreview.h"
#include "areas/table/areaitemdelegate.h"
#include "model/areas/areatablemodel.h"
#include "model/areas/inverterproxymodel.h"

namespace {

const QSize cellSize(60, 60);

// The cell painted alone into a white image of its size.
QImage paintCell(const AreaItemDelegate &delegate, const QModelIndex &index, bool selected,
                 const QColor &highlight = QColor(10, 200, 30))
{
    QImage image(cellSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), cellSize);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    // Set for the Active group alone, which fits the State_Active flag above; a highlight looked
    // up in another colour group would not give this colour.
    option.palette.setColor(QPalette::Active, QPalette::Highlight, highlight);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    // Painting ends before the image is handed out, so no painter is still open on it.
    painter.end();
    return image;
}

// The preview's own thumbnail laid over white, as a cell shows it.
QImage thumbnailOverWhite(AreaPreview *preview)
{
    QImage image(cellSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(0, 0), cellSize), preview->image(cellSize));
    painter.end();
    return image;
}

} // namespace

class TestAreaItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stateCellTakesTheRowColour();
    void selectedPreviewShowsHighlightUnderTransparency();
    void transposedPreviewRowIsPaintedAsPreviews();
    void sizeHintsComeFromTheModel();
};

void TestAreaItemDelegate::initTestCase()
{
    AreaPreview::installAsAreaTablePreview();
}

void TestAreaItemDelegate::stateCellTakesTheRowColour()
{
    AreaTableModel model;
    model.setItemCount(3);
    AreaItemDelegate delegate;
    const QModelIndex state = model.index(1, AbstractAreaTableModel::StateColumn);
    const QColor colour = state.data(Qt::BackgroundRole).value<QColor>();
    QVERIFY(colour.isValid());
    // White would look the same as a cell that was never painted.
    QVERIFY(colour != QColor(Qt::white));
    // Painted as selected on purpose: the row colour has to win over the highlight from the first
    // pixel to the last, which is 59 in a cell of 60.
    const QImage image = paintCell(delegate, state, true);
    QCOMPARE(image.pixelColor(0, 0), colour);
    QCOMPARE(image.pixelColor(30, 30), colour);
    QCOMPARE(image.pixelColor(59, 59), colour);
}

void TestAreaItemDelegate::selectedPreviewShowsHighlightUnderTransparency()
{
    AreaTableModel model;
    model.setItemCount(3);
    AreaItemDelegate delegate;
    const QModelIndex cell = model.index(1, AbstractAreaTableModel::PreviewColumn);
    auto *preview = cell.data(AbstractAreaTableModel::PreviewRole).value<AreaPreview *>();
    QVERIFY(preview);
    const QImage thumbnail = preview->image(cellSize);
    // A corner of the thumbnail is transparent; its centre lines are not.
    QCOMPARE(qAlpha(thumbnail.pixel(2, 2)), 0);

    const QColor highlight(10, 200, 30);
    const QImage selected = paintCell(delegate, cell, true, highlight);
    QCOMPARE(selected.pixelColor(2, 2), highlight);
    const QImage plain = paintCell(delegate, cell, false, highlight);
    QCOMPARE(plain.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(plain, thumbnailOverWhite(preview));
    // Two empty images would pass the comparison above as well, so the plain cell must also differ
    // from bare white.
    QImage blank(cellSize, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QVERIFY(plain != blank);
}

void TestAreaItemDelegate::transposedPreviewRowIsPaintedAsPreviews()
{
    AreaTableModel model;
    model.setItemCount(3);
    InverterProxyModel proxy;
    proxy.setSourceModel(&model);
    AreaItemDelegate delegate;
    // Indices are swapped behind the proxy: the preview column is now the row, and 2 is the area.
    const QModelIndex cell = proxy.index(AbstractAreaTableModel::PreviewColumn, 2);
    QCOMPARE(cell.data(AbstractAreaTableModel::OrientationRole).toInt(), int(Qt::Horizontal));
    auto *preview = cell.data(AbstractAreaTableModel::PreviewRole).value<AreaPreview *>();
    QVERIFY(preview);
    QCOMPARE(paintCell(delegate, cell, false), thumbnailOverWhite(preview));
    // The expected colour is paintCell's default highlight, seen through the transparent corner of
    // the thumbnail.
    QCOMPARE(paintCell(delegate, cell, true).pixelColor(2, 2), QColor(10, 200, 30));

    // The state row of the transposed table is a colour.
    const QModelIndex state = proxy.index(AbstractAreaTableModel::StateColumn, 2);
    QCOMPARE(paintCell(delegate, state, false).pixelColor(30, 30), state.data(Qt::BackgroundRole).value<QColor>());
}

void TestAreaItemDelegate::sizeHintsComeFromTheModel()
{
    AreaTableModel model;
    model.setItemCount(2);
    model.setPreviewFieldWidth(77);
    AreaItemDelegate delegate;
    QStyleOptionViewItem option;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(1, column);
        QCOMPARE(delegate.sizeHint(option, index), index.data(Qt::SizeHintRole).toSize());
    }
    // Previews are square, so a field width of 77 gives 77 by 77.
    QCOMPARE(delegate.sizeHint(option, model.index(1, AbstractAreaTableModel::PreviewColumn)), QSize(77, 77));
}

QTEST_MAIN(TestAreaItemDelegate)
#include "tst_areaitemdelegate.moc"

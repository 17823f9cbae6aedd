/*
 * Keeps a list of shared pattern records and presents them to views as rows of two-line text. Rows
 * come and go only through insertRows and removeRows, so attached views hear of each change;
 * setPatternCount is built on both. Editors fetch a record with pattern, while setUseType changes
 * one and announces the new text.
 */
#include "encoder/patternlist/encoderpatternmodel.h"

#include <QFontMetrics>
#include <QSize>

EncoderPatternModel::EncoderPatternModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_font(QStringLiteral("Arial"), 12)
{
}

EncoderPatternModel::~EncoderPatternModel() = default;

int EncoderPatternModel::rowCount(const QModelIndex &) const
{
    return m_patterns.size();
}

QVariant EncoderPatternModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_patterns.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return tr("Pattern %1").arg(index.row() + 1) + QLatin1Char('\n')
            + useTypeText(m_patterns.at(index.row())->type());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::SizeHintRole: {
        // The width comes from a fixed, untranslated string, so the hint stays the same in each
        // language; twice the font height makes room for both lines.
        const QFontMetrics metrics(m_font);
        const QString widest = QStringLiteral("Encoder input    ");
        return QSize(metrics.horizontalAdvance(widest), metrics.height() * 2);
    }
    default:
        return QVariant();
    }
}

bool EncoderPatternModel::insertRows(int row, int count, const QModelIndex &)
{
    if (row < 0 || row > m_patterns.size() || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // Each new row gets a record of its own; inserting one pointer count times would make the rows
    // share their settings.
    for (int i = 0; i < count; ++i)
        m_patterns.insert(row + i, QSharedPointer<EncoderPatternSetting>::create());
    endInsertRows();
    return true;
}

bool EncoderPatternModel::removeRows(int row, int count, const QModelIndex &)
{
    if (row < 0 || count < 1 || row + count - 1 >= m_patterns.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_patterns.remove(row, count);
    endRemoveRows();
    return true;
}

QSharedPointer<EncoderPatternSetting> EncoderPatternModel::pattern(int row) const
{
    if (row < 0 || row >= m_patterns.size())
        return QSharedPointer<EncoderPatternSetting>();
    return m_patterns.at(row);
}

// Grows or shrinks at the end, so the remaining rows keep their records. With 5 rows, a count of 3
// calls removeRows(3, 2), and a negative count empties the list.
void EncoderPatternModel::setPatternCount(int count)
{
    const int rows = m_patterns.size();
    if (count < rows)
        removeRows(qMax(0, count), rows - qMax(0, count));
    else if (count > rows)
        insertRows(rows, count - rows);
}

// Nothing here listens to the records, so a type set directly on one leaves the views unnotified.
void EncoderPatternModel::setUseType(int index, UseType type)
{
    if (index < 0 || index >= m_patterns.size())
        return;
    m_patterns.at(index)->setType(type);
    const QModelIndex cell = this->index(index, 0);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

QString EncoderPatternModel::useTypeText(int type) const
{
    switch (type) {
    case 0: return tr("Not Used");
    case 1: return tr("Static input");
    case 2: return tr("Encoder input");
    default: return QString();
    }
}

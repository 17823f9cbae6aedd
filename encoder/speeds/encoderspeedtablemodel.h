/*
 * Keeps the speed ranges as records in one vector and offers them to Qt views as an editable
 * table, while the row getters and setters give other code direct access to the same data. Limits,
 * area count and colours are properties with change signals, so bound views can follow them.
 * Setting a from or to speed can change other cells as well as the addressed one, so callers
 * should read the speeds again after such a call.
 */
#pragma once

#include "model/records/encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QVector>

// The velocity ranges of one encoder pattern in two-input mode: contiguous ascending from/to
// velocities (cm/s), each with the area selected while the speed lies in it.
class EncoderSpeedTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int divisorCount READ divisorCount WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(int minSpeed READ minSpeed WRITE setMinSpeed NOTIFY minSpeedChanged)
    Q_PROPERTY(int maxSpeed READ maxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY disabledColorChanged)
    Q_PROPERTY(QColor warningColor READ warningColor WRITE setWarningColor NOTIFY warningColorChanged)

public:
    // The numbers run from 0 without a gap, so ColumnCount, one past the last column, equals the
    // number of columns. A new column belongs before it, and the explicit values then have to be
    // renumbered by hand.
    enum SpeedTableColumn { FromSpeedColumn = 0, ToSpeedColumn = 1, AreaColumn = 2, ColumnCount = 3 };

    explicit EncoderSpeedTableModel(QObject *parent = nullptr);
    ~EncoderSpeedTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int divisorCount() const { return m_divisorCount; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    int areaCount() const { return m_areaCount; }
    QColor disabledColor() const { return m_disabledColor; }
    QColor warningColor() const { return m_warningColor; }
    bool isMinSpeedLowEnabled() const { return m_minSpeedLowEnabled; }
    bool isMaxSpeedHighEnabled() const { return m_maxSpeedHighEnabled; }

    // -1 for a row outside the table.
    qint32 fromSpeed(int row) const;
    qint32 toSpeed(int row) const;
    int selectArea(int row) const;
    QList<qint32> fromSpeeds() const;
    QList<qint32> toSpeeds() const;
    QList<int> selectAreas() const;
    // Returns the vector by value: changing the result leaves the model's own rows as they are.
    QVector<EncoderSpeedArgs> speedArgs() const { return m_rows; }
    bool isLocked(const QModelIndex &index) const;
    bool hasSpeedWarning(const QModelIndex &index) const;

public slots:
    void setDivisorCount(int count);
    void setSpeedArgs(const QVector<EncoderSpeedArgs> &args);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setContent(const QString &content);
    void setAreaCount(int count);
    // Raises the row's to velocity to the new from when it lay below.
    void setFromSpeed(int row, qint32 speed);
    // Every later row then starts one above the row before it, its to raised when below.
    void setToSpeed(int row, qint32 speed);
    void setSelectArea(int row, int area);
    void setDisabledColor(const QColor &color);
    void setWarningColor(const QColor &color);
    // The comments have a change signal but no public getter, so a listener gets the list from the
    // signal's argument.
    void setAreaComments(const QStringList &comments);
    void setMinSpeedLowEnabled(bool enabled);
    void setMaxSpeedHighEnabled(bool enabled);

signals:
    void divisorCountChanged(int count);
    void minSpeedChanged(int speed);
    void maxSpeedChanged(int speed);
    void areaCountChanged(int count);
    void disabledColorChanged(const QColor &color);
    void warningColorChanged(const QColor &color);
    void areaCommentsChanged(const QStringList &comments);

private:
    // With n rows the valid numbers are 0 to n - 1. An empty table therefore has no valid row, and
    // the row -1 of an invalid QModelIndex is refused too.
    bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void announce(int row, int column, const QVector<int> &roles = {});
    QString areaComment(int area) const;

    int m_divisorCount = 0;
    // The default limits are symmetric about zero, since a negative speed is a valid one: -2000 to
    // 2000 cm/s is 20 m/s in either direction.
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    // Two different separators let a text be split into rows first and into fields afterwards.
    // Neither character can occur inside a whole number, even a negative one.
    const QString m_rowSeparator = QStringLiteral("\n");
    const QString m_fieldSeparator = QStringLiteral(":");
    // The base class requires any change in the number of rows to be enclosed in its begin and end
    // calls, or attached views keep stale indexes.
    QVector<EncoderSpeedArgs> m_rows;
    int m_areaCount = 0;
    QColor m_disabledColor{QStringLiteral("#C0C0C0")};
    QColor m_warningColor{Qt::red};
    QStringList m_areaComments;
    // Unlike the limits, these two flags have no property and no change signal, so dependent code
    // must read the getters again after a change.
    bool m_minSpeedLowEnabled = false;
    bool m_maxSpeedHighEnabled = false;
};

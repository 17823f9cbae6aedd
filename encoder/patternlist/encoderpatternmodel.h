#pragma once

#include "model/records/encoderpatternsetting.h"
#include "model/records/usetype.h"

#include <QAbstractListModel>
#include <QFont>
#include <QSharedPointer>
#include <QVector>

// The encoder patterns of a configuration, one row each, shown as "Pattern N" with the use type
// on a second line. The model owns the records; an editor holding one keeps it alive.
class EncoderPatternModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit EncoderPatternModel(QObject *parent = nullptr);
    ~EncoderPatternModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Null for a row outside the list.
    QSharedPointer<EncoderPatternSetting> pattern(int row) const;

public slots:
    void setPatternCount(int count);
    void setUseType(int index, UseType type);

private:
    QString useTypeText(int type) const;

    QVector<QSharedPointer<EncoderPatternSetting> > m_patterns;
    QFont m_font;
};

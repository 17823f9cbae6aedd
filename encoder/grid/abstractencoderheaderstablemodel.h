/*
 * Declares the base model for a speed range shown in three parts, with its values, editable
 * switches and error flags. A subclass supplies the row and column counts, partOf and setToSpeed.
 * The base class then answers the view's queries and routes its edits.
 */
#pragma once

#include "model/records/encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>

// One speed section of a grid header as three parts: the from value, the separator "~" and the
// to value. Parts that may not be edited are drawn grey, flagged values red.
class AbstractEncoderHeadersTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // These values name parts, not rows or columns; partOf makes the translation.
    enum Part { FromPart = 0, SeparatorPart = 1, ToPart = 2 };

    explicit AbstractEncoderHeadersTableModel(QObject *parent = nullptr);
    ~AbstractEncoderHeadersTableModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    virtual void setFromSpeed(int speed);
    // There is no default because the place of the to cell is the subclass's choice; the override
    // also has to emit dataChanged for it.
    virtual void setToSpeed(int speed) = 0;
    virtual bool hasError(int part) const;
    virtual QColor partBackground(int part) const;
    virtual int partOf(const QModelIndex &index) const = 0;

    // Returns a copy, so changing it does not affect the model.
    EncoderSpeedArgs speed() const { return m_speed; }
    int fromSpeed() const { return m_speed.fromSpeed; }
    int toSpeed() const { return m_speed.toSpeed; }
    bool isFromEditable() const { return m_fromEditable; }
    bool isToEditable() const { return m_toEditable; }
    bool hasFromError() const { return m_fromError; }
    bool hasToError() const { return m_toError; }
    // This setter and the three below emit no dataChanged, so a view shows the new state only once
    // it repaints.
    void setFromEditable(bool editable) { m_fromEditable = editable; }
    void setToEditable(bool editable) { m_toEditable = editable; }
    void setFromError(bool error) { m_fromError = error; }
    void setToError(bool error) { m_toError = error; }

protected:
    // A subclass that writes here directly has to emit dataChanged itself.
    EncoderSpeedArgs m_speed;

private:
    QColor m_disabledColor;
    QColor m_errorColor;
    bool m_fromEditable = true;
    bool m_toEditable = true;
    bool m_fromError = false;
    bool m_toError = false;
};

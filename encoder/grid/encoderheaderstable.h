#pragma once

#include "model/records/encoderspeedargs.h"

#include <QPointer>
#include <QTableView>

class AbstractEncoderHeadersTableModel;
class EncoderHeadersTableDelegate;

// The editable cell on top of one grid header section: from, "~" and to, stacked for a
// horizontal header and side by side for a vertical one. Its size is fixed by its parts.
class EncoderHeadersTable : public QTableView
{
    Q_OBJECT

public:
    EncoderHeadersTable(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~EncoderHeadersTable() override;

    // The fixed size of a cell of the orientation made without a parent, found without making
    // one: the headers size their sections by it.
    static QSize parentlessSize(Qt::Orientation orientation);
    // The default row height of a plain parentless table view, found without making one where
    // that gives the same height.
    static int plainTableRowHeight();

    EncoderSpeedArgs speedArgs() const;
    int fromSpeed() const;
    int toSpeed() const;
    // With suppress, no speedChanged results.
    void setFromSpeed(int value, bool suppress);
    void setToSpeed(int value, bool suppress);
    void setFromMinimum(int value);
    void setFromMaximum(int value);
    void setToMinimum(int value);
    void setToMaximum(int value);
    void setFromEditable(bool editable);
    void setToEditable(bool editable);
    void setFromError(bool error);
    void setToError(bool error);

    AbstractEncoderHeadersTableModel *headersModel() const { return m_model; }
    EncoderHeadersTableDelegate *headersDelegate() const { return m_delegate; }

signals:
    void speedChanged();

private:
    QPointer<AbstractEncoderHeadersTableModel> m_model;
    QPointer<EncoderHeadersTableDelegate> m_delegate;
};

#pragma once

#include "model/records/encoderspeedargs.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVector>

class AngularSpeedTableCornerWidget;
class EncoderAngularSpeedTableDelegate;
class EncoderAngularSpeedTableModel;
class EncoderVelocityHeader;

// The area grid of an encoder pattern in four-input mode: descending velocity rows against
// ascending angular velocity columns, each cell choosing an area or none. The headers edit the
// ranges; the cell of the calculator's point is marked; the grid travels to and from the
// clipboard as text.
class EncoderAngularSpeedTable : public QTableView
{
    Q_OBJECT

public:
    explicit EncoderAngularSpeedTable(QWidget *parent = nullptr);
    ~EncoderAngularSpeedTable() override;

    void setVelocitySpeeds(const QVector<EncoderSpeedArgs> &speeds);
    void setAngularVelocitySpeeds(const QVector<EncoderSpeedArgs> &speeds);
    QVector<EncoderSpeedArgs> velocitySpeeds() const;
    QVector<EncoderSpeedArgs> angularVelocitySpeeds() const;
    void setVelocityMinimum(int minimum);
    void setVelocityMaximum(int maximum);
    void setSelectAreaAtSpeed(int velocity, int angularVelocity, int area);
    void setCalculationSpeed(bool shown, int velocity, int angularVelocity);
    void updateZeroSpeedCell();
    QList<QList<EncoderSpeedArgs> > selectAreasList() const;
    QString clipboardText() const;
    // Reads the text into the grid's current shape; missing or unreadable values count as
    // speed 0 and no area.
    bool pasteClipboardText(const QString &text);

    int rowCountSet() const { return m_rowCount; }
    int columnCountSet() const { return m_columnCount; }
    EncoderAngularSpeedTableModel *gridModel() const;
    EncoderAngularSpeedTableDelegate *gridDelegate() const;
    EncoderVelocityHeader *velocityHeader() const { return m_verticalHeader; }
    EncoderVelocityHeader *angularVelocityHeader() const { return m_horizontalHeader; }
    AngularSpeedTableCornerWidget *cornerWidget() const;

public slots:
    void setAreaComments(const QStringList &comments);
    void setRowCount(int count);
    void setColumnCount(int count);
    void setAreaCount(int areaCount);
    void setSelectAreas(const QList<int> &areas, int column);
    void setSelectAreas(const QList<QList<EncoderSpeedArgs> > &areas);
    void setSelectAreas(const QVector<QVector<EncoderSpeedArgs> > &areaArgs);
    void setSelectArea(int row, int column, int area);

signals:
    void encoderSpeedChanged();
    void encoderAngularSpeedChanged();
    void encoderAreaChanged();
    void setTableToCalclationSpeed(int velocity, int angleVelocity);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void onHeaderChanged();
    void onAreaComboChanged(int index);
    void emitAllChanged();

    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_areaCount = 0;
    QPointer<EncoderAngularSpeedTableModel> m_model;
    QPointer<EncoderAngularSpeedTableDelegate> m_delegate;
    EncoderVelocityHeader *m_horizontalHeader = nullptr;
    EncoderVelocityHeader *m_verticalHeader = nullptr;
    QPointer<AngularSpeedTableCornerWidget> m_corner;
    bool m_calculationShown = false;
    int m_calculationVelocity = 0;
    int m_calculationAngularVelocity = 0;
};

#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

class EncoderSpeedTableDelegate;
class EncoderSpeedTableModel;

// The velocity table of one encoder pattern in two-input mode: contiguous ascending velocity
// ranges, each with an area. Changing the row count splits or joins ranges so they stay
// contiguous inside the limits; the rows travel to and from the clipboard as text.
class EncoderSpeedTable : public QTableView
{
    Q_OBJECT

public:
    explicit EncoderSpeedTable(QWidget *parent = nullptr);
    ~EncoderSpeedTable() override;

    int rowCount() const;
    QList<qint32> fromSpeeds() const;
    QList<qint32> toSpeeds() const;
    QList<int> selectAreas() const;
    // -1 for a row outside the table.
    qint32 fromSpeed(int row) const;
    qint32 toSpeed(int row) const;
    int minSpeed() const;
    int maxSpeed() const;
    // One line per row: from, to and area number, separated by tabs.
    QString clipboardText() const;
    // False, with nothing changed, for more lines than rows.
    bool pasteClipboardText(const QString &text);

    EncoderSpeedTableModel *speedModel() const;
    EncoderSpeedTableDelegate *speedDelegate() const;

public slots:
    void setAreaComments(const QStringList &comments);
    void setRowCount(int count);
    void setSpeedRange(int minimum, int maximum);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setContent(const QString &content);
    void setAreaCount(int count);
    void setFromSpeeds(const QList<qint32> &speeds);
    void setFromSpeed(int row, qint32 speed);
    void setFromSpeedTopLeft(qint32 speed);
    void setToSpeeds(const QList<qint32> &speeds);
    void setToSpeed(int row, qint32 speed);
    void setToSpeedBottomRight(qint32 speed);
    void setSelectAreas(const QList<int> &areas);
    void setSelectArea(int row, int area);
    void setFromSpeedMin(int row, int minimum);
    void setFromSpeedMax(int row, int maximum);
    void setFromSpeedMinTopLeft(int minimum);
    void setFromSpeedMaxTopLeft(int maximum);
    void setToSpeedMin(int row, int minimum);
    void setToSpeedMax(int row, int maximum);
    void setToSpeedMinBottomRight(int minimum);
    void setToSpeedMaxBottomRight(int maximum);
    void setMinSpeedLowEnabled(bool enabled);
    void setMaxSpeedHighEnabled(bool enabled);
    // A row outside the table answers the delegate's minSpeed or maxSpeed.
    int getToSpeedMax(int row);
    int getToSpeedMin(int row);
    int getFromSpeedMax(int row);
    int getFromSpeedMin(int row);

signals:
    void encoderSpeedChanged();
    void encoderAreaChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<EncoderSpeedTableModel> m_model;
    QPointer<EncoderSpeedTableDelegate> m_delegate;
    int m_rowCount = 0;
    bool m_minSpeedLowEnabled = true;
    bool m_maxSpeedHighEnabled = true;
};

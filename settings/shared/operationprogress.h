#pragma once

#include <QPixmap>
#include <QWidget>

class QMovie;

namespace Ui {
class OperationProgress;
}

// The frameless, application-modal overlay shown while a long operation runs: where data
// flows, a message, a busy or percentage bar, a detail line or time-remaining estimate and
// an optional Cancel button. It only displays; its owner shows, drives and hides it.
class OperationProgress : public QWidget
{
    Q_OBJECT

public:
    explicit OperationProgress(QWidget *parent = nullptr);
    ~OperationProgress() override;

    // Reloads the picture of the current model's scanner; what is shown does not change.
    void updateSensorImage();
    // 1 shows the storage picture, anything else the scanner.
    void setTargetImage(int kind);
    // 0 sending, 1 receiving; other values change nothing.
    void setDirection(int direction);
    void setMessage(const QString &message);
    void setDetailText(const QString &text);
    void setIndeterminate();
    // The amount that 100 % stands for; 0 counts as 1.
    void setTotal(qint64 total);
    void setProgress(qint64 done);
    // Feeds the process-wide estimate with a remaining time in milliseconds.
    void updateRemainingTime(qint64 remainingMs);
    void setCancelButtonVisible(bool visible);
    // Shown as a window, the overlay first moves over the window it belongs to.
    void setVisible(bool visible) override;

signals:
    void operationCanceled();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateProgressBar(qint64 done);
    void placeOverWindow();

    QMovie *m_sending;
    QMovie *m_receiving;
    // The target pictures are read when first shown; the scanner's from the path kept last.
    QString m_sensorPicturePath;
    QPixmap m_sensorPicture;
    QPixmap m_storagePicture;
    qint64 m_total = 1;
    Ui::OperationProgress *ui;
};

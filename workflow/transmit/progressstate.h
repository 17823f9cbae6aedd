#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;

// One row of a transmission progress table: a title and the row's state, shown as "Waiting",
// a progress bar, "Success" or "Error detected".
class ProgressState : public QWidget
{
    Q_OBJECT

public:
    // Held in an int, so that a state outside the four is refused without undefined behaviour.
    enum ProgressStateType : int { Waiting = 0, Loading = 1, Success = 2, Failure = 3 };
    Q_ENUM(ProgressStateType)

    explicit ProgressState(const QString &title = QString(), QWidget *parent = nullptr);
    ~ProgressState() override;

    void setTitle(const QString &title);
    QString title() const;
    // A value outside the four states changes nothing.
    void setState(ProgressStateType state);
    int state() const;
    // Also puts the bar back to 0.
    void setMaximum(int maximum);
    // Only while the bar shows (Loading).
    void setValue(int value);
    int value() const;
    int maximum() const;
    void setSuccessIcon();
    void setFailureIcon();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_title = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_waitingLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_successIconLabel = nullptr;
    QLabel *m_successLabel = nullptr;
    QLabel *m_warnIconLabel = nullptr;
    QLabel *m_warnLabel = nullptr;
};

#pragma once

#include <QStateMachine>
#include <QString>

// Base of every state machine of the window replacement: the error text collected during one
// run, the signals that drive and announce its transitions, the error slots all machines
// share and the per-run reset hook.
class OWR_AbstractMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit OWR_AbstractMachine(QObject *parent = nullptr);
    ~OWR_AbstractMachine() override;

    virtual void initializeParameter();

    void appendErrorMessage(const QString &text);
    void clearErrorMessage();
    QString errorMessage() const { return m_errorMessage; }

signals:
    void successSignal();
    void failureSignal();
    void nextStateSignal();
    void returnStateSignal();
    void errorSignal();

public slots:
    void commandRetryCountError();
    void forceDisconnectedError();
    void failedContamiAveSignal();

protected:
    static void log(const QString &line);

private:
    QString m_errorMessage;
};

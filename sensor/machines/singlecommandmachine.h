#pragma once

#include <QByteArray>
#include <QPointer>
#include <QStateMachine>

class AbstractProtocol;

// One verified write: sends the write request, then the read request of the same data, and
// compares the block the scanner echoed for the write with the block it returned for the
// read. Moves on when the protocol reports that every queued reply has arrived.
class SingleCommandMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit SingleCommandMachine(QObject *parent = nullptr);

    // Once per machine; null does nothing.
    void setProtocol(AbstractProtocol *protocol);
    AbstractProtocol *protocol() const;
    void setWriteCommand(const QByteArray &payload);
    void setReadCommand(const QByteArray &payload);
    // False makes the next runs succeed without sending anything.
    void setVerifyEnabled(bool enabled);
    bool isVerifyEnabled() const;
    // True when the last run ended in End.
    bool isSucceeded() const;
    // Sends nothing more until release(): a request of this exchange still waiting in the
    // send queue is taken out, and a run (even one started but not yet begun) ends in error
    // instead of sending. What is already on the wire is answered as usual.
    void withdraw();
    void release();
    bool isWithdrawn() const;

signals:
    void succeeded();
    void failed();
    void singleCommandReady();
    void verifySucceeded();
    void jumpToErrorState();
    void singleCommandCancelled();

private slots:
    void enterStartState();
    void enterWritingState();
    void enterReadingState();
    void enterVerifyingState();
    void enterEndState();
    void enterCancelState();
    void enterErrorState();

private:
    void buildGraph();
    // Puts one request on the link; ends the exchange in error when it could not be sent.
    void enqueue(const QByteArray &payload);

    QPointer<AbstractProtocol> m_protocol;
    QByteArray m_writeCommand;
    QByteArray m_readCommand;
    bool m_success = false;
    bool m_verifyEnabled = true;
    bool m_withdrawn = false;
};

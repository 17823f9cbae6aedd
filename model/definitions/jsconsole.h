#pragma once

#include <QObject>

// The console object that field-description scripts see; its messages are discarded.
class JSConsole : public QObject
{
    Q_OBJECT

public:
    explicit JSConsole(QObject *parent = nullptr);

public slots:
    void log(QString msg);
};

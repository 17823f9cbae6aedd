#pragma once

#include <QString>
#include <QStringList>

// Interface of objects that write their whole state as text and read it back. Each
// implementation says which exception words of setContent() it honours.
class ContentSupport
{
public:
    virtual ~ContentSupport();

    virtual QString content() const = 0;
    virtual void setContent(QString content, QStringList exceptions) = 0;
};

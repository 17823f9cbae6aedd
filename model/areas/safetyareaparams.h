#pragma once

#include <QObject>
#include <QString>

// The settings an area carries besides its regions: its comment and its scan skip count
// (plus on and off delays kept for the area editor; the area itself uses its own delays).
class SafetyAreaParams : public QObject
{
    Q_OBJECT

public:
    explicit SafetyAreaParams(QObject *parent = nullptr);

    QString comment() const;
    int onDelay() const;
    int offDelay() const;
    int scanSkipCount() const;

    // A comment is stored inside the area's key=value text form, which has no escaping.
    // Characters that would cut that form apart ("=", "|", line breaks) are refused.
    static bool isCommentAcceptable(const QString &text);

public slots:
    // Returns false, and changes nothing, for a comment holding a refused character.
    bool setComment(QString text);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setScanSkipCount(int count);

signals:
    void paramsChanged();

private:
    QString m_comment;
    int m_onDelay = 0;
    int m_offDelay = 0;
    int m_scanSkipCount = 0;
};

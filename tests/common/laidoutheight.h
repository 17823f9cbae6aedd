#pragma once

#include <QChar>
#include <QFont>
#include <QString>
#include <QTextLayout>

// The height of a text's lines as a view's style lays them out, the line breaks kept.
inline qreal laidOutHeight(const QFont &font, QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1.0e6);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

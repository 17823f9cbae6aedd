#include "app/startup/splashscreen.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionProgressBar>

SplashScreen::SplashScreen()
{
    const QPixmap picture(QStringLiteral(":/images/splash_screen_qvr"));
    m_pixmapWidth = picture.width();
    m_pixmapHeight = picture.height();
    setPixmap(picture);
    setCursor(Qt::BusyCursor);
    showMessage(QStringLiteral("Loading..."), Qt::AlignBottom | Qt::AlignLeft, Qt::black);
}

QRect SplashScreen::progressBarRect() const
{
    return QRect(QPoint(5, m_pixmapHeight - 50), QPoint(m_pixmapWidth - 6, m_pixmapHeight - 41));
}

void SplashScreen::setProgress(int value)
{
    m_progressValue = qBound(0, value, 100);
    // Only the bar changes: its rectangle alone is painted again (picture, message and bar
    // cost a whole-window paint eleven times over while the main window is built). Then
    // pending events are handled, as QSplashScreen::repaint() does.
    QWidget::repaint(progressBarRect());
    QCoreApplication::processEvents();
}

void SplashScreen::drawContents(QPainter *painter)
{
    QSplashScreen::drawContents(painter);

    QStyleOptionProgressBar bar;
    bar.initFrom(this);
    bar.state = QStyle::State_Enabled;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = m_progressValue;
    bar.textVisible = false;
    bar.invertedAppearance = false;
    bar.rect = progressBarRect();
    style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, this);
}

#include "app/startup/splashscreen.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <utility>

namespace {

const Qt::Alignment messageAlignment = Qt::AlignBottom | Qt::AlignLeft;

} // namespace

SplashScreen::SplashScreen()
{
    // Rendered as a pixmap loaded from the file would be, but handed to the pixmap instead of
    // copied into it: that copy writes the whole picture (over half a megabyte) once more
    // before the first frame.
    QImage rendered = QImageReader(QStringLiteral(":/images/splash_screen_qvr")).read();
    const QPixmap picture = QPixmap::fromImage(std::move(rendered));
    m_pixmapWidth = picture.width();
    m_pixmapHeight = picture.height();
    setPixmap(picture);
    setCursor(Qt::BusyCursor);
    showMessage(QStringLiteral("Loading..."), messageAlignment, Qt::black);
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

bool SplashScreen::event(QEvent *event)
{
    // Nothing on the splash is translated: installing the language's catalogues would only
    // paint it all again as it is.
    if (event->type() == QEvent::LanguageChange)
        return true;
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Resize)
        m_messageLayout.valid = false;
    if (event->type() != QEvent::Paint)
        return QSplashScreen::event(event);
    m_paintedRect = static_cast<QPaintEvent *>(event)->rect();
    const bool handled = QSplashScreen::event(event);
    m_paintedRect = QRect();
    return handled;
}

QRect SplashScreen::messageRect() const
{
    if (!m_messageLayout.valid || m_messageLayout.text != message()) {
        // As the base class lays the message out: within 5 pixels of the edges.
        const QRect room = rect().adjusted(5, 5, -5, -5);
        m_messageLayout.valid = true;
        m_messageLayout.text = message();
        m_messageLayout.rect = fontMetrics().boundingRect(room, int(messageAlignment), message()).adjusted(-4, -4, 4, 4);
    }
    return m_messageLayout.rect;
}

void SplashScreen::drawContents(QPainter *painter)
{
    // A progress step paints the bar alone: the message, far from it, is not laid out again.
    if (!m_paintedRect.isValid() || m_paintedRect.intersects(messageRect()))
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

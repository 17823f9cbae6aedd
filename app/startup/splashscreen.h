#pragma once

#include <QSplashScreen>

// The start-up picture with a progress bar that moves while the main window is built.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    SplashScreen();

    int progress() const { return m_progressValue; }
    // The bar's rectangle on the picture (inclusive coordinates as drawn).
    QRect progressBarRect() const;

public slots:
    // Clamped to 0..100; repaints at once, since the event loop is not running yet.
    void setProgress(int value);

protected:
    bool event(QEvent *event) override;
    void drawContents(QPainter *painter) override;

private:
    // Where the message is drawn (a little larger, for the glyphs' edges).
    QRect messageRect() const;

    // The part of the splash the paint under way covers.
    QRect m_paintedRect;
    // Laid out again for another message, font or size.
    struct MessageLayout {
        bool valid = false;
        QString text;
        QRect rect;
    };
    mutable MessageLayout m_messageLayout;
    int m_progressValue = 0;
    int m_pixmapWidth = -1;
    int m_pixmapHeight = -1;
};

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
    void drawContents(QPainter *painter) override;

private:
    int m_progressValue = 0;
    int m_pixmapWidth = -1;
    int m_pixmapHeight = -1;
};

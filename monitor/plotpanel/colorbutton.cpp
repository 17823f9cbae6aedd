/*
 * Shows its colour as an icon and, on a click, offers a colour dialog. A pick is shown first and
 * then announced by two signals, while setColor alone announces nothing.
 */
#include "monitor/plotpanel/colorbutton.h"

#include "settings/shared/uiprompts.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
constexpr int IconWidth = 16;
constexpr int IconHeight = 12;
}

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColorButton::clickedSLOT);
}

void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    QImage image(IconWidth, IconHeight, QImage::Format_ARGB32);
    image.fill(color.rgba());
    for (int x = 0; x < IconWidth; ++x) {
        // Pixel value 0 is fully transparent in ARGB32, so of the 16 x 12 icon the inner 14 x 10
        // pixels keep the colour.
        image.setPixel(x, 0, 0);
        image.setPixel(x, IconHeight - 1, 0);
    }
    for (int y = 0; y < IconHeight; ++y) {
        image.setPixel(0, y, 0);
        image.setPixel(IconWidth - 1, y, 0);
    }
    setIcon(QIcon(QPixmap::fromImage(image)));
    setIconSize(QSize(IconWidth, IconHeight));
}

void ColorButton::clickedSLOT()
{
    const QColor picked = UiPrompts::instance()->color(this, m_color, tr("Select Color"));
    if (!picked.isValid())
        return;
    setColor(picked);
    emit changed();
    emit colorChanged(picked);
}

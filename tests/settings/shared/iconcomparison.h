#pragma once
// Compares everything a widget can learn from two icons: null-ness, name, the sizes each mode and
// state offers, and for a range of sizes each mode's and state's actual size, pixmap (pixels,
// size and pixel ratio) and painting at pixel ratios 1 and 2, and the icons' streamed bytes.
#include <QBuffer>
#include <QDataStream>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QtTest/QtTest>

namespace IconComparison {

// The pictures both kinds of icon are compared over: one or two pictures, aliases with and
// without a suffix, SVG and PNG, and pictures that do not exist. Needs "off" and "on" columns.
inline void addPictureRows()
{
    QTest::newRow("svg alias without suffix") << QStringLiteral(":/icons/undo") << QString();
    QTest::newRow("svg file") << QStringLiteral(":/icons/exit.svg") << QString();
    QTest::newRow("png alias without suffix") << QStringLiteral(":/agv/forward") << QString();
    QTest::newRow("png file") << QStringLiteral(":/LogPlayerWidget/img/folder.png") << QString();
    QTest::newRow("missing picture") << QStringLiteral(":/icons/no_such_picture") << QString();
    QTest::newRow("missing svg file") << QStringLiteral(":/icons/no_such_picture.svg") << QString();
    QTest::newRow("two states") << QStringLiteral(":/PlotWidget/pause") << QStringLiteral(":/PlotWidget/play");
    QTest::newRow("two states, on missing") << QStringLiteral(":/PlotWidget/pause")
                                            << QStringLiteral(":/icons/no_such_picture");
}

inline QString modeName(QIcon::Mode mode)
{
    switch (mode) {
    case QIcon::Normal:
        return QStringLiteral("Normal");
    case QIcon::Disabled:
        return QStringLiteral("Disabled");
    case QIcon::Active:
        return QStringLiteral("Active");
    case QIcon::Selected:
        return QStringLiteral("Selected");
    }
    return QString();
}

inline QString where(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return QStringLiteral(" at %1x%2 %3 %4")
        .arg(size.width())
        .arg(size.height())
        .arg(modeName(mode), state == QIcon::On ? QStringLiteral("On") : QStringLiteral("Off"));
}

inline QImage painted(const QIcon &icon, const QSize &size, qreal ratio, QIcon::Mode mode, QIcon::State state)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode, state);
    painter.end();
    return image;
}

inline QByteArray streamed(const QIcon &icon)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << icon;
    return bytes;
}

// The first difference found, or an empty text when the icons answer alike.
inline QString difference(const QIcon &actual, const QIcon &expected)
{
    if (actual.isNull() != expected.isNull())
        return QStringLiteral("null-ness differs: %1 instead of %2").arg(actual.isNull()).arg(expected.isNull());
    if (actual.name() != expected.name())
        return QStringLiteral("name differs");
    const QVector<QIcon::Mode> modes{QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    const QVector<QIcon::State> states{QIcon::Off, QIcon::On};
    const QVector<QSize> sizes{QSize(1, 1), QSize(13, 7), QSize(16, 16), QSize(20, 20), QSize(24, 24),
                               QSize(32, 21), QSize(48, 48), QSize(100, 100)};
    for (QIcon::Mode mode : modes) {
        for (QIcon::State state : states) {
            if (actual.availableSizes(mode, state) != expected.availableSizes(mode, state))
                return QStringLiteral("available sizes differ") + where(QSize(), mode, state);
            for (const QSize &size : sizes) {
                if (actual.actualSize(size, mode, state) != expected.actualSize(size, mode, state))
                    return QStringLiteral("actual size differs") + where(size, mode, state);
                const QPixmap actualPixmap = actual.pixmap(size, mode, state);
                const QPixmap expectedPixmap = expected.pixmap(size, mode, state);
                if (actualPixmap.isNull() != expectedPixmap.isNull() || actualPixmap.size() != expectedPixmap.size()
                    || actualPixmap.devicePixelRatio() != expectedPixmap.devicePixelRatio()
                    || actualPixmap.toImage() != expectedPixmap.toImage())
                    return QStringLiteral("pixmap differs") + where(size, mode, state);
                for (qreal ratio : {1.0, 2.0}) {
                    if (painted(actual, size, ratio, mode, state) != painted(expected, size, ratio, mode, state))
                        return QStringLiteral("painting at pixel ratio %1 differs").arg(ratio) + where(size, mode, state);
                }
            }
        }
    }
    if (streamed(actual) != streamed(expected))
        return QStringLiteral("streamed bytes differ");
    return QString();
}

} // namespace IconComparison

#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

// The engine of an icon whose pictures are read the first time anything asks the icon about
// itself: its pixmaps, its painting, its sizes, its null-ness, its name, a copy of it or its
// stream. Until then it keeps only the pictures' names, so the many tool buttons of pages not
// yet shown cost no picture reading or parsing. When asked, it builds the icon exactly as a
// plain QIcon of the same pictures is built and from then on answers as that icon's engine.
// Only whether it is null is answered without reading, when all its pictures exist: an icon of
// existing, readable pictures is never null (every picture the application ships is readable).
class DeferredIconEngine : public QIconEngine
{
public:
    // The icon of one picture, as QIcon(picture).
    explicit DeferredIconEngine(const QString &picture);
    // The icon of a checkable button: the first picture while it is off, the second while on.
    DeferredIconEngine(const QString &off, const QString &on);
    ~DeferredIconEngine() override;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool read(QDataStream &in) override;
    bool write(QDataStream &out) const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    void virtual_hook(int id, void *data) override;

    // Whether the pictures have been read (for tests).
    bool isBuilt() const;

private:
    bool picturesExist() const;
    // The engine of the plainly built icon, built on the first call; null for no picture at all.
    QIconEngine *built() const;

    QString m_off;
    QString m_on;
    bool m_twoState = false;
    mutable bool m_built = false;
    mutable QIcon m_icon;
    mutable QIconEngine *m_engine = nullptr;
};

#include "settings/shared/deferrediconengine.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>

namespace {

// The engine a QIcon draws through. QIcon hands out its shared data but not the engine in it,
// and the engine is that data's first member (a standard-layout class), so the data's address
// is the engine pointer's address. An icon without data has no engine.
QIconEngine *engineOf(QIcon &icon)
{
    QIcon::DataPtr &data = icon.data_ptr();
    if (!data)
        return nullptr;
    return *reinterpret_cast<QIconEngine **>(data);
}

} // namespace

DeferredIconEngine::DeferredIconEngine(const QString &picture)
    : m_off(picture)
{
}

DeferredIconEngine::DeferredIconEngine(const QString &off, const QString &on)
    : m_off(off)
    , m_on(on)
    , m_twoState(true)
{
}

DeferredIconEngine::~DeferredIconEngine() = default;

bool DeferredIconEngine::isBuilt() const
{
    return m_built;
}

bool DeferredIconEngine::picturesExist() const
{
    return QFile::exists(m_off) && (!m_twoState || QFile::exists(m_on));
}

QIconEngine *DeferredIconEngine::built() const
{
    if (!m_built) {
        m_built = true;
        if (m_twoState) {
            m_icon.addFile(m_off, QSize(), QIcon::Normal, QIcon::Off);
            m_icon.addFile(m_on, QSize(), QIcon::Normal, QIcon::On);
        } else {
            m_icon = QIcon(m_off);
        }
        m_engine = engineOf(m_icon);
    }
    return m_engine;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    if (QIconEngine *engine = built())
        engine->paint(painter, rect, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (QIconEngine *engine = built())
        return engine->actualSize(size, mode, state);
    return QSize();
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (QIconEngine *engine = built())
        return engine->pixmap(size, mode, state);
    return QPixmap();
}

void DeferredIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    built();
    m_icon.addPixmap(pixmap, mode, state);
    m_engine = engineOf(m_icon);
}

void DeferredIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    built();
    m_icon.addFile(fileName, size, mode, state);
    m_engine = engineOf(m_icon);
}

QString DeferredIconEngine::key() const
{
    if (QIconEngine *engine = built())
        return engine->key();
    return QIconEngine::key();
}

QIconEngine *DeferredIconEngine::clone() const
{
    if (QIconEngine *engine = built())
        return engine->clone();
    return m_twoState ? new DeferredIconEngine(m_off, m_on) : new DeferredIconEngine(m_off);
}

bool DeferredIconEngine::read(QDataStream &in)
{
    if (QIconEngine *engine = built())
        return engine->read(in);
    return QIconEngine::read(in);
}

bool DeferredIconEngine::write(QDataStream &out) const
{
    if (QIconEngine *engine = built())
        return engine->write(out);
    return QIconEngine::write(out);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    if (QIconEngine *engine = built())
        return engine->availableSizes(mode, state);
    return {};
}

QString DeferredIconEngine::iconName() const
{
    if (QIconEngine *engine = built())
        return engine->iconName();
    return QString();
}

void DeferredIconEngine::virtual_hook(int id, void *data)
{
    // Buttons ask whether their icon is null each time they lay themselves out, also on pages
    // not shown; an icon of pictures that exist is not, so that answer needs no reading.
    if (id == IsNullHook && !m_built && picturesExist()) {
        *static_cast<bool *>(data) = false;
        return;
    }
    if (QIconEngine *engine = built()) {
        engine->virtual_hook(id, data);
        return;
    }
    switch (id) {
    case IsNullHook:
        *static_cast<bool *>(data) = true;
        break;
    case AvailableSizesHook:
        static_cast<AvailableSizesArgument *>(data)->sizes.clear();
        break;
    case ScaledPixmapHook:
        static_cast<ScaledPixmapArgument *>(data)->pixmap = QPixmap();
        break;
    default:
        break;
    }
}

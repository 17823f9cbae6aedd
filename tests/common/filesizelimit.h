#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// A device that is full for this process while this lives: no file it writes grows beyond the
// given number of bytes (0: no byte reaches any file). A write past the limit fails as on a
// full disk (EFBIG) instead of raising SIGXFSZ. Files are still created, opened and renamed.
// Only the soft limit is lowered, so the old one comes back when this ends.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes = 0)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        if (!m_active)
            return;
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False when the limit could not be set: the writes then do not fail.
    bool isActive() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_active = false;
    void (*m_previousHandler)(int) = SIG_DFL;
};

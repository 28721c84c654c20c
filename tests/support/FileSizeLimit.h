#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tess::test {

// While it lives, no file of this process may grow past `bytes`: a write beyond that fails
// (EFBIG) as on a full disk, for root as for any user. The signal such a write raises is
// ignored, so the write just fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit is in force.
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_active = false;
};

}  // namespace tess::test

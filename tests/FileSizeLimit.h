#pragma once

// While it lives, no file of this process can grow past `bytes` (0: no limit is set): writes past it fail
// with EFBIG instead of raising SIGXFSZ. Lets a test make one write fail while a smaller one goes through.

#include <csignal>
#include <sys/resource.h>

namespace veluna::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : active_(bytes > 0) {
        if (!active_)
            return;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        if (!active_)
            return;
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    bool active_;
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

} // namespace veluna::testing

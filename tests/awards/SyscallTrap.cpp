#include "SyscallTrap.h"

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace {

bool armed = false;
int killAt = -1;
int calls = 0;

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// True when this call is the one to die at.
bool due() {
    return armed && calls++ == killAt;
}

} // namespace

namespace veluna::testing {

void armSyscallTrap(int at) {
    calls = 0;
    killAt = at;
    armed = true;
}

void disarmSyscallTrap() {
    armed = false;
}

} // namespace veluna::testing

// These definitions stand before the C library's in the test program, so the save code linked into it
// calls them; each passes on to the real function.
extern "C" ssize_t write(int fd, const void* buf, size_t n) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (due()) {
        next(fd, buf, n / 2);
        ::raise(SIGKILL);
    }
    return next(fd, buf, n);
}

extern "C" int fsync(int fd) {
    static const auto next = real<int (*)(int)>("fsync");
    if (due())
        ::raise(SIGKILL);
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    if (due())
        ::raise(SIGKILL);
    return next(from, to);
}

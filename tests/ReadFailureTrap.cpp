#include "ReadFailureTrap.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool armed = false;
dev_t trappedDevice = 0;
ino_t trappedInode = 0;
off_t failFrom = 0;

// True when a read of fd at offset is to fail.
bool fails(int fd, off_t offset) {
    if (!armed)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_dev != trappedDevice || st.st_ino != trappedInode)
        return false;
    return offset >= failFrom;
}

} // namespace

namespace veluna::testing {

void failReadsFrom(const std::filesystem::path& file, long offset) {
    struct stat st {};
    armed = ::stat(file.c_str(), &st) == 0;
    trappedDevice = st.st_dev;
    trappedInode = st.st_ino;
    failFrom = offset;
}

void disarmReadFailure() {
    armed = false;
}

} // namespace veluna::testing

// These definitions stand before the C library's in the test program, so the readers linked into it call
// them; each passes on to the real function unless the trap is set on the file.
extern "C" ssize_t read(int fd, void* buf, size_t n) {
    static const auto next = reinterpret_cast<ssize_t (*)(int, void*, size_t)>(::dlsym(RTLD_NEXT, "read"));
    if (fails(fd, ::lseek(fd, 0, SEEK_CUR))) {
        errno = EIO;
        return -1;
    }
    return next(fd, buf, n);
}

extern "C" ssize_t pread(int fd, void* buf, size_t n, off_t offset) {
    static const auto next =
        reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(::dlsym(RTLD_NEXT, "pread"));
    if (fails(fd, offset)) {
        errno = EIO;
        return -1;
    }
    return next(fd, buf, n, offset);
}

// SPDX-License-Identifier: MIT
// Loaded into the program with LD_PRELOAD by the read error tests: the Nth
// read of a file other than the standard streams fails with EIO, N taken
// from KUSZOB_FAILING_READ (0 or unset: none fails).
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" ssize_t read(int fd, void* buf, size_t n)
{
    static const long failing = [] {
        const char* s = std::getenv("KUSZOB_FAILING_READ");
        return s ? std::atol(s) : 0L;
    }();
    static long calls = 0;
    if (fd > 2 && ++calls == failing) {
        errno = EIO;
        return -1;
    }
    return syscall(SYS_read, fd, buf, n);
}

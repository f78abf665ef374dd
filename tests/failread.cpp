// SPDX-License-Identifier: MIT
// Loaded into the program with LD_PRELOAD by the read error tests: the Nth
// read of adat.txt fails with EIO, N taken from KUSZOB_FAILING_READ (0 or
// unset: none fails). Other files' reads pass, so that a launcher that
// takes the shim too (valgrind) counts none of them.
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsData(int fd)
{
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    const char name[] = "/adat.txt";
    const auto len = static_cast<ssize_t>(sizeof name - 1);
    return n >= len && std::memcmp(target + n - len, name, sizeof name - 1) == 0;
}

} // namespace

extern "C" ssize_t read(int fd, void* buf, size_t n)
{
    static const long failing = [] {
        const char* s = std::getenv("KUSZOB_FAILING_READ");
        return s ? std::atol(s) : 0L;
    }();
    static long calls = 0;
    if (fd > 2 && failing > 0 && IsData(fd) && ++calls == failing) {
        errno = EIO;
        return -1;
    }
    return syscall(SYS_read, fd, buf, n);
}

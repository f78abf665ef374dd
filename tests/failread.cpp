// SPDX-License-Identifier: MIT
// Loaded into the program with LD_PRELOAD by the read error tests: the Nth
// read of adat.txt fails with EIO, N taken from KUSZOB_FAILING_READ (0 or
// unset: none fails); with KUSZOB_READ_FAILS_AS=end it ends the file there
// instead, as a read that reports no error. A read is a call of read, as libstdc++'s file buffer
// makes, or of fread, as libc++'s makes (the C library's own reads beneath
// it cannot be replaced). Other files' reads pass, so that a launcher that
// takes the shim too (valgrind) counts none of them.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// Whether this read of fd is the one that fails; sets errno if it fails
// with an error.
bool Fails(int fd)
{
    static const long failing = [] {
        const char* s = std::getenv("KUSZOB_FAILING_READ");
        return s ? std::atol(s) : 0L;
    }();
    static long calls = 0;
    if (fd > 2 && failing > 0 && IsData(fd) && ++calls == failing) {
        errno = EIO;
        return true;
    }
    return false;
}

bool AsEnd()
{
    static const bool end = [] {
        const char* s = std::getenv("KUSZOB_READ_FAILS_AS");
        return s && std::strcmp(s, "end") == 0;
    }();
    return end;
}

} // namespace

extern "C" ssize_t read(int fd, void* buf, size_t n)
{
    if (Fails(fd))
        return AsEnd() ? 0 : -1;
    return syscall(SYS_read, fd, buf, n);
}

// A failed fread hands out nothing, as the C library's does when its first
// read fails; the error is in the stream's flags, which a caller may ignore.
extern "C" size_t fread(void* buf, size_t size, size_t n, FILE* f)
{
    using Fread = size_t (*)(void*, size_t, size_t, FILE*);
    static const auto next = reinterpret_cast<Fread>(dlsym(RTLD_NEXT, "fread"));
    return Fails(fileno(f)) ? 0 : next(buf, size, n, f);
}

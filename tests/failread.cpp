// SPDX-License-Identifier: MIT
// Loaded into the program with LD_PRELOAD by the read error tests: the Nth
// read of adat.txt fails, N taken from KUSZOB_FAILING_READ (0 or unset:
// none fails), with the errno KUSZOB_READ_ERRNO names (EIO, the default,
// EAGAIN or EINTR). KUSZOB_READ_FAILS_AS changes what happens then:
// "error" (the default) fails that read alone; "errors" fails it and every
// later one; "error_then_end" fails it and ends the file after it; "end"
// ends the file there, as a read that reports no error; "grow" lets the
// reads run, and when the file first reports its end, appends lines to it,
// as a logger that writes while the file is read; "moved" renames the file
// away as soon as it is opened, as an editor that saves by moving the old
// file aside does.
// A read is a call of read, as libstdc++'s file buffer makes. libc++'s
// calls fread, whose own reads beneath it cannot be replaced: here fread
// makes the reads that the C library's would, through the read above, so
// that the Nth read is the same on both. Other files' reads pass, so that a
// launcher that takes the shim too (valgrind) counts none of them.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The path of the file open on fd, or "" if it cannot be told.
std::string PathOf(int fd)
{
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "";
}

bool IsData(int fd)
{
    const std::string path = PathOf(fd);
    const std::string name = "/adat.txt";
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
}

const char* Mode()
{
    static const char* const mode = [] {
        const char* s = std::getenv("KUSZOB_READ_FAILS_AS");
        return s ? s : "error";
    }();
    return mode;
}

bool Is(const char* mode)
{
    return std::strcmp(Mode(), mode) == 0;
}

int Errno()
{
    const char* s = std::getenv("KUSZOB_READ_ERRNO");
    return s == nullptr ? EIO : std::strcmp(s, "EINTR") == 0 ? EINTR : std::strcmp(s, "EAGAIN") == 0 ? EAGAIN : EIO;
}

// What this read of fd does instead of reading: -1 when it fails, with
// errno set; 0 when it finds the end; 1 when it reads.
int Fails(int fd)
{
    static const long failing = [] {
        const char* s = std::getenv("KUSZOB_FAILING_READ");
        return s ? std::atol(s) : 0L;
    }();
    static long calls = 0;
    if (fd <= 2 || failing <= 0 || Is("grow") || Is("moved") || !IsData(fd))
        return 1;
    ++calls;
    if (calls < failing || (calls > failing && Is("error")))
        return 1;
    if (Is("end") || (calls > failing && Is("error_then_end")))
        return 0;
    errno = Errno();
    return -1;
}

// After a read of fd that found its end: appends, the first time, a line
// that would rise above every value, had it been read.
void Grows(int fd)
{
    static bool grown = false;
    if (grown || fd <= 2 || !Is("grow") || !IsData(fd))
        return;
    grown = true;
    const int saved = errno;
    const int w = open(PathOf(fd).c_str(), O_WRONLY | O_APPEND);
    const char more[] = "\n2000000000\n";
    if (w >= 0) {
        static_cast<void>(!write(w, more, sizeof more - 1));
        close(w);
    }
    errno = saved;
}

} // namespace

extern "C" ssize_t read(int fd, void* buf, size_t n)
{
    if (const int fails = Fails(fd); fails <= 0)
        return fails;
    const auto got = static_cast<ssize_t>(syscall(SYS_read, fd, buf, n));
    if (got == 0 && n > 0)
        Grows(fd);
    return got;
}

// As the C library's fread: reads until the request is met, the input ends
// or a read fails, and hands out what it got; errno tells of a failure. Its
// end stays (as glibc's has since 2.28): once a read has found it, no later
// fread reads. The data file's FILE buffers nothing, then, which its reader
// never sees.
extern "C" size_t fread(void* buf, size_t size, size_t n, FILE* f)
{
    using Fread = size_t (*)(void*, size_t, size_t, FILE*);
    static const auto next = reinterpret_cast<Fread>(dlsym(RTLD_NEXT, "fread"));
    const int fd = fileno(f);
    if (fd <= 2 || size == 0 || !IsData(fd))
        return next(buf, size, n, f);
    static bool ended = false;
    const size_t want = size * n;
    size_t got = 0;
    while (got < want && !ended) {
        const ssize_t r = read(fd, static_cast<char*>(buf) + got, want - got);
        ended = r == 0;
        if (r <= 0)
            break;
        got += static_cast<size_t>(r);
    }
    return got / size;
}

// The C library's fopen, and its name for large files: a data file opened
// is renamed away at once in the mode "moved".
namespace {

FILE* Opened(FILE* f, const char* name)
{
    const std::string path = name;
    const std::string data = "adat.txt";
    if (f != nullptr && Is("moved") && path.size() >= data.size() &&
        path.compare(path.size() - data.size(), data.size(), data) == 0) {
        const int saved = errno;
        std::rename(name, (path + ".old").c_str());
        errno = saved;
    }
    return f;
}

} // namespace

extern "C" FILE* fopen(const char* name, const char* mode)
{
    using Fopen = FILE* (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, "fopen"));
    return Opened(next(name, mode), name);
}

extern "C" FILE* fopen64(const char* name, const char* mode)
{
    using Fopen = FILE* (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, "fopen64"));
    return Opened(next(name, mode), name);
}

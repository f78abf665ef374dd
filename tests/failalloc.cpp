// SPDX-License-Identifier: MIT
// Loaded into the program with LD_PRELOAD by the allocation tests: the Nth
// allocation (malloc, calloc or realloc, which operator new and the C
// library use) fails, N taken from KUSZOB_FAILING_ALLOC (0 or unset: none
// fails). When it fails one, it creates the file KUSZOB_ALLOC_FAILED names,
// so that a sweep over N knows when it has passed the run's last allocation.
// With KUSZOB_ALLOC_SETS_ERRNO, none fails, but each of that many bytes or
// more sets errno to ENOMEM as it succeeds, as glibc's does when it is
// refused an mmap and grows the heap instead.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

// glibc's own allocator, under the names it exports for this use.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

namespace {

bool Fails()
{
    static const long failing = [] {
        const char* s = std::getenv("KUSZOB_FAILING_ALLOC");
        return s ? std::atol(s) : 0L;
    }();
    static long calls = 0;
    if (++calls != failing)
        return false;
    if (const char* mark = std::getenv("KUSZOB_ALLOC_FAILED")) {
        const int fd = open(mark, O_WRONLY | O_CREAT, 0600);
        if (fd >= 0)
            close(fd);
    }
    errno = ENOMEM;
    return true;
}

// p, an allocation of n bytes; errno set as KUSZOB_ALLOC_SETS_ERRNO says.
void* Got(void* p, std::size_t n)
{
    static const std::size_t from = [] {
        const char* s = std::getenv("KUSZOB_ALLOC_SETS_ERRNO");
        return s ? static_cast<std::size_t>(std::atol(s)) : 0;
    }();
    if (p != nullptr && from > 0 && n >= from)
        errno = ENOMEM;
    return p;
}

} // namespace

extern "C" void* malloc(std::size_t n)
{
    return Fails() ? nullptr : Got(__libc_malloc(n), n);
}

extern "C" void* calloc(std::size_t n, std::size_t size)
{
    return Fails() ? nullptr : Got(__libc_calloc(n, size), n * size);
}

extern "C" void* realloc(void* p, std::size_t n)
{
    return Fails() ? nullptr : Got(__libc_realloc(p, n), n);
}

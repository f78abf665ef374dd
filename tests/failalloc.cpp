// SPDX-License-Identifier: MIT
// Loaded into the program with LD_PRELOAD by the allocation tests: the Nth
// allocation (malloc, calloc or realloc, which operator new and the C
// library use) fails, N taken from KUSZOB_FAILING_ALLOC (0 or unset: none
// fails). When it fails one, it creates the file KUSZOB_ALLOC_FAILED names,
// so that a sweep over N knows when it has passed the run's last allocation.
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

} // namespace

extern "C" void* malloc(std::size_t n)
{
    return Fails() ? nullptr : __libc_malloc(n);
}

extern "C" void* calloc(std::size_t n, std::size_t size)
{
    return Fails() ? nullptr : __libc_calloc(n, size);
}

extern "C" void* realloc(void* p, std::size_t n)
{
    return Fails() ? nullptr : __libc_realloc(p, n);
}

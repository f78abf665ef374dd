// SPDX-License-Identifier: MIT
#include "enor.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>

// Where errno alone tells of a failed read (enor.cpp), an allocation must
// leave it as it found it: malloc may set it and still succeed, as when an
// mmap is refused and the heap grows instead. Memory that runs out leaves
// the file unread as surely as a read error, and ends the run the same way,
// not in an uncaught exception; from the start, as a stream may allocate
// its buffer when it is made. The copy is volatile, as clang takes malloc
// and free to leave errno alone and would drop a plain one.
void* operator new(std::size_t n)
{
    const volatile int saved = errno;
    void* const p = std::malloc(n != 0 ? n : 1);
    if (p == nullptr)
        BadFile();
    errno = saved;
    return p;
}

void operator delete(void* p) noexcept
{
    const volatile int saved = errno;
    std::free(p);
    errno = saved;
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

int main()
{
    Felsorolo t;
    t.Nyit("adat.txt");
    // 64 bits: a strictly rising file can hold more new maxima than a signed
    // 32-bit count holds.
    std::int64_t db = 0;
    t.First();
    std::int32_t max = t.Current();
    while (!t.End()) {
        if (t.Current() > max) {
            ++db;
            max = t.Current();
        }
        t.Next();
    }
    t.Zar();
    std::cout << "kuszob szam:" << db << '\n' << std::flush;
    // A result that never reached its reader must not pass for success.
    return std::cout ? 0 : 1;
}

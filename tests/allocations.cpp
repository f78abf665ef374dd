// SPDX-License-Identifier: MIT
// The unit tests' own operator new, which counts every allocation of the
// test program while counting is set. In a unit of its own, so that no
// caller sees that the memory comes from malloc.
#include <cstdlib>
#include <new>

bool counting = false;
long allocations = 0;

void* operator new(std::size_t n)
{
    allocations += counting;
    if (void* p = std::malloc(n > 0 ? n : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

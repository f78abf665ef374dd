// SPDX-License-Identifier: MIT
// The driver's count as the benchmark's readers make it, with no
// enumerator: the maximum starts below every value and the count one
// below, so that the first value's "rise" counts nothing.
#ifndef COUNT_H
#define COUNT_H

#include <climits>
#include <cstdint>
#include <cstdio>

struct NewMaxima {
    std::int64_t max = INT64_MIN;
    std::int64_t db = -1;

    void Add(std::int32_t v)
    {
        if (v > max) {
            ++db;
            max = v;
        }
    }

    // Prints the result line as kuszob does; false when it could not.
    bool Print() const
    {
        std::printf("kuszob szam:%lld\n", static_cast<long long>(db < 0 ? 0 : db));
        return std::fflush(stdout) == 0;
    }
};

#endif

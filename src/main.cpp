// SPDX-License-Identifier: MIT
#include "enor.h"

#include <cstdint>
#include <iostream>

int main()
{
    Felsorolo t;
    t.Nyit("adat.txt");
    // 64 bits: a strictly rising file can hold more new maxima than 32 bits count.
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

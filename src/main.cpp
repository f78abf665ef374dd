// SPDX-License-Identifier: MIT
#include "enor.h"

#include <cstdint>
#include <iostream>
#include <new>

int main()
{
    // Memory that runs out leaves the file unread as surely as a read error,
    // and must end the run the same way, not in an uncaught exception; from
    // the start, as a stream may allocate its buffer when it is made.
    std::set_new_handler(BadFile);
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

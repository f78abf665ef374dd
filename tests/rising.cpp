// SPDX-License-Identifier: MIT
// Writes the integers from -2^31 up to 0, one per line: a strictly rising
// file of 2^31 + 1 values, 2^31 of which rise above all before them. About
// 25 GB, for a FIFO rather than a disk.
#include <charconv>
#include <cstdint>
#include <cstdio>

int main()
{
    static char buf[1 << 20];
    std::size_t used = 0;
    for (std::int64_t v = INT32_MIN; v <= 0; ++v) {
        if (sizeof buf - used < 16) {
            if (std::fwrite(buf, 1, used, stdout) != used)
                return 1;
            used = 0;
        }
        char* const at = buf + used;
        char* const end = std::to_chars(at, at + 15, v).ptr; // 11 bytes at most
        *end = '\n';
        used += static_cast<std::size_t>(end + 1 - at);
    }
    return std::fwrite(buf, 1, used, stdout) == used && std::fflush(stdout) == 0 ? 0 : 1;
}

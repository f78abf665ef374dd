// SPDX-License-Identifier: MIT
// A bound on kuszob's speed for plain files, lines of an optional minus and
// digits ending in LF or CR LF: the least a reader of them does. It reads
// adat.txt in blocks of 1 MiB with read(2) (more for a line longer than a
// block, which the buffer grows to hold), finds each line's end with
// memchr, converts the digits eight at a time as kuszob does, and counts;
// no stream, no string, no enumerator, nothing for other shapes of line.
// bench/agree holds it to kuszob's answer on plain files; on any
// other file its answer means nothing.
#include "count.h"
#include "enor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const std::size_t kBlock = 1 << 20;
// Zeros after the bytes read, which the conversion's word loads may reach.
const std::size_t kPad = 32;

// The value of a plain line at p, which a line feed ends.
std::int32_t Value(const char* p)
{
    const bool neg = *p == '-';
    std::uint64_t v;
    enor::CountDigits(p + neg, v);
    return enor::Saturate(v, neg);
}

} // namespace

int main()
{
    const int fd = open("adat.txt", O_RDONLY);
    if (fd < 0) {
        std::fputs("Hib\xE1s f\xE1jl\n", stdout);
        return 1;
    }
    std::vector<char> buf(kBlock + kPad); // the bytes held, then room for a line feed and the zeros
    std::size_t held = 0; // bytes of a line begun in the block before
    NewMaxima count;
    for (bool last = false; !last;) {
        if (buf.size() - kPad - 1 - held == 0)
            buf.resize(2 * buf.size()); // a line that fills the buffer
        char* const data = buf.data();
        const ssize_t got = read(fd, data + held, buf.size() - kPad - 1 - held);
        if (got < 0) {
            std::fputs("Hib\xE1s f\xE1jl\n", stdout);
            return 1;
        }
        char* end = data + held + got;
        last = got == 0;
        if (last && held > 0)
            *end++ = '\n'; // the last line, without a line feed
        std::memset(end, 0, kPad);
        char* p = data;
        while (char* const lf = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
            count.Add(Value(p));
            p = lf + 1;
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(data, p, held);
    }
    close(fd);
    return count.Print() ? 0 : 1;
}

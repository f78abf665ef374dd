// SPDX-License-Identifier: MIT
// The bare limit of kuszob's work: adat.txt read in blocks of 1 MiB, each
// line found by memchr, a number alone converted with no branch on its
// digits and any other line by atoi's rules (Ertek), and the new maxima
// counted as kuszob counts them. No stream, no string per line, no
// enumerator: what is left is the reading and the converting. It knows
// nothing of marks of an encoding; bench/limit_check holds it to kuszob's
// answer on other files.
#include "enor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const std::size_t kBlock = 1 << 20;
const std::size_t kAhead = 32; // bytes the conversion may load past a line

// The value of the line [s, e), which a line feed or a NUL follows.
std::int32_t Value(const char* s, const char* e)
{
    using namespace enor;
    const char* const t = e - (e != s && e[-1] == '\r');
    const bool neg = *s == '-';
    const char* const d = s + neg;
    if (t - d >= 1 && t - d <= 10) {
        // Up to ten digits in two words: the flags of the bytes past them
        // are shifted out, as are the bytes themselves.
        const unsigned n = static_cast<unsigned>(t - d);
        const unsigned a = std::min(n, 8u);
        const unsigned r = n - a;
        const std::uint64_t w0 = Load8(d);
        const std::uint64_t w1 = Load8(d + 8);
        const unsigned ha = 32 - 4 * a;
        const unsigned hr = 32 - 4 * r;
        if (((NonDigits(w0) << ha << ha) | (NonDigits(w1) << hr << hr)) == 0) {
            const std::uint64_t scale = 1u + 9u * (r >= 1) + 90u * (r >= 2);
            return Saturate(Leading(w0, a) * scale + Leading(w1, r), neg);
        }
    }
    return Ertek(s, static_cast<std::size_t>(e - s));
}

} // namespace

int main()
{
    std::FILE* const f = std::fopen("adat.txt", "rb");
    if (!f || std::setvbuf(f, nullptr, _IONBF, 0) != 0) {
        std::fputs("Hib\xE1s f\xE1jl\n", stdout);
        return 1;
    }
    std::vector<char> buf(kBlock + kAhead);
    std::size_t held = 0; // bytes of a line begun in the block before
    bool first = true;
    std::int32_t max = 0;
    std::int64_t db = 0;
    const auto take = [&](const char* s, const char* e) {
        const std::int32_t v = Value(s, e);
        if (first || v > max) {
            db += !first;
            max = v;
            first = false;
        }
    };
    for (;;) {
        if (buf.size() < held + kBlock + kAhead)
            buf.resize(held + kBlock + kAhead); // a line longer than a block
        const std::size_t got = std::fread(buf.data() + held, 1, kBlock, f);
        if (got == 0 && std::ferror(f)) {
            std::fputs("Hib\xE1s f\xE1jl\n", stdout);
            return 1;
        }
        char* const end = buf.data() + held + got;
        std::memset(end, 0, kAhead); // what a conversion loads past the data
        char* p = buf.data();
        while (char* const lf = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
            take(p, lf);
            p = lf + 1;
        }
        if (got == 0) {
            if (p != end)
                take(p, end); // the last line, without a line feed
            break;
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(buf.data(), p, held);
    }
    std::fclose(f);
    std::printf("kuszob szam:%lld\n", static_cast<long long>(db));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

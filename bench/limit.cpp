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
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const std::size_t kBlock = 1 << 20;
const std::size_t kBack = 16; // bytes the conversion may load before a line

// The value of the line [s, e), which a line feed or a NUL follows and 16
// readable bytes precede. The digits are taken from the two words that end
// where they end, and the bytes before them masked: no branch on how many
// there are. Any line but a sign and up to 16 digits goes to Ertek.
std::int32_t Value(const char* s, const char* e)
{
    using namespace enor;
    const char* const t = e - (e != s && e[-1] == '\r');
    const bool neg = *s == '-';
    const std::ptrdiff_t n = t - s - neg;
    if (n >= 1 && n <= 16) {
        const unsigned k = static_cast<unsigned>(n);
        const unsigned lo = std::min(k, 8u);
        const unsigned hi = k - lo;
        // The last m bytes of a word, the bytes before them made '0', so
        // that they neither count nor carry into the digits. The shift is
        // made in two halves, as one of 64 bits would be undefined.
        const auto last = [](std::uint64_t w, unsigned m) {
            const unsigned half = 32 - 4 * m;
            const std::uint64_t keep = ~std::uint64_t{0} >> half >> half << half << half;
            return (w & keep) | (0x3030303030303030u & ~keep);
        };
        const std::uint64_t a = last(Load8(t - 16), hi);
        const std::uint64_t b = last(Load8(t - 8), lo);
        if ((NonDigits(a) | NonDigits(b)) == 0)
            return Saturate(Value8(a) * 100000000u + Value8(b), neg);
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
    std::vector<char> buf(kBack + kBlock + 1); // the data starts at kBack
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
        if (buf.size() < kBack + held + kBlock + 1)
            buf.resize(kBack + held + kBlock + 1); // a line longer than a block
        char* const data = buf.data() + kBack;
        const std::size_t got = std::fread(data + held, 1, kBlock, f);
        if (got == 0 && std::ferror(f)) {
            std::fputs("Hib\xE1s f\xE1jl\n", stdout);
            return 1;
        }
        char* const end = data + held + got;
        *end = 0; // the last line may end without a line feed
        char* p = data;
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
        std::memmove(data, p, held);
    }
    std::fclose(f);
    std::printf("kuszob szam:%lld\n", static_cast<long long>(db));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

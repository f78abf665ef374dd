// SPDX-License-Identifier: MIT
// The fastest reader of kuszob's count that we know how to write without the
// enumerator's design: adat.txt read in blocks of 64 KiB into memory of its
// own, each line taken where it lies by the program's own fast way
// (enor::ShortLine), which finds a number's end from its digits, and any
// other line found by memchr and converted by atoi's rules (Ertek). No
// stream, no string per line, no enumerator: it is the bound kuszob's design
// is measured against. It knows nothing of marks of an encoding;
// bench/limit_check holds it to kuszob's answer on other files.
#include "enor.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const std::size_t kBlock = 1 << 16;

} // namespace

int main()
{
    std::FILE* const f = std::fopen("adat.txt", "rb");
    if (!f || std::setvbuf(f, nullptr, _IONBF, 0) != 0) {
        std::fputs("Hib\xE1s f\xE1jl\n", stdout);
        return 1;
    }
    std::vector<char> buf(kBlock + 1);
    std::size_t held = 0; // bytes of a line begun in the block before
    bool first = true;
    std::int32_t max = 0;
    std::int64_t db = 0;
    const auto take = [&](std::int32_t v) {
        if (first || v > max) {
            db += !first;
            max = v;
            first = false;
        }
    };
    for (;;) {
        if (buf.size() < held + kBlock + 1)
            buf.resize(held + kBlock + 1); // a line longer than a block
        char* const data = buf.data();
        const std::size_t got = std::fread(data + held, 1, kBlock, f);
        if (got == 0 && std::ferror(f)) {
            std::fputs("Hib\xE1s f\xE1jl\n", stdout);
            return 1;
        }
        char* const end = data + held + got;
        *end = 0; // the last line may end without a line feed
        char* p = data;
        for (;;) {
            if (end - p >= enor::kPaddedReach) {
                const enor::Taken t = enor::ShortLine(p, end);
                if (t.next) {
                    take(t.value);
                    p = t.next;
                    continue;
                }
            }
            char* const lf = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!lf)
                break;
            take(Ertek(p, static_cast<std::size_t>(lf - p)));
            p = lf + 1;
        }
        if (got == 0) {
            if (p != end)
                take(Ertek(p, static_cast<std::size_t>(end - p))); // the last line, without a line feed
            break;
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(data, p, held);
    }
    std::fclose(f);
    std::printf("kuszob szam:%lld\n", static_cast<long long>(db));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

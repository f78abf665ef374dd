// SPDX-License-Identifier: MIT
// The bare reader: kuszob's count without the enumerator's design.
// adat.txt is read in blocks of 64 KiB into memory of its own, each line
// taken where it lies by the program's own fast way (enor::ShortLine) and
// any other found by memchr and converted by atoi's rules (enor::GeneralValue). No
// stream, no string per line, no enumerator: its time against kuszob's is
// what that design costs. It knows nothing of marks of an encoding;
// bench/agree holds it to kuszob's answer on every other file.
#include "count.h"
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
    NewMaxima count;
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
            std::int32_t v;
            const enor::Taken t = end - p >= enor::kShortReach ? enor::ShortLine(p) : enor::Taken{nullptr, 0};
            if (t.next) {
                v = t.value;
                p = t.next;
            } else {
                char* const lf = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                if (!lf)
                    break;
                v = enor::GeneralValue(p, static_cast<std::size_t>(lf - p));
                p = lf + 1;
            }
            count.Add(v);
        }
        if (got == 0) {
            if (p != end) // the last line, without a line feed
                count.Add(enor::GeneralValue(p, static_cast<std::size_t>(end - p)));
            break;
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(data, p, held);
    }
    std::fclose(f);
    return count.Print() ? 0 : 1;
}

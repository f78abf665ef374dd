// SPDX-License-Identifier: MIT
// Writes N lines of deterministic pseudo-random integers to standard output:
// "uniform" spans the whole 32-bit signed range, "small" is 0 to 999. The
// shape says how each line is written, as the data files people have are:
//   plain   N              crlf        N, CR LF
//   lead    a blank, N     plus        N with + before positives
//   trail   N, a blank     wide        N right-aligned to 11 (printf "%11d")
//   text    N;x            crlf-trail  N, a blank, CR LF
//   wide14  N right-aligned to 14 (printf "%14d")
//   columns N and another value, each right-aligned to 11 ("%11d%11d")
//   note    N, a tab and a note of 24 bytes
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    struct Shape {
        const char* name;
        const char* format;
    };
    const Shape shapes[] = {{"plain", "%lld\n"},     {"crlf", "%lld\r\n"}, {"lead", " %lld\n"},
                            {"plus", "%+lld\n"},     {"trail", "%lld \n"}, {"wide", "%11lld\n"},
                            {"text", "%lld;x\n"},    {"crlf-trail", "%lld \r\n"}, {"wide14", "%14lld\n"},
                            {"columns", "%11lld%11lld\n"}, {"note", "%lld\tstation 12, sensor A, ok\n"}};
    const char* format = nullptr;
    for (const Shape& s : shapes)
        if (std::strcmp(argc == 4 ? argv[3] : "plain", s.name) == 0)
            format = s.format;
    if (argc < 3 || argc > 4 || (std::strcmp(argv[2], "uniform") != 0 && std::strcmp(argv[2], "small") != 0) ||
        !format) {
        std::fprintf(stderr, "usage: gen N uniform|small "
                             "[plain|crlf|lead|plus|trail|wide|text|crlf-trail|wide14|columns|note]\n");
        return 2;
    }
    const unsigned long long n = std::strtoull(argv[1], nullptr, 10);
    const bool small = std::strcmp(argv[2], "small") == 0;
    std::uint64_t s = 0x9E3779B97F4A7C15u;
    // splitmix64: tiny, and the same numbers on every platform
    const auto next = [&s, small] {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return small ? static_cast<long long>(z % 1000) : static_cast<long long>(static_cast<std::int32_t>(z >> 32));
    };
    // The second column, where there is one, has values of its own.
    const bool columns = std::strcmp(format, "%11lld%11lld\n") == 0;
    for (unsigned long long i = 0; i < n; ++i) {
        const long long v = next();
        if (columns)
            std::printf(format, v, next());
        else
            std::printf(format, v);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

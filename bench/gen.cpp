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
// Two more shapes hold readers to each other rather than time them:
//   mixed   each line of a kind of its own: empty, numbers with blanks,
//           tabs, signs, text, separators, CR LF, up to 25 digits, lines of
//           thousands of 9s ("small": a few kinds, mostly numbers)
//   rising  strictly rising values from -2^31 to 2^31 - 1, each written in
//           a way of its own that atoi reads as it (leading zeros, a plus,
//           text after it, CR LF); "small": 500 to 1499 blanks first
// Two families hold the speed to shapes beyond the named ones:
//   gen N family SEED   a family drawn from SEED: how much white space of
//                       which kinds comes first (0 to 20 bytes of a blank,
//                       a tab, a vertical tab, a form feed or a CR), signs,
//                       zeros before the digits, how many digits (1 to 20,
//                       small values or large), and what follows (nothing,
//                       blanks, a CR, text of up to 2000 bytes); each line
//                       draws its own within the family's ranges
//   gen N width W KIND  printf's "%Wd" of uniform or small values, W from
//                       1 to 20
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// splitmix64: tiny, and the same numbers on every platform
std::uint64_t state = 0x9E3779B97F4A7C15u;

std::uint64_t Random()
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t Below(std::uint64_t n)
{
    return Random() % n;
}

// One line of the kinds a data file holds, and near misses of them.
std::string Mixed(bool numbers)
{
    const char* const eol = Below(4) == 0 ? "\r\n" : "\n";
    std::string digits;
    for (std::uint64_t i = 0, n = 1 + Below(Below(8) == 0 ? 25 : 10); i < n; ++i)
        digits += static_cast<char>('0' + Below(10));
    switch (Below(numbers ? 3 : 12) + (numbers ? 9 : 0)) {
    case 0:
        return eol;
    case 1:
        return " \t" + digits + eol;
    case 2:
        return "+" + digits + eol;
    case 3:
        return digits + "x7" + eol;
    case 4:
        return "-" + digits + " 5" + eol;
    case 5:
        return std::string(Below(3000), '9') + eol;
    case 6:
    case 7:
        return "-" + digits + eol;
    case 8:
        return std::string(Below(16), ' ') + (Below(2) ? "-" : "") + digits + (Below(2) ? " " : "") + eol;
    default:
        return (Below(2) ? "-" : "") + digits + eol;
    }
}

// The value x as a line, written in one of the ways atoi reads it as x,
// pad blanks first.
std::string Written(long long x, std::size_t pad)
{
    std::string digits = std::to_string(x < 0 ? -x : x);
    std::string sign = x < 0 ? "-" : "";
    switch (Below(6)) {
    case 0:
        digits = std::string(Below(14), '0') + digits;
        break;
    case 1:
        sign = x < 0 ? sign : "+";
        break;
    case 2:
        digits += " " + std::to_string(Below(100));
        break;
    case 3:
        digits += "x";
        break;
    }
    return std::string(pad, ' ') + sign + digits + (Below(3) == 0 ? "\r\n" : "\n");
}

// A family of lines, its ranges drawn once from the seed.
struct Family {
    std::string spaces; // the white space that may come first
    std::uint64_t most_spaces, most_zeros, most_digits, most_text;
    bool small, signs, plus, cr, blanks_after;
};

Family Drawn()
{
    const char* const kinds[] = {" ", " ", "\t", " \t", " \t\v\f\r"};
    const std::uint64_t spaces[] = {0, 0, 1, 3, 8, 20};
    const std::uint64_t zeros[] = {0, 0, 0, 2, 10};
    const std::uint64_t digits[] = {10, 10, 3, 6, 12, 20};
    const std::uint64_t text[] = {0, 0, 0, 10, 100, 2000};
    Family f;
    f.spaces = kinds[Below(5)];
    f.most_spaces = spaces[Below(6)];
    f.most_zeros = zeros[Below(5)];
    f.most_digits = digits[Below(6)];
    f.most_text = text[Below(6)];
    f.small = Below(3) == 0;
    f.signs = Below(4) != 0;
    f.plus = Below(4) == 0;
    f.cr = Below(3) == 0;
    f.blanks_after = Below(4) == 0;
    return f;
}

std::string Line(const Family& f)
{
    std::string line;
    for (std::uint64_t i = 0, n = Below(f.most_spaces + 1); i < n; ++i)
        line += f.spaces[Below(f.spaces.size())];
    if (f.signs && Below(2) == 0)
        line += '-';
    else if (f.plus && Below(2) == 0)
        line += '+';
    line += std::string(Below(f.most_zeros + 1), '0');
    if (f.small) {
        line += std::to_string(Below(1000));
    } else {
        // Mostly as many digits as the family's most, as uniform values are.
        const std::uint64_t n = Below(4) == 0 ? 1 + Below(f.most_digits) : f.most_digits;
        line += static_cast<char>('1' + Below(9));
        for (std::uint64_t i = 1; i < n; ++i)
            line += static_cast<char>('0' + Below(10));
    }
    if (f.blanks_after)
        line += std::string(Below(4), ' ');
    if (f.most_text > 0)
        line += ";" + std::string(Below(f.most_text), 'x');
    return line + (f.cr ? "\r\n" : "\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[2], "family") == 0) {
        const unsigned long long n = std::strtoull(argv[1], nullptr, 10);
        state = 0x9E3779B97F4A7C15u * std::strtoull(argv[3], nullptr, 10);
        const Family f = Drawn();
        for (unsigned long long i = 0; i < n; ++i)
            std::fputs(Line(f).c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc == 5 && std::strcmp(argv[2], "width") == 0) {
        const unsigned long long n = std::strtoull(argv[1], nullptr, 10);
        const int width = std::atoi(argv[3]);
        const bool small = std::strcmp(argv[4], "small") == 0;
        for (unsigned long long i = 0; i < n; ++i) {
            const std::uint64_t z = Random();
            std::printf("%*lld\n", width,
                        small ? static_cast<long long>(z % 1000) : static_cast<long long>(static_cast<std::int32_t>(z >> 32)));
        }
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    struct Shape {
        const char* name;
        const char* format;
    };
    const Shape shapes[] = {{"plain", "%lld\n"},          {"crlf", "%lld\r\n"},       {"lead", " %lld\n"},
                            {"plus", "%+lld\n"},          {"trail", "%lld \n"},       {"wide", "%11lld\n"},
                            {"text", "%lld;x\n"},         {"crlf-trail", "%lld \r\n"}, {"wide14", "%14lld\n"},
                            {"columns", "%11lld%11lld\n"}, {"note", "%lld\tstation 12, sensor A, ok\n"},
                            {"mixed", ""},                {"rising", ""}};
    const char* shape = nullptr;
    const char* format = nullptr;
    for (const Shape& s : shapes)
        if (std::strcmp(argc == 4 ? argv[3] : "plain", s.name) == 0) {
            shape = s.name;
            format = s.format;
        }
    if (argc < 3 || argc > 4 || (std::strcmp(argv[2], "uniform") != 0 && std::strcmp(argv[2], "small") != 0) ||
        !shape) {
        std::fprintf(stderr, "usage: gen N uniform|small [plain|crlf|lead|plus|trail|wide|text|crlf-trail|wide14|"
                             "columns|note|mixed|rising]\n       gen N family SEED\n       gen N width W uniform|small\n");
        return 2;
    }
    const unsigned long long n = std::strtoull(argv[1], nullptr, 10);
    const bool small = std::strcmp(argv[2], "small") == 0;
    const auto value = [small] {
        const std::uint64_t z = Random();
        return small ? static_cast<long long>(z % 1000) : static_cast<long long>(static_cast<std::int32_t>(z >> 32));
    };
    for (unsigned long long i = 0; i < n; ++i) {
        if (std::strcmp(shape, "mixed") == 0) {
            std::fputs(Mixed(small).c_str(), stdout);
        } else if (std::strcmp(shape, "rising") == 0) {
            // Evenly spread over the range, each line's value above the last.
            const long long x = INT32_MIN + static_cast<long long>((0xFFFFFFFFu * static_cast<long double>(i)) /
                                                                   static_cast<long double>(n > 1 ? n - 1 : 1));
            std::fputs(Written(x, small ? 500 + Below(1000) : 0).c_str(), stdout);
        } else if (std::strcmp(shape, "columns") == 0) {
            const long long v = value(); // the second column has values of its own
            std::printf(format, v, value());
        } else {
            std::printf(format, value());
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

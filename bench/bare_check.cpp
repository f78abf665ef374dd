// SPDX-License-Identifier: MIT
// Holds bench/bare to kuszob's answer: both run on the same random files,
// small ones and ones of a few MiB whose lines cross the bare reader's block
// ends, and on files whose one long line of digits crosses the first
// block end at every offset near it; their outputs and exit statuses must
// be the same. A count says little of each value, so there are also files
// of strictly rising values, each written in a random way of its own,
// where both must count every line but the first.
// Usage: bare_check BARE KUSZOB
#include "support.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

std::mt19937_64 rng(20261220); // the same files on every run

std::uint64_t Below(std::uint64_t n)
{
    return rng() % n;
}

// One line of the kinds a data file holds, and near misses of them.
std::string Line()
{
    const char* const eol = Below(4) == 0 ? "\r\n" : "\n";
    std::string digits;
    for (std::uint64_t i = 0, n = 1 + Below(Below(8) == 0 ? 25 : 10); i < n; ++i)
        digits += static_cast<char>('0' + Below(10));
    switch (Below(12)) {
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
        return digits + eol;
    }
}

// The value x as a line, written in one of the ways atoi reads it as x;
// pad blanks first, to make the file long.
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

struct Run {
    std::string out;
    int status;
};

Run RunIn(const fs::path& dir, const std::string& program)
{
    const int status = support::Run("cd '" + dir.string() + "' && '" + program + "' >out </dev/null");
    return {support::ReadFile(dir / "out"), status};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_check BARE KUSZOB\n");
        return 2;
    }
    const fs::path dir = support::TempPath("kuszob-bare");
    fs::create_directories(dir);
    int failed = 0;
    int files = 0;
    const auto check = [&](const std::string& data, const std::string& what) {
        if (!support::WriteFile(dir / "adat.txt", data)) {
            std::fprintf(stderr, "%s: cannot write adat.txt\n", what.c_str());
            ++failed;
            return;
        }
        const Run a = RunIn(dir, argv[1]);
        const Run b = RunIn(dir, argv[2]);
        ++files;
        if (a.out != b.out || a.status != b.status || a.out.empty()) {
            ++failed;
            std::fprintf(stderr, "%s: the bare reader says \"%s\" (%d), kuszob \"%s\" (%d)\n", what.c_str(),
                         a.out.c_str(), a.status, b.out.c_str(), b.status);
        }
    };
    for (int i = 0; i < 60; ++i) {
        const std::size_t size = i < 50 ? Below(4096) : (1 << 20) + Below(3 << 20);
        std::string data;
        while (data.size() < size)
            data += Line();
        if (Below(2) == 0 && !data.empty())
            data.pop_back(); // no line feed after the last line
        check(data, "random file " + std::to_string(i));
    }
    // A negative first line, so that any value counts, then a line of 1 to
    // 12 digits that starts anywhere within 32 bytes of the first block's
    // end (64 KiB), and a line after it.
    for (std::size_t length = 1; length <= 12; ++length)
        for (std::size_t back = 0; back <= 32; ++back) {
            const std::size_t block = 1 << 16;
            std::string data = "-9\n";
            while (data.size() < block - back - 1)
                data += "-9\n";
            data.resize(block - back - 1, '-');
            data += "\n" + std::string(length, '7') + (back % 2 ? "\r\n" : "\n") + "-1\n";
            check(data, std::to_string(length) + " digits " + std::to_string(back) + " bytes before the block end");
        }
    for (int i = 0; i < 12; ++i) {
        const std::size_t pad = i < 8 ? 0 : 500 + Below(1000);
        long long x = -2147483648LL + static_cast<long long>(Below(1000));
        std::string data;
        long long lines = 0;
        for (; x <= 2147483647LL; ++lines) {
            data += Written(x, pad);
            const long long mag = x < 0 ? -x : x;
            x += 1 + static_cast<long long>(Below(static_cast<std::uint64_t>(mag / 40 + 2)));
        }
        const std::string what = "rising file " + std::to_string(i);
        check(data, what);
        const Run b = RunIn(dir, argv[2]);
        if (b.out != "kuszob szam:" + std::to_string(lines - 1) + "\n") {
            ++failed;
            std::fprintf(stderr, "%s: %lld lines, kuszob says \"%s\"\n", what.c_str(), lines, b.out.c_str());
        }
    }
    fs::remove_all(dir);
    std::printf("bare_check: %d files, %d disagreements\n", files, failed);
    return failed == 0 ? 0 : 1;
}

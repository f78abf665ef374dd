// SPDX-License-Identifier: MIT
#include "buffer_size.h"
#include "enor.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Fixture(const char* name)
{
    return std::string(FIXTURES) + name;
}

// Walks a file the way the driver does and collects every element.
std::vector<std::int32_t> Elements(const std::string& path)
{
    Felsorolo t;
    t.Nyit(path);
    std::vector<std::int32_t> v;
    for (t.First(); !t.End(); t.Next())
        v.push_back(t.Current());
    t.Zar();
    return v;
}

using V = std::vector<std::int32_t>;

TEST(Felsorolo, OneLineWithoutLineFeed)
{
    Felsorolo t;
    t.Nyit(Fixture("one_line.txt"));
    t.First();
    EXPECT_FALSE(t.End());
    EXPECT_EQ(t.Current(), 5);
    EXPECT_FALSE(t.End()); // looking twice changes nothing
    EXPECT_EQ(t.Current(), 5);
    t.Next();
    EXPECT_TRUE(t.End());
    EXPECT_EQ(t.Current(), 5);
    t.Next(); // past the end it stays at the end
    EXPECT_TRUE(t.End());
    EXPECT_EQ(t.Current(), 5);
}

TEST(Felsorolo, SecondFirstFetchesTheNextLine)
{
    Felsorolo t;
    t.Nyit(Fixture("blank_line.txt"));
    t.First();
    EXPECT_EQ(t.Current(), 3);
    t.First();
    EXPECT_FALSE(t.End());
    EXPECT_EQ(t.Current(), 0);
}

TEST(Felsorolo, EmptyFileHasNoElementAndCurrentIsZero)
{
    Felsorolo t;
    t.Nyit(Fixture("empty.txt"));
    t.First();
    EXPECT_TRUE(t.End());
    EXPECT_EQ(t.Current(), 0);
}

struct FileCase {
    const char* file;
    V elements;
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.file;
}

class Files : public testing::TestWithParam<FileCase> {};

TEST_P(Files, GiveTheirLines)
{
    EXPECT_EQ(Elements(Fixture(GetParam().file)), GetParam().elements);
}

INSTANTIATE_TEST_SUITE_P(Felsorolo, Files, testing::Values(
    FileCase{"blank_line.txt", V{3, 0, 4}},
    FileCase{"lf.txt", V{12, -7, 0, 8, 3}},
    FileCase{"crlf.txt", V{12, -7, 0, 8, 3}},
    FileCase{"final_lf.txt", V{5, 3, 8}},
    FileCase{"empty.txt", V{}},
    FileCase{"bom.txt", V{5, 3, 8}},
    FileCase{"bom_only.txt", V{}},
    FileCase{"partial_bom.txt", V{0, 5}},
    // A first line that starts like a mark is 0 whatever follows; alone and
    // without a line feed it gives no element, which counts the same.
    FileCase{"partial_bom_alone.txt", V{}},
    FileCase{"fe_line.txt", V{0, -3}},
    FileCase{"bom_second_line.txt", V{1, 0}}));

// The elements of a file's bytes by a route of their own: split at line
// feeds, a final one starting no line.
V Model(const std::string& bytes)
{
    V v;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t lf = bytes.find('\n', at);
        if (lf == std::string::npos)
            lf = bytes.size();
        v.push_back(Ertek(bytes.substr(at, lf - at)));
        at = lf + 1;
    }
    return v;
}

// A line is taken from the stream's buffer when it ends there and through
// the stream otherwise: wherever a line starts and however long it is, the
// two must join exactly, with either line end and with or without a final
// line feed.
TEST(Felsorolo, LinesAcrossTheBufferEnd)
{
    const std::size_t size = BufferSize();
    ASSERT_GT(size, 16u);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kuszob-enor-buffer-" + std::to_string(std::random_device()()))).string();
    std::string digits;
    for (std::size_t i = 0; i < 2 * size + 3; ++i)
        digits += static_cast<char>('1' + i % 9);
    // Lines of 1 to 11 digits, with and without a sign, and near misses of
    // a number alone, take the way for one wherever 17 bytes are buffered,
    // and another within 17 bytes of the end: every start within 20 bytes
    // of the end makes them meet there.
    std::vector<std::string> lines;
    for (std::size_t length = 1; length <= 11; ++length) {
        lines.push_back(digits.substr(0, length));
        lines.push_back("-" + digits.substr(0, length));
    }
    for (const char* line : {"", "-", "+5", " -5", "5x", "-123456789x", "0000000012", "-00000000012", "12 3"})
        lines.push_back(line);
    for (const std::size_t length : {size / 2, size - 1, size, size + 1, 2 * size + 3})
        lines.push_back("-" + digits.substr(0, length));
    for (const std::string& line : lines)
        for (std::size_t start = size - 20; start <= size + 1; ++start)
            for (const char* eol : {"\n", "\r\n"})
                for (const bool last : {true, false}) {
                    std::string data;
                    while (data.size() + 3 < start)
                        data += "-7\n";
                    data += std::string(start - data.size() - 1, ' ') + "\n"; // a blank line
                    data += line + eol + "5" + eol + "-2";
                    if (last)
                        data += eol;
                    ASSERT_TRUE(std::ofstream(path, std::ios::binary) << data);
                    EXPECT_EQ(Elements(path), Model(data))
                        << "a line of " << line.size() << " bytes (" << line.substr(0, 12) << ") at " << start
                        << ", buffer " << size << (eol[0] == '\r' ? ", CR LF" : "")
                        << (last ? ", final line end" : "");
                }
    std::filesystem::remove(path);
}

struct Conversion {
    std::string line;
    std::int32_t value;
};

void PrintTo(const Conversion& c, std::ostream* os)
{
    *os << testing::PrintToString(c.line) << " -> " << c.value;
}

class Ertekek : public testing::TestWithParam<Conversion> {};

TEST_P(Ertekek, FollowAtoiAndSaturate)
{
    EXPECT_EQ(Ertek(GetParam().line), GetParam().value) << '"' << GetParam().line << '"';
    // The same bytes read where they lie in the stream's buffer, followed
    // by the line feed and the next line rather than a NUL.
    const std::string buffered = GetParam().line + "\n7";
    EXPECT_EQ(Ertek(buffered.data(), GetParam().line.size()), GetParam().value) << "from the buffer";
    // Read's own way for a number alone, where it takes the line: the line
    // feed and 17 bytes after it are buffered.
    std::string ahead = GetParam().line + "\n" + std::string(17, '7');
    std::uint64_t v = 0;
    bool neg = false;
    if (const char* const next = enor::ShortLine(ahead.data(), v, neg)) {
        EXPECT_EQ(next - ahead.data(), static_cast<std::ptrdiff_t>(GetParam().line.size() + 1)) << "its end";
        EXPECT_EQ(enor::Saturate(v, neg), GetParam().value) << "by the way for a number alone";
    }
}

// Which lines that way takes: an optional minus sign, at most ten digits,
// then LF or CR LF; any other goes the general way, which must not be
// skipped for them.
struct Taken {
    std::string line;
    bool taken;
};

void PrintTo(const Taken& c, std::ostream* os)
{
    *os << testing::PrintToString(c.line) << (c.taken ? " taken" : " not taken");
}

class ShortLines : public testing::TestWithParam<Taken> {};

TEST_P(ShortLines, AreTakenExactly)
{
    std::string ahead = GetParam().line + std::string(17, '7');
    std::uint64_t v = 0;
    bool neg = false;
    EXPECT_EQ(enor::ShortLine(ahead.data(), v, neg) != nullptr, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Lines, ShortLines, testing::Values(
    Taken{"5\n", true}, Taken{"-5\n", true}, Taken{"\n", true}, Taken{"-\n", true},
    Taken{"12345678\n", true}, Taken{"123456789\n", true}, Taken{"1234567890\n", true},
    Taken{"-1234567890\r\n", true}, Taken{"9999999999\n", true}, Taken{"0000000012\n", true},
    Taken{"12345678901\n", false}, Taken{"-12345678901\n", false}, Taken{"+5\n", false},
    Taken{" 5\n", false}, Taken{"5 \n", false}, Taken{"5x\n", false}, Taken{"123456789x\n", false},
    Taken{"--5\n", false}, Taken{"5\r\r\n", false}, Taken{"5\r", false}, Taken{"\r5\n", false},
    Taken{"00000000012\n", false}, Taken{"12345678\r9\n", false}));

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Lines, Ertekek, testing::Values(
    // atoi's rules
    Conversion{"  42abc", 42},
    Conversion{"-7", -7},
    Conversion{"+3", 3},
    Conversion{"4 5", 4},
    Conversion{"3.9", 3},
    Conversion{"abc", 0},
    Conversion{"", 0},
    Conversion{"8\r", 8},
    Conversion{"\t\n\v\f\r 6", 6},
    Conversion{"\xA0" "6", 0},   // not C-locale white space
    Conversion{"- 5", 0},
    Conversion{"+-5", 0},
    Conversion{"--5", 0},
    Conversion{"-", 0},
    Conversion{"-0", 0},
    Conversion{"12\0" "34"s, 12},
    Conversion{"\0" "34"s, 0},
    Conversion{"\xEF\xBB\xBF" "5", 0},
    // the 32-bit range and beyond
    Conversion{"2147483647", INT32_MAX},
    Conversion{"2147483648", INT32_MAX},
    Conversion{"4294967296", INT32_MAX},
    Conversion{"9999999999", INT32_MAX},
    Conversion{"99999999999999999999999999", INT32_MAX},
    Conversion{"-2147483648", INT32_MIN},
    Conversion{"-2147483649", INT32_MIN},
    Conversion{"-99999999999999999999999999", INT32_MIN},
    Conversion{"1000000000", 1000000000},
    Conversion{"-1000000000", -1000000000},
    // nine and ten digits, the common case, and near misses of it
    Conversion{"123456789", 123456789},
    Conversion{"-123456789", -123456789},
    Conversion{"1234567890", 1234567890},
    Conversion{"-1234567890", -1234567890},
    Conversion{"9999999999", INT32_MAX},
    Conversion{"-9999999999", INT32_MIN},
    Conversion{"12345678", 12345678},
    Conversion{"-12345678", -12345678},
    Conversion{"12345678901", INT32_MAX},
    Conversion{"+123456789", 123456789},
    Conversion{" 123456789", 123456789},
    Conversion{"123456789x", 123456789},
    Conversion{"12345678x9", 12345678},
    Conversion{"1x34567890", 1},
    Conversion{"1234 56789", 1234},
    Conversion{"123456789\r", 123456789},
    Conversion{"-123456789\r", -123456789},
    Conversion{"1234567890\r", 1234567890},
    Conversion{"-2147483649\r", INT32_MIN},
    Conversion{"123456789\r\r", 123456789},
    Conversion{"12345678\r", 12345678},
    Conversion{"12345678901\r", INT32_MAX},
    Conversion{"-\r", 0},
    Conversion{"\r", 0},
    Conversion{"12345\0" "7890"s, 12345},
    Conversion{"--12345678", 0},
    Conversion{"-+12345678", 0},
    Conversion{"\xB9" "23456789", 0}, // bytes just past '9' and below '0'
    Conversion{"1234567:", 1234567},
    Conversion{"/12345678", 0},
    // leading zeros never count as digits of the magnitude
    Conversion{"000000000000000000002", 2},
    Conversion{"-00000000000002147483648", INT32_MIN},
    Conversion{"00000000000002147483647", INT32_MAX},
    Conversion{"000000000000", 0},
    Conversion{"0000000012", 12},
    Conversion{"-0000000012", -12}));

} // namespace

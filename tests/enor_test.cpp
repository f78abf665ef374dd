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
    for (const std::size_t length : {std::size_t{1}, std::size_t{9}, std::size_t{10}, std::size_t{11}, size / 2,
                                     size - 1, size, size + 1, 2 * size + 3})
        for (std::size_t start = size - 12; start <= size + 1; ++start)
            for (const char* eol : {"\n", "\r\n"})
                for (const bool last : {true, false}) {
                    std::string data;
                    while (data.size() + 3 < start)
                        data += "-7\n";
                    data += std::string(start - data.size() - 1, ' ') + "\n"; // a blank line
                    data += "-" + digits.substr(0, length) + eol + "5" + eol + "-2";
                    if (last)
                        data += eol;
                    ASSERT_TRUE(std::ofstream(path, std::ios::binary) << data);
                    EXPECT_EQ(Elements(path), Model(data))
                        << "a line of " << length << " digits at " << start << ", buffer " << size
                        << (eol[0] == '\r' ? ", CR LF" : "") << (last ? ", final line end" : "");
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
}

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

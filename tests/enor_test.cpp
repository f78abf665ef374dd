// SPDX-License-Identifier: MIT
// The reader's unit tests, in four parts: the conversion, which lines the
// fast way takes, the enumerator's protocol, and the buffer's edges. Every
// expected value is a literal or comes from model.h, never from the reader.
#include "buffers.h"
#include "enor.h"
#include "model.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Counts the test program's allocations while it is set (allocations.cpp).
extern bool counting;
extern long allocations;

namespace {

using namespace std::string_literals;
using enor::GeneralValue;

std::string Fixture(const char* name)
{
    return std::string(FIXTURES) + name;
}

// Walks a file the way the driver does and collects every element, its
// stream reading into the n bytes at buffer when one is given.
std::vector<std::int32_t> Elements(const std::string& path, char* buffer = nullptr, std::size_t n = 0)
{
    Placed t;
    t.Buffer(buffer, n);
    t.Nyit(path);
    std::vector<std::int32_t> v;
    for (t.First(); !t.End(); t.Next())
        v.push_back(t.Current());
    t.Zar();
    return v;
}

using V = std::vector<std::int32_t>;
using model::Atoi;
using model::Model;

// The elements of a file of these bytes, walked as the driver does.
V ElementsOf(const std::string& bytes, char* buffer = nullptr, std::size_t n = 0)
{
    const support::TempFile file("kuszob-enor");
    EXPECT_TRUE(support::WriteFile(file.path, bytes));
    return Elements(file.path.string(), buffer, n);
}

// As many bytes as the fast way may read from a line's start.
const std::size_t kReach = static_cast<std::size_t>(enor::kShortReach);

// Checks that a line gives value on the general way, and on the fast way
// where it takes the line or reads the number of a longer one, the line
// feed and as much as that way may read after it being buffered; returns
// whether the fast way took it.
bool ReadOnEachWay(const std::string& line, std::int32_t value)
{
    EXPECT_EQ(GeneralValue(line), value) << "the general way";
    // A line of a file holds no line feed: where a table's does, the word
    // ways would end it there.
    if (line.find('\n') != std::string::npos)
        return false;
    std::string buffered = line + "\n" + std::string(enor::kDigitReach, '7');
    EXPECT_EQ(enor::LineValue(buffered.data(), buffered.data() + line.size()), value) << "a word at a time";
    std::string ahead = line + "\n" + std::string(kReach, '7');
    const enor::Taken t = enor::ShortLine(ahead.data());
    if (t.next) {
        EXPECT_EQ(t.next - ahead.data(), static_cast<std::ptrdiff_t>(line.size() + 1)) << "its end";
        EXPECT_EQ(t.value, value) << "the fast way";
    } else if (t.value != 0) {
        EXPECT_EQ(t.value, value) << "the number the fast way read of a longer line";
    }
    return t.next != nullptr;
}

// ===== The conversion: atoi's rules on each way =====

struct Conversion {
    std::string line;
    std::int32_t value;
};

void PrintTo(const Conversion& c, std::ostream* os)
{
    *os << testing::PrintToString(c.line) << " -> " << c.value;
}

class Conversions : public testing::TestWithParam<Conversion> {};

TEST_P(Conversions, FollowAtoiAndSaturate)
{
    ReadOnEachWay(GetParam().line, GetParam().value);
    // The same bytes read where they lie in the stream's buffer, followed
    // by the line feed and the next line rather than a NUL.
    const std::string buffered = GetParam().line + "\n7";
    EXPECT_EQ(GeneralValue(buffered.data(), GetParam().line.size()), GetParam().value) << "from the buffer";
}

INSTANTIATE_TEST_SUITE_P(Lines, Conversions, testing::Values(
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
    // past 10, 19 and 20 digits, where 64 bits wrap: 2^63 + 1, 2^64 + 1,
    // 2^64 + 5 and 6 * 2^64 + 3 must not pass for 1, 5 or 3
    Conversion{"10000000000", INT32_MAX},
    Conversion{"-10000000000", INT32_MIN},
    Conversion{"9223372036854775809", INT32_MAX},
    Conversion{"-9223372036854775809", INT32_MIN},
    Conversion{"18446744073709551617", INT32_MAX},
    Conversion{"-18446744073709551617", INT32_MIN},
    Conversion{"18446744073709551621", INT32_MAX},
    Conversion{"110680464442257309699", INT32_MAX},
    Conversion{"-110680464442257309699", INT32_MIN},
    Conversion{" -18446744073709551617", INT32_MIN},
    // a blank before a minus
    Conversion{" -5", -5},
    Conversion{"\t-2147483649", INT32_MIN},
    // nine and ten digits, the common case, and near misses of it
    Conversion{"123456789", 123456789},
    Conversion{"-123456789", -123456789},
    Conversion{"1234567890", 1234567890},
    Conversion{"-1234567890", -1234567890},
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
    // right-aligned, as printf writes with a width: read back from the
    // line end, at the 32-bit range's edges, with a CR
    Conversion{"  2147483647", INT32_MAX},
    Conversion{"  2147483648", INT32_MAX},
    Conversion{"  9999999999", INT32_MAX},
    Conversion{" -2147483648", INT32_MIN},
    Conversion{" -2147483649", INT32_MIN},
    Conversion{" -9999999999", INT32_MIN},
    Conversion{"   -12345678", -12345678},
    Conversion{"      12345678", 12345678},
    Conversion{" 0000000012", 12},
    Conversion{"  -0000000000", 0},
    Conversion{"    1234567890\r", 1234567890},
    Conversion{"   -1234567890\r", -1234567890},
    Conversion{"  1 23456789", 1},
    Conversion{" - 123456789", 0},
    Conversion{"  -+12345678", 0},
    Conversion{"  12345678901", INT32_MAX},
    Conversion{" 12345678\r\r", 12345678},
    // right-aligned columns, longer than the fast way takes
    Conversion{" 1853398634  1135321842", 1853398634},
    Conversion{"  -123456789 and a note", -123456789},
    Conversion{" -2147483649          1", INT32_MIN},
    Conversion{"   12345678\tstation 12", 12345678},
    Conversion{"  1 23456789 1234567890", 1},
    Conversion{"  123456789012345678901", INT32_MAX},
    // digits through the whole second word, ten of them after the blanks
    // within its last sixteen bytes: no value may come from those ten
    Conversion{"     12345678901234567", INT32_MAX},
    Conversion{"      -12345678901234567", INT32_MIN},
    // leading zeros never count as digits of the magnitude
    Conversion{"000000000000000000002", 2},
    Conversion{"-00000000000002147483648", INT32_MIN},
    Conversion{"00000000000002147483647", INT32_MAX},
    Conversion{"000000000000", 0},
    Conversion{"0000000012", 12},
    Conversion{"-0000000012", -12}));


// The edges of the digits on each way: every digit count from 1 to 11,
// followed by the bytes just outside the digits, '/' and ':', or by the
// line end; behind nothing, a minus, a blank and a minus, or a byte that
// looks like a sign. The fast way takes every such line but those of 11
// digits after blanks and a sign; behind ',' or '.' the digits are text,
// and it takes them all. The general way takes the rest. Each line is
// checked on its way and through a file.
TEST(Lines, EdgesOfEachWay)
{
    struct Line {
        std::string text;
        bool short_way;
    };
    std::vector<Line> lines;
    for (const std::string digits : {"12345678901", "98765432109", "00000000042", "02147483648"})
        for (std::size_t n = 1; n <= 11; ++n)
            for (const std::string front : {"", "-", " -", ",", ".", "+", " "})
                for (const std::string after : {"", "/", ":"}) {
                    // Eleven digits at a line's start are read exactly too,
                    // and after a sign, zeros first or past the range.
                    const bool short_way =
                        front == "," || front == "." || n <= 10 || front.empty() || front == "-" || front == "+";
                    lines.push_back({front + digits.substr(0, n) + after, short_way});
                }
    std::string file;
    V want;
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        const std::int32_t value = Atoi(line.text);
        EXPECT_EQ(ReadOnEachWay(line.text, value), line.short_way) << "the fast way takes it";
        file += line.text + "\n" + line.text + "\r\n";
        want.insert(want.end(), {value, value});
    }
    EXPECT_EQ(ElementsOf(file), want);
}

// Every byte but the line feed at each edge where a way decides: first in
// the line, after 1 to 15 blanks (the fast way's blank count, and the
// general way's white space), after a sign, with and without blanks before
// it, right after 1 to 11 digits, or a sign and ten, where a right-aligned
// line is read back from its end, and after zeros before the digits. Each
// line must give atoi's value on the general way, on the fast way when it
// takes the line, and through a file.
TEST(Lines, EveryByteAtEachEdge)
{
    std::vector<std::string> lines;
    for (int b = 0; b < 256; ++b) {
        if (b == '\n')
            continue;
        const std::string c(1, static_cast<char>(b));
        for (std::size_t blanks = 0; blanks <= 15; ++blanks)
            lines.push_back(std::string(blanks, ' ') + c + "12");
        for (const char* sign : {"-", "+", " -", "         +"})
            lines.push_back(sign + c + "12");
        for (std::size_t digits = 1; digits <= 11; ++digits)
            lines.push_back(std::string("98765432101").substr(0, digits) + c + "34");
        lines.push_back("-9876543210" + c + "34");
        // right-aligned: before eight or nine digits that end the line, in
        // the blanks, among the last eight digits, and after them
        for (std::size_t blanks = 1; blanks <= 5; ++blanks) {
            lines.push_back(std::string(blanks, ' ') + c + "123456789");
            lines.push_back(std::string(blanks, ' ') + c + "12345678");
        }
        for (const char* front : {" ", " -", "  ", "  1"})
            lines.push_back(front + c + "2345678");
        // zeros that make the digits more than the fast way reads at once:
        // after them, after the digits after them, and past its reach
        for (const char* zeros : {"000000000000", "-00000000000", "+0000000000000"})
            lines.push_back(zeros + c + "34");
        lines.push_back("00001234567" + c + "8");
        lines.push_back(" " + c + " 123456789");
        lines.push_back(" 1234" + c + "567890");
        lines.push_back("  123456789" + c);
        lines.push_back("  123456789\r" + c);
    }
    std::string file;
    V want;
    for (const std::string& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        const std::int32_t value = Atoi(line);
        ReadOnEachWay(line, value);
#ifdef _WIN32
        if (line.find('\x1A') != std::string::npos)
            continue; // Windows text ends there
#endif
        file += line + "\n";
        want.push_back(value);
    }
    EXPECT_EQ(ElementsOf(file), want);
}

// Every pair of byte values in the two places before a number of 7 to 10
// digits, whose first digit is odd or even, at the line's start (a sign's
// place and a first digit's) and after a blank (where a right-aligned line
// is read back from its end), and before 1 to 6 digits after six blanks,
// with LF and with CR LF. A fault that needs
// two bytes with the right bits together hides from any sweep of one byte.
// Each line must give atoi's value on the general way, on the fast way when
// it takes the line or reads its number, and through a file. Written as a
// plain loop, as a million traced cases would take minutes.
TEST(Lines, EveryPairBeforeANumber)
{
    std::string file;
    V want;
    std::vector<std::string> wrong;
    const auto check = [&](const std::string& line, std::int32_t value) {
        std::string ahead = line + "\n" + std::string(kReach, '7');
        const enor::Taken t = enor::ShortLine(ahead.data());
        const bool right = GeneralValue(line) == value &&
                           enor::LineValue(ahead.data(), ahead.data() + line.size()) == value &&
                           (t.next != nullptr ? t.next - ahead.data() == static_cast<std::ptrdiff_t>(line.size() + 1) &&
                                                    t.value == value
                                              : t.value == 0 || t.value == value);
        if (!right && wrong.size() < 10)
            wrong.push_back(testing::PrintToString(line) + " is " + std::to_string(value) + ": the general way " +
                            std::to_string(GeneralValue(line)) + ", the fast way " +
                            (t.next != nullptr ? "takes it as " : "reads ") + std::to_string(t.value));
    };
    struct Place {
        std::string front, digits;
        std::size_t fewest, most;
    };
    // Six blanks first put a number of 1 to 6 digits where a right-aligned
    // line of fewer than eight is read back from its end.
    const Place places[] = {{"", "1987654321", 7, 10}, {"", "2123456789", 7, 10}, {" ", "1987654321", 7, 10},
                            {" ", "2123456789", 7, 10}, {"      ", "1987654321", 1, 6}};
    for (const Place& place : places)
        for (std::size_t n = place.fewest; n <= place.most; ++n)
            for (const std::string end : {"", "\r"})
                for (int a = 0; a < 256; ++a)
                    for (int b = 0; b < 256; ++b) {
                        if (a == '\n' || b == '\n')
                            continue;
                        const std::string line = place.front + static_cast<char>(a) + static_cast<char>(b) +
                                                 place.digits.substr(0, n) + end;
                        const std::int32_t value = Atoi(line);
                        check(line, value);
#ifdef _WIN32
                        if (a == 0x1A || b == 0x1A)
                            continue; // Windows text ends there
#endif
                        file += line + "\n";
                        want.push_back(value);
                    }
    for (const std::string& w : wrong)
        ADD_FAILURE() << w;
    const V got = ElementsOf(file);
    ASSERT_EQ(got.size(), want.size()) << "elements through a file";
    const auto differ = std::mismatch(got.begin(), got.end(), want.begin());
    if (differ.first != got.end()) {
        const auto i = static_cast<std::size_t>(differ.first - got.begin());
        std::size_t at = 0;
        for (std::size_t k = 0; k < i; ++k)
            at = file.find('\n', at) + 1;
        ADD_FAILURE() << "through a file, " << testing::PrintToString(file.substr(at, file.find('\n', at) - at))
                      << " is " << *differ.second << ", read as " << *differ.first;
    }
}

// Lines that start with one to eight bytes of white space other than a
// blank, as a column after a tab does, then a number and a tail that puts
// the line feed on both sides of the fast way's two words: each through a
// file, between lines of the fast way.
TEST(Lines, WhiteSpaceBeforeANumber)
{
    std::vector<std::string> tails = {"", "\r", " 5", " 123456789"};
    for (std::size_t n = 0; n <= 20; ++n)
        tails.push_back(";" + std::string(n, 'x')); // line feeds on both sides of the two words' end
    std::string file;
    V want;
    for (const std::string space : {"\t", "\v", "\f", "\r", " \t", "\t ", "\t\t\t\t\t\t\t", "\t\t\t\t\t\t\t\t"})
        for (const std::string number : {"7", "-2147483648", "+123", "000001234", "99999999999", "-", "x5"})
            for (const std::string& after : tails) {
                const std::string line = space + number + after;
                file += line + "\n12\n";
                want.insert(want.end(), {Atoi(line), 12});
            }
    EXPECT_EQ(ElementsOf(file), want);
}

// ===== Which lines the fast way takes =====

// Which lines the fast way takes: at most 15 bytes before the line feed,
// blanks, an optional sign, at most ten digits (eleven at the line's
// start), then the line end or text; any other goes the general way, which
// must not be skipped for them.
struct Shape {
    std::string line;
    bool taken;
};

void PrintTo(const Shape& c, std::ostream* os)
{
    *os << testing::PrintToString(c.line) << (c.taken ? " taken" : " not taken");
}

class ShortLines : public testing::TestWithParam<Shape> {};

TEST_P(ShortLines, AreTakenExactly)
{
    std::string ahead = GetParam().line + std::string(kReach, '7');
    EXPECT_EQ(enor::ShortLine(ahead.data()).next != nullptr, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Lines, ShortLines, testing::Values(
    // numbers alone
    Shape{"5\n", true}, Shape{"-5\n", true}, Shape{"\n", true}, Shape{"-\n", true},
    Shape{"12345678\n", true}, Shape{"123456789\n", true}, Shape{"1234567890\n", true},
    Shape{"-1234567890\r\n", true}, Shape{"9999999999\n", true}, Shape{"0000000012\n", true},
    Shape{"12345678901\n", true}, Shape{"00000000012\n", true}, Shape{"99999999999;x\n", true},
    // blanks, a plus sign, text after
    Shape{"+5\n", true}, Shape{" 5\n", true}, Shape{"5 \n", true}, Shape{"5x\n", true},
    Shape{"123456789x\n", true}, Shape{"--5\n", true}, Shape{"5\r\r\n", true}, Shape{"12345678\r9\n", true},
    Shape{"          5\n", true}, Shape{"   -1234567890\n", true}, Shape{"  +1234567890\r\n", true},
    Shape{"5;x\n", true}, Shape{"-2147483648 \r\n", true}, Shape{"abc\n", true}, Shape{",5\n", true},
    Shape{"              5\n", true}, Shape{"5;xxxxxxxxxxxxx\n", true},
    Shape{"12345;xyz\n", true}, Shape{"-1234567890 ok\n", true}, Shape{"-1234567890 oka\n", true},
    Shape{"        5;x\n", true}, Shape{"          -12 \r\n", true},
    // right-aligned, read back from the line end, up to 15 bytes with a CR
    Shape{" 12345678\n", true}, Shape{"  -123456789\n", true}, Shape{"     1234567890\n", true},
    Shape{"    1234567890\r\n", true}, Shape{"    -1234567890\n", true}, Shape{"  1 23456789\n", true},
    // other white space first, up to seven bytes of it
    Shape{"\r5\n", true}, Shape{"\t5\n", true}, Shape{" \t5\n", true}, Shape{"\v5\n", true},
    Shape{"\f5\n", true}, Shape{"\t\n", true}, Shape{"\r\n", true}, Shape{"\t\t\t\t\t\t\n", true},
    Shape{"\t \v\f\r \t-1234567\n", true}, Shape{"\t-1234567890;x\n", true},
    // zeros before the digits, to a width of up to 15, ten digits after them,
    // or more digits than the range holds
    Shape{"+00000000012\n", true}, Shape{"00000948907081\n", true}, Shape{"-0000000012345\n", true},
    Shape{"0000000000001\r\n", true}, Shape{"000000000000\n", true}, Shape{"-00012345678;x\n", true},
    Shape{"123456789012\n", true}, Shape{"-12345678901\n", true}, Shape{"00012345678901\n", true},
    Shape{"123456789012345\n", true}, Shape{"+99999999999;xy\n", true},
    // more than ten digits, more white space first, a control byte that is
    // none, longer than 15 bytes, no line feed near
    Shape{"1234567890123456\n", false}, Shape{" 123456789012\n", false}, Shape{"-00000000000000000012\n", false},
    Shape{"000000000000000\n", false}, Shape{"-000000000000012\n", false}, Shape{" -0000000000012\n", false},
    Shape{"\t\t\t\t\t\t\t\t5\n", false}, Shape{"\t12345678901\n", false},
    Shape{"\t\x01" "5\n", false}, Shape{" \t\0" "5\n"s, false}, Shape{"\t-1234567890;xyz\n", false},
    Shape{"    -1234567890 \n", false},
    Shape{"               5\n", false}, Shape{"5;xxxxxxxxxxxxxx\n", false}, Shape{"5\r", false},
    Shape{"     1234567890\r\n", false}, Shape{"      1234567890\n", false}, Shape{"   12345678901\n", false},
    Shape{"-1234567890 okay\n", false}));

// A line with one to three bytes after its digits, then an empty line: the
// fast way looks for the first line's end among those bytes, and must not
// take the empty line's line feed for it, which would lose its 0. Lines
// after them keep the fast way on to the last.
TEST(Lines, EmptyLineAfterTextIsKept)
{
    for (const std::string line : {"-3a", "-3ab", "-3abc", "7;", "7;x", " -5ab", "1234567890ab", "-3 "})
        for (const std::string eol : {"\n", "\r\n"}) {
            std::string data = line + eol + eol;
            for (int i = 0; i < 8; ++i)
                data += "-9" + eol;
            data += "-99";
            EXPECT_EQ(ElementsOf(data), Model(data)) << testing::PrintToString(data);
        }
}

// The fast way's copy allocates nothing exactly where the reader believes
// that a string holds a short line in itself.
TEST(Felsorolo, ShortLineInPlaceAsTheStringSays)
{
    EXPECT_EQ(enor::kShortLineInPlace, std::string().capacity() >= static_cast<std::size_t>(enor::kShortLine))
        << "a string holds " << std::string().capacity() << " bytes in itself";
}

// ===== The enumerator's protocol, and whole files =====

// The protocol as the driver meets it: after each fetch, End and Current,
// asked twice since looking changes nothing. First does not rewind; past
// the end a fetch stays there, and Current keeps the last element; an
// empty file's Current is 0 all the same.
enum class Fetch { first, next };

struct Step {
    Fetch fetch;
    bool end;
    std::int32_t current;
};

struct Protocol {
    const char* name;
    const char* file;
    std::vector<Step> steps;
};

std::string ProtocolName(const testing::TestParamInfo<Protocol>& p)
{
    return p.param.name;
}

class Protocols : public testing::TestWithParam<Protocol> {};

TEST_P(Protocols, EndAndCurrentAfterEachFetch)
{
    Felsorolo t;
    t.Nyit(Fixture(GetParam().file));
    int n = 0;
    for (const Step& step : GetParam().steps) {
        step.fetch == Fetch::first ? t.First() : t.Next();
        SCOPED_TRACE("after fetch " + std::to_string(++n));
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(t.End(), step.end);
            EXPECT_EQ(t.Current(), step.current);
        }
    }
    t.Zar();
}

INSTANTIATE_TEST_SUITE_P(Felsorolo, Protocols, testing::Values(
    Protocol{"one_line_without_line_feed", "one_line.txt",
             {{Fetch::first, false, 5}, {Fetch::next, true, 5}, {Fetch::next, true, 5}}},
    Protocol{"second_first_fetches_the_next_line", "blank_line.txt",
             {{Fetch::first, false, 3}, {Fetch::first, false, 0}, {Fetch::next, false, 4}, {Fetch::next, true, 4}}},
    Protocol{"empty_file", "empty.txt", {{Fetch::first, true, 0}, {Fetch::next, true, 0}}}),
    ProtocolName);

struct FileCase {
    const char* file;
    V elements;
};

// A case is named by its fixture, less the extension.
std::string FixtureName(const testing::TestParamInfo<FileCase>& p)
{
    const std::string file = p.param.file;
    return file.substr(0, file.find('.'));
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
    FileCase{"bom_second_line.txt", V{1, 0}},
    // marks broken after one or two bytes: the line is text, the digits too
    FileCase{"broken_mark_ef.txt", V{0, 3}},
    FileCase{"broken_mark_efbb.txt", V{0, 3}}),
    FixtureName);

// A first line that starts like a mark and runs on past the stream's
// buffer is one element, 0, wherever the buffer ends in it.
TEST(Felsorolo, MarkLikeLineLongerThanTheBuffer)
{
    const std::size_t size = BufferSize();
    for (const char* mark : {"\xEF", "\xEF\xBB", "\xFE", "\xFF"})
        EXPECT_EQ(ElementsOf(mark + std::string(3 * size, '9') + "\n-3\n4\n"), (V{0, -3, 4}))
            << testing::PrintToString(std::string(mark));
}

// ===== The buffer's edges =====

// The stream reads into a buffer of kBuffer bytes, as many at a time as
// such a buffer takes, not into its own smaller one.
TEST(Felsorolo, ReadsABufferOfItsOwnSizeAtATime)
{
    struct Seen : Felsorolo {
        std::size_t Buffered() { return static_cast<std::size_t>(enor::GetArea::End(*x.rdbuf()) - enor::GetArea::Begin(*x.rdbuf())); }
    };
    const support::TempFile file("kuszob-enor-size");
    std::string data;
    while (data.size() < 3 * enor::kBuffer)
        data += "-5\n";
    ASSERT_TRUE(support::WriteFile(file.path, data));
    Seen t;
    t.Nyit(file.path.string());
    t.First();
    EXPECT_EQ(t.Buffered() + 3, BufferSize()) << "bytes held after the first line";
    t.Zar();
}

// Lines of -7, then one of blanks, that fill a file up to the offset start
// (at least 2), where the next line then starts.
std::string LinesUpTo(std::size_t start)
{
    std::string data;
    while (data.size() + 3 < start)
        data += "-7\n";
    return data + std::string(start - data.size() - 1, ' ') + "\n";
}

// A line is taken from the stream's buffer when it ends there and through
// the stream otherwise: wherever a line starts and however long it is, the
// two must join exactly, with either line end and with or without a final
// line feed.
TEST(Felsorolo, LinesAcrossTheBufferEnd)
{
    // A buffer of 8 KiB, not the program's, so that the files stay small
    // under the emulators: where the buffer ends is what matters.
    std::vector<char> buffer(8192);
    const std::size_t size = Filled(buffer.data(), buffer.size());
    ASSERT_GT(size, 2 * kReach);
    std::string digits;
    for (std::size_t i = 0; i < 2 * size + 3; ++i)
        digits += static_cast<char>('1' + i % 9);
    // Lines of 1 to 10 digits, with and without a sign, and near misses of
    // a number alone, take the fast way wherever kShortReach bytes are
    // buffered, and another nearer the end, as do lines of 11 digits and
    // more always: every start from beyond that reach before the end makes
    // them meet there.
    std::vector<std::string> lines;
    for (std::size_t length = 1; length <= 11; ++length) {
        lines.push_back(digits.substr(0, length));
        lines.push_back("-" + digits.substr(0, length));
    }
    for (const char* line : {"", "-", "+5", " -5", "5x", "-123456789x", "0000000012", "-00000000012", "12 3",
                             "  123456789", " -1234567890", "    1234567890", "     1234567890", "     -12345678"})
        lines.push_back(line);
    for (const std::size_t length : {size / 2, size - 1, size, size + 1, 2 * size + 3})
        lines.push_back("-" + digits.substr(0, length));
    // Lines longer than the fast way takes, whose number is read a word at
    // a time where a word lies after their line feed, and bytewise where it
    // does not: they start early enough to end anywhere near the end.
    const std::string room(enor::kLocalLine - 2, '0');
    const std::vector<std::string> longer{" 1853398634  113532184", "-12\tstation 12, sensor A, ok", "-1234567890 okay",
                                          std::string(40, ' ') + "-5", std::string(17, ' ') + "12345678901",
                                          "\t 42 and a note", "-7" + room, "-7" + room + "1", "-7" + room + "12"};
    // Each line starts wherever its start or its end meets the buffer's
    // end, from beyond the fast way's reach.
    std::vector<std::size_t> earliest(lines.size(), size - kReach - 2);
    for (const std::string& line : longer) {
        lines.push_back(line);
        earliest.push_back(size - line.size() - kReach - 2);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t start = earliest[i]; start <= size + 1;
             start = start == earliest[i] + 2 * kReach ? std::max(start + 1, size - kReach - 2) : start + 1)
            for (const char* eol : {"\n", "\r\n"})
                for (const bool last : {true, false}) {
                    std::string data = LinesUpTo(start);
                    const std::string& line = lines[i];
                    data += line + eol + "5" + eol + "-2";
                    if (last)
                        data += eol;
                    EXPECT_EQ(ElementsOf(data, buffer.data(), buffer.size()), Model(data))
                        << "a line of " << line.size() << " bytes (" << line.substr(0, 12) << ") at " << start
                        << ", buffer " << size << (eol[0] == '\r' ? ", CR LF" : "")
                        << (last ? ", final line end" : "");
                }
}

// A line that the fast way does not take is held in room of the fetch's
// own up to kLocalLine bytes, and on the heap from one byte more. Lines that end within the
// stream's buffer allocate nothing once the first line is read; a line
// across the buffer's end goes through getline, and may.
TEST(Felsorolo, LinesUpToTheRoomAllocateNothing)
{
    const std::size_t size = BufferSize();
    // The allocations while the file's lines after the first are read.
    const auto allocated = [](const std::string& data, std::size_t& lines) {
        const support::TempFile file("kuszob-enor-room");
        EXPECT_TRUE(support::WriteFile(file.path, data));
        Felsorolo t;
        t.Nyit(file.path.string());
        t.First();
        lines = 0;
        counting = true;
        allocations = 0;
        for (t.Next(); !t.End(); t.Next())
            ++lines;
        counting = false;
        t.Zar();
        return allocations;
    };
    std::size_t lines = 0;
    // Room after the long lines of each buffer's worth below: libc++'s
    // refills after the first hold 4 bytes fewer than its buffer, so that
    // the end of the fourth lies 12 bytes before that of the file's fourth
    // buffer's worth.
    constexpr std::size_t kDrift = 16;
    ASSERT_GT(size, enor::kLocalLine + 1 + kDrift);
    for (const std::size_t n : {std::size_t{16}, std::size_t{100}, enor::kLocalLine}) {
        // Four buffers' worth, each of whole lines, lines of 0 at its end.
        const std::string line = " 5;" + std::string(n - 3, 'x') + "\n";
        std::string data;
        for (int b = 0; b < 4; ++b) {
            std::string block = b == 0 ? "1\n" : "";
            while (block.size() + line.size() + kDrift <= size)
                block += line;
            while (block.size() + 2 <= size)
                block += "0\n";
            data += block + std::string(size - block.size(), '\n');
        }
        const long made = allocated(data, lines);
        EXPECT_EQ(made, 0) << lines << " lines, of " << n << " bytes or 0";
    }
    for (const std::size_t n : {enor::kLocalLine + 1, 2 * enor::kLocalLine, 3 * size}) {
        std::string data = "1\n";
        while (data.size() < 4 * size)
            data += " 5;" + std::string(n - 3, 'x') + (data.size() % 3 ? "\n" : "\r\n");
        const long made = allocated(data, lines);
        EXPECT_GE(made, static_cast<long>(lines)) << lines << " lines of " << n << " bytes";
    }
}

// A stream's buffer of 4096 bytes between pages that cannot be read, and
// how many of them one read fills, for a file of the test's own.
struct GuardedBuffer {
    static constexpr std::size_t n = 4096;
    support::TempFile file{"kuszob-enor-guard"};
    std::string path = file.path.string();
    std::size_t filled = [] {
        std::vector<char> probe(n);
        return Filled(probe.data(), n);
    }();
    Guarded memory{n};

    // The elements of data, read through a stream whose buffer starts at
    // buffer, within the memory.
    V Elements(char* buffer, const std::string& data) const
    {
        EXPECT_TRUE(support::WriteFile(path, data));
        Placed t;
        t.Buffer(buffer, n);
        t.Nyit(path);
        V got;
        for (t.First(); !t.End(); t.Next())
            got.push_back(t.Current());
        t.Zar();
        return got;
    }
};

// Lines whose start falls at every offset from beyond the fast way's reach
// before the end of a full buffer to its end, with the buffer filled to its
// last byte by a real read and followed by a page that cannot be read:
// whichever way takes a line, it must read nothing past the bytes the
// stream holds, and give the line's value. Among the lines are those that
// make the fast way read the most, and longer ones, whose number is read a
// word at a time where a word lies after their line feed.
TEST(Felsorolo, ReadsNothingPastTheBuffer)
{
    const GuardedBuffer g;
    const std::size_t filled = g.filled;
    ASSERT_GT(filled, 64u) << "the stream does not read into a buffer handed to it";
    ASSERT_TRUE(g.memory.Ok());
    // A full read ends at the guard; the bytes of the buffer that no read
    // fills (libstdc++ keeps one) lie on it.
    char* const buffer = g.memory.End() - filled;
    const std::string blanks(15, ' ');
    for (const std::string& line : std::vector<std::string>{"5", "-5", "", "-1234567890", "123456789", "-12", " 7",
                                                             "12345678901", "5;x", "  +123456789",
                                                             blanks + "-1234567890", blanks + "7", blanks,
                                                             blanks.substr(1) + "-", blanks.substr(1) + "+5",
                                                             " 1853398634  113532184", "-12\tstation 12, ok",
                                                             " -1234567890", "     1234567890", "     -12345678",
                                                             blanks + blanks + "-5", "\t-1234567890",
                                                             "\t\t\t\t\t\t\t-1234567890", "\t", "\t\v\f\r 7",
                                                             "00000948907081", "-0000000012345", "000000000000000",
                                                             "+00000000000000000012", "+0000000000001234567890",
                                                             "123456789012345", "-99999999999999999999"})
        for (const char* eol : {"\n", "\r\n"})
            for (std::size_t back = 0; back <= line.size() + kReach + 8; ++back) {
                const std::size_t start = filled - back;
                std::string data = LinesUpTo(start);
                data += line + eol + "-6" + eol;
                while (data.size() < 2 * filled + 40)
                    data += "-9" + std::string(eol);
                EXPECT_EQ(g.Elements(buffer, data), Model(data))
                    << "a line of " << line.size() << " bytes " << back << " bytes before the end"
                    << (eol[0] == '\r' ? ", CR LF" : "");
            }
}

// Each way's lines at the very start of the stream's buffer, the first
// line of the file and the first after a refill, with a page that cannot
// be read right before the buffer: no way may read before the bytes the
// stream holds.
TEST(Felsorolo, ReadsNothingBeforeTheBuffer)
{
    const GuardedBuffer g;
    const std::size_t filled = g.filled;
    ASSERT_GT(filled, 64u) << "the stream does not read into a buffer handed to it";
    ASSERT_TRUE(g.memory.Ok());
    const std::string blanks(15, ' ');
    for (const std::string& line : std::vector<std::string>{"5", "-5", "", "-1234567890", "12345678901", "5;x",
                                                             " 7", " -1234567890", "     1234567890", "    -12345678",
                                                             blanks + "7", blanks + blanks + "-5", "\t 42", "\t\t\t\t\t\t\t-1234567890",
                                                             "     123", "      -12", "         -1234567",
                                                             " 1853398634  113532184", "-12\tstation 12, ok",
                                                             "00000948907081", "+00000000012"})
        for (const char* eol : {"\n", "\r\n"}) {
            std::string data = line + eol;
            while (data.size() + 3 < filled)
                data += "-7\n";
            data += std::string(filled - data.size() - 1, ' ') + "\n" + line + eol + "-6" + eol;
            ASSERT_EQ(data.find(line, filled), filled);
            EXPECT_EQ(g.Elements(g.memory.Begin(), data), Model(data))
                << "a line of " << line.size() << " bytes" << (eol[0] == '\r' ? ", CR LF" : "");
        }
}

// Lines on both sides of the room's real bound, kLocalLine bytes: the
// string of one more byte does not fit the room, and a room that took it
// would overflow, which AddressSanitizer sees.
TEST(Felsorolo, LinesAroundTheRoomsBound)
{
    std::string data = "-9\n";
    for (std::size_t n = enor::kLocalLine - 2; n <= enor::kLocalLine + 18; ++n)
        data += std::to_string(n) + std::string(n - 4, ' ') + "\n";
    EXPECT_EQ(ElementsOf(data), Model(data));
}

} // namespace

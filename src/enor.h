// SPDX-License-Identifier: MIT
#ifndef ENOR_H
#define ENOR_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <streambuf>
#include <string>

enum Statusz { norm, abnorm };

// Presents the lines of a text file as a sequence of integers, one per line,
// fetched one ahead of its user.
class Felsorolo {
protected:
    std::ifstream x;
    std::int32_t dx = 0; // defined even when the first fetch finds nothing
    Statusz sx;

    // Nyit's work, with the n bytes at buffer as the stream's buffer: the
    // one Nyit makes, or a test's.
    void Nyit(const std::string& fname, char* buffer, std::size_t n);

public:
    void Nyit(std::string fname);
    void Zar();
    void First();
    void Next();
    bool End() const;
    std::int32_t Current() const;
    void Read();
};

// Writes the message for a data file that cannot be opened or read, or for
// which memory runs out, and ends the process with exit status 1.
[[noreturn]] void BadFile();

// How Read takes a line, in the order of its calls:
//
//   Felsorolo::Read
//     ShortLine       when kShortReach bytes are buffered: a line of at most
//                     kShortLine bytes of blanks, a sign, up to ten digits
//                     (eleven at its start) and any text after them, read
//                     where it lies
//       LeadingNumber      a line that starts with no blank: its digits
//                          counted from its second byte (CountDigits), its
//                          first byte told by kFirstByte, then Saturate
//         CountDigits      NonDigits, FirstFlagged, EightDigits, FirstDigits
//       LineFeedAfter      its end, among the bytes after its digits
//       LineFeedNear       else its end, from two words of eight bytes,
//                          or from the second alone (LineFeedInSecond)
//                          when the first holds the digits
//       TakeLine           the line, when no digit follows its number, or
//                          its number, when its line feed lies further on
//       RightAligned       a line that starts with a blank and ends in
//                          digits in its second word: read back from its
//                          end (RightAlignedEndingAt, and FewDigitsEndingAt
//                          for fewer than eight)
//       BlankFirst         any other that starts with a blank:
//                          LineFeedNear, then NonBlanks (WideLine, in
//                          enor.cpp, for 8 or more) and TakeNumber, the
//                          sign and then CountDigits
//       WhiteFirst         (enor.cpp) a line that LeadingNumber or
//                          TakeNumber refuses for a control byte, most
//                          often a tab, first or after its blanks:
//                          NonWhiteSpace in its first word, then
//                          LineFeedNear and TakeNumber
//         ManyDigits       a line that LeadingNumber refuses for a digit
//                          after those it reads: zeros first, skipped a
//                          word at a time, then CountDigits; or a value
//                          past the range; then LineFeedNear
//     OtherLine       the general way (enor.cpp), for any other line and
//                     the end. A line whose line feed is buffered is taken
//                     from the buffer, its string in room of the fetch's
//                     own up to kLocalLine bytes, its number as ShortLine
//                     read it when the line is only longer, else by
//                     LineValue, a word at a time (white space of every
//                     kind, zeros first, more than ten digits saturated),
//                     or by GeneralValue, the byte loop, where the buffer
//                     ends too soon after it; any other goes through
//                     std::getline and GeneralValue. At the end, the
//                     stream's state, or errno, tells an error.
//
// bench/README.md and bench/runs/ have the figures behind each choice.

namespace enor {

// Fetches a line that ShortLine does not take into dx, or finds the end;
// returns which. known is the line's value, if ShortLine read it, or 0.
Statusz OtherLine(std::ifstream& x, std::int32_t& dx, std::int32_t known = 0);

// The byte b in each of a word's eight bytes.
constexpr std::uint64_t Repeat(std::uint8_t b)
{
    return 0x0101010101010101u * b;
}

constexpr std::uint64_t kTopBits = Repeat(0x80);

// Eight bytes as one word, the first byte lowest. One load on the usual
// little-endian machine; the byte order test folds away at compile time.
inline std::uint64_t Load8(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    const std::uint64_t probe = 1;
    if (*reinterpret_cast<const unsigned char*>(&probe) != 1) {
        w = 0;
        for (int i = 7; i >= 0; --i)
            w = w << 8 | static_cast<unsigned char>(p[i]);
    }
    return w;
}

constexpr std::ptrdiff_t kWord = sizeof(std::uint64_t);

// The stream's buffer. A file stream's own holds BUFSIZ (8 KiB with glibc):
// a read from the system for each 8 KiB, and in each a line across the
// buffer's end, which goes through getline. Beyond 128 KiB the time no
// longer falls (bench/README.md), and the buffer stays well within a core's
// own cache.
constexpr std::size_t kBuffer = std::size_t{1} << 17;

// The longest line, before its line feed, that the fast way takes: its line
// feed is looked for in two words.
constexpr std::ptrdiff_t kLineFeedWindow = 2 * kWord;
constexpr std::ptrdiff_t kShortLine = kLineFeedWindow - 1;

// The room of a fetch's own frame for the string of a line that the fast
// way does not take: a few KiB of stack cost nothing, and hold the lines of
// data files (a row of a hundred columns of eleven bytes is 1100; a number
// and a note of 2 KiB, a few more). A multiple of 16: a string asks for its
// size and a NUL, which libc++ rounds up to 16, so that the longest line
// the room holds, its real bound, is kLocalLine on every library.
constexpr std::size_t kRoom = 4096;
static_assert(kRoom % 16 == 0, "a capacity rounded up to 16 stays within the room");
constexpr std::size_t kLocalLine = kRoom - 1;

// Whether a string holds that many bytes in itself, with no allocation:
// libstdc++'s and Microsoft's hold 15, 64-bit libc++'s 22, but 32-bit
// libc++'s only 10, and no string smaller than the line can. A test holds
// this to what a string of the build really holds.
constexpr bool kShortLineInPlace = sizeof(std::string) > kShortLine;

// How many bytes from a line's start the fast way reads at most: the word
// loaded where the digits would start, which is at most kShortLine bytes in
// (fourteen blanks and a sign, or fifteen blanks before the line feed).
constexpr std::ptrdiff_t kShortReach = kShortLine + kWord;

inline bool IsDigit(char c)
{
    return static_cast<unsigned char>(c) - unsigned{'0'} <= 9;
}

inline unsigned Digit(char c)
{
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// The top bit of each byte of w that is not a digit, and maybe of bytes
// after the first such: adding 0x80 - ':' carries into the top bit of a
// byte from ':' to 0xB9 (one above carries out of its byte, toward later
// ones, and keeps its own top bit in the difference), subtracting '0'
// borrows into it below '0', and a carry or borrow runs only toward later
// bytes. Only the first flag is exact, and only it is used. The test of
// eight digits at once of Lemire's fast_float
// (is_made_of_eight_digits_fast), kept as flags.
inline std::uint64_t NonDigits(std::uint64_t w)
{
    return ((w + Repeat(0x80 - ':')) | (w - Repeat('0'))) & kTopBits;
}

// The top bit of each byte of w that is not zero, and only there: its low
// seven bits plus 0x7F carry into its top bit when any is set, and never
// out of the byte; its own top bit is or-ed in.
inline std::uint64_t NonZeros(std::uint64_t w)
{
    constexpr std::uint64_t kLow = Repeat(0x7F);
    return (((w & kLow) + kLow) | w) & kTopBits;
}

// The top bit of each byte of w that is not a blank, and only there.
inline std::uint64_t NonBlanks(std::uint64_t w)
{
    return NonZeros(w ^ Repeat(' '));
}

// The top bit of each byte of w that is not the digit zero, and only there.
inline std::uint64_t NonZeroDigits(std::uint64_t w)
{
    return NonZeros(w ^ Repeat('0'));
}

// The top bit of each byte of w from lo to hi (below 0x80), and only there.
// The range test of the Bit Twiddling Hacks (hasbetween), on the low seven
// bits: 128 + hi minus a byte keeps its top bit up to hi, the byte plus
// 128 - lo gains it from lo on, and neither carries out of the byte; a
// byte of 0x80 or more is none.
inline std::uint64_t BytesFromTo(std::uint64_t w, unsigned char lo, unsigned char hi)
{
    const std::uint64_t low = w & Repeat(0x7F);
    return (Repeat(static_cast<std::uint8_t>(128 + hi)) - low) & ~w &
           (low + Repeat(static_cast<std::uint8_t>(128 - lo))) & kTopBits;
}

// The top bit of each byte of w that atoi does not skip as white space, and
// only there: any but a blank, a tab, line feed, vertical tab, form feed or
// CR (9 to 13).
inline std::uint64_t NonWhiteSpace(std::uint64_t w)
{
    return NonBlanks(w) & ~BytesFromTo(w, '\t', '\r');
}

// A de Bruijn sequence of 64 bits, and where each bit's product with it
// puts its top six bits: the classic count of trailing zeros, checked here.
// Of unsigned, not bytes, so that g++'s count and the shift after it need
// no byte's widening before a pointer takes them.
constexpr std::uint64_t kDeBruijn = 0x022FDD63CC95386Du;
constexpr unsigned kTrailingZeros[64] = {
    0,  1,  2,  53, 3,  7,  54, 27, 4,  38, 41, 8,  34, 55, 48, 28,
    62, 5,  39, 46, 44, 42, 22, 9,  24, 35, 59, 56, 49, 18, 29, 11,
    63, 52, 6,  26, 37, 40, 33, 47, 61, 45, 43, 21, 23, 58, 17, 10,
    51, 25, 36, 32, 60, 20, 57, 16, 50, 31, 19, 15, 30, 14, 13, 12};

constexpr bool TrailingZerosHold()
{
    for (unsigned i = 0; i < 64; ++i)
        if (kTrailingZeros[(kDeBruijn << i) >> 58] != i)
            return false;
    return true;
}
static_assert(TrailingZerosHold(), "each bit's product with the sequence finds it in the table");

// Which byte of flags (0 to 7) holds its first flag, in a word in which only
// top bits are set; 0 when none is. The lowest set bit, moved to the
// bottom of its byte k, times a word whose byte i holds 7 - i puts k in the
// top byte.
inline unsigned FirstFlaggedOr0(std::uint64_t flags)
{
    const std::uint64_t first = (flags & (0 - flags)) >> 7;
    return static_cast<unsigned>((first * 0x0001020304050607u) >> 56);
}

// The same, but 0 or 7 when none is, which no caller takes for a flag.
// Standard C++17 has no count of trailing zeros. g++ makes the de Bruijn
// count one instruction where the word cannot be zero, as its top bit set
// makes it, which takes a product off every search for a byte
// (bench/README.md); other compilers would keep the table's load.
inline unsigned FirstFlagged(std::uint64_t flags)
{
#if defined(__GNUC__) && !defined(__clang__)
    flags |= std::uint64_t{1} << 63;
    return kTrailingZeros[((flags & (0 - flags)) * kDeBruijn) >> 58] >> 3;
#else
    return FirstFlaggedOr0(flags);
#endif
}

// The number that the digit values in the bytes of w spell, 0 to 9 each,
// the first byte the most significant. First each byte becomes ten times
// itself plus the next, so bytes 0, 2, 4 and 6 hold the pairs d0d1, d2d3,
// d4d5 and d6d7; then two products weigh two pairs each, d0d1 by 10^6 and
// d4d5 by 10^2, d2d3 by 10^4 and d6d7 by 1, in the top half of the word.
// The multiply of Wojciech Muła's eight-digit conversion, as fast_float's
// parse_eight_digits_unrolled has it.
inline std::uint64_t EightDigitValues(std::uint64_t w)
{
    constexpr std::uint64_t kPairs0And4 = 0xFF | std::uint64_t{0xFF} << 32;
    w = w * 10 + (w >> 8);
    return ((w & kPairs0And4) * (100 + (std::uint64_t{1000000} << 32)) +
            ((w >> 16) & kPairs0And4) * (1 + (std::uint64_t{10000} << 32))) >> 32;
}

// The value of eight digit bytes.
inline std::uint64_t EightDigits(std::uint64_t w)
{
    return EightDigitValues(w - Repeat('0'));
}

// The value of the first m digit bytes of w (m from 0 to 8): the bytes
// after them are shifted out, and zeros, leading digits 0, come in. The
// shift is made in two halves, as one of 64 bits would be undefined.
inline std::uint64_t FirstDigits(std::uint64_t w, unsigned m)
{
    const unsigned half = 32 - 4 * m;
    return EightDigitValues((w - Repeat('0')) << half << half);
}

// How many bytes from a line's line feed on LineValue may read: the digits
// start at most there, and CountDigits reads eleven bytes from them.
constexpr std::ptrdiff_t kDigitReach = kWord + 3;

// The value of the line at p whose line feed is lf, by atoi's rules, a word
// at a time, whose buffer holds kDigitReach bytes from lf on: the general
// way's for a line that ShortLine does not take. Each step stops at lf at
// the latest: the white space at the word that holds it (lf counts as
// white space, so the first byte that is not may lie beyond it), the zeros
// before the digits at it, and the digits before it; more than ten digits
// saturate. In enor.cpp, and used by it.
std::int32_t LineValue(char* p, char* lf);

// How many digits (0 to 10) start the bytes at d; sets value to theirs.
inline unsigned CountDigits(const char* const d, std::uint64_t& value)
{
    const std::uint64_t w = Load8(d);
    if (const std::uint64_t flags = NonDigits(w)) {
        const unsigned k = FirstFlagged(flags);
        value = FirstDigits(w, k);
        return k;
    }
    // Eight digits or more, as most 32-bit values have nine or ten, half
    // and half: each step keeps the value or appends a digit by arithmetic
    // alone, as a choice might become a branch that the half and half
    // defeats. The digits start at most a word in (seven blanks and a
    // sign), or before a line feed that ends them within the word.
    static_assert(kWord + 10 <= kShortReach, "the tenth byte after eight digits is within reach");
    const unsigned ninth = Digit(d[8]);
    const unsigned tenth = Digit(d[9]);
    const bool nine = ninth <= 9;
    const bool ten = nine & (tenth <= 9);
    const std::uint64_t eight = EightDigits(w);
    const std::uint64_t upto9 = eight + ((eight * 9 + ninth) & (0 - std::uint64_t{nine}));
    value = upto9 + ((upto9 * 9 + tenth) & (0 - std::uint64_t{ten}));
    return 8 + unsigned{nine} + unsigned{ten};
}

// A magnitude beyond the 32-bit range of either sign.
constexpr std::uint64_t kPastTheRange = std::uint64_t{1} << 32;

// The magnitude v with its sign, as the nearest 32-bit value. The sign is
// a product, as g++ made a choice between v and -v a branch on the sign
// (bench/README.md, Tried and dropped).
inline std::int32_t Saturate(std::uint64_t v, bool neg)
{
    v = std::min<std::uint64_t>(v, std::uint64_t{INT32_MAX} + neg);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(v) * (1 - 2 * std::int64_t{neg}));
}

// A line that ShortLine took: the byte after its line feed, and its value;
// next is null when it did not take the line. A line that it does not take
// as it is longer, but whose number it read, has that number's value, for
// OtherLine to keep when it is not 0, and no line feed in its first
// kLineFeedWindow bytes; any other has the value 0.
struct Taken {
    char* next;
    std::int32_t value;
};

// A line's number: the byte after the digits read, and their value; after
// is null when the reader may not read it: a control byte before it
// (WhiteFirst), or, at a line's start, more digits than LeadingNumber
// reads (ManyDigits). After the most digits read after a sign or a blank
// (ten), after may point at one more, and the value is not the line's:
// TakeLine then does not take it.
struct Number {
    char* after;
    std::int32_t value;
};

// The number of the line at p whose blanks end at p[blanks].
inline Number TakeNumber(char* const p, const unsigned blanks)
{
    const char c = p[blanks];
    // None for a control byte or NUL after the blanks: atoi skips tabs and
    // the like (WhiteFirst), and none of the rest is a number anyway.
    if (static_cast<unsigned char>(c) <= ' ' && c != '\n')
        return {nullptr, 0};
    const bool neg = c == '-';
    char* const d = p + blanks + (neg || c == '+');
    std::uint64_t v;
    return {d + CountDigits(d, v), Saturate(v, neg)};
}

// The weight of a number's first digit, by how many digits follow it.
constexpr std::uint64_t kPow10[11] = {1,       10,       100,       1000,       10000,      100000,
                                      1000000, 10000000, 100000000, 1000000000, 10000000000};

// What a line's first byte is to its number: its digit's value (bits 0 to
// 3), whether it is a minus (bit 4), and whether it is a sign or a digit
// (bit 5): one load answers all three, so that a file that mixes signs
// meets no branch on which it is (a comparison of each became one).
constexpr unsigned char kDigitValue = 0x0F;
constexpr unsigned char kMinusBit = 0x10;
constexpr unsigned char kStartsNumber = 0x20;
struct FirstByteTable {
    unsigned char of[256];
    constexpr FirstByteTable() : of()
    {
        for (int c = '0'; c <= '9'; ++c)
            of[c] = static_cast<unsigned char>(kStartsNumber | (c - '0'));
        of[static_cast<unsigned char>('-')] = kStartsNumber | kMinusBit;
        of[static_cast<unsigned char>('+')] = kStartsNumber;
    }
};
constexpr FirstByteTable kFirstByte;

// The number of the line at p, which starts with no blank, as TakeNumber
// reads it, but for eleven digits, whose value it gives, and for a digit
// after those it reads, which it refuses (ManyDigits). The digits' end is
// found from p[1] on, whatever p[0] is, so that the next line's start
// waits on the load of those bytes alone and not on the sign's test before
// it: that chain is what bounds plain lines (bench/README.md). A first
// digit is weighed in after, off that chain.
inline Number LeadingNumber(char* const p)
{
    const char c = *p;
    if (static_cast<unsigned char>(c) <= ' ' && c != '\n')
        return {nullptr, 0};
    const unsigned t = kFirstByte.of[static_cast<unsigned char>(c)];
    if ((t & kStartsNumber) == 0)
        return {p, 0}; // no number
    std::uint64_t v;
    const unsigned k = CountDigits(p + 1, v);
    if (IsDigit(p[1 + k]))
        return {nullptr, 0}; // zeros first, or past the range (ManyDigits)
    v += (t & kDigitValue) * kPow10[k];
    return {p + 1 + k, Saturate(v, (t & kMinusBit) != 0)};
}

// The top bit of the first byte of w that is a line feed, and of none
// before it; zero when none is: the classic test for a zero byte, on w xor
// line feeds. A borrow runs only toward later bytes, so bytes after that
// one may be flagged too.
inline std::uint64_t FirstLineFeed(std::uint64_t w)
{
    const std::uint64_t zero_at_lf = w ^ Repeat('\n');
    return (zero_at_lf - Repeat(0x01)) & ~zero_at_lf & kTopBits;
}

// The line feed of the line at p when it is in the line's second word,
// else null.
inline char* LineFeedInSecond(char* const p)
{
    if (const std::uint64_t in_second = FirstLineFeed(Load8(p + kWord)))
        return p + kWord + FirstFlagged(in_second);
    return nullptr;
}

// The line feed of the line at p when it is among the line's first
// kLineFeedWindow bytes, else null.
inline char* LineFeedNear(char* const p)
{
    static_assert(kLineFeedWindow == 2 * kWord, "the line feed is looked for in two words");
    if (const std::uint64_t in_first = FirstLineFeed(Load8(p)))
        return p + FirstFlagged(in_first);
    return LineFeedInSecond(p);
}

// The line taken, when its line feed lf is near (not null) and its number
// was read, no digit after those read; else none, with the number's value
// when its line feed lies further on, for OtherLine to keep. More digits
// are left to OtherLine, which saturates them or skips their leading
// zeros. No line feed lies before the byte after the digits, as all
// before it are white space that holds none (WhiteFirst), a sign or
// digits. That byte is p[11] at the farthest for a line at p that starts
// with a digit or a sign (LeadingNumber), else d[10] for digits at d:
// within reach, as d lies at most eight bytes in where no line feed is
// near (BlankFirst, WhiteFirst), and before a near line feed otherwise
// (WideLine).
inline Taken TakeLine(char* const lf, const Number number)
{
    const bool read = number.after != nullptr && !IsDigit(*number.after);
    if (lf == nullptr || !read)
        return {nullptr, read ? number.value : 0}; // read: its line feed lies further on
    return {lf + 1, number.value};
}

// The line feed of a line whose digits end at after, when it is the byte
// there or one of the next two (the CR of CR LF, a blank, a separator and
// a letter), else null. Most lines end so; the branches learn which from
// the file, and the next line's start waits on no search.
inline char* LineFeedAfter(char* const after)
{
    if (after[0] == '\n')
        return after;
    if (after[1] == '\n')
        return after + 1;
    if (after[2] == '\n')
        return after + 2;
    return nullptr;
}

// ShortLine's way for a line that starts with eight blanks or more, as
// printf writes a small number right-aligned to a width of 11, whose line
// feed lf is near (not null): the line, with its number read after the
// blanks of its second word. Out of line, so that the usual way stays
// small enough to be inlined.
Taken WideLine(char* p, char* lf);

// ShortLine's way for a line that holds a control byte before its number,
// most often a tab: the line, when its line feed is near and atoi's white
// space of any kind, fewer than eight bytes of it, comes before its number
// or the line feed; else none, with its number's value when its line feed
// lies further on, as TakeLine gives. A line that LeadingNumber refused
// for its digits goes to ManyDigits. Out of line, as WideLine is, and one
// call for both, as a second call kept RightAligned out of line.
Taken WhiteFirst(char* p);

// WhiteFirst's way for a line at p that starts with a sign or a digit and
// holds more digits than LeadingNumber reads: zeros before its digits, as
// printf writes a number to a width with zeros, or a value past the range.
// The line, when its line feed is near; else none, with its value when it
// was read, as TakeLine gives.
Taken ManyDigits(char* p);

// RightAlignedEndingAt's reading of a line with fewer than eight digits,
// last8 the eight bytes before its end, next the byte after its line: the
// line, when last8 holds blanks, an optional minus and then digits, and
// all of the line before last8 (its at first bytes) is blanks, as printf
// writes a small number to a width of 8 to 15. By tests on the whole word,
// as such a file mixes the numbers' sizes and signs.
inline Taken FewDigitsEndingAt(char* const p, const std::uint64_t last8, const unsigned at, char* const next)
{
    const std::uint64_t digits = BytesFromTo(last8, '0', '9');
    const std::uint64_t run = (digits >> 7) * 0xFF;
    // Where the digits start: the lowest bit of their run, which is a run
    // to the word's top when adding it carries out of the word. Some byte
    // of last8 is not a digit, so the one before the digits is in it.
    const std::uint64_t start = run & (0 - run);
    // The word as it holds blanks alone below the digits, and as it holds a
    // minus right below them: last8 must be one of the two.
    const std::uint64_t blanked = (last8 & run) | (Repeat(' ') & ~run);
    const bool neg = last8 == (blanked ^ (start >> 8) * ('-' ^ ' '));
    const std::uint64_t head = (Load8(p) ^ Repeat(' ')) << (32 - 4 * at) << (32 - 4 * at);
    if (run == 0 || run + start != 0 || (last8 != blanked && !neg) || head != 0)
        return {nullptr, 0};
    return {next, Saturate(EightDigitValues(last8 & run & Repeat(0x0F)), neg)};
}

// RightAligned's reading of a line whose digits end at end, which is its
// line feed, or its CR when cr is 1 (or, for a longer line, whose value
// alone is used, any other byte; few is false there, and fewer than eight
// digits give none). at is end's byte in the second word; the
// shift below runs only when the eight bytes before end are digits, which
// the line's first byte, a blank, is not, so at is not 0 there. One copy
// for each end, so that the lines of LF alone test no CR after the one.
template <int cr, bool few = true>
inline Taken RightAlignedEndingAt(char* const p, char* const end, const unsigned at)
{
    const std::uint64_t last8 = Load8(end - kWord);
    if (NonDigits(last8) != 0) {
        // A line that ends in its first word is counted forward (BlankFirst):
        // when the next line is short too, its line feed is among these
        // bytes, and any other FewDigitsEndingAt refuses.
        if (!few || FirstLineFeed(last8) != 0)
            return {nullptr, 0};
        return FewDigitsEndingAt(p, last8, at, end + cr + 1);
    }
    // The bytes before the last eight, xor blanks, at the top of a word,
    // zeros below (a shift of less than 64 bits): a blank is 0 there, a
    // digit 0x10 to 0x19, a minus 0x0D.
    const std::uint64_t head = (Load8(p) ^ Repeat(' ')) << (64 - 8 * at);
    const std::uint64_t ninth = (head >> 56) - 0x10;
    const std::uint64_t tenth = (head >> 48 & 0xFF) - 0x10;
    // All ones where the ninth digit, and the tenth, are digits.
    const std::uint64_t nine = 0 - std::uint64_t{ninth <= 9};
    const std::uint64_t ten = nine & (0 - std::uint64_t{tenth <= 9});
    // Before the digits: blanks, or a minus right before them and blanks.
    // Judged by one test, as a branch on the sign would not be foretold.
    const std::uint64_t before = head << (nine & 8) << (ten & 8);
    constexpr std::uint64_t kMinus = std::uint64_t{'-' ^ ' '} << 56;
    const bool neg = before == kMinus;
    if (before != std::uint64_t{neg} * kMinus)
        return {nullptr, 0};
    const std::uint64_t two = (ninth + (tenth * 10 & ten)) & nine;
    return {end + cr + 1, Saturate(EightDigits(last8) + two * 100000000, neg)};
}

// ShortLine's way for a line that starts with a blank and holds blanks, an
// optional minus and up to ten digits that end the line, its line feed in
// its second word: what printf writes right-aligned to a width of 8 to 15
// with LF, or 8 to 14 with CR LF. Such a file mixes the blanks' count by
// each number's sign and size, so the line is read back from its end, which
// its line feed (or the CR before it) is: the next line's start waits on
// that search alone, and no branch depends on the blanks. It reads the
// line's first two words. A line that ends before its second word has that
// word in the next line; its own line feed then lies before the digits
// that end there, where only blanks, a minus and two digits pass, and the
// line is not taken.
inline Taken RightAligned(char* const p)
{
    static_assert(2 * kWord <= kShortReach, "RightAligned reads within reach");
    static_assert(kWord + 7 == kShortLine, "a line whose line feed is in its second word is short");
    const std::uint64_t second = Load8(p + kWord);
    if (const std::uint64_t lf = FirstLineFeed(second)) {
        const unsigned at = FirstFlagged(lf);
        char* const end = p + kWord + at;
        if (end[-1] != '\r')
            return RightAlignedEndingAt<0>(p, end, at);
        if (at != 0) // else the CR is in the first word
            return RightAlignedEndingAt<1>(p, end - 1, at - 1);
        return {nullptr, 0};
    }
    // A longer line whose eight digits or more end in its second word, as
    // the first of right-aligned columns of 32-bit values does: its value,
    // for OtherLine to keep. No line feed lies in its second word, nor
    // before end, where all is blanks, a minus and digits when the value is
    // read. A second word of digits alone (at 0) gives no value there, as
    // the eight bytes before end hold the blank: no branch, as none would be
    // foretold where the numbers' size moves the first digit from one word
    // to the other. Fewer digits are left to OtherLine: their test would
    // branch on each line of right-aligned wide lines, some of whose second
    // words start with a blank.
    const unsigned at = FirstFlaggedOr0(NonDigits(second));
    return {nullptr, RightAlignedEndingAt<0, false>(p, p + kWord + at, at).value};
}

// ShortLine's way for any other line that starts with a blank: its line
// feed is looked for first, as counting the blanks and then reading the
// digits would hold the next line's start behind both.
inline Taken BlankFirst(char* const p)
{
    char* const lf = LineFeedNear(p);
    const std::uint64_t other = NonBlanks(Load8(p));
    // Eight blanks or more: such a line is taken only when its line feed
    // is near, and the call is spared where it is not (wide columns).
    if (other == 0)
        return lf != nullptr ? WideLine(p, lf) : Taken{nullptr, 0};
    const Number number = TakeNumber(p, FirstFlagged(other));
    if (number.after == nullptr)
        return WhiteFirst(p);
    return TakeLine(lf, number);
}

// A line of at most kShortLine bytes before its line feed that holds
// blanks, an optional sign, at most ten digits (at its start, zeros and
// then ten, or any number), and then the line end or any text that does
// not start with a digit: the lines of a data file, written by hand, by a
// spreadsheet or by printf with a width. There must be kShortReach bytes
// at p. Any other line is not taken.
inline Taken ShortLine(char* const p)
{
    if (*p != ' ') {
        // A sign and ten digits, or eleven digits, and two bytes:
        // LineFeedAfter reads within reach, and a line it ends fits sor.
        static_assert(11 + 2 <= kShortLine, "a line that LineFeedAfter ends is short");
        const Number number = LeadingNumber(p);
        if (number.after == nullptr)
            return WhiteFirst(p);
        if (char* const lf = LineFeedAfter(number.after))
            return TakeLine(lf, number);
        // Else no line feed lies up to the third byte after the digits;
        // when that byte is the first word's last or beyond, the first word
        // holds none, and only the second is searched.
        return TakeLine(number.after + 3 >= p + kWord ? LineFeedInSecond(p) : LineFeedNear(p), number);
    }
    // A blank first, most often from a width that some numbers fill.
    const Taken t = RightAligned(p);
    return t.next != nullptr || t.value != 0 ? t : BlankFirst(p);
}

// Cuts sor to its first n bytes, n at most its size, by each library's
// cheapest call: libc++ keeps its erase out of line, and libstdc++'s resize
// keeps a way to grow (bench/runs/before-2027-01-02.md).
inline void Cut(std::string& sor, std::size_t n)
{
#ifdef _LIBCPP_VERSION
    sor.resize(n);
#else
    sor.erase(n);
#endif
}

// The bytes a stream buffer has read but not yet handed out, its get area,
// are reachable only from a derived class: a pointer to a protected member,
// formed here, may be used on any buffer. The standard lets a library
// declare its member functions otherwise than it shows them (an added
// default argument, say), so taking their address might not compile with
// every library; it does with libstdc++ and libc++.
struct GetArea : std::streambuf {
    static char* Begin(std::streambuf& b) { return (b.*&GetArea::gptr)(); }
    static char* End(std::streambuf& b) { return (b.*&GetArea::egptr)(); }
    // Hands out the bytes before p, as reading them one by one would.
    static void Take(std::streambuf& b, char* p) { (b.*&GetArea::setg)((b.*&GetArea::eback)(), p, End(b)); }
};

// The value of the line of size bytes at line, which a NUL or its line feed
// follows, by atoi's rules, saturated to the 32-bit range, a byte at a
// time: for a line that crosses the buffer's end, or whose buffer ends too
// soon after it for LineValue; the plainest reading, which every way's
// tests hold to the independent model too. The blanks are skipped up to
// the line's end, as a line of blanks ends in its line feed, itself white
// space; past them, the digits stop on the byte after the line, a
// non-digit, with no test for the end.
inline std::int32_t GeneralValue(const char* const line, std::size_t size)
{
    const char* const end = line + size;
    const char* p = line;
    while (p != end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    const bool neg = *p == '-';
    if (neg || *p == '+')
        ++p;
    while (*p == '0')
        ++p;
    const char* const first = p;
    std::uint64_t v = 0;
    for (; IsDigit(*p); ++p)
        v = v * 10 + Digit(*p); // wraps harmlessly past ten digits: those saturate
    if (p - first > 10)
        v = kPastTheRange;
    return Saturate(v, neg);
}

inline std::int32_t GeneralValue(const std::string& sor)
{
    return GeneralValue(sor.c_str(), sor.size());
}

} // namespace enor

// The operations that run once per element are defined here, inline, so
// that the driver's loop compiles into one piece (bench/README.md, Tried
// and dropped).

inline void Felsorolo::First()
{
    Read();
}

inline void Felsorolo::Next()
{
    Read();
}

inline bool Felsorolo::End() const
{
    return sx == abnorm;
}

inline std::int32_t Felsorolo::Current() const
{
    return dx;
}

inline void Felsorolo::Read()
{
    using namespace enor;
    // Most lines of a data file are short: such a line is taken where it
    // lies in the stream's buffer.
    std::streambuf& b = *x.rdbuf();
    char* const p = GetArea::Begin(b);
    char* const e = GetArea::End(b);
    const Taken t = e - p >= kShortReach ? ShortLine(p) : Taken{nullptr, 0};
    if (char* const next = t.next) {
        // Each fetch holds its line in a string of its own, as the given
        // design has it, though nothing reads it. A fixed copy of the
        // longest such line, cut to this one, costs less than a copy of
        // its own length, and never allocates where a string holds that
        // many bytes in itself. Elsewhere (32-bit libc++) the copy is the
        // line's own, which allocates past 10 bytes.
        const auto n = static_cast<std::size_t>(next - 1 - p);
        std::string sor(p, kShortLineInPlace ? kShortLine : n);
        if (kShortLineInPlace)
            Cut(sor, n);
        GetArea::Take(b, next);
        sx = norm;
        dx = t.value;
        return;
    }
    sx = OtherLine(x, dx, t.value);
}

#endif

// SPDX-License-Identifier: MIT
#ifndef ENOR_H
#define ENOR_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstddef>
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
[[noreturn]] void Hiba();

// Fetches a line that Felsorolo::Read does not take from the buffer itself,
// into dx, or finds the end; returns which.
Statusz OtherLine(std::ifstream& x, std::int32_t& dx);

// The operations that run once per element are defined here, inline, so that
// the driver's loop compiles into one piece: out of line, Read costs 11 to 18%
// more instructions a line (see bench/).

namespace enor {

// Eight bytes as one number, the first byte lowest. One load on the usual
// little-endian machine; the byte order test folds away at compile time.
inline std::uint64_t Load8(const char* p)
{
    std::uint64_t c;
    std::memcpy(&c, p, sizeof c);
    const std::uint64_t probe = 1;
    if (*reinterpret_cast<const unsigned char*>(&probe) != 1) {
        c = 0;
        for (int i = 7; i >= 0; --i)
            c = c << 8 | static_cast<unsigned char>(p[i]);
    }
    return c;
}

inline bool IsDigit(char c)
{
    return static_cast<unsigned char>(c) - unsigned{'0'} <= 9;
}

inline unsigned Digit(char c)
{
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// Nonzero when any of the eight bytes is not a digit: such a byte sets its
// top bit in one of the two terms. Carries and borrows run only toward
// later bytes, so the first byte flagged is the first non-digit.
inline std::uint64_t NonDigits(std::uint64_t c)
{
    return ((c + 0x4646464646464646u) | (c - 0x3030303030303030u)) & 0x8080808080808080u;
}

// The value of eight bytes that each hold a digit's value, 0 to 9.
inline std::uint64_t Value8Of(std::uint64_t c)
{
    c = c * 10 + (c >> 8); // two-digit values in bytes 0, 2, 4 and 6
    // Each product weighs two of them at once; the sum lands in the top half.
    return ((c & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
            ((c >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >> 32;
}

// The value of eight digit bytes.
inline std::uint64_t Value8(std::uint64_t c)
{
    return Value8Of(c - 0x3030303030303030u);
}

// Which of its eight bytes (0 to 7) holds the first 0x80 of flags, a word
// in which only such bits are set; 0 when none is. The product moves a
// byte holding i to the top: standard C++17 has no count of zeros.
inline unsigned FirstFlag(std::uint64_t flags)
{
    const std::uint64_t first = (flags & (0 - flags)) >> 7; // 1 in the byte of the flag
    return static_cast<unsigned>((first * 0x0001020304050607u) >> 56);
}

// The value of the first m digit bytes of c (m from 0 to 8): the bytes
// after them are shifted out, and zeros, leading digits 0, come in. The
// shift is made in two halves, as one of 64 bits would be undefined.
inline std::uint64_t Leading(std::uint64_t c, unsigned m)
{
    const unsigned half = 32 - 4 * m;
    return Value8Of((c - 0x3030303030303030u) << half << half);
}

// The longest line, before its line feed, that the fast way takes: a
// string holds that many bytes in itself (libstdc++'s does; a test checks).
constexpr std::ptrdiff_t kShortLine = 15;

// How many bytes from a line's start the fast way reads at most: a word
// of eight loaded where the number's digits would start, after fourteen
// blanks and a sign. A line feed ends its longest line at byte 15.
constexpr std::ptrdiff_t kShortReach = 23;

// 0x80 in each byte of w that is not a blank, and only there: no carry
// crosses a byte.
inline std::uint64_t NonBlanks(std::uint64_t w)
{
    const std::uint64_t x = w ^ 0x2020202020202020u;
    const std::uint64_t low = 0x7F7F7F7F7F7F7F7Fu;
    return (((x & low) + low) | x) & ~low;
}

// 0x80 in the first byte of w that is a line feed, and in none before
// it; zero when none is. A borrow runs only toward later bytes, so the
// bytes after that one may be flagged too.
inline std::uint64_t LineFeeds(std::uint64_t w)
{
    const std::uint64_t x = w ^ 0x0A0A0A0A0A0A0A0Au;
    return (x - 0x0101010101010101u) & ~x & 0x8080808080808080u;
}

// How many digits (0 to 10) start the bytes at d, whose first eight are w;
// sets v to their value.
inline unsigned Digits(const char* const d, const std::uint64_t w, std::uint64_t& v)
{
    if (const std::uint64_t flags = NonDigits(w)) {
        const unsigned k = FirstFlag(flags);
        v = Leading(w, k);
        return k;
    }
    // Nine or ten digits, as most 32-bit values have, half and half: each
    // step keeps v or appends a digit by arithmetic alone, as a choice
    // might become a branch that the half and half defeats.
    const unsigned a = Digit(d[8]);
    const unsigned b = Digit(d[9]);
    const std::uint64_t nine = a <= 9;
    const std::uint64_t ten = nine & (b <= 9);
    v = Value8(w) * (1 + 9 * nine) + a * nine;
    v = v * (1 + 9 * ten) + b * ten;
    return static_cast<unsigned>(8 + nine + ten);
}

// The magnitude v with its sign, as the nearest 32-bit value.
inline std::int32_t Saturate(std::uint64_t v, bool neg)
{
    v = std::min<std::uint64_t>(v, std::uint64_t{INT32_MAX} + neg);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(v) * (1 - 2 * std::int64_t{neg}));
}

// Cuts sor to its first n bytes, n at most its size. libc++ compiles its
// erase out of line, as its ABI list names it, at 34 instructions a line,
// against 14 for its resize; libstdc++'s resize keeps a way to grow, which
// costs 11 instructions a line more than its erase.
inline void Cut(std::string& sor, std::size_t n)
{
#ifdef _LIBCPP_VERSION
    sor.resize(n);
#else
    sor.erase(n);
#endif
}

// A line that ShortLine took: the byte after its line feed, and its value;
// next is null when it did not take the line.
struct Taken {
    char* next;
    std::int32_t value;
};

// The rest of ShortLine, for the line at p whose line feed is p[n] and
// whose number starts after s blanks.
inline Taken Number(char* const p, const unsigned n, const unsigned s)
{
    const char c = p[s];
    const bool neg = c == '-';
    const char* const d = p + s + (neg || c == '+');
    std::uint64_t v;
    const unsigned k = Digits(d, Load8(d), v);
    // Other white space first, which atoi skips too; or more than ten
    // digits.
    if ((static_cast<unsigned char>(c) <= ' ' && c != '\n') || IsDigit(d[k]))
        return {nullptr, 0};
    return {p + n + 1, Saturate(v, neg)};
}

// ShortLine's way for a line that starts with eight blanks or more, as
// printf writes a small number right-aligned to a width of 11. Out of
// line, so that the usual way stays small enough to be inlined.
Taken WideLine(char* p, unsigned n);

// A line of at most kShortLine bytes before its line feed that holds
// blanks, an optional sign, at most ten digits, and then the line end or
// any text that does not start with a digit: the lines of a data file,
// written by hand, by a spreadsheet or by printf with a width. There must
// be kShortReach bytes at p. The line's end is found from its line feed,
// apart from its number, so that the next line's start waits on no reading
// of this one. Any other line is not taken.
inline Taken ShortLine(char* const p)
{
    const std::uint64_t a = Load8(p);
    const std::uint64_t la = LineFeeds(a);
    const std::uint64_t lb = LineFeeds(Load8(p + 8));
    if ((la | lb) == 0)
        return {nullptr, 0}; // longer than kShortLine
    const unsigned n = FirstFlag(la ? la : lb) + (la ? 0 : 8);
    // Blanks are counted only where the line starts with one, which makes
    // a number alone, the most common line, 12% faster; a file that mixes
    // the two (a width that some numbers fill) pays for the guess on some.
    unsigned s = 0;
    if (*p == ' ') {
        const std::uint64_t other = NonBlanks(a);
        if (other == 0)
            return WideLine(p, n);
        s = FirstFlag(other);
    }
    return Number(p, n, s);
}

// The bytes a stream buffer has read but not yet handed out, its get area,
// are reachable only from a derived class: a pointer to a protected member,
// formed here, may be used on any buffer. The standard lets a library
// declare its member functions otherwise than it shows them (an added
// default argument, say), so taking their address might not compile with
// every library; it does with libstdc++.
struct Ablak : std::streambuf {
    static char* Eleje(std::streambuf& b) { return (b.*&Ablak::gptr)(); }
    static char* Vege(std::streambuf& b) { return (b.*&Ablak::egptr)(); }
    // Hands out the bytes before p, as reading them one by one would.
    static void Atlep(std::streambuf& b, char* p) { (b.*&Ablak::setg)((b.*&Ablak::eback)(), p, Vege(b)); }
};

} // namespace enor

// The value of the line of n bytes at s, which a NUL or its line feed
// follows, by atoi's rules, saturated to the 32-bit range: the general way,
// for the lines that ShortLine does not take. It stops on the byte after
// the line, a non-digit, instead of testing for the end past the white
// space.
inline std::int32_t Ertek(const char* const s, std::size_t n)
{
    using namespace enor;
    const char* const e = s + n;
    const char* p = s;
    while (p != e && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) // a line feed is white space
        ++p;
    const bool neg = *p == '-';
    if (neg || *p == '+')
        ++p;
    while (*p == '0')
        ++p;
    const char* const q = p;
    std::uint64_t v = 0;
    for (; IsDigit(*p); ++p)
        v = v * 10 + Digit(*p); // wraps harmlessly past ten digits: those saturate
    if (p - q > 10)
        v = std::uint64_t{1} << 32;
    return Saturate(v, neg);
}

inline std::int32_t Ertek(const std::string& sor)
{
    return Ertek(sor.c_str(), sor.size());
}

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
    char* const p = Ablak::Eleje(b);
    char* const e = Ablak::Vege(b);
    if (e - p >= kShortReach) {
        const Taken t = ShortLine(p);
        if (char* const next = t.next) {
            // Each fetch holds its line in a string of its own. A fixed copy
            // of the longest such line, cut to this one, costs less than a
            // copy of its own length, and never allocates.
            std::string sor(p, kShortLine);
            Cut(sor, static_cast<std::size_t>(next - 1 - p));
            Ablak::Atlep(b, next);
            sx = norm;
            dx = t.value;
            return;
        }
    }
    sx = OtherLine(x, dx);
}

#endif

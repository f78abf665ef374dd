#include "enor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

// The one failure: the data file cannot be opened or read. The message is
// single-byte Central European text (0xE1 is the letter a with acute).
[[noreturn]] static void Hiba()
{
    std::cout << "Hib\xE1s f\xE1jl\n" << std::flush;
    std::exit(1);
}

void Felsorolo::Nyit(std::string fname)
{
    x.open(fname, std::ios_base::in);
    if (x.fail())
        Hiba();

    // Some Windows editors start a file with a UTF-8 byte order mark; it is
    // not part of the first number. A partial mark is put back untouched.
    static const char bom[] = "\xEF\xBB\xBF";
    int n = 0;
    while (n < 3 && x.peek() == static_cast<unsigned char>(bom[n])) {
        x.ignore();
        ++n;
    }
    if (n < 3)
        while (n-- > 0)
            x.unget();
}

void Felsorolo::Zar()
{
    x.close();
}

void Felsorolo::First()
{
    Read();
}

void Felsorolo::Next()
{
    Read();
}

bool Felsorolo::End() const
{
    return sx == abnorm;
}

std::int32_t Felsorolo::Current() const
{
    return dx;
}

void Felsorolo::Read()
{
    std::string sor;
    std::getline(x, sor, '\n');
    if (!x.fail()) {
        sx = norm;
        dx = Ertek(sor);
    } else if (x.eof() && !x.bad()) {
        // Nothing left; a final line feed ends the last line and starts none.
        sx = abnorm;
    } else {
        // A read error must neither loop for ever nor pass for the end.
        Hiba();
    }
}

// Eight bytes as one number, the first byte lowest. One load on the usual
// little-endian machine; the byte order test folds away at compile time.
static std::uint64_t Load8(const char* p)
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

static bool IsDigit(char c)
{
    return static_cast<unsigned char>(c) - unsigned{'0'} <= 9;
}

static unsigned Digit(char c)
{
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// Nonzero when any of the eight bytes is not a digit: such a byte sets its
// top bit in one of the two terms.
static std::uint64_t NonDigits(std::uint64_t c)
{
    return ((c + 0x4646464646464646u) | (c - 0x3030303030303030u)) & 0x8080808080808080u;
}

// The value of eight digit bytes.
static std::uint64_t Value8(std::uint64_t c)
{
    c -= 0x3030303030303030u;
    c = c * 10 + (c >> 8); // two-digit values in bytes 0, 2, 4 and 6
    // Each product weighs two of them at once; the sum lands in the top half.
    return ((c & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
            ((c >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >> 32;
}

// The conversion is most of the program's own work per line, so it is
// written for speed (see bench/). A line of nine or ten digits, with or
// without a minus sign, as most numbers of a data file are, is read in two
// eight-byte words and without branches, which random data would
// mispredict. Any other line takes the general way, which stops on the
// string's terminating NUL, a non-digit, instead of testing for the end.
std::int32_t Ertek(const std::string& sor)
{
    const char* p = sor.c_str();
    const char* const e = p + sor.size();

    bool neg = *p == '-';
    std::uint64_t v = 0;
    const std::uint64_t ten = static_cast<std::uint64_t>(e - (p + neg) - 9); // 1: ten digits, 0: nine
    std::uint64_t head, last;
    if (ten <= 1 && NonDigits(head = Load8(p + neg)) == 0 && NonDigits(last = Load8(e - 8)) == 0) {
        const std::uint64_t d0 = (head & 0xFF) - '0';
        const std::uint64_t d1 = (((head >> 8) & 0xFF) - '0') & (0 - ten);
        v = (d0 * (1 + 9 * ten) + d1) * 100000000 + Value8(last);
    } else {
        while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
            ++p;
        neg = *p == '-';
        if (neg || *p == '+')
            ++p;
        while (*p == '0')
            ++p;
        const char* const q = p;
        for (; IsDigit(*p); ++p)
            v = v * 10 + Digit(*p); // wraps harmlessly past ten digits: those saturate
        if (p - q > 10)
            v = std::uint64_t{1} << 32;
    }

    v = std::min<std::uint64_t>(v, std::uint64_t{INT32_MAX} + neg);
    const std::int64_t m = -std::int64_t{neg};
    return static_cast<std::int32_t>((static_cast<std::int64_t>(v) ^ m) - m);
}

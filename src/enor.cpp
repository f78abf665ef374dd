#include "enor.h"

#include <cstdlib>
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
    if (std::getline(x, sor)) {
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

std::int32_t Ertek(std::string_view sor)
{
    const char* p = sor.data();
    const char* const e = p + sor.size();

    while (p != e && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool neg = false;
    if (p != e && (*p == '+' || *p == '-')) {
        neg = *p == '-';
        ++p;
    }
    while (p != e && *p == '0')
        ++p;

    // Ten significant digits always fit 64 bits; an eleventh is out of range.
    std::int64_t v = 0;
    for (int n = 0; p != e; ++p, ++n) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d > 9)
            break;
        if (n == 10) {
            v = INT64_MAX;
            break;
        }
        v = v * 10 + d;
    }

    if (neg)
        return v >= -std::int64_t{INT32_MIN} ? INT32_MIN : static_cast<std::int32_t>(-v);
    return v >= INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(v);
}

#include "enor.h"

#include <cstdlib>
#include <iostream>

// The message is single-byte Central European text (0xE1 is the letter a
// with acute).
void Hiba()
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

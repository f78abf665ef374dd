// SPDX-License-Identifier: MIT
#include "enor.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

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
    // A read error must be seen at the end (AtItsEnd), which a regular file
    // or a pipe allows. Anything else that opens (a directory, a device)
    // may read as an empty file with some libraries.
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(fname, ec).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::fifo)
        Hiba();

    // Editors on Windows may start a file with a mark of its encoding. The
    // bytes are taken one at a time, so that they may arrive in any pieces
    // (a pipe), and none is put back, which a pipe could refuse.
    const int c = x.peek();
    if (c != 0xEF && c != 0xFF && c != 0xFE)
        return;
    x.ignore();
    const int d = x.peek();
    if (c == 0xEF && d == 0xBB) {
        x.ignore();
        if (x.peek() == 0xBF) {
            x.ignore(); // UTF-8: the mark is not part of the first number
            return;
        }
    } else if ((c == 0xFF && d == 0xFE) || (c == 0xFE && d == 0xFF)) {
        Hiba(); // UTF-16, whose lines are not single-byte text
    }
    // A line that starts with such bytes holds no number: its value is 0
    // whatever follows, so the rest of it goes too, but not its line feed.
    x.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (!x.eof())
        x.unget(); // the line feed was just read, so it is still buffered
}

void Felsorolo::Zar()
{
    x.close();
}

enor::Taken enor::WideLine(char* const p, char* const lf)
{
    // The line feed is not a blank, so it ends them within the second word,
    // and the digits after them are within reach.
    if (lf == nullptr)
        return {nullptr, 0};
    return EndsAt(lf, TakeNumber(p, unsigned{kWord} + FirstFlagged(NonBlanks(Load8(p + kWord)))));
}

namespace {

// Where the next line ends when its line feed is among the buffered bytes
// [p, e); null when it is not. An empty get area may have no buffer at all,
// and memchr must not be handed a null pointer.
char* LineEnd(char* p, char* e)
{
    if (p == e)
        return nullptr;
    return static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
}

// Whether the input that has just ended was read to its end. A library may
// report a read error as the end of the file (libc++ and Microsoft's read
// through stdio, whose errors a stream does not see), so a file must end
// where the reading stopped. A pipe cannot tell where it is, and is taken
// as it is: there the end and an error look the same.
bool AtItsEnd(std::ifstream& x)
{
#ifdef _WIN32
    // Windows text ends at a Ctrl-Z, wherever it stands in the file, so
    // there the reading may rightly stop before the end; mingw-w64's
    // libstdc++ reports a read error itself.
    static_cast<void>(x);
    return true;
#else
    x.clear();
    const std::streampos here = x.tellg();
    if (here == std::streampos(-1))
        return true;
    x.seekg(0, std::ios_base::end);
    return !x.fail() && x.tellg() == here;
#endif
}

} // namespace

Statusz enor::OtherLine(std::ifstream& x, std::int32_t& dx)
{
    // A line that the fast way does not take, but whose line feed is
    // already buffered, is taken straight from the buffer, without the
    // stream's work per line.
    std::streambuf& b = *x.rdbuf();
    char* const p = Ablak::Eleje(b);
    if (char* const lf = LineEnd(p, Ablak::Vege(b))) {
        const std::string sor(p, lf);
        Ablak::Atlep(b, lf + 1);
        // The number is read from the buffer, which holds the same bytes
        // and the line feed after them, so that it need not wait for the
        // copy into sor.
        dx = Ertek(p, static_cast<std::size_t>(lf - p));
        return norm;
    }
    // Any other line (one that crosses the end of the buffer, the last one
    // without a line feed) and the end go through the stream, which refills
    // the buffer. libstdc++'s turns a read error into a state bit; AtItsEnd
    // finds those that other libraries miss.
    std::string sor;
    std::getline(x, sor, '\n');
    if (!x.fail()) {
        dx = Ertek(sor);
        return norm;
    }
    if (x.eof() && !x.bad() && AtItsEnd(x))
        return abnorm; // nothing left; a final line feed ends the last line and starts none
    Hiba(); // a read error must neither loop for ever nor pass for the end
}

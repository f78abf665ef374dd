// SPDX-License-Identifier: MIT
#include "enor.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

// The message is single-byte Central European text (0xE1 is the letter a
// with acute).
void BadFile()
{
    std::cout << "Hib\xE1s f\xE1jl\n" << std::flush;
    std::exit(1);
}

#ifdef __GLIBCXX__
namespace {

// The slot of each stream's words that holds the buffer Nyit made for it:
// the standard's way to tie memory to a stream, whose index is drawn once.
int BufferSlot()
{
    static const int slot = std::ios_base::xalloc();
    return slot;
}

// Frees that buffer when its stream goes, after the stream's file buffer,
// a member of the stream, which uses it.
void FreeBuffer(std::ios_base::event e, std::ios_base& stream, int slot)
{
    if (e == std::ios_base::erase_event)
        delete[] static_cast<char*>(stream.pword(slot));
}

} // namespace
#endif

void Felsorolo::Nyit(std::string fname)
{
#ifdef __GLIBCXX__
    // libstdc++ reads into a larger buffer only when it is handed one. It is
    // held by the stream itself, as the enumerator has no field for it.
    void*& held = x.pword(BufferSlot());
    char* buffer = static_cast<char*>(held);
    if (buffer == nullptr) {
        held = buffer = new char[enor::kBuffer];
        x.register_callback(FreeBuffer, BufferSlot());
    }
    Nyit(fname, buffer, enor::kBuffer);
#else
    // libc++ makes one of its own of the size asked for, and frees it. Its
    // stream could not hold one of ours safely: when its array of callbacks
    // cannot grow, it writes through a null pointer.
    Nyit(fname, nullptr, enor::kBuffer);
#endif
}

void Felsorolo::Nyit(const std::string& fname, char* const buffer, const std::size_t n)
{
    // Anything but a file or a pipe that opens (a directory, a device) may
    // read as an empty file with some libraries. The name is judged before
    // the open, not after it: an editor that saves by moving the old file
    // aside would otherwise take the name from a file already opened.
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(fname, ec).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::fifo)
        BadFile();
    // Before the open, as libstdc++ takes a buffer only then.
    x.rdbuf()->pubsetbuf(buffer, static_cast<std::streamsize>(n));
    x.open(fname, std::ios_base::in);
    if (x.fail())
        BadFile();

    // Editors on Windows may start a file with a mark of its encoding. The
    // bytes are taken one at a time, so that they may arrive in any pieces
    // (a pipe), and none is put back, which a pipe could refuse. From the
    // first read on, errno tells whether any read failed, where the stream
    // cannot (OtherLine).
    errno = 0;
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
        BadFile(); // UTF-16, whose lines are not single-byte text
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
    return TakeLine(lf, TakeNumber(p, unsigned{kWord} + FirstFlagged(NonBlanks(Load8(p + kWord)))));
}

enor::Taken enor::WhiteFirst(char* const p)
{
    if (kFirstByte.of[static_cast<unsigned char>(*p)] & kStartsNumber)
        return ManyDigits(p); // refused for a digit after those read
    const std::uint64_t other = NonWhiteSpace(Load8(p));
    if (other == 0)
        return {nullptr, 0};
    // The line feed is white space too: before the first byte that is not,
    // it ends a line of white space alone. Else the number starts at most
    // eight bytes in, as after BlankFirst's blanks.
    char* const start = p + FirstFlagged(other);
    char* const lf = LineFeedNear(p);
    if (lf != nullptr && lf < start)
        return {lf + 1, 0};
    return TakeLine(lf, TakeNumber(p, static_cast<unsigned>(start - p)));
}

enor::Taken enor::ManyDigits(char* const p)
{
    // LeadingNumber found eleven digits from p[1] on: when those that
    // count, from the first that is not a zero, are eleven or more, the
    // value is past the range whatever follows.
    const bool neg = *p == '-';
    char* d = p + (neg || *p == '+');
    std::uint64_t v = kPastTheRange;
    if (*d == '0') {
        // The zeros, in a word or two, the second within reach: a line
        // feed, no zero, ends them.
        std::uint64_t other = NonZeroDigits(Load8(d));
        if (other == 0) {
            static_assert(1 + 2 * kWord <= kShortReach, "a second word of zeros is within reach");
            d += kWord;
            other = NonZeroDigits(Load8(d));
        }
        // CountDigits reads ten bytes from the digits, and the test after
        // it one more.
        constexpr std::ptrdiff_t kFarthest = kShortReach - 11;
        d += FirstFlagged(other);
        if (other == 0 || d - p > kFarthest)
            return {nullptr, 0};
        // More than ten digits after them are past the range too.
        std::uint64_t counted;
        if (!IsDigit(d[CountDigits(d, counted)]))
            v = counted;
    }
    // All before the digits' end is a sign, zeros or digits, so the first
    // line feed near is the line's.
    char* const lf = LineFeedNear(p);
    return {lf != nullptr ? lf + 1 : nullptr, Saturate(v, neg)};
}

std::int32_t enor::LineValue(char* const p, char* const lf)
{
    // Blanks first, as right-aligned columns have them; lf is not one.
    char* q = p;
    std::uint64_t other;
    while ((other = NonBlanks(Load8(q))) == 0)
        q += kWord;
    char* start = q + FirstFlagged(other);
    if (static_cast<unsigned char>(*start) - 9u <= 4u && *start != '\n') {
        // Other white space: every kind, up to lf.
        q = start;
        while ((other = NonWhiteSpace(Load8(q))) == 0 && q + kWord <= lf)
            q += kWord;
        // With no flag, all from q to lf is white space: any start there
        // reads the value 0.
        start = std::min(q + FirstFlagged(other), lf);
    }
    const char c = *start;
    const bool neg = c == '-';
    char* d = start + (neg || c == '+');
    if (*d == '0') {
        while ((other = NonZeroDigits(Load8(d))) == 0) // lf is no zero
            d += kWord;
        d += FirstFlagged(other);
    }
    // More than ten digits after the zeros saturate; tested with no branch
    // on whether there are ten, which nine and ten digits, half and half,
    // would defeat.
    std::uint64_t v;
    const unsigned count = CountDigits(d, v);
    const bool eleventh = IsDigit(d[10]);
    const bool more = (count == 10) & eleventh;
    // Past the range, chosen by arithmetic: g++ made the choice a branch,
    // which files that mix long numbers and short ones defeat.
    return Saturate(v | std::uint64_t{more} << 32, neg);
}

namespace {

// Whether a read that fails shows in the stream's state. libstdc++'s file
// buffer turns every failed read into the bad bit, and retries one that a
// signal interrupted, which leaves errno set though nothing was lost.
// libc++'s and Microsoft's read through stdio, whose errors their streams
// never see: a failed read looks like the end, or a short read mid-file.
// There errno is the only witness, cleared before the first read (Nyit):
// it must still be clear at the end, so nothing that may set it on success
// runs in between but the reads and the program's allocations, which keep
// it (main.cpp).
#ifdef __GLIBCXX__
constexpr bool kStreamSeesReadErrors = true;
#else
constexpr bool kStreamSeesReadErrors = false;
#endif

// Room for the string of one line of up to kLocalLine bytes in a fetch's
// own frame. Its bytes come last, so that a write past them leaves the
// object, which AddressSanitizer sees.
struct LineRoom {
    bool taken = false;
    alignas(std::max_align_t) char bytes[enor::kRoom];
};

// The allocator of a fetch's string: the room while it is free and large
// enough, else the heap.
template <class T>
struct InRoom {
    using value_type = T;
    LineRoom* room;
    explicit InRoom(LineRoom& r) noexcept : room(&r) {}
    template <class U>
    InRoom(const InRoom<U>& other) noexcept : room(other.room)
    {
    }
    T* allocate(std::size_t n)
    {
        if (!room->taken && n <= sizeof room->bytes / sizeof(T)) {
            room->taken = true;
            return reinterpret_cast<T*>(room->bytes);
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* q, std::size_t n) noexcept
    {
        if (reinterpret_cast<char*>(q) == room->bytes)
            room->taken = false;
        else
            std::allocator<T>().deallocate(q, n);
    }
    friend bool operator==(const InRoom& a, const InRoom& b) { return a.room == b.room; }
    friend bool operator!=(const InRoom& a, const InRoom& b) { return a.room != b.room; }
};

using Sor = std::basic_string<char, std::char_traits<char>, InRoom<char>>;

// The value of the line at p whose line feed is lf, in a buffer that ends
// at e: a word at a time where the buffer holds what that reads after lf.
std::int32_t BufferedValue(char* const p, char* const lf, char* const e)
{
    if (e - lf >= enor::kDigitReach)
        return enor::LineValue(p, lf);
    return enor::GeneralValue(p, static_cast<std::size_t>(lf - p));
}

// Where the next line ends when its line feed is among the buffered bytes
// [p, e); null when it is not. An empty get area may have no buffer at all,
// and memchr must not be handed a null pointer.
char* LineEnd(char* p, char* e)
{
    if (p == e)
        return nullptr;
    return static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
}

} // namespace

Statusz enor::OtherLine(std::ifstream& x, std::int32_t& dx, const std::int32_t known)
{
    // A line that the fast way does not take, but whose line feed is
    // already buffered, is taken straight from the buffer, without the
    // stream's work per line, nor a heap block for a line of up to
    // kLocalLine bytes.
    std::streambuf& b = *x.rdbuf();
    // A buffer read to its end is refilled first, through the stream, which
    // turns a failed read into its state, so that the line that starts the
    // next buffer is taken from it too.
    if (GetArea::Begin(b) == GetArea::End(b))
        x.peek();
    char* const p = GetArea::Begin(b);
    char* const e = GetArea::End(b);
    // A line whose number the fast way read holds no line feed in its first
    // kLineFeedWindow bytes, which are buffered.
    if (char* const lf = LineEnd(known != 0 ? p + kLineFeedWindow : p, e)) {
        // The number is read from the buffer, which holds the same bytes
        // and the line feed after them, so that it need not wait for the
        // copy into sor, and little is kept across that copy's call.
        dx = known != 0 ? known : BufferedValue(p, lf, e);
        GetArea::Take(b, lf + 1);
        LineRoom room;
        const Sor sor(p, lf, InRoom<char>(room));
        return norm;
    }
    // Any other line (one that crosses the end of the buffer, the last one
    // without a line feed) and the end go through the stream, which refills
    // the buffer.
    //
    // A string of the standard allocator: getline's own way for it copies
    // the buffer a run at a time, its general way a byte at a time, which
    // took a line of 300 MiB 1.4 times as long. Such a line of more than
    // 15 bytes, one at most in each refill, allocates; when its bytes
    // buffered already need a block, once, as room for them and the room's
    // worth after them is asked for first, where getline would grow the
    // string step by step.
    std::string sor;
    if (static_cast<std::size_t>(e - p) > sor.capacity())
        sor.reserve(static_cast<std::size_t>(e - p) + kRoom);
    std::getline(x, sor, '\n');
    if (!x.fail()) {
        dx = GeneralValue(sor);
        return norm;
    }
    if (x.eof() && !x.bad() && (kStreamSeesReadErrors || errno == 0))
        return abnorm; // nothing left; a final line feed ends the last line and starts none
    BadFile(); // a read error must neither loop for ever nor pass for the end
}

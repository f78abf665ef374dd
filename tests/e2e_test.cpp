// SPDX-License-Identifier: MIT
// Runs the built program in a fresh directory and checks its standard output
// byte for byte, its exit status and that its standard error stays empty.
// The same cases run against the native build, against the builds for other
// processors under qemu-user and, under wine, against the Windows one; cases
// whose setup only a POSIX system has are marked so.
#include "buffer_size.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

#ifdef _WIN32
const bool kWindows = true;
const std::string kEol = "\r\n"; // standard output is text there
#else
const bool kWindows = false;
const std::string kEol = "\n";
#endif

#ifdef KUSZOB_EMULATOR
// A program built for another processor starts through its emulator, and
// what its loader must see goes through the emulator too: the host's own
// loader would take LD_PRELOAD for itself.
const std::string kStart = KUSZOB_EMULATOR " '" KUSZOB "'";
const std::string kPreload = "QEMU_SET_ENV=LD_PRELOAD=";
const bool kEmulated = true;
#else
const bool kEmulated = false;
const std::string kStart = "'" KUSZOB "'";
const std::string kPreload = "LD_PRELOAD=";
#endif

// An expected result that is the message, not a count.
const char* const kBad = "bad";

std::string Want(const char* want)
{
    return want == kBad ? "Hib\xE1s f\xE1jl" + kEol : "kuszob szam:"s + want + kEol;
}

std::string Slurp(const fs::path& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool Spit(const fs::path& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    return static_cast<bool>(f << bytes) && static_cast<bool>(f.flush());
}

#ifdef KUSZOB_SANITIZED
const bool kSanitized = true;
#else
const bool kSanitized = false;
#endif

// both: every build; posix: not Windows; plain: not Windows, and not under
// the sanitizers, whose allocator ends a run itself when memory runs out.
enum class Where { both, posix, plain };

// Why this build cannot set up a case meant for where; null when it can.
const char* Unable(Where where)
{
    if (kWindows && where != Where::both)
        return "needs a POSIX system";
    if (kSanitized && where == Where::plain)
        return "needs the C library's own allocator";
    return nullptr;
}

// The tables' instances are named by their cases' names.
const auto kByName = [](const auto& info) { return std::string(info.param.name); };

// How adat.txt is made.
enum class Setup {
    file,      // holds the data
    missing,   // does not exist
    directory, // is a directory
    proc_mem,  // a link to /proc/self/mem, which cannot be read from offset 0
    fifo,      // a FIFO; a writer sends the pieces of the data with a pause between
    fifo_link, // a link to such a FIFO elsewhere
    endless,   // a link to /dev/zero: one line that never ends
};

struct Case {
    const char* name;
    Where where;
    Setup setup;
    std::vector<std::string> data;      // the file's bytes, or the FIFO's pieces
    const char* want;                   // the count printed, or kBad
    const char* want_windows = nullptr; // where Windows text reads otherwise
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

struct Result {
    std::string out, err;
    int status = -1;
};

// A fresh directory, removed with everything in it when the run is over.
struct Scratch {
    fs::path top, dir;
    Scratch()
    {
        std::random_device rd;
        top = fs::temp_directory_path() / ("kuszob-e2e-" + std::to_string(rd()) + std::to_string(rd()));
        dir = top / "run";
        fs::create_directories(dir);
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
};

// Runs the program in s.dir with its standard output and error beside that
// directory, so that it sees only adat.txt. env (POSIX) goes before it;
// redirect replaces its standard output.
Result RunProgram(const Scratch& s, const std::string& env = "", const std::string& redirect = "")
{
    const fs::path out = s.top / "out";
    const fs::path err = s.top / "err";
#ifdef _WIN32
    (void)env;
    (void)redirect;
    const std::string cmd = "cd /d \"" + s.dir.string() + "\" && \"" +
                            fs::absolute(KUSZOB).make_preferred().string() + "\" <NUL >\"" +
                            out.string() + "\" 2>\"" + err.string() + "\"";
    const int status = std::system(cmd.c_str());
#else
    const std::string cmd = "cd '" + s.dir.string() + "' && " + env + " exec " + kStart + " </dev/null " +
                            (redirect.empty() ? ">'" + out.string() + "'" : redirect) + " 2>'" +
                            err.string() + "'";
    const int rc = std::system(cmd.c_str());
    const int status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
#endif
    return {Slurp(out), Slurp(err), status};
}

#ifndef _WIN32
// Sends the pieces into the FIFO at path, pausing between them so that each
// arrives in a read of its own.
void Feed(const fs::path& path, std::vector<std::string> pieces)
{
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0)
        return;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (write(fd, pieces[i].data(), pieces[i].size()) != static_cast<ssize_t>(pieces[i].size()))
            break; // the program stopped reading: it has its answer
    }
    close(fd);
}
#endif

// Makes adat.txt as the case says and runs the program on it.
Result RunCase(const Case& c)
{
    Scratch s;
    const fs::path adat = s.dir / "adat.txt";
    std::string all;
    for (const std::string& piece : c.data)
        all += piece;
    switch (c.setup) {
    case Setup::file:
        if (!Spit(adat, all))
            return {"", "could not write adat.txt"};
        return RunProgram(s);
    case Setup::missing:
        return RunProgram(s);
    case Setup::directory:
        fs::create_directory(adat);
        return RunProgram(s);
    case Setup::proc_mem:
    case Setup::endless:
    case Setup::fifo:
    case Setup::fifo_link:
        break;
    }
#ifdef _WIN32
    return {"", "not a Windows case"};
#else
    if (c.setup == Setup::proc_mem) {
        fs::create_symlink("/proc/self/mem", adat);
        return RunProgram(s);
    }
    if (c.setup == Setup::endless) {
        // A limit on the address space makes the line outgrow memory in a
        // second rather than after all of the machine's. qemu-user would
        // reserve the whole 4 GiB of a 32-bit guest, beyond that limit.
        fs::create_symlink("/dev/zero", adat);
        return RunProgram(s, std::string("ulimit -v 1000000 &&") +
                                 (kEmulated && sizeof(void*) == 4 ? " QEMU_RESERVED_VA=0x20000000" : ""));
    }
    const fs::path fifo = c.setup == Setup::fifo ? adat : s.top / "pipe";
    if (mkfifo(fifo.c_str(), 0600) != 0)
        return {"", "mkfifo failed"};
    if (c.setup == Setup::fifo_link)
        fs::create_symlink(fifo, adat);
    signal(SIGPIPE, SIG_IGN); // a writer whose reader has gone only stops
    std::thread writer(Feed, fifo, c.data);
    Result r = RunProgram(s);
    // Should the program not have opened the FIFO, this releases the writer.
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (fd >= 0)
        close(fd);
    return r;
#endif
}

// The output, exit status and empty standard error that want calls for.
void ExpectPrints(const Result& r, const char* want)
{
    EXPECT_EQ(r.out, Want(want));
    EXPECT_EQ(r.status, want == kBad ? 1 : 0);
    EXPECT_EQ(r.err, "");
}

class Program : public testing::TestWithParam<Case> {};

TEST_P(Program, PrintsExactly)
{
    const Case& c = GetParam();
    if (const char* why = Unable(c.where))
        GTEST_SKIP() << why;
    const char* want = kWindows && c.want_windows ? c.want_windows : c.want;
    ExpectPrints(RunCase(c), want);
}

using S = std::vector<std::string>;
const Where both = Where::both;
const Where posix = Where::posix;
const Where plain = Where::plain;

INSTANTIATE_TEST_SUITE_P(E2e, Program, testing::Values(
    // the driver
    Case{"worked_example", both, Setup::file, S{"7\n3\n9\n9\n12"}, "2"},
    Case{"empty", both, Setup::file, S{""}, "0"},
    Case{"one_line", both, Setup::file, S{"5"}, "0"},
    Case{"never_rises", both, Setup::file, S{"5\n5\n4"}, "0"},
    Case{"rising", both, Setup::file, S{"1\n2\n3"}, "2"},
    Case{"final_line_feed", both, Setup::file, S{"5\n3\n8\n"}, "1"},
    Case{"pi_digits", both, Setup::file, S{"3\n1\n4\n1\n5\n9\n2\n6\n"}, "3"},
    Case{"negative", both, Setup::file, S{"-5\n-3"}, "1"},
    Case{"negative_final_line_feed", both, Setup::file, S{"-5\n-3\n"}, "1"},
    Case{"last_line_kept", both, Setup::file, S{"-5\n-3\n-1"}, "2"},
    // how lines read
    Case{"blank_line_is_zero", both, Setup::file, S{"-3\n\n-1\n"}, "1"},
    Case{"text_line_is_zero", both, Setup::file, S{"-3\nabc\n"}, "1"},
    Case{"crlf", both, Setup::file, S{"5\r\n3\r\n8\r\n"}, "1"},
    Case{"crlf_no_final_line_end", both, Setup::file, S{"-5\r\n-3"}, "1"},
    Case{"lone_cr_is_one_line", both, Setup::file, S{"5\r3\r8\r"}, "0"},
    Case{"nul_ends_digits", both, Setup::file, S{"1\n2\0" "9\n"s}, "1"},
    Case{"above_int32", both, Setup::file, S{"0\n4294967296\n"}, "1"},
    Case{"just_above_int32", both, Setup::file, S{"-1\n2147483648\n"}, "1"},
    Case{"below_int32", both, Setup::file, S{"-2147483647\n-2147483649\n"}, "0"},
    Case{"leading_zeros", both, Setup::file, S{"1\n000000000000000000002\n"}, "1"},
    Case{"megabyte_line", both, Setup::file, S{"1\n" + std::string(1 << 20, '9') + "\n2\n"}, "1"},
    // Windows text ends at Ctrl-Z; elsewhere it is a byte like any other
    Case{"ctrl_z", both, Setup::file, S{"-1\n\x1A" "5\n"}, "1", "0"},
    Case{"ctrl_z_mid_file", both, Setup::file, S{"5\n3\x1A\n9\n"}, "1", "0"},
    // marks of an encoding at the start of the file
    Case{"bom", both, Setup::file, S{"\xEF\xBB\xBF" "5\n3\n8\n"}, "1"},
    Case{"bom_only", both, Setup::file, S{"\xEF\xBB\xBF"}, "0"},
    Case{"bom_later_is_text", both, Setup::file, S{"-1\n\xEF\xBB\xBF" "5\n"}, "1"},
    Case{"partial_bom_is_text", both, Setup::file, S{"\xEF\xBB" "5\n-1\n"}, "0"},
    Case{"partial_bom_then_line_feed", both, Setup::file, S{"\xEF\n-1\n"}, "0"},
    Case{"utf16le", both, Setup::file, S{"\xFF\xFE" "5\0\n\0" "8\0\n\0"s}, kBad},
    Case{"utf16be", both, Setup::file, S{"\xFE\xFF\0" "5\0\n\0" "8\0\n"s}, kBad},
    Case{"utf16le_alone", both, Setup::file, S{"\xFF\xFE"}, kBad},
    Case{"ff_then_text", both, Setup::file, S{"\xFF" "5\n-1\n"}, "0"},
    Case{"lone_fe", both, Setup::file, S{"\xFE"}, "0"},
    Case{"ff_ff", both, Setup::file, S{"\xFF\xFF\n-1\n"}, "0"},
    Case{"utf16_marks_later_are_text", both, Setup::file, S{"-1\n\xFF\xFE\n\xFE\xFF\n"}, "1"},
    // files that cannot be opened or read
    Case{"missing", both, Setup::missing, S{}, kBad},
    Case{"directory", both, Setup::directory, S{}, kBad},
    Case{"proc_self_mem", posix, Setup::proc_mem, S{}, kBad},
    Case{"endless_line", plain, Setup::endless, S{}, kBad},
    // pipes, whose bytes arrive in pieces and cannot be put back
    Case{"fifo", posix, Setup::fifo, S{"12", "34\n5", "000\n"}, "1"},
    Case{"fifo_link", posix, Setup::fifo_link, S{"-5\n", "-3"}, "1"},
    Case{"fifo_empty", posix, Setup::fifo, S{}, "0"},
    Case{"fifo_bom_bytewise", posix, Setup::fifo, S{"\xEF", "\xBB", "\xBF", "-5\n-1\n"}, "1"},
    Case{"fifo_partial_bom_then_text", posix, Setup::fifo, S{"\xEF", "\xBB" "A\n5\n"}, "1"},
    Case{"fifo_partial_bom_then_number", posix, Setup::fifo, S{"\xEF", "-5\n-1\n"}, "0"},
    Case{"fifo_partial_bom_alone", posix, Setup::fifo, S{"\xEF\xBB"}, "0"},
    Case{"fifo_utf16le", posix, Setup::fifo, S{"\xFF", "\xFE" "5\0\n\0"s}, kBad},
    Case{"fifo_utf16be", posix, Setup::fifo, S{"\xFE", "\xFF\0" "5\0\n"s}, kBad}),
    kByName);

// Lines that cross the end of the stream buffer, wherever the crossing
// falls: a line split in two, or its first part lost, would count 123 and
// 45 (or 45 alone) below 200.
TEST(E2eBuffer, LinesAcrossItsEnd)
{
    const std::size_t size = BufferSize();
    ASSERT_GT(size, 8u);
    for (const std::size_t at : {size - 6, size - 5, size - 3, size - 1, size, size + 1, 2 * size - 2}) {
        std::string data = "1\n";
        while (data.size() < at - 2)
            data += "1\n";
        data.resize(at - 2, '1');
        data += "\n12345\n200\n";
        Scratch s;
        ASSERT_TRUE(Spit(s.dir / "adat.txt", data));
        SCOPED_TRACE("line starting at " + std::to_string(at - 1) + " of a buffer of " + std::to_string(size));
        ExpectPrints(RunProgram(s), "1");
    }
}

#ifndef FAILREAD
#define FAILREAD "" // the read error tests need LD_PRELOAD
#endif

// A read that fails, wherever in the file, must give the message: never a
// count of the lines read before it.
struct ReadError {
    const char* name;
    std::size_t buffers; // the file's size in stream buffers, and
    int extra;           // bytes beyond them
    int failing;         // which read fails (0: none)
    const char* want;
};

void PrintTo(const ReadError& c, std::ostream* os)
{
    *os << c.name;
}

class ReadErrors : public testing::TestWithParam<ReadError> {};

TEST_P(ReadErrors, AreABadFile)
{
    if (const char* why = Unable(Where::posix))
        GTEST_SKIP() << why;
    const ReadError& c = GetParam();
    const std::size_t size = c.buffers * BufferSize() + static_cast<std::size_t>(c.extra);
    std::string data;
    while (data.size() < size)
        data += "0\n";
    data.resize(size);
    data.replace(size - 2, 2, "\n9"); // zeros, then a 9 that counts
    Scratch s;
    ASSERT_TRUE(Spit(s.dir / "adat.txt", data));
    // The sanitizers' runtime wants to come first; here it need not.
    const Result r = RunProgram(s, kPreload + "'" FAILREAD "' KUSZOB_FAILING_READ=" + std::to_string(c.failing) +
                                " ASAN_OPTIONS=verify_asan_link_order=0");
    ExpectPrints(r, c.want);
}

INSTANTIATE_TEST_SUITE_P(E2e, ReadErrors, testing::Values(
    ReadError{"none", 3, 1, 0, "1"},
    ReadError{"first_byte", 3, 1, 1, kBad},
    ReadError{"mid_file", 3, 1, 2, kBad},
    ReadError{"last_byte", 3, 1, 4, kBad},
    ReadError{"after_the_last_byte", 3, 1, 5, kBad},
    ReadError{"after_a_full_buffer", 1, 0, 2, kBad}),
    kByName);

#ifndef FAILALLOC
#define FAILALLOC "" // the allocation tests need LD_PRELOAD and the C library's own malloc
#endif

// Memory that runs out, wherever in a run, is a bad file: each run gives
// the right count or the message, never an abort. The sweep fails each
// allocation of a run in turn, until a run makes no more than it lets pass.
struct Starved {
    const char* name;
    std::string data;
    const char* want;
};

void PrintTo(const Starved& c, std::ostream* os)
{
    *os << c.name;
}

class OutOfMemory : public testing::TestWithParam<Starved> {};

TEST_P(OutOfMemory, IsABadFile)
{
    if (const char* why = Unable(Where::plain))
        GTEST_SKIP() << why;
    const Starved& c = GetParam();
    Scratch s;
    ASSERT_TRUE(Spit(s.dir / "adat.txt", c.data));
    const fs::path mark = s.top / "failed";
    int bad = 0;
    int n = 1;
    for (; n < 10000; ++n) {
        fs::remove(mark);
        const Result r = RunProgram(s, kPreload + "'" FAILALLOC "' KUSZOB_FAILING_ALLOC=" + std::to_string(n) +
                                           " KUSZOB_ALLOC_FAILED='" + mark.string() + "'");
        if (!fs::exists(mark)) { // the run made fewer than n allocations
            ExpectPrints(r, c.want);
            break;
        }
        SCOPED_TRACE("allocation " + std::to_string(n) + " failed");
        ExpectPrints(r, r.out == Want(kBad) ? kBad : c.want);
        bad += r.out == Want(kBad);
    }
    EXPECT_GT(n, 1) << "no allocation failed";
    EXPECT_LT(n, 10000) << "the sweep did not end";
    EXPECT_GT(bad, 0) << "no failed allocation gave the message";
}

INSTANTIATE_TEST_SUITE_P(E2e, OutOfMemory, testing::Values(
    Starved{"empty", "", "0"},
    Starved{"example", Slurp(EXAMPLE), "3"},
    Starved{"line_of_16_bytes", "-1\n0000000000000009\n-2\n", "1"},
    Starved{"line_of_100_kb", "-1\n" + std::string(100000, '0') + "9\n-2\n", "1"}),
    kByName);

// When the result line cannot be written there is nowhere to say so, but
// the exit status must not claim success.
class LostOutput : public testing::TestWithParam<const char*> {};

TEST_P(LostOutput, FailsTheRun)
{
    if (const char* why = Unable(Where::posix))
        GTEST_SKIP() << why;
    Scratch s;
    ASSERT_TRUE(Spit(s.dir / "adat.txt", "1\n2\n"));
    const Result r = RunProgram(s, "", GetParam());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(E2e, LostOutput, testing::Values(">/dev/full", ">&-"));

} // namespace

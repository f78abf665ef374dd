// SPDX-License-Identifier: MIT
// Runs the built program in a fresh directory and checks its standard output
// byte for byte, its exit status and that its standard error stays empty.
// The same cases run against the native build, against the builds for other
// processors under qemu-user, under valgrind's memcheck and, under wine,
// against the Windows one; cases whose setup only some systems have are
// marked so.
#include "buffers.h"
#include "support.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// The program may start through a launcher: the emulator of the processor
// it was built for, or valgrind's memcheck. Under qemu-user what its loader
// must see goes through the emulator: the host's own loader would take
// LD_PRELOAD for itself.
#ifdef KUSZOB_LAUNCHER
const std::string kStart = KUSZOB_LAUNCHER " '" KUSZOB "'";
#else
const std::string kStart = "'" KUSZOB "'";
#endif
#ifdef KUSZOB_QEMU
const bool kQemu = true;
const std::string kPreload = "QEMU_SET_ENV=LD_PRELOAD=";
#else
const bool kQemu = false;
const std::string kPreload = "LD_PRELOAD=";
#endif
#ifdef KUSZOB_MEMCHECK
const bool kMemcheck = true;
#else
const bool kMemcheck = false;
#endif
#ifdef KUSZOB_SANITIZED
const bool kSanitized = true;
#else
const bool kSanitized = false;
#endif

// What a run must print: a count, or the message.
struct Want {
    const char* count;
    bool message;
    Want(const char* c, bool m = false) : count(c), message(m) {} // the tables give a count as it is printed
};
const Want kMessage("", true);

std::string Output(const Want& want)
{
    return want.message ? "Hib\xE1s f\xE1jl" + kEol : "kuszob szam:"s + want.count + kEol;
}

// What a case needs of the system it runs on.
enum class Where {
    any,
    posix,       // FIFOs and a POSIX shell
    linux_glibc, // also /proc, /dev/full, a limit on the address space and LD_PRELOAD
    libc_malloc, // also the C library's own allocator, which a shim or the limit starves
};

// Why this build cannot set up a case meant for where; null when it can.
const char* Unable(Where where)
{
    if (kWindows && where != Where::any)
        return "needs a POSIX system";
    if (kMemcheck && where == Where::libc_malloc)
        return "needs the C library's own allocator; memcheck puts its own in its place";
    if (kSanitized && where == Where::libc_malloc)
        return "needs the C library's own allocator; the sanitizers' ends a run itself when memory runs out";
    return nullptr;
}

// Skips the case, saying why, where this build cannot set it up.
#define SKIP_UNLESS(where)                   \
    do {                                     \
        if (const char* why = Unable(where)) \
            GTEST_SKIP() << why;             \
    } while (false)

// Every table's cases have a name, which names their instances and shows
// in a failure.
const auto kByName = [](const auto& info) { return std::string(info.param.name); };

template <class Named>
auto operator<<(std::ostream& os, const Named& c) -> decltype(c.name, os)
{
    return os << c.name;
}

// How adat.txt is made.
enum class Setup {
    file,      // holds the data
    missing,   // does not exist
    directory, // is a directory
    device,    // a link to /dev/null, a device that opens and reads as empty
    proc_mem,  // a link to /proc/self/mem, which cannot be read from offset 0
    link,      // a link to the file named by the data, which is not made
    fifo,      // a FIFO; a writer sends the pieces of the data with a pause between
    fifo_link, // a link to such a FIFO elsewhere
    endless,   // a FIFO whose writer sends its one piece over and over: a line that never ends
};

struct Case {
    const char* name;
    Where where;
    Setup setup;
    std::vector<std::string> data;      // the file's bytes, or the FIFO's pieces
    Want want;
    const char* want_windows = nullptr; // the count where Windows text reads otherwise
};

struct Result {
    std::string out, err;
    int status = -1;
};

// A fresh directory, removed with everything in it when the run is over;
// given data, its adat.txt holds them, and written says whether it could.
struct Scratch {
    fs::path top, dir;
    bool written = true;
    Scratch() : top(support::TempPath("kuszob-e2e")), dir(top / "run")
    {
        fs::create_directories(dir);
    }
    explicit Scratch(const std::string& data) : Scratch()
    {
        written = support::WriteFile(dir / "adat.txt", data);
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
};

#ifdef _WIN32
// Starts the program itself, with no shell in between whose quirks could
// fail a case, in s.dir, its standard input from NUL and its standard
// output and error into files beside that directory. The cases that pass
// an environment or a redirection run on POSIX systems only.
Result RunProgram(const Scratch& s, const std::string& = "", const std::string& = "")
{
    const fs::path out = s.top / "out";
    const fs::path err = s.top / "err";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const auto open = [&](const wchar_t* name, DWORD access, DWORD how) {
        return CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, how, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    };
    HANDLE in = open(L"NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE o = open(out.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE e = open(err.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in;
    si.hStdOutput = o;
    si.hStdError = e;
    PROCESS_INFORMATION pi{};
    const std::wstring program = fs::absolute(KUSZOB).make_preferred().wstring();
    std::wstring line = L"\"" + program + L"\"";
    Result r;
    if (in != INVALID_HANDLE_VALUE && o != INVALID_HANDLE_VALUE && e != INVALID_HANDLE_VALUE &&
        CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, s.dir.c_str(), &si, &pi)) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(pi.hProcess, &code))
            r.status = static_cast<int>(code);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    for (HANDLE h : {in, o, e})
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    r.out = support::ReadFile(out);
    r.err = r.status == -1 ? "could not start the program" : support::ReadFile(err);
    return r;
}
#else
// Runs the program in s.dir with its standard output and error beside that
// directory, so that it sees only adat.txt. env goes before it; redirect
// replaces its standard output.
Result RunProgram(const Scratch& s, const std::string& env = "", const std::string& redirect = "")
{
    const fs::path out = s.top / "out";
    const fs::path err = s.top / "err";
    const int status = support::Run("cd '" + s.dir.string() + "' && " + env + " exec " + kStart + " </dev/null " +
                                    (redirect.empty() ? ">'" + out.string() + "'" : redirect) + " 2>'" +
                                    err.string() + "'");
    return {support::ReadFile(out), support::ReadFile(err), status};
}
#endif

#ifndef _WIN32
// Sends the pieces into the FIFO at path, pausing between them so that each
// arrives in a read of its own; or, endless, the first piece over and over;
// until all are sent, the reader goes, or stop is set.
void Feed(const fs::path& path, std::vector<std::string> pieces, bool endless, const std::atomic<bool>& stop)
{
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0)
        return;
    // A write waits a while at a time, not for good: the reader that
    // releases this writer (RunCase) may open the FIFO after the program
    // has gone but before the writer sees it go, and a full FIFO would then
    // hold the writer for ever.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    for (std::size_t i = 0; i < pieces.size() && !stop; i += !endless) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (std::size_t sent = 0; sent < pieces[i].size() && !stop;) {
            pollfd ready{fd, POLLOUT, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            const ssize_t n = write(fd, pieces[i].data() + sent, pieces[i].size() - sent);
            if (n < 0 && errno != EAGAIN) {
                close(fd); // the program stopped reading: it has its answer
                return;
            }
            sent += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
    }
    close(fd);
}
#endif

// Makes adat.txt as the case says and runs the program on it, env before it.
Result RunCase(const Case& c, const std::string& env = "")
{
    Scratch s;
    const fs::path adat = s.dir / "adat.txt";
    std::string all;
    for (const std::string& piece : c.data)
        all += piece;
    switch (c.setup) {
    case Setup::file:
        if (!support::WriteFile(adat, all))
            return {"", "could not write adat.txt"};
        return RunProgram(s, env);
    case Setup::missing:
        return RunProgram(s);
    case Setup::directory:
        fs::create_directory(adat);
        return RunProgram(s);
    case Setup::device:
    case Setup::proc_mem:
    case Setup::link:
    case Setup::endless:
    case Setup::fifo:
    case Setup::fifo_link:
        break;
    }
#ifdef _WIN32
    return {"", "not a Windows case"};
#else
    if (c.setup == Setup::device || c.setup == Setup::proc_mem || c.setup == Setup::link) {
        fs::create_symlink(c.setup == Setup::device ? "/dev/null" : c.setup == Setup::proc_mem ? "/proc/self/mem" : all,
                           adat);
        return RunProgram(s);
    }
    const fs::path fifo = c.setup == Setup::fifo_link ? s.top / "pipe" : adat;
    if (mkfifo(fifo.c_str(), 0600) != 0)
        return {"", "mkfifo failed"};
    if (c.setup == Setup::fifo_link)
        fs::create_symlink(fifo, adat);
    signal(SIGPIPE, SIG_IGN); // a writer whose reader has gone only stops
    std::atomic<bool> stop{false};
    std::thread writer(Feed, fifo, c.data, c.setup == Setup::endless, std::cref(stop));
    // A limit on the address space makes an endless line outgrow memory in
    // a second rather than after all of the machine's. qemu-user would
    // reserve the whole 4 GiB of a 32-bit guest, beyond that limit.
#ifdef KUSZOB_ENDLESS_LIMIT
    const std::string limit = KUSZOB_ENDLESS_LIMIT;
#else
    const std::string limit = std::string("ulimit -v 1000000 &&") +
                              (kQemu && sizeof(void*) == 4 ? " QEMU_RESERVED_VA=0x20000000" : "");
#endif
    Result r = RunProgram(s, c.setup == Setup::endless ? limit : env);
    // Should the program not have opened the FIFO, this releases the writer.
    stop = true;
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (fd >= 0)
        close(fd);
    return r;
#endif
}

// The output, exit status and empty standard error that want calls for.
void ExpectPrints(const Result& r, const Want& want)
{
    EXPECT_EQ(r.out, Output(want));
    EXPECT_EQ(r.status, want.message ? 1 : 0);
    EXPECT_EQ(r.err, "");
}

class Program : public testing::TestWithParam<Case> {};

TEST_P(Program, PrintsExactly)
{
    const Case& c = GetParam();
    SKIP_UNLESS(c.where);
    ExpectPrints(RunCase(c), kWindows && c.want_windows ? Want(c.want_windows) : c.want);
}

using S = std::vector<std::string>;
const Where any = Where::any;
const Where posix = Where::posix;
const Where linux_glibc = Where::linux_glibc;
const Where libc_malloc = Where::libc_malloc;

INSTANTIATE_TEST_SUITE_P(E2e, Program, testing::Values(
    // the driver
    Case{"worked_example", any, Setup::file, S{"7\n3\n9\n9\n12"}, "2"},
    Case{"empty", any, Setup::file, S{""}, "0"},
    Case{"one_line", any, Setup::file, S{"5"}, "0"},
    Case{"never_rises", any, Setup::file, S{"5\n5\n4"}, "0"},
    Case{"rising", any, Setup::file, S{"1\n2\n3"}, "2"},
    Case{"final_line_feed", any, Setup::file, S{"5\n3\n8\n"}, "1"},
    Case{"pi_digits", any, Setup::file, S{"3\n1\n4\n1\n5\n9\n2\n6\n"}, "3"},
    Case{"negative", any, Setup::file, S{"-5\n-3"}, "1"},
    Case{"negative_final_line_feed", any, Setup::file, S{"-5\n-3\n"}, "1"},
    Case{"last_line_kept", any, Setup::file, S{"-5\n-3\n-1"}, "2"},
    // how lines read
    Case{"blank_line_is_zero", any, Setup::file, S{"-3\n\n-1\n"}, "1"},
    Case{"text_line_is_zero", any, Setup::file, S{"-3\nabc\n"}, "1"},
    Case{"empty_line_after_text", any, Setup::file, S{"-3a\n\n-9\n-9\n-9\n-9\n-9\n-99"}, "1"}, // its 0 rises
    Case{"crlf", any, Setup::file, S{"5\r\n3\r\n8\r\n"}, "1"},
    Case{"crlf_no_final_line_end", any, Setup::file, S{"-5\r\n-3"}, "1"},
    Case{"lone_cr_is_one_line", any, Setup::file, S{"5\r3\r8\r"}, "0"},
    Case{"nul_ends_digits", any, Setup::file, S{"1\n2\0" "9\n"s}, "1"},
    Case{"above_int32", any, Setup::file, S{"0\n4294967296\n"}, "1"},
    Case{"just_above_int32", any, Setup::file, S{"-1\n2147483648\n"}, "1"},
    Case{"below_int32", any, Setup::file, S{"-2147483647\n-2147483649\n"}, "0"},
    Case{"leading_zeros", any, Setup::file, S{"1\n000000000000000000002\n"}, "1"},
    Case{"megabyte_line", any, Setup::file, S{"1\n" + std::string(1 << 20, '9') + "\n2\n"}, "1"},
    // Windows text ends at Ctrl-Z; elsewhere it is a byte like any other
    Case{"ctrl_z", any, Setup::file, S{"-1\n\x1A" "5\n"}, "1", "0"},
    Case{"ctrl_z_mid_file", any, Setup::file, S{"5\n3\x1A\n9\n"}, "1", "0"},
    Case{"ctrl_z_before_buffers_more", any, Setup::file, S{"-5\n-3\n\x1A" + std::string(20000, '7') + "\n7\n"}, "3", "1"},
    // marks of an encoding at the start of the file
    Case{"bom", any, Setup::file, S{"\xEF\xBB\xBF" "5\n3\n8\n"}, "1"},
    Case{"bom_only", any, Setup::file, S{"\xEF\xBB\xBF"}, "0"},
    Case{"bom_later_is_text", any, Setup::file, S{"-1\n\xEF\xBB\xBF" "5\n"}, "1"},
    Case{"partial_bom_is_text", any, Setup::file, S{"\xEF\xBB" "5\n-1\n"}, "0"},
    Case{"partial_bom_then_line_feed", any, Setup::file, S{"\xEF\n-1\n"}, "0"},
    Case{"broken_mark_then_digits", any, Setup::file, S{"\xEF\xBB" "19\n3\n"}, "1"},
    Case{"broken_mark_ef_41_bf", any, Setup::file, S{"\xEF" "A\xBF" "5\n3\n"}, "1"},
    Case{"utf16le", any, Setup::file, S{"\xFF\xFE" "5\0\n\0" "8\0\n\0"s}, kMessage},
    Case{"utf16be", any, Setup::file, S{"\xFE\xFF\0" "5\0\n\0" "8\0\n"s}, kMessage},
    Case{"utf16le_alone", any, Setup::file, S{"\xFF\xFE"}, kMessage},
    Case{"ff_then_text", any, Setup::file, S{"\xFF" "5\n-1\n"}, "0"},
    Case{"lone_fe", any, Setup::file, S{"\xFE"}, "0"},
    Case{"ff_ff", any, Setup::file, S{"\xFF\xFF\n-1\n"}, "0"},
    Case{"utf16_marks_later_are_text", any, Setup::file, S{"-1\n\xFF\xFE\n\xFE\xFF\n"}, "1"},
    // files that cannot be opened or read
    Case{"missing", any, Setup::missing, S{}, kMessage},
    Case{"directory", any, Setup::directory, S{}, kMessage},
    Case{"device", posix, Setup::device, S{}, kMessage}, // not a file, though it reads as an empty one
    Case{"proc_self_mem", linux_glibc, Setup::proc_mem, S{}, kMessage}, // its size says 0, and its first read fails
    // readable files whose size says other than they hold: they count
    Case{"proc_status", linux_glibc, Setup::link, S{"/proc/self/status"}, "0"},  // its lines start with names
    Case{"proc_pid_max", linux_glibc, Setup::link, S{"/proc/sys/kernel/pid_max"}, "0"}, // size 0, one line
    Case{"endless_line", libc_malloc, Setup::endless, S{std::string(1 << 16, '7')}, kMessage},
    // pipes, whose bytes arrive in pieces and cannot be put back
    Case{"fifo", posix, Setup::fifo, S{"12", "34\n5", "000\n"}, "1"},
    Case{"fifo_link", posix, Setup::fifo_link, S{"-5\n", "-3"}, "1"},
    Case{"fifo_empty", posix, Setup::fifo, S{}, "0"},
    Case{"fifo_bom_bytewise", posix, Setup::fifo, S{"\xEF", "\xBB", "\xBF", "-5\n-1\n"}, "1"},
    Case{"fifo_partial_bom_then_text", posix, Setup::fifo, S{"\xEF", "\xBB" "A\n5\n"}, "1"},
    Case{"fifo_partial_bom_then_number", posix, Setup::fifo, S{"\xEF", "-5\n-1\n"}, "0"},
    Case{"fifo_partial_bom_alone", posix, Setup::fifo, S{"\xEF\xBB"}, "0"},
    Case{"fifo_utf16le", posix, Setup::fifo, S{"\xFF", "\xFE" "5\0\n\0"s}, kMessage},
    Case{"fifo_utf16be", posix, Setup::fifo, S{"\xFE", "\xFF\0" "5\0\n"s}, kMessage}),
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
        const Scratch s(data);
        ASSERT_TRUE(s.written);
        SCOPED_TRACE("line starting at " + std::to_string(at - 1) + " of a buffer of " + std::to_string(size));
        ExpectPrints(RunProgram(s), "1");
    }
}

#ifndef FAILREAD
#define FAILREAD "" // the read error tests need LD_PRELOAD
#endif

// A read that fails, wherever in the input, must give the message: never a
// count of the lines read before it. A read that finds the end counts what
// was read up to it, wherever the file's size says it ends, and whatever
// is written to it later.
enum class How {
    error,          // the read fails with EIO
    interrupted,    // it fails with EINTR, which a reader may retry
    again,          // it fails with EAGAIN, as a pipe set not to wait would
    errors,         // it and every later read fail with EIO
    error_then_end, // it fails with EIO, and every later read finds the end
    end,            // it ends the input, with no error, before the size says
    grow,           // no read fails; a line that would count is appended once the input has ended
    moved,          // no read fails; the file is renamed away as soon as it is opened
};

// The shim's settings for each How, in its order.
const char* const kShim[] = {"", " KUSZOB_READ_ERRNO=EINTR", " KUSZOB_READ_ERRNO=EAGAIN",
                             " KUSZOB_READ_FAILS_AS=errors", " KUSZOB_READ_FAILS_AS=error_then_end",
                             " KUSZOB_READ_FAILS_AS=end", " KUSZOB_READ_FAILS_AS=grow", " KUSZOB_READ_FAILS_AS=moved"};
static_assert(sizeof kShim / sizeof *kShim == static_cast<std::size_t>(How::moved) + 1, "a setting for each How");

// What an interrupted read gives: libstdc++'s stream retries it and reads
// on; libc++'s stdio hands back a short read, which may have cut a line, and
// only errno tells.
#ifdef __GLIBCXX__
const Want kAfterInterrupt("1");
#else
const Want kAfterInterrupt = kMessage;
#endif

// A file's size in stream buffers, and bytes beyond them: zeros, and a 9
// last. A FIFO sends -5, -3 and -1, a read each, and has no size.
struct Size {
    std::size_t buffers;
    int extra;
};
const Size kPiped{0, 0};

// Which read does what How says (0: none).
struct Failing {
    int read;
};

struct ReadError {
    const char* name;
    Setup setup;
    Size size;
    Failing failing;
    How how;
    Want want;
};

class ReadErrors : public testing::TestWithParam<ReadError> {};

TEST_P(ReadErrors, AreABadFile)
{
    SKIP_UNLESS(Where::linux_glibc);
    const ReadError& c = GetParam();
    Case run{c.name, Where::linux_glibc, c.setup, S{"-5\n", "-3\n", "-1"}, c.want};
    if (c.setup == Setup::file) {
        const std::size_t size = c.size.buffers * BufferSize() + static_cast<std::size_t>(c.size.extra);
        std::string data;
        while (data.size() < size)
            data += "0\n";
        data.resize(size);
        data.replace(size - 2, 2, "\n9"); // zeros, then a 9 that counts
        run.data = S{data};
    }
    // The sanitizers' runtime wants to come first; here it need not.
    ExpectPrints(RunCase(run, kPreload + "'" FAILREAD "' KUSZOB_FAILING_READ=" + std::to_string(c.failing.read) +
                                  kShim[static_cast<int>(c.how)] + " ASAN_OPTIONS=verify_asan_link_order=0"),
                 c.want);
}

const Setup file = Setup::file;
const Setup fifo = Setup::fifo;

INSTANTIATE_TEST_SUITE_P(E2e, ReadErrors, testing::Values(
    ReadError{"none", file, Size{3, 1}, Failing{0}, How::error, "1"},
    ReadError{"first_byte", file, Size{3, 1}, Failing{1}, How::error, kMessage},
    ReadError{"mid_file", file, Size{3, 1}, Failing{2}, How::error, kMessage},
    ReadError{"last_byte", file, Size{3, 1}, Failing{4}, How::error, kMessage},
    ReadError{"after_the_last_byte", file, Size{3, 1}, Failing{5}, How::error, kMessage},
    ReadError{"after_a_full_buffer", file, Size{1, 0}, Failing{2}, How::error, kMessage},
    ReadError{"pipe_none", fifo, kPiped, Failing{0}, How::error, "2"},
    ReadError{"pipe_first_read", fifo, kPiped, Failing{1}, How::error, kMessage},
    ReadError{"pipe_mid", fifo, kPiped, Failing{2}, How::error, kMessage},
    ReadError{"pipe_after_the_last_byte", fifo, kPiped, Failing{4}, How::error, kMessage},
    // A failed read is the message however it fails, and whatever the reads
    // after it do: a reader that retried them for ever would hang.
    ReadError{"interrupted_once", file, Size{3, 1}, Failing{2}, How::interrupted, kAfterInterrupt},
    ReadError{"pipe_interrupted_once", fifo, kPiped, Failing{2}, How::interrupted,
              kAfterInterrupt.message ? kMessage : Want("2")},
    ReadError{"would_block_once", file, Size{3, 1}, Failing{2}, How::again, kMessage},
    ReadError{"fails_for_good", file, Size{3, 1}, Failing{2}, How::errors, kMessage},
    ReadError{"fails_then_ends", file, Size{3, 1}, Failing{2}, How::error_then_end, kMessage},
    ReadError{"pipe_fails_then_ends", fifo, kPiped, Failing{2}, How::error_then_end, kMessage},
    // A file that delivers fewer bytes than its size says counts those.
    ReadError{"ends_at_the_first_byte", file, Size{3, 1}, Failing{1}, How::end, "0"},
    ReadError{"ends_mid_file", file, Size{3, 1}, Failing{2}, How::end, "0"},
    ReadError{"ends_before_the_last_byte", file, Size{3, 1}, Failing{4}, How::end, "0"},
    ReadError{"ends_after_the_last_byte", file, Size{3, 1}, Failing{5}, How::end, "1"},
    ReadError{"pipe_ends_early", fifo, kPiped, Failing{2}, How::end, "0"},
    // A file that grows while it is read counts what was there when its
    // end was found: not the message, nor the line written after it.
    ReadError{"grows_at_its_end", file, Size{3, 1}, Failing{0}, How::grow, "1"},
    ReadError{"grows_after_a_full_buffer", file, Size{1, 0}, Failing{0}, How::grow, "1"},
    // A file opened is read, whatever becomes of its name.
    ReadError{"moved_once_opened", file, Size{3, 1}, Failing{0}, How::moved, "1"}),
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
    Want want;
};

class OutOfMemory : public testing::TestWithParam<Starved> {};

TEST_P(OutOfMemory, IsABadFile)
{
    SKIP_UNLESS(Where::libc_malloc);
    const Starved& c = GetParam();
    const Scratch s(c.data);
    ASSERT_TRUE(s.written);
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
        const bool message = r.out == Output(kMessage);
        ExpectPrints(r, message ? kMessage : c.want);
        bad += message;
    }
    EXPECT_GT(n, 1) << "no allocation failed";
    EXPECT_LT(n, 10000) << "the sweep did not end";
    EXPECT_GT(bad, 0) << "no failed allocation gave the message";
}

INSTANTIATE_TEST_SUITE_P(E2e, OutOfMemory, testing::Values(
    Starved{"empty", "", "0"},
    Starved{"example", support::ReadFile(EXAMPLE), "3"},
    Starved{"line_of_16_bytes", "-1\n0000000000000009\n-2\n", "1"},
    Starved{"line_of_100_kb", "-1\n" + std::string(100000, '0') + "9\n-2\n", "1"}),
    kByName);

// An allocation that succeeds may still set errno, which must not pass for
// a failed read: lines that outgrow any buffer of the program's, and many
// of them, each allocate.
TEST(E2eMemory, AllocationsThatSetErrnoAreNoReadError)
{
    SKIP_UNLESS(Where::libc_malloc);
    const struct {
        const char* name;
        std::string data;
        Want want;
    } cases[] = {
        {"line_of_1_mib", "-1\n" + std::string(1 << 20, '0') + "9\n-2\n", "1"},
        {"lines_of_100_kb", "-1\n" + std::string(100000, '0') + "7\n" + std::string(100000, '0') + "8\n", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scratch s(c.data);
        ASSERT_TRUE(s.written);
        ExpectPrints(RunProgram(s, kPreload + "'" FAILALLOC "' KUSZOB_ALLOC_SETS_ERRNO=65536"), c.want);
    }
}

// When the result line cannot be written there is nowhere to say so, but
// the exit status must not claim success: 1 where the write fails, or the
// signal that ends any program there.
struct Lost {
    const char* name;
    const char* before;   // goes before the program
    const char* redirect; // its standard output; "pipe": a pipe whose reader has gone
    int status;
};

class LostOutput : public testing::TestWithParam<Lost> {};

TEST_P(LostOutput, FailsTheRun)
{
    SKIP_UNLESS(Where::linux_glibc);
    const Lost& c = GetParam();
    const Scratch s("1\n2\n");
    ASSERT_TRUE(s.written);
    std::string redirect = c.redirect;
#ifndef _WIN32
    int ends[2] = {-1, -1};
    if (redirect == "pipe") {
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);
        redirect = ">&" + std::to_string(ends[1]);
    }
    // A signal ignored here would be ignored by the program too.
    const auto was = signal(SIGPIPE, SIG_DFL);
#endif
    const Result r = RunProgram(s, c.before, redirect);
#ifndef _WIN32
    signal(SIGPIPE, was);
    if (ends[1] >= 0)
        close(ends[1]);
#endif
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, "");
}

#ifdef _WIN32
const int kSigpipe = 13, kSigxfsz = 25; // for the table alone: its cases need a POSIX system
#else
const int kSigpipe = SIGPIPE, kSigxfsz = SIGXFSZ; // their numbers differ between processors
#endif

INSTANTIATE_TEST_SUITE_P(E2e, LostOutput, testing::Values(
    Lost{"full_disk", "", ">/dev/full", 1},
    Lost{"closed", "", ">&-", 1},
    Lost{"not_writable", "", "1</dev/null", 1},
    Lost{"reader_gone", "", "pipe", 128 + kSigpipe},
    Lost{"file_size_limit", "ulimit -f 0 &&", "", 128 + kSigxfsz}),
    kByName);

} // namespace

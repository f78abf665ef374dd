// Runs the built program in a fresh directory and checks its standard output
// byte for byte, its exit status and that its standard error stays empty.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string kMessage = "Hib\xE1s f\xE1jl\n";

std::string Count(const char* n)
{
    return "kuszob szam:"s + n + "\n";
}

std::string Slurp(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Result {
    std::string out, err;
    int status;
};

enum class Kind { file, missing, directory, proc_mem };

// Prepares adat.txt in a fresh directory and runs the program there; its
// output goes beside that directory so that the program sees only adat.txt.
Result RunIn(Kind kind, const std::string& data, const std::string& out = "")
{
    const std::string base = (std::filesystem::temp_directory_path() / "kuszob-e2e-XXXXXX").string();
    std::vector<char> tmpl(base.begin(), base.end());
    tmpl.push_back('\0');
    if (mkdtemp(tmpl.data()) == nullptr)
        return {"", "mkdtemp failed", -1};
    const std::string top = tmpl.data();
    const std::string dir = top + "/run";
    const std::string adat = dir + "/adat.txt";
    std::filesystem::create_directory(dir);
    bool ok = true;
    switch (kind) {
    case Kind::file:
        ok = static_cast<bool>(std::ofstream(adat, std::ios::binary) << data);
        break;
    case Kind::missing:
        break;
    case Kind::directory:
        ok = mkdir(adat.c_str(), 0755) == 0;
        break;
    case Kind::proc_mem:
        ok = symlink("/proc/self/mem", adat.c_str()) == 0;
        break;
    }
    Result r{"", "could not prepare adat.txt", -1};
    if (ok) {
        const std::string cmd = "cd '" + dir + "' && '" KUSZOB "' </dev/null " +
                                (out.empty() ? ">'" + top + "/out'" : out) + " 2>'" + top + "/err'";
        const int rc = std::system(cmd.c_str());
        r = {Slurp(top + "/out"), Slurp(top + "/err"), WIFEXITED(rc) ? WEXITSTATUS(rc) : -1};
    }
    std::filesystem::remove_all(top);
    return r;
}

struct Case {
    const char* name;
    Kind kind;
    std::string data;
    std::string out;
    int status;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Program : public testing::TestWithParam<Case> {};

TEST_P(Program, PrintsExactly)
{
    const Case& c = GetParam();
    const Result r = RunIn(c.kind, c.data);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(E2e, Program, testing::Values(
    Case{"worked_example", Kind::file, "7\n3\n9\n9\n12", Count("2"), 0},
    Case{"empty", Kind::file, "", Count("0"), 0},
    Case{"one_line", Kind::file, "5", Count("0"), 0},
    Case{"never_rises", Kind::file, "5\n5\n4", Count("0"), 0},
    Case{"rising", Kind::file, "1\n2\n3", Count("2"), 0},
    Case{"final_line_feed", Kind::file, "5\n3\n8\n", Count("1"), 0},
    Case{"pi_digits", Kind::file, "3\n1\n4\n1\n5\n9\n2\n6\n", Count("3"), 0},
    Case{"negative", Kind::file, "-5\n-3", Count("1"), 0},
    Case{"negative_final_line_feed", Kind::file, "-5\n-3\n", Count("1"), 0},
    Case{"last_line_kept", Kind::file, "-5\n-3\n-1", Count("2"), 0},
    Case{"blank_line_is_zero", Kind::file, "-3\n\n-1\n", Count("1"), 0},
    Case{"text_line_is_zero", Kind::file, "-3\nabc\n", Count("1"), 0},
    Case{"crlf", Kind::file, "5\r\n3\r\n8\r\n", Count("1"), 0},
    Case{"nul_ends_digits", Kind::file, "1\n2\0" "9\n"s, Count("1"), 0},
    Case{"bom", Kind::file, "\xEF\xBB\xBF" "5\n3\n8\n", Count("1"), 0},
    Case{"bom_only", Kind::file, "\xEF\xBB\xBF", Count("0"), 0},
    Case{"bom_later_is_text", Kind::file, "-1\n\xEF\xBB\xBF" "5\n", Count("1"), 0},
    Case{"above_int32", Kind::file, "0\n4294967296\n", Count("1"), 0},
    Case{"just_above_int32", Kind::file, "-1\n2147483648\n", Count("1"), 0},
    Case{"below_int32", Kind::file, "-2147483647\n-2147483649\n", Count("0"), 0},
    Case{"leading_zeros", Kind::file, "1\n000000000000000000002\n", Count("1"), 0},
    Case{"megabyte_line", Kind::file, "1\n" + std::string(1 << 20, '9') + "\n2\n", Count("1"), 0},
    Case{"missing", Kind::missing, "", kMessage, 1},
    Case{"directory", Kind::directory, "", kMessage, 1},
    Case{"proc_self_mem", Kind::proc_mem, "", kMessage, 1}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// When the result line cannot be written there is nowhere to say so, but
// the exit status must not claim success.
class LostOutput : public testing::TestWithParam<const char*> {};

TEST_P(LostOutput, FailsTheRun)
{
    const Result r = RunIn(Kind::file, "1\n2\n", GetParam());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(E2e, LostOutput, testing::Values(">/dev/full", ">&-"));

} // namespace

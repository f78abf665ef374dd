// SPDX-License-Identifier: MIT
// What the tests, the fuzz targets and the benchmark's check share: names of
// their own for temporary files, whole files read and written, and a run of
// a program through the shell.
#ifndef SUPPORT_H
#define SUPPORT_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace support {

// A path in the temporary directory that no other run uses: tests run side
// by side.
inline std::filesystem::path TempPath(const std::string& prefix)
{
    std::random_device rd;
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
}

// Such a path for a file, removed when it goes out of scope, however the
// test that made it ends.
struct TempFile {
    const std::filesystem::path path;
    explicit TempFile(const std::string& prefix) : path(TempPath(prefix)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    return static_cast<bool>(f << bytes) && static_cast<bool>(f.flush());
}

// The exit status of a shell command; 128 and the signal's number, as a
// shell reports it, when a signal ended it; -1 when it did not run.
inline int Run(const std::string& command)
{
    const int rc = std::system(command.c_str());
#ifdef _WIN32
    return rc;
#else
    if (WIFSIGNALED(rc))
        return 128 + WTERMSIG(rc);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
#endif
}

} // namespace support

#endif

// SPDX-License-Identifier: MIT
#ifndef BUFFER_SIZE_H
#define BUFFER_SIZE_H

#include "support.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

// How many bytes a file stream takes from a file at a time, found the way
// the program's own stream does it, so that lines can be placed across the
// end of what it holds.
inline std::size_t BufferSize()
{
    struct Buf : std::filebuf {
        std::size_t Held() const { return static_cast<std::size_t>(egptr() - eback()); }
    };
    const std::filesystem::path p = support::TempPath("kuszob-buffer-size");
    support::WriteFile(p, std::string(1 << 20, '7'));
    Buf b;
    b.open(p, std::ios_base::in);
    b.sgetc();
    const std::size_t n = b.Held();
    b.close();
    std::filesystem::remove(p);
    return n;
}

#endif

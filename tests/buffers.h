// SPDX-License-Identifier: MIT
// The stream's buffer as the tests place lines against it: how much a file
// stream takes from a file at a time, how far it fills a buffer handed to
// it, and memory whose end is followed by a page that cannot be read.
#ifndef BUFFERS_H
#define BUFFERS_H

#include "enor.h"
#include "support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// How many bytes one read of a file stream puts in a buffer of n bytes
// handed to it, or in its own when buffer is null: 0 when it does not read
// into the one handed to it. So lines can be placed across the end of what
// the program's own stream holds.
inline std::size_t Filled(char* buffer, std::size_t n)
{
    struct Buf : std::filebuf {
        std::size_t Held() const { return static_cast<std::size_t>(egptr() - eback()); }
        const char* Start() const { return eback(); }
    };
    const support::TempFile file("kuszob-buffer");
    const std::filesystem::path& p = file.path;
    support::WriteFile(p, std::string(1 << 20, '7'));
    Buf b;
    if (buffer)
        b.pubsetbuf(buffer, static_cast<std::streamsize>(n));
    b.open(p, std::ios_base::in);
    b.sgetc();
    const std::size_t held = !buffer || b.Start() == buffer ? b.Held() : 0;
    b.close();
    return held;
}

// How many bytes the enumerator's stream takes from a file at a time.
inline std::size_t BufferSize()
{
    std::vector<char> probe(enor::kBuffer);
    return Filled(probe.data(), probe.size());
}

// An enumerator whose stream reads into a buffer of its user's.
struct Placed : Felsorolo {
    char* buffer = nullptr;
    std::size_t n = 0;
    void Buffer(char* p, std::size_t size)
    {
        buffer = p;
        n = size;
    }
    void Nyit(const std::string& fname)
    {
        if (buffer != nullptr)
            Felsorolo::Nyit(fname, buffer, n);
        else
            Felsorolo::Nyit(fname);
    }
};

// Memory whose end is followed by a page that cannot be read, and whose
// start is preceded by one, so that a read past either fails loudly in any
// build.
class Guarded {
public:
    explicit Guarded(std::size_t n)
    {
#ifdef _WIN32
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        page_ = si.dwPageSize;
#else
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
        size_ = (n + page_ - 1) / page_ * page_ + 2 * page_;
#ifdef _WIN32
        base_ = static_cast<char*>(VirtualAlloc(nullptr, size_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old;
        ok_ = base_ != nullptr && VirtualProtect(base_ + size_ - page_, page_, PAGE_NOACCESS, &old) &&
              VirtualProtect(base_, page_, PAGE_NOACCESS, &old);
#else
        void* m = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = m == MAP_FAILED ? nullptr : static_cast<char*>(m);
        ok_ = base_ != nullptr && mprotect(base_ + size_ - page_, page_, PROT_NONE) == 0 &&
              mprotect(base_, page_, PROT_NONE) == 0;
#endif
    }
    ~Guarded()
    {
#ifdef _WIN32
        if (base_)
            VirtualFree(base_, 0, MEM_RELEASE);
#else
        if (base_)
            munmap(base_, size_);
#endif
    }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    bool Ok() const { return ok_; }
    char* Begin() const { return base_ + page_; }       // the first byte that can be read
    char* End() const { return base_ + size_ - page_; } // the first byte after it that cannot

private:
    std::size_t page_ = 0, size_ = 0;
    char* base_ = nullptr;
    bool ok_ = false;
};

#endif

// SPDX-License-Identifier: MIT
// Every input is the bytes of a data file: what Felsorolo delivers, and the
// count the driver makes of it, must agree with tests/model.h. The stream
// reads into memory of the fuzzer's whose filled end is followed by a page
// that cannot be read, so that a read past the bytes it holds crashes. An
// input whose first byte is 0x80 to 0xBF, which no mark of an encoding
// starts with, goes without that byte through a small buffer, 24 to 528
// bytes as the byte's low bits say: short reads, and lines across many of
// their ends. Any other input goes through a buffer of 8 KiB, a file
// stream's own size, which inputs of a fuzzer's usual lengths fill; the
// program's is larger, but where a buffer ends, not its size, is what a
// read past it needs.
#include "buffers.h"
#include "enor.h"
#include "model.h"
#include "support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The driver's count, as the entry makes it.
std::int64_t Count(const std::vector<std::int32_t>& v)
{
    std::int64_t db = 0;
    for (std::size_t i = 1, max = 0; i < v.size(); ++i)
        if (v[i] > v[max]) {
            ++db;
            max = i;
        }
    return db;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const support::TempFile file("kuszob-fuzz"); // removed when the fuzzer exits
    constexpr std::size_t own = 8192;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t n = own;
    if (size > 0 && data[0] >= 0x80 && data[0] <= 0xBF) {
        n = 24 + 8 * (data[0] & 0x3Fu);
        bytes.erase(0, 1);
    }
    // UTF-16 is a bad file, which ends the process: the end-to-end tests
    // check that.
    if (bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0)
        return 0;
    if (!support::WriteFile(file.path, bytes))
        std::abort();

    // A full read of n bytes ends at the guard.
    static std::map<std::size_t, std::size_t> filled;
    if (!filled.count(n)) {
        std::vector<char> probe(n);
        filled[n] = Filled(probe.data(), n);
    }
    static Guarded memory(own);
    if (!memory.Ok() || filled[n] == 0)
        std::abort();

    Placed t;
    t.Buffer(memory.End() - filled[n], n);
    t.Nyit(file.path.string());
    std::vector<std::int32_t> got;
    std::int64_t db = 0;
    t.First();
    std::int32_t max = t.Current();
    while (!t.End()) {
        got.push_back(t.Current());
        if (t.Current() > max) {
            ++db;
            max = t.Current();
        }
        t.Next();
    }
    t.Zar();

    const std::vector<std::int32_t> want = model::Model(bytes);
    if (got != want || db != Count(want))
        std::abort();
    return 0;
}

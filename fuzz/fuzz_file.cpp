// SPDX-License-Identifier: MIT
// Every input is the bytes of a data file: what Felsorolo delivers, and the
// count the driver makes of it, must agree with a model of the file format.
// An input whose first byte is 0x80 to 0xBF, which no mark of an encoding
// starts with, goes without that byte after blank lines that fill the
// stream buffer up to a point just short of its end (the byte's low bits say
// how short), so that its lines cross that end.
#include "buffers.h"
#include "enor.h"
#include "model.h"
#include "support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    static const std::string path = support::TempPath("kuszob-fuzz").string();
    static const std::size_t buffer = BufferSize();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] >= 0x80 && data[0] <= 0xBF)
        bytes = std::string(buffer - (data[0] & 0x3Fu) - 1, '\n') + bytes.substr(1);
    // UTF-16 is a bad file, which ends the process: the end-to-end tests
    // check that.
    if (bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0)
        return 0;
    if (!support::WriteFile(path, bytes))
        std::abort();

    Felsorolo t;
    t.Nyit(path);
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

// SPDX-License-Identifier: MIT
// Every input is one line: the conversion must agree with the oracle, also
// when it reads the line's bytes from elsewhere, where a line feed and not a
// NUL follows them, as in the stream's buffer.
#include "enor.h"
#include "oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string sor(reinterpret_cast<const char*>(data), size);
    const std::string buffered = sor + "\n7";
    const std::int32_t want = Oracle(sor);
    if (Ertek(sor) != want || Ertek(buffered.data(), sor.size()) != want)
        std::abort();
    return 0;
}

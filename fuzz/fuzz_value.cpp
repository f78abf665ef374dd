// SPDX-License-Identifier: MIT
// Every input is one line: the conversion must agree with the oracle, also
// when it reads the line's bytes from elsewhere, where a line feed and not a
// NUL follows them, as in the stream's buffer, and a word at a time; and so
// must the fast way,
// wherever it takes the line, which must then end at its line feed, or
// reads the number of a longer one.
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
    if (enor::GeneralValue(sor) != want || enor::GeneralValue(buffered.data(), sor.size()) != want)
        std::abort();
    std::string ahead = sor + "\n" + std::string(static_cast<std::size_t>(enor::kShortReach), '7');
    // A line in a file holds no line feed; one here would end it early.
    if (sor.find('\n') != std::string::npos)
        return 0;
    if (enor::LineValue(ahead.data(), ahead.data() + sor.size()) != want)
        std::abort(); // a line's number, a word at a time
    if (const enor::Taken t = enor::ShortLine(ahead.data()); t.next) {
        if (t.next != ahead.data() + sor.size() + 1 || t.value != want)
            std::abort();
    } else if (t.value != 0 && t.value != want) {
        std::abort(); // the number it read of a longer line
    }
    return 0;
}

// Every input is one line: the conversion must agree with the oracle.
#include "enor.h"
#include "oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string sor(reinterpret_cast<const char*>(data), size);
    if (Ertek(sor) != Oracle(sor))
        std::abort();
    return 0;
}

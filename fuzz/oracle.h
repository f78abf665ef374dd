// SPDX-License-Identifier: MIT
#ifndef ORACLE_H
#define ORACLE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

// The value of a line by an independent route: strtoll applies atoi's rules
// in the C locale, stops at the first NUL as a C string does, and saturates
// to the 64-bit range, which the clamp then narrows to 32 bits.
inline std::int32_t Oracle(const std::string& sor)
{
    const long long v = std::strtoll(sor.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

#endif

// SPDX-License-Identifier: MIT
// What a data file holds, by the plainest route and none of the program's
// own code: the oracle of the unit tests and of the file fuzzer.
#ifndef MODEL_H
#define MODEL_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// A line's value by atoi's rules, saturated to the 32-bit range, by the
// plainest route: none of the program's own code.
inline std::int32_t Atoi(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] != '\0' && std::string_view(" \t\n\v\f\r").find(s[i]) != std::string_view::npos)
        ++i;
    const bool neg = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        v = std::min(v * 10 + (s[i] - '0'), 1LL << 40); // far past the range, never past long long
    return static_cast<std::int32_t>(std::clamp<long long>(neg ? -v : v, INT32_MIN, INT32_MAX));
}

// The elements of a file's bytes: its lines split at line feeds, a final
// one starting no line. A UTF-8 byte order mark at the very start is not
// part of the first line; a file that is one line without a line feed,
// starting like a mark but not one, has no element: its only value would
// be 0, which counts for nothing.
inline std::vector<std::int32_t> Model(std::string_view rest)
{
    std::vector<std::int32_t> v;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    else if (!rest.empty() && (rest[0] == '\xEF' || rest[0] == '\xFE' || rest[0] == '\xFF') &&
             rest.find('\n') == std::string_view::npos)
        return v;
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        v.push_back(Atoi(rest.substr(0, lf)));
        if (lf == std::string_view::npos)
            break;
        rest.remove_prefix(lf + 1);
    }
    return v;
}

} // namespace model

#endif

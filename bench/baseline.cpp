// SPDX-License-Identifier: MIT
// The floor of any design that fetches one line at a time from a file
// stream: every line of adat.txt read into a fresh string and dropped.
#include <fstream>
#include <string>

int main()
{
    std::ifstream x("adat.txt");
    if (!x)
        return 1;
    for (;;) {
        std::string sor;
        if (!std::getline(x, sor))
            break;
    }
    return x.bad() ? 1 : 0;
}

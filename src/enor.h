#ifndef ENOR_H
#define ENOR_H

#include <cstdint>
#include <fstream>
#include <string>

enum Statusz { norm, abnorm };

// Presents the lines of a text file as a sequence of integers, one per line,
// fetched one ahead of its user.
class Felsorolo {
protected:
    std::ifstream x;
    std::int32_t dx = 0; // defined even when the first fetch finds nothing
    Statusz sx;

public:
    void Nyit(std::string fname);
    void Zar();
    void First();
    void Next();
    bool End() const;
    std::int32_t Current() const;
    void Read();
};

// The value of one line by atoi's rules, saturated to the 32-bit range.
std::int32_t Ertek(const std::string& sor);

#endif

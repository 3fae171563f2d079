#pragma once

#include <array>
#include <string_view>

// The report template lines of the string table as the program was built with them
// (tools/Vorlagentabelle.cpp reads each line as C1Vorlagenzeile and writes this table):
// a start reads no template line.
struct C1GebauteVorlage {
    static constexpr std::size_t kMaxBreiten = 16;

    int id = 0;
    int iTyp = 0;
    int iStyle = 0;
    int bOhneV = 0;
    std::string_view wert;
    std::size_t anzahlBreiten = 0;
    std::array<int, kMaxBreiten> breiten{};
};

// The line of string-table entry id; nullptr for an entry that is empty or missing.
const C1GebauteVorlage* GebauteVorlage(int id);

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A report template line as the report's blocks read it: its value slot (the cells with
// their fields turned into conversions, then the tail) and the row record it defines.
// What a line becomes depends on nothing but its text, so the lines of the string table
// are prepared when the program is built (tools/Vorlagentabelle.cpp), not at each start.
struct C1Vorlagenzeile {
    std::string wert;
    int iTyp = 0;
    int iStyle = 0;
    int bOhneV = 0;
    std::vector<int> breiten; // the widths the line defines itself, in mm
};

// The line read from its translated text.
C1Vorlagenzeile LeseVorlagenzeile(const std::string& translated);

// The line with every cell translated through the localisation library (untranslated
// when qelUser), the cells trimmed and joined by " | ", the tail kept.
std::string UebersetzeVorlagenzeile(bool qelUser, const std::string& section,
                                    const std::string& file, const std::string& type,
                                    const std::string& line);
// One cell's translation; untranslated when qelUser.
std::string UebersetzeZelle(bool qelUser, const std::string& section, const std::string& file,
                            const std::string& type, const std::string& text);

// The text without the blanks, tabs and line ends at its end.
std::string RTrim(std::string s);
// The text without the blanks at either end.
std::string_view TrimBlanks(std::string_view s);
// An integer from the characters [pos, pos + length) as atoi reads it.
int ReadInt(const std::string& s, std::size_t pos, std::size_t length);

constexpr int kVorlageAbsatz = 1;
constexpr int kVorlageSpalten = 11;
constexpr int kVorlageGleicheSpalten = 13;

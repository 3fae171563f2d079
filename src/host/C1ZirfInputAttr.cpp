/*
 * Implements the element access that the section readers share. Every number read through Int,
 * Double or Eigenschaft is noted in the input's `zahlen`, together with the element and the ort
 * that name it in messages. A missing value is noted in `fehlend`, and a missing element is noted
 * too. Texts are cut to whole UTF-8 characters. The free helpers find children, bound table
 * indexes, format numbers and write trace lines.
 */
#include "host/C1ZirfInputAttr.h"

#include "base/Trace.h"
#include "platform/C1Exception.h"
#include "platform/Utf8.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <utility>

namespace zirf_input {

namespace {

// Continuation bytes of a multi-byte character look like 10xxxxxx.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The first maxCharacters characters of a UTF-8 text, whole characters only.
std::string FirstCharacters(std::string_view text, std::size_t maxCharacters) {
    // Counts lead bytes only. The cut falls at the lead byte of character maxCharacters + 1, so
    // the last character kept keeps its continuation bytes. Example: "Müll" (bytes M, C3, BC, l,
    // l) with 2 gives "Mü", cut at byte 3.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i])) {
            // With maxCharacters 0 the first lead byte already cuts, giving "".
            if (characters == maxCharacters) {
                return std::string(text.substr(0, i));
            }
            ++characters;
        }
    }
    return std::string(text);
}

// Whether the document gives the attribute: present and not blank (a blank one reads as 0
// like a missing one).
bool IsGiven(QEDOM_HANDLE element, const char* name) {
    // A null text means the attribute is absent; a text of only blanks, tabs or line ends counts
    // as not given.
    const char* text = QEDOM_GetString(element, name);
    return text != nullptr &&
           std::string_view(text).find_first_not_of(" \t\r\n") != std::string_view::npos;
}

} // namespace

Element::Element(QEDOM_HANDLE handle, std::string name, C1ZirfInput& input, std::string ort)
    : m_handle(handle), m_name(std::move(name)), m_ort(std::move(ort)), m_input(&input) {
    // An absent element is noted once, with an empty attribute and ohneElement set, so its message
    // names the element rather than an attribute.
    if (m_handle == 0) {
        m_input->fehlend.push_back({m_name, m_ort, std::string(), true, false});
    }
}

void Element::Fehlt(const std::string& attribut) const {
    // The flag records that the element itself is missing, so the message says the element is
    // absent instead of naming each attribute.
    m_input->fehlend.push_back({m_name, m_ort, attribut, m_handle == 0, false});
}

void Element::Note(const std::optional<double>& wert, const std::string& schluessel,
                   bool eigenschaft) const {
    if (wert) {
        // A property is named by its Kurzname, not by a place in a list, so its ort is left empty.
        m_input->zahlen.push_back(
            {m_name, schluessel, eigenschaft ? std::string() : m_ort, eigenschaft, *wert});
    } else {
        Fehlt(schluessel);
    }
}

int Element::Int(const char* attribut) const {
    // The caller gets QEDOM_GetInt's value, but the value noted for the limits is the double the
    // document gives.
    const int value = QEDOM_GetInt(m_handle, attribut);
    Note(QEDOM_GetGivenDouble(m_handle, attribut), attribut, false);
    return value;
}

double Element::Double(const char* attribut) const {
    // The value read is the one noted: the attribute is read once.
    const std::optional<double> wert = QEDOM_GetGivenDouble(m_handle, attribut);
    Note(wert, attribut, false);
    // A missing number is noted as missing and read as 0.
    return wert.value_or(0.0);
}

std::string Element::Text(const char* attribut, int capacity) const {
    // Only an absent attribute is noted; one that is present but empty passes as "".
    if (QEDOM_GetString(m_handle, attribut) == nullptr) {
        Fehlt(attribut);
    }
    return ReadText(m_handle, attribut, capacity);
}

std::string Element::String(const char* attribut) const {
    if (QEDOM_GetString(m_handle, attribut) == nullptr) {
        Fehlt(attribut);
    }
    return ReadString(m_handle, attribut);
}

double Element::Eigenschaft(QEDOM_HANDLE eigenschaft, const std::string& kurzname) const {
    // A property's number sits in its kEigenschaftWert attribute and is noted under the property's
    // Kurzname.
    const std::optional<double> wert =
        QEDOM_GetGivenDouble(eigenschaft, C1ZirfInput::kEigenschaftWert);
    Note(wert, kurzname, true);
    return wert.value_or(0.0);
}

void Element::EigenschaftFehlt(const std::string& kurzname) const {
    Fehlt(kurzname);
}

bool Element::Gegeben(const char* attribut) const {
    return IsGiven(m_handle, attribut);
}

int Element::Truncated(const char* attribut, const char* module) const {
    // The noted value is the one before truncation; only the truncated one is checked against the
    // int range, so 3e9 ends the run.
    const double value = std::trunc(Double(attribut));
    if (value < static_cast<double>(std::numeric_limits<int>::min()) ||
        value > static_cast<double>(std::numeric_limits<int>::max())) {
        throw C1Exception("xml-Eingabedatei, Element '" + m_name + "'" + m_ort + ": Attribut '" +
                              attribut + "' ist zu gross",
                          module);
    }
    return static_cast<int>(value);
}

QEDOM_HANDLE Kind(QEDOM_HANDLE parent, const char* tag, const char* name, C1ZirfInput& input) {
    // Only the first child with this tag is taken; a missing one is noted with no ort.
    const QEDOM_HANDLE kind = QEDOM_FindFirstChild(parent, tag);
    if (kind == 0) {
        input.fehlend.push_back({name, std::string(), std::string(), true, false});
    }
    return kind;
}

std::string ReadText(QEDOM_HANDLE element, const char* name, int capacity) {
    // Below 1 there is no room even for the terminating zero; capacity 1 gives "" through
    // FirstCharacters with 0.
    if (capacity < 1) {
        return std::string();
    }
    // The field counts characters: a name of 24 letters fits a field of 25 places whatever
    // its umlauts take in bytes.
    return FirstCharacters(ReadString(element, name), static_cast<std::size_t>(capacity - 1));
}

std::string ReadString(QEDOM_HANDLE element, const char* name) {
    return TextOf(QEDOM_GetString(element, name));
}

void CheckTableLimit(int index, int limit, const char* element, const std::string& what,
                     const char* module) {
    // Indexes count from 0, so index == limit means the table is already full. Example: with limit
    // 20, the 21st record has index 20 and ends the run.
    if (index >= limit) {
        throw C1Exception("xml-Eingabedatei, Element '" + std::string(element) + "': mehr als " +
                              std::to_string(limit) + " " + what + " sind nicht zulässig",
                          module);
    }
}

std::string Zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", wert);
    return text;
}

void Trace(const std::string& line) {
    // Passing the line as an argument to "%s" keeps any percent sign in it from being read as a
    // format.
    TracePrintf("%s", line.c_str());
}

} // namespace zirf_input

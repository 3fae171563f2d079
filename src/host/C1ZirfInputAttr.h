#pragma once

// Attribute access shared by the readers of C1ZirfInput: tables of attribute names and
// members drive the copies, texts are bounded copies, table limits are checked before
// a record is written, and every number the document gives is noted with where it
// stands, so that the input's limits can judge it once all sections are read.

#include "model/C1ZirfInput.h"
#include "platform/QEDOM.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace zirf_input {

template <class Record, class T> struct Attr {
    const char* name;
    T Record::*member;
};

// One element of the document as a reader takes it. `name` is the element as messages
// and the input's limits name it ("geom", "bode gruppe"), `ort` what tells one record of
// a list apart in a message (" nr 2 (\"Sand\")", empty for a section). A number that the
// element holds is noted in the input's `zahlen`; a missing or empty attribute reads as 0
// (a missing text as "") and is noted in its `fehlend`, as is the element itself when the
// document lacks it (handle 0): the input's check of what a run needs judges them once
// every section is read.
class Element {
public:
    Element(QEDOM_HANDLE handle, std::string name, C1ZirfInput& input,
            std::string ort = std::string());

    QEDOM_HANDLE Handle() const { return m_handle; }
    const std::string& Name() const { return m_name; }
    const std::string& Ort() const { return m_ort; }

    int Int(const char* attribut) const;
    double Double(const char* attribut) const;
    // The text of an attribute as ReadText gives it.
    std::string Text(const char* attribut, int capacity) const;
    // The whole text of an attribute.
    std::string String(const char* attribut) const;
    // The value `Wert01` of a property (`Eigenschaft`) of this element, noted under its
    // `Kurzname`.
    double Eigenschaft(QEDOM_HANDLE eigenschaft, const std::string& kurzname) const;
    // Notes a property that no `Eigenschaft` of this element names.
    void EigenschaftFehlt(const std::string& kurzname) const;
    // Whether the document gives the number: present and not blank. Nothing is noted.
    bool Gegeben(const char* attribut) const;
    // A double attribute truncated toward zero (37.9 gives 37, -2.5 gives -2); a value
    // outside the int range ends the run with a message naming element and attribute.
    int Truncated(const char* attribut, const char* module) const;

    template <class Record>
    void Ints(Record& record, std::initializer_list<Attr<Record, int>> attributes) const {
        for (const auto& a : attributes) {
            record.*(a.member) = Int(a.name);
        }
    }

    template <class Record>
    void Doubles(Record& record, std::initializer_list<Attr<Record, double>> attributes) const {
        for (const auto& a : attributes) {
            record.*(a.member) = Double(a.name);
        }
    }

private:
    // Notes the value `wert` under `schluessel` where the document gives it (read once
    // with QEDOM_GetGivenDouble), else notes it missing.
    void Note(const std::optional<double>& wert, const std::string& schluessel,
              bool eigenschaft) const;
    void Fehlt(const std::string& attribut) const;

    QEDOM_HANDLE m_handle;
    std::string m_name;
    std::string m_ort;
    C1ZirfInput* m_input;
};

// The first child `tag` of parent; one the document lacks is noted in the input's
// `fehlend` under `name`, the element as messages name it.
QEDOM_HANDLE Kind(QEDOM_HANDLE parent, const char* tag, const char* name, C1ZirfInput& input);

// The text of an attribute as it fits into a field of capacity places with its
// terminating zero: at most capacity - 1 characters, never cut inside a character;
// "" when it is missing.
std::string ReadText(QEDOM_HANDLE element, const char* name, int capacity);

// The whole text of an attribute; "" when it is missing.
std::string ReadString(QEDOM_HANDLE element, const char* name);

// Ends the run with a shown error when record index would lie past a table of limit
// places: element names the document element, what the records it holds.
void CheckTableLimit(int index, int limit, const char* element, const std::string& what,
                     const char* module);

// A number as the messages write it (printf's %g).
std::string Zahl(double wert);

// Writes a line to the trace file when one is open.
void Trace(const std::string& line);

} // namespace zirf_input

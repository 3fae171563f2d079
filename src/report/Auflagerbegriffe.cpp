#include "report/Auflagerbegriffe.h"

namespace auflagerbegriffe {

const C1RTFX::Begriffe& Steife() {
    // As the templates are built, their fields already conversions ("Anker%s" is the row
    // of the internal forces at the support, its side the field). The longer phrase
    // before the shorter one it holds. "Anker" alone stays: the head loads' table names
    // the anchor's and the strut's depth as places of their own.
    static const C1RTFX::Begriffe begriffe = {
        {"einfach verankert", "einfach abgesteift"},
        {"verankerte Wand", "abgesteifte Wand"},
        {"Ankerkraft horizontal", "Steifenkraft"},
        {"Ankerkraft", "Steifenkraft"},
        {"Tiefe der Verankerung", "Tiefe der Steife"},
        {"um den Anker", "um die Steife"},
        {"zwischen Anker und Fuß", "zwischen Steife und Fuß"},
        {"an Anker und Fuß", "an Steife und Fuß"},
        {"an Anker (Ad", "an der Steife (Ad"},
        {"Anker%s |", "Steife%s |"},
        {"(Anker,", "(Steife,"},
    };
    return begriffe;
}

} // namespace auflagerbegriffe

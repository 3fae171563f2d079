#pragma once

// One run of the host program zirf on a document, as a user starts it: the document is
// written into a scratch folder, zirf runs there, and what it leaves behind is kept.

#include "../support/NachweisZeilen.h"
#include "../support/ScratchFolder.h"
#include "ErgebnisXml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

struct ZirfLauf {
    int status = -1;     // exit status of zirf
    std::string ausgabe; // what it wrote to stderr, as written
    // The same, each line of a message without the run's prefix and kind ("zirf: wand.xml:
    // Warnung: "): the texts of the messages shown to the user, and the other lines as written.
    std::string meldungen;
    std::string ergebnis;     // the saved document NAME.result.xml ("" when missing)
    std::string bericht;      // the report NAME.rtf ("" when missing)
    bool hatErgebnis = false; // NAME.result.xml was written
};

// The lines of `ausgabe` with the prefix of the messages of the run of `eingabe` taken away.
inline std::string OhneLaufPraefix(const std::string& ausgabe, const std::string& eingabe) {
    std::istringstream zeilen(ausgabe);
    std::string text;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        for (const char* art : {"Warnung: ", "Fehler: "}) {
            const std::string praefix = "zirf: " + eingabe + ": " + art;
            if (zeile.rfind(praefix, 0) == 0) {
                zeile.erase(0, praefix.size());
                break;
            }
        }
        text += zeile + "\n";
    }
    return text;
}

// Runs zirf on the document text, quietly (no progress lines) unless `leise` is false; the
// files of the run are read before the scratch folder goes. A run that hangs is ended when
// it has spent two minutes of processor time (status -1).
inline ZirfLauf RunZirf(const std::string& dokument, const std::string& name = "wand",
                        bool leise = true) {
    const ScratchFolder folder("e2e");
    ScratchFolder::Write(name + ".xml", dokument);
    const std::string command =
        "ulimit -c 0; ulimit -t 120; exec env QELUSER= " + std::string(ZIRF_BINARY_DIR) + "/zirf " +
        (leise ? "-q " : "") + name + ".xml 2>zirf.err >/dev/null </dev/null";
    const int raw = std::system(command.c_str());
    ZirfLauf lauf;
    lauf.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    lauf.ausgabe = ScratchFolder::Read("zirf.err");
    lauf.meldungen = OhneLaufPraefix(lauf.ausgabe, name + ".xml");
    lauf.hatErgebnis = std::filesystem::exists(name + ".result.xml");
    lauf.ergebnis = ScratchFolder::Read(name + ".result.xml");
    lauf.bericht = ScratchFolder::Read(name + ".rtf");
    return lauf;
}

// Whether the run completed with a warning (status 3) and every message it gave begins with
// one of `erwartet`: it named what the test expects and nothing else.
inline bool NurHinweise(const ZirfLauf& lauf, const std::vector<std::string>& erwartet) {
    if (lauf.status != 3 || lauf.meldungen.empty()) {
        return false;
    }
    std::istringstream zeilen(lauf.meldungen);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        bool bekannt = SagtNichtErfuellt(zeile);
        for (const std::string& anfang : erwartet) {
            bekannt = bekannt || zeile.rfind(anfang, 0) == 0;
        }
        if (!bekannt) {
            return false;
        }
    }
    return true;
}

// A rule's factor of load case 1 beside the gammaG the run takes for the water and the
// compaction of the wall without anchor, or for load case 1 of the anchored wall.
inline const std::string kHinweisKragwandGammaG = "Die Wand ohne Anker rechnet Lastfall 1 ";
inline const std::string kHinweisAnkerGammaG =
    "Lastfall 1 (Eigengewicht des Bodens und ständige Lasten) rechnet die verankerte Wand mit";

// Water in front of the wall higher than behind it, where the deep slip line is checked.
inline const std::string kHinweisWasserVorn = "Tiefe Gleitfuge: der Wasserspiegel vor der Wand";

// Whether the run completed without a word, or naming only what variants of the examples
// give that the run takes otherwise than written or not on the safe side: a rule's factor
// of load case 1 beside the gammaG the run takes, water standing higher in front of an
// anchored wall whose deep slip line is checked.
inline bool FertigBisAufHinweise(const ZirfLauf& lauf) {
    return lauf.status == 0 ||
           NurHinweise(lauf, {kHinweisKragwandGammaG, kHinweisAnkerGammaG, kHinweisWasserVorn});
}

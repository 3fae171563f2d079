/*
 * Checks the head of a report and the input chapter heading. The Kopf helper parses a minimal
 * document with an optional var annotation and registers a host whose File/dpf points into a
 * scratch folder. It then writes the head through C1ZirfReport over C1RTFX, closes the RTF, and
 * reads Pos.rtf back to check its structure and return its body text. SOURCE_DATE_EPOCH is pinned
 * so the run line's date is fixed. The tests cover every normKind with several berart values, the
 * var annotation closing the head, and the heading's paragraph style.
 */
#include "host/C1QEL.h"
#include "model/C1ZirfInput.h"
#include "platform/QEDOM.h"
#include "platform/QELRTFXHost.h"
#include "platform/QELRTFXReport.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"

#include "../platform/RtfStructureCheck.h"
#include "../support/EnvGuard.h"
#include "../support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Writes the head of a run with the given design code and calculation mode; returns the
// visible text of the report.
std::string Kopf(int norm, int berart, const std::string& annotation) {
    // Each call gets its own scratch folder, so runs do not read each other's Pos.rtf.
    ScratchFolder folder("kopf");
    std::string error;
    const std::string annotations =
        annotation.empty() ? "" : "<annotations var=\"" + annotation + "\"/>";
    const QEDOM_HANDLE doc =
        QEDOM_ParseDocument("<zirf progname=\"ZIRF\"><info progDesc=\"Spundwand\"/><input>" +
                                annotations + "</input></zirf>",
                            "doc.xml", error);
    EXPECT_NE(doc, 0) << error;
    C1QEL context;
    context.hDoc = doc;
    context.Filedpf = (folder.path() / "Pos").string();
    // The host must be registered before the report is written, because the output path comes from
    // its File/dpf entry.
    QELRTFX_RegisterHost({{{"File/dpf", context.Filedpf}}, {}, false});
    C1ZirfInput input(&context);
    input.normKind = norm;
    input.berart = berart;
    input.nPage = 7;
    input.freeText = "Baugrube Nord";
    {
        C1RTFX rtf(&context);
        C1ZirfReport report(&context, &rtf, nullptr, &input);
        EXPECT_EQ(report.WriteKopf(), 1);
        EXPECT_EQ(QELRTFX_OpenDocument()->FirstPage(), 7);
        EXPECT_EQ(QELRTFX_OpenDocument()->Header().note, "Baugrube Nord");
        // Close(0) writes Pos.rtf, which is read back below once the host is cleared.
        rtf.Close(0);
    }
    QEDOM_FreeDocument(doc);
    QELRTFX_RegisterHost({});
    std::ifstream in(folder.path() / "Pos.rtf", std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rtfcheck::StructureFault(rtf), "");
    return rtfcheck::BodyText(rtf);
}

// The head's line of the run: the document's file and the date that SOURCE_DATE_EPOCH
// gives, 86 400 s = 2.1.1970.
constexpr const char* kLauf = "Eingabedatei doc.xml, berechnet am 02.01.1970\n";

TEST(C1ZirfReportKopf, DesignCodeAndModeForEveryNormAndBerart) {
    const EnvGuard datum("SOURCE_DATE_EPOCH", "86400");
    // Index by normKind: 0 and 4 print no design code line.
    const char* codes[] = {"", "Berechnung nach DIN 1054 / DIN 18800\n",
                           "Berechnung nach DIN EN 1997 / DIN EN 1993\n",
                           "Berechnung nach DIN EN 1997 / DIN EN 1993 /NA (Deutschland)\n", ""};
    for (int norm = 0; norm <= 4; ++norm) {
        for (int berart : {0, 1, 2, -1}) {
            // Only berart 0 counts as dimensioning; 1, 2 and -1 all print the check mode.
            const std::string mode = berart == 0 ? "(Dimensionierung)\n" : "(Nachweis)\n";
            EXPECT_EQ(Kopf(norm, berart, ""), codes[norm] + mode + kLauf)
                << "norm " << norm << ", berart " << berart;
        }
    }
}

TEST(C1ZirfReportKopf, AnnotationVarClosesTheHead) {
    const EnvGuard datum("SOURCE_DATE_EPOCH", "86400");
    EXPECT_EQ(Kopf(2, 1, "Bauherr: Stadt"),
              "Berechnung nach DIN EN 1997 / DIN EN 1993\n(Nachweis)\n" + std::string(kLauf) +
                  " \nBauherr: Stadt\n \n");
}

TEST(C1ZirfReportKopf, InputChapterHeading) {
    ScratchFolder folder("kopf_system");
    C1QEL context;
    context.Filedpf = (folder.path() / "Pos").string();
    // The RTF document is opened directly here rather than through a host, so the heading is read
    // from the open document before closing.
    ASSERT_EQ(QELRTFX_Open("Pos.rtf", 0, 1, 1, ""), 1);
    C1RTFX rtf(&context);
    C1ZirfInput input(&context);
    C1ZirfReport report(&context, &rtf, nullptr, &input);
    EXPECT_EQ(report.WriteSystemUndBelastung(), 1);
    const std::string text = QELRTFX_OpenDocument()->Rtf();
    QELRTFX_Close(0);
    EXPECT_EQ(rtfcheck::BodyText(text), "System und Belastung\n");
    // The heading must carry paragraph style 2.
    EXPECT_NE(text.find("\\s2"), std::string::npos);
}

} // namespace

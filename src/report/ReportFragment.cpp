/*
 * Inserts an RTF fragment that the input document carries as binary data in an attribute of its
 * `rtfFiles` element into the report. The data goes through a file in the run's temporary folder,
 * which QELRTFX_InsertRtf then inserts under the given heading and heading style. Each failure is
 * shown to the user in a message box and the fragment is left out. The temporary file is removed
 * in every case where a name was formed, and the function returns 1 only for an inserted fragment.
 */
#include "report/ReportFragment.h"

#include "host/RunTempFolder.h"
#include "platform/C1Exception.h"
#include "platform/MessageBox.h"
#include "platform/QELRTFXReport.h"

#include <cstdio>

namespace {

constexpr const char* kElement = "rtfFiles";
// The report library's third argument of an insertion.
constexpr int kInsertMode = 10;

void ReportUnreadable(const char* attribute, const std::string& reason) {
    QEL_MessageBox(std::string("Element '") + kElement + "', Attribut '" + attribute +
                   "': das RTF-Dokument kann nicht gelesen werden (" + reason +
                   ") und fehlt im Bericht.");
}

} // namespace

int InsertRtfFragment(QEDOM_HANDLE hDoc, const char* attribute, const std::string& heading,
                      int headingStyle) {
    const QEDOM_HANDLE rtfFiles = QEDOM_FindFirstChild(QEDOM_GetRootElement(hDoc), kElement);
    int inserted = 0;
    std::string file;
    try {
        // An empty attribute returns 0 without a message and before any file name is formed, so
        // nothing is left to remove.
        if (QEDOM_GetBinDataLength(rtfFiles, attribute) == 0) {
            return 0;
        }
        // Only a fragment that is there takes a file (and the run's folder is made for it).
        file = RunTempFolder::FileName(std::string(attribute) + ".rtf");
        if (QEDOM_LoadFileFromAttr(rtfFiles, attribute, file.c_str()) == 0) {
            ReportUnreadable(attribute, "keine temporäre Datei");
        } else if (QELRTFX_InsertRtf(file.c_str(), heading.c_str(), kInsertMode, headingStyle) ==
                   0) {
            ReportUnreadable(attribute, "kein RTF-Dokument");
        } else {
            inserted = 1;
        }
    } catch (const C1Exception&) {
        ReportUnreadable(attribute, "kein Base64-Block");
    }
    // This runs after success, failure or a caught exception alike, so no temporary file outlives
    // the call.
    if (!file.empty()) {
        std::remove(file.c_str());
    }
    return inserted;
}

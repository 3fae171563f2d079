// The report head and the heading of the input chapters.

#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"
#include "report/Laufdatum.h"
#include "report/ReportSicht.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

constexpr int kZeileDimensionierung = 1;
constexpr int kZeileNachweis = 2;
constexpr int kZeileDateiUndDatum = 1;
constexpr int kZeileDatum = 2;
constexpr const char* kSourceDateEpoch = "SOURCE_DATE_EPOCH";

} // namespace

int C1ZirfReport::WriteKopf() {
    // A date that cannot be had ends the run before the report is begun.
    const std::string datum = Laufdatum();
    pRTF->rtf_open(pInput->nPage, pInput->freeText);
    // One line per design code; a selector without a line of its own writes none.
    const int norm = ReportSicht::Norm(*pInput);
    pRTF->ReadTemplate(ReportBlocks::kNorm);
    if (norm >= 1 && norm <= ReportBlocks::kNorm.nZeilen) {
        pRTF->WriteZeile(norm);
    }
    pRTF->ReadTemplate(ReportBlocks::kModus);
    pRTF->WriteZeile(pInput->berart == 0 ? kZeileDimensionierung : kZeileNachweis);
    WriteLauf(datum);
    pRTF->WriteAnnotation("var", 1, 1);
    return 1;
}

int C1ZirfReport::WriteSystemUndBelastung() {
    pRTF->ReadTemplate(ReportBlocks::kSystemUndBelastung);
    pRTF->WriteZeile(1);
    return 1;
}

std::string C1ZirfReport::Laufdatum() {
    const char* epoche = std::getenv(kSourceDateEpoch);
    const std::optional<std::string> datum = laufdatum::Datum(epoche, std::time(nullptr));
    if (!datum) {
        throw C1Exception(std::string("Die Umgebungsvariable ") + kSourceDateEpoch + " = \"" +
                              (epoche != nullptr ? epoche : "") +
                              "\" ist keine ganze Zahl von Sekunden seit dem 1.1.1970 (UTC)",
                          "C1ZirfReport::Laufdatum");
    }
    return *datum;
}

void C1ZirfReport::WriteLauf(const std::string& datum) {
    const std::string datei = pRTF->Eingabedatei();
    pRTF->ReadTemplate(ReportBlocks::kLauf);
    if (datei.empty()) {
        pRTF->WriteZeile(kZeileDatum, {datum});
    } else {
        pRTF->WriteZeile(kZeileDateiUndDatum, {datei, datum});
    }
}

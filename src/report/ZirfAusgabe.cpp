/*
 * Writes the report of a wall calculation in a fixed order of chapters. C1ZirfReport, C1RTFX and
 * C1ZirfGrafik all work on the same qel, input and calculation. The input's text, graphic and
 * sketch switches decide which chapters and pictures appear. Status texts and progress calls mark
 * the stages. After a diverged iteration the chapters of checks print a note in place of their
 * results. The document is closed at the end, and the function returns 1.
 */
#include "report/ZirfAusgabe.h"

#include "graphics/C1ZirfGrafik.h"
#include "host/C1QEL.h"
#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"
#include "platform/MessageBox.h"
#include "platform/QELRTFXHost.h"
#include "platform/QELRTFXReport.h"
#include "report/Auflagerbegriffe.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"
#include "report/ReportSicht.h"
#include "resources/StringTable.h"

namespace {

// String-table entries shown as status texts.
enum StatusText { kLeer = 468, kGrafikErzeugen = 469 };
constexpr int kFertig = 100;

// Each announced stage starts its progress again from 0.
void AnnounceStatus(C1QEL& qel, int entry) {
    qel.SetStatusText(GetStringTableEntry(entry));
    qel.Progress(0);
}

// Writes line k of a block, a heading or a note without values.
void WriteTextzeile(C1RTFX& rtf, const C1TemplateBlock& block, int k) {
    // WriteZeile takes line k from the block read last, so the block is read first.
    rtf.ReadTemplate(block);
    rtf.WriteZeile(k);
}

// The deep slip line's chapters of an anchored wall with the check switched on.
void WriteTiefeGleitfuge(C1ZirfReport& report, C1RTFX& rtf, C1ZirfGrafik& grafik,
                         const C1ZirfInput& in, const C1ZirfCalc& calc) {
    const std::optional<ReportSicht::TiefeGleitfuge> tgf = ReportSicht::Gleitfuge(calc);
    if (!tgf) {
        // The report says what is missing instead of printing numbers never computed.
        QEL_MessageBox("Der Nachweis in der tiefen Gleitfuge ist nicht berechnet; seine "
                       "Kapitel fehlen im Bericht.");
        return;
    }
    rtf.ReadTemplate(ReportBlocks::kTiefeGleitfuge);
    if (in.txt_tgf_ankerkraft == 1) {
        rtf.WriteZeile(1);
    }
    if (in.grafik_tgf_darstellung == 1) {
        grafik.PlotTGF("TGF", 160.0, 100.0);
    }
    // The substitute wall is written whenever the slip line was computed, whatever the text
    // switches say.
    report.WriteErsatzwand();
    if (in.txt_tgf_ankerkraft == 1) {
        report.WriteAnkerkraft(*tgf);
    }
    if (in.txt_tgf_materialversagen == 1) {
        report.WriteMaterialversagen(*tgf);
    }
    if (in.txt_tgf_herausziehen == 1) {
        report.WriteHerausziehen(*tgf);
    }
}

} // namespace

int ZirfAusgabe(C1QEL& qel, C1ZirfInput& in, C1ZirfCalc& calc) {
    C1RTFX rtf(&qel);
    // The support terms are switched before any chapter is written, so every chapter uses them.
    if (in.MitSteife()) {
        rtf.SetBegriffe(auflagerbegriffe::Steife());
    }
    qel.Progress(0);
    qel.Progress(0);
    AnnounceStatus(qel, kLeer);
    // The report keeps pointers to qel, rtf, calc and in, all of which outlive it within this
    // call.
    C1ZirfReport report(&qel, &rtf, &calc, &in);
    qel.SetStatusText("Ausgabe erzeugen");
    qel.Progress(0);

    report.WriteKopf();
    // The annotations "steu", "geom" and "resu" mark fixed points of the document: after the head,
    // before terrain and loads, and before closing.
    rtf.WriteAnnotation("steu", 1, 1);
    if (in.txt_eingabe == 1) {
        report.WriteSystemUndBelastung();
    }
    if (in.skizze2d == 1) {
        QELRTFX_InsertPicture(in.skizze2d_datei.c_str(), 0, 0.0, 0.0);
    }
    if (in.skizze3d == 1) {
        QELRTFX_InsertPicture(in.skizze3d_datei.c_str(), 0, 0.0, 0.0);
    }
    AnnounceStatus(qel, kGrafikErzeugen);
    C1ZirfGrafik grafik(4.0, 0.7, &qel, &rtf, nullptr, &in, &calc);
    // The system plot is drawn when either its display switch or its file switch is set.
    if (in.grafik.at(C1ZirfInput::kGrafikSystem) + in.grafikDatei.at(C1ZirfInput::kGrafikSystem) !=
        0) {
        grafik.PlotSystem("System", 160.0, 100.0);
    }
    if (in.txt_eingabe == 1) {
        rtf.WriteAnnotation("geom", 1, 1);
        report.WriteGelaende();
        report.WriteBelastung();
    }
    if (in.txt_teilsicherheit == 1) {
        report.WriteEinwirkungen();
    }
    // Every factor of the report's states and checks stems from it.
    report.WriteBemessungssituation();
    report.WriteEinwirkungenUndWiderstaende();
    report.WriteLastzustaende();
    if (in.grafik.at(C1ZirfInput::kGrafikDruckBeanspr) != 0) {
        WriteTextzeile(rtf, ReportBlocks::kBeanspruchungen, 1);
        grafik.PlotBeanspruchung("Beanspruchung", 160.0, 100.0, 1, 2);
    }
    // The embedment depth is written even after a divergence; only the chapters below are
    // replaced.
    report.WriteEinbindetiefe(0);
    // After a diverged iteration the calculation holds the last trial step: its checks
    // would report numbers never computed, so each chapter of checks says so instead.
    const bool divergiert = ReportSicht::IterationDivergiert(calc);
    if (in.txt_tragnachweise != 0) {
        WriteTextzeile(rtf, ReportBlocks::kTragsicherheit, 1);
        if (divergiert) {
            WriteTextzeile(rtf, ReportBlocks::kDivergiert, 1);
        } else if (in.mitanker != 0) {
            report.WriteAuflagerNachweis(0);
            report.WriteAuflagerNachweis(1);
            if (in.anker == 1) {
                WriteTiefeGleitfuge(report, rtf, grafik, in, calc);
            }
        } else {
            report.WriteAuflagerNachweis(2);
        }
    }
    // Progress is set to 100 after the checks and before the profile chapter.
    qel.Progress(kFertig);
    if (in.txt_profilwahl == 1) {
        WriteTextzeile(rtf, ReportBlocks::kProfil, 2);
        if (divergiert) {
            WriteTextzeile(rtf, ReportBlocks::kDivergiert, 1);
        } else {
            // The moment plot belongs to the results, so it too is left out after a divergence.
            if (in.grafik.at(C1ZirfInput::kGrafikSchnittgroessen) != 0) {
                grafik.PlotSchnittgroessen("Momente", 40.0, 100.0, 1, 1);
            }
            report.WriteSchnittgroessenZustaende();
            report.WriteProfilNachweis();
        }
    }
    rtf.WriteAnnotation("resu", 1, 1);
    // Close ends the document; the function returns 1 whichever chapters were written.
    rtf.Close(0);
    return 1;
}

/*
 * Writes the calculation report as RTF through the QELRTFX functions. rtf_open or Open opens the
 * report and raises m_nOpen, Close or the destructor closes it and lowers it again. ReadTemplate
 * loads one block of prebuilt template lines: row records into m_Zeilen and line texts into the
 * value slots m_Wert, with m_Begriffe applied. FormatZeile then fills slot k with values into
 * m_Zeile, and WriteRow finds the row record through the line's "#Z" tag and writes a paragraph or
 * table cells split at "|". Bold marks and footnotes set on columns after ReadTemplate are used up
 * by the next written cell, and a new ReadTemplate wipes them.
 */
#include "report/C1RTFX.h"

#include "base/Numerik.h"
#include "host/C1QEL.h"
#include "platform/C1Exception.h"
#include "platform/Localisation.h"
#include "platform/MessageBox.h"
#include "platform/OutputFile.h"
#include "platform/QEDOM.h"
#include "platform/QELRTFXReport.h"
#include "platform/RtfText.h"
#include "report/C1ZeilenFormat.h"
#include "report/ReportFragment.h"
#include "report/ReportOutput.h"
#include "report/SymbolZeichen.h"
#include "report/TemplateFields.h"
#include "report/Vorlagentabelle.h"
#include "report/Vorlagenzeile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <utility>
#include <variant>

namespace {

// With m_bMinBreite at 1, a nonzero width nearer zero than this is pushed out to it: 2 becomes 4,
// -3 becomes -4, and 0 stays 0.
constexpr int kMinWidthMm = 4;
// A width of -6 or less left-aligns the cell; -5 does not.
constexpr int kLeftAlignWidthMm = -6;
// Where the localisation library finds the report's texts.
constexpr const char* kSection = "QEL Ausgabe";
constexpr const char* kType = "rtf";

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "Fuß" is 4 bytes and 3
// characters.
std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// A missing attribute and an empty one both give "", so callers cannot tell them apart.
std::string Attribute(QEDOM_HANDLE element, const char* name) {
    const char* text = QEDOM_GetString(element, name);
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

C1RTFX::C1RTFX(C1QEL* context) : m_Wert(kMaxZeilen + 1), pQEL(context) {
    if (pQEL == nullptr) {
        throw C1Exception("C1RTFX::ctor, pQEL=null", "debug");
    }
    m_Zeile.reserve(1024);
}

// A destructor must not throw, so a failed close of a still-open report only shows a message, and
// only when the file name is known. The name is read before the close, while the document is still
// open.
C1RTFX::~C1RTFX() {
    if (m_nOpen >= 1) {
        // The run is ending on an error; the report goes out as far as it got.
        const QELRTFXDocument* document = QELRTFX_OpenDocument();
        const std::string name = document != nullptr ? document->FileName() : std::string();
        if (QELRTFX_Close(0) == 0 && !name.empty()) {
            QEL_MessageBox(ReportNotWrittenText(name), QEL_MessageKind::Error);
        }
        --m_nOpen;
    }
}

// The File/dpf prefix plus ".rtf", e.g. "Projekt" gives "Projekt.rtf". An empty prefix raises
// C1Exception.
std::string C1RTFX::ReportFileName() const {
    const std::string prefix = pQEL->GetFiledpf();
    if (prefix.empty()) {
        throw C1Exception("rtf_open: kein Name der RTF-Ausgabedatei (File/dpf ist leer)",
                          "C1RTFX::rtf_open");
    }
    return prefix + ".rtf";
}

std::string C1RTFX::KopfFeldZuLang(const std::string& text, const std::string& wo,
                                   std::size_t grenze) {
    // Trailing blanks are dropped and characters, not bytes, are counted. A 32-character name with
    // grenze 31 gives "... hat 32 Zeichen; ... höchstens 31".
    const std::size_t zeichen = CharacterCount(RTrim(text));
    if (zeichen <= grenze) {
        return {};
    }
    return "xml-Eingabedatei, " + wo + " hat " + std::to_string(zeichen) +
           " Zeichen; der Kopf des Berichts fasst höchstens " + std::to_string(grenze);
}

std::string C1RTFX::Eingabedatei() const {
    // The same input gives the same report wherever it lies.
    return std::filesystem::path(QEDOM_GetCompleteFileName(pQEL->hDoc)).filename().string();
}

// An open report is left as it is and 0 is returned. CheckFileNotOpen only warns, so the open is
// still tried after its message.
int C1RTFX::rtf_open(int nPage, const std::string& title) {
    if (m_nOpen > 0) {
        return 0;
    }
    const QEDOM_HANDLE root = QEDOM_GetRootElement(pQEL->hDoc);
    CheckFileNotOpen(ReportFileName());

    const std::string name = RTrim(Attribute(root, "progname"));
    const std::string module = RTrim(Attribute(root, "modulename"));
    const std::string version = RTrim(Attribute(root, "version"));
    std::string description;
    pQEL->LOC_TranslateX(description,
                         Attribute(QEDOM_FindFirstChild(root, "info"), "progDesc").c_str());
    description = RTrim(description);
    // The host refuses long names before the calculation (C1ZirfInput::ReadInfo); the
    // translated description is known only here.
    for (const std::string& fehler :
         {KopfFeldZuLang(name, kWoProgname, kMaxNameZeichen),
          KopfFeldZuLang(module, kWoModulename, kMaxNameZeichen),
          KopfFeldZuLang(description, "Element 'info': Attribut 'progDesc'", kMaxTitelZeichen)}) {
        // Each overlong field goes to FatalError in turn: name, module, description.
        if (!fehler.empty()) {
            pQEL->FatalError(fehler);
        }
    }

    // Each field ends with a NUL and the list with one more, e.g. "Name=QE-X\0Version=V
    // 1\0...\0\0". The std::string keeps the embedded zeros, and c_str() hands them on.
    std::string header;
    for (const std::string& field :
         {"Name=QE-" + name, "Version=V " + version, "Titel= " + description, "@T=" + title}) {
        header += field;
        header += '\0';
    }
    header += '\0';
    if (QELRTFX_Open("", 0, 1, nPage, header.c_str()) == 0) {
        throw C1Exception("rtf_open: RTF-Ausgabedatei kann nicht angelegt werden",
                          "C1RTFX::rtf_open");
    }
    // m_nOpen rises only after a successful open, so Close and the destructor close only what was
    // opened.
    ++m_nOpen;
    // The host's definitions come first in the report.
    if (pQEL->IsKorvel2005()) {
        InsertRtfFragment(pQEL->hDoc, "vardef", "", 0);
    }
    return 1;
}

// A suppressed report opens nothing and returns 0. Close(0) first ends any report this writer
// holds, and it raises if that report cannot be written.
int C1RTFX::Open(int nPage) {
    if (pQEL->IsReportSuppressed()) {
        return 0;
    }
    Close(0);
    if (QELRTFX_Open(ReportFileName().c_str(), 1, 1, nPage, "") == 0) {
        return 0;
    }
    ++m_nOpen;
    return 1;
}

// The counter is lowered before the possible throw. A report that failed to write counts as
// closed, so the destructor does not close it again.
int C1RTFX::Close(int mode) {
    if (m_nOpen < 1) {
        return 0;
    }
    const QELRTFXDocument* document = QELRTFX_OpenDocument();
    const std::string name = document != nullptr ? document->FileName() : std::string();
    const int written = QELRTFX_Close(mode);
    --m_nOpen;
    if (written == 0) {
        throw C1Exception(ReportNotWrittenText(name), "C1RTFX::Close");
    }
    return 1;
}

// Always returns 1, because a problem only produces a message box.
int C1RTFX::CheckFileNotOpen(const std::string& fileName) {
    // Says what keeps the report from being written; the file itself is left alone.
    const QEL_OutputCheck check = QEL_CheckOutputFile(fileName);
    if (check.problem != QEL_OutputProblem::None) {
        QEL_MessageBox(ReportNotWritableText(fileName, QEL_OutputProblemText(check)),
                       QEL_MessageKind::Error);
    }
    return 1;
}

// The annotation is the attribute named key on root/input/annotations. It is escaped so that user
// text cannot act as RTF. The blank paragraphs are written only when text exists.
int C1RTFX::WriteAnnotation(const std::string& key, int nBefore, int nAfter) {
    const QEDOM_HANDLE root = QEDOM_GetRootElement(pQEL->hDoc);
    const QEDOM_HANDLE annotations =
        QEDOM_FindFirstChild(QEDOM_FindFirstChild(root, "input"), "annotations");
    const std::string text = Attribute(annotations, key.c_str());
    if (text.empty()) {
        return 0;
    }
    WriteBlankParagraphs(nBefore);
    QELRTFX_Paragraph(5, RtfEscapeUserText(text).c_str());
    WriteBlankParagraphs(nAfter);
    return 1;
}

int C1RTFX::WriteBlankParagraphs(int n) {
    for (int i = 0; i < n; ++i) {
        QELRTFX_Paragraph(0, " ");
    }
    return 1;
}

int C1RTFX::WriteBlankCells(int n) {
    for (int i = 0; i < n; ++i) {
        QELRTFX_CellText(" ");
        QELRTFX_CellEnd();
    }
    return 1;
}

int C1RTFX::EndRow() {
    QELRTFX_RowEnd();
    return 1;
}

std::string C1RTFX::TranslateOutputText(const std::string& section, const std::string& file,
                                        const std::string& type, const std::string& text) {
    // IsQelUser is asked on every call.
    return TranslateCell(IsQelUser() != 0, section, file, type, text);
}

std::string C1RTFX::TranslateCell(bool qelUser, const std::string& section, const std::string& file,
                                  const std::string& type, const std::string& text) {
    return UebersetzeZelle(qelUser, section, file, type, text);
}

std::string C1RTFX::TranslateOutputText(const std::string& text) const {
    return TranslateOutputText(kSection, "Korvel_o_" + pQEL->GetLocFileName(), kType, text);
}

std::string C1RTFX::TranslateLine(const std::string& line) const {
    return TranslateTemplateLine(kSection, "Korvel_o_" + pQEL->GetLocFileName(), kType, line);
}

std::string C1RTFX::TranslateTemplateLine(const std::string& section, const std::string& file,
                                          const std::string& type, const std::string& line) {
    // The switch is asked once for the line, not for each of its cells.
    return TranslateTemplateLine(IsQelUser() != 0, section, file, type, line);
}

std::string C1RTFX::TranslateTemplateLine(bool qelUser, const std::string& section,
                                          const std::string& file, const std::string& type,
                                          const std::string& line) {
    return UebersetzeVorlagenzeile(qelUser, section, file, type, line);
}

// The copy is cut back to a character start. For "Fuß" (46 75 C3 9F) and size 4, length is 3, but
// byte 3 is a continuation byte, so 2 bytes "Fu" are copied and 2 is returned.
int C1RTFX::TranslateTemplateLine(const std::string& section, const std::string& file,
                                  const std::string& type, const std::string& line, char* buffer,
                                  int size) {
    if (buffer == nullptr || size < 1) {
        return 0;
    }
    buffer[0] = '\0';
    if (line.empty()) {
        return 0;
    }
    const std::string translated = TranslateTemplateLine(section, file, type, line);
    std::size_t length = std::min(translated.size(), static_cast<std::size_t>(size) - 1);
    while (length > 0 && length < translated.size() &&
           (static_cast<unsigned char>(translated[length]) & 0xC0) == 0x80) {
        --length; // a character that does not fit is left out whole
    }
    translated.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// Reassigning m_Zeilen drops the previous block's column marks, footnotes and visibility flags.
// m_Wert is reset to 49 empty slots, so slots past count read as empty.
int C1RTFX::ReadTemplate(int firstId, int count) {
    if (count < 0 || count > kMaxZeilen) {
        throw C1Exception("C1RTFX::ReadTemplate, Anzahl der Zeilen " + std::to_string(count) +
                              " nicht in 0 bis " + std::to_string(kMaxZeilen),
                          "C1RTFX::ReadTemplate");
    }
    iAnf = firstId;
    m_Zeilen.assign(static_cast<std::size_t>(count) + 1, SZeilen());
    m_Wert.assign(kMaxZeilen + 1, std::string());
    for (int k = 1; k <= count; ++k) {
        // The lines were translated and read when the program was built.
        const C1GebauteVorlage* vorlage = GebauteVorlage(firstId + k - 1);
        // A missing entry leaves a default row (iTyp 0), which WriteRow skips, and an empty slot.
        if (vorlage == nullptr) {
            continue;
        }
        // In place: the row's columns go into the room they had in the block before.
        SZeilen& row = m_Zeilen[static_cast<std::size_t>(k)];
        row.iTyp = vorlage->iTyp;
        row.iStyle = vorlage->iStyle;
        row.bOhneV = vorlage->bOhneV;
        row.Spalten.reserve(vorlage->anzahlBreiten);
        for (std::size_t i = 0; i < vorlage->anzahlBreiten; ++i) {
            int width = vorlage->breiten.at(i);
            if (m_bMinBreite == 1 && width > 0 && width < kMinWidthMm) {
                width = kMinWidthMm;
            } else if (m_bMinBreite == 1 && width < 0 && width > -kMinWidthMm) {
                width = -kMinWidthMm;
            }
            SSpalten column;
            column.iBreite = width;
            column.iStyle = row.iStyle;
            row.Spalten.push_back(std::move(column));
        }
        // Only a type-11 row with widths of its own serves as the source. For example, row 3 (type
        // 13, no widths) copies row 2 (type 11), and it skips a type-13 row that copied earlier.
        if ((row.iTyp == kVorlageSpalten || row.iTyp == kVorlageGleicheSpalten) &&
            row.Spalten.empty()) {
            // A row without widths of its own takes those of the nearest row before it.
            for (int j = k - 1; j >= 1; --j) {
                const SZeilen& earlier = m_Zeilen.at(static_cast<std::size_t>(j));
                if (earlier.iTyp == kVorlageSpalten && !earlier.Spalten.empty()) {
                    row.Spalten = earlier.Spalten;
                    break;
                }
            }
        }
        // Into the room the line had before: most blocks' lines fit.
        std::string& wert = m_Wert[static_cast<std::size_t>(k)];
        wert.assign(vorlage->wert);
        // Pairs run in order, so "Ankerkraft horizontal" becomes "Steifenkraft" before the
        // "Ankerkraft" pair is tried. Searching resumes after the inserted text, so a replacement
        // is never replaced again.
        for (const auto& [alt, neu] : m_Begriffe) {
            for (std::size_t p = wert.find(alt); p != std::string::npos;
                 p = wert.find(alt, p + neu.size())) {
                wert.replace(p, alt.size(), neu);
            }
        }
    }
    return 1;
}

void C1RTFX::FormatZeile(int k, std::initializer_list<C1Wert> values) {
    // k must lie in the loaded block, 1 to count.
    if (k < 1 || k >= static_cast<int>(m_Zeilen.size())) {
        throw C1Exception("C1RTFX::FormatZeile, Zeile " + std::to_string(k) +
                              " nicht im Block ab " + std::to_string(iAnf),
                          "C1RTFX::FormatZeile");
    }
    const std::string_view format =
        CutTemplate(m_Wert.at(static_cast<std::size_t>(k)), kFormatLaenge);
    const bool mitText = std::any_of(values.begin(), values.end(), [](const C1Wert& wert) {
        return std::holds_alternative<std::string>(wert.value);
    });
    if (!mitText) {
        // Numbers only: the values as given, not copied.
        m_Zeile = ::FormatZeile(format, std::span<const C1Wert>(values.begin(), values.size()));
        return;
    }
    // Texts come from the input; none of them may act as RTF or split the row.
    std::vector<C1Wert> escaped(values);
    for (C1Wert& wert : escaped) {
        if (auto* text = std::get_if<std::string>(&wert.value)) {
            *text = RtfEscapeUserText(*text);
        }
    }
    m_Zeile = ::FormatZeile(format, escaped);
}

int C1RTFX::WriteZeile(int k, std::initializer_list<C1Wert> values) {
    FormatZeile(k, values);
    return WriteRow(1);
}

// The two characters after the first "#Z" are overwritten with k, right-aligned: 7 gives " 7", 12
// gives "12".
int C1RTFX::WriteEigeneZeile(int k, std::initializer_list<C1Wert> values) {
    FormatZeile(k, values);
    const std::size_t z = m_Zeile.find("#Z");
    if (z != std::string::npos) {
        std::string tag = std::to_string(k);
        tag.insert(0, tag.size() < 2 ? 2 - tag.size() : 0, ' ');
        m_Zeile.replace(z + 2, std::min<std::size_t>(2, m_Zeile.size() - z - 2), tag);
    }
    return WriteRow(1);
}

int C1RTFX::WriteEintrag(int id, std::initializer_list<C1Wert> values) {
    return WriteZeile(id - iAnf + 1, values);
}

// The argument is ignored. m_Zeile is consumed and cleared, so each formatted line is written at
// most once.
int C1RTFX::WriteRow(int) {
    std::string line = RTrim(std::move(m_Zeile));
    m_Zeile.clear();
    if (line.empty()) {
        return 0;
    }
    const std::size_t z = line.find("#Z");
    // The row number is read from up to three characters after "#Z". A line without a tag, or with
    // a number outside 0 to count, writes nothing and returns 1, and the text before the tag is
    // the row's content.
    const int rowNo = z == std::string::npos ? -1 : ReadInt(line, z + 2, 3);
    const int count = static_cast<int>(m_Zeilen.size()) - 1;
    if (rowNo < 0 || rowNo > count) {
        return 1;
    }
    line.resize(z);
    line = RTrim(std::move(line));
    SZeilen& row = m_Zeilen.at(static_cast<std::size_t>(rowNo));
    if (row.iTyp == kVorlageAbsatz) {
        QELRTFX_Paragraph(row.iStyle, line.c_str());
        return 1;
    }
    if (row.iTyp != kVorlageSpalten && row.iTyp != kVorlageGleicheSpalten) {
        return 1;
    }
    // Widths are the column's absolute width times 0.1, e.g. -8 gives 0.8. Hidden columns get
    // neither a width nor a cell.
    std::vector<double> widths;
    widths.reserve(row.Spalten.size());
    for (const SSpalten& column : row.Spalten) {
        if (column.bSichtbar) {
            widths.push_back(std::abs(column.iBreite) * 0.1);
        }
    }
    QELRTFX_TableColumns(static_cast<int>(widths.size()), widths.data());
    QELRTFX_RowStart(row.iStyle);
    const std::size_t n = row.Spalten.size();
    // A table row with two or more columns but no "|" shows a message naming the block and the
    // row.
    if (n >= 2 && line.find('|') == std::string::npos) {
        QEL_MessageBox("Liesformat: iAnf=" + std::to_string(iAnf) + ", iZeile=" +
                       std::to_string(rowNo) + " : zuwenig Tabellenspaltenl\xC3\xA4ngen definiert");
        return 0;
    }
    const std::string_view zeile = line;
    std::size_t pos = 0;
    std::string text;
    // Every cell but the last ends at the next "|", and the last takes the rest, including any
    // further bars. When bars run out, the remaining cells get empty text.
    for (std::size_t c = 0; c < n; ++c) {
        std::string_view zelle;
        if (c + 1 < n) {
            const std::size_t bar = zeile.find('|', pos);
            if (bar != std::string_view::npos) {
                zelle = zeile.substr(pos, bar - pos);
                pos = bar + 1;
            }
        } else {
            zelle = zeile.substr(pos);
        }
        // The cell's text is put together in one string kept from cell to cell.
        const bool links = row.Spalten[c].iBreite <= kLeftAlignWidthMm;
        // text is reassigned for each cell, so nothing carries over from the previous one.
        text.assign(links ? "\\ql " : "");
        ZelleMitFussnote(text, TrimBlanks(zelle), rowNo, static_cast<int>(c));
        if (row.Spalten[c].bSichtbar) {
            QELRTFX_CellText(text.c_str());
        }
    }
    return 1;
}

// Any iFormat above 0, 6 included, gives "\b ". The mark and the footnote are reset after use, so
// they decorate one written cell only. The footnote is an auto-numbered superscript mark with its
// text at font size 20, escaped as user text.
void C1RTFX::ZelleMitFussnote(std::string& out, std::string_view text, int row, int column) {
    SSpalten* col = nullptr;
    if (row >= 1 && row < static_cast<int>(m_Zeilen.size())) {
        auto& columns = m_Zeilen[static_cast<std::size_t>(row)].Spalten;
        if (column >= 0 && column < static_cast<int>(columns.size())) {
            col = &columns[static_cast<std::size_t>(column)];
        }
    }
    if (col != nullptr && col->iFormat > 0) {
        out += "\\b ";
        col->iFormat = 0;
    }
    out += text;
    if (col != nullptr && !col->sFussnote.empty()) {
        out += "{\\ftnbj\\cs16\\super\\chftn{\\footnote{\\cs16\\super\\chftn}\\fs20\r\n ";
        out += RtfEscapeUserText(col->sFussnote);
        out += "}}\r\n";
        col->sFussnote.clear();
    }
}

// Counts characters, not bytes. A slot "  Länge" gives "Länge\n", and an empty slot gives "\n".
std::string C1RTFX::GetValueText(int k) const {
    if (k < 1 || k > kMaxZeilen) {
        return "\n";
    }
    const std::string& slot = m_Wert.at(static_cast<std::size_t>(k));
    const std::size_t begin = std::min(slot.find_first_not_of(' '), slot.size());
    std::size_t end = begin;
    for (std::size_t n = 0; end < slot.size() && n < kValueTextLaenge; ++n) {
        ++end;
        while (end < slot.size() && (static_cast<unsigned char>(slot[end]) & 0xC0) == 0x80) {
            ++end; // the rest of a character of several bytes
        }
    }
    return slot.substr(begin, end - begin) + "\n";
}

// column is 1-based here, while WriteRow's cell index and SetColumnFlagAll are 0-based. row is the
// line number in the block.
void C1RTFX::SetColumnFormat(int row, int column, int value) {
    if (row < 0 || row >= static_cast<int>(m_Zeilen.size())) {
        return;
    }
    auto& columns = m_Zeilen[static_cast<std::size_t>(row)].Spalten;
    if (column >= 1 && column <= static_cast<int>(columns.size())) {
        columns[static_cast<std::size_t>(column) - 1].iFormat = value;
    }
}

// Stores the column's next footnote. An empty or single-blank text, or a row or column outside the
// block, stores nothing and returns 0.
int C1RTFX::SetCellText(int row, int column, const std::string& text) {
    if (text.empty() || text == " " || row < 0 || row >= static_cast<int>(m_Zeilen.size())) {
        return 0;
    }
    auto& columns = m_Zeilen[static_cast<std::size_t>(row)].Spalten;
    if (column < 1 || column > static_cast<int>(columns.size())) {
        return 0;
    }
    columns[static_cast<std::size_t>(column) - 1].sFussnote = text;
    return 1;
}

// The 0-based column is set in every row that has it, row 0 included, and the flag holds until the
// next ReadTemplate.
void C1RTFX::SetColumnFlagAll(int column, bool visible) {
    for (SZeilen& row : m_Zeilen) {
        if (column >= 0 && column < static_cast<int>(row.Spalten.size())) {
            row.Spalten[static_cast<std::size_t>(column)].bSichtbar = visible;
        }
    }
}

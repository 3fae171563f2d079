// The limits of a document hold on what the parser reads, in whatever encoding the
// document is written: markup the bytes hide (a '<' written "+ADw-" in UTF-7) is counted,
// bytes that are no markup of the encoding (the zero byte beside a '<' in UTF-16) are not.
// Each document is encoded here by hand from its text in ISO-8859-1.
#include "platform/QEDOM.h"
#include "platform/QEDOMPrescan.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>

namespace {

std::string Widened(const std::string& latin1, bool bigEndian) {
    std::string wide = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : latin1) {
        wide += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return wide;
}

// UTF-7 writes '<' and the text's only letter beyond ASCII, 'ä', in base64 of UTF-16:
// U+003C as "ADw", U+00E4 as "AOQ".
std::string Utf7(const std::string& latin1) {
    std::string text;
    for (const char c : latin1) {
        text += c == '<' ? "+ADw-" : c == '\xE4' ? "+AOQ-" : std::string(1, c);
    }
    return text;
}

struct Kodierung {
    const char* name;
    std::function<std::string(const std::string& body)> document;
};

std::string Declaration(const char* encoding) {
    return std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n";
}

const Kodierung kKodierungen[] = {
    {"UTF-7", [](const std::string& body) { return Declaration("UTF-7") + Utf7(body); }},
    {"UTF-16LE",
     [](const std::string& body) { return Widened(Declaration("UTF-16") + body, false); }},
    {"UTF-16BE",
     [](const std::string& body) { return Widened(Declaration("UTF-16") + body, true); }},
    {"ISO-8859-1", [](const std::string& body) { return Declaration("ISO-8859-1") + body; }},
    {"windows-1252", [](const std::string& body) { return Declaration("windows-1252") + body; }},
};

std::string Repeated(const std::string& part, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += part;
    }
    return text;
}

std::string Attributes(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += " a" + std::to_string(i) + "=\"\xE4\"";
    }
    return text;
}

// The bodies, on the line after the declaration: a root with a value beyond ASCII and
// `n` empty elements (the root and n elements in all), `levels` nested elements, and one
// element with `n` attributes.
std::string Elements(std::size_t n) {
    return "<zirf name=\"Gr\xE4"
           "ben\">" +
           Repeated("<u/>", n - 1) + "</zirf>";
}
std::string Nested(std::size_t levels) {
    return Repeated("<e>", levels) + "x" + Repeated("</e>", levels);
}
std::string OneElement(std::size_t attributes) {
    return "<zirf><u" + Attributes(attributes) + "/></zirf>";
}

// Each limit at its value parses and one past it is refused, in each encoding; a shallow
// document with many end tags parses.
TEST(QEDOMKodierung, TheLimitsHoldOnWhatTheParserReads) {
    const struct {
        const char* name;
        std::string body;
        std::string says; // "" when it parses
    } cases[] = {
        {"elements at the limit", Elements(QEDOM_MAX_ELEMENTS), ""},
        {"one element more", Elements(QEDOM_MAX_ELEMENTS + 1),
         "XML-Datei 'k.xml' hat mehr als 20000 Elemente (Zeile 2)"},
        {"nested at the limit", Nested(QEDOM_MAX_DEPTH), ""},
        {"one level deeper", Nested(QEDOM_MAX_DEPTH + 1),
         "XML-Datei 'k.xml' hat Elemente in mehr als 256 Ebenen ineinander (Zeile 2)"},
        {"attributes at the limit", OneElement(QEDOM_MAX_ATTRIBUTES), ""},
        {"one attribute more", OneElement(QEDOM_MAX_ATTRIBUTES + 1),
         "Fehler in XML-Datei 'k.xml', Zeile 2: Element 'u' hat mehr als 256 Attribute"},
        {"three levels, 300 end tags", "<zirf><a>" + Repeated("<b></b>", 299) + "</a></zirf>", ""},
    };
    for (const Kodierung& kodierung : kKodierungen) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kodierung.name) + ": " + c.name);
            std::string error;
            const QEDOM_HANDLE doc =
                QEDOM_ParseDocument(kodierung.document(c.body), "k.xml", error);
            EXPECT_EQ(doc != 0, c.says.empty()) << error;
            EXPECT_EQ(error, c.says);
            if (doc != 0 && c.name == std::string("elements at the limit")) {
                // The value beyond ASCII is read as written.
                EXPECT_EQ(std::string(QEDOM_GetString(QEDOM_GetRootElement(doc), "name")),
                          "Gr\xC3\xA4"
                          "ben");
            }
            QEDOM_FreeDocument(doc);
        }
    }
}

// An element with a hundred thousand attributes written so that the bytes show no markup
// is refused at once (processor time, not the clock), as one in UTF-8 is.
TEST(QEDOMKodierung, HiddenMarkupIsRefusedQuickly) {
    const std::string text = kKodierungen[0].document(OneElement(100000));
    const std::clock_t start = std::clock();
    std::string error;
    EXPECT_EQ(QEDOM_ParseDocument(text, "k.xml", error), 0);
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 1.0);
    EXPECT_EQ(error,
              "Fehler in XML-Datei 'k.xml', Zeile 2: Element 'u' hat mehr als 256 Attribute");
}

// An encoding whose markup the quick look cannot find before the document is parsed is
// refused by name.
TEST(QEDOMKodierung, AnEncodingTheLimitsCannotBeCountedInIsRefusedByName) {
    // "<?xml" in EBCDIC (code page 037).
    const std::string ebcdic = "\x4C\x6F\xA7\x94\x93\x40";
    std::string error;
    EXPECT_EQ(QEDOM_ParseDocument(ebcdic, "k.xml", error), 0);
    EXPECT_EQ(error, "XML-Datei 'k.xml' ist in der Kodierung EBCDIC geschrieben, in der ihre "
                     "Elemente vor dem Lesen nicht gezählt werden können; bitte als UTF-8 "
                     "speichern");
}

} // namespace

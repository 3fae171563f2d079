// Documents whose elements carry very many attributes are refused before the parser
// spends minutes on them, and documents with more elements or attributes in all than any
// input comes near before the parsed document takes the machine's memory.
#include "platform/QEDOMPrescan.h"
#include "platform/QEDOM.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

std::string Attributes(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += " a" + std::to_string(i) + "=\"1\"";
    }
    return out;
}

TEST(QEDOMPrescan, CountsOnlyTheAttributesOfStartTags) {
    const std::string many = Attributes(5);
    const struct {
        std::string text;
        bool crowded;
    } cases[] = {
        {"<a" + many + "/>", true},
        {"<a" + Attributes(4) + "/>", false},
        {"<a\n" + many + ">x</a>", true},
        // Markup that is no start tag, and values that hold markup characters.
        {"<!--<a" + many + "/>--><a/>", false},
        {"<r><![CDATA[<a" + many + "/>]]></r>", false},
        {"<?pi <a" + many + "/> ?><a/>", false},
        {"<!DOCTYPE r [<!ELEMENT r ANY> <!-- > -->]><r" + Attributes(4) + "/>", false},
        {"<r x='<a" + many + "/>' y=\"'>\"/>", false},
        {"<r x=\"1>2\"" + Attributes(3) + "/>", false},
        // Broken tags are the parser's to report.
        {"<r x=1" + many + "/>", false},
        {"<r x=\"1" + many, false},
    };
    for (const auto& c : cases) {
        QEDOMCrowdedElement found;
        EXPECT_EQ(QEDOM_FindCrowdedElement(c.text, 4, found), c.crowded) << c.text;
    }
}

TEST(QEDOMPrescan, ManyAttributesAreRefusedQuicklyNamingTheElement) {
    const std::string text = "<zirf>\n<input>\n<allg" + Attributes(200000) + "/></input></zirf>";
    // Processor time, not wall time: a busy machine must not fail the test.
    const std::clock_t start = std::clock();
    std::string error;
    const QEDOM_HANDLE doc = QEDOM_ParseDocument(text, "viele.xml", error);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(doc, 0);
    EXPECT_EQ(error, "Fehler in XML-Datei 'viele.xml', Zeile 3: Element 'allg' hat mehr als "
                     "256 Attribute");
    EXPECT_LT(seconds, 1.0);

    // As many as allowed still parse.
    const QEDOM_HANDLE ok = QEDOM_ParseDocument(
        "<zirf><allg" + Attributes(QEDOM_MAX_ATTRIBUTES) + "/></zirf>", "genug.xml", error);
    EXPECT_NE(ok, 0) << error;
    QEDOM_FreeDocument(ok);
}

TEST(QEDOMPrescan, CountsTheNodesAndAttributesOfTheWholeDocument) {
    const QEDOMPrescanLimits limits{4, 3, 5};
    const struct {
        std::string text;
        QEDOMOverLimit over;
        int line;
    } cases[] = {
        {"<r><a/><b/></r>", QEDOMOverLimit::None, 0},
        {"<r>\n<a/>\n<b/>\n<c/></r>", QEDOMOverLimit::Elements, 4},
        // Comments and processing instructions are nodes too; end tags, declarations, the
        // XML declaration (after a byte order mark too) and CDATA sections (text) are not.
        {"<r><!--x-->\n<?p x?><s/></r>", QEDOMOverLimit::Elements, 2},
        {"<!DOCTYPE r><r></r><s></s><t></t>", QEDOMOverLimit::None, 0},
        {"<?xml version='1.0'?>\n<r><![CDATA[y]]><a/><![CDATA[<z/>]]><b/></r>",
         QEDOMOverLimit::None, 0},
        {"\xEF\xBB\xBF<?xml version='1.0'?><r><a/><b/></r>", QEDOMOverLimit::None, 0},
        {"<?xml version='1.0'?><?xml-stylesheet href='s'?>\n<r><a/><b/></r>",
         QEDOMOverLimit::Elements, 2},
        {"<r/><?xml version='1.0'?><a/><b/>", QEDOMOverLimit::Elements, 1},
        // The internal subset: its declarations are no nodes, its comments and processing
        // instructions are, and none of its quotes, brackets or '>' in a comment ends it
        // or hides what follows it.
        {"<!DOCTYPE r [<!ELEMENT r ANY>\n<!ATTLIST r x CDATA '>]'>]>\n<r><a/><b/></r>",
         QEDOMOverLimit::None, 0},
        {"<!DOCTYPE r [<!-- don't -->]>\n<r><a/><b/></r>", QEDOMOverLimit::Elements, 2},
        {"<!DOCTYPE r [<!-- ] > --><!ELEMENT r ANY>]>\n<r><a/><b/></r>", QEDOMOverLimit::Elements,
         2},
        {"<!DOCTYPE r SYSTEM 'r]>.dtd' [<?p \"?>\n<!-- [ -->]>\n<r><a/></r>",
         QEDOMOverLimit::Elements, 3},
        {"<r x='1' y='2'/>\n<s u='1' v='2' w='3' z='4'/>", QEDOMOverLimit::Attributes, 2},
        {"<r p='' q='' s='' t='' u=''/>", QEDOMOverLimit::AttributesOfElement, 1},
    };
    for (const auto& c : cases) {
        const QEDOMPrescanFinding found = QEDOM_Prescan(c.text, limits);
        EXPECT_EQ(found.over, c.over) << c.text;
        EXPECT_EQ(found.line, c.line) << c.text;
    }
}

// Each limit of a document at its value parses, one past it is refused. The documents
// carry what the count passes over (the XML declaration, a CDATA section, the markup
// declarations of a DOCTYPE's internal subset) and what it counts with the elements (a
// comment, and a comment and a processing instruction of the subset).
TEST(QEDOMPrescan, EachLimitAtItsValueParsesAndOnePastItIsRefused) {
    // Two nodes of the subset, on a line of their own; its declarations, its quotes,
    // brackets and '>' are none.
    const std::string subset = "<!DOCTYPE zirf [<!ELEMENT zirf ANY><!ATTLIST u a CDATA \"x>]\">"
                               "<!-- don't ] > --><?pi im Subset?>]>\n";
    constexpr std::size_t kSubsetNodes = 2;
    // `nodes` nodes (the subset's, the root, a comment and empty elements) with
    // `attributes` attributes spread over the elements, on the line after the prolog.
    const auto document = [&subset](std::size_t nodes, std::size_t attributes, bool withSubset) {
        const std::size_t elements = nodes - 2 - (withSubset ? kSubsetNodes : 0);
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
                           (withSubset ? subset : std::string()) +
                           "<zirf><!-- Kommentar --><![CDATA[<kein/><Element/>]]>";
        for (std::size_t i = 0; i < elements; ++i) {
            const std::size_t share = attributes / elements + (i < attributes % elements ? 1 : 0);
            text += "<u" + Attributes(share) + "/>";
        }
        return text + "</zirf>";
    };
    for (const bool withSubset : {false, true}) {
        const std::string line = withSubset ? "3" : "2";
        // The root, the comment and one element.
        const std::size_t oneElement = 3 + (withSubset ? kSubsetNodes : 0);
        const struct {
            std::string text;
            bool parses;
            std::string says;
        } cases[] = {
            {document(QEDOM_MAX_ELEMENTS, 0, withSubset), true, ""},
            {document(QEDOM_MAX_ELEMENTS + 1, 0, withSubset), false,
             "XML-Datei 'd.xml' hat mehr als 20000 Elemente (Zeile " + line + ")"},
            {document(QEDOM_MAX_ELEMENTS, QEDOM_MAX_ATTRIBUTES_IN_ALL, withSubset), true, ""},
            {document(QEDOM_MAX_ELEMENTS, QEDOM_MAX_ATTRIBUTES_IN_ALL + 1, withSubset), false,
             "XML-Datei 'd.xml' hat mehr als 200000 Attribute (Zeile " + line + ")"},
            {document(oneElement, QEDOM_MAX_ATTRIBUTES, withSubset), true, ""},
            {document(oneElement, QEDOM_MAX_ATTRIBUTES + 1, withSubset), false,
             "Fehler in XML-Datei 'd.xml', Zeile " + line +
                 ": Element 'u' hat mehr als 256 Attribute"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(withSubset ? "with an internal subset" : "without a DOCTYPE");
            std::string error;
            const QEDOM_HANDLE doc = QEDOM_ParseDocument(c.text, "d.xml", error);
            EXPECT_EQ(doc != 0, c.parses) << error;
            EXPECT_EQ(error, c.says);
            QEDOM_FreeDocument(doc);
        }
    }
}

TEST(QEDOMPrescan, ElementsNestedDeeperThanAllowedAreRefusedInOurWords) {
    // One level a line, the root on the first, the deepest element on the line of its
    // level; each level holds an empty element before the next one, which opens no level.
    const auto nested = [](std::size_t levels, const std::string& deepest) {
        std::string text = "<e>\n";
        for (std::size_t i = 2; i < levels; ++i) {
            text += "<leer/><e>\n";
        }
        text += deepest + "\n";
        for (std::size_t i = 1; i < levels; ++i) {
            text += "</e>";
        }
        return text;
    };
    const std::string over =
        "XML-Datei 'd.xml' hat Elemente in mehr als 256 Ebenen ineinander (Zeile 257)";
    const struct {
        std::size_t levels;
        std::string deepest;
        bool parses;
        std::string says;
    } cases[] = {
        {QEDOM_MAX_DEPTH, "<leer/>", true, ""},
        {QEDOM_MAX_DEPTH, "<e>x</e>", true, ""},
        {QEDOM_MAX_DEPTH + 1, "<leer/>", false, over},
        {QEDOM_MAX_DEPTH + 1, "<e>x</e>", false, over},
        {4 * QEDOM_MAX_DEPTH, "<leer/>", false, over},
    };
    for (const auto& c : cases) {
        std::string error;
        const QEDOM_HANDLE doc = QEDOM_ParseDocument(nested(c.levels, c.deepest), "d.xml", error);
        EXPECT_EQ(doc != 0, c.parses) << c.levels << c.deepest << ": " << error;
        EXPECT_EQ(error, c.says) << c.levels << c.deepest;
        EXPECT_EQ(error.find("XML_PARSE_HUGE"), std::string::npos);
        QEDOM_FreeDocument(doc);
    }
}

} // namespace

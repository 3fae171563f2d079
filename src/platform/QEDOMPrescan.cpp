#include "platform/QEDOMPrescan.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kMaxNameShown = 64;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads start tags in one pass. Comments, processing instructions, CDATA sections,
// declarations and end tags are passed over (comments and processing instructions
// counted with the elements, those of the DOCTYPE's internal subset too: each is a node
// of the parsed document); attribute values may hold '>' and '<'.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    QEDOMPrescanFinding Find(const QEDOMPrescanLimits& limits) {
        std::size_t elements = 0;
        std::size_t attributes = 0;
        std::size_t depth = 0;
        QEDOMPrescanFinding found;
        while (SkipToMarkup()) {
            const std::size_t tag = m_pos;
            ++m_pos;
            std::string name;
            std::size_t count = 0;
            bool node = true;
            std::size_t level = depth;
            if (StartsWith("!--")) {
                Past("-->");
            } else if (StartsWith("![CDATA[")) {
                // Text, however it is written: no node of the count.
                Past("]]>");
                node = false;
            } else if (StartsWith("?")) {
                // The XML declaration is no processing instruction.
                node = tag != DeclarationAt();
                Past("?>");
            } else if (StartsWith("!DOCTYPE") && !m_inSubset) {
                m_inSubset = PastDoctypeHead();
                node = false;
            } else if (StartsWith("!")) {
                // A markup declaration of the internal subset (ELEMENT, ATTLIST, ...):
                // no node of the count.
                PastDeclaration();
                node = false;
            } else if (StartsWith("/")) {
                Past(">");
                node = false;
                depth -= depth > 0 ? 1 : 0;
            } else {
                count = CountAttributes(name);
                // The element lies one level below its parent; an empty one (<a/>) opens
                // no level for what follows it.
                level = depth + 1;
                depth += StartsWith("/") ? 0 : 1;
            }
            elements += node ? 1 : 0;
            attributes += count;
            if (count > limits.attributesOfElement) {
                found.over = QEDOMOverLimit::AttributesOfElement;
            } else if (elements > limits.elements) {
                found.over = QEDOMOverLimit::Elements;
            } else if (attributes > limits.attributes) {
                found.over = QEDOMOverLimit::Attributes;
            } else if (level > limits.depth) {
                found.over = QEDOMOverLimit::Depth;
            } else {
                continue;
            }
            found.name = name.substr(0, kMaxNameShown);
            found.line = LineOf(tag);
            return found;
        }
        return found;
    }

private:
    // Where the XML declaration ("<?xml" and a blank) would stand: at the very start, or
    // after the byte order mark of UTF-8.
    std::size_t DeclarationAt() const {
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        constexpr std::string_view kDeclaration = "<?xml";
        const std::size_t at = m_text.starts_with(kBom) ? kBom.size() : 0;
        const std::string_view rest = m_text.substr(at);
        return rest.starts_with(kDeclaration) && rest.size() > kDeclaration.size() &&
                       IsBlank(rest[kDeclaration.size()])
                   ? at
                   : std::string_view::npos;
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }

    bool StartsWith(std::string_view s) const { return m_text.substr(m_pos, s.size()) == s; }

    bool SkipTo(char c) {
        const void* hit =
            AtEnd() ? nullptr : std::memchr(m_text.data() + m_pos, c, m_text.size() - m_pos);
        if (hit == nullptr) {
            m_pos = m_text.size();
            return false;
        }
        m_pos = static_cast<std::size_t>(static_cast<const char*>(hit) - m_text.data());
        return true;
    }

    void Past(std::string_view end) {
        const std::size_t at = m_text.find(end, m_pos);
        m_pos = at == std::string_view::npos ? m_text.size() : at + end.size();
    }

    // The next '<' of markup. Within the DOCTYPE's internal subset, its ']' comes first
    // when the subset ends: the scan goes on past the DOCTYPE's closing '>'.
    bool SkipToMarkup() {
        while (m_inSubset) {
            const std::size_t at = m_text.find_first_of("<]", m_pos);
            if (at == std::string_view::npos) {
                m_pos = m_text.size();
                return false;
            }
            m_pos = at;
            if (m_text[at] == '<') {
                return true;
            }
            m_inSubset = false;
            Past(">");
        }
        return SkipTo('<');
    }

    // Past a quoted literal whose opening quote was just read.
    void PastQuoted(char quote) {
        if (SkipTo(quote)) {
            ++m_pos;
        }
    }

    // Past the first of `stops` outside a quoted literal (which may hold any of them); the
    // one it stopped at, '\0' at the end of the text.
    char PastOutsideQuotes(std::string_view stops) {
        while (!AtEnd()) {
            const char c = m_text[m_pos++];
            if (c == '"' || c == '\'') {
                PastQuoted(c);
            } else if (stops.find(c) != std::string_view::npos) {
                return c;
            }
        }
        return '\0';
    }

    // <!DOCTYPE name "external id"> or <!DOCTYPE name [: true when the internal subset
    // opens, whose comments, processing instructions and declarations the scan then reads
    // one by one (a comment may hold any quote, bracket or '>').
    bool PastDoctypeHead() { return PastOutsideQuotes("[>") == '['; }

    // <!ELEMENT ...>, <!ATTLIST ...> and their kin: a quoted literal may hold '>'.
    void PastDeclaration() { PastOutsideQuotes(">"); }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(m_text[m_pos])) {
            ++m_pos;
        }
    }

    // Number of attributes of the start tag whose '<' was just passed; the scan ends
    // after the tag (or where the tag stops making sense).
    std::size_t CountAttributes(std::string& name) {
        const std::size_t begin = m_pos;
        while (!AtEnd() && !IsBlank(m_text[m_pos]) && m_text[m_pos] != '>' &&
               m_text[m_pos] != '/') {
            ++m_pos;
        }
        name.assign(m_text.substr(begin, m_pos - begin));
        std::size_t count = 0;
        while (true) {
            SkipBlanks();
            if (AtEnd() || m_text[m_pos] == '>' || m_text[m_pos] == '/' || m_text[m_pos] == '<') {
                return count;
            }
            // name = "value" (or 'value')
            while (!AtEnd() && !IsBlank(m_text[m_pos]) && m_text[m_pos] != '=' &&
                   m_text[m_pos] != '>' && m_text[m_pos] != '<') {
                ++m_pos;
            }
            SkipBlanks();
            if (AtEnd() || m_text[m_pos] != '=') {
                return count;
            }
            ++m_pos;
            SkipBlanks();
            if (AtEnd() || (m_text[m_pos] != '"' && m_text[m_pos] != '\'')) {
                return count;
            }
            const char quote = m_text[m_pos++];
            if (!SkipTo(quote)) {
                return count;
            }
            ++m_pos;
            ++count;
        }
    }

    int LineOf(std::size_t pos) const {
        return 1 + static_cast<int>(std::count(
                       m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_inSubset = false; // within the DOCTYPE's internal subset
};

} // namespace

QEDOMPrescanFinding QEDOM_Prescan(std::string_view text, const QEDOMPrescanLimits& limits) {
    return Scanner(text).Find(limits);
}

bool QEDOM_FindCrowdedElement(std::string_view text, std::size_t maxAttributes,
                              QEDOMCrowdedElement& found) {
    constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
    const QEDOMPrescanFinding finding =
        QEDOM_Prescan(text, {maxAttributes, kNoLimit, kNoLimit, kNoLimit});
    found.name = finding.name;
    found.line = finding.line;
    return finding.over == QEDOMOverLimit::AttributesOfElement;
}

// Navigation and attribute access of the document library.

#include "platform/QEDOM.h"

#include "platform/Base64.h"
#include "platform/C1Exception.h"
#include "platform/CNumber.h"
#include "platform/QEDOMHandleTable.h"
#include "platform/Utf8.h"

#include <libxml/tree.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Longest piece of an offending value quoted in an error message.
constexpr std::size_t kQuotedValueBytes = 40;

// Every handle in this file is turned into a node through this one shared table; callers below
// treat a null node from it as no element.
QEDOMHandleTable& Table() {
    return QEDOMHandleTable::Instance();
}

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// xmlValidateName gives 0 only for a valid XML name, and its second argument 0 allows no blanks
// around it, so names such as "a b" or "1x" are refused before anything is written.
bool IsValidName(const char* name) {
    return name != nullptr && xmlValidateName(Xml(name), 0) == 0;
}

// Only element nodes match, so the text, comment and other nodes between sibling elements are
// passed over.
bool HasName(xmlNodePtr node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, Xml(name)) != 0;
}

// Names the element and the attribute for a message, with the line in its file.
std::string Where(xmlNodePtr node, const char* name) {
    return "Attribut '" + std::string(name) + "' im Element '" +
           reinterpret_cast<const char*>(node->name) + "' (Zeile " +
           std::to_string(xmlGetLineNo(node)) + ")";
}

[[noreturn]] void ThrowBadValue(xmlNodePtr node, const char* name, const std::string& what,
                                const std::string& value, const char* function) {
    // The quote is cut by Utf8Bounded at a bound of 41 bytes; "..." is added only when the quote
    // came out shorter than the value.
    std::string quoted = Utf8Bounded(value, kQuotedValueBytes + 1);
    if (quoted.size() < value.size()) {
        quoted += "...";
    }
    throw C1Exception(Where(node, name) + " " + what + ": \"" + quoted + "\"", function);
}

// The attribute's text; no value when the element or the attribute is missing.
std::optional<std::string> AttributeText(xmlNodePtr node, const char* name) {
    if (node == nullptr || name == nullptr) {
        return std::nullopt;
    }
    // Mostly the value is one text node of the attribute: read where it lies, without the
    // copy the library would make of it; a value of entities, a default of the document
    // type and the like the library puts together.
    const xmlAttr* attribute = xmlHasNsProp(node, Xml(name), nullptr);
    if (attribute == nullptr) {
        return std::nullopt;
    }
    // Only an attribute node of the element has text children to read here; anything else
    // xmlHasNsProp gives falls through to xmlGetNoNsProp below.
    const xmlNode* child = attribute->type == XML_ATTRIBUTE_NODE ? attribute->children : nullptr;
    // A single text or CDATA child holds the whole value, so its content is copied straight into
    // the string.
    if (child != nullptr && child->next == nullptr && child->content != nullptr &&
        (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)) {
        return std::string(reinterpret_cast<const char*>(child->content));
    }
    // The library's value is newly allocated, so it is copied into a std::string and then released
    // with xmlFree.
    xmlChar* value = xmlGetNoNsProp(node, Xml(name));
    if (value == nullptr) {
        return std::nullopt;
    }
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// Only space, tab, CR and LF count as blank, and the empty string is blank as well.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Reads a number attribute with parse; nothing for a missing or empty attribute, text
// that is no number ends the run with a message naming the attribute.
template <class T, class Parse>
std::optional<T> ReadGivenNumber(QEDOM_HANDLE element, const char* name, Parse parse,
                                 const char* what, const char* function) {
    // A blank attribute is treated as absent rather than passed to parse; a parse failure goes to
    // ThrowBadValue, which never returns.
    xmlNodePtr node = Table().Element(element);
    const std::optional<std::string> text = AttributeText(node, name);
    if (!text || IsBlank(*text)) {
        return std::nullopt;
    }
    const std::optional<T> value = parse(*text);
    if (!value) {
        ThrowBadValue(node, name, what, *text, function);
    }
    return value;
}

// The same, a missing or empty attribute giving 0.
template <class T, class Parse>
T ReadNumber(QEDOM_HANDLE element, const char* name, Parse parse, const char* what,
             const char* function) {
    // T{} makes a missing or blank attribute read as 0 for int and 0.0 for double.
    return ReadGivenNumber<T>(element, name, parse, what, function).value_or(T{});
}

// Returns 1 when written, else 0 with the element unchanged: an unknown element, an invalid name
// or a value that is not valid UTF-8 is refused. xmlSetProp replaces an attribute of the same
// name.
int WriteAttribute(QEDOM_HANDLE element, const char* name, const std::string& value) {
    xmlNodePtr node = Table().Element(element);
    if (node == nullptr || !IsValidName(name)) {
        return 0;
    }
    if (xmlCheckUTF8(Xml(value.c_str())) == 0) {
        return 0;
    }
    return xmlSetProp(node, Xml(name), Xml(value.c_str())) != nullptr ? 1 : 0;
}

// The decoded byte block of an attribute; no value when it is missing. A value that
// is not base64 ends the run with a message naming the attribute.
std::optional<std::vector<unsigned char>> ReadBinData(QEDOM_HANDLE element, const char* name,
                                                      const char* function) {
    // Unlike the number readers, this does not treat a blank value as absent; any present value
    // goes to Base64Decode.
    xmlNodePtr node = Table().Element(element);
    const std::optional<std::string> text = AttributeText(node, name);
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::vector<unsigned char>> bytes = Base64Decode(*text);
    if (!bytes) {
        ThrowBadValue(node, name, "ist kein Base64-Block", *text, function);
    }
    return bytes;
}

// The scan includes node itself, so the caller chooses where it starts: the first child, or the
// sibling after an element.
xmlNodePtr NextElementNamed(xmlNodePtr node, const char* name) {
    for (; node != nullptr; node = node->next) {
        if (HasName(node, name)) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

QEDOM_HANDLE QEDOM_GetRootElement(QEDOM_HANDLE document) {
    xmlDocPtr doc = Table().Document(document);
    return doc != nullptr ? Table().ElementHandle(xmlDocGetRootElement(doc)) : 0;
}

// Walking the elements named "x" under a parent takes first = QEDOM_FindFirstChild(parent, "x"),
// then QEDOM_FindNextChild(first, "x") and so on, until 0 comes back.
QEDOM_HANDLE QEDOM_FindFirstChild(QEDOM_HANDLE element, const char* name) {
    xmlNodePtr node = Table().Element(element);
    if (node == nullptr || name == nullptr) {
        return 0;
    }
    return Table().ElementHandle(NextElementNamed(node->children, name));
}

QEDOM_HANDLE QEDOM_FindNextChild(QEDOM_HANDLE element, const char* name) {
    xmlNodePtr node = Table().Element(element);
    if (node == nullptr || name == nullptr) {
        return 0;
    }
    // Starting at node->next searches the element's later siblings, not its children, and skips
    // the element itself.
    return Table().ElementHandle(NextElementNamed(node->next, name));
}

QEDOM_HANDLE QEDOM_AddChildElement(QEDOM_HANDLE parent, const char* name) {
    xmlNodePtr node = Table().Element(parent);
    if (node == nullptr || !IsValidName(name)) {
        return 0;
    }
    // xmlNewChild appends the new element, without content, after the parent's existing children.
    return Table().ElementHandle(xmlNewChild(node, nullptr, Xml(name), nullptr));
}

int QEDOM_DeleteElement(QEDOM_HANDLE element) {
    xmlNodePtr node = Table().Element(element);
    if (node == nullptr) {
        return 0;
    }
    // Handles into the subtree are dropped while its nodes can still be walked, so no handle is
    // left pointing at memory that xmlFreeNode releases.
    Table().ForgetSubtree(node);
    xmlUnlinkNode(node);
    xmlFreeNode(node);
    return 1;
}

int QEDOM_GetInt(QEDOM_HANDLE element, const char* name) {
    return ReadNumber<int>(element, name, CNumber_ParseInt, "ist keine ganze Zahl", "QEDOM_GetInt");
}

double QEDOM_GetDouble(QEDOM_HANDLE element, const char* name) {
    return ReadNumber<double>(element, name, CNumber_ParseDouble, "ist keine Zahl",
                              "QEDOM_GetDouble");
}

std::optional<double> QEDOM_GetGivenDouble(QEDOM_HANDLE element, const char* name) {
    // Errors name QEDOM_GetDouble as the function, the same as a plain read.
    return ReadGivenNumber<double>(element, name, CNumber_ParseDouble, "ist keine Zahl",
                                   "QEDOM_GetDouble");
}

const char* QEDOM_GetString(QEDOM_HANDLE element, const char* name) {
    std::optional<std::string> text = AttributeText(Table().Element(element), name);
    if (!text) {
        return nullptr;
    }
    // Moving the text into the table's single scratch string keeps the returned pointer valid
    // after return; a later call replaces the text that pointer shows.
    std::string& scratch = Table().Scratch();
    scratch = std::move(*text);
    return scratch.c_str();
}

int QEDOM_GetStringP(QEDOM_HANDLE element, const char* name, char* buffer, std::size_t bufferSize) {
    if (buffer == nullptr || bufferSize == 0) {
        return 0;
    }
    const std::string text = AttributeText(Table().Element(element), name).value_or("");
    // One byte is kept for the terminator: with text "abcdef" and bufferSize 4, at most 3 bytes
    // are copied before the '\0'.
    const std::size_t length = Utf8PrefixLength(text, bufferSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int QEDOM_SetInt(QEDOM_HANDLE element, const char* name, int value) {
    return WriteAttribute(element, name, std::to_string(value));
}

int QEDOM_SetDouble(QEDOM_HANDLE element, const char* name, double value) {
    // The throw happens only when the element and name exist; with either missing, 0 is returned
    // and nothing is written.
    if (!std::isfinite(value)) {
        // A result that is no number must not reach the document as if it were one.
        xmlNodePtr node = Table().Element(element);
        if (node != nullptr && name != nullptr) {
            ThrowBadValue(node, name, "erhält keine endliche Zahl", CNumber_FormatDouble(value),
                          "QEDOM_SetDouble");
        }
        return 0;
    }
    return WriteAttribute(element, name, CNumber_FormatDouble(value));
}

int QEDOM_SetString(QEDOM_HANDLE element, const char* name, const char* value) {
    // A null value is written as an empty attribute.
    return WriteAttribute(element, name, value != nullptr ? value : "");
}

int QEDOM_SetBinData(QEDOM_HANDLE element, const char* name, int length, const void* data,
                     int /*flag*/) {
    // A negative length is refused, but length 0 with null data is accepted and stores an empty
    // block.
    if (length < 0 || (length > 0 && data == nullptr)) {
        return 0;
    }
    return WriteAttribute(
        element, name,
        Base64Encode(static_cast<const unsigned char*>(data), static_cast<std::size_t>(length)));
}

int QEDOM_GetBinDataLength(QEDOM_HANDLE element, const char* name) {
    const auto bytes = ReadBinData(element, name, "QEDOM_GetBinDataLength");
    // A missing attribute gives 0, the same as an empty block.
    return bytes ? static_cast<int>(bytes->size()) : 0;
}

int QEDOM_LoadFileFromAttr(QEDOM_HANDLE element, const char* name, const char* fileName) {
    if (fileName == nullptr) {
        return 0;
    }
    // The file is created or truncated only after the block has been decoded, so a missing
    // attribute leaves any existing file untouched.
    const auto bytes = ReadBinData(element, name, "QEDOM_LoadFileFromAttr");
    if (!bytes) {
        return 0;
    }
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()),
              static_cast<std::streamsize>(bytes->size()));
    out.close();
    // The stream is tested after close, so a failure to open, write or close gives 0, even if part
    // of the file has been written.
    return out ? 1 : 0;
}

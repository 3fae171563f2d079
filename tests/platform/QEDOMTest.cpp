/*
 * Tests the QEDOM interface, in which parsed documents and their elements are integer handles and
 * 0 stands for "none". A document is parsed from text or loaded from a file, its elements are
 * walked by name, and typed attributes are read and written. Byte blocks are stored as base64, and
 * documents are saved and loaded again. Bad handles, bad names, bad numbers, oversized documents
 * and entity declarations must fail by returning 0, nullptr or an empty string, or by throwing
 * C1Exception. The Doc wrapper and the two helpers only cut repetition: Doc parses and frees, and
 * GetStringP adds a guard byte behind the caller's buffer.
 */
#include "platform/QEDOM.h"
#include "platform/C1Exception.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

// A parsed document that is freed with the test.
class Doc {
public:
    // A failed parse leaves handle at 0 and the message in error, so tests assert on handle first
    // and print error as the reason.
    explicit Doc(const std::string& xml, const std::string& name = "test.xml") {
        handle = QEDOM_ParseDocument(xml, name, error);
    }
    // Runs even when parsing failed; freeing handle 0 is a no-op, as
    // HandleZeroAndWrongKindsAreHarmless checks.
    ~Doc() { QEDOM_FreeDocument(handle); }
    // Copies are forbidden because two copies would free the same handle twice.
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;

    // Yields 0 for a failed parse, since the root of document 0 is 0.
    QEDOM_HANDLE Root() const { return QEDOM_GetRootElement(handle); }

    QEDOM_HANDLE handle = 0;
    std::string error;
};

// FindNextChild continues from the given element to its next sibling of the same name, so the loop
// visits each same-named child once and ends on 0.
int CountChildren(QEDOM_HANDLE parent, const char* name) {
    int n = 0;
    for (QEDOM_HANDLE e = QEDOM_FindFirstChild(parent, name); e != 0;
         e = QEDOM_FindNextChild(e, name)) {
        ++n;
    }
    return n;
}

// Checks that QEDOM_GetStringP writes at most `size` bytes, terminator included. With size 5 the
// vector holds 6 bytes and index 5 must still be 'X' afterwards.
std::string GetStringP(QEDOM_HANDLE element, const char* name, std::size_t size) {
    std::vector<char> buffer(size + 1, 'X'); // one guard byte past the given size
    QEDOM_GetStringP(element, name, buffer.data(), size);
    EXPECT_EQ(buffer[size], 'X') << "wrote past the buffer";
    // Relies on GetStringP having written a terminating zero inside the first `size` bytes; a size
    // of 0 would read the guard and beyond.
    return std::string(buffer.data());
}

} // namespace

TEST(QEDOM, WalksChildrenByNameInDocumentOrder) {
    // The other children, the comment and the text between the a elements must all be skipped by
    // the walk, and the grandchild c must not be reached.
    Doc doc("<root><a n='1'/><b/><!-- note --><a n='2'>text<c/></a><a n='3'/></root>");
    ASSERT_NE(doc.handle, 0) << doc.error;
    const QEDOM_HANDLE root = doc.Root();
    ASSERT_NE(root, 0);
    std::vector<int> seen;
    for (QEDOM_HANDLE a = QEDOM_FindFirstChild(root, "a"); a != 0;
         a = QEDOM_FindNextChild(a, "a")) {
        seen.push_back(QEDOM_GetInt(a, "n"));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CountChildren(root, "b"), 1);
    EXPECT_EQ(CountChildren(root, "c"), 0) << "grandchildren are not children";
    EXPECT_EQ(CountChildren(root, "A"), 0) << "names compare case-sensitively";
    // The same element always has the same handle.
    EXPECT_EQ(QEDOM_FindFirstChild(root, "b"), QEDOM_FindFirstChild(root, "b"));
}

// The readers pass lookups on without testing them: element 0 must be harmless.
TEST(QEDOM, HandleZeroAndWrongKindsAreHarmless) {
    Doc doc("<root v='5'><a/></root>");
    const QEDOM_HANDLE root = doc.Root();
    char buffer[8] = "junk";
    // Tries handle 0, a document handle where an element is expected, a negative number, and a
    // number that no document has handed out.
    for (QEDOM_HANDLE h : {QEDOM_HANDLE{0}, doc.handle, QEDOM_HANDLE{-7}, QEDOM_HANDLE{999999}}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(QEDOM_FindFirstChild(h, "a"), 0);
        EXPECT_EQ(QEDOM_FindNextChild(h, "a"), 0);
        EXPECT_EQ(QEDOM_GetInt(h, "v"), 0);
        EXPECT_EQ(QEDOM_GetDouble(h, "v"), 0.0);
        EXPECT_EQ(QEDOM_GetString(h, "v"), nullptr);
        EXPECT_EQ(QEDOM_GetStringP(h, "v", buffer, sizeof buffer), 0);
        // The buffer held "junk" before, so a failed lookup must still write an empty string into
        // it.
        EXPECT_STREQ(buffer, "");
        EXPECT_EQ(QEDOM_SetInt(h, "v", 1), 0);
        EXPECT_EQ(QEDOM_AddChildElement(h, "x"), 0);
        EXPECT_EQ(QEDOM_DeleteElement(h), 0);
        EXPECT_EQ(QEDOM_GetBinDataLength(h, "v"), 0);
    }
    // An element handle is no document handle.
    EXPECT_EQ(QEDOM_GetRootElement(root), 0);
    EXPECT_STREQ(QEDOM_GetCompleteFileName(root), "");
    EXPECT_STREQ(QEDOM_GetCompleteFileName(0), "");
    EXPECT_EQ(QEDOM_GetRootElement(0), 0);
    QEDOM_FreeDocument(0);
    // Root still reads v=5 on the next line, which shows this call did not free the document.
    QEDOM_FreeDocument(root); // not a document: ignored
    EXPECT_EQ(QEDOM_GetInt(root, "v"), 5);
    // Null names are refused, not dereferenced.
    EXPECT_EQ(QEDOM_FindFirstChild(root, nullptr), 0);
    // A null name gives the same 0 as a missing attribute.
    EXPECT_EQ(QEDOM_GetInt(root, nullptr), 0);
    EXPECT_EQ(QEDOM_SetInt(root, nullptr, 1), 0);
}

TEST(QEDOM, HandlesOfAFreedDocumentStayInvalid) {
    QEDOM_HANDLE oldDoc = 0;
    QEDOM_HANDLE oldRoot = 0;
    QEDOM_HANDLE oldChild = 0;
    {
        Doc doc("<root><a v='1'/></root>");
        oldDoc = doc.handle;
        oldRoot = doc.Root();
        oldChild = QEDOM_FindFirstChild(oldRoot, "a");
        ASSERT_NE(oldChild, 0);
    }
    // A new document of the same shape must not take over the old numbers.
    Doc fresh("<root><a v='2'/></root>");
    const QEDOM_HANDLE newChild = QEDOM_FindFirstChild(fresh.Root(), "a");
    // Each stale number is compared against every live one, because a reused number would silently
    // read the new document.
    for (QEDOM_HANDLE stale : {oldDoc, oldRoot, oldChild}) {
        EXPECT_NE(stale, fresh.handle);
        EXPECT_NE(stale, fresh.Root());
        EXPECT_NE(stale, newChild);
    }
    EXPECT_EQ(QEDOM_GetRootElement(oldDoc), 0);
    EXPECT_EQ(QEDOM_FindFirstChild(oldRoot, "a"), 0);
    // Would read 2 if the old child's number pointed into the fresh document.
    EXPECT_EQ(QEDOM_GetInt(oldChild, "v"), 0);
    EXPECT_EQ(QEDOM_GetInt(newChild, "v"), 2);
}

TEST(QEDOM, DeleteElementRemovesItsSubtreeAndItsHandles) {
    Doc doc("<root><result><geometrie t='1'/></result><input/></root>");
    const QEDOM_HANDLE root = doc.Root();
    const QEDOM_HANDLE result = QEDOM_FindFirstChild(root, "result");
    const QEDOM_HANDLE geometrie = QEDOM_FindFirstChild(result, "geometrie");
    // Returns 1 once; the second delete of the same element below returns 0.
    EXPECT_EQ(QEDOM_DeleteElement(result), 1);
    EXPECT_EQ(QEDOM_FindFirstChild(root, "result"), 0);
    EXPECT_NE(QEDOM_FindFirstChild(root, "input"), 0);
    // The grandchild's handle dies with its deleted parent, so reading it gives 0 like any invalid
    // handle.
    EXPECT_EQ(QEDOM_GetInt(geometrie, "t"), 0);
    EXPECT_EQ(QEDOM_DeleteElement(result), 0) << "a deleted element cannot be deleted twice";
    EXPECT_EQ(QEDOM_DeleteElement(geometrie), 0);
}

TEST(QEDOM, MissingAttributesGiveZeroOrEmpty) {
    Doc doc("<root empty='' blank='  '/>");
    const QEDOM_HANDLE root = doc.Root();
    EXPECT_EQ(QEDOM_GetInt(root, "none"), 0);
    EXPECT_EQ(QEDOM_GetDouble(root, "none"), 0.0);
    EXPECT_EQ(QEDOM_GetString(root, "none"), nullptr);
    EXPECT_EQ(GetStringP(root, "none", 10), "");
    // An empty value reads as 0 without an error, unlike a value such as 'abc', which throws in
    // the next test.
    EXPECT_EQ(QEDOM_GetInt(root, "empty"), 0);
    EXPECT_EQ(QEDOM_GetDouble(root, "blank"), 0.0);
    // Missing and empty differ only in GetString: nullptr for missing, an empty string for a value
    // of ''.
    ASSERT_NE(QEDOM_GetString(root, "empty"), nullptr);
    EXPECT_STREQ(QEDOM_GetString(root, "empty"), "");
}

// An attribute's value reads as written, whatever it is made of: plain text, character and
// predefined entity references, an empty value, a default of the document type's list;
// an attribute of a namespace is not the attribute without one.
TEST(QEDOM, AttributeValuesReadAsWritten) {
    // The ATTLIST default gives d a value although r does not write it. The attribute n:x, bound
    // to a namespace, must not be found under the plain name x.
    Doc doc("<!DOCTYPE r [<!ATTLIST r d CDATA 'vorgabe' e CDATA ''>]>"
            "<r xmlns:n='urn:n' a='12.5' b='A &amp; B &#x3b3;&lt;' c='' n:x='1' y='2 &#38; 3'/>");
    ASSERT_NE(doc.Root(), 0) << doc.error;
    const struct {
        const char* name;
        const char* expected; // nullptr: no such attribute
    } cases[] = {{"a", "12.5"}, {"b", "A & B \u03b3<"}, {"c", ""},      {"d", "vorgabe"},
                 {"e", ""},     {"x", nullptr},         {"y", "2 & 3"}, {"z", nullptr}};
    for (const auto& c : cases) {
        const char* text = QEDOM_GetString(doc.Root(), c.name);
        if (c.expected == nullptr) {
            EXPECT_EQ(text, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_STREQ(text, c.expected) << c.name;
    }
    // The same value read as a number, not only as text.
    EXPECT_EQ(QEDOM_GetDouble(doc.Root(), "a"), 12.5);
}

TEST(QEDOM, ReadsNumbersAndRefusesTextThatIsNone) {
    // ' 3 ' shows surrounding blanks are ignored, and whole='2.0' that a whole number written with
    // a fraction still reads as int.
    Doc doc("<gruppe phi='32.5' nr=' 3 ' neg='-1e-2' whole='2.0' comma='1,5' word='abc' "
            "frac='2.5' huge='1e999'/>");
    const QEDOM_HANDLE g = doc.Root();
    EXPECT_DOUBLE_EQ(QEDOM_GetDouble(g, "phi"), 32.5);
    EXPECT_EQ(QEDOM_GetInt(g, "nr"), 3);
    EXPECT_DOUBLE_EQ(QEDOM_GetDouble(g, "neg"), -0.01);
    EXPECT_EQ(QEDOM_GetInt(g, "whole"), 2);
    EXPECT_DOUBLE_EQ(QEDOM_GetDouble(g, "nr"), 3.0);
    // Given or not: a missing or blank attribute reads 0 and is not given.
    Doc leer("<g blank=' \t' zero='0'/>");
    // GetGivenDouble separates "not given" (missing or blank, nullopt) from a written 0.
    EXPECT_EQ(QEDOM_GetGivenDouble(leer.Root(), "missing"), std::nullopt);
    EXPECT_EQ(QEDOM_GetGivenDouble(leer.Root(), "blank"), std::nullopt);
    EXPECT_EQ(QEDOM_GetGivenDouble(leer.Root(), "zero"), 0.0);
    EXPECT_EQ(QEDOM_GetGivenDouble(g, "nr"), 3.0);
    // Text that is no number still throws here instead of counting as not given.
    EXPECT_THROW(QEDOM_GetGivenDouble(g, "word"), C1Exception);
    struct Bad {
        const char* attribute;
        bool asInt;
    };
    // comma and word are no numbers, frac and phi have a fraction where an int is asked for, and
    // huge is beyond the range of double.
    for (const Bad& bad : {Bad{"comma", false}, Bad{"word", false}, Bad{"frac", true},
                           Bad{"huge", false}, Bad{"phi", true}}) {
        SCOPED_TRACE(bad.attribute);
        try {
            // The cast only gives both branches of the conditional the same type; the call either
            // throws or falls through to ADD_FAILURE.
            bad.asInt ? QEDOM_GetInt(g, bad.attribute)
                      : static_cast<int>(QEDOM_GetDouble(g, bad.attribute));
            ADD_FAILURE() << "no error";
        } catch (const C1Exception& e) {
            // The message names the attribute and its element.
            EXPECT_NE(e.text.find(std::string("'") + bad.attribute + "'"), std::string::npos)
                << e.text;
            EXPECT_NE(e.text.find("'gruppe'"), std::string::npos) << e.text;
            // Each of these errors carries code 1.
            EXPECT_EQ(e.code, 1);
        }
    }
}

namespace {
// A numeric punctuation with a decimal comma, as a German process locale would have.
struct CommaPunct : std::numpunct<char> {
    // Makes numeric formatting and parsing under the global locale use ',' instead of '.'.
    char do_decimal_point() const override { return ','; }
};
} // namespace

TEST(QEDOM, NumbersIgnoreTheProcessLocale) {
    // std::locale::global returns the previous locale, which is restored at the end. All checks
    // between are EXPECT, so the restoring line is always reached.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaPunct));
    Doc doc("<a x='1.25'/>");
    const QEDOM_HANDLE a = doc.Root();
    EXPECT_DOUBLE_EQ(QEDOM_GetDouble(a, "x"), 1.25);
    QEDOM_SetDouble(a, "y", 0.5);
    // The written text must use a point, so the document reads back the same on a machine with any
    // locale.
    EXPECT_STREQ(QEDOM_GetString(a, "y"), "0.5");
    std::locale::global(previous);
}

TEST(QEDOM, WrittenValuesReadBackExactly) {
    Doc doc("<root/>");
    const QEDOM_HANDLE child = QEDOM_AddChildElement(doc.Root(), "geometrie");
    ASSERT_NE(child, 0);
    EXPECT_EQ(QEDOM_FindFirstChild(doc.Root(), "geometrie"), child);
    // Compared with EXPECT_EQ, not EXPECT_DOUBLE_EQ, so the written text must carry enough digits
    // for 1.0 / 3.0 and 0.1 to read back as the identical double.
    for (double v : {0.1, -123456.789, 1.0 / 3.0, 1e-300, 7.0}) {
        EXPECT_EQ(QEDOM_SetDouble(child, "t_cal", v), 1);
        EXPECT_EQ(QEDOM_GetDouble(child, "t_cal"), v);
    }
    EXPECT_EQ(QEDOM_SetInt(child, "lk", -42), 1);
    EXPECT_EQ(QEDOM_GetInt(child, "lk"), -42);
    // Quotes, '<' and '&' in the value must come back unchanged after storage, as must the umlaut.
    EXPECT_EQ(QEDOM_SetString(child, "art", "STR,GEO <\"ständig\"> & mehr"), 1);
    EXPECT_STREQ(QEDOM_GetString(child, "art"), "STR,GEO <\"ständig\"> & mehr");
    // NaN and infinity have no number text to write, so SetDouble throws rather than storing one.
    EXPECT_THROW(QEDOM_SetDouble(child, "t", std::nan("")), C1Exception);
    EXPECT_THROW(QEDOM_SetDouble(child, "t", std::numeric_limits<double>::infinity()), C1Exception);
    EXPECT_EQ(QEDOM_AddChildElement(doc.Root(), "bad name"), 0);
    // "\xC3" is a UTF-8 lead byte without its continuation byte.
    EXPECT_EQ(QEDOM_SetString(child, "bad", "\xC3"), 0) << "no broken UTF-8 in the document";
}

TEST(QEDOM, GetStringPRespectsTheCallersBuffer) {
    // "Schluff, tonig" with an umlaut: S c h l \xC3\xBC f f
    Doc doc("<a bez='Schl\xC3\xBC"
            "ff'/>");
    const QEDOM_HANDLE a = doc.Root();
    EXPECT_EQ(GetStringP(a, "bez", 100), "Schl\xC3\xBC"
                                         "ff");
    EXPECT_EQ(GetStringP(a, "bez", 5), "Schl");         // 4 bytes + zero; the umlaut would not fit
    EXPECT_EQ(GetStringP(a, "bez", 6), "Schl");         // only one byte of the umlaut would fit
    EXPECT_EQ(GetStringP(a, "bez", 7), "Schl\xC3\xBC"); // the umlaut fits whole
    // Size 1 leaves room only for the terminator.
    EXPECT_EQ(GetStringP(a, "bez", 1), "");
    char one = 'X';
    EXPECT_EQ(QEDOM_GetStringP(a, "bez", &one, 0), 0);
    EXPECT_EQ(one, 'X') << "a buffer of size 0 is not touched";
}

TEST(QEDOM, ByteBlocksAreStoredAsBase64) {
    TempDir dir;
    Doc doc("<root><rtfFiles vardef='e1xydGYxfQ=='/></root>");
    const QEDOM_HANDLE rtf = QEDOM_FindFirstChild(doc.Root(), "rtfFiles");
    EXPECT_EQ(QEDOM_GetBinDataLength(rtf, "vardef"), 7); // "{\rtf1}"
    EXPECT_EQ(QEDOM_GetBinDataLength(rtf, "none"), 0);

    // Each byte value from 255 down to 0 appears once, so any value lost or changed in the base64
    // round trip shows.
    std::vector<unsigned char> bytes(256);
    for (int i = 0; i < 256; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(255 - i);
    }
    EXPECT_EQ(QEDOM_SetBinData(rtf, "block", 256, bytes.data(), 1), 1);
    EXPECT_EQ(QEDOM_GetBinDataLength(rtf, "block"), 256);
    const std::string file = dir.File("block.bin");
    // Decodes the attribute and writes its bytes to the file, which is read back in binary mode to
    // compare.
    EXPECT_EQ(QEDOM_LoadFileFromAttr(rtf, "block", file.c_str()), 1);
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> back((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    EXPECT_EQ(back, bytes);

    EXPECT_EQ(QEDOM_LoadFileFromAttr(rtf, "none", dir.File("none.bin").c_str()), 0);
    // A missing attribute gives 0 and creates no file at all, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.bin")));
    // A negative length is refused before any byte is read.
    EXPECT_EQ(QEDOM_SetBinData(rtf, "neg", -1, bytes.data(), 1), 0);
    QEDOM_SetString(rtf, "broken", "not base64!");
    // The length of a value that is not valid base64 is an error, not 0, so a broken block is not
    // mistaken for an empty one.
    EXPECT_THROW(QEDOM_GetBinDataLength(rtf, "broken"), C1Exception);
}

TEST(QEDOM, LoadsAndSavesFiles) {
    TempDir dir;
    const std::string input = dir.Write(
        "in.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<root><input a='1'/></root>\n");
    std::string error;
    const QEDOM_HANDLE doc = QEDOM_LoadDocument(input, error);
    ASSERT_NE(doc, 0) << error;
    // The stored name is the absolute, lexically normalised path, not the path as passed.
    EXPECT_EQ(std::string(QEDOM_GetCompleteFileName(doc)),
              std::filesystem::absolute(input).lexically_normal().string());
    const QEDOM_HANDLE result = QEDOM_AddChildElement(QEDOM_GetRootElement(doc), "result");
    QEDOM_SetDouble(result, "t_cal", 4.25);
    const std::string output = dir.File("out.xml");
    EXPECT_EQ(QEDOM_SaveDocument(doc, output, error), 1) << error;
    // A successful save must leave no file named with the added ".part" beside the output.
    EXPECT_FALSE(std::filesystem::exists(output + ".part"));
    // The folder "missing" does not exist, so the save fails and the message names the path.
    EXPECT_EQ(QEDOM_SaveDocument(doc, dir.File("missing/out.xml"), error), 0);
    EXPECT_NE(error.find("missing/out.xml"), std::string::npos) << error;
    // Handle 0 cannot be saved.
    EXPECT_EQ(QEDOM_SaveDocument(0, output, error), 0);
    QEDOM_FreeDocument(doc);

    // The saved file is loaded again to show that both the added result and the original input
    // survived.
    const QEDOM_HANDLE again = QEDOM_LoadDocument(output, error);
    ASSERT_NE(again, 0) << error;
    const QEDOM_HANDLE root = QEDOM_GetRootElement(again);
    EXPECT_EQ(QEDOM_GetDouble(QEDOM_FindFirstChild(root, "result"), "t_cal"), 4.25);
    EXPECT_EQ(QEDOM_GetInt(QEDOM_FindFirstChild(root, "input"), "a"), 1);
    QEDOM_FreeDocument(again);
}

TEST(QEDOM, LoadErrorsNameTheFileLineAndColumn) {
    TempDir dir;
    std::string error;
    const std::string missing = dir.File("missing.xml");
    EXPECT_EQ(QEDOM_LoadDocument(missing, error), 0);
    EXPECT_NE(error.find(missing), std::string::npos) << error;

    // The closing tag in line 3 does not match the open <b> of line 2.
    const std::string broken = dir.Write("broken.xml", "<a>\n<b>\n</a>\n");
    EXPECT_EQ(QEDOM_LoadDocument(broken, error), 0);
    EXPECT_NE(error.find(broken), std::string::npos) << error;
    EXPECT_NE(error.find("Zeile 3"), std::string::npos) << error;
    EXPECT_NE(error.find("Spalte "), std::string::npos) << error;

    EXPECT_EQ(QEDOM_LoadDocument(dir.File(""), error), 0) << "a folder is no document";
    const std::string empty = dir.Write("empty.xml", "");
    // An empty file is refused like a missing one, with its path in the message.
    EXPECT_EQ(QEDOM_LoadDocument(empty, error), 0);
    EXPECT_NE(error.find(empty), std::string::npos) << error;
}

TEST(QEDOM, ReadsADocumentOfTheSizeLimitAndRefusesOneByteMore) {
    TempDir dir;
    // QEDOM_MAX_DOCUMENT_BYTES must load and one byte more must not.
    for (const std::size_t size : {QEDOM_MAX_DOCUMENT_BYTES, QEDOM_MAX_DOCUMENT_BYTES + 1}) {
        // An element whose text is blanks, as long as the size asks.
        std::string text = "<a>";
        // Three bytes of "<a>", size minus 7 blanks, and four bytes of "</a>" make exactly `size`
        // bytes.
        text.append(size - text.size() - 4, ' ');
        text += "</a>";
        const std::string file = dir.Write("gross.xml", text);
        std::string error;
        const QEDOM_HANDLE doc = QEDOM_LoadDocument(file, error);
        EXPECT_EQ(doc != 0, size == QEDOM_MAX_DOCUMENT_BYTES) << size << ": " << error;
        // Only the oversized file gets the message about the 8 MiB limit, at its end.
        EXPECT_EQ(error.ends_with("ist größer als 8 MiB"), size > QEDOM_MAX_DOCUMENT_BYTES)
            << error;
        QEDOM_FreeDocument(doc);
    }
}

// No entity is expanded and nothing outside the document is read.
TEST(QEDOM, RefusesEntitiesAndExternalResources) {
    TempDir dir;
    const std::string secret = dir.Write("secret.txt", "geheim");
    // The cases declare an external entity to a local file, an entity l1 that expands l0 eight
    // times, and an external parameter entity on the loopback address. Each must make the whole
    // parse fail with a message.
    const std::string cases[] = {
        "<!DOCTYPE a [<!ENTITY x SYSTEM 'file://" + secret + "'>]><a>&x;</a>",
        "<!DOCTYPE a [<!ENTITY l0 'ha'><!ENTITY l1 '&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;'>]>"
        "<a v='&l1;'/>",
        "<!DOCTYPE a [<!ENTITY % p SYSTEM 'http://127.0.0.1:9/x.dtd'> %p;]><a/>",
    };
    for (const std::string& xml : cases) {
        Doc doc(xml);
        EXPECT_EQ(doc.handle, 0) << xml;
        EXPECT_FALSE(doc.error.empty());
    }
    // An external DTD is simply not loaded; the document itself stays readable.
    Doc withDtd("<!DOCTYPE a SYSTEM 'file://" + secret + "'><a v='1'/>");
    ASSERT_NE(withDtd.handle, 0) << withDtd.error;
    EXPECT_EQ(QEDOM_GetInt(withDtd.Root(), "v"), 1);
}

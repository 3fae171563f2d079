#pragma once

#include <string>
#include <string_view>

// The text of a document as the XML parser reads it, for the quick look before parsing
// (QEDOMPrescan.h): the parser decodes the encoding its byte order mark or its first bytes
// show, else the one its declaration names, and the limits hold on what it reads, not on
// the bytes (a '<' written "+ADw-" in UTF-7 is markup; a zero byte beside one in UTF-16
// is none).
struct QEDOMReadText {
    // The text in UTF-8 where the document is in another encoding: up to the first bytes
    // the encoding cannot read (the parser stops there too, and says so).
    std::string decoded;
    bool isDecoded = false; // false: the bytes are read as they stand (UTF-8)
    // An encoding whose text the quick look cannot read, by name; "" for none.
    std::string unreadable;
};

QEDOMReadText QEDOM_ReadText(std::string_view bytes);

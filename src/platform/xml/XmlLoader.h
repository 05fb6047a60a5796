#pragma once
// The one way outside XML text is read: pugixml's parser plus the rules of a well-formed
// document that pugixml lets pass (a single root element and nothing after it, no NUL
// character, no attribute given twice).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace boltreef::platform::xml {

// Why a text is not a well-formed document, and the byte offset where that shows.
struct XmlFault {
    std::ptrdiff_t offset = 0;
    std::string problem;  // "Start-end tags mismatch", "content after the root element <data>", ...
};

class XmlLoader {
public:
    XmlLoader() = delete;

    // Parses `text` into `document` (comments, the declaration and DOCTYPE are skipped);
    // the first fault found, if any. After a fault the document's content is unspecified.
    static std::optional<XmlFault> load(pugi::xml_document& document, std::string_view text);
};

}  // namespace boltreef::platform::xml

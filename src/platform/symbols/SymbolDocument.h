#pragma once
// One symbol document while it is read: its parsed XML and the lines of its text, so that
// every problem names the document and line.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "common/utils/LineIndex.h"
#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class SymbolDocument {
public:
    // Parses the text and checks the frame of the document: one <library> root holding only
    // <color>, <width>, <gradient>, <style> and <symbol>. Throws SymbolDocumentError.
    SymbolDocument(std::string path, std::string_view text);
    SymbolDocument(const SymbolDocument&) = delete;
    SymbolDocument& operator=(const SymbolDocument&) = delete;

    const std::string& path() const { return path_; }
    pugi::xml_node library() const { return xml_.document_element(); }

    SourceLocation where(pugi::xml_node node) const;
    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

private:
    void checkLibrary() const;

    std::string path_;
    common::utils::LineIndex lines_;
    pugi::xml_document xml_;
};

}  // namespace boltreef::platform::symbols

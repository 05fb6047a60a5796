#pragma once
// Checks and reads the attributes and content of one element of the symbol document being
// read. Every problem is a SymbolDocumentError naming the document, line and element.
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/symbols/SymbolDocument.h"
#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class ElementReader {
public:
    using Names = std::span<const std::string_view>;

    // The document that the elements handed to this reader belong to.
    void setDocument(const SymbolDocument& document) { document_ = &document; }

    SourceLocation where(pugi::xml_node node) const { return document_->where(node); }
    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const { document_->fail(node, problem); }
    [[noreturn]] static void fail(const SourceLocation& at, const std::string& problem);
    static std::string tag(pugi::xml_node node);  // "<circle>"

    // Every attribute must be one of `own` or of the shared sets.
    void checkAttributes(pugi::xml_node node, std::initializer_list<std::string_view> own, Names shared = {},
                         Names moreShared = {}) const;
    void noText(pugi::xml_node node) const;
    void noChildren(pugi::xml_node node) const;

    std::string required(pugi::xml_node node, const char* name) const;
    double number(pugi::xml_node node, const char* name, std::string_view text) const;
    double number(pugi::xml_node node, const char* name, double fallback) const;
    double requiredNumber(pugi::xml_node node, const char* name) const;
    int integer(pugi::xml_node node, const char* name, int minimum,
                int maximum = std::numeric_limits<int>::max()) const;
    bool boolean(pugi::xml_node node, const char* name, bool fallback) const;
    // A list of numbers ("x,y x,y ..."); `count` 0 takes any length.
    std::vector<double> numbers(pugi::xml_node node, const char* name, std::size_t count) const;
    // "points": at least `minimum` x,y pairs.
    std::vector<double> points(pugi::xml_node node, std::size_t minimum) const;

    // Names are letters, digits, '_' and '-', starting with a letter or '_'.
    void checkName(pugi::xml_node node, const std::string& name, const char* what) const;

private:
    const SymbolDocument* document_ = nullptr;
};

}  // namespace boltreef::platform::symbols

#pragma once
// The paint resources of symbol documents (<color>, <width>, <gradient>, <style>) and the
// paint attributes that use them (fill, stroke, width, style, cap, join).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/symbols/ElementReader.h"
#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class PaintReader {
public:
    // Colours, widths and gradients go into `set`; styles stay with the reader.
    PaintReader(const ElementReader& in, SymbolSet& set) : in_(in), set_(set) {}

    void readColour(pugi::xml_node node);
    void readWidth(pugi::xml_node node);
    void readGradient(pugi::xml_node node);
    void readStyle(pugi::xml_node node);

    // "#rgb", "#rrggbb", "#rrggbbaa", "name" or "name/alpha".
    Colour colour(pugi::xml_node node, const char* attribute, std::string_view text) const;
    // The fill, stroke, width, style, cap and join of a primitive; refuses one that draws nothing.
    void paint(pugi::xml_node node, Primitive& primitive) const;

private:
    // A named paint preset (<style>): every part is optional and overrides the defaults.
    struct Style {
        std::optional<Fill> fill;
        std::optional<Stroke> stroke;  // colour (enabled or "none")
        std::optional<double> width;
        std::optional<Stroke::Cap> cap;
        std::optional<Stroke::Join> join;
    };

    static bool parseHex(std::string_view text, Colour& out);
    void define(pugi::xml_node node, const std::string& name, const char* what);
    Fill fill(pugi::xml_node node, std::string_view text) const;
    double width(pugi::xml_node node, std::string_view text) const;
    Stroke strokeColour(pugi::xml_node node, std::string_view text) const;
    Stroke::Cap cap(pugi::xml_node node, std::string_view text) const;
    Stroke::Join join(pugi::xml_node node, std::string_view text) const;

    const ElementReader& in_;
    SymbolSet& set_;
    std::map<std::string, Style, std::less<>> styles_;
    std::map<std::string, SourceLocation, std::less<>> definedAt_;  // colours, widths, gradients, styles
};

}  // namespace boltreef::platform::symbols

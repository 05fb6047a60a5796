/*
 * Turns the paint elements of symbol documents into stored values and resolves a primitive's paint
 * attributes against them. The read methods claim a name through define, then store the result:
 * colours, widths and gradients in the shared SymbolSet, styles in the reader itself. References
 * are resolved to values as soon as they are met, so a resource has to be read before the
 * gradient, style or primitive that names it. paint then layers defaults, style and the node's own
 * attributes into the final fill and stroke. Errors go through in_.fail, and the code after such a
 * call relies on it not returning.
 */
#include "platform/symbols/PaintReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace boltreef::platform::symbols {

// Returns false without touching out when the text is no hex colour, which lets colour go on to
// try the same text as a name.
bool PaintReader::parseHex(std::string_view text, Colour& out) {
    if (text.size() < 2 || text[0] != '#') return false;
    std::string_view digits = text.substr(1);
    // from_chars would stop quietly at a bad character, so all digits are checked first. The cast
    // matters because isxdigit is undefined for negative char values.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    std::uint32_t value = 0;
    switch (digits.size()) {
        case 3:
        case 6:
        case 8:
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            break;
        default:
            return false;
    }
    if (digits.size() == 3) {
        // Multiplying a digit by 0x11 doubles it, so "#fa3" becomes 0xFF0000 + 0xAA00 + 0x33 =
        // 0xFFAA33.
        out.rgb = ((value >> 8 & 0xF) * 0x110000) | ((value >> 4 & 0xF) * 0x1100) | ((value & 0xF) * 0x11);
        out.alpha = 1;
    } else if (digits.size() == 6) {
        out.rgb = value;
        out.alpha = 1;
    } else {
        // The lowest byte is the alpha: "#ff000080" gives rgb 0xFF0000 and alpha 128 / 255, about
        // 0.5.
        out.rgb = value >> 8;
        out.alpha = static_cast<double>(value & 0xFF) / 255.0;
    }
    return true;
}

void PaintReader::define(pugi::xml_node node, const std::string& name, const char* what) {
    in_.checkName(node, name, what);
    // emplace keeps the first entry when the name is taken, so the message can point at the
    // earlier definition, whichever kind of resource it was.
    auto [it, inserted] = definedAt_.emplace(name, in_.where(node));
    if (!inserted)
        in_.fail(node, std::string(what) + " \"" + name + "\" is already defined in " + it->second.document +
                           ", line " + std::to_string(it->second.line) +
                           " (colours, widths, gradients and styles share one set of names)");
}

// Tries hex notation first, then a colour name with an optional opacity after the first slash. The
// attribute name serves the error messages only.
Colour PaintReader::colour(pugi::xml_node node, const char* attribute, std::string_view text) const {
    Colour out;
    if (parseHex(text, out)) return out;
    std::string_view name = text;
    double alpha = 1;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        name = text.substr(0, slash);
        alpha = in_.number(node, attribute, text.substr(slash + 1));
        if (alpha < 0 || alpha > 1) in_.fail(node, "opacity after '/' in \"" + std::string(text) + "\" must be 0..1");
    }
    auto it = set_.colours.find(std::string(name));
    if (it == set_.colours.end())
        in_.fail(node, "unknown colour \"" + std::string(name) + "\" in attribute \"" + attribute + "\" of " +
                           ElementReader::tag(node));
    out = it->second;
    // The opacity scales the colour's own alpha instead of replacing it: a colour stored with
    // alpha 0.5 and used as "name/0.5" ends up at 0.25.
    out.alpha *= alpha;
    return out;
}

Fill PaintReader::fill(pugi::xml_node node, std::string_view text) const {
    Fill out;
    if (text == "none") return out;
    // Colours and gradients share one set of names, so a gradient found here cannot hide a colour
    // of the same name.
    if (auto it = set_.gradients.find(std::string(text)); it != set_.gradients.end()) {
        out.kind = Fill::Kind::Gradient;
        out.gradient = it->second;
        return out;
    }
    out.kind = Fill::Kind::Solid;
    out.colour = colour(node, "fill", text);
    return out;
}

double PaintReader::width(pugi::xml_node node, std::string_view text) const {
    if (auto it = set_.widths.find(std::string(text)); it != set_.widths.end()) return it->second;
    // Decides which error a bad value gets: text starting with a digit or dot is parsed as a
    // number, anything else is reported as an unknown width name.
    const bool looksNumeric = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.');
    if (!looksNumeric) in_.fail(node, "unknown width \"" + std::string(text) + "\" on " + ElementReader::tag(node));
    const double value = in_.number(node, "width", text);
    if (value < 0) in_.fail(node, "attribute \"width\" of " + ElementReader::tag(node) + " must not be negative");
    return value;
}

// Fills in only enabled and colour; width, cap and join keep their defaults, so callers must not
// take those from the result.
Stroke PaintReader::strokeColour(pugi::xml_node node, std::string_view text) const {
    Stroke stroke;
    if (text == "none") return stroke;
    // Without this test a gradient name would fall through to colour and be reported as an unknown
    // colour.
    if (set_.gradients.count(std::string(text)))
        in_.fail(node, "strokes take a colour, not the gradient \"" + std::string(text) + "\"");
    stroke.enabled = true;
    stroke.colour = colour(node, "stroke", text);
    return stroke;
}

Stroke::Cap PaintReader::cap(pugi::xml_node node, std::string_view text) const {
    // "none" here means a line end without a cap; the stroke itself is switched off by
    // stroke="none".
    if (text == "round") return Stroke::Cap::Round;
    if (text == "square") return Stroke::Cap::Square;
    if (text == "none") return Stroke::Cap::None;
    in_.fail(node, "attribute \"cap\" must be round, square or none");
}

Stroke::Join PaintReader::join(pugi::xml_node node, std::string_view text) const {
    if (text == "round") return Stroke::Join::Round;
    if (text == "miter") return Stroke::Join::Miter;
    if (text == "bevel") return Stroke::Join::Bevel;
    in_.fail(node, "attribute \"join\" must be round, miter or bevel");
}

void PaintReader::readColour(pugi::xml_node node) {
    in_.checkAttributes(node, {"name", "value"});
    in_.noChildren(node);
    const std::string name = in_.required(node, "name");
    // The name is claimed before the value is parsed, so a duplicate is reported ahead of a bad
    // value.
    define(node, name, "colour");
    Colour value;
    if (!parseHex(in_.required(node, "value"), value))
        in_.fail(node, "colour value must be #rgb, #rrggbb or #rrggbbaa, not \"" +
                           std::string(node.attribute("value").value()) + "\"");
    set_.colours[name] = value;
}

void PaintReader::readWidth(pugi::xml_node node) {
    in_.checkAttributes(node, {"name", "value"});
    in_.noChildren(node);
    const std::string name = in_.required(node, "name");
    define(node, name, "width");
    const double value = in_.requiredNumber(node, "value");
    // Zero is accepted as a width.
    if (value < 0) in_.fail(node, "a width must not be negative");
    set_.widths[name] = value;
}

void PaintReader::readGradient(pugi::xml_node node) {
    in_.checkAttributes(node, {"name", "type", "angle", "cx", "cy", "r", "fx", "fy"});
    in_.noText(node);
    // The gradient is filled in locally and enters the set only at the end, once its type,
    // geometry and stops have passed their checks.
    auto gradient = std::make_shared<Gradient>();
    gradient->name = in_.required(node, "name");
    define(node, gradient->name, "gradient");
    const std::string type = in_.required(node, "type");
    if (type == "linear") {
        gradient->type = Gradient::Type::Linear;
        // Attributes of the other gradient type are refused instead of ignored, so a mistaken type
        // shows up as an error.
        for (const char* radialOnly : {"cx", "cy", "r", "fx", "fy"})
            if (node.attribute(radialOnly))
                in_.fail(node, std::string("a linear gradient has no \"") + radialOnly + "\"");
        gradient->angle = in_.number(node, "angle", 90.0);
    } else if (type == "radial") {
        gradient->type = Gradient::Type::Radial;
        if (node.attribute("angle")) in_.fail(node, "a radial gradient has no \"angle\"");
        // Centre, radius and focus are fractions of the painted shape's box; the defaults give a
        // circle that touches the box's edges.
        gradient->cx = in_.number(node, "cx", 0.5);
        gradient->cy = in_.number(node, "cy", 0.5);
        gradient->r = in_.number(node, "r", 0.5);
        // The focus defaults to the centre just read, so moving only cx and cy moves both
        // together.
        gradient->fx = in_.number(node, "fx", gradient->cx);
        gradient->fy = in_.number(node, "fy", gradient->cy);
        // SymbolBuilder divides by r to place the focus, so zero must not get through.
        if (gradient->r <= 0) in_.fail(node, "a radial gradient needs r > 0");
    } else {
        in_.fail(node, "gradient type must be linear or radial, not \"" + type + "\"");
    }
    for (pugi::xml_node stop : node.children()) {
        if (stop.type() != pugi::node_element) continue;
        if (std::string_view(stop.name()) != "stop")
            in_.fail(stop, "unknown element " + ElementReader::tag(stop) + " in <gradient>");
        in_.checkAttributes(stop, {"offset", "color"});
        in_.noChildren(stop);
        GradientStop s;
        s.offset = in_.requiredNumber(stop, "offset");
        if (s.offset < 0 || s.offset > 1) in_.fail(stop, "stop offset must be 0..1");
        // Equal offsets are allowed and make a hard edge: 0, 0.5, 0.5, 1 passes, while 0, 0.6, 0.5
        // is refused.
        if (!gradient->stops.empty() && s.offset < gradient->stops.back().offset)
            in_.fail(stop, "stop offsets must not decrease");
        s.colour = colour(stop, "color", in_.required(stop, "color"));
        gradient->stops.push_back(s);
    }
    if (gradient->stops.size() < 2) in_.fail(node, "a gradient needs at least two <stop>s");
    set_.gradients[gradient->name] = gradient;
}

void PaintReader::readStyle(pugi::xml_node node) {
    in_.checkAttributes(node, {"name", "fill", "stroke", "width", "cap", "join"});
    in_.noChildren(node);
    const std::string name = in_.required(node, "name");
    define(node, name, "style");
    Style style;
    // Only attributes that are present set their optional. An explicit "none" is therefore stored
    // as a value, unlike a missing attribute, which leaves the default alone.
    if (auto a = node.attribute("fill")) style.fill = fill(node, a.value());
    if (auto a = node.attribute("stroke")) style.stroke = strokeColour(node, a.value());
    if (auto a = node.attribute("width")) style.width = width(node, a.value());
    if (auto a = node.attribute("cap")) style.cap = cap(node, a.value());
    if (auto a = node.attribute("join")) style.join = join(node, a.value());
    styles_[name] = style;
}

void PaintReader::paint(pugi::xml_node node, Primitive& primitive) const {
    Fill fillValue;
    Stroke stroke;
    if (auto a = node.attribute("style")) {
        auto it = styles_.find(std::string_view(a.value()));
        if (it == styles_.end()) in_.fail(node, "unknown style \"" + std::string(a.value()) + "\"");
        const Style& style = it->second;
        if (style.fill) fillValue = *style.fill;
        // This copies a whole Stroke, including its default width, cap and join, so it must come
        // before the three lines that set those from the style.
        if (style.stroke) stroke = *style.stroke;
        if (style.width) stroke.width = *style.width;
        if (style.cap) stroke.cap = *style.cap;
        if (style.join) stroke.join = *style.join;
    }
    if (auto a = node.attribute("fill")) fillValue = fill(node, a.value());
    if (auto a = node.attribute("stroke")) {
        // Only two fields are taken over, so the rest of the style's stroke survives: a style with
        // a red stroke of width 3 and stroke="blue" on the node gives a blue line of width 3.
        const Stroke colourOnly = strokeColour(node, a.value());
        stroke.enabled = colourOnly.enabled;
        stroke.colour = colourOnly.colour;
    }
    if (auto a = node.attribute("width")) stroke.width = width(node, a.value());
    if (auto a = node.attribute("cap")) stroke.cap = cap(node, a.value());
    if (auto a = node.attribute("join")) stroke.join = join(node, a.value());
    // Checked after all sources are combined, since a style may supply the paint the node lacks,
    // or the node's "none" may remove what the style gave.
    if (fillValue.kind == Fill::Kind::None && !stroke.enabled)
        in_.fail(node, ElementReader::tag(node) + " draws nothing: give it a fill, a stroke or a style");
    primitive.fill = fillValue;
    primitive.stroke = stroke;
}

}  // namespace boltreef::platform::symbols

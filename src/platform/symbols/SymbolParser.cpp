#include "platform/symbols/SymbolParser.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>
#include <stdexcept>

#include "platform/symbols/PathData.h"
#include "platform/symbols/SymbolDocumentError.h"

namespace boltreef::platform::symbols {

namespace {

// A named paint preset (<style>): every part is optional and overrides the defaults.
struct Style {
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;  // colour (enabled or "none")
    std::optional<double> width;
    std::optional<Stroke::Cap> cap;
    std::optional<Stroke::Join> join;
};

const std::set<std::string, std::less<>> PRIMITIVES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
const std::vector<std::string> NODE_ATTRIBUTES = {"name",   "x",      "y",     "rotation", "scale",
                                                  "scaleX", "scaleY", "skewX", "skewY",    "matrix",
                                                  "alpha",  "tint",   "brightness", "colorTransform", "visible"};
const std::vector<std::string> PAINT_ATTRIBUTES = {"fill", "stroke", "width", "style", "cap", "join"};

class Reader {
public:
    explicit Reader(SymbolSet& set) : set_(set) {}

    void load(const std::vector<SourceDocument>& documents) {
        docs_.reserve(documents.size());
        for (const SourceDocument& source : documents) {
            Doc& doc = docs_.emplace_back();
            doc.path = source.path;
            doc.text = source.text;
            const pugi::xml_parse_result result =
                doc.xml.load_buffer(source.text.data(), source.text.size(), pugi::parse_default, pugi::encoding_utf8);
            if (!result)
                throw SymbolDocumentError(doc.path, lineAt(doc, result.offset),
                                          std::string("XML is not well formed: ") + result.description());
            pugi::xml_node root = doc.xml.document_element();
            current_ = &doc;
            if (std::string_view(root.name()) != "library")
                fail(root, "the root element must be <library>, not <" + std::string(root.name()) + ">");
            checkAttributes(root, {});
            for (pugi::xml_node child : root.children()) {
                if (child.type() == pugi::node_element) {
                    static const std::set<std::string, std::less<>> known = {"color", "width", "gradient", "style",
                                                                             "symbol"};
                    if (!known.count(child.name())) fail(child, "unknown element <" + std::string(child.name()) + "> in <library>");
                } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                    fail(child, "text is not allowed in <library>");
                }
            }
        }
        // Names first, so that any document may use what any other defines.
        forEach("color", [this](pugi::xml_node n) { readColour(n); });
        forEach("width", [this](pugi::xml_node n) { readWidth(n); });
        forEach("gradient", [this](pugi::xml_node n) { readGradient(n); });
        forEach("style", [this](pugi::xml_node n) { readStyle(n); });
        forEach("symbol", [this](pugi::xml_node n) { readSymbol(n); });
        resolveInstances();
    }

private:
    struct Doc {
        std::string path;
        std::string_view text;
        pugi::xml_document xml;
    };

    SymbolSet& set_;
    std::vector<Doc> docs_;
    Doc* current_ = nullptr;
    std::map<std::string, Style, std::less<>> styles_;
    std::map<std::string, SourceLocation, std::less<>> definedAt_;  // colours, widths, gradients, styles

    // ---- helpers -------------------------------------------------------------------------

    static int lineAt(const Doc& doc, std::ptrdiff_t offset) {
        if (offset < 0) return 0;
        const auto end = std::min<std::size_t>(static_cast<std::size_t>(offset), doc.text.size());
        return 1 + static_cast<int>(std::count(doc.text.begin(), doc.text.begin() + end, '\n'));
    }
    SourceLocation where(pugi::xml_node node) const { return {current_->path, lineAt(*current_, node.offset_debug())}; }

    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const {
        throw SymbolDocumentError(current_->path, lineAt(*current_, node.offset_debug()), problem);
    }
    [[noreturn]] static void fail(const SourceLocation& at, const std::string& problem) {
        throw SymbolDocumentError(at.document, at.line, problem);
    }

    void forEach(const char* element, const std::function<void(pugi::xml_node)>& read) {
        for (Doc& doc : docs_) {
            current_ = &doc;
            for (pugi::xml_node child : doc.xml.document_element().children(element)) read(child);
        }
    }

    std::string tag(pugi::xml_node node) const { return "<" + std::string(node.name()) + ">"; }

    void checkAttributes(pugi::xml_node node, std::initializer_list<std::vector<std::string>> allowedSets) const {
        for (pugi::xml_attribute attribute : node.attributes()) {
            bool ok = false;
            for (const auto& allowed : allowedSets)
                ok = ok || std::find(allowed.begin(), allowed.end(), attribute.name()) != allowed.end();
            if (!ok) fail(node, "unknown attribute \"" + std::string(attribute.name()) + "\" on " + tag(node));
        }
    }

    void noText(pugi::xml_node node) const {
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
                fail(node, "text is not allowed in " + tag(node));
    }

    void noChildren(pugi::xml_node node) const {
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata ||
                child.type() == pugi::node_cdata)
                fail(node, tag(node) + " takes no content");
    }

    std::string required(pugi::xml_node node, const char* name) const {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) fail(node, tag(node) + " needs the attribute \"" + name + "\"");
        return attribute.value();
    }

    double number(pugi::xml_node node, const char* name, std::string_view text) const {
        double value = 0;
        const char* begin = text.data();
        const char* end = text.data() + text.size();
        if (begin != end && *begin == '+') ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
            fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be a number, not \"" +
                           std::string(text) + "\"");
        return value;
    }
    double number(pugi::xml_node node, const char* name, double fallback) const {
        pugi::xml_attribute attribute = node.attribute(name);
        return attribute ? number(node, name, attribute.value()) : fallback;
    }
    double requiredNumber(pugi::xml_node node, const char* name) const {
        return number(node, name, std::string_view(required(node, name)));
    }
    int integer(pugi::xml_node node, const char* name, int minimum) const {
        const std::string text = required(node, name);
        int value = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < minimum)
            fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be a whole number from " +
                           std::to_string(minimum) + ", not \"" + text + "\"");
        return value;
    }
    bool boolean(pugi::xml_node node, const char* name, bool fallback) const {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return fallback;
        const std::string_view text = attribute.value();
        if (text == "true") return true;
        if (text == "false") return false;
        fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be true or false");
    }
    std::vector<double> numbers(pugi::xml_node node, const char* name, std::size_t count) const {
        std::vector<double> values;
        try {
            values = PathData::parseNumbers(required(node, name));
        } catch (const std::invalid_argument&) {
            fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be numbers");
        }
        if (count != 0 && values.size() != count)
            fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " needs " + std::to_string(count) +
                           " numbers");
        return values;
    }
    std::vector<double> points(pugi::xml_node node, std::size_t minimum) const {
        std::vector<double> values = numbers(node, "points", 0);
        if (values.size() % 2 != 0 || values.size() < 2 * minimum)
            fail(node, "attribute \"points\" of " + tag(node) + " needs at least " + std::to_string(minimum) +
                           " x,y pairs");
        return values;
    }

    void checkName(pugi::xml_node node, const std::string& name, const char* what) const {
        const bool ok = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
                        std::all_of(name.begin(), name.end(), [](char c) {
                            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
                        });
        if (!ok) fail(node, std::string(what) + " \"" + name + "\" must be letters, digits, '_' or '-'");
    }

    void define(pugi::xml_node node, const std::string& name, const char* what) {
        checkName(node, name, what);
        auto [it, inserted] = definedAt_.emplace(name, where(node));
        if (!inserted)
            fail(node, std::string(what) + " \"" + name + "\" is already defined in " + it->second.document +
                           ", line " + std::to_string(it->second.line) +
                           " (colours, widths, gradients and styles share one set of names)");
    }

    // ---- colours, widths, gradients, styles ---------------------------------------------

    static bool parseHex(std::string_view text, Colour& out) {
        if (text.size() < 2 || text[0] != '#') return false;
        std::string_view digits = text.substr(1);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return false;
        std::uint32_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        switch (digits.size()) {
            case 3:
                out.rgb = ((value >> 8 & 0xF) * 0x110000) | ((value >> 4 & 0xF) * 0x1100) | ((value & 0xF) * 0x11);
                out.alpha = 1;
                return true;
            case 6:
                out.rgb = value;
                out.alpha = 1;
                return true;
            case 8:
                out.rgb = value >> 8;
                out.alpha = static_cast<double>(value & 0xFF) / 255.0;
                return true;
            default:
                return false;
        }
    }

    // "#rgb", "#rrggbb", "#rrggbbaa", "name" or "name/alpha".
    Colour colour(pugi::xml_node node, const char* attribute, std::string_view text) const {
        Colour out;
        if (parseHex(text, out)) return out;
        std::string_view name = text;
        double alpha = 1;
        if (const auto slash = text.find('/'); slash != std::string_view::npos) {
            name = text.substr(0, slash);
            alpha = number(node, attribute, text.substr(slash + 1));
            if (alpha < 0 || alpha > 1) fail(node, "opacity after '/' in \"" + std::string(text) + "\" must be 0..1");
        }
        auto it = set_.colours.find(std::string(name));
        if (it == set_.colours.end())
            fail(node, "unknown colour \"" + std::string(name) + "\" in attribute \"" + attribute + "\" of " + tag(node));
        out = it->second;
        out.alpha *= alpha;
        return out;
    }

    Fill fill(pugi::xml_node node, std::string_view text) const {
        Fill out;
        if (text == "none") return out;
        if (auto it = set_.gradients.find(std::string(text)); it != set_.gradients.end()) {
            out.kind = Fill::Kind::Gradient;
            out.gradient = it->second;
            return out;
        }
        out.kind = Fill::Kind::Solid;
        out.colour = colour(node, "fill", text);
        return out;
    }

    double width(pugi::xml_node node, std::string_view text) const {
        if (auto it = set_.widths.find(std::string(text)); it != set_.widths.end()) return it->second;
        const bool looksNumeric = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.');
        if (!looksNumeric) fail(node, "unknown width \"" + std::string(text) + "\" on " + tag(node));
        const double value = number(node, "width", text);
        if (value < 0) fail(node, "attribute \"width\" of " + tag(node) + " must not be negative");
        return value;
    }

    Stroke::Cap cap(pugi::xml_node node, std::string_view text) const {
        if (text == "round") return Stroke::Cap::Round;
        if (text == "square") return Stroke::Cap::Square;
        if (text == "none") return Stroke::Cap::None;
        fail(node, "attribute \"cap\" must be round, square or none");
    }
    Stroke::Join join(pugi::xml_node node, std::string_view text) const {
        if (text == "round") return Stroke::Join::Round;
        if (text == "miter") return Stroke::Join::Miter;
        if (text == "bevel") return Stroke::Join::Bevel;
        fail(node, "attribute \"join\" must be round, miter or bevel");
    }

    void readColour(pugi::xml_node node) {
        checkAttributes(node, {{"name", "value"}});
        noChildren(node);
        const std::string name = required(node, "name");
        define(node, name, "colour");
        Colour value;
        if (!parseHex(required(node, "value"), value))
            fail(node, "colour value must be #rgb, #rrggbb or #rrggbbaa, not \"" + std::string(node.attribute("value").value()) + "\"");
        set_.colours[name] = value;
    }

    void readWidth(pugi::xml_node node) {
        checkAttributes(node, {{"name", "value"}});
        noChildren(node);
        const std::string name = required(node, "name");
        define(node, name, "width");
        const double value = requiredNumber(node, "value");
        if (value < 0) fail(node, "a width must not be negative");
        set_.widths[name] = value;
    }

    void readGradient(pugi::xml_node node) {
        checkAttributes(node, {{"name", "type", "angle", "cx", "cy", "r", "fx", "fy"}});
        noText(node);
        auto gradient = std::make_shared<Gradient>();
        gradient->name = required(node, "name");
        define(node, gradient->name, "gradient");
        const std::string type = required(node, "type");
        if (type == "linear") {
            gradient->type = Gradient::Type::Linear;
            for (const char* radialOnly : {"cx", "cy", "r", "fx", "fy"})
                if (node.attribute(radialOnly)) fail(node, std::string("a linear gradient has no \"") + radialOnly + "\"");
            gradient->angle = number(node, "angle", 90.0);
        } else if (type == "radial") {
            gradient->type = Gradient::Type::Radial;
            if (node.attribute("angle")) fail(node, "a radial gradient has no \"angle\"");
            gradient->cx = number(node, "cx", 0.5);
            gradient->cy = number(node, "cy", 0.5);
            gradient->r = number(node, "r", 0.5);
            gradient->fx = number(node, "fx", gradient->cx);
            gradient->fy = number(node, "fy", gradient->cy);
            if (gradient->r <= 0) fail(node, "a radial gradient needs r > 0");
        } else {
            fail(node, "gradient type must be linear or radial, not \"" + type + "\"");
        }
        for (pugi::xml_node stop : node.children()) {
            if (stop.type() != pugi::node_element) continue;
            if (std::string_view(stop.name()) != "stop") fail(stop, "unknown element " + tag(stop) + " in <gradient>");
            checkAttributes(stop, {{"offset", "color"}});
            noChildren(stop);
            GradientStop s;
            s.offset = requiredNumber(stop, "offset");
            if (s.offset < 0 || s.offset > 1) fail(stop, "stop offset must be 0..1");
            if (!gradient->stops.empty() && s.offset < gradient->stops.back().offset)
                fail(stop, "stop offsets must not decrease");
            s.colour = colour(stop, "color", required(stop, "color"));
            gradient->stops.push_back(s);
        }
        if (gradient->stops.size() < 2) fail(node, "a gradient needs at least two <stop>s");
        set_.gradients[gradient->name] = gradient;
    }

    void readStyle(pugi::xml_node node) {
        checkAttributes(node, {{"name", "fill", "stroke", "width", "cap", "join"}});
        noChildren(node);
        const std::string name = required(node, "name");
        define(node, name, "style");
        Style style;
        if (auto a = node.attribute("fill")) style.fill = fill(node, a.value());
        if (auto a = node.attribute("stroke")) style.stroke = strokeColour(node, a.value());
        if (auto a = node.attribute("width")) style.width = width(node, a.value());
        if (auto a = node.attribute("cap")) style.cap = cap(node, a.value());
        if (auto a = node.attribute("join")) style.join = join(node, a.value());
        styles_[name] = style;
    }

    Stroke strokeColour(pugi::xml_node node, std::string_view text) const {
        Stroke stroke;
        if (text == "none") return stroke;
        if (set_.gradients.count(std::string(text))) fail(node, "strokes take a colour, not the gradient \"" + std::string(text) + "\"");
        stroke.enabled = true;
        stroke.colour = colour(node, "stroke", text);
        return stroke;
    }

    // ---- primitives and nodes ---------------------------------------------------------

    void paint(pugi::xml_node node, Primitive& primitive) const {
        Fill fillValue;
        Stroke stroke;
        if (auto a = node.attribute("style")) {
            auto it = styles_.find(std::string_view(a.value()));
            if (it == styles_.end()) fail(node, "unknown style \"" + std::string(a.value()) + "\"");
            const Style& style = it->second;
            if (style.fill) fillValue = *style.fill;
            if (style.stroke) stroke = *style.stroke;
            if (style.width) stroke.width = *style.width;
            if (style.cap) stroke.cap = *style.cap;
            if (style.join) stroke.join = *style.join;
        }
        if (auto a = node.attribute("fill")) fillValue = fill(node, a.value());
        if (auto a = node.attribute("stroke")) {
            const Stroke colourOnly = strokeColour(node, a.value());
            stroke.enabled = colourOnly.enabled;
            stroke.colour = colourOnly.colour;
        }
        if (auto a = node.attribute("width")) stroke.width = width(node, a.value());
        if (auto a = node.attribute("cap")) stroke.cap = cap(node, a.value());
        if (auto a = node.attribute("join")) stroke.join = join(node, a.value());
        if (fillValue.kind == Fill::Kind::None && !stroke.enabled)
            fail(node, tag(node) + " draws nothing: give it a fill, a stroke or a style");
        primitive.fill = fillValue;
        primitive.stroke = stroke;
    }

    static std::vector<PathCommand> polyline(const std::vector<double>& xy, bool closed) {
        std::vector<PathCommand> path;
        for (std::size_t i = 0; i < xy.size(); i += 2)
            path.push_back({i == 0 ? PathCommand::Op::MoveTo : PathCommand::Op::LineTo, 0, 0, 0, 0, xy[i], xy[i + 1]});
        if (closed) path.push_back({PathCommand::Op::Close, 0, 0, 0, 0, xy[0], xy[1]});
        return path;
    }

    Primitive primitive(pugi::xml_node node, bool bare) const {
        const std::string_view kind = node.name();
        const std::vector<std::string> bareExtras = bare ? std::vector<std::string>{"name", "alpha"} : std::vector<std::string>{};
        Primitive p;
        p.source = where(node);
        noChildren(node);
        if (kind == "path") {
            checkAttributes(node, {PAINT_ATTRIBUTES, bareExtras, {"d"}});
            p.kind = Primitive::Kind::Path;
            try {
                p.path = PathData::parse(required(node, "d"));
            } catch (const std::invalid_argument& e) {
                fail(node, std::string("bad path data: ") + e.what());
            }
        } else if (kind == "rect") {
            checkAttributes(node, {PAINT_ATTRIBUTES, bareExtras, {"x", "y", "w", "h", "r"}});
            p.kind = Primitive::Kind::Rect;
            p.x = number(node, "x", 0.0);
            p.y = number(node, "y", 0.0);
            p.w = requiredNumber(node, "w");
            p.h = requiredNumber(node, "h");
            p.cornerRadius = number(node, "r", 0.0);
            if (p.w < 0 || p.h < 0 || p.cornerRadius < 0) fail(node, "<rect> sizes must not be negative");
        } else if (kind == "circle") {
            checkAttributes(node, {PAINT_ATTRIBUTES, bareExtras, {"cx", "cy", "r"}});
            p.kind = Primitive::Kind::Circle;
            p.x = number(node, "cx", 0.0);
            p.y = number(node, "cy", 0.0);
            p.w = p.h = requiredNumber(node, "r");
            if (p.w < 0) fail(node, "<circle> radius must not be negative");
        } else if (kind == "ellipse") {
            checkAttributes(node, {PAINT_ATTRIBUTES, bareExtras, {"cx", "cy", "rx", "ry"}});
            p.kind = Primitive::Kind::Ellipse;
            p.x = number(node, "cx", 0.0);
            p.y = number(node, "cy", 0.0);
            p.w = requiredNumber(node, "rx");
            p.h = requiredNumber(node, "ry");
            if (p.w < 0 || p.h < 0) fail(node, "<ellipse> radii must not be negative");
        } else if (kind == "polygon" || kind == "polyline") {
            checkAttributes(node, {PAINT_ATTRIBUTES, bareExtras, {"points"}});
            p.kind = Primitive::Kind::Path;
            p.path = polyline(points(node, kind == "polygon" ? 3 : 2), kind == "polygon");
        } else {  // line
            checkAttributes(node, {PAINT_ATTRIBUTES, bareExtras, {"x1", "y1", "x2", "y2"}});
            p.kind = Primitive::Kind::Path;
            p.path = polyline({requiredNumber(node, "x1"), requiredNumber(node, "y1"), requiredNumber(node, "x2"),
                               requiredNumber(node, "y2")},
                              false);
        }
        paint(node, p);
        return p;
    }

    // Placement, colour transform, name and visibility shared by every node element.
    void nodeAttributes(pugi::xml_node node, Node& out) const {
        out.source = where(node);
        out.name = node.attribute("name").value();
        if (node.attribute("name")) checkName(node, out.name, "instance name");
        Placement& p = out.placement;
        if (auto m = node.attribute("matrix")) {
            for (const char* other : {"x", "y", "rotation", "scale", "scaleX", "scaleY", "skewX", "skewY"})
                if (node.attribute(other)) fail(node, std::string("\"matrix\" and \"") + other + "\" cannot be combined");
            const std::vector<double> v = numbers(node, "matrix", 6);
            p = Placement::fromMatrix(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else {
            p.x = number(node, "x", 0.0);
            p.y = number(node, "y", 0.0);
            if (node.attribute("scale") && (node.attribute("scaleX") || node.attribute("scaleY")))
                fail(node, "\"scale\" and \"scaleX\"/\"scaleY\" cannot be combined");
            p.scaleX = p.scaleY = number(node, "scale", 1.0);
            p.scaleX = number(node, "scaleX", p.scaleX);
            p.scaleY = number(node, "scaleY", p.scaleY);
            p.rotation = number(node, "rotation", 0.0);
            p.skewX = number(node, "skewX", 0.0);
            p.skewY = number(node, "skewY", 0.0);
        }
        ColourTransform& c = out.colourTransform;
        int colourKinds = 0;
        if (auto a = node.attribute("tint")) {
            ++colourKinds;
            const std::string text = a.value();
            const auto space = text.rfind(' ');
            if (space == std::string::npos) fail(node, "\"tint\" is a colour and an amount, e.g. tint=\"sand 0.5\"");
            const Colour tintColour = colour(node, "tint", text.substr(0, space));
            const double amount = number(node, "tint", std::string_view(text).substr(space + 1));
            if (amount < 0 || amount > 1) fail(node, "tint amount must be 0..1");
            c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - amount;
            c.redOffset = ((tintColour.rgb >> 16) & 0xFF) * amount;
            c.greenOffset = ((tintColour.rgb >> 8) & 0xFF) * amount;
            c.blueOffset = (tintColour.rgb & 0xFF) * amount;
        }
        if (node.attribute("brightness")) {
            ++colourKinds;
            const double b = number(node, "brightness", 0.0);
            if (b < -1 || b > 1) fail(node, "brightness must be -1..1");
            c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - std::fabs(b);
            c.redOffset = c.greenOffset = c.blueOffset = b > 0 ? 255 * b : 0;
        }
        if (node.attribute("colorTransform")) {
            ++colourKinds;
            const std::vector<double> v = numbers(node, "colorTransform", 8);
            c = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
        }
        if (colourKinds > 1) fail(node, "use only one of \"tint\", \"brightness\" and \"colorTransform\"");
        if (node.attribute("alpha")) {
            const double alpha = number(node, "alpha", 1.0);
            if (alpha < 0 || alpha > 1) fail(node, "alpha must be 0..1");
            c.alphaMultiplier *= alpha;
        }
        out.visible = boolean(node, "visible", true);
    }

    static Primitive invisibleArea(Primitive::Kind kind) {
        // Gives markers and bounds outlines their size without showing anything.
        Primitive p;
        p.kind = kind;
        p.fill.kind = Fill::Kind::Solid;
        p.fill.colour = {0x000000, 0.0};
        return p;
    }

    static Node point(const std::string& name, double x, double y, const SourceLocation& at) {
        Node n;
        n.kind = Node::Kind::Group;
        n.name = name;
        n.placement.x = x;
        n.placement.y = y;
        n.source = at;
        return n;
    }

    void markerName(pugi::xml_node node, Node& out) const {
        out.name = required(node, "name");
        checkName(node, out.name, "marker name");
        if (out.name.rfind("sh", 0) != 0) fail(node, "a shape marker's name must start with \"sh\", not \"" + out.name + "\"");
    }

    Node polygonMarker(pugi::xml_node node, const std::vector<double>& xy) const {
        Node out;
        out.kind = Node::Kind::Group;
        out.source = where(node);
        markerName(node, out);
        Primitive area = invisibleArea(Primitive::Kind::Path);
        area.path = polyline(xy, true);
        out.primitives.push_back(area);
        for (std::size_t i = 0; i < xy.size(); i += 2)
            out.children.push_back(point("p" + std::to_string(i / 2 + 1), xy[i], xy[i + 1], out.source));
        return out;
    }

    bool isContentElement(std::string_view name) const {
        static const std::set<std::string, std::less<>> content = {
            "use", "shape", "group", "point", "text", "bounds", "circleMarker", "polygonMarker", "rectMarker"};
        return content.count(name) || PRIMITIVES.count(name);
    }

    Node contentNode(pugi::xml_node node) const {
        const std::string_view kind = node.name();
        Node out;
        if (PRIMITIVES.count(kind)) {
            out.kind = Node::Kind::Shape;
            out.primitives.push_back(primitive(node, true));
            out.source = where(node);
            out.name = node.attribute("name").value();
            if (node.attribute("name")) checkName(node, out.name, "instance name");
            const double alpha = number(node, "alpha", 1.0);
            if (alpha < 0 || alpha > 1) fail(node, "alpha must be 0..1");
            out.colourTransform.alphaMultiplier = alpha;
        } else if (kind == "use") {
            checkAttributes(node, {NODE_ATTRIBUTES, {"symbol"}});
            noChildren(node);
            nodeAttributes(node, out);
            out.kind = Node::Kind::Instance;
            out.symbolName = required(node, "symbol");
        } else if (kind == "shape") {
            checkAttributes(node, {NODE_ATTRIBUTES});
            noText(node);
            nodeAttributes(node, out);
            out.kind = Node::Kind::Shape;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                if (!PRIMITIVES.count(child.name()))
                    fail(child, tag(child) + " is not a drawing primitive (path, rect, circle, ellipse, polygon, polyline, line)");
                out.primitives.push_back(primitive(child, false));
            }
            if (out.primitives.empty()) fail(node, "<shape> needs at least one drawing primitive");
        } else if (kind == "group") {
            checkAttributes(node, {NODE_ATTRIBUTES});
            nodeAttributes(node, out);
            out.kind = Node::Kind::Group;
            out.children = content(node, "<group>");
        } else if (kind == "point") {
            checkAttributes(node, {{"name", "x", "y"}});
            noChildren(node);
            const std::string name = required(node, "name");
            checkName(node, name, "point name");
            out = point(name, number(node, "x", 0.0), number(node, "y", 0.0), where(node));
        } else if (kind == "text") {
            checkAttributes(node, {NODE_ATTRIBUTES, {"w", "h", "font", "size", "color", "align", "bold", "multiline"}});
            nodeAttributes(node, out);
            out.kind = Node::Kind::Text;
            for (pugi::xml_node child : node.children())
                if (child.type() == pugi::node_element) fail(child, "<text> holds only text");
            TextSpec& t = out.text;
            t.text = node.text().get();
            t.width = requiredNumber(node, "w");
            t.height = requiredNumber(node, "h");
            t.font = node.attribute("font") ? node.attribute("font").value() : t.font;
            t.size = number(node, "size", t.size);
            if (auto a = node.attribute("color")) t.colour = colour(node, "color", a.value());
            if (auto a = node.attribute("align")) {
                t.align = a.value();
                if (t.align != "left" && t.align != "center" && t.align != "right")
                    fail(node, "align must be left, center or right");
            }
            t.bold = boolean(node, "bold", false);
            t.multiline = boolean(node, "multiline", false);
            if (t.width <= 0 || t.height <= 0 || t.size <= 0) fail(node, "<text> sizes must be positive");
        } else if (kind == "bounds") {
            checkAttributes(node, {{"x", "y", "w", "h"}});
            noChildren(node);
            out.kind = Node::Kind::Shape;
            out.name = "bounds";
            out.source = where(node);
            Primitive area = invisibleArea(Primitive::Kind::Rect);
            area.x = requiredNumber(node, "x");
            area.y = requiredNumber(node, "y");
            area.w = requiredNumber(node, "w");
            area.h = requiredNumber(node, "h");
            if (area.w <= 0 || area.h <= 0) fail(node, "<bounds> needs a positive size");
            out.primitives.push_back(area);
        } else if (kind == "circleMarker") {
            checkAttributes(node, {{"name", "cx", "cy", "r"}});
            noChildren(node);
            out.kind = Node::Kind::Group;
            out.source = where(node);
            markerName(node, out);
            const double cx = number(node, "cx", 0.0), cy = number(node, "cy", 0.0), r = requiredNumber(node, "r");
            if (r <= 0) fail(node, "<circleMarker> needs r > 0");
            Primitive area = invisibleArea(Primitive::Kind::Circle);
            area.x = cx;
            area.y = cy;
            area.w = area.h = r;
            out.primitives.push_back(area);
            out.children.push_back(point("p0", cx, cy, out.source));
            out.children.push_back(point("p1", cx + r, cy, out.source));
        } else if (kind == "polygonMarker") {
            checkAttributes(node, {{"name", "points"}});
            noChildren(node);
            out = polygonMarker(node, points(node, 3));
        } else if (kind == "rectMarker") {
            checkAttributes(node, {{"name", "x", "y", "w", "h"}});
            noChildren(node);
            const double x = requiredNumber(node, "x"), y = requiredNumber(node, "y");
            const double w = requiredNumber(node, "w"), h = requiredNumber(node, "h");
            if (w <= 0 || h <= 0) fail(node, "<rectMarker> needs a positive size");
            out = polygonMarker(node, {x, y, x + w, y, x + w, y + h, x, y + h});
        } else {
            fail(node, "unknown element <" + std::string(kind) + ">");
        }
        return out;
    }

    std::vector<Node> content(pugi::xml_node parent, const std::string& where) const {
        noText(parent);
        std::vector<Node> nodes;
        for (pugi::xml_node child : parent.children()) {
            if (child.type() != pugi::node_element) continue;
            if (!isContentElement(child.name())) fail(child, "unknown element " + tag(child) + " in " + where);
            nodes.push_back(contentNode(child));
        }
        return nodes;
    }

    // ---- symbols and timelines --------------------------------------------------------

    void readSymbol(pugi::xml_node node) {
        checkAttributes(node, {{"name", "kind", "frames"}});
        auto symbol = std::make_unique<Symbol>();
        symbol->name = required(node, "name");
        symbol->source = where(node);
        checkName(node, symbol->name, "symbol name");
        if (auto it = set_.symbols.find(symbol->name); it != set_.symbols.end())
            fail(node, "symbol \"" + symbol->name + "\" is already defined in " + it->second->source.document +
                           ", line " + std::to_string(it->second->source.line));
        const std::string kind = node.attribute("kind") ? node.attribute("kind").value() : "clip";
        if (kind == "clip") symbol->kind = Symbol::Kind::Clip;
        else if (kind == "graphic") symbol->kind = Symbol::Kind::Graphic;
        else if (kind == "button") symbol->kind = Symbol::Kind::Button;
        else fail(node, "symbol kind must be clip, graphic or button, not \"" + kind + "\"");

        if (symbol->kind == Symbol::Kind::Button) readButton(node, *symbol);
        else readTimeline(node, *symbol);
        set_.symbols[symbol->name] = std::move(symbol);
    }

    void readButton(pugi::xml_node node, Symbol& symbol) {
        if (node.attribute("frames")) fail(node, "a button has no \"frames\"; give <up>, <over>, <down>, <hit>");
        noText(node);
        static const char* STATES[] = {"up", "over", "down", "hit"};
        std::optional<Keyframe> states[4];
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const auto* it = std::find_if(std::begin(STATES), std::end(STATES),
                                          [&](const char* s) { return std::string_view(child.name()) == s; });
            if (it == std::end(STATES)) fail(child, "a button holds only <up>, <over>, <down> and <hit>, not " + tag(child));
            const auto index = static_cast<std::size_t>(it - std::begin(STATES));
            if (states[index]) fail(child, "a second " + tag(child) + " in one button");
            checkAttributes(child, {});
            Keyframe key;
            key.source = where(child);
            key.content = content(child, tag(child));
            states[index] = std::move(key);
        }
        if (!states[0]) fail(node, "a button needs an <up> state");
        for (std::size_t i = 0; i < 4; ++i) {
            Layer layer;
            layer.name = STATES[i];
            Keyframe key = states[i] ? *states[i] : *states[0];  // missing states look like "up"
            layer.keyframes.push_back(std::move(key));
            symbol.layers.push_back(std::move(layer));
        }
        symbol.totalFrames = 1;
    }

    void readTimeline(pugi::xml_node node, Symbol& symbol) {
        noText(node);
        bool hasLayers = false, hasContent = false;
        std::vector<pugi::xml_node> labels;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "layer") hasLayers = true;
            else if (name == "label") labels.push_back(child);
            else if (isContentElement(name)) hasContent = true;
            else fail(child, "unknown element " + tag(child) + " in <symbol>");
        }
        if (hasLayers && hasContent) fail(node, "a <symbol> holds either <layer>s or content, not both");
        if (hasLayers) {
            for (pugi::xml_node child : node.children("layer")) symbol.layers.push_back(readLayer(child));
        } else {
            Layer layer;
            Keyframe key;
            key.source = where(node);
            for (pugi::xml_node child : node.children()) {
                if (child.type() == pugi::node_element && std::string_view(child.name()) != "label")
                    key.content.push_back(contentNode(child));
            }
            layer.keyframes.push_back(std::move(key));
            symbol.layers.push_back(std::move(layer));
        }

        int lastFrame = 1;
        for (const Layer& layer : symbol.layers)
            if (!layer.keyframes.empty()) lastFrame = std::max(lastFrame, layer.keyframes.back().frame);
        if (node.attribute("frames")) {
            symbol.totalFrames = integer(node, "frames", 1);
            if (symbol.totalFrames < lastFrame)
                fail(node, "\"frames\" is " + std::to_string(symbol.totalFrames) + " but a keyframe starts at frame " +
                               std::to_string(lastFrame));
        } else {
            symbol.totalFrames = lastFrame;
        }
        if (symbol.kind == Symbol::Kind::Graphic && symbol.totalFrames > 1)
            fail(node, "a graphic has one frame; make \"" + symbol.name + "\" a clip to animate it");

        for (Layer& layer : symbol.layers) {
            for (std::size_t i = 0; i < layer.keyframes.size(); ++i) {
                Keyframe& key = layer.keyframes[i];
                const int end = i + 1 < layer.keyframes.size() ? layer.keyframes[i + 1].frame : symbol.totalFrames + 1;
                key.duration = end - key.frame;
                if (key.tween) checkTween(key, i + 1 < layer.keyframes.size() ? &layer.keyframes[i + 1] : nullptr);
            }
        }

        for (pugi::xml_node label : labels) {
            checkAttributes(label, {{"frame", "name"}});
            noChildren(label);
            const int frame = integer(label, "frame", 1);
            const std::string name = required(label, "name");
            if (name.empty()) fail(label, "a label needs a name");
            if (frame > symbol.totalFrames)
                fail(label, "label \"" + name + "\" is on frame " + std::to_string(frame) + " of " +
                                std::to_string(symbol.totalFrames));
            if (symbol.kind == Symbol::Kind::Graphic) fail(label, "a graphic has no frame labels");
            if (!symbol.labels.emplace(frame, name).second)
                fail(label, "frame " + std::to_string(frame) + " already has the label \"" + symbol.labels[frame] + "\"");
        }
    }

    Layer readLayer(pugi::xml_node node) {
        checkAttributes(node, {{"name"}});
        noText(node);
        Layer layer;
        layer.name = node.attribute("name").value();
        bool hasKeys = false, hasContent = false;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "key") hasKeys = true;
            else if (isContentElement(child.name())) hasContent = true;
            else fail(child, "unknown element " + tag(child) + " in <layer>");
        }
        if (hasKeys && hasContent) fail(node, "a <layer> holds either <key>s or content, not both");
        if (!hasKeys) {
            Keyframe key;
            key.source = where(node);
            key.content = content(node, "<layer>");
            layer.keyframes.push_back(std::move(key));
            return layer;
        }
        for (pugi::xml_node child : node.children("key")) {
            checkAttributes(child, {{"frame", "tween", "ease"}});
            Keyframe key;
            key.source = where(child);
            key.frame = integer(child, "frame", 1);
            if (!layer.keyframes.empty() && key.frame <= layer.keyframes.back().frame)
                fail(child, "keyframe " + std::to_string(key.frame) + " must come after frame " +
                                std::to_string(layer.keyframes.back().frame));
            if (auto t = child.attribute("tween")) {
                if (std::string_view(t.value()) != "motion") fail(child, "tween must be \"motion\"");
                key.tween = true;
            }
            if (child.attribute("ease")) {
                if (!key.tween) fail(child, "\"ease\" needs tween=\"motion\"");
                const double ease = number(child, "ease", 0.0);
                if (ease < -100 || ease > 100) fail(child, "ease must be -100 (in) .. 100 (out)");
                key.ease = ease / 100.0;
            }
            key.content = content(child, "<key>");
            layer.keyframes.push_back(std::move(key));
        }
        return layer;
    }

    void checkTween(const Keyframe& key, const Keyframe* next) const {
        if (!next) fail(key.source, "a motion tween needs a following keyframe in its layer");
        if (key.content.size() != next->content.size())
            fail(key.source, "motion tween from frame " + std::to_string(key.frame) + " to " +
                                 std::to_string(next->frame) + ": both keyframes must hold the same children");
        for (std::size_t i = 0; i < key.content.size(); ++i) {
            const Node& a = key.content[i];
            const Node& b = next->content[i];
            const bool same = a.kind == b.kind && a.name == b.name &&
                              (a.kind != Node::Kind::Instance || a.symbolName == b.symbolName);
            if (!same)
                fail(key.source, "motion tween from frame " + std::to_string(key.frame) + " to " +
                                     std::to_string(next->frame) + ": child " + std::to_string(i + 1) +
                                     " differs in kind, name or symbol");
        }
    }

    // ---- references ---------------------------------------------------------------------

    void resolve(Node& node) {
        if (node.kind == Node::Kind::Instance) {
            auto it = set_.symbols.find(node.symbolName);
            if (it == set_.symbols.end()) fail(node.source, "unknown symbol \"" + node.symbolName + "\"");
            node.symbol = it->second.get();
        }
        for (Node& child : node.children) resolve(child);
    }

    static void collectUses(const Node& node, std::vector<const Node*>& out) {
        if (node.kind == Node::Kind::Instance) out.push_back(&node);
        for (const Node& child : node.children) collectUses(child, out);
    }

    void checkCycles(const Symbol& symbol, std::vector<const Symbol*>& path, std::set<const Symbol*>& done) const {
        if (done.count(&symbol)) return;
        path.push_back(&symbol);
        for (const Layer& layer : symbol.layers)
            for (const Keyframe& key : layer.keyframes)
                for (const Node& node : key.content) {
                    std::vector<const Node*> uses;
                    collectUses(node, uses);
                    for (const Node* use : uses) {
                        if (std::find(path.begin(), path.end(), use->symbol) != path.end()) {
                            std::string chain;
                            for (const Symbol* s : path) chain += s->name + " > ";
                            fail(use->source, "symbol \"" + use->symbol->name + "\" contains itself (" + chain +
                                                  use->symbol->name + ")");
                        }
                        checkCycles(*use->symbol, path, done);
                    }
                }
        path.pop_back();
        done.insert(&symbol);
    }

    void resolveInstances() {
        for (auto& [name, symbol] : set_.symbols)
            for (Layer& layer : symbol->layers)
                for (Keyframe& key : layer.keyframes)
                    for (Node& node : key.content) resolve(node);
        std::set<const Symbol*> done;
        for (auto& [name, symbol] : set_.symbols) {
            std::vector<const Symbol*> path;
            checkCycles(*symbol, path, done);
        }
    }
};

}  // namespace

SymbolSet SymbolParser::parse(const std::vector<SourceDocument>& documents) {
    SymbolSet set;
    Reader(set).load(documents);
    return set;
}

}  // namespace boltreef::platform::symbols

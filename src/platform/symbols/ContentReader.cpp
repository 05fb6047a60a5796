/*
 * Turns the XML elements inside a frame into a tree of Node values, refusing a malformed document
 * at the first problem found. content walks a parent's children and hands each element to
 * contentNode, which picks a reader by element name; a group calls content again one level deeper,
 * so the two recurse together. Attribute reading and checking go through in_, colours and paint
 * through paint_, and failures leave as exceptions, so a half-read node never reaches the caller.
 * A <use> gets only the name of its symbol here; its symbol pointer is left for a later step.
 */
#include "platform/symbols/ContentReader.h"

#include <array>
#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/symbols/PathData.h"
#include "platform/symbols/SymbolLimits.h"

namespace boltreef::platform::symbols {

namespace {

using Names = ElementReader::Names;

// The primitive element names, used both to accept elements and to choose the branch in
// contentNode. A name added here also needs its own branch in primitive, whose last branch reads
// whatever is left as a line. The transparent std::less<> lets a string_view or a plain C string
// be looked up without building a std::string.
const std::set<std::string, std::less<>> PRIMITIVES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
// The attributes nodeAttributes reads, including those it passes on to colourAttributes. The
// elements that call it accept this whole set, so a new attribute must be added here as well as
// read there, or checkAttributes refuses it.
constexpr std::array<std::string_view, 15> NODE_ATTRIBUTES = {
    "name",   "x",     "y",    "rotation",   "scale",          "scaleX", "scaleY", "skewX",
    "skewY",  "matrix", "alpha", "tint", "brightness", "colorTransform", "visible"};
constexpr std::array<std::string_view, 6> PAINT_ATTRIBUTES = {"fill", "stroke", "width", "style", "cap", "join"};
// A primitive standing directly in a frame or group takes just these two extras, because x and y
// on a <rect> are already its geometry and not a placement. Anything more needs a <shape> around
// it.
constexpr std::array<std::string_view, 2> BARE_PRIMITIVE_ATTRIBUTES = {"name", "alpha"};

// Reads xy as consecutive x,y pairs: the first becomes a MoveTo, the others LineTo. Closed 0,0
// 10,0 10,5 gives MoveTo, LineTo, LineTo and a Close that carries the start point 0,0. The length
// must be even, and a closed outline needs at least one pair, since xy[0] and xy[1] are read
// unchecked; callers ensure this through ElementReader::points or by passing a fixed list of
// coordinates.
std::vector<PathCommand> polyline(const std::vector<double>& xy, bool closed) {
    std::vector<PathCommand> path;
    for (std::size_t i = 0; i < xy.size(); i += 2)
        path.push_back({i == 0 ? PathCommand::Op::MoveTo : PathCommand::Op::LineTo, 0, 0, 0, 0, xy[i], xy[i + 1]});
    if (closed) path.push_back({PathCommand::Op::Close, 0, 0, 0, 0, xy[0], xy[1]});
    return path;
}

// Gives markers and bounds outlines their size without showing anything.
Primitive invisibleArea(Primitive::Kind kind) {
    Primitive p;
    p.kind = kind;
    p.fill.kind = Fill::Kind::Solid;
    p.fill.colour = {0x000000, 0.0};
    return p;
}

// Builds an empty group that carries only a name and a position. It serves both <point> and the
// numbered points inside markers, which pass the marker's own source location so that they report
// the same line.
Node point(const std::string& name, double x, double y, const SourceLocation& at) {
    Node n;
    n.kind = Node::Kind::Group;
    n.name = name;
    n.placement.x = x;
    n.placement.y = y;
    n.source = at;
    return n;
}

}  // namespace

// Every name accepted here must have a branch in contentNode, or the element passes the check in
// content and then fails there as unknown.
bool ContentReader::isContentElement(std::string_view name) {
    static const std::set<std::string, std::less<>> content = {
        "use", "shape", "group", "point", "text", "bounds", "circleMarker", "polygonMarker", "rectMarker"};
    return content.count(name) || PRIMITIVES.count(name);
}

std::vector<Node> ContentReader::content(pugi::xml_node parent, const std::string& where) const {
    return content(parent, where, 1);
}

// Nodes come out in document order. Text directly under the parent is refused first, while
// comments and other nodes that are not elements are skipped. The name is checked here, before
// contentNode, so that the message can say which parent holds the unknown element.
std::vector<Node> ContentReader::content(pugi::xml_node parent, const std::string& where, int depth) const {
    in_.noText(parent);
    std::vector<Node> nodes;
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        if (!isContentElement(child.name()))
            in_.fail(child, "unknown element " + ElementReader::tag(child) + " in " + where);
        nodes.push_back(contentNode(child, depth));
    }
    return nodes;
}

// Reads the geometry by element name, then lets paint_ add fill and stroke. `bare` is true for a
// primitive that is itself a content element and false for one inside a <shape>, where name and
// alpha belong to the shape. Each branch checks the attribute names before reading values;
// otherwise a misspelt optional attribute would silently leave its default in place.
Primitive ContentReader::primitive(pugi::xml_node node, bool bare) const {
    const std::string_view kind = node.name();
    const Names bareExtras = bare ? Names(BARE_PRIMITIVE_ATTRIBUTES) : Names();
    Primitive p;
    p.source = in_.where(node);
    in_.noChildren(node);
    if (kind == "path") {
        in_.checkAttributes(node, {"d"}, PAINT_ATTRIBUTES, bareExtras);
        p.kind = Primitive::Kind::Path;
        // The parser knows nothing of the document, so its exception is turned into a failure that
        // carries the element's location.
        try {
            p.path = PathData::parse(in_.required(node, "d"));
        } catch (const std::invalid_argument& e) {
            in_.fail(node, std::string("bad path data: ") + e.what());
        }
    } else if (kind == "rect") {
        in_.checkAttributes(node, {"x", "y", "w", "h", "r"}, PAINT_ATTRIBUTES, bareExtras);
        p.kind = Primitive::Kind::Rect;
        p.x = in_.number(node, "x", 0.0);
        p.y = in_.number(node, "y", 0.0);
        p.w = in_.requiredNumber(node, "w");
        p.h = in_.requiredNumber(node, "h");
        p.cornerRadius = in_.number(node, "r", 0.0);
        // Zero is accepted for sizes and radii here and in the circle and ellipse branches; only
        // the markers, bounds and texts insist on more than zero.
        if (p.w < 0 || p.h < 0 || p.cornerRadius < 0) in_.fail(node, "<rect> sizes must not be negative");
    } else if (kind == "circle") {
        in_.checkAttributes(node, {"cx", "cy", "r"}, PAINT_ATTRIBUTES, bareExtras);
        p.kind = Primitive::Kind::Circle;
        p.x = in_.number(node, "cx", 0.0);
        p.y = in_.number(node, "cy", 0.0);
        // A circle stores its centre in x,y and its radius in both w and h, the same layout the
        // ellipse branch uses for rx and ry. These are radii, not the full width and height that a
        // rect keeps in w and h.
        p.w = p.h = in_.requiredNumber(node, "r");
        if (p.w < 0) in_.fail(node, "<circle> radius must not be negative");
    } else if (kind == "ellipse") {
        in_.checkAttributes(node, {"cx", "cy", "rx", "ry"}, PAINT_ATTRIBUTES, bareExtras);
        p.kind = Primitive::Kind::Ellipse;
        p.x = in_.number(node, "cx", 0.0);
        p.y = in_.number(node, "cy", 0.0);
        p.w = in_.requiredNumber(node, "rx");
        p.h = in_.requiredNumber(node, "ry");
        if (p.w < 0 || p.h < 0) in_.fail(node, "<ellipse> radii must not be negative");
    } else if (kind == "polygon" || kind == "polyline") {
        in_.checkAttributes(node, {"points"}, PAINT_ATTRIBUTES, bareExtras);
        p.kind = Primitive::Kind::Path;
        // A polygon needs three points and is closed; a polyline needs two and stays open. Both
        // end up as ordinary paths, so no separate primitive kind exists for them.
        p.path = polyline(in_.points(node, kind == "polygon" ? 3 : 2), kind == "polygon");
    } else {  // line
        in_.checkAttributes(node, {"x1", "y1", "x2", "y2"}, PAINT_ATTRIBUTES, bareExtras);
        p.kind = Primitive::Kind::Path;
        p.path = polyline({in_.requiredNumber(node, "x1"), in_.requiredNumber(node, "y1"),
                           in_.requiredNumber(node, "x2"), in_.requiredNumber(node, "y2")},
                          false);
    }
    paint_.paint(node, p);
    return p;
}

// Placement, colour transform, name and visibility shared by every node element.
void ContentReader::nodeAttributes(pugi::xml_node node, Node& out) const {
    out.source = in_.where(node);
    out.name = node.attribute("name").value();
    // An absent name leaves the node unnamed, but name="" is present and therefore fails
    // checkName.
    if (node.attribute("name")) in_.checkName(node, out.name, "instance name");
    Placement& p = out.placement;
    // A matrix replaces the whole placement, so it is refused next to any attribute that would set
    // a part of it.
    if (node.attribute("matrix")) {
        for (const char* other : {"x", "y", "rotation", "scale", "scaleX", "scaleY", "skewX", "skewY"})
            if (node.attribute(other))
                in_.fail(node, std::string("\"matrix\" and \"") + other + "\" cannot be combined");
        const std::vector<double> v = in_.numbers(node, "matrix", 6);
        p = Placement::fromMatrix(v[0], v[1], v[2], v[3], v[4], v[5]);
    } else {
        p.x = in_.number(node, "x", 0.0);
        p.y = in_.number(node, "y", 0.0);
        if (node.attribute("scale") && (node.attribute("scaleX") || node.attribute("scaleY")))
            in_.fail(node, "\"scale\" and \"scaleX\"/\"scaleY\" cannot be combined");
        // `scale` sets both axes and then acts as the fallback for each single axis. As it cannot
        // be combined with scaleX or scaleY, scaleX="2" alone gives 2 across and the default 1
        // down.
        p.scaleX = p.scaleY = in_.number(node, "scale", 1.0);
        p.scaleX = in_.number(node, "scaleX", p.scaleX);
        p.scaleY = in_.number(node, "scaleY", p.scaleY);
        p.rotation = in_.number(node, "rotation", 0.0);
        p.skewX = in_.number(node, "skewX", 0.0);
        p.skewY = in_.number(node, "skewY", 0.0);
    }
    colourAttributes(node, out.colourTransform);
    out.visible = in_.boolean(node, "visible", true);
}

// Tint, brightness and colorTransform each overwrite the colour parts of the transform, so they
// exclude one another; alpha can accompany any of them. Each one present is counted and the count
// is checked after all three are read, which means a malformed value is reported before a
// forbidden combination.
void ContentReader::colourAttributes(pugi::xml_node node, ColourTransform& c) const {
    int colourKinds = 0;
    if (auto a = node.attribute("tint")) {
        ++colourKinds;
        const std::string text = a.value();
        // The split is at the last space, so the amount is what follows it and the colour text may
        // itself contain spaces.
        const auto space = text.rfind(' ');
        if (space == std::string::npos) in_.fail(node, "\"tint\" is a colour and an amount, e.g. tint=\"sand 0.5\"");
        const Colour tintColour = paint_.colour(node, "tint", text.substr(0, space));
        const double amount = in_.number(node, "tint", std::string_view(text).substr(space + 1));
        if (amount < 0 || amount > 1) in_.fail(node, "tint amount must be 0..1");
        // The multiplier fades the original colour while the offset adds the tint's share. Colour
        // 0x204060 with amount 0.5 gives multipliers of 0.5 and offsets of 16, 32 and 48, half of
        // 32, 64 and 96.
        c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - amount;
        c.redOffset = ((tintColour.rgb >> 16) & 0xFF) * amount;
        c.greenOffset = ((tintColour.rgb >> 8) & 0xFF) * amount;
        c.blueOffset = (tintColour.rgb & 0xFF) * amount;
    }
    if (node.attribute("brightness")) {
        ++colourKinds;
        const double b = in_.number(node, "brightness", 0.0);
        if (b < -1 || b > 1) in_.fail(node, "brightness must be -1..1");
        // Both directions shrink the multiplier, and only brightening adds an offset. Brightness
        // 0.4 gives multiplier 0.6 and offset 102; -0.4 gives 0.6 and offset 0, which moves
        // towards black.
        c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - std::fabs(b);
        c.redOffset = c.greenOffset = c.blueOffset = b > 0 ? 255 * b : 0;
    }
    if (node.attribute("colorTransform")) {
        ++colourKinds;
        const std::vector<double> v = in_.numbers(node, "colorTransform", 8);
        c = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    }
    if (colourKinds > 1) in_.fail(node, "use only one of \"tint\", \"brightness\" and \"colorTransform\"");
    // Read last because colorTransform assigns the whole struct and would discard an earlier
    // alpha. It multiplies instead of replacing: an alpha multiplier of 0.5 with alpha="0.5" ends
    // as 0.25.
    if (node.attribute("alpha")) {
        const double alpha = in_.number(node, "alpha", 1.0);
        if (alpha < 0 || alpha > 1) in_.fail(node, "alpha must be 0..1");
        c.alphaMultiplier *= alpha;
    }
}

// A shape marker: a named group "sh..." whose invisible area gives it its size.
Node ContentReader::marker(pugi::xml_node node, Primitive area) const {
    Node out;
    out.kind = Node::Kind::Group;
    out.source = in_.where(node);
    out.name = in_.required(node, "name");
    in_.checkName(node, out.name, "marker name");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "shWall" passes and "wash" does not.
    if (out.name.rfind("sh", 0) != 0)
        in_.fail(node, "a shape marker's name must start with \"sh\", not \"" + out.name + "\"");
    out.primitives.push_back(std::move(area));
    return out;
}

// Adds one child point for each corner, named from p1 in outline order: the pair at index 0 is p1,
// the pair at index 2 is p2, the pair at index 4 is p3. The order of xy therefore decides the
// names.
Node ContentReader::polygonMarker(pugi::xml_node node, const std::vector<double>& xy) const {
    Primitive area = invisibleArea(Primitive::Kind::Path);
    area.path = polyline(xy, true);
    Node out = marker(node, std::move(area));
    for (std::size_t i = 0; i < xy.size(); i += 2) {
        std::string name = "p";
        name += std::to_string(i / 2 + 1);
        out.children.push_back(point(name, xy[i], xy[i + 1], out.source));
    }
    return out;
}

Node ContentReader::circleMarker(pugi::xml_node node) const {
    in_.checkAttributes(node, {"name", "cx", "cy", "r"});
    in_.noChildren(node);
    const double cx = in_.number(node, "cx", 0.0), cy = in_.number(node, "cy", 0.0);
    const double r = in_.requiredNumber(node, "r");
    if (r <= 0) in_.fail(node, "<circleMarker> needs r > 0");
    Primitive area = invisibleArea(Primitive::Kind::Circle);
    area.x = cx;
    area.y = cy;
    area.w = area.h = r;
    Node out = marker(node, std::move(area));
    // Here p0 is the centre and p1 lies on the rim to the right, so the distance between them is
    // the radius: cx 10 and r 4 put p1 at x 14.
    out.children.push_back(point("p0", cx, cy, out.source));
    out.children.push_back(point("p1", cx + r, cy, out.source));
    return out;
}

// Font, size and colour keep the defaults of TextSpec when their attributes are absent, whereas w
// and h must be given. Child elements are refused one by one because, unlike in other elements,
// plain text is expected here.
Node ContentReader::text(pugi::xml_node node) const {
    in_.checkAttributes(node, {"w", "h", "font", "size", "color", "align", "bold", "multiline"}, NODE_ATTRIBUTES);
    Node out;
    nodeAttributes(node, out);
    out.kind = Node::Kind::Text;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) in_.fail(child, "<text> holds only text");
    TextSpec& t = out.text;
    t.text = node.text().get();
    t.width = in_.requiredNumber(node, "w");
    t.height = in_.requiredNumber(node, "h");
    t.font = node.attribute("font") ? node.attribute("font").value() : t.font;
    t.size = in_.number(node, "size", t.size);
    if (auto a = node.attribute("color")) t.colour = paint_.colour(node, "color", a.value());
    if (auto a = node.attribute("align")) {
        t.align = a.value();
        if (t.align != "left" && t.align != "center" && t.align != "right")
            in_.fail(node, "align must be left, center or right");
    }
    t.bold = in_.boolean(node, "bold", false);
    t.multiline = in_.boolean(node, "multiline", false);
    if (t.width <= 0 || t.height <= 0 || t.size <= 0) in_.fail(node, "<text> sizes must be positive");
    return out;
}

// The name is fixed and not an attribute, so giving one in the document is refused. All four
// numbers are required, with no default origin.
Node ContentReader::bounds(pugi::xml_node node) const {
    in_.checkAttributes(node, {"x", "y", "w", "h"});
    in_.noChildren(node);
    Node out;
    out.kind = Node::Kind::Shape;
    out.name = "bounds";
    out.source = in_.where(node);
    Primitive area = invisibleArea(Primitive::Kind::Rect);
    area.x = in_.requiredNumber(node, "x");
    area.y = in_.requiredNumber(node, "y");
    area.w = in_.requiredNumber(node, "w");
    area.h = in_.requiredNumber(node, "h");
    if (area.w <= 0 || area.h <= 0) in_.fail(node, "<bounds> needs a positive size");
    out.primitives.push_back(area);
    return out;
}

Node ContentReader::contentNode(pugi::xml_node node, int depth) const {
    // Checked on entry, before any deeper call, so this limit also bounds the recursion between
    // content and contentNode. A group at the last allowed level may still be empty, but an
    // element inside it fails.
    if (depth > SymbolLimits::MAX_NESTING)
        in_.fail(node, "content nests deeper than " + std::to_string(SymbolLimits::MAX_NESTING) + " levels");
    const std::string_view kind = node.name();
    Node out;
    if (PRIMITIVES.count(kind)) {
        out.kind = Node::Kind::Shape;
        // primitive runs first because it checks the attribute names, including the name and alpha
        // read below. The result is wrapped in a shape holding just this one primitive.
        out.primitives.push_back(primitive(node, true));
        out.source = in_.where(node);
        out.name = node.attribute("name").value();
        if (node.attribute("name")) in_.checkName(node, out.name, "instance name");
        const double alpha = in_.number(node, "alpha", 1.0);
        if (alpha < 0 || alpha > 1) in_.fail(node, "alpha must be 0..1");
        out.colourTransform.alphaMultiplier = alpha;
    } else if (kind == "use") {
        in_.checkAttributes(node, {"symbol"}, NODE_ATTRIBUTES);
        in_.noChildren(node);
        nodeAttributes(node, out);
        out.kind = Node::Kind::Instance;
        // Only the name is stored, so an unknown symbol is not noticed here;
        // InstanceResolver::link looks it up and sets the pointer.
        out.symbolName = in_.required(node, "symbol");
    } else if (kind == "shape") {
        in_.checkAttributes(node, {}, NODE_ATTRIBUTES);
        in_.noText(node);
        nodeAttributes(node, out);
        out.kind = Node::Kind::Shape;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (!PRIMITIVES.count(child.name()))
                in_.fail(child, ElementReader::tag(child) +
                                    " is not a drawing primitive (path, rect, circle, ellipse, polygon, polyline, line)");
            out.primitives.push_back(primitive(child, false));
        }
        if (out.primitives.empty()) in_.fail(node, "<shape> needs at least one drawing primitive");
    } else if (kind == "group") {
        in_.checkAttributes(node, {}, NODE_ATTRIBUTES);
        nodeAttributes(node, out);
        out.kind = Node::Kind::Group;
        out.children = content(node, "<group>", depth + 1);
    } else if (kind == "point") {
        in_.checkAttributes(node, {"name", "x", "y"});
        in_.noChildren(node);
        const std::string name = in_.required(node, "name");
        in_.checkName(node, name, "point name");
        out = point(name, in_.number(node, "x", 0.0), in_.number(node, "y", 0.0), in_.where(node));
    } else if (kind == "text") {
        out = text(node);
    } else if (kind == "bounds") {
        out = bounds(node);
    } else if (kind == "circleMarker") {
        out = circleMarker(node);
    } else if (kind == "polygonMarker") {
        in_.checkAttributes(node, {"name", "points"});
        in_.noChildren(node);
        out = polygonMarker(node, in_.points(node, 3));
    } else if (kind == "rectMarker") {
        in_.checkAttributes(node, {"name", "x", "y", "w", "h"});
        in_.noChildren(node);
        const double x = in_.requiredNumber(node, "x"), y = in_.requiredNumber(node, "y");
        const double w = in_.requiredNumber(node, "w"), h = in_.requiredNumber(node, "h");
        if (w <= 0 || h <= 0) in_.fail(node, "<rectMarker> needs a positive size");
        // The corners go round from x,y: for 0,0 with size 10 by 5, p1 is 0,0, p2 is 10,0, p3 is
        // 10,5 and p4 is 0,5.
        out = polygonMarker(node, {x, y, x + w, y, x + w, y + h, x, y + h});
    } else {
        // content has already refused unknown names, so only an element passed in through the
        // public contentNode can get this far.
        in_.fail(node, "unknown element <" + std::string(kind) + ">");
    }
    return out;
}

}  // namespace boltreef::platform::symbols

#pragma once
// What a symbol document says, after parsing and name resolution: plain records that
// need no display tree. SymbolLibrary turns them into fresh display objects.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace boltreef::platform::symbols {

// Where a record was written, for error messages.
struct SourceLocation {
    std::string document;  // embedded path, e.g. "symbols/nut.sym"
    int line = 0;
};

// 0xRRGGBB plus opacity 0..1.
struct Colour {
    std::uint32_t rgb = 0;
    double alpha = 1.0;
    bool operator==(const Colour&) const = default;
};

struct GradientStop {
    double offset = 0;  // 0..1 along the gradient
    Colour colour;
};

// Gradients are laid over the bounding box of the primitive they fill, so one named
// gradient serves shapes of any size.
struct Gradient {
    enum class Type { Linear, Radial };
    std::string name;
    Type type = Type::Linear;
    std::vector<GradientStop> stops;
    double angle = 90;  // linear: degrees, 0 = left to right, 90 = top to bottom
    // radial: centre and radius as fractions of the box (r = 0.5 touches the box sides);
    // the focus (fx, fy) is where the first stop sits, also in box fractions.
    double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;
};

struct Fill {
    enum class Kind { None, Solid, Gradient };
    Kind kind = Kind::None;
    Colour colour;
    std::shared_ptr<const Gradient> gradient;
};

struct Stroke {
    enum class Cap { Round, Square, None };
    enum class Join { Round, Miter, Bevel };
    bool enabled = false;
    Colour colour;
    double width = 1;  // stage units
    Cap cap = Cap::Round;
    Join join = Join::Round;
};

struct PathCommand {
    enum class Op { MoveTo, LineTo, QuadTo, CubicTo, Close };
    Op op = Op::MoveTo;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;  // control points, then end point
};

// One drawing instruction of a shape, in the shape's own coordinates.
struct Primitive {
    enum class Kind { Rect, Circle, Ellipse, Path };
    Kind kind = Kind::Path;
    double x = 0, y = 0, w = 0, h = 0;  // rect box; circle/ellipse: centre x, y and radii w, h
    double cornerRadius = 0;            // rect only
    std::vector<PathCommand> path;      // path only
    Fill fill;
    Stroke stroke;
    SourceLocation source;
};

// Placement of a child: rotation and skews in degrees (clockwise on screen).
struct Placement {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double skewX = 0, skewY = 0;
    // The affine matrix [a c tx; b d ty] this placement stands for.
    void toMatrix(double& a, double& b, double& c, double& d, double& tx, double& ty) const;
    static Placement fromMatrix(double a, double b, double c, double d, double tx, double ty);
    static Placement lerp(const Placement& from, const Placement& to, double t);
};

// Flash-style colour transform: channel' = channel * multiplier + offset (offsets 0..255).
struct ColourTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool isIdentity() const;
    static ColourTransform lerp(const ColourTransform& from, const ColourTransform& to, double t);
};

struct TextSpec {
    std::string text;
    double width = 100, height = 20;  // field box, stage units
    std::string font = "Comfortaa";
    double size = 14;
    Colour colour{0x000000, 1.0};
    std::string align = "left";  // left | center | right
    bool bold = false;
    bool multiline = false;
};

struct Symbol;

// One child of a frame: a vector shape, a plain container, a text field or an
// instance of another symbol.
struct Node {
    enum class Kind { Shape, Group, Text, Instance };
    Kind kind = Kind::Shape;
    std::string name;
    Placement placement;
    ColourTransform colourTransform;
    bool visible = true;
    std::vector<Primitive> primitives;  // Shape: what it draws; Group: drawn under its children
    std::vector<Node> children;         // Group only
    TextSpec text;                      // Text only
    std::string symbolName;             // Instance only
    const Symbol* symbol = nullptr;     // Instance only, resolved after all documents are read
    SourceLocation source;
};

struct Keyframe {
    int frame = 1;     // first frame it shows
    int duration = 1;  // frames it lasts, filled in when the timeline is complete
    std::vector<Node> content;
    bool tween = false;  // motion tween from this keyframe's placements to the next one's
    double ease = 0;     // -1 (ease in) .. 1 (ease out)
    SourceLocation source;
};

struct Layer {
    std::string name;
    std::vector<Keyframe> keyframes;  // ascending frames; frames before the first are empty
};

struct Symbol {
    enum class Kind { Clip, Graphic, Button };
    std::string name;
    Kind kind = Kind::Clip;
    int totalFrames = 1;
    std::map<int, std::string> labels;  // frame -> label
    std::vector<Layer> layers;          // bottom first; for buttons: up, over, down, hit
    SourceLocation source;
};

// Everything read from a set of documents.
struct SymbolSet {
    std::map<std::string, Colour> colours;
    std::map<std::string, std::shared_ptr<const Gradient>> gradients;
    std::map<std::string, double> widths;
    std::map<std::string, std::unique_ptr<Symbol>> symbols;
};

}  // namespace boltreef::platform::symbols

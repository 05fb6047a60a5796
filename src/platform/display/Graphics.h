#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/PictureDigest.h"
#include "platform/display/Rectangle.h"

typedef struct _cairo cairo_t;

namespace boltreef::platform::display {

enum class GradientType { Linear, Radial };
enum class CapsStyle { None, Round, Square };
enum class JointStyle { Miter, Round, Bevel };

// Gradient stops: colours (0xRRGGBB), alphas (0..1), ratios (0..255). The matrix
// maps the gradient square (-819.2 .. 819.2 on both axes) onto the shape.
struct GradientFill {
    GradientType type = GradientType::Linear;
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas;
    std::vector<double> ratios;
    Matrix matrix;
    double focalPointRatio = 0;  // radial only: -1 .. 1 along the gradient's x axis
};

// Vector drawing commands, recorded and drawn on every render. The pen starts at
// (0, 0). Fills use the even-odd rule; each beginFill closes the previous fill.
class Graphics {
public:
    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                           std::vector<double> ratios, const Matrix& matrix = {}, double focalPointRatio = 0);
    void beginGradientFill(const GradientFill& gradient);
    void endFill();
    // thickness in stage units (0: one pixel hairline); a negative thickness ends lines.
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round, double miterLimit = 3);
    void noLineStyle() { lineStyle(-1); }
    void lineGradientStyle(const GradientFill& gradient);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Quadratic curve through control point (cx, cy).
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // Arc around (cx, cy) from startAngle to endAngle (radians, clockwise on screen unless anticlockwise).
    // Draws a line from the pen to the arc's start.
    void arc(double cx, double cy, double radius, double startAngle, double endAngle, bool anticlockwise = false);
    void closePath();

    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    // A Flash-style gradient box: a width x height rectangle at (tx, ty) rotated by `radians`.
    static Matrix createGradientBox(double width, double height, double radians = 0, double tx = 0, double ty = 0);

    bool isEmpty() const { return elements_.empty(); }
    // Whether any fill or line shows at all: a bounds outline or a marker is a clear fill, which
    // gives its size and draws nothing (and is not drawn).
    bool showsAnything() const;
    // A new value after every change of the drawing.
    std::uint64_t version() const { return version_; }
    // Bounds of fills and strokes (strokes by half their thickness), nullopt when nothing is drawn.
    std::optional<Rectangle> bounds() const;
    // Draws with `cr`'s current matrix as the local-to-device transform.
    void render(cairo_t* cr, double pixelScale) const;
    bool hitTest(const Point& local) const;

    // Gradient fills go through a picture of the gradient (the default); off, Cairo fills them
    // itself, row by row (for comparing the two).
    static void setGradientPictures(bool on);
    static bool gradientPictures();

private:
    enum class Op { MoveTo, LineTo, CurveTo, CubicTo, Arc, ArcNegative, Close };
    struct Command {
        Op op;
        double v[6];
    };
    struct Fill {
        bool solid = false;
        std::uint32_t color = 0;
        double alpha = 1;
        std::optional<GradientFill> gradient;
    };
    struct Line {
        double thickness = 1;
        std::uint32_t color = 0;
        double alpha = 1;
        CapsStyle caps = CapsStyle::Round;
        JointStyle joints = JointStyle::Round;
        double miterLimit = 3;
        std::optional<GradientFill> gradient;
    };
    struct Stroke {
        Line line;
        std::vector<Command> path;
    };
    struct Element {
        std::optional<Fill> fill;
        std::vector<Command> path;  // the fill's outline
        std::vector<Stroke> strokes;
    };
    void add(Op op, std::initializer_list<double> values);
    Element& current();
    void startElement(std::optional<Fill> fill);
    static void replay(cairo_t* cr, const std::vector<Command>& path);
    static void setLine(cairo_t* cr, const Line& line, double pixelScale);
    void invalidate() {
        boundsValid_ = false;
        version_ = PictureDigest::freshVersion();
    }

    std::vector<Element> elements_;
    std::optional<Line> line_;
    bool fillOpen_ = false;
    Point pen_;
    Point subpathStart_;
    std::uint64_t version_ = PictureDigest::freshVersion();
    mutable bool boundsValid_ = false;
    mutable std::optional<Rectangle> bounds_;
};

}  // namespace boltreef::platform::display

/*
 * Records drawing calls as a list of elements and replays them through cairo to paint, measure and
 * hit-test. An element has an optional fill with its outline, plus strokes that each carry one
 * line style; add appends a command to both and relies on pen_ still being the point before that
 * command. bounds caches its result, so a method that changes the recording must call invalidate.
 * Gradient fills share one static picture and measuring shares one static context, so these calls
 * must not run on several threads at once.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

namespace {

// createGradientBox scales by this same constant, so the pattern and the box matrix stay in step
// only while both use it.
constexpr double GRADIENT_HALF = 819.2;  // half side of the gradient square

// A tiny surface to measure and hit-test paths on.
cairo_t* scratchContext() {
    // Path extents and the in-fill and in-stroke queries ignore the surface's size, so one pixel
    // is enough. The context is shared, so whatever path and matrix the last user left are reset
    // on each call.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    return cr;
}

// The caller owns the returned pattern and must destroy it.
cairo_pattern_t* gradientPattern(const GradientFill& g) {
    cairo_pattern_t* pattern;
    if (g.type == GradientType::Linear) {
        pattern = cairo_pattern_create_linear(-GRADIENT_HALF, 0, GRADIENT_HALF, 0);
    } else {
        // A ratio of 0.5 puts the focus at 409.6 on the x axis, halfway to the rim; the clamp
        // keeps it from leaving the circle.
        double focal = std::clamp(g.focalPointRatio, -1.0, 1.0) * GRADIENT_HALF;
        pattern = cairo_pattern_create_radial(focal, 0, 0, 0, 0, GRADIENT_HALF);
    }
    // Lists of unequal length are cut to the shortest. Ratios run from 0 to 255, so 51 becomes
    // offset 0.2.
    std::size_t stops = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
    for (std::size_t i = 0; i < stops; ++i) {
        std::uint32_t c = g.colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(g.ratios[i] / 255.0, 0.0, 1.0), ((c >> 16) & 0xFF) / 255.0,
                                          ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, g.alphas[i]);
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // A cairo pattern matrix maps user space to pattern space, the opposite direction to the
    // gradient's own matrix, hence the inverse.
    Matrix inverse = g.matrix.inverted();
    cairo_matrix_t m{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

// One picture for every gradient fill, grown to the largest asked for: a fill paints its own
// part anew before it reads it, so nothing is made and freed per fill.
cairo_surface_t* gradientPicture(int width, int height) {
    static cairo_surface_t* picture = nullptr;
    static int pictureWidth = 0, pictureHeight = 0;
    // Each side grows on its own: after 100x50, a request for 60x80 makes the picture 100x80, so a
    // later 100x50 fill still fits.
    if (picture == nullptr || width > pictureWidth || height > pictureHeight) {
        if (picture != nullptr) cairo_surface_destroy(picture);
        pictureWidth = std::max(width, pictureWidth);
        pictureHeight = std::max(height, pictureHeight);
        picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pictureWidth, pictureHeight);
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture);
            picture = nullptr;
            // With the sizes back at zero the next fill tries again, while the current one gets
            // nullptr and is painted directly.
            pictureWidth = pictureHeight = 0;
        }
    }
    return picture;
}

// Fills the current path with a gradient. Cairo would work the gradient out row by row of the
// shape, each row a separate slow composite; here it is painted once over the path's pixel
// rectangle into a picture kept for the purpose, and the path is then filled from that picture, a plain
// copy through the edges' coverage. The pixels are the same but for a rare rounding step.
void fillWithGradient(cairo_t* cr, cairo_pattern_t* gradient) {
    // In the target's pixels (its device offset included), the clip's part of the path's box
    // (the path's own box: measuring what the fill covers would trace the outline once more).
    double x1, y1, x2, y2, clipX1, clipY1, clipX2, clipY2;
    // The current path is not part of the saved state and cairo keeps it in device space, so
    // changing the matrix only changes the units the extents are reported in.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_clip_extents(cr, &clipX1, &clipY1, &clipX2, &clipY2);
    cairo_restore(cr);
    // Edges round outward so that partly covered pixels are included: a path from 2.3 to 7.6 takes
    // columns 2 up to 8, a width of 6.
    const int left = static_cast<int>(std::floor(std::max(x1, clipX1)));
    const int top = static_cast<int>(std::floor(std::max(y1, clipY1)));
    const int right = static_cast<int>(std::ceil(std::min(x2, clipX2)));
    const int bottom = static_cast<int>(std::ceil(std::min(y2, clipY2)));
    if (right <= left || bottom <= top) {
        // cairo_fill would have consumed the path, so it is dropped here too and the caller sees
        // the same state on each way out.
        cairo_new_path(cr);
        return;
    }
    const int width = right - left, height = bottom - top;
    cairo_surface_t* picture = gradientPicture(width, height);
    if (picture == nullptr) {
        cairo_set_source(cr, gradient);
        cairo_fill(cr);
        return;
    }
    // The picture stands for its place in the target, drawn through the same transform; only
    // its first width x height pixels are painted, and the fill reads no others.
    cairo_surface_set_device_offset(picture, -left, -top);
    cairo_t* painter = cairo_create(picture);
    // The rectangle is in pixels, so it must be clipped before the target's transform is set on
    // the painter.
    cairo_rectangle(painter, left, top, width, height);
    cairo_clip(painter);
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_set_matrix(painter, &userToDevice);
    // The picture still holds earlier fills. SOURCE replaces them, where the default operator
    // would let them show through transparent stops.
    cairo_set_operator(painter, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(painter, gradient);
    cairo_paint(painter);
    cairo_destroy(painter);
    cairo_surface_flush(picture);
    // The offset also applies when the surface is used as a source, so leaving it would shift the
    // picture a second time on top of left and top below.
    cairo_surface_set_device_offset(picture, 0, 0);
    cairo_save(cr);
    // Under the identity matrix one picture pixel falls on one target pixel, so nothing is
    // resampled.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture, left, top);
    cairo_fill(cr);
    cairo_restore(cr);
}

bool& gradientPicturesFlag() {
    static bool on = true;
    return on;
}

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

}  // namespace

// The flag is one static shared by all Graphics objects, not a setting of a single one.
void Graphics::setGradientPictures(bool on) { gradientPicturesFlag() = on; }
bool Graphics::gradientPictures() { return gradientPicturesFlag(); }

void Graphics::clear() {
    elements_.clear();
    line_.reset();
    fillOpen_ = false;
    pen_ = {};
    subpathStart_ = {};
    invalidate();
}

Graphics::Element& Graphics::current() {
    // Drawing without a fill still needs somewhere to put its strokes, so an empty recording gets
    // an unfilled element first.
    if (elements_.empty()) startElement(std::nullopt);
    return elements_.back();
}

void Graphics::startElement(std::optional<Fill> fill) {
    Element e;
    e.fill = std::move(fill);
    // Fill and stroke paths all open with a move to the pen. That is why the size checks in
    // render, bounds and hitTest take a path with a single command as having nothing drawn.
    e.path.push_back(Command{Op::MoveTo, {pen_.x, pen_.y}});
    if (line_) e.strokes.push_back(Stroke{*line_, {Command{Op::MoveTo, {pen_.x, pen_.y}}}});
    elements_.push_back(std::move(e));
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    // An open fill is closed first, so two fills in a row become two elements and do not share an
    // outline.
    endFill();
    Fill f;
    f.solid = true;
    f.color = rgb;
    f.alpha = alpha;
    startElement(f);
    fillOpen_ = true;
    invalidate();
}

void Graphics::beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix, double focalPointRatio) {
    beginGradientFill(GradientFill{type, std::move(colors), std::move(alphas), std::move(ratios), matrix, focalPointRatio});
}

void Graphics::beginGradientFill(const GradientFill& gradient) {
    endFill();
    Fill f;
    f.gradient = gradient;
    startElement(f);
    fillOpen_ = true;
    invalidate();
}

void Graphics::endFill() {
    if (!fillOpen_) return;
    fillOpen_ = false;
    // The fill's outline closes back to its start; the pen stays where drawing left it.
    Element& e = elements_.back();
    // Only the fill's outline is closed; strokes get no closing edge.
    e.path.push_back(Command{Op::Close, {}});
    // Later drawing goes to a new unfilled element and so cannot extend the finished fill.
    startElement(std::nullopt);
    invalidate();
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    // A negative or NaN thickness turns lines off, while 0 keeps them on as a hairline.
    if (thickness < 0 || std::isnan(thickness)) {
        line_.reset();
    } else {
        line_ = Line{thickness, rgb, alpha, caps, joints, miterLimit, std::nullopt};
    }
    Element& e = current();
    // A stroke has one style, so each change opens a new one and earlier segments keep their look.
    // If current() has just started an element, that element already has a stroke holding only its
    // opening move, which the size checks skip.
    if (line_) e.strokes.push_back(Stroke{*line_, {Command{Op::MoveTo, {pen_.x, pen_.y}}}});
    invalidate();
}

void Graphics::lineGradientStyle(const GradientFill& gradient) {
    if (!line_) return;
    line_->gradient = gradient;
    Element& e = current();
    // The gradient goes to the style for later strokes and to the latest stroke, whose segments
    // already recorded take it as well.
    if (!e.strokes.empty()) e.strokes.back().line.gradient = gradient;
    invalidate();
}

void Graphics::add(Op op, std::initializer_list<double> values) {
    Command c{op, {}};
    // There is no bounds check: a caller may pass no more values than c.v holds. CubicTo passes
    // the most, six.
    std::copy(values.begin(), values.end(), c.v);
    Element& e = current();
    if (e.fill) e.path.push_back(c);
    if (line_) {
        // A stroke opened here starts at pen_, so callers must move the pen only after add
        // returns.
        if (e.strokes.empty()) e.strokes.push_back(Stroke{*line_, {Command{Op::MoveTo, {pen_.x, pen_.y}}}});
        e.strokes.back().path.push_back(c);
    }
    invalidate();
}

void Graphics::moveTo(double x, double y) {
    add(Op::MoveTo, {x, y});
    pen_ = subpathStart_ = {x, y};
}

void Graphics::lineTo(double x, double y) {
    add(Op::LineTo, {x, y});
    pen_ = {x, y};
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    // Quadratic to cubic: control points 2/3 of the way to the quadratic one.
    double c1x = pen_.x + 2.0 / 3.0 * (cx - pen_.x), c1y = pen_.y + 2.0 / 3.0 * (cy - pen_.y);
    double c2x = x + 2.0 / 3.0 * (cx - x), c2y = y + 2.0 / 3.0 * (cy - y);
    // Cairo has only cubic curves. From pen (0, 0) with control (30, 0) and end (30, 30), the
    // control points become (20, 0) and (30, 10).
    add(Op::CubicTo, {c1x, c1y, c2x, c2y, x, y});
    pen_ = {x, y};
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    add(Op::CubicTo, {c1x, c1y, c2x, c2y, x, y});
    pen_ = {x, y};
}

void Graphics::arc(double cx, double cy, double radius, double startAngle, double endAngle, bool anticlockwise) {
    add(anticlockwise ? Op::ArcNegative : Op::Arc, {cx, cy, radius, startAngle, endAngle});
    // The pen goes to the arc's end: centre (0, 0), radius 10 and end angle pi/2 give (0, 10). On
    // replay cairo joins the previous point to the arc's start with a straight line.
    pen_ = {cx + radius * std::cos(endAngle), cy + radius * std::sin(endAngle)};
}

void Graphics::closePath() {
    add(Op::Close, {});
    // Cairo's current point returns to the subpath's start after a close, and the pen has to
    // follow or the next curve would be computed from the wrong point.
    pen_ = subpathStart_;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight) {
    if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
    // The ellipse sizes are diameters, and each radius is limited to half the side: a corner width
    // of 30 on a shape 10 wide gives rx 5, not 15.
    double rx = std::min(ellipseWidth / 2, w / 2), ry = std::min(ellipseHeight / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    constexpr double K = 0.5522847498;  // cubic approximation of a quarter circle
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    cubicCurveTo(x + w - rx + rx * K, y, x + w, y + ry - ry * K, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicCurveTo(x + w, y + h - ry + ry * K, x + w - rx + rx * K, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicCurveTo(x + rx - rx * K, y + h, x, y + h - ry + ry * K, x, y + h - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ry * K, x + rx - rx * K, y, x + rx, y);
}

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, radius * 2, radius * 2); }

void Graphics::drawEllipse(double x, double y, double width, double height) {
    constexpr double K = 0.5522847498;
    double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
    // Four quarter curves run from the rightmost point through the greatest y and back, so the pen
    // ends where it began.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ry * K, cx + rx * K, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - rx * K, cy + ry, cx - rx, cy + ry * K, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ry * K, cx - rx * K, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + rx * K, cy - ry, cx + rx, cy - ry * K, cx + rx, cy);
}

Matrix Graphics::createGradientBox(double width, double height, double radians, double tx, double ty) {
    Matrix m;
    // For a width of 200 the factor is 200 / 1638.4, which shrinks the half side of 819.2 to 100.
    // The translation then carries the centre to the middle of the box.
    m.scale(width / (2 * GRADIENT_HALF), height / (2 * GRADIENT_HALF));
    m.rotate(radians);
    m.translate(tx + width / 2, ty + height / 2);
    return m;
}

void Graphics::replay(cairo_t* cr, const std::vector<Command>& path) {
    cairo_new_path(cr);
    for (const Command& c : path) {
        switch (c.op) {
            case Op::MoveTo: cairo_move_to(cr, c.v[0], c.v[1]); break;
            case Op::LineTo: cairo_line_to(cr, c.v[0], c.v[1]); break;
            case Op::CurveTo: break;
            case Op::CubicTo: cairo_curve_to(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]); break;
            case Op::Arc: cairo_arc(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4]); break;
            case Op::ArcNegative: cairo_arc_negative(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4]); break;
            case Op::Close: cairo_close_path(cr); break;
        }
    }
}

void Graphics::setLine(cairo_t* cr, const Line& line, double pixelScale) {
    double width = line.thickness;
    if (width <= 0) {
        // A hairline: one device pixel whatever the transform.
        double dx = 1, dy = 0;
        // The width is converted back through the current transform: at a scale of 4 one pixel is
        // 0.25 user units. The transform must therefore be in place before this call.
        cairo_device_to_user_distance(cr, &dx, &dy);
        width = std::hypot(dx, dy);
        (void)pixelScale;
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, line.caps == CapsStyle::Round    ? CAIRO_LINE_CAP_ROUND
                           : line.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, line.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                            : line.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                               : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, std::max(1.0, line.miterLimit));
}


bool Graphics::showsAnything() const {
    for (const Element& e : elements_) {
        // These conditions repeat the ones in render and must change with them, or an object could
        // be reported as empty while it still paints.
        if (e.fill && e.path.size() > 1 && (e.fill->gradient || e.fill->alpha > 0)) return true;
        for (const Stroke& s : e.strokes) {
            if (s.path.size() >= 2 && (s.line.gradient || s.line.alpha > 0)) return true;
        }
    }
    return false;
}

void Graphics::render(cairo_t* cr, double pixelScale) const {
    // Elements paint in the order they were recorded, each fill below its own strokes.
    for (const Element& e : elements_) {
        // Clear paint over anything leaves it as it was: Cairo would still composite every pixel.
        if (e.fill && e.path.size() > 1 && (e.fill->gradient || e.fill->alpha > 0)) {
            replay(cr, e.path);
            // Under even-odd, a shape drawn inside another within the same fill cuts a hole.
            // hitTest sets the same rule, so a point in the hole misses the fill.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (e.fill->gradient) {
                cairo_pattern_t* p = gradientPattern(*e.fill->gradient);
                if (gradientPictures()) {
                    fillWithGradient(cr, p);
                } else {
                    cairo_set_source(cr, p);
                    cairo_fill(cr);
                }
                // Cairo holds its own reference while the pattern is its source, so releasing ours
                // here is fine.
                cairo_pattern_destroy(p);
            } else {
                setColor(cr, e.fill->color, e.fill->alpha);
                cairo_fill(cr);
            }
        }
        for (const Stroke& s : e.strokes) {
            if (s.path.size() < 2 || (!s.line.gradient && !(s.line.alpha > 0))) continue;
            replay(cr, s.path);
            setLine(cr, s.line, pixelScale);
            if (s.line.gradient) {
                cairo_pattern_t* p = gradientPattern(*s.line.gradient);
                cairo_set_source(cr, p);
                cairo_stroke(cr);
                cairo_pattern_destroy(p);
            } else {
                setColor(cr, s.line.color, s.line.alpha);
                cairo_stroke(cr);
            }
        }
    }
}

std::optional<Rectangle> Graphics::bounds() const {
    // The cached value may be empty: a recording that draws nothing is remembered as such and not
    // measured again.
    if (boundsValid_) return bounds_;
    boundsValid_ = true;
    bounds_.reset();
    cairo_t* cr = scratchContext();
    auto addBox = [&](double x1, double y1, double x2, double y2) {
        Rectangle r = Rectangle::fromEdges(x1, y1, x2, y2);
        if (x2 < x1 || y2 < y1) return;
        if (!bounds_) {
            bounds_ = r;
        } else {
            bounds_ = Rectangle::fromEdges(std::min(bounds_->left(), r.left()), std::min(bounds_->top(), r.top()),
                                           std::max(bounds_->right(), r.right()), std::max(bounds_->bottom(), r.bottom()));
        }
    };
    for (const Element& e : elements_) {
        if (e.fill && e.path.size() > 1) {
            replay(cr, e.path);
            double x1, y1, x2, y2;
            cairo_path_extents(cr, &x1, &y1, &x2, &y2);
            // Either side being positive is enough, so a flat line from (0, 0) to (10, 0) counts,
            // while a lone point does not.
            if (x2 > x1 || y2 > y1) addBox(x1, y1, x2, y2);
        }
        for (const Stroke& s : e.strokes) {
            if (s.path.size() < 2) continue;
            replay(cr, s.path);
            double x1, y1, x2, y2;
            cairo_path_extents(cr, &x1, &y1, &x2, &y2);
            // Half the thickness lies on each side of the path: that line at thickness 4 gives a
            // box from (-2, -2) to (12, 2). A hairline adds nothing.
            double half = std::max(s.line.thickness, 0.0) / 2;
            if (x2 > x1 || y2 > y1) addBox(x1 - half, y1 - half, x2 + half, y2 + half);
        }
    }
    cairo_new_path(cr);
    return bounds_;
}

bool Graphics::hitTest(const Point& local) const {
    cairo_t* cr = scratchContext();
    bool hit = false;
    for (const Element& e : elements_) {
        // Unlike render, this does not look at alpha, so a fully transparent fill still takes
        // hits.
        if (e.fill && e.path.size() > 1) {
            replay(cr, e.path);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (cairo_in_fill(cr, local.x, local.y)) hit = true;
        }
        for (const Stroke& s : e.strokes) {
            if (hit || s.path.size() < 2) continue;
            replay(cr, s.path);
            // The scratch context has the identity matrix, so a hairline is tested as one local
            // unit wide, whatever scale it is shown at.
            setLine(cr, s.line, 1);
            if (cairo_in_stroke(cr, local.x, local.y)) hit = true;
        }
        if (hit) break;
    }
    cairo_new_path(cr);
    return hit;
}

}  // namespace boltreef::platform::display

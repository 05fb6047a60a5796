/*
 * Builds live display objects from the symbol model. build picks the form by symbol kind: a clip
 * with a timeline, a flat container, or a button of four state containers. buildNode makes the
 * object for one node and calls build again for an instance, so nested symbols are built depth
 * first, with new objects for each use. Position, colour and visibility are applied by the parent
 * through place, or frame by frame in a clip's timeline. The recursion relies on instances being
 * linked and free of cycles, which InstanceResolver has to settle beforehand.
 */
#include "platform/symbols/SymbolBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/AnimatedClip.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"
#include "platform/symbols/ShapeMarker.h"

namespace boltreef::platform::symbols {

namespace {

using display::Matrix;
using display::Rectangle;

constexpr double GRADIENT_HALF = 819.2;  // half the side of the gradient square

// A plain rectangle with its top left corner and full sides, unlike a circle or ellipse Primitive,
// whose x, y is the centre and w, h the radii.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

Box boxOf(const Primitive& p) {
    switch (p.kind) {
        case Primitive::Kind::Rect:
            return {p.x, p.y, p.w, p.h};
        case Primitive::Kind::Circle:
        case Primitive::Kind::Ellipse:
            // A circle at 10, 10 with radius 5 gives the box 5, 5, 10, 10.
            return {p.x - p.w, p.y - p.h, 2 * p.w, 2 * p.h};
        case Primitive::Kind::Path:
            break;
    }
    // Control points included: close enough for laying a gradient over the shape.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    auto add = [&](double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    };
    for (const PathCommand& c : p.path) {
        add(c.x, c.y);
        if (c.op == PathCommand::Op::QuadTo || c.op == PathCommand::Op::CubicTo) add(c.x1, c.y1);
        if (c.op == PathCommand::Op::CubicTo) add(c.x2, c.y2);
    }
    // With no commands the limits keep their infinite start values; a zero box stands in so that
    // no infinity reaches the gradient matrix.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

// Maps the gradient square, centred on the origin, onto the box. The matrix steps are applied in
// the order written, so swapping them changes the result.
display::GradientFill gradientFill(const Gradient& gradient, const Box& box) {
    display::GradientFill fill;
    for (const GradientStop& stop : gradient.stops) {
        fill.colors.push_back(stop.colour.rgb);
        fill.alphas.push_back(stop.colour.alpha);
        // Offsets run 0..1 and ratios 0..255, so a stop at 0.5 gets 127.5.
        fill.ratios.push_back(stop.offset * 255.0);
    }
    Matrix m;
    if (gradient.type == Gradient::Type::Linear) {
        fill.type = display::GradientType::Linear;
        const double angle = gradient.angle * std::numbers::pi / 180.0;
        // Long enough that the box's corners sit on the first and last stops.
        const double half = (std::fabs(std::cos(angle)) * box.w + std::fabs(std::sin(angle)) * box.h) / 2;
        // A box 100 wide and 50 high at 90 degrees gives half = 25, so the square's edges land 25
        // above and below the centre. The lower limit keeps the matrix invertible for a box
        // without size.
        const double scale = std::max(half, 1e-6) / GRADIENT_HALF;
        m.scale(scale, scale);
        m.rotate(angle);
        // Moved last, so that the scaling and rotation happen about the gradient's own centre.
        m.translate(box.x + box.w / 2, box.y + box.h / 2);
    } else {
        fill.type = display::GradientType::Radial;
        // Work in box fractions, where the gradient is a circle, then stretch over the box.
        const double dx = gradient.fx - gradient.cx, dy = gradient.fy - gradient.cy;
        const double distance = std::hypot(dx, dy);
        // The focus is given as a share of the radius: cx 0.5, fx 0.75 and r 0.5 give 0.25 / 0.5 =
        // 0.5. The cap keeps it inside the circle when the document puts it on or beyond the rim.
        fill.focalPointRatio = std::min(distance / gradient.r, 0.95);
        m.scale(gradient.r / GRADIENT_HALF, gradient.r / GRADIENT_HALF);
        // The ratio holds only a distance, so the gradient is turned until its axis points from
        // the centre to the focus.
        if (distance > 0) m.rotate(std::atan2(dy, dx));
        m.translate(gradient.cx, gradient.cy);
        // Scaling after the move to cx, cy stretches the centre as well: 0.5 in a box 200 wide
        // lands at 100. In a box that is not square the circle becomes an ellipse.
        m.scale(std::max(box.w, 1e-6), std::max(box.h, 1e-6));
        m.translate(box.x, box.y);
    }
    fill.matrix = m;
    return fill;
}

display::CapsStyle capsOf(Stroke::Cap cap) {
    switch (cap) {
        case Stroke::Cap::Square: return display::CapsStyle::Square;
        case Stroke::Cap::None: return display::CapsStyle::None;
        case Stroke::Cap::Round: break;
    }
    return display::CapsStyle::Round;
}

display::JointStyle jointOf(Stroke::Join join) {
    switch (join) {
        case Stroke::Join::Miter: return display::JointStyle::Miter;
        case Stroke::Join::Bevel: return display::JointStyle::Bevel;
        case Stroke::Join::Round: break;
    }
    return display::JointStyle::Round;
}

// The union of the primitives' boxes, without stroke widths. The list must not be empty, or the
// infinite start values would be returned; buildNode checks this before calling.
Rectangle areaOf(const std::vector<Primitive>& primitives) {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Primitive& p : primitives) {
        const Box b = boxOf(p);
        minX = std::min(minX, b.x);
        minY = std::min(minY, b.y);
        maxX = std::max(maxX, b.x + b.w);
        maxY = std::max(maxY, b.y + b.h);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Sets what belongs to a use of an object, not to the object itself, which is why buildNode leaves
// it to the parent.
void place(display::DisplayObject& object, const Node& node) {
    object.setMatrix(SymbolBuilder::matrixOf(node.placement));
    object.setColorTransform(SymbolBuilder::colourTransformOf(node.colourTransform));
    object.setVisible(node.visible);
}

}  // namespace

// toMatrix writes into the six fields by reference. Tweens interpolate the Placement first and
// convert afterwards.
Matrix SymbolBuilder::matrixOf(const Placement& placement) {
    Matrix m;
    placement.toMatrix(m.a, m.b, m.c, m.d, m.tx, m.ty);
    return m;
}

display::ColorTransform SymbolBuilder::colourTransformOf(const ColourTransform& t) {
    display::ColorTransform c;
    c.redMultiplier = t.redMultiplier;
    c.greenMultiplier = t.greenMultiplier;
    c.blueMultiplier = t.blueMultiplier;
    c.alphaMultiplier = t.alphaMultiplier;
    c.redOffset = t.redOffset;
    c.greenOffset = t.greenOffset;
    c.blueOffset = t.blueOffset;
    c.alphaOffset = t.alphaOffset;
    return c;
}

// Both ends stay fixed because t - t * t is zero at 0 and 1. At t = 0.5 an amount of 1 gives 0.75,
// a fast start, and -1 gives 0.25, a slow one.
double SymbolBuilder::ease(double t, double amount) { return t + amount * (t - t * t); }

// Line style and fill are set before the geometry they apply to. Several primitives may share one
// Graphics, so both are ended again and nothing carries over to the next primitive.
void SymbolBuilder::draw(const Primitive& p, display::Graphics& g) {
    if (p.stroke.enabled)
        g.lineStyle(p.stroke.width, p.stroke.colour.rgb, p.stroke.colour.alpha, capsOf(p.stroke.cap),
                    jointOf(p.stroke.join));
    else
        g.noLineStyle();
    switch (p.fill.kind) {
        case Fill::Kind::Solid: g.beginFill(p.fill.colour.rgb, p.fill.colour.alpha); break;
        case Fill::Kind::Gradient: g.beginGradientFill(gradientFill(*p.fill.gradient, boxOf(p))); break;
        case Fill::Kind::None: break;
    }
    switch (p.kind) {
        case Primitive::Kind::Rect:
            // The call is handed the corner's diameter, so a radius of 5 is passed as 10.
            if (p.cornerRadius > 0) g.drawRoundRect(p.x, p.y, p.w, p.h, 2 * p.cornerRadius);
            else g.drawRect(p.x, p.y, p.w, p.h);
            break;
        case Primitive::Kind::Circle:
        case Primitive::Kind::Ellipse:
            g.drawEllipse(p.x - p.w, p.y - p.h, 2 * p.w, 2 * p.h);
            break;
        case Primitive::Kind::Path:
            // Path commands already hold absolute coordinates, and arcs have become cubics, so
            // each one maps to a single drawing call.
            for (const PathCommand& c : p.path) {
                switch (c.op) {
                    case PathCommand::Op::MoveTo: g.moveTo(c.x, c.y); break;
                    case PathCommand::Op::LineTo: g.lineTo(c.x, c.y); break;
                    case PathCommand::Op::QuadTo: g.curveTo(c.x1, c.y1, c.x, c.y); break;
                    case PathCommand::Op::CubicTo: g.cubicCurveTo(c.x1, c.y1, c.x2, c.y2, c.x, c.y); break;
                    case PathCommand::Op::Close: g.closePath(); break;
                }
            }
            break;
    }
    if (p.fill.kind != Fill::Kind::None) g.endFill();
    g.noLineStyle();
}

// Returns a named object without its placement; the caller has to apply that.
std::shared_ptr<display::DisplayObject> SymbolBuilder::buildNode(const Node& node) {
    std::shared_ptr<display::DisplayObject> object;
    switch (node.kind) {
        case Node::Kind::Shape: {
            auto shape = std::make_shared<display::VectorShape>();
            for (const Primitive& p : node.primitives) draw(p, shape->graphics());
            object = shape;
            break;
        }
        case Node::Kind::Group: {
            std::shared_ptr<display::DisplayContainer> group;
            // Primitives on a group are not drawn: they only give the outline area of a marker,
            // whose children are then added as for a plain group.
            if (node.primitives.empty()) group = std::make_shared<display::DisplayContainer>();
            else group = std::make_shared<ShapeMarker>(areaOf(node.primitives));
            for (const Node& child : node.children) place(*group->addChild(buildNode(child)), child);
            object = group;
            break;
        }
        case Node::Kind::Text: {
            auto field = std::make_shared<display::TextField>();
            display::TextFormat format;
            format.font = node.text.font;
            format.size = node.text.size;
            format.color = node.text.colour.rgb;
            format.bold = node.text.bold;
            // Any value other than "center" or "right" falls back to left.
            format.align = node.text.align == "center"  ? display::TextAlign::Center
                           : node.text.align == "right" ? display::TextAlign::Right
                                                        : display::TextAlign::Left;
            field->setFormat(format);
            field->setBoxSize(node.text.width, node.text.height);
            field->setMultiline(node.text.multiline);
            field->setWordWrap(node.text.multiline);
            field->setText(node.text.text);
            object = field;
            break;
        }
        case Node::Kind::Instance:
            // The symbol pointer is followed without a check, so the <use> must have been linked
            // by then.
            object = build(*node.symbol);
            break;
    }
    // Set after the switch so that an instance carries the name of its use, not one from inside
    // the symbol.
    object->setName(node.name);
    return object;
}

std::shared_ptr<display::DisplayObject> SymbolBuilder::buildContainer(const std::vector<Node>& content) {
    auto container = std::make_shared<display::DisplayContainer>();
    for (const Node& node : content) place(*container->addChild(buildNode(node)), node);
    return container;
}

// Each object is registered once with the clip and then referred to by its id in the placements of
// the frames that show it.
std::shared_ptr<display::DisplayObject> SymbolBuilder::buildClip(const Symbol& symbol) {
    auto clip = std::make_shared<display::AnimatedClip>();
    clip->setTotalFrames(symbol.totalFrames);
    for (const auto& [frame, label] : symbol.labels) clip->addFrameLabel(frame, label);
    // Layers bottom first: each frame's placements are appended on top.
    for (const Layer& layer : symbol.layers) {
        std::vector<int> carried;  // instances a motion tween hands to the next keyframe
        for (std::size_t k = 0; k < layer.keyframes.size(); ++k) {
            const Keyframe& key = layer.keyframes[k];
            // After a tween the next keyframe takes over the same objects instead of building its
            // own, so the moving object lives on through it. Ids are matched by position, so both
            // keyframes must list their nodes in the same order.
            std::vector<int> ids = carried;
            if (ids.empty())
                for (const Node& node : key.content) ids.push_back(clip->addInstance(buildNode(node)));
            carried.clear();
            // A tween needs a following keyframe in its layer with at least as many nodes, because
            // both are indexed without a check.
            const Keyframe* next = key.tween ? &layer.keyframes[k + 1] : nullptr;
            for (int f = 0; f < key.duration; ++f) {
                // t never reaches 1 here: a duration of 4 gives 0, 0.25, 0.5 and 0.75 before
                // easing. The end position is shown by the first frame of the next keyframe.
                const double t = ease(static_cast<double>(f) / key.duration, key.ease);
                for (std::size_t i = 0; i < key.content.size(); ++i) {
                    const Node& from = key.content[i];
                    display::TimelinePlacement placement;
                    placement.instance = ids[i];
                    // Visibility is not interpolated; it holds its value from the starting
                    // keyframe for the whole span.
                    placement.visible = from.visible;
                    if (next) {
                        const Node& to = next->content[i];
                        placement.matrix = matrixOf(Placement::lerp(from.placement, to.placement, t));
                        placement.colorTransform =
                            colourTransformOf(ColourTransform::lerp(from.colourTransform, to.colourTransform, t));
                    } else {
                        placement.matrix = matrixOf(from.placement);
                        placement.colorTransform = colourTransformOf(from.colourTransform);
                    }
                    // A keyframe at frame 5 with duration 3 fills frames 5, 6 and 7.
                    clip->place(key.frame + f, placement);
                }
            }
            // In a chain of tweens the same ids pass from keyframe to keyframe. Without a tween
            // the list stays empty and the next keyframe builds new objects.
            if (next && !key.content.empty()) carried = ids;
        }
    }
    // Called once the timeline is complete, so the refresh works on the full set of placements.
    clip->refreshFrame();
    return clip;
}

std::shared_ptr<display::DisplayObject> SymbolBuilder::build(const Symbol& symbol) {
    switch (symbol.kind) {
        case Symbol::Kind::Clip:
            return buildClip(symbol);
        case Symbol::Kind::Graphic: {
            // One frame: the layers' content stacked, bottom layer first.
            std::vector<Node> content;
            for (const Layer& layer : symbol.layers)
                for (const Keyframe& key : layer.keyframes) content.insert(content.end(), key.content.begin(), key.content.end());
            return buildContainer(content);
        }
        case Symbol::Kind::Button: {
            // The states are layers 0 to 3, each taken from its first keyframe and built
            // separately, so they share no objects. at throws std::out_of_range if a layer or its
            // keyframe is absent.
            auto state = [&](std::size_t i) { return buildContainer(symbol.layers.at(i).keyframes.at(0).content); };
            return std::make_shared<display::Button>(state(0), state(1), state(2), state(3));
        }
    }
    // Reached only if kind holds a value outside the three handled above.
    return nullptr;
}

}  // namespace boltreef::platform::symbols

/*
 * Turns the marker containers placed in a template graphic into the fixtures of one new body.
 * createBody walks the direct children, sorts them with isShapeMarker and isCircleMarker, and
 * passes what circleOf or polygonVertices finds to the body. Both geometry paths compose the
 * marker's matrix with the template's, so coordinates come out in the template's parent space.
 * vertices_ and context_ are scratch space reused from marker to marker, so one factory must not
 * build two bodies at once.
 */
#include "physics/TemplateBodyFactory.h"

#include <algorithm>
#include <cmath>

#include "common/errors/ContractErrors.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Matrix.h"

namespace boltreef::physics {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::display::Matrix;
using platform::display::Point;

namespace {

// Zero stays 0, so a scale of zero makes the mirror product 0 and leaves the vertex order alone.
int sign(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// The marker's own transform within the template, then the template's.
Matrix markerTransform(const DisplayObject& marker, const DisplayObject& graphic) {
    return Matrix::product(marker.matrix(), graphic.matrix());
}

common::geometry::Vector2 toVector(const Point& point) { return {point.x, point.y}; }

// "template 'McBox1' marker 'shBody'", written into `context`.
void describe(const DisplayObject& graphic, const DisplayObject& marker, std::string& context) {
    context.assign("template '").append(graphic.name()).append("' marker '").append(marker.name()).append("'");
}

}  // namespace

TemplateBodyFactory::TemplateBodyFactory(std::shared_ptr<PhysicsWorld> world) : world_(std::move(world)) {
    if (!world_) throw common::errors::NullPointerError();
}

// Both tests must hold: createBody relies on the type test here for its static_cast.
bool TemplateBodyFactory::isShapeMarker(const DisplayObject& child) {
    return dynamic_cast<const DisplayContainer*>(&child) != nullptr && child.name().starts_with(SHAPE_PREFIX);
}

// Decided by the child count alone, so a marker holding just p1 and p2 counts as a circle, not as
// a polygon.
bool TemplateBodyFactory::isCircleMarker(const DisplayContainer& marker) { return marker.numChildren() == 2; }

std::vector<TemplateBodyFactory::Vector2> TemplateBodyFactory::polygonVertices(const DisplayContainer& marker,
                                                                               const DisplayObject& graphic) {
    std::vector<Vector2> vertices;
    polygonVertices(marker, graphic, vertices);
    return vertices;
}

void TemplateBodyFactory::polygonVertices(const DisplayContainer& marker, const DisplayObject& graphic,
                                          std::vector<Vector2>& vertices) {
    const Matrix transform = markerTransform(marker, graphic);
    vertices.clear();
    std::string name;
    // The numbering must run without a gap: with p1, p2 and p4 the loop stops at the missing p3
    // and yields two vertices. A p0 is not read here.
    for (int number = 1;; ++number) {
        name.assign(1, 'p');
        name.append(std::to_string(number));
        auto point = marker.getChildByName(name);
        if (!point) break;
        vertices.push_back(toVector(transform.transformPoint(Point{point->x(), point->y()})));
    }
    // One mirror flips the winding and two cancel out: a scaleX of -1 on the marker alone gives -1
    // and a reversal, on marker and template both it gives 1 and no change.
    const int mirrored = sign(marker.scaleX()) * sign(marker.scaleY()) * sign(graphic.scaleX()) * sign(graphic.scaleY());
    if (mirrored < 0) std::reverse(vertices.begin(), vertices.end());
}

std::optional<TemplateBodyFactory::Circle> TemplateBodyFactory::circleOf(const DisplayContainer& marker,
                                                                          const DisplayObject& graphic) {
    auto centre = marker.getChildByName("p0");
    if (!centre) return std::nullopt;
    const Matrix transform = markerTransform(marker, graphic);
    Circle circle;
    circle.center = toVector(transform.transformPoint(Point{centre->x(), centre->y()}));
    // Only the template's scaleX counts, without its sign: a marker width of 40 under a scaleX of
    // -1.5 gives 0.5 * 40 * 1.5 = 30.
    circle.radius = 0.5 * marker.width() * std::abs(graphic.scaleX());
    return circle;
}

std::shared_ptr<PhysicsBody> TemplateBodyFactory::createBody(const DisplayContainer& graphic, const Material* material) {
    auto body = std::make_shared<PhysicsBody>(world_);
    for (int i = 0; i < graphic.numChildren(); ++i) {
        auto child = graphic.getChildAt(i);
        if (!isShapeMarker(*child)) continue;
        const auto& marker = static_cast<const DisplayContainer&>(*child);
        describe(graphic, marker, context_);
        if (isCircleMarker(marker)) {
            if (auto circle = circleOf(marker, graphic)) {
                body->addCircle(circle->center, circle->radius, material, marker.name(), context_);
            } else {
                logger_.error("Circle marker without p0:", context_);
            }
        } else {
            polygonVertices(marker, graphic, vertices_);
            body->addPolygon(vertices_, material, marker.name(), context_);
        }
    }
    return body;
}

}  // namespace boltreef::physics

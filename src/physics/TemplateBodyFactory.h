#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry/Vector2.h"
#include "common/logging/Logger.h"
#include "physics/Material.h"

namespace boltreef::platform::display {
class DisplayContainer;
class DisplayObject;
}  // namespace boltreef::platform::display

namespace boltreef::physics {

class PhysicsBody;
class PhysicsWorld;

// Builds bodies from template graphics. Each direct child container of the template whose name starts with
// "sh" is one shape marker: with exactly 2 children a circle (its child "p0" marks the centre), otherwise a
// polygon through its children "p1", "p2", ... The marker's name becomes the fixture's tag.
class TemplateBodyFactory {
public:
    using Vector2 = common::geometry::Vector2;
    using DisplayContainer = platform::display::DisplayContainer;
    using DisplayObject = platform::display::DisplayObject;

    static constexpr const char* SHAPE_PREFIX = "sh";

    struct Circle {
        Vector2 center;  // pixels, in the template's parent coordinates
        double radius;
    };

    explicit TemplateBodyFactory(std::shared_ptr<PhysicsWorld> world);

    // A new body in the world, not yet added to any entity. Without a material every fixture is a sensor.
    std::shared_ptr<PhysicsBody> createBody(const DisplayContainer& graphic, const Material* material = nullptr);
    std::shared_ptr<PhysicsBody> createBody(const DisplayContainer& graphic, const std::optional<Material>& material) {
        return createBody(graphic, material ? &*material : nullptr);
    }

    static bool isShapeMarker(const DisplayObject& child);
    static bool isCircleMarker(const DisplayContainer& marker);
    // The vertices a polygon marker gives, through the marker's and the template's transforms, reversed when
    // the marker is mirrored an odd number of times.
    static std::vector<Vector2> polygonVertices(const DisplayContainer& marker, const DisplayObject& graphic);
    // The same into `vertices`, in the room it has.
    static void polygonVertices(const DisplayContainer& marker, const DisplayObject& graphic, std::vector<Vector2>& vertices);
    // None when the marker has no "p0".
    static std::optional<Circle> circleOf(const DisplayContainer& marker, const DisplayObject& graphic);

private:
    std::shared_ptr<PhysicsWorld> world_;
    // Kept between bodies, so that a body made in play needs no new room for them.
    std::vector<Vector2> vertices_;
    std::string context_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::physics::TemplateBodyFactory")};
};

}  // namespace boltreef::physics

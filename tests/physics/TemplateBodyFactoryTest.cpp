/*
 * Builds small display trees in code, hands them to the template body factory and inspects the
 * Box2D fixtures that come out. A template is a container whose children act as markers: a circle
 * is a drawing plus a centre point, a polygon is a row of numbered points. The helpers make those
 * markers, and the test class reads back fixtures and their tags. Expected values are in display
 * units while Box2D keeps its own smaller ones, so values read from a shape are multiplied by 30
 * before they are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "PhysicsTestSupport.h"
#include "physics/FixtureData.h"
#include "physics/TemplateBodyFactory.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/VectorShape.h"

namespace boltreef::physics::testing {
namespace {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::display::VectorShape;

// A bare display object that draws nothing: a marker point matters only by its name and position.
std::shared_ptr<DisplayObject> point(const std::string& name, double x, double y) {
    auto p = std::make_shared<DisplayObject>();
    p->setName(name);
    p->setPosition(x, y);
    return p;
}

// A polygon marker with points p1, p2, ... at the given marker-local positions.
std::shared_ptr<DisplayContainer> polygonMarker(const std::string& name, const std::vector<Vector2>& points,
                                                double x = 0, double y = 0) {
    auto marker = std::make_shared<DisplayContainer>();
    marker->setName(name);
    marker->setPosition(x, y);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Names count from 1, so index 0 becomes p1; p0 is left for the centre of a circle marker.
        std::string pointName(1, 'p');
        pointName.append(std::to_string(i + 1));
        marker->addChild(point(pointName, points[i].x, points[i].y));
    }
    return marker;
}

// A circle marker: its drawing (which gives the width) and the centre point p0.
std::shared_ptr<DisplayContainer> circleMarker(const std::string& name, double radius, double x, double y) {
    auto marker = std::make_shared<DisplayContainer>();
    marker->setName(name);
    marker->setPosition(x, y);
    auto picture = std::make_shared<VectorShape>();
    picture->graphics().beginFill(0xff0000);
    // Centred on the marker's origin, so a radius of 10 gives a drawing 20 wide with p0 in its
    // middle.
    picture->graphics().drawCircle(0, 0, radius);
    picture->graphics().endFill();
    marker->addChild(picture);
    marker->addChild(point("p0", 0, 0));
    return marker;
}

class TemplateBodyFactoryTest : public ::testing::Test, protected PhysicsFixture {
protected:
    TemplateBodyFactory factory{world};

    std::shared_ptr<DisplayContainer> graphic(const std::string& name) {
        auto result = std::make_shared<DisplayContainer>();
        result->setName(name);
        return result;
    }
    // Fixtures in the order they were created, so list[0] belongs to the first marker that gave
    // one.
    static std::vector<b2Fixture*> fixtures(const PhysicsBody& body) {
        std::vector<b2Fixture*> result;
        for (b2Fixture* f = body.boxBody()->GetFixtureList(); f != nullptr; f = f->GetNext()) result.push_back(f);
        std::reverse(result.begin(), result.end());  // the engine lists the newest first
        return result;
    }
    static const ShapeTag& tagOf(b2Fixture* fixture) {
        // The user data holds the address of a FixtureData as an integer. The cast is right only
        // for fixtures whose creator stored that type there, and the returned reference lives no
        // longer than that object.
        return reinterpret_cast<const FixtureData*>(fixture->GetUserData().pointer)->tag;
    }
};

TEST_F(TemplateBodyFactoryTest, FlippedTemplateMirrorsAndReversesVerticesAndKeepsRadiiPositive) {
    auto mc = graphic("McBlock");
    auto body = polygonMarker("sh_body", {{0, 0}, {40, 0}, {40, 20}}, 10, 5);
    mc->addChild(body);
    mc->addChild(circleMarker("sh_wheel", 10, 100, 0));
    mc->setScaleX(-1);

    // The marker sits at (10, 5), so its points are (10, 5), (50, 5) and (50, 25) in the template.
    // The scale of -1 negates x, which turns the winding round; reversing the order restores it,
    // so (-50, 25) comes first.
    const std::vector<Vector2> expected{{-50, 25}, {-50, 5}, {-10, 5}};
    EXPECT_EQ(TemplateBodyFactory::polygonVertices(*body, *mc), expected);
    mc->setScaleX(1);
    EXPECT_EQ(TemplateBodyFactory::polygonVertices(*body, *mc), (std::vector<Vector2>{{10, 5}, {50, 5}, {50, 25}}));
    body->setScaleY(-1);  // mirrored twice: the order stays
    mc->setScaleX(-1);
    // The third point (40, 20) becomes (40, -20) in the marker, (50, -15) after its offset and
    // (-50, -15) after the template's mirror. Two mirrors cancel out in the winding, so nothing is
    // reversed.
    EXPECT_EQ(TemplateBodyFactory::polygonVertices(*body, *mc), (std::vector<Vector2>{{-10, 5}, {-50, 5}, {-50, -15}}));
    // Back to a mirror on the template alone, so that the body built next has the vertices in
    // expected.
    body->setScaleY(1);

    auto built = factory.createBody(*mc, &WOOD);
    auto list = fixtures(*built);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(tagOf(list[0]), ShapeTag("sh_body"));
    const auto& polygon = *static_cast<const b2PolygonShape*>(list[0]->GetShape());
    ASSERT_EQ(polygon.m_count, 3);
    for (const Vector2& v : expected) {
        // The engine may start the polygon at another vertex, so each point is looked for among
        // all three. An x of -50 is stored as about -1.667, in single precision, hence the
        // tolerance.
        const bool found = std::any_of(polygon.m_vertices, polygon.m_vertices + 3, [&](const b2Vec2& p) {
            return std::abs(p.x * 30 - v.x) < 1e-3 && std::abs(p.y * 30 - v.y) < 1e-3;
        });
        EXPECT_TRUE(found) << v.toString();
    }
    const auto& circle = *static_cast<const b2CircleShape*>(list[1]->GetShape());
    EXPECT_EQ(tagOf(list[1]), ShapeTag("sh_wheel"));
    // The mirror moves the centre from 100 to -100 but must not turn the radius negative.
    EXPECT_NEAR(circle.m_radius * 30, 10, 1e-4);
    EXPECT_NEAR(circle.m_p.x * 30, -100, 1e-4);
}

TEST_F(TemplateBodyFactoryTest, MarkerKindFollowsTheChildCountAndOnlyShContainersCount) {
    auto mc = graphic("McMixed");
    auto squareCircle = std::make_shared<DisplayContainer>();  // 2 children: a circle, whatever it draws
    squareCircle->setName("sh_round");
    auto picture = std::make_shared<VectorShape>();
    picture->graphics().beginFill(0);
    // The square is 20 wide, and half of that is the radius of 10 expected below.
    picture->graphics().drawRect(-10, -10, 20, 20);
    squareCircle->addChild(picture);
    squareCircle->addChild(point("p0", 0, 0));
    mc->addChild(squareCircle);
    auto gap = polygonMarker("sh_gap", {{0, 0}, {30, 0}, {30, 30}, {0, 30}});
    gap->getChildByName("p4")->setName("p5");  // numbering stops at the first missing number
    mc->addChild(gap);
    auto drawnOnly = std::make_shared<VectorShape>();  // not a container
    drawnOnly->setName("sh_picture");
    mc->addChild(drawnOnly);
    mc->addChild(polygonMarker("bounds", {{0, 0}, {300, 0}, {300, 300}}));  // no "sh" prefix

    EXPECT_TRUE(TemplateBodyFactory::isCircleMarker(*squareCircle));
    EXPECT_EQ(TemplateBodyFactory::polygonVertices(*gap, *mc).size(), 3u);
    auto list = fixtures(*factory.createBody(*mc, &WOOD));
    // Four children went in, but only sh_round and sh_gap give a fixture.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetType(), b2Shape::e_circle);
    EXPECT_NEAR(list[0]->GetShape()->m_radius * 30, 10, 1e-4);
    EXPECT_EQ(list[1]->GetType(), b2Shape::e_polygon);
    EXPECT_EQ(static_cast<const b2PolygonShape*>(list[1]->GetShape())->m_count, 3);
}

TEST_F(TemplateBodyFactoryTest, ScaledTemplateWithoutMaterialGivesUntaggedSensors) {
    auto mc = graphic("McWayPoint");
    mc->addChild(circleMarker("sh_sensor", 10, 20, 0));
    mc->addChild(polygonMarker("sh_box", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    mc->setScale(2);
    auto body = factory.createBody(*mc, std::optional<Material>{});
    auto list = fixtures(*body);
    ASSERT_EQ(list.size(), 2u);
    // The scale acts on size and place alike: the radius goes from 10 to 20 and the centre from 20
    // to 40.
    EXPECT_NEAR(list[0]->GetShape()->m_radius * 30, 20, 1e-4);
    EXPECT_NEAR(static_cast<const b2CircleShape*>(list[0]->GetShape())->m_p.x * 30, 40, 1e-4);
    for (b2Fixture* f : list) {
        EXPECT_TRUE(f->IsSensor());
        EXPECT_TRUE(tagOf(f).isNone());
    }
    // Child 1 is the box; its third point (10, 10) doubles to a y of 20.
    EXPECT_NEAR(TemplateBodyFactory::polygonVertices(*static_cast<DisplayContainer*>(mc->getChildAt(1).get()), *mc)[2].y,
                20, 1e-9);
}

TEST_F(TemplateBodyFactoryTest, OutlinesTheEngineCannotTakeAreSplitOrReportedByTemplateAndMarker) {
    LogCapture log;
    auto mc = graphic("McStar");
    std::vector<Vector2> star;  // ten vertices, concave
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees with radii of 50 and 20 in turn, so every second vertex is a notch.
        const double a = i * std::acos(-1.0) / 5;
        const double r = i % 2 == 0 ? 50 : 20;
        star.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    mc->addChild(polygonMarker("sh_star", star));
    // Three points on one line enclose no area, and sh_none has no points at all. Neither may give
    // a fixture, since each one in the list must carry the sh_star tag; both are logged instead.
    mc->addChild(polygonMarker("sh_line", {{0, 0}, {10, 10}, {20, 20}}));
    mc->addChild(polygonMarker("sh_none", {}));
    auto list = fixtures(*factory.createBody(*mc, &WOOD));
    // Box2D polygons are convex and by default have at most 8 vertices, so the star has to become
    // several pieces, each with the marker's tag.
    EXPECT_GT(list.size(), 1u);
    for (b2Fixture* f : list) {
        EXPECT_EQ(tagOf(f), ShapeTag("sh_star"));
        EXPECT_TRUE(static_cast<const b2PolygonShape*>(f->GetShape())->Validate());
    }
    EXPECT_TRUE(log.contains("template 'McStar' marker 'sh_line'"));
    EXPECT_TRUE(log.contains("template 'McStar' marker 'sh_none'"));
    EXPECT_TRUE(log.contains("error"));
}

}  // namespace
}  // namespace boltreef::physics::testing

/*
 * Checks how an actor and the components it carries behave as ticks pass: leaving the play area,
 * swapping pictures, the dynamic setting, the closing animation, and a clip driven at variable
 * speed. Most tests get their actors from actorAt, which starts an empty level on first use and
 * then adds to that same level. The manual clock moves only when a test calls tick, so the tick
 * counts below are exact and the order of calls matters. The fixture drops the level after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "game/location/ActorEntity.h"
#include "game/location/LocationFixture.h"
#include "game/location/components/ClipSpeedController.h"
#include "game/location/components/EntityRemover.h"
#include "game/location/components/OutOfBoundsRemover.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/VectorShape.h"

using namespace boltreef;
using engine::rendering::SpriteRenderer;
using game::location::ActorEntity;
using game::location::components::ClipSpeedController;
using game::location::components::EntityRemover;
using game::location::components::OutOfBoundsRemover;

namespace {

// A renderer of a 50 x 50 square drawn from its origin to the right and down.
std::shared_ptr<SpriteRenderer> square() {
    auto picture = std::make_shared<platform::display::DisplayContainer>();
    auto shape = std::make_shared<platform::display::VectorShape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, 50, 50);
    shape->graphics().endFill();
    picture->addChild(shape);
    return std::make_shared<SpriteRenderer>(picture);
}

class ActorTest : public tests::LocationFixture {
protected:
    // A started, empty level holding one new actor at (x, y) with a square picture on the middle layer.
    std::shared_ptr<ActorEntity> actorAt(double x, double y) {
        // A second level cannot be created while one is current, so later calls reuse it. This
        // also lets several actors share one layer.
        GameLocation& location = GameLocation::instance() != nullptr ? GameLocation::current() : start("");
        auto actor = std::make_shared<ActorEntity>();
        actor->setPosition(std::make_shared<ActorEntity::Position>(x, y));
        actor->setRotation(std::make_shared<ActorEntity::Rotation>());
        location.engine->addComponent(actor);
        auto picture = square();
        // The first renderer has no predecessor whose place it could take, so its layer must be
        // named before the actor receives it.
        picture->setLayer(location.middleLayer);
        actor->setRenderer(picture);
        return actor;
    }
    // The pointers follow the drawing order of the middle layer and serve only for identity
    // comparison; they own nothing.
    std::vector<const platform::display::DisplayObject*> layerPictures() const {
        std::vector<const platform::display::DisplayObject*> pictures;
        for (const auto& child : GameLocation::current().middleLayer->content()->children()) pictures.push_back(child.get());
        return pictures;
    }
};

}  // namespace

TEST_F(ActorTest, AnActorIsRemovedOnceItsPictureHasLeftThePlayArea) {
    struct Case {
        double x, y;
        bool kept;
    };
    // The area reaches one stage height above the stage: y from -525 to 525, x from 0 to 700.
    const Case cases[] = {{100, -575.5, false}, {100, -400, true},  {100, -560, true}, {-50, 100, false},
                          {-49, 100, true},     {700, 100, false},  {100, 525, false}, {100, 474, true}};
    // Touching an edge from outside already counts as out. At x = -50 the square spans -50 to 0
    // and is removed, while at -49 one unit still shows. At y = -575.5 it ends at -525.5, above
    // the area; at -560 it ends at -510 and stays.
    for (const Case& c : cases) {
        auto actor = actorAt(c.x, c.y);
        actor->addComponent(std::make_shared<OutOfBoundsRemover>());
        tick(4);  // the check joins the tick list, then runs every 100 ms (3 ticks)
        EXPECT_EQ(actor->parent() != nullptr, c.kept) << c.x << ", " << c.y;
        // All cases share one level, so a surviving actor is taken out by hand before the next
        // one.
        if (actor->parent() != nullptr) actor->removeSelf();
    }
}

TEST_F(ActorTest, TheOutOfBoundsEventFollowsTheRemoval) {
    auto actor = actorAt(100, 600);
    auto remover = std::make_shared<OutOfBoundsRemover>();
    bool removedFirst = false;
    // The flag is read while the event is being sent, so it turns true only if disposal came
    // first.
    remover->outOfBoundsEventEvent().addListener(common::events::Callback<>([&] { removedFirst = actor->isDisposed(); }));
    actor->addComponent(remover);
    // One tick to join plus three for the interval puts the first check on the fourth tick, so
    // after three the actor must still be there.
    tick(3);
    EXPECT_FALSE(actor->isDisposed());
    tick();
    EXPECT_TRUE(removedFirst);
}

TEST_F(ActorTest, ANewRendererTakesTheOldOnesPlaceInTheDrawingOrder) {
    auto before = actorAt(10, 10);
    auto actor = actorAt(100, 100);
    auto after = actorAt(200, 200);
    // Holding the old picture keeps it alive, so its parent can still be read after the swaps.
    const auto oldPicture = actor->renderer()->content();
    auto replacement = square();
    replacement->setLayer(GameLocation::current().foreLayer);  // wherever it was, it moves to the old place
    actor->setRenderer(replacement);
    auto again = square();
    // The second swap proves that the place is handed on again and was not just kept for the first
    // replacement.
    actor->setRenderer(again);
    EXPECT_EQ(layerPictures(), (std::vector<const platform::display::DisplayObject*>{
                                   before->renderer()->content().get(), again->content().get(), after->renderer()->content().get()}));
    EXPECT_EQ(again->position(), actor->position());
    EXPECT_EQ(actor->getComponentsByType<SpriteRenderer>().size(), 1u);
    EXPECT_EQ(oldPicture->parent(), nullptr);
    EXPECT_TRUE(replacement->isDisposed());
    EXPECT_EQ(again->content()->x(), 100);
}

TEST_F(ActorTest, TheDynamicSettingWaitsForTheRendererAndBody) {
    auto& location = start("");
    auto actor = std::make_shared<ActorEntity>();
    actor->setPosition(std::make_shared<ActorEntity::Position>(5, 5));
    location.engine->addComponent(actor);
    // There is no renderer yet, so the actor has to remember the setting and pass it on in
    // setRenderer.
    actor->setDynamic(true);
    EXPECT_TRUE(actor->isDynamic());
    auto picture = square();
    picture->setLayer(location.middleLayer);
    actor->setRenderer(picture);
    EXPECT_TRUE(picture->renderOnFrame());
    // The position object is changed in place, so drawing on each frame has to carry the new x to
    // the picture.
    actor->position()->x = 77;
    tick(2);
    EXPECT_EQ(picture->content()->x(), 77);
    // Flipping mirrors the picture at once, with no tick in between.
    actor->setFlipped(true);
    EXPECT_EQ(picture->content()->scaleX(), -1);
    actor->setFlipped(false);
    EXPECT_EQ(picture->content()->scaleX(), 1);
}

TEST_F(ActorTest, AnEntityRemoverPlaysItsAnimationOnceThenRemovesTheActor) {
    auto actor = actorAt(300, 300);  // no body
    // Entering this state swaps the square for the animation, which is why the cast below finds a
    // clip.
    actor->setState(std::make_shared<EntityRemover>("McBonusHiding"));
    auto animation = std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(actor->renderer());
    ASSERT_NE(animation, nullptr);
    const int frames = animation->totalFrames();
    ASSERT_GT(frames, 1);
    // The length comes from the clip itself. With 10 frames, the actor is still there after tick
    // 10 and gone after tick 11.
    tick(frames);
    EXPECT_NE(actor->parent(), nullptr);
    tick();
    EXPECT_EQ(actor->parent(), nullptr);
    EXPECT_TRUE(layerPictures().empty());
}

TEST_F(ActorTest, ClipSpeedControllerWrapsPastFrameOneAndStandsStillAtSpeedZero) {
    auto actor = actorAt(0, 0);
    auto clip = GameLocation::current().createAnimation("McBonusAnim");
    ASSERT_GT(clip->totalFrames(), 10);
    ClipSpeedController controller(clip.get());
    int loops = 0;
    controller.loopEvent().addListener(common::events::Callback<>([&] { ++loops; }));
    const int total = controller.totalFrames();
    controller.goto1(total);
    // Standing exactly on the last frame is not yet a wrap.
    controller.updateFrame(0);
    EXPECT_EQ(controller.currentFrame(), total);
    controller.goto1(total - 1);
    controller.updateFrame(0.6);  // pointer total - 0.4
    // Wrapping takes off total - 1, so the last frame and frame 1 count as the same point. With 20
    // frames: 19, then 19.6, then 21.1, which becomes 2.1 and shows frame 2.
    controller.updateFrame(1.5);  // pointer total + 1.1: wraps to 2.1
    EXPECT_EQ(controller.currentFrame(), 2);
    EXPECT_NEAR(controller.framePointer(), 2.1, 1e-9);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(loops, 1);
    // Updates at speed zero must neither move the pointer nor report another loop.
    for (int i = 0; i < 5; ++i) controller.updateFrame(0);
    EXPECT_EQ(controller.currentFrame(), 2);
    EXPECT_EQ(loops, 1);
    EXPECT_THROW(ClipSpeedController(nullptr), common::errors::NullPointerError);
}

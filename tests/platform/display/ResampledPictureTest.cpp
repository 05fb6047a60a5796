// A bitmap that keeps being drawn through the same turned or fractional transform is drawn from
// samples kept on the target's grid, with the very pixels drawing it afresh gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PictureDifference.h"
#include "platform/display/ResampledPicture.h"
#include "platform/display/Stage.h"

using namespace boltreef::platform::display;

namespace {

// What decides the picture: where the plank is, how it is turned, and whether it was painted on.
struct Pose {
    double x = 120.3;
    double rotation = 17;
    bool painted = false;
};

// A tilted plank over a floor, drawn at scale 2 into the same target frame after frame, as a
// backend does.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(60, 14, true, 0, 2);
    std::shared_ptr<Bitmap> plank = std::make_shared<Bitmap>(pixels, true);
    std::shared_ptr<DisplayContainer> body = std::make_shared<DisplayContainer>();
    BitmapData target{Stage::WIDTH, Stage::HEIGHT, false, 0, 2};

    explicit Scene(const Pose& pose) {
        pixels->fillRect({1, 1, 58, 12}, 0xFF8A5A2B);
        pixels->fillRect({4, 3, 20, 3}, 0x80F0E0C0);
        stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, false, 0xFF1F5C8A, 2)));
        plank->setPosition(-30, -7);
        body->addChild(plank);
        body->setY(200.7);
        stage->addChild(body);
        take(pose);
    }
    void take(const Pose& pose) {
        body->setX(pose.x);
        body->setRotation(pose.rotation);
        if (pose.painted) pixels->fillRect({30, 2, 10, 10}, 0xFF30C060);
    }
    const BitmapData& render() {
        stage->renderTo(target);
        return target;
    }
};

bool drawnAsAfresh(const BitmapData& shown, const Pose& pose) {
    Scene fresh(pose);
    return boltreef::tests::samePixels(shown, fresh.render());
}

}  // namespace

TEST(ResampledPictureTest, AStillTurnedBitmapIsDrawnFromKeptSamplesAsDrawnAfresh) {
    Scene scene{Pose{}};
    for (int i = 1; i < ResampledPicture::STEADY_DRAWS; ++i) scene.render();
    EXPECT_FALSE(scene.plank->keepsSamples());
    scene.render();
    EXPECT_TRUE(scene.plank->keepsSamples());
    EXPECT_TRUE(drawnAsAfresh(scene.render(), Pose{}));
}

TEST(ResampledPictureTest, AMoveTurnOrNewPixelsDrawAfreshAtOnce) {
    struct Change {
        std::string what;
        Pose pose;
    };
    const std::vector<Change> changes = {
        {"moved by a fraction", Pose{120.4}},
        {"moved by whole units", Pose{121.3}},
        {"turned", Pose{120.3, 18}},
        {"painted on", Pose{120.3, 17, true}},
    };
    for (const Change& change : changes) {
        Scene scene{Pose{}};
        for (int i = 0; i <= ResampledPicture::STEADY_DRAWS; ++i) scene.render();
        ASSERT_TRUE(scene.plank->keepsSamples()) << change.what;
        scene.take(change.pose);
        EXPECT_TRUE(drawnAsAfresh(scene.render(), change.pose)) << change.what;
        EXPECT_FALSE(scene.plank->keepsSamples()) << change.what;
    }
}

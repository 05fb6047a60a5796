// A bitmap that keeps being drawn through the same turned or fractional transform is drawn from
// samples kept on the target's grid, with the very pixels drawing it afresh gives.
#include <gtest/gtest.h>

#include <algorithm>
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

// A turned animation looping in place (a tube's current) keeps samples for each of its frames and
// shows each as drawn afresh; one whose pixels are new every frame keeps none; a loop longer than
// the kept looks keeps no more than that and still shows every frame right.
TEST(ResampledPictureTest, ALoopInPlaceKeepsEachFrameAndChangingPixelsKeepNone) {
    struct Case {
        std::string what;
        int frames;      // looks in the loop; 0: new pixels every draw
        int keptLooks;   // kept at the end
    };
    const std::vector<Case> cases = {
        {"a loop of 5", 5, 5},
        {"a loop of 20", 20, 20},
        {"a loop longer than the kept looks", ResampledPicture::MAX_LOOKS + 8, ResampledPicture::MAX_LOOKS},
        {"new pixels every draw", 0, 0},
    };
    for (const Case& c : cases) {
        Scene scene{Pose{}};
        std::vector<std::shared_ptr<BitmapData>> looks;
        for (int i = 0; i < std::max(c.frames, 1); ++i) {
            auto look = std::make_shared<BitmapData>(60, 14, true, 0, 2);
            look->fillRect({1, 1, 58, 12}, 0xFF8A5A2B);
            look->fillRect({double(i % 50), 2, 8, 10}, 0xC040A0F0);
            looks.push_back(look);
        }
        const int draws = ResampledPicture::STEADY_DRAWS + 4 * std::max(c.frames, 10);
        for (int i = 0; i < draws; ++i) {
            const auto& look = looks[c.frames == 0 ? 0 : i % c.frames];
            if (c.frames == 0) look->fillRect({double(i % 50), 2, 8, 10}, 0xFF000000u | (0x10u * (i % 15)));
            scene.plank->setBitmapData(look);
            const BitmapData& shown = scene.render();
            if (i + 3 >= draws) {
                // The last frames, against the same look drawn by a scene that never kept anything.
                Scene fresh{Pose{}};
                fresh.plank->setBitmapData(look);
                EXPECT_TRUE(boltreef::tests::samePixels(shown, fresh.render())) << c.what << ", draw " << i;
            }
        }
        EXPECT_EQ(scene.plank->keptLooks(), c.keptLooks) << c.what;
        if (c.frames <= ResampledPicture::MAX_LOOKS) EXPECT_EQ(scene.plank->keepsSamples(), c.keptLooks > 0) << c.what;
    }
}

// A plank coming to rest in one place after another keeps samples at each new place: looks not
// drawn for a while make room once the kept looks are full.
TEST(ResampledPictureTest, RestingInManyPlacesKeepsTheNewestLooks) {
    Scene scene{Pose{}};
    for (int place = 0; place < ResampledPicture::MAX_LOOKS + 8; ++place) {
        const Pose pose{100.3 + place * 3.1, 17.0 + place};
        scene.take(pose);
        for (int i = 0; i < ResampledPicture::STEADY_DRAWS; ++i) scene.render();
        ASSERT_TRUE(scene.plank->keepsSamples()) << "place " << place;
        ASSERT_LE(scene.plank->keptLooks(), ResampledPicture::MAX_LOOKS);
    }
    EXPECT_TRUE(drawnAsAfresh(scene.render(), Pose{100.3 + (ResampledPicture::MAX_LOOKS + 7) * 3.1, 17.0 + ResampledPicture::MAX_LOOKS + 7}));
}

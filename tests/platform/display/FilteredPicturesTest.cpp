// An object drawn through filters is filtered once per look and then shown from the kept
// picture, which is always the picture a fresh drawing gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PictureDifference.h"
#include "platform/display/FilteredPictures.h"
#include "platform/display/Stage.h"

using namespace boltreef::platform::display;

namespace {

// Inverts the colours (premultiplied: each channel becomes alpha minus itself) and counts its runs.
class CountingFilter : public Filter {
public:
    // The counter is shared and not owned alone, because copies of the filter must go on counting
    // into the same number that the test reads.
    explicit CountingFilter(std::shared_ptr<int> runs) : runs_(std::move(runs)) {}
    void apply(std::uint32_t* pixels, int width, int height, int stride, double) const override {
        ++*runs_;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint32_t& p = pixels[static_cast<std::ptrdiff_t>(y) * stride + x];
                const std::uint32_t a = p >> 24;
                // This relies on no channel being above alpha. A larger one would wrap below zero
                // and spill into the neighbouring channels. For 0x80400000 alpha is 0x80, red
                // becomes 0x80 - 0x40 = 0x40, green and blue become 0x80, and the result is
                // 0x80408080.
                p = a << 24 | (a - (p >> 16 & 0xFF)) << 16 | (a - (p >> 8 & 0xFF)) << 8 | (a - (p & 0xFF));
            }
        }
    }
    std::shared_ptr<Filter> clone() const override { return std::make_shared<CountingFilter>(*this); }

protected:
    double* setting(std::string_view) override { return nullptr; }

private:
    std::shared_ptr<int> runs_;
};

// What decides the picture: which of two frames shows, the hue, where the sprite stands, and
// whether the first frame's pixels were painted on.
struct Look {
    int frame = 0;
    double hue = 40;
    // At render scale 2 this is 160.5, halfway between two pixels, so the sprite is sampled
    // between pixels from the start.
    double x = 80.25;
    bool painted = false;
};

// Makes new pixels on each call, so painting on a frame in one scene cannot change the frame of
// another.
std::shared_ptr<BitmapData> framePixels(int frame) {
    auto data = std::make_shared<BitmapData>(24, 16, true, 0, 2);
    data->fillRect({2, 2, 20, 12}, frame == 0 ? 0xFFE0402A : 0xC034D17F);
    data->fillRect({6.5, 4, 5, 5}, 0x802050F0);
    return data;
}

// A tinted sprite over a floor, on a stage at scale 2.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<DisplayContainer> sprite = std::make_shared<DisplayContainer>();
    std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>();
    std::shared_ptr<BitmapData> frames[2] = {framePixels(0), framePixels(1)};
    std::shared_ptr<int> runs = std::make_shared<int>(0);

    explicit Scene(const Look& look) {
        stage->setRenderScale(2);
        stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, false, 0xFF1F5C8A, 2)));
        // Half of 24 by 16, which puts the middle of the picture on the sprite's origin.
        bitmap->setPosition(-12, -8);
        sprite->addChild(bitmap);
        sprite->setY(60.5);
        stage->addChild(sprite);
        show(look);
    }
    void show(const Look& look) {
        // The paint stays on this scene's frame for good; a later look without it does not bring
        // the old pixels back.
        if (look.painted) frames[0]->fillRect({0, 0, 8, 8}, 0xFFFFFFFF);
        bitmap->setBitmapData(frames[look.frame]);
        sprite->setX(look.x);
        // Filters are assigned only when the hue changes, because each assignment drops all kept
        // pictures and would hide whether they are reused. The starting value of -1 makes the
        // first call assign them.
        if (look.hue != hue_) {
            hue_ = look.hue;
            sprite->setFilters({std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::hueRotation(look.hue)),
                                std::make_shared<CountingFilter>(runs)});
        }
    }
    std::shared_ptr<BitmapData> render() const { return stage->capture(); }

private:
    double hue_ = -1;
};

// The reference is a new scene that has only ever had this look, so nothing kept from earlier
// looks can be in it. It also has its own counter, and the runs of the scene under test are not
// disturbed.
void expectSame(const BitmapData& shown, const Look& look, const std::string& what) {
    EXPECT_TRUE(boltreef::tests::samePixels(shown, *Scene(look).render())) << what;
}

}  // namespace

TEST(FilteredPicturesTest, AStillLookIsFilteredOnceAndShownAsDrawnAfresh) {
    Scene scene{Look{}};
    const auto first = scene.render();
    const auto second = scene.render();
    EXPECT_EQ(*scene.runs, 1);
    EXPECT_TRUE(boltreef::tests::samePixels(*first, *second));
    expectSame(*second, Look{}, "kept look");
    // The first frame of a loop again: still kept.
    scene.show(Look{1});
    scene.render();
    scene.show(Look{0});
    expectSame(*scene.render(), Look{}, "first frame again");
    // One run for each of the two frames. Returning to the first added none, although another look
    // was shown in between.
    EXPECT_EQ(*scene.runs, 2);
}

TEST(FilteredPicturesTest, EveryChangeOfTheLookIsFilteredAgain) {
    struct Change {
        std::string what;
        Look look;
    };
    const std::vector<Change> changes = {
        {"another frame", Look{1}},
        {"another filter setting", Look{0, 90}},
        {"moved by a fraction of a pixel", Look{0, 40, 80.3}},
        {"moved by whole pixels", Look{0, 40, 81.25}},
        {"the frame's pixels painted on", Look{0, 40, 80.25, true}},
    };
    for (const Change& change : changes) {
        Scene scene{Look{}};
        scene.render();
        scene.show(change.look);
        const auto shown = scene.render();
        // One run for the starting look and one for the changed look. A count of 1 would mean that
        // an outdated picture was shown.
        EXPECT_EQ(*scene.runs, 2) << change.what;
        expectSame(*shown, change.look, change.what);
    }
}

TEST(FilteredPicturesTest, TheLongestUnshownLookMakesRoomAndFiltersAssignedAgainDropThemAll) {
    Scene scene{Look{}};
    // The bound is inclusive, so one look more than fits is rendered, at x 100 up to 100 +
    // MAX_PICTURES, and the last one pushes out x 100. The scene's starting look is never rendered
    // and takes no place.
    for (std::size_t i = 0; i <= FilteredPictures::MAX_PICTURES; ++i) {
        scene.show(Look{0, 40, 100 + static_cast<double>(i)});
        scene.render();
    }
    EXPECT_EQ(scene.sprite->filteredPictures()->size(), FilteredPictures::MAX_PICTURES);
    const int runs = *scene.runs;
    // The newest look is asked for first, since rendering the lost one would itself need room and
    // push out another.
    scene.show(Look{0, 40, 100 + static_cast<double>(FilteredPictures::MAX_PICTURES)});
    scene.render();
    EXPECT_EQ(*scene.runs, runs) << "the newest look is kept";
    scene.show(Look{0, 40, 100});
    scene.render();
    EXPECT_EQ(*scene.runs, runs + 1) << "the oldest look made room";
    // Even the same list assigned back empties the store, so an assignment counts as a change
    // without the filters being compared.
    scene.sprite->setFilters(scene.sprite->filters());
    EXPECT_EQ(scene.sprite->filteredPictures()->size(), 0u);
}

// Shipped levels drawn the way the game draws them, again only where something changed, give
// the very pixels of drawing every frame whole: nothing is ever left stale, whatever moves,
// fades, appears, goes or changes order (fish, bubbles, blasts, a cannon's line, a shark's ghost).
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common/utils/Random.h"
#include "game/app/Application.h"
#include "game/data/GameMode.h"
#include "game/location/LevelSession.h"
#include "game/location/LocationFixture.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/display/BitmapData.h"
#include "platform/display/StageRedraw.h"
#include "platform/utils/StageReference.h"

using namespace boltreef;
using game::location::LevelSession;
using platform::display::BitmapData;

namespace {

class RedrawTest : public tests::LocationFixture {
protected:
    // Where the two frames differ (the first pixel, how many, their box), or "" when they are the same.
    static std::string difference(BitmapData& redrawn, BitmapData& whole) {
        int count = 0, left = 1 << 20, top = 0, right = -1, bottom = 0;
        std::uint32_t first = 0, firstWhole = 0;
        for (int y = 0; y < whole.pixelHeight(); ++y) {
            const std::uint32_t* a = redrawn.pixels() + static_cast<std::ptrdiff_t>(y) * redrawn.strideInPixels();
            const std::uint32_t* b = whole.pixels() + static_cast<std::ptrdiff_t>(y) * whole.strideInPixels();
            if (std::memcmp(a, b, static_cast<std::size_t>(whole.pixelWidth()) * 4) == 0) continue;
            for (int x = 0; x < whole.pixelWidth(); ++x) {
                if ((a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF)) continue;
                if (count++ == 0) {
                    first = a[x] & 0xFFFFFF;
                    firstWhole = b[x] & 0xFFFFFF;
                    top = y;
                }
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = y;
            }
        }
        if (count == 0) return {};
        char text[160];
        std::snprintf(text, sizeof text, "%d pixels in (%d, %d)-(%d, %d), first %06x redrawn, %06x whole", count, left,
                      top, right, bottom, first, firstWhole);
        return text;
    }
};

}  // namespace

TEST_F(RedrawTest, ShippedLevelsRedrawnWhereTheyChangeMatchWholeFrames) {
    game::app::Application::instance().data().gameMode = &game::data::GameMode::OUR_LEVEL;
    // Between them every kind of element, the fish and bubbles, blasts, the cannon and the shark.
    for (int number : {3, 14, 16, 19, 21, 27}) {
        SCOPED_TRACE("level " + std::to_string(number));
        // The same sea every run (the fish and bubbles draw from this generator).
        common::utils::Random::shared().seed(number);
        platform::backends::headless::HeadlessBackend backend(1);
        platform::utils::StageReference::initialize(backend.stagePointer());
        auto level = game::app::Application::instance().data().levelRepo().getLevel(number);
        BitmapData redrawn(700, 525, false, 0xFF000000, 1), whole(700, 525, false, 0xFF000000, 1);
        platform::display::StageRedraw redraw;
        {
            LevelSession session(level, backend.stagePointer());
            session.start(level->walkthrough());
            int redrawnAreas = 0;
            for (int tick = 1; tick <= 360 && !session.finished(); ++tick) {
                backend.step();
                redraw.render(backend.stage(), redrawn);
                if (!redraw.drewWholeFrame()) redrawnAreas += static_cast<int>(redraw.areas().size());
                if (tick % 3 != 0) continue;
                backend.stage().renderTo(whole);
                const std::string difference = RedrawTest::difference(redrawn, whole);
                if (!difference.empty() && std::getenv("REDRAW_DUMP")) {
                    redrawn.writePng("/tmp/redrawn.png");
                    whole.writePng("/tmp/whole.png");
                }
                ASSERT_EQ(difference, "") << "tick " << tick;
            }
            EXPECT_GT(redrawnAreas, 0) << "some frames were drawn in parts";
        }
        platform::utils::StageReference::reset();
    }
}

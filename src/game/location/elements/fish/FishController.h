#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/utils/Random.h"
#include "game/location/LocController.h"
#include "game/location/elements/fish/FishIdleState.h"

namespace boltreef::game::location::elements::fish {

// The school of fish that swims through every level, behind its pieces. It makes its fish when the level starts;
// they live as long as the level. Its random generator is its own: no body and no name of the
// puzzle depends on it.
class FishController : public LocController {
public:
    static constexpr int MIN_FISH_COUNT = 4;
    static constexpr int MAX_FISH_COUNT = 4;      // random part: 4 + r x 4 gives 5 to 8 fish
    static constexpr double MIN_FISH_SCALE = 0.5;
    static constexpr double MAX_FISH_SCALE = 0.5;  // random part
    static constexpr double AREA_WIDTH = 700;
    static constexpr double AREA_HEIGHT = 525;
    static constexpr const char* NAME = "fish";

    explicit FishController(std::uint64_t seed);

    std::string_view className() const override { return "FishController"; }

    // Fish for the random number r: the whole numbers i from 0 with i < 4 + r x 4.
    static int fishCount(double random);
    const FishIdleState::School& school() const { return *school_; }

protected:
    void onInitialize() override;

private:
    void addFish();

    std::shared_ptr<common::utils::Random> random_;
    std::shared_ptr<FishIdleState::School> school_ = std::make_shared<FishIdleState::School>();
};

}  // namespace boltreef::game::location::elements::fish

#pragma once
#include "engine/rendering/DisplayObjectRenderer.h"

namespace boltreef::game::location::elements::waypoints {

// The "+10" that rises where a collectible was taken: fades in, holds, fades out, then leaves.
class PointsRenderer : public engine::rendering::DisplayObjectRenderer {
public:
    static constexpr const char* GRAPHIC = "McPoints";
    static constexpr const char* TEXT_FIELD = "txtPoints";
    static constexpr double FADE_IN = 120;  // milliseconds
    static constexpr double HOLD = 500;
    static constexpr double FADE_OUT = 500;

    explicit PointsRenderer(int points);

    std::string_view className() const override { return "PointsRenderer"; }

    int points() const { return points_; }

protected:
    void onInitialize() override;

private:
    void rise();
    void leave();

    int points_;
};

}  // namespace boltreef::game::location::elements::waypoints

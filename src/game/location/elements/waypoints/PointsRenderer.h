#pragma once
#include "engine/rendering/DisplayObjectRenderer.h"

namespace boltreef::game::location::elements::waypoints {

// The "+10" that rises where a collectible was taken: fades in, holds, fades out, then leaves. Its
// picture, text and per-tick listener are made with it, so one made ahead shows without allocating
// more than its tweens.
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
    Callback rise_;
};

}  // namespace boltreef::game::location::elements::waypoints

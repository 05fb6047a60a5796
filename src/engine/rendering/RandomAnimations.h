#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rendering/IClipRenderer.h"

namespace boltreef::engine::rendering {

// Now and then starts one of a set of resting animations: every `period` ms one item,
// picked at random, plays from frame 1 to its last frame, unless `maximum` are playing
// already or the pick is one of them. Items rest on their last frame.
class RandomAnimations : public core::Component {
public:
    static constexpr double DEFAULT_PERIOD = 1000;  // milliseconds
    static constexpr int DEFAULT_MAXIMUM = 2;

    explicit RandomAnimations(double periodMs = DEFAULT_PERIOD, int maximum = DEFAULT_MAXIMUM);

    std::string_view className() const override { return "RandomAnimations"; }

    // Shows the item's last frame (which stops it) and listens for its completion.
    void addItem(std::shared_ptr<IClipRenderer> item);
    void addItems(const std::vector<std::shared_ptr<IClipRenderer>>& items);

    double period() const { return period_; }
    int maximum() const { return maximum_; }
    const std::vector<std::shared_ptr<IClipRenderer>>& items() const { return items_; }
    std::size_t playingCount() const { return playing_.size(); }
    bool isPlaying(const IClipRenderer& item) const;

protected:
    void onInitialize() override;

private:
    void startOne();
    void onItemComplete(IClipRenderer& item);

    double period_;
    int maximum_;
    std::vector<std::shared_ptr<IClipRenderer>> items_;
    std::vector<IClipRenderer*> playing_;
};

}  // namespace boltreef::engine::rendering

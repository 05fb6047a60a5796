/*
 * Keeps a set of clips at rest and wakes random ones from a timer set up in onInitialize. startOne
 * lists an item in playing_ and onItemComplete takes it off, so the length of that list is what
 * the maximum is checked against. playing_ holds plain pointers, kept valid by the shared
 * ownership in items_, from which nothing is removed.
 */
#include "engine/rendering/RandomAnimations.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "common/geometry/MathUtil.h"

namespace boltreef::engine::rendering {

RandomAnimations::RandomAnimations(double periodMs, int maximum) : period_(periodMs), maximum_(maximum) {}

void RandomAnimations::addItem(std::shared_ptr<IClipRenderer> item) {
    if (!item) throw common::errors::NullPointerError();
    assertNotDisposed();
    item->setCurrentFrame(item->totalFrames());
    // Items may play on after this component is disposed: the subscription ends with it.
    events().registerEvent(item->playCompleteEvent(), bind(&RandomAnimations::onItemComplete));
    items_.push_back(std::move(item));
    // startOne lists no item twice, so items_.size() is the most that playing_ can hold.
    playing_.reserve(items_.size());  // the timer's path never allocates
}

void RandomAnimations::addItems(const std::vector<std::shared_ptr<IClipRenderer>>& items) {
    for (const auto& item : items) addItem(item);
}

bool RandomAnimations::isPlaying(const IClipRenderer& item) const {
    return std::find(playing_.begin(), playing_.end(), &item) != playing_.end();
}

void RandomAnimations::onInitialize() {
    Component::onInitialize();
    addTimer(period_, bind(&RandomAnimations::startOne));
}

void RandomAnimations::startOne() {
    // A tick that finds the maximum reached is dropped, not made up later. The empty test also
    // keeps randomInt from getting the range 0 to -1.
    if (items_.empty() || static_cast<int>(playing_.size()) >= maximum_) return;
    const int index = common::geometry::MathUtil::randomInt(0, static_cast<int>(items_.size()) - 1);
    IClipRenderer& item = *items_[static_cast<std::size_t>(index)];
    if (isPlaying(item)) return;
    // Listed before it starts, so that a completion raised during the start would still find the
    // entry.
    playing_.push_back(&item);
    item.setCurrentFrame(1);
    item.playForward();
}

void RandomAnimations::onItemComplete(IClipRenderer& item) {
    // A playback begun elsewhere also completes here; its item is then not listed and nothing
    // changes.
    auto it = std::find(playing_.begin(), playing_.end(), &item);
    if (it != playing_.end()) playing_.erase(it);
}

}  // namespace boltreef::engine::rendering

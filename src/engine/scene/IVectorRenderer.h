#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

namespace boltreef::engine::scene {

// What a layer needs of one of its items: the picture, where it wants to sit among
// the layer's pictures, and a way to scale it.
class IVectorRenderer {
public:
    virtual ~IVectorRenderer() = default;

    virtual const std::shared_ptr<platform::display::DisplayObject>& content() const = 0;
    // The picture's index in its container, or the index it asks for when it has none (-1: on top).
    virtual int childIndex() const = 0;
    virtual void setScale(double scale) = 0;
};

}  // namespace boltreef::engine::scene

#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/cache/BitmapFrame.h"

namespace boltreef::platform::display {
class BitmapData;
class DisplayObject;
}  // namespace boltreef::platform::display

namespace boltreef::game::location::elements::background {

// A sea floor drawn once per program run and output scale: the flattened picture of its parts
// before the first animated one, and the rest in order. A restart then builds its background
// from pictures already drawn, which keeps a retry instant.
class BackgroundPictures {
public:
    struct Part {
        // An animated part: its frames, and where its picture sits (whole units).
        std::shared_ptr<const engine::cache::BitmapFrameList> frames;
        double x = 0;
        double y = 0;
        // A still part: drawn when a level is built.
        std::shared_ptr<platform::display::DisplayObject> still;
    };

    std::shared_ptr<platform::display::BitmapData> flattened;
    std::vector<Part> parts;

    // The pictures of the template (which must exist), drawn on first request.
    static const BackgroundPictures& of(const std::string& graphic);

private:
    static BackgroundPictures draw(const std::string& graphic);
};

}  // namespace boltreef::game::location::elements::background

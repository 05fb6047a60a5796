#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Matrix.h"

namespace boltreef::platform::display {

class DisplayObject;
class Renderer;

// The kept pictures of an object cached as a bitmap, at the output's pixel scale. The object's
// parts (a container's children; the body of anything else) are watched through their digests:
// - runs of parts that stay the same are drawn from one kept picture each;
// - a part that only fades in and out is drawn from its own picture at its opacity of the moment;
// - a small part that keeps changing (a bobbing nut, a swaying weed, a button's states) keeps a
//   reel of pictures, one per look it takes, so a looping animation is drawn once per frame of
//   its loop and then only shown; a part too large for a reel is drawn from the tree.
// A part that has changed must stay still for a while before it joins a run again, so an
// animation that pauses does not remake the pictures around it. Pictures are made only while
// the object stays where it is. Pictures without a see-through pixel are kept opaque, and the
// empty stretches of large pictures are skipped, which makes them cheap to draw.
class PictureCache {
public:
    // Renders a part that changed once more as it is, before it is kept again.
    static constexpr int SETTLE_RENDERS = 15;
    // A reel keeps at most this many pictures of this many bytes in all; a look larger than
    // REEL_PICTURE_BYTES is not kept in a reel.
    static constexpr std::size_t REEL_PICTURES = 128;
    static constexpr std::size_t REEL_BYTES = 16u << 20;
    static constexpr std::size_t REEL_PICTURE_BYTES = 1u << 20;

    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Draws the body of `object` (content and children, no own effects) at `device`.
    void render(Renderer& renderer, const DisplayObject& object, const Matrix& device);

    // Off: every object draws from the tree, as it would uncached (for comparing the two).
    static void setEnabled(bool enabled);
    static bool enabled();
    // Kept pictures drawn and made, and the bytes they hold now, program-wide (diagnostics,
    // benchmarks and tests).
    struct Counters {
        std::uint64_t drawn = 0;
        std::uint64_t made = 0;
        std::uint64_t heldBytes = 0;
    };
    static Counters& counters();

private:
    struct Picture;
    struct Reel;
    struct Watch {
        std::uint64_t digest = 0;
        int unchangedRenders = 0;
        bool hasChanged = false;
        void see(const Watch& before, std::uint64_t now);
        bool still() const;
    };
    struct Part {
        const DisplayObject* object = nullptr;
        Watch whole;
        // The same but for the part's own opacity.
        Watch faded;
        std::unique_ptr<Reel> reel;
    };
    // What a picture shows: parts [first, first + count), or the one part `first` (`single`:
    // at full opacity when it fades, as it looks now in a reel).
    struct Run {
        int first = 0;
        int count = 1;
        bool fading = false;
    };

    void watchParts(const DisplayObject& object, bool whole);
    void drawRun(Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, const Run& run, bool deviceSteady);
    // From the part's reel, adding its look of the moment when there is room; false when the
    // part is not drawn from a reel.
    bool drawFromReel(Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, int index, bool deviceSteady);
    void drawParts(Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, int first, int count);
    // Where the run's picture goes: false when it covers no pixel.
    bool placePicture(const Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, const Run& run,
                      Picture& picture) const;
    void paintPicture(const Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, const Run& run,
                      Picture& picture);
    static void drawPicture(Renderer& renderer, const Picture& picture, double alpha);
    static bool fits(const Picture& picture, const Renderer& renderer);
    std::uint64_t runDigest(const Run& run) const;

    std::vector<Part> parts_;
    std::vector<Part> nextParts_;
    std::vector<Picture> pictures_;
    std::vector<Picture> nextPictures_;
    Matrix lastDevice_;
    bool rendered_ = false;
    bool deviceMoved_ = false;
    int deviceSteadyRenders_ = 0;
};

}  // namespace boltreef::platform::display

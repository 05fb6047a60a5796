#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/Matrix.h"

namespace boltreef::platform::display {

class BitmapData;
class DisplayObject;
class Stage;

// Keeps one frame up to date with a stage, tick after tick, by drawing again only where
// something changed since the frame was last drawn: most of a running level stands still
// (the sea floor, the scenery, resting bodies), so a frame costs what moves in it.
//
// The stage is seen as the list of things it draws, in drawing order: every visible leaf, and
// every container that draws as one (it fades, is tinted, filtered, masked or kept as a
// picture). Each has a digest of what decides its pixels and a pixel box. Something new, gone,
// changed, moved or drawn in another order marks its old and new boxes; the marked boxes,
// gathered on a grid into a few areas, each shrunk to the marked pixels it holds (unless Cairo
// draws vector edges in it, which come out as in the whole frame only in parts cut on the
// grid), are drawn again, each area holding the pixels a full
// drawing would give there (pictures, fills and lines exactly; a stroke Cairo draws, a shape's
// outline, may round its edge pixels a step differently in a part of the frame). Content that cannot tell whether it changed (its version is always new) is drawn
// again every frame; the drawing is never stale.
class StageRedraw {
public:
    struct Area {
        int left = 0, top = 0, right = 0, bottom = 0;
        int width() const { return right - left; }
        int height() const { return bottom - top; }
        bool empty() const { return right <= left || bottom <= top; }
        bool intersects(const Area& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };
    // At most this many areas a frame; more marked areas are gathered on a coarser grid.
    static constexpr int MAX_AREAS = 24;
    // Side of the finest grid cell, in pixels.
    static constexpr int CELL = 32;
    // Above this share of the frame marked, one drawing of the whole frame is cheaper.
    static constexpr double WHOLE_FRAME_SHARE = 0.6;

    StageRedraw();

    // Brings `frame` (700 x 525 stage units at its own scale) up to date with `stage`. The first
    // call, or one with another frame, scale or stage colour, draws the whole frame.
    void render(const Stage& stage, BitmapData& frame);
    // The next render draws the whole frame (something else drew into it).
    void redrawAll() { known_ = false; }

    // The pixel areas the last render drew (none when nothing changed).
    const std::vector<Area>& areas() const { return areas_; }
    // The smallest rectangle holding them (empty when nothing changed).
    Area changedBounds() const;
    // Whether the last render drew the whole frame.
    bool drewWholeFrame() const { return wholeFrame_; }

private:
    struct Unit {
        const DisplayObject* object;
        std::uint64_t digest;
        Matrix parentDevice;
        Area box;
        bool contentOnly;   // a container's own drawing, its children being units of their own
        bool spreads;       // a filter reaches beyond its picture: drawn whole or not at all
        bool opaqueCopy;    // an opaque bitmap copied pixel for pixel (the floor of a level)
        int previousIndex;  // its place in the last frame's list, -1 when new
        // A line's marks go segment by segment: [firstSegment, firstSegment + segments) in its
        // frame's segment list (none: the box).
        int firstSegment;
        int segments;
        bool vectorEdges;   // Cairo draws vector edges in it (a live shape or text)
    };
    struct Key {
        const DisplayObject* object;
        bool contentOnly;
        int index;
    };

    void collect(const DisplayObject& object, const Matrix& parentDevice, double pixelScale);
    void addUnit(const DisplayObject& object, const Matrix& parentDevice, const Matrix& device, std::uint64_t digest,
                 bool contentOnly, double pixelScale);
    void matchWithPrevious();
    void mark(const Area& box);
    void mark(const Unit& unit, const std::vector<Area>& segments);
    void addSegments(const DisplayObject& object, const Matrix& device, Unit& unit);
    void gatherAreas();
    bool gatherOnGrid(int cell);
    // Each area shrinks to the marked pixels it holds: a cell is mostly unmarked at its edges.
    void shrinkToMarks();
    void growAroundSpreadingUnits();
    void drawAreas(BitmapData& frame);
    void drawArea(BitmapData& frame, const Area& area);

    int frameWidth_ = 0, frameHeight_ = 0;
    const BitmapData* frame_ = nullptr;
    std::uint64_t frameVersion_ = 0;
    double frameScale_ = 0;
    std::uint32_t background_ = 0;
    bool known_ = false;
    bool wholeFrame_ = false;
    std::vector<Unit> units_, previous_;
    std::vector<Area> segments_, previousSegments_;
    // A line marks at most this many boxes, each around a run of its segments.
    static constexpr std::size_t MAX_LINE_BOXES = 64;
    std::vector<Key> keys_, previousKeys_;
    std::vector<Area> marked_;
    std::vector<Area> areas_;
    std::vector<std::uint8_t> cells_;
};

}  // namespace boltreef::platform::display

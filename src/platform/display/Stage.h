#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::platform::display {

class AnimatedClip;

// The root of the display tree: 700 x 525 logical units. Backends feed it input
// (in stage units), call advanceFrame once per tick and render it at their pixel scale.
class Stage : public DisplayContainer {
public:
    static constexpr int WIDTH = 700;   // stage units
    static constexpr int HEIGHT = 525;  // stage units
    static constexpr double MAX_RENDER_SCALE = 2;

    Stage();

    double stageWidth() const { return WIDTH; }
    double stageHeight() const { return HEIGHT; }
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb) { backgroundColor_ = rgb; }
    // Pixels per stage unit of the output; captures and caches are made at it.
    double renderScale() const { return renderScale_; }
    void setRenderScale(double scale);
    // The output's scale for a window `pixelWidth` pixels wide: pixelWidth / 700, at most 2 (never below 1/8).
    static double renderScaleForWidth(int pixelWidth);

    // --- input, in stage units ---
    void pointerDown(double x, double y, int pointerId = 0);
    void pointerMove(double x, double y, int pointerId = 0);
    void pointerUp(double x, double y, int pointerId = 0);
    // The pointer left the output: the object under it gets pointerOut.
    void pointerLeave();
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    // Application focus: dispatches activate or deactivate on the stage (on a change only).
    void setActive(bool active);
    bool isActive() const { return active_; }
    // The pointer target at a stage point (the stage itself when nothing else takes it).
    DisplayObject* pointerTargetAt(double x, double y);
    Point pointerPosition() const { return pointer_; }

    // One tick: every playing clip on the stage moves one frame, then enterFrame is dispatched on the stage.
    void advanceFrame();
    // Asks the backend to present soon (e.g. a drag moved something between ticks).
    void invalidate() { invalidated_ = true; }
    bool takeInvalidation() {
        bool was = invalidated_;
        invalidated_ = false;
        return was;
    }

    // Renders the stage, background included, into `target` (of size 700 x 525 at its own scale).
    void renderTo(BitmapData& target) const;
    // Whether the first thing drawn is an opaque bitmap copied over the whole of `target` (a
    // level's sea floor, through plain containers): the stage colour never shows then, and
    // renderTo does not paint it first.
    bool coveredByOpaqueBackground(const BitmapData& target) const;
    // A fresh opaque picture of the stage at `scale` (0: the render scale).
    std::shared_ptr<BitmapData> capture(double scale = 0) const;

    Hit findPointerTarget(const Point& parentPoint) override;

private:
    void dispatchPointer(const char* type, DisplayObject* target, double x, double y, int pointerId);
    std::shared_ptr<DisplayObject> retain(DisplayObject* object);
    void updateOver(DisplayObject* target, double x, double y, int pointerId);

    std::uint32_t backgroundColor_ = 0xFFFFFF;
    double renderScale_ = 1;
    bool active_ = true;
    bool invalidated_ = false;
    Point pointer_;
    std::weak_ptr<DisplayObject> overTarget_;
    std::weak_ptr<DisplayObject> downTarget_;
    std::vector<std::shared_ptr<AnimatedClip>> tickClips_;
    std::vector<const DisplayContainer*> tickPending_;
};

}  // namespace boltreef::platform::display

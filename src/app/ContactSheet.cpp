/*
 * Renders all frames of a picture through the bitmap cache and lays them out in a grid under a
 * title line. The frames' common bounds fix one cell size, then a single cell background and a
 * single text field are drawn again for each frame. Positions are in stage units; the sheet's
 * bitmap applies the output scale.
 */
#include "app/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/utils/StringUtil.h"
#include "engine/cache/ClipPrerenderer.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"

namespace boltreef::app {

using namespace platform::display;
using engine::cache::BitmapFrame;
using engine::cache::BitmapFrameList;

namespace {

// The root clip's own label on sheet frame `frame` (the root loops when a nested clip is longer).
std::string labelOf(const DisplayObject& picture, int frame) {
    const auto* clip = dynamic_cast<const AnimatedClip*>(&picture);
    if (!clip || clip->totalFrames() < 1) return {};
    // Frames count from 1, hence the shift before and after the remainder: with a root of 4
    // frames, sheet frame 6 gives 5 % 4 + 1 = 2.
    return clip->frameLabelAt((frame - 1) % clip->totalFrames() + 1);
}

// What a cell says under its frame: "7  #-", "8  = 7", "1  empty".
std::string caption(const BitmapFrameList& frames, std::size_t index, const std::string& label) {
    std::string text = std::to_string(index + 1);
    if (!label.empty()) text += "  " + label;
    const std::shared_ptr<const BitmapFrame>& frame = frames[index];
    if (!frame) return text + "  empty";
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        // Compares pointers, not pixels: a repeat is a frame the cache shares. The search runs
        // from the start, so each repeat names the first occurrence.
        if (frames[earlier] == frame) return text + "  = " + std::to_string(earlier + 1);
    }
    return text;
}

std::shared_ptr<TextField> textLine(double width, double height, double size, TextAlign align) {
    auto text = std::make_shared<TextField>();
    TextFormat format;
    format.size = size;
    format.color = 0x223040;
    format.align = align;
    text->setFormat(format);
    text->setBoxSize(width, height);
    return text;
}

}  // namespace

std::shared_ptr<BitmapData> ContactSheet::make(const std::shared_ptr<DisplayObject>& picture, double scale) {
    const std::string name = picture->name();
    // Has to come before the rendering, whose cost the title reports.
    engine::cache::ClipPrerenderer::resetStatistics();
    engine::cache::ClipPrerenderer prerenderer(picture);
    const BitmapFrameList& frames = *prerenderer.renderAllFrames();
    const engine::cache::StatRecord& cost = prerenderer.statRecord();

    // One cell size for all: the frames' common bounds.
    Rectangle all;
    for (const auto& frame : frames) {
        if (frame) all = all.unionWith({double(frame->x), double(frame->y), double(frame->data->width()), double(frame->data->height())});
    }
    // When every frame is empty, a box of 1 by 1 still gives the cells a size.
    if (all.isEmpty()) all = {0, 0, 1, 1};
    const int total = static_cast<int>(frames.size());
    const int columns = std::min(total, MAX_COLUMNS);
    // Rounds up, so 13 frames in 6 columns take 18 / 6 = 3 rows.
    const int rows = (total + columns - 1) / columns;
    const double cellW = std::max(all.width + 2 * PADDING, 80.0), cellH = all.height + 2 * PADDING + LABEL_HEIGHT;
    const double sheetW = std::max(columns * cellW, 480.0);  // room for the title
    auto sheet = std::make_shared<BitmapData>(static_cast<int>(std::ceil(sheetW)),
                                              static_cast<int>(std::ceil(TITLE_HEIGHT + rows * cellH)), false, 0xFFB8C4CC,
                                              scale);

    auto title = textLine(sheetW, TITLE_HEIGHT, 13, TextAlign::Left);
    title->setText(name + "   " + std::to_string(total) + (total == 1 ? " frame, " : " frames, ") +
                   std::to_string(cost.framesReused()) +
                   " reused, " + common::utils::StringUtil::numberToString(cost.sizeMB()) + " MB at scale " +
                   common::utils::StringUtil::numberToString(prerenderer.pixelScale()));
    sheet->draw(*title, Matrix{1, 0, 0, 1, PADDING, 4});

    auto cell = std::make_shared<VectorShape>();
    cell->graphics().lineStyle(1, 0x7A8890);
    cell->graphics().beginFill(0xFFFFFF);
    // The half-unit inset keeps the line, 1 wide, wholly inside the cell.
    cell->graphics().drawRect(0.5, 0.5, cellW - 1, cellH - 1);
    // Level animations are seen over the water: judge them on it.
    cell->graphics().noLineStyle();
    cell->graphics().beginFill(WATER);
    // Stops above the label, which keeps the white ground.
    cell->graphics().drawRect(1, 1, cellW - 2, cellH - LABEL_HEIGHT - 1);
    auto label = textLine(cellW, LABEL_HEIGHT, 12, TextAlign::Center);
    for (int f = 1; f <= total; ++f) {
        // With 6 columns, frame 8 has index 7 and lands in column 1, row 1, both counted from 0.
        const double cx = ((f - 1) % columns) * cellW, cy = TITLE_HEIGHT + ((f - 1) / columns) * cellH;
        sheet->draw(*cell, Matrix{1, 0, 0, 1, cx, cy});
        // The clip's origin sits at the same place in every cell.
        const double ox = cx + (cellW - all.width) / 2 - all.left(), oy = cy + PADDING - all.top();
        // An empty frame leaves plain water. For bounds from -20 to 20 in a cell 80 wide, the
        // origin is at cx + 40, and a frame with x = -20 starts at cx + 20.
        if (const auto& frame = frames[f - 1]) sheet->draw(*frame->data, Matrix{1, 0, 0, 1, ox + frame->x, oy + frame->y});
        label->setText(caption(frames, f - 1, labelOf(*picture, f)));
        sheet->draw(*label, Matrix{1, 0, 0, 1, cx, cy + cellH - LABEL_HEIGHT});
    }
    return sheet;
}

}  // namespace boltreef::app

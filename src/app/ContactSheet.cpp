#include "app/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ClipStepper.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"

namespace boltreef::app {

using namespace platform::display;

std::shared_ptr<BitmapData> ContactSheet::make(const std::shared_ptr<DisplayObject>& picture, double scale) {
    auto wrapper = std::make_shared<DisplayContainer>();
    wrapper->addChild(picture);

    // First pass: the bounds that hold every frame.
    Rectangle all;
    int total;
    {
        ClipStepper stepper(*picture);
        total = stepper.totalFrames();
        for (int f = 1; f <= total; ++f) {
            all = all.unionWith(wrapper->getBounds(wrapper.get()));
            if (f < total) stepper.step();
        }
    }
    if (all.isEmpty()) all = {0, 0, 1, 1};
    Rectangle frame = Rectangle::fromEdges(std::floor(all.left()), std::floor(all.top()), std::ceil(all.right()),
                                           std::ceil(all.bottom()));
    int columns = std::min(total, MAX_COLUMNS);
    int rows = (total + columns - 1) / columns;
    double cellW = std::max(frame.width + 2 * PADDING, 60.0), cellH = frame.height + 2 * PADDING + LABEL_HEIGHT;
    auto sheet = std::make_shared<BitmapData>(static_cast<int>(std::ceil(columns * cellW)),
                                              static_cast<int>(std::ceil(rows * cellH)), false, 0xFFB8C4CC, scale);

    auto cell = std::make_shared<VectorShape>();
    cell->graphics().lineStyle(1, 0x7A8890);
    cell->graphics().beginFill(0xFFFFFF);
    cell->graphics().drawRect(0.5, 0.5, cellW - 1, cellH - 1);
    auto label = std::make_shared<TextField>();
    TextFormat format;
    format.size = 12;
    format.color = 0x223040;
    format.align = TextAlign::Center;
    label->setFormat(format);
    label->setBoxSize(cellW, LABEL_HEIGHT);

    ClipStepper stepper(*picture);
    for (int f = 1; f <= total; ++f) {
        double cx = ((f - 1) % columns) * cellW, cy = ((f - 1) / columns) * cellH;
        sheet->draw(*cell, Matrix{1, 0, 0, 1, cx, cy});
        double ox = cx + (cellW - frame.width) / 2 - frame.left(), oy = cy + PADDING - frame.top();
        sheet->draw(*wrapper, Matrix{1, 0, 0, 1, ox, oy}, nullptr, true);
        std::string text = std::to_string(f);
        if (std::string l = stepper.frameLabel(); !l.empty()) text += "  " + l;
        label->setText(text);
        sheet->draw(*label, Matrix{1, 0, 0, 1, cx, cy + cellH - LABEL_HEIGHT});
        if (f < total) stepper.step();
    }
    wrapper->removeChild(picture.get());
    return sheet;
}

}  // namespace boltreef::app

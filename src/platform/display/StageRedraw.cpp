#include "platform/display/StageRedraw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/AffineBlit.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Filter.h"
#include "platform/display/PictureDigest.h"
#include "platform/display/PolylineShape.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace boltreef::platform::display {

namespace {

// Antialiased edges, miter joins and glyph overhangs may reach a little past the bounds.
constexpr double EDGE_PIXELS = 2;

bool drawsAsOne(const DisplayObject& object) {
    return object.alpha() < 1 || !object.colorTransform().isIdentity() || !object.filters().empty() ||
           object.mask() != nullptr || object.pictureCache() != nullptr;
}

void addMatrix(PictureDigest& digest, const Matrix& m) {
    for (double value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) digest.add(value);
}

// Where `object` may draw at `device` (its content and its visible children), grown by the reach
// of any filters inside: tighter than its bounds where a picture is mostly clear (a fading
// cloud on a stage-sized picture marks only where the cloud is).
// `vectorEdges` becomes true when Cairo draws vector edges there (a kept picture is drawn from
// its pixels).
void addDrawnBounds(const DisplayObject& object, const Matrix& device, double pixelScale, std::optional<Rectangle>& bounds,
                    bool& vectorEdges) {
    if (!object.visible() || object.isMask()) return;
    if (object.pictureCache() == nullptr && object.drawsVectorEdges()) vectorEdges = true;
    std::optional<Rectangle> own;
    const auto* bitmap = object.asBitmap();
    const PixelCoverage* coverage = bitmap && bitmap->bitmapData() ? bitmap->bitmapData()->coverage() : nullptr;
    if (coverage) {
        if (coverage->empty()) return;  // a clear picture draws nothing
        // One texel more all round: smoothed samples reach half a texel past the last pixel.
        const double unit = 1.0 / bitmap->bitmapData()->pixelScale();
        own = device.transformRect({(coverage->left - 1) * unit, (coverage->top - 1) * unit,
                                    (coverage->right - coverage->left + 2) * unit, (coverage->bottom - coverage->top + 2) * unit});
    } else if (const auto* container = object.asContainer()) {
        if (auto content = object.contentBounds()) own = device.transformRect(*content);
        for (const auto& child : container->children()) {
            bool childEdges = false;
            addDrawnBounds(*child, Matrix::product(child->matrix(), device), pixelScale, own, childEdges);
            vectorEdges = vectorEdges || (childEdges && object.pictureCache() == nullptr);
        }
    } else if (!object.drawsNothing()) {
        object.collectBounds(device, own);
    }
    if (!own) return;
    double marginX = 0, marginY = 0;
    for (const auto& filter : object.filters()) {
        marginX += filter->marginX() * pixelScale;
        marginY += filter->marginY() * pixelScale;
    }
    Rectangle grown{own->x - marginX, own->y - marginY, own->width + 2 * marginX, own->height + 2 * marginY};
    bounds = bounds ? bounds->unionWith(grown) : grown;
}

bool keyLess(const DisplayObject* a, bool aContent, const DisplayObject* b, bool bContent) {
    return a != b ? std::less<const DisplayObject*>()(a, b) : aContent < bContent;
}

}  // namespace

StageRedraw::StageRedraw() {
    units_.reserve(512);
    previous_.reserve(512);
    keys_.reserve(512);
    previousKeys_.reserve(512);
    marked_.reserve(1024);
    segments_.reserve(1024);
    previousSegments_.reserve(1024);
    areas_.reserve(MAX_AREAS + 1);
}

void StageRedraw::render(const Stage& stage, BitmapData& frame) {
    const double scale = frame.pixelScale();
    // Anything else drawing into the frame gives it a new version: then it is drawn whole again.
    const bool sameFrame = known_ && frame_ == &frame && frameVersion_ == frame.version() && frameScale_ == scale &&
                           frameWidth_ == frame.pixelWidth() && frameHeight_ == frame.pixelHeight() &&
                           background_ == stage.backgroundColor();
    frame_ = &frame;
    frameScale_ = scale;
    frameWidth_ = frame.pixelWidth();
    frameHeight_ = frame.pixelHeight();
    background_ = stage.backgroundColor();

    units_.clear();
    segments_.clear();
    const Matrix device{scale, 0, 0, scale, 0, 0};
    for (const auto& child : stage.children()) collect(*child, device, scale);
    keys_.clear();
    for (int i = 0; i < static_cast<int>(units_.size()); ++i) keys_.push_back({units_[i].object, units_[i].contentOnly, i});
    std::sort(keys_.begin(), keys_.end(),
              [](const Key& a, const Key& b) { return keyLess(a.object, a.contentOnly, b.object, b.contentOnly); });

    marked_.clear();
    areas_.clear();
    wholeFrame_ = !sameFrame;
    if (sameFrame) {
        matchWithPrevious();
        gatherAreas();
    }
    if (wholeFrame_) {
        areas_.clear();
        areas_.push_back({0, 0, frameWidth_, frameHeight_});
    }
    drawAreas(frame);
    frameVersion_ = frame.version();
    known_ = true;
    std::swap(units_, previous_);
    std::swap(keys_, previousKeys_);
    std::swap(segments_, previousSegments_);
}

StageRedraw::Area StageRedraw::changedBounds() const {
    if (areas_.empty()) return {};
    Area all = areas_.front();
    for (const Area& area : areas_) {
        all = {std::min(all.left, area.left), std::min(all.top, area.top), std::max(all.right, area.right),
               std::max(all.bottom, area.bottom)};
    }
    return all;
}

void StageRedraw::collect(const DisplayObject& object, const Matrix& parentDevice, double pixelScale) {
    if (!object.visible() || object.isMask()) return;
    // Wholly faded out (a hit area, a part between its fades) draws nothing, as the renderer says.
    const ColorTransform& colors = object.colorTransform();
    if (object.alpha() * colors.alphaMultiplier <= 0 && colors.isAlphaOnly()) return;
    const Matrix device = Matrix::product(object.matrix(), parentDevice);
    const auto* container = object.asContainer();
    if (!container || drawsAsOne(object)) {
        addUnit(object, parentDevice, device, object.pictureDigest(true), false, pixelScale);
        return;
    }
    // A plain container adds nothing to its parts but its own drawing, if it has any.
    if (object.contentBounds()) addUnit(object, parentDevice, device, object.contentVersion(), true, pixelScale);
    for (const auto& child : container->children()) collect(*child, device, pixelScale);
}

void StageRedraw::addUnit(const DisplayObject& object, const Matrix& parentDevice, const Matrix& device,
                          std::uint64_t digest, bool contentOnly, double pixelScale) {
    std::optional<Rectangle> bounds;
    bool vectorEdges = false;
    if (contentOnly) {
        if (auto own = object.contentBounds()) bounds = device.transformRect(*own);
        vectorEdges = object.drawsVectorEdges();
    } else {
        addDrawnBounds(object, device, pixelScale, bounds, vectorEdges);
    }
    if (!bounds) return;
    Unit unit{&object, 0, parentDevice, {}, contentOnly, false, false, -1, 0, 0, vectorEdges};
    double marginX = EDGE_PIXELS, marginY = EDGE_PIXELS;
    if (!contentOnly) {
        for (const auto& filter : object.filters()) {
            unit.spreads = unit.spreads || filter->marginX() > 0 || filter->marginY() > 0;
        }
        // An opaque bitmap placed on whole pixels at its own scale is copied: exactly its box, every pixel set.
        if (const auto* bitmap = object.asBitmap();
            bitmap && bitmap->bitmapData() && !bitmap->bitmapData()->transparent() && !drawsAsOne(object) &&
            bitmap->bitmapData()->pixelScale() == pixelScale && device.a == pixelScale && device.d == pixelScale &&
            device.b == 0 && device.c == 0 && device.tx == std::floor(device.tx) && device.ty == std::floor(device.ty)) {
            unit.opaqueCopy = true;
            marginX = marginY = 0;
        }
    }
    const double left = std::max(0.0, std::floor(bounds->left() - marginX));
    const double top = std::max(0.0, std::floor(bounds->top() - marginY));
    const double right = std::min(static_cast<double>(frameWidth_), std::ceil(bounds->right() + marginX));
    const double bottom = std::min(static_cast<double>(frameHeight_), std::ceil(bounds->bottom() + marginY));
    if (!(right > left && bottom > top)) return;  // off the frame (or not a number): draws nothing here
    unit.box = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    PictureDigest full;
    full.add(digest);
    addMatrix(full, contentOnly ? device : parentDevice);
    unit.digest = full.value();
    if (!contentOnly) addSegments(object, device, unit);
    units_.push_back(unit);
}

void StageRedraw::matchWithPrevious() {
    // Both key lists are sorted by object: one walk pairs them.
    std::size_t i = 0, j = 0;
    while (i < keys_.size() || j < previousKeys_.size()) {
        if (j == previousKeys_.size() ||
            (i < keys_.size() &&
             keyLess(keys_[i].object, keys_[i].contentOnly, previousKeys_[j].object, previousKeys_[j].contentOnly))) {
            mark(units_[keys_[i++].index], segments_);  // new
        } else if (i == keys_.size() ||
                   keyLess(previousKeys_[j].object, previousKeys_[j].contentOnly, keys_[i].object, keys_[i].contentOnly)) {
            mark(previous_[previousKeys_[j++].index], previousSegments_);  // gone
        } else {
            Unit& now = units_[keys_[i++].index];
            now.previousIndex = previousKeys_[j++].index;
            const Unit& before = previous_[now.previousIndex];
            const bool sameBox = now.box.left == before.box.left && now.box.top == before.box.top &&
                                 now.box.right == before.box.right && now.box.bottom == before.box.bottom;
            if (now.digest != before.digest || !sameBox) {
                mark(before, previousSegments_);
                mark(now, segments_);
            }
        }
    }
    // Drawn in another order than before: of two parts that swapped, the later one now is marked,
    // and the only pixels the order decides are inside it.
    int latest = -1;
    for (const Unit& unit : units_) {
        if (unit.previousIndex < 0) continue;
        if (unit.previousIndex < latest) {
            mark(unit, segments_);
            mark(previous_[unit.previousIndex], previousSegments_);
        } else {
            latest = unit.previousIndex;
        }
    }
}

void StageRedraw::mark(const Area& box) {
    if (!box.empty()) marked_.push_back(box);
}

void StageRedraw::mark(const Unit& unit, const std::vector<Area>& segments) {
    if (unit.segments == 0) return mark(unit.box);
    for (int i = 0; i < unit.segments; ++i) mark(segments[unit.firstSegment + i]);
}

// A thin line across the level (a thread, a cannon's aim) covers a sliver of its box: the boxes
// of its segments are what it marks, consecutive segments sharing one box when there are many
// (a cannon's aim is a point per physics step).
void StageRedraw::addSegments(const DisplayObject& object, const Matrix& device, Unit& unit) {
    const auto* line = object.asPolyline();
    if (!line || line->points().size() < 2 || !object.filters().empty()) return;
    const auto& points = line->points();
    const std::size_t segments = points.size() - 1;
    const std::size_t perBox = (segments + MAX_LINE_BOXES - 1) / MAX_LINE_BOXES;
    const double stretch = std::max(std::hypot(device.a, device.b), std::hypot(device.c, device.d));
    const double reach = line->thickness() / 2 * stretch + EDGE_PIXELS;
    unit.firstSegment = static_cast<int>(segments_.size());
    for (std::size_t first = 0; first < segments; first += perBox) {
        const std::size_t last = std::min(segments, first + perBox);  // the chunk's last point
        Point a = device.transformPoint(points[first]);
        double minX = a.x, maxX = a.x, minY = a.y, maxY = a.y;
        for (std::size_t i = first + 1; i <= last; ++i) {
            const Point b = device.transformPoint(points[i]);
            minX = std::min(minX, b.x);
            maxX = std::max(maxX, b.x);
            minY = std::min(minY, b.y);
            maxY = std::max(maxY, b.y);
        }
        const double left = std::max(0.0, std::floor(minX - reach));
        const double top = std::max(0.0, std::floor(minY - reach));
        const double right = std::min(static_cast<double>(frameWidth_), std::ceil(maxX + reach));
        const double bottom = std::min(static_cast<double>(frameHeight_), std::ceil(maxY + reach));
        Area box{};
        if (right > left && bottom > top) {
            box = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
        }
        segments_.push_back(box);
    }
    unit.segments = static_cast<int>(segments_.size()) - unit.firstSegment;
}

void StageRedraw::gatherAreas() {
    if (marked_.empty()) return;
    bool gathered = false;
    for (int cell = CELL; cell <= 4 * CELL && !gathered; cell *= 2) gathered = gatherOnGrid(cell);
    if (gathered) {
        shrinkToMarks();
        growAroundSpreadingUnits();
        long drawn = 0;
        for (const Area& area : areas_) drawn += static_cast<long>(area.width()) * area.height();
        gathered = drawn <= WHOLE_FRAME_SHARE * frameWidth_ * frameHeight_;
    }
    wholeFrame_ = !gathered;
}

bool StageRedraw::gatherOnGrid(int cell) {
    areas_.clear();
    const int columns = (frameWidth_ + cell - 1) / cell, rows = (frameHeight_ + cell - 1) / cell;
    cells_.assign(static_cast<std::size_t>(columns) * rows, 0);
    for (const Area& box : marked_) {
        for (int r = box.top / cell; r <= (box.bottom - 1) / cell; ++r) {
            std::fill_n(cells_.begin() + r * columns + box.left / cell, (box.right - 1) / cell - box.left / cell + 1, 1);
        }
    }
    // Runs of marked cells, row by row; a run just under an area of the same width extends it.
    for (int r = 0; r < rows; ++r) {
        const int top = r * cell, bottom = std::min(frameHeight_, top + cell);
        for (int c = 0; c < columns;) {
            if (!cells_[r * columns + c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns && cells_[r * columns + end]) ++end;
            const int left = c * cell, right = std::min(frameWidth_, end * cell);
            auto above = std::find_if(areas_.begin(), areas_.end(), [&](const Area& a) {
                return a.bottom == top && a.left == left && a.right == right;
            });
            if (above != areas_.end()) {
                above->bottom = bottom;
            } else {
                if (static_cast<int>(areas_.size()) == MAX_AREAS) return false;
                areas_.push_back({left, top, right, bottom});
            }
            c = end;
        }
    }
    return true;
}

void StageRedraw::shrinkToMarks() {
    for (Area& area : areas_) {
        // Cairo's vector edges come out exactly as in the whole frame in parts cut on the grid.
        const bool vectorEdges = std::any_of(units_.begin(), units_.end(),
                                             [&](const Unit& unit) { return unit.vectorEdges && unit.box.intersects(area); });
        if (vectorEdges) continue;
        Area held{area.right, area.bottom, area.left, area.top};
        for (const Area& box : marked_) {
            if (!box.intersects(area)) continue;
            held = {std::min(held.left, std::max(box.left, area.left)), std::min(held.top, std::max(box.top, area.top)),
                    std::max(held.right, std::min(box.right, area.right)), std::max(held.bottom, std::min(box.bottom, area.bottom))};
        }
        // Every area came from a marked cell, so it holds some marked pixels.
        area = held;
    }
}

void StageRedraw::growAroundSpreadingUnits() {
    // A filter that spreads reads its whole picture: an area showing part of it must hold all of it.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Unit& unit : units_) {
            if (!unit.spreads) continue;
            for (Area& area : areas_) {
                if (!area.intersects(unit.box)) continue;
                Area both{std::min(area.left, unit.box.left), std::min(area.top, unit.box.top),
                          std::max(area.right, unit.box.right), std::max(area.bottom, unit.box.bottom)};
                if (both.left != area.left || both.top != area.top || both.right != area.right ||
                    both.bottom != area.bottom) {
                    area = both;
                    grew = true;
                }
            }
        }
    }
}

void StageRedraw::drawAreas(BitmapData& frame) {
    if (areas_.empty()) return;
    for (const Area& area : areas_) drawArea(frame, area);
    frame.markDirty();
}

void StageRedraw::drawArea(BitmapData& frame, const Area& area) {
    // A window onto the frame's pixels with the frame's coordinates: everything draws there
    // exactly as it would into the whole frame, and nothing outside it is touched.
    std::uint32_t* pixels = frame.pixels();
    const int stride = frame.strideInPixels();
    std::uint32_t* origin = pixels + static_cast<std::ptrdiff_t>(area.top) * stride + area.left;
    cairo_surface_t* window = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(origin), cairo_image_surface_get_format(frame.surface()), area.width(),
        area.height(), stride * 4);
    cairo_surface_set_device_offset(window, -area.left, -area.top);

    // The stage colour, unless the first thing drawn here is an opaque picture covering it all.
    const Unit* first = nullptr;
    for (const Unit& unit : units_) {
        if (unit.box.intersects(area)) {
            first = &unit;
            break;
        }
    }
    const bool covered = first && first->opaqueCopy && first->box.left <= area.left && first->box.top <= area.top &&
                         first->box.right >= area.right && first->box.bottom >= area.bottom;
    if (!covered) {
        const std::uint32_t value = 0xFF000000u | background_;
        for (int y = 0; y < area.height(); ++y) std::fill_n(origin + static_cast<std::ptrdiff_t>(y) * stride, area.width(), value);
    }
    {
        Renderer renderer(window, frame.pixelScale());
        for (const Unit& unit : units_) {
            if (!unit.box.intersects(area)) continue;
            if (unit.contentOnly) {
                renderer.renderContent(*unit.object, Matrix::product(unit.object->matrix(), unit.parentDevice));
            } else {
                renderer.renderChild(*unit.object, unit.parentDevice);
            }
        }
    }
    cairo_surface_flush(window);
    cairo_surface_destroy(window);
}

}  // namespace boltreef::platform::display

#include "platform/display/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/display/DisplayContainer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PictureDigest.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

namespace {

bool& enabledFlag() {
    static bool enabled = true;
    return enabled;
}

// The parts of `object`: a container without content of its own is its children; anything else
// is one part, its whole body.
const DisplayContainer* partsContainer(const DisplayObject& object) {
    auto* container = object.asContainer();
    return container != nullptr && container->contentVersion() == 0 ? container : nullptr;
}

// The opacity a part is drawn with, as the renderer works it out.
double drawnAlpha(const DisplayObject& part) { return std::clamp(part.alpha() * part.colorTransform().alphaMultiplier, 0.0, 1.0); }

// Pictures from this size on are looked at pixel by pixel once: kept opaque when nothing shows
// through, drawn by their non-empty tiles only.
constexpr int LOOK_FROM = 128 * 128;
constexpr int TILE = 32;

}  // namespace

struct PictureCache::Picture {
    struct Span {
        int x, y, width, height;
    };

    const DisplayObject* firstPart = nullptr;
    Run run;
    std::uint64_t digest = 0;
    Matrix device;
    // The renderer's target area it was made in, and whether the parts reached beyond it.
    int targetLeft = 0, targetTop = 0, targetRight = 0, targetBottom = 0;
    bool clipped = false;
    // Its pixels, placed at (x, y) in the target's pixels; none when the parts cover no pixel.
    cairo_surface_t* surface = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    // Where it has pixels at all, when that is worth knowing (none: everywhere).
    std::vector<Span> spans;

    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Picture(Picture&& other) noexcept { *this = std::move(other); }
    Picture& operator=(Picture&& other) noexcept {
        if (this != &other) {
            release();
            firstPart = other.firstPart;
            run = other.run;
            digest = other.digest;
            device = other.device;
            targetLeft = other.targetLeft;
            targetTop = other.targetTop;
            targetRight = other.targetRight;
            targetBottom = other.targetBottom;
            clipped = other.clipped;
            surface = std::exchange(other.surface, nullptr);
            x = other.x;
            y = other.y;
            width = other.width;
            height = other.height;
            spans = std::move(other.spans);
            other.firstPart = nullptr;
        }
        return *this;
    }
    ~Picture() { release(); }
    void release() {
        if (surface == nullptr) return;
        counters().heldBytes -= heldBytes();
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    std::uint64_t heldBytes() const { return static_cast<std::uint64_t>(cairo_image_surface_get_stride(surface)) * static_cast<std::uint64_t>(height); }
    std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
};

struct PictureCache::Reel {
    std::vector<Picture> pictures;
    std::size_t bytes = 0;
    Matrix device;
    // The looks seen lately, oldest first, before the first one came back.
    std::vector<std::uint64_t> seen;
    // A look came back: the part loops, and its looks are kept.
    bool looping = false;
    // The loop does not fit: the part is drawn from the tree.
    bool closed = false;

    void reset(const Matrix& at) {
        pictures.clear();
        bytes = 0;
        device = at;
        seen.clear();
        looping = false;
        closed = false;
    }
};

PictureCache::PictureCache() = default;

PictureCache::~PictureCache() = default;

void PictureCache::setEnabled(bool enabled) { enabledFlag() = enabled; }

bool PictureCache::enabled() { return enabledFlag(); }

PictureCache::Counters& PictureCache::counters() {
    static Counters counters;
    return counters;
}

void PictureCache::Watch::see(const Watch& before, std::uint64_t now) {
    digest = now;
    hasChanged = before.hasChanged || before.digest != now;
    unchangedRenders = before.digest == now ? std::min(before.unchangedRenders + 1, SETTLE_RENDERS) : 0;
}

// A part is kept from the first time it is seen (a new screen's first frame makes its pictures),
// unless it has changed since.
bool PictureCache::Watch::still() const { return !hasChanged || unchangedRenders >= SETTLE_RENDERS; }

void PictureCache::render(Renderer& renderer, const DisplayObject& object, const Matrix& device) {
    if (!enabled()) return renderer.renderBodyDirect(object, device);
    const bool whole = partsContainer(object) == nullptr;
    // Pictures are made only where the object stays put: one that moves is drawn from the tree
    // until it has been still for a while.
    if (rendered_ && device == lastDevice_) {
        deviceSteadyRenders_ = std::min(deviceSteadyRenders_ + 1, SETTLE_RENDERS);
    } else {
        deviceMoved_ = rendered_;
        deviceSteadyRenders_ = 0;
    }
    const bool deviceSteady = !deviceMoved_ || deviceSteadyRenders_ >= SETTLE_RENDERS;
    lastDevice_ = device;
    rendered_ = true;
    watchParts(object, whole);

    nextPictures_.clear();
    const int count = static_cast<int>(parts_.size());
    for (int first = 0; first < count;) {
        const Part& part = parts_[first];
        if (part.whole.still()) {
            int end = first + 1;
            while (end < count && parts_[end].whole.still()) ++end;
            drawRun(renderer, object, whole, device, Run{first, end - first, false}, deviceSteady);
            first = end;
            continue;
        }
        if (!whole && part.faded.still() && part.object->colorTransform().isAlphaOnly()) {
            drawRun(renderer, object, whole, device, Run{first, 1, true}, deviceSteady);
        } else if (!drawFromReel(renderer, object, whole, device, first, deviceSteady)) {
            // A changing group that no reel holds may hold still parts of its own: they are kept
            // the same way.
            if (!whole && part.reel && part.reel->closed && partsContainer(*part.object) != nullptr) part.object->keepPicturesWithin();
            drawParts(renderer, object, whole, device, first, 1);
        }
        ++first;
    }
    // Pictures of runs that are gone go with them.
    pictures_.swap(nextPictures_);
    nextPictures_.clear();
}

void PictureCache::watchParts(const DisplayObject& object, bool whole) {
    nextParts_.clear();
    auto watch = [this](const DisplayObject* part, std::uint64_t digest, std::uint64_t fadedDigest, std::size_t index) {
        Part seen{part, {digest, 0, false}, {fadedDigest, 0, false}, nullptr};
        // Mostly at the same place as last time; else anywhere (a child moved in the list).
        Part* before = index < parts_.size() && parts_[index].object == part ? &parts_[index] : nullptr;
        if (before == nullptr) {
            auto it = std::find_if(parts_.begin(), parts_.end(), [part](const Part& p) { return p.object == part; });
            if (it != parts_.end()) before = &*it;
        }
        if (before != nullptr) {
            seen.whole.see(before->whole, digest);
            seen.faded.see(before->faded, fadedDigest);
            seen.reel = std::move(before->reel);
        }
        nextParts_.push_back(std::move(seen));
    };
    if (whole) {
        const std::uint64_t digest = object.bodyDigest();
        watch(&object, digest, digest, 0);
    } else {
        const auto& children = partsContainer(object)->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const DisplayObject& child = *children[i];
            watch(&child, child.pictureDigest(), child.pictureDigest(false), i);
        }
    }
    // Parts that are gone take their reels with them.
    parts_.swap(nextParts_);
    nextParts_.clear();
}

std::uint64_t PictureCache::runDigest(const Run& run) const {
    PictureDigest digest;
    if (run.fading) {
        digest.add(parts_[run.first].faded.digest);
    } else {
        for (int i = run.first; i < run.first + run.count; ++i) digest.add(parts_[i].whole.digest);
    }
    return digest.value();
}

void PictureCache::drawRun(Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, const Run& run,
                           bool deviceSteady) {
    const std::uint64_t digest = runDigest(run);
    const double alpha = run.fading ? drawnAlpha(*parts_[run.first].object) : 1.0;
    const DisplayObject* firstPart = parts_[run.first].object;
    auto old = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
        return p.firstPart == firstPart && p.run.count == run.count && p.run.fading == run.fading;
    });
    Picture* kept = old != pictures_.end() ? &*old : nullptr;
    if (kept != nullptr && kept->digest == digest && kept->device == device && fits(*kept, renderer)) {
        drawPicture(renderer, *kept, alpha);
        nextPictures_.push_back(std::move(*kept));
        return;
    }
    if (!deviceSteady) {
        drawParts(renderer, object, whole, device, run.first, run.count);
        // Still right for where the object was: kept for when it is drawn there again (a picture
        // of the screen taken elsewhere in between).
        if (kept != nullptr) nextPictures_.push_back(std::move(*kept));
        return;
    }
    Picture picture;
    picture.firstPart = firstPart;
    picture.run = run;
    picture.digest = digest;
    picture.device = device;
    if (placePicture(renderer, object, whole, device, run, picture)) paintPicture(renderer, object, whole, device, run, picture);
    drawPicture(renderer, picture, alpha);
    nextPictures_.push_back(std::move(picture));
}

bool PictureCache::drawFromReel(Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, int index,
                                bool deviceSteady) {
    Part& part = parts_[index];
    if (!part.reel) {
        part.reel = std::make_unique<Reel>();
        part.reel->seen.reserve(REEL_PICTURES);
    }
    Reel& reel = *part.reel;
    // The object has settled somewhere else: the old looks are no use there.
    if (reel.device != device && deviceSteady) reel.reset(device);
    const std::uint64_t digest = part.whole.digest;
    for (const Picture& picture : reel.pictures) {
        if (picture.digest == digest && picture.device == device && fits(picture, renderer)) {
            drawPicture(renderer, picture, 1);
            return true;
        }
    }
    if (reel.closed || !deviceSteady) return false;
    const Run run{index, 1, false};
    Picture picture;
    picture.firstPart = part.object;
    picture.run = run;
    picture.digest = digest;
    picture.device = device;
    const bool covers = placePicture(renderer, object, whole, device, run, picture);
    if (!reel.looping) {
        // Looks are only kept once the part shows one again: the length of its loop is known then.
        auto again = std::find(reel.seen.begin(), reel.seen.end(), digest);
        if (again == reel.seen.end()) {
            if (reel.seen.size() >= REEL_PICTURES) reel.seen.erase(reel.seen.begin());
            reel.seen.push_back(digest);
            return false;
        }
        reel.looping = true;
        reel.seen.clear();
        reel.seen.shrink_to_fit();
    }
    if (picture.bytes() > REEL_PICTURE_BYTES || reel.pictures.size() >= REEL_PICTURES || reel.bytes + picture.bytes() > REEL_BYTES) {
        // A loop that does not fit: a part of it would be little use for what it holds.
        reel.pictures.clear();
        reel.pictures.shrink_to_fit();
        reel.bytes = 0;
        reel.closed = true;
        return false;
    }
    if (covers) paintPicture(renderer, object, whole, device, run, picture);
    drawPicture(renderer, picture, 1);
    reel.bytes += picture.bytes();
    reel.pictures.push_back(std::move(picture));
    return true;
}

void PictureCache::drawParts(Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, int first, int count) {
    if (whole) return renderer.renderBodyDirect(object, device);
    const auto& children = partsContainer(object)->children();
    for (int i = first; i < first + count; ++i) renderer.renderChild(*children[static_cast<std::size_t>(i)], device);
}

bool PictureCache::placePicture(const Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, const Run& run,
                                Picture& picture) const {
    picture.targetLeft = renderer.targetLeft();
    picture.targetTop = renderer.targetTop();
    picture.targetRight = renderer.targetRight();
    picture.targetBottom = renderer.targetBottom();
    std::optional<Rectangle> bounds;
    if (whole) {
        object.collectBounds(device, bounds);
    } else {
        const auto& children = partsContainer(object)->children();
        for (int i = run.first; i < run.first + run.count; ++i) {
            const DisplayObject& child = *children[static_cast<std::size_t>(i)];
            if (child.visible() && !child.isMask()) child.collectBounds(Matrix::product(child.matrix(), device), bounds);
        }
    }
    if (!bounds) return false;
    // A pixel more on every side for the edges' smoothing.
    const int left = static_cast<int>(std::floor(bounds->left())) - 1;
    const int top = static_cast<int>(std::floor(bounds->top())) - 1;
    const int right = static_cast<int>(std::ceil(bounds->right())) + 1;
    const int bottom = static_cast<int>(std::ceil(bounds->bottom())) + 1;
    picture.x = std::max(left, picture.targetLeft);
    picture.y = std::max(top, picture.targetTop);
    picture.width = std::max(0, std::min(right, picture.targetRight) - picture.x);
    picture.height = std::max(0, std::min(bottom, picture.targetBottom) - picture.y);
    picture.clipped = left < picture.targetLeft || top < picture.targetTop || right > picture.targetRight || bottom > picture.targetBottom;
    return picture.width > 0 && picture.height > 0;
}

void PictureCache::paintPicture(const Renderer& renderer, const DisplayObject& object, bool whole, const Matrix& device, const Run& run,
                                Picture& picture) {
    ++counters().made;
    picture.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    counters().heldBytes += picture.heldBytes();
    // Drawn in the target's own pixel coordinates, so parts cached themselves are drawn from
    // the same pictures here as on the target.
    cairo_surface_set_device_offset(picture.surface, -picture.x, -picture.y);
    {
        Renderer inner(picture.surface, renderer.pixelScale(), renderer.smoothing());
        if (run.fading) {
            inner.renderChildWithAlpha(*partsContainer(object)->children()[static_cast<std::size_t>(run.first)], device, 1);
        } else {
            drawParts(inner, object, whole, device, run.first, run.count);
        }
    }
    cairo_surface_flush(picture.surface);
    cairo_surface_set_device_offset(picture.surface, 0, 0);
    if (picture.width * picture.height < LOOK_FROM) return;

    // One look at every pixel: is anything see-through, and which tiles hold anything at all.
    const auto* data = cairo_image_surface_get_data(picture.surface);
    const int stride = cairo_image_surface_get_stride(picture.surface);
    const int columns = (picture.width + TILE - 1) / TILE;
    std::vector<char> filled(static_cast<std::size_t>(columns), 0);
    bool solid = true;
    for (int tileY = 0; tileY < picture.height; tileY += TILE) {
        std::fill(filled.begin(), filled.end(), 0);
        const int rows = std::min(TILE, picture.height - tileY);
        for (int y = tileY; y < tileY + rows; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < picture.width; ++x) {
                const std::uint32_t alphaBits = row[x] >> 24;
                if (alphaBits != 0xFF) solid = false;
                if (alphaBits != 0) filled[static_cast<std::size_t>(x / TILE)] = 1;
            }
        }
        for (int column = 0; column < columns;) {
            if (!filled[static_cast<std::size_t>(column)]) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < columns && filled[static_cast<std::size_t>(end)]) ++end;
            const int x = column * TILE;
            picture.spans.push_back({picture.x + x, picture.y + tileY, std::min(end * TILE, picture.width) - x, rows});
            column = end;
        }
    }
    if (!solid) {
        // Nothing at all to show.
        if (picture.spans.empty()) picture.release();
        return;
    }
    // Nothing shows through: drawn as a plain copy from now on.
    picture.spans.clear();
    cairo_surface_t* opaque = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    cairo_t* cr = cairo_create(opaque);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture.surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(opaque);
    picture.release();
    picture.surface = opaque;
    counters().heldBytes += picture.heldBytes();
}

bool PictureCache::fits(const Picture& picture, const Renderer& renderer) {
    if (!picture.clipped) return true;
    return renderer.targetLeft() >= picture.targetLeft && renderer.targetTop() >= picture.targetTop &&
           renderer.targetRight() <= picture.targetRight && renderer.targetBottom() <= picture.targetBottom;
}

void PictureCache::drawPicture(Renderer& renderer, const Picture& picture, double alpha) {
    if (picture.surface == nullptr || alpha <= 0) return;
    ++counters().drawn;
    // Straight onto the target's pixels where it can be (the same conditions hold for every span:
    // the first tells).
    if (picture.spans.empty()) {
        const Renderer::PixelBox whole{picture.x, picture.y, picture.x + picture.width, picture.y + picture.height};
        if (renderer.paintDirect(picture.surface, alpha, picture.x, picture.y, &whole)) return;
    } else {
        bool direct = true;
        for (const Picture::Span& span : picture.spans) {
            const Renderer::PixelBox box{span.x, span.y, span.x + span.width, span.y + span.height};
            if (!(direct = renderer.paintDirect(picture.surface, alpha, picture.x, picture.y, &box))) break;
        }
        if (direct) return;
    }
    cairo_t* cr = renderer.cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture.surface, picture.x, picture.y);
    if (picture.spans.empty()) {
        cairo_rectangle(cr, picture.x, picture.y, picture.width, picture.height);
    } else {
        for (const Picture::Span& span : picture.spans) cairo_rectangle(cr, span.x, span.y, span.width, span.height);
    }
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

}  // namespace boltreef::platform::display

/*
 * Draws a tree of display objects onto a Cairo image surface. renderRoot and the renderChild pair
 * work out a device matrix and opacity, and renderWithEffects picks the way to draw: straight,
 * through a group that is faded or masked as one, or through a layer whose pixels are recoloured
 * and filtered. Bodies then go through renderBody, which uses the object's picture cache if it has
 * one, or else draws content and recurses into the children. The paths share one Cairo context, so
 * saves, groups and restores must pair up. Pixels written without Cairo need a flush before and a
 * dirty mark after.
 */
#include "platform/display/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/AffineBlit.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/FilteredPictures.h"
#include "platform/display/PictureCache.h"
#include "platform/display/PictureDigest.h"
#include "platform/display/PixelOps.h"

namespace boltreef::platform::display {

namespace {

// The transform works on each channel alone, so one pass over the 256 values of a channel gives
// a table for all four: a pixel then takes four look-ups in place of four roundings.
class ChannelTables {
public:
    explicit ChannelTables(const ColorTransform& ct) {
        // The multiplication copies v into all four bytes, 0x80 becoming 0x80808080, so one entry
        // holds the result of v for alpha, red, green and blue at once.
        for (std::uint32_t v = 0; v < 256; ++v) table_[v] = ct.apply(v * 0x01010101u);
    }
    // Takes from each entry only the byte of its own channel: for 0xFF800000 alpha comes from
    // entry 255, red from entry 128, green and blue from entry 0.
    std::uint32_t apply(std::uint32_t argb) const {
        return (table_[argb >> 24] & 0xFF000000u) | (table_[(argb >> 16) & 0xFF] & 0x00FF0000u) |
               (table_[(argb >> 8) & 0xFF] & 0x0000FF00u) | (table_[argb & 0xFF] & 0x000000FFu);
    }

private:
    std::array<std::uint32_t, 256> table_;
};

// Works in place on straight colours, since the stored ones are already scaled by alpha:
// 0x80800000 is unpremultiplied to 0x80FF0000, looked up, and premultiplied again.
void applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct) {
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface) / 4;
    const ChannelTables tables(ct);
    // Remembers the last pixel converted, so a run of one colour is worked out once. The starting
    // pair must match: lastOut is the result for pixel 0.
    std::uint32_t lastIn = 0, lastOut = pixel::premultiply(tables.apply(0));
    bool offsetAlpha = ct.alphaOffset > 0;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            // A fully transparent pixel is passed over unless the transform adds alpha, which
            // could make it visible.
            if (p == 0 && !offsetAlpha) continue;
            if (p != lastIn) {
                lastIn = p;
                lastOut = pixel::premultiply(tables.apply(pixel::unpremultiply(p)));
            }
            row[x] = lastOut;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

Renderer::Renderer(cairo_surface_t* target, double pixelScale, bool smoothing)
    : target_(target), cr_(cairo_create(target)), pixelScale_(pixelScale), smoothing_(smoothing),
      targetWidth_(cairo_image_surface_get_width(target)), targetHeight_(cairo_image_surface_get_height(target)) {
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    // The device offset has the opposite sign of the place it stands for: a layer made for x = 40
    // carries the offset -40, so targetLeft_ is 40.
    targetLeft_ = static_cast<int>(std::lround(-offsetX));
    targetTop_ = static_cast<int>(std::lround(-offsetY));
}

// Ends the context alone; the surface stays with whoever created it.
Renderer::~Renderer() { cairo_destroy(cr_); }

// Replaces the current matrix instead of multiplying into it, so `m` must already lead all the way
// from the object's coordinates to the device.
void Renderer::setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// Gives the whole-pixel box the object can touch, cut to the clip and the target. Edges round
// outwards: 10.4 to 20.2 with a margin of 1 becomes 9 to 22, a width of 13. On false the outputs
// are left unset.
bool Renderer::deviceBounds(const DisplayObject& object, const Matrix& device, double marginX, double marginY, int& x,
                            int& y, int& w, int& h) const {
    std::optional<Rectangle> b;
    object.collectBounds(device, b);
    if (!b) return false;
    double clipX1, clipY1, clipX2, clipY2;
    cairo_save(cr_);
    // Clip extents come back in user coordinates; the identity makes those the device's, to match
    // the bounds.
    cairo_identity_matrix(cr_);
    cairo_clip_extents(cr_, &clipX1, &clipY1, &clipX2, &clipY2);
    cairo_restore(cr_);
    int l = std::max(static_cast<int>(std::floor(b->left() - marginX)), std::max(targetLeft(), static_cast<int>(std::floor(clipX1))));
    int t = std::max(static_cast<int>(std::floor(b->top() - marginY)), std::max(targetTop(), static_cast<int>(std::floor(clipY1))));
    int r = std::min(static_cast<int>(std::ceil(b->right() + marginX)), std::min(targetRight(), static_cast<int>(std::ceil(clipX2))));
    int bt = std::min(static_cast<int>(std::ceil(b->bottom() + marginY)), std::min(targetBottom(), static_cast<int>(std::ceil(clipY2))));
    if (r <= l || bt <= t) return false;
    x = l;
    y = t;
    w = r - l;
    h = bt - t;
    return true;
}

// An object serving as a mask is not drawn in its own right; renderMasked draws it when it reaches
// the object it masks.
void Renderer::renderChild(const DisplayObject& object, const Matrix& parentDevice) {
    if (!object.visible() || object.isMask()) return;
    Matrix device = Matrix::product(object.matrix(), parentDevice);
    renderWithEffects(object, device, object.alpha(), object.colorTransform(), true, true);
}

void Renderer::renderChildWithAlpha(const DisplayObject& object, const Matrix& parentDevice, double alpha) {
    if (!object.visible() || object.isMask()) return;
    Matrix device = Matrix::product(object.matrix(), parentDevice);
    ColorTransform colors = object.colorTransform();
    // `alpha` stands in for the object's own opacity and its colour transform's multiplier
    // together, so the multiplier is set to 1 to keep it from counting twice.
    colors.alphaMultiplier = 1;
    renderWithEffects(object, device, alpha, colors, true, true);
}

// The root's own matrix, alpha, filters and mask play no part here; the caller's matrix and colour
// transform take their place.
void Renderer::renderRoot(const DisplayObject& object, const Matrix& device, const ColorTransform* colorTransform) {
    ColorTransform ct = colorTransform ? *colorTransform : ColorTransform{};
    renderWithEffects(object, device, 1, ct, false, false);
}

void Renderer::renderBody(const DisplayObject& object, const Matrix& device) {
    if (PictureCache* cache = object.pictureCache()) return cache->render(*this, object, device);
    renderBodyDirect(object, device);
}

void Renderer::renderContent(const DisplayObject& object, const Matrix& device) {
    // Content may change the matrix, source and line style, as PolylineShape does; the restore
    // keeps that from reaching what is drawn next.
    cairo_save(cr_);
    object.renderContent(*this, device);
    cairo_restore(cr_);
}

// Passes by the object's own picture cache, but children go through renderChild and so may still
// use theirs. Content comes first, and later children cover earlier ones.
void Renderer::renderBodyDirect(const DisplayObject& object, const Matrix& device) {
    renderContent(object, device);
    if (auto* container = object.asContainer()) {
        for (const auto& child : container->children()) renderChild(*child, device);
    }
}

void Renderer::renderWithEffects(const DisplayObject& object, const Matrix& device, double alpha,
                                 const ColorTransform& ct, bool withFilters, bool withMask) {
    // Both opacities join before clamping: an alpha of 0.5 with a multiplier of 1.5 gives 0.75.
    double totalAlpha = std::clamp(alpha * ct.alphaMultiplier, 0.0, 1.0);
    bool colorEffect = !ct.isAlphaOnly();
    bool hasFilters = withFilters && !object.filters().empty();
    bool hasMask = withMask && object.mask() != nullptr;
    if (totalAlpha <= 0 && !colorEffect) return;

    if (!colorEffect && !hasFilters) {
        if (hasMask) {
            if (totalAlpha >= 1) return renderMasked(object, device);
            cairo_save(cr_);
            // The fade must fall on the finished picture. Two overlapping children faded to 0.5
            // one by one would cover 0.75 where they cross; drawn in a group first, they cover 0.5
            // there.
            cairo_push_group(cr_);
            renderMasked(object, device);
            paintGroup(totalAlpha);
            cairo_restore(cr_);
            return;
        }
        if (totalAlpha >= 1) return renderBody(object, device);
        // True also when there turned out to be nothing to paint; false sends the object through a
        // group.
        if (paintFadedBitmap(object, device, totalAlpha)) return;
        if (!beginClippedGroup(object, device)) return;
        renderBody(object, device);
        paintGroup(totalAlpha);
        // Undoes the save made in beginClippedGroup, which is why the early return above must not
        // restore.
        cairo_restore(cr_);
        return;
    }

    // Colour work happens on pixels: draw into a surface of its own first.
    double marginX = 1, marginY = 1;
    // Filters run one after another, so their reaches add up: margins of 4 and 6 at a pixel scale
    // of 2 give 1 + 8 + 12 = 21 pixels.
    if (hasFilters) {
        for (const auto& f : object.filters()) {
            marginX += f->marginX() * pixelScale_;
            marginY += f->marginY() * pixelScale_;
        }
    }
    int x, y, w, h;
    if (!deviceBounds(object, device, marginX, marginY, x, y, w, h)) return;
    ColorTransform colorOnly = ct;
    // The multiplier is already in totalAlpha and is applied when the layer is painted. A kept
    // picture therefore serves at another opacity without being remade.
    colorOnly.alphaMultiplier = 1;
    // The filtered picture depends on nothing but what is digested here (a mask may change
    // anywhere in the tree: those are always drawn afresh).
    FilteredPictures* kept = hasFilters && !hasMask ? object.filteredPictures() : nullptr;
    std::uint64_t look = 0;
    if (kept != nullptr) {
        // A match skips drawing and filtering altogether. The picture found stays with `kept` and
        // is not destroyed here.
        look = lookDigest(object, device, colorOnly, x, y, w, h);
        if (cairo_surface_t* picture = kept->find(look)) return paintLayer(picture, totalAlpha);
    }
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // The layer stands for its place in the target: the object draws there as it would here.
    cairo_surface_set_device_offset(layer, -x, -y);
    {
        // The block ends the inner context before the pixels are worked on directly.
        Renderer inner(layer, pixelScale_, smoothing_);
        if (hasMask) {
            inner.renderMasked(object, device);
        } else {
            inner.renderBody(object, device);
        }
    }
    // The order shows in the result: the mask has already cut the shape, colours change next, and
    // the filters then work on the recoloured cut-out, each on what the one before it left.
    if (!colorOnly.isIdentity()) applyColorTransform(layer, colorOnly);
    if (hasFilters) {
        cairo_surface_flush(layer);
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(layer));
        int stride = cairo_image_surface_get_stride(layer) / 4;
        for (const auto& f : object.filters()) f->apply(data, w, h, stride, pixelScale_);
        cairo_surface_mark_dirty(layer);
    }
    paintLayer(layer, totalAlpha);
    if (kept != nullptr) {
        // The layer passes to `kept`, or is destroyed in the other branch, so exactly one of them
        // takes charge of it. Painting comes first, while it is still held here.
        kept->keep(look, layer);
    } else {
        cairo_surface_destroy(layer);
    }
}

// Opacity is left out on purpose, as it does not alter the layer's pixels. The box is included
// because the same object clipped differently gives a different layer.
std::uint64_t Renderer::lookDigest(const DisplayObject& object, const Matrix& device, const ColorTransform& colors, int x, int y,
                                   int w, int h) const {
    PictureDigest digest;
    digest.add(object.bodyDigest());
    digest.add(object.filtersVersion());
    for (double value : {device.a, device.b, device.c, device.d, device.tx, device.ty}) digest.add(value);
    // The casts pick the integer overload of add, which a plain int would leave ambiguous, and
    // keep negative positions distinct: -3 goes in as 0xFFFFFFFD.
    for (int value : {x, y, w, h}) digest.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
    digest.add(pixelScale_);
    digest.add(smoothing_);
    for (double value : {colors.redMultiplier, colors.greenMultiplier, colors.blueMultiplier, colors.redOffset, colors.greenOffset,
                         colors.blueOffset, colors.alphaOffset}) {
        digest.add(value);
    }
    return digest.value();
}

// Ends the innermost group and paints it into the one around it. The pop must come first, since
// paintDirect writes to whatever group is then current. The surface belongs to the pattern and
// goes with it. Callers save beforehand, because the fallback changes the source and matrix.
void Renderer::paintGroup(double alpha) {
    cairo_pattern_t* group = cairo_pop_group(cr_);
    cairo_surface_t* pixels = nullptr;
    if (cairo_pattern_get_surface(group, &pixels) != CAIRO_STATUS_SUCCESS || !paintDirect(pixels, alpha)) {
        cairo_set_source(cr_, group);
        cairo_identity_matrix(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_pattern_destroy(group);
}

namespace {

// An image surface in one of Cairo's 32-bit formats placed on whole pixels: its pixels can be
// read and written straight. (x, y): where its first pixel is, in the coordinates drawing uses.
bool directPixels(cairo_surface_t* surface, cairo_format_t& format, int& x, int& y) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    // A fractional offset would need resampling, so it is refused. The limit of 1e7 keeps the
    // conversions to int in range.
    if (offsetX != std::floor(offsetX) || offsetY != std::floor(offsetY) || std::abs(offsetX) > 1e7 || std::abs(offsetY) > 1e7) {
        return false;
    }
    x = static_cast<int>(-offsetX);
    y = static_cast<int>(-offsetY);
    return true;
}

}  // namespace

// Straight onto the target's pixels, as Bitmap draws: Cairo's general compositing (a solid mask
// for the alpha) and its C fill paths cost several times more, in the page above all. The
// renderer clips only to whole-pixel rectangles and a group's surface is exactly its clip, so the
// picture (or the part asked for) is all a paint covers.
bool Renderer::directTarget(PixelBuffer& pixels, int& originX, int& originY, PixelBox* clip) {
    // This is the innermost open group's surface, or the target itself when none is open. Callers
    // that write to it must call markWritten afterwards.
    cairo_surface_t* target = cairo_get_group_target(cr_);
    cairo_format_t format{};
    if (!directPixels(target, format, originX, originY)) return false;
    cairo_surface_flush(target);
    pixels = {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target)), cairo_image_surface_get_width(target),
              cairo_image_surface_get_height(target), cairo_image_surface_get_stride(target) / 4, format == CAIRO_FORMAT_RGB24};
    if (clip == nullptr) return true;
    double x1, y1, x2, y2;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_restore(cr_);
    *clip = {std::max(originX, static_cast<int>(std::floor(x1))), std::max(originY, static_cast<int>(std::floor(y1))),
            std::min(originX + pixels.width, static_cast<int>(std::ceil(x2))),
            std::min(originY + pixels.height, static_cast<int>(std::ceil(y2)))};
    return true;
}

// Cairo may hold on to what it knew of the surface; this tells it the pixels changed. Call it
// before the group is popped, or it marks another surface.
void Renderer::markWritten() { cairo_surface_mark_dirty(cairo_get_group_target(cr_)); }

bool Renderer::alphaMask(double alpha, std::uint8_t& mask) {
    // Cairo's own rule: the alpha becomes a 16-bit colour whose high byte masks; at or above
    // 0xff00 it paints plainly, at or below 0x00ff not at all (a NaN draws nothing here either).
    if (!(alpha > 255.0 / 65535.0)) return false;
    // An alpha of 0.5 becomes 32768, whose high byte is 128.
    mask = alpha >= 65280.0 / 65535.0 ? std::uint8_t{255}
                                      : static_cast<std::uint8_t>(static_cast<std::uint16_t>(alpha * 65535.0 + 0.5) >> 8);
    return true;
}

// A single bitmap has no overlapping parts, so its pixels can be faded as they are drawn, without
// a group. True means the object is dealt with, even if nothing was painted; false means the
// caller must draw it another way.
bool Renderer::paintFadedBitmap(const DisplayObject& object, const Matrix& device, double alpha) {
    if (object.pictureCache() != nullptr) return false;
    const DisplayObject* leaf = &object;
    Matrix leafDevice = device;
    if (object.asBitmap() == nullptr) {
        // A container showing nothing but one plain bitmap (how a picture is usually placed).
        const auto* container = object.asContainer();
        if (container == nullptr || object.contentBounds()) return false;
        const DisplayObject* shown = nullptr;
        for (const auto& child : container->children()) {
            // Skips the same children renderChild would skip. A second shown child ends the
            // attempt, as the two might overlap.
            if (!child->visible() || child->isMask()) continue;
            if (shown != nullptr) return false;
            shown = child.get();
        }
        // One mask value is all that gets applied, so a child with an opacity, colours, filters,
        // mask or cache of its own takes the general path.
        if (shown == nullptr || shown->alpha() != 1 || !shown->colorTransform().isIdentity() || !shown->filters().empty() ||
            shown->mask() != nullptr || shown->pictureCache() != nullptr) {
            return false;
        }
        leaf = shown;
        leafDevice = Matrix::product(shown->matrix(), device);
    }
    const Bitmap* bitmap = leaf->asBitmap();
    if (bitmap == nullptr) return false;
    // The group it would be drawn into: its bounds and a pixel more, within the clip.
    int x, y, w, h;
    if (!deviceBounds(object, device, 1, 1, x, y, w, h)) return true;
    std::uint8_t mask = 0;
    if (!alphaMask(alpha, mask)) return true;
    return bitmap->renderFaded(*this, leafDevice, x, y, w, h, mask);
}

// Returns false only when the pixels of the picture or target cannot be reached directly; an empty
// part or too faint an alpha counts as done, so the caller does not paint again.
bool Renderer::paintDirect(cairo_surface_t* picture, double alpha, int x, int y, const PixelBox* part) {
    cairo_format_t pictureFormat{};
    int pictureLeft = 0, pictureTop = 0;
    if (!directPixels(picture, pictureFormat, pictureLeft, pictureTop)) return false;
    PixelBuffer to{};
    int originX = 0, originY = 0;
    if (!directTarget(to, originX, originY)) return false;
    std::uint8_t mask = 0;
    if (!alphaMask(alpha, mask)) return true;
    // The picture's pixel (px, py) lands on the coordinates (px + x + pictureLeft, py + y + pictureTop).
    const int shiftX = x + pictureLeft, shiftY = y + pictureTop;
    int left = 0, top = 0, right = cairo_image_surface_get_width(picture), bottom = cairo_image_surface_get_height(picture);
    if (part != nullptr) {
        // `part` is in drawing coordinates and the crop in the picture's own pixels: with shiftX =
        // 40, a part starting at 50 crops from column 10. Adding the shift back below places that
        // column at 50 again.
        left = std::max(left, part->left - shiftX);
        top = std::max(top, part->top - shiftY);
        right = std::min(right, part->right - shiftX);
        bottom = std::min(bottom, part->bottom - shiftY);
        if (right <= left || bottom <= top) return true;
    }
    cairo_surface_flush(picture);
    const int stride = cairo_image_surface_get_stride(picture) / 4;
    const PixelBuffer from{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture)) +
                               static_cast<std::ptrdiff_t>(top) * stride + left,
                           right - left, bottom - top, stride, pictureFormat == CAIRO_FORMAT_RGB24};
    const int dx = left + shiftX - originX, dy = top + shiftY - originY;
    if (mask == 255) {
        AffineBlit::copy(from, to, dx, dy);
    } else {
        AffineBlit::paintWithAlpha(from, to, dx, dy, mask);
    }
    markWritten();
    return true;
}

void Renderer::paintLayer(cairo_surface_t* layer, double alpha) {
    // The general path remains for surfaces paintDirect cannot handle.
    if (paintDirect(layer, alpha)) return;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // The layer's own offset already places it.
    cairo_set_source_surface(cr_, layer, 0, 0);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

Matrix Renderer::maskDevice(const DisplayObject& object, const Matrix& device) const {
    const DisplayObject& mask = *object.mask();
    // The mask's coordinates to the masked object's, through their common root;
    // a mask outside any tree sits in the masked object's parent.
    Matrix maskToObject;
    if (mask.parent() && mask.root() == object.root()) {
        // Goes from the mask up to the root and back down into the object. Being relative to the
        // object, the result follows whatever `device` it is drawn with. With the mask 30 units
        // right of the object and a device scale of 2, it lands 60 pixels to the right.
        maskToObject = Matrix::product(mask.concatenatedMatrix(), object.concatenatedMatrix().inverted());
    } else {
        maskToObject = Matrix::product(mask.matrix(), object.matrix().inverted());
    }
    return Matrix::product(maskToObject, device);
}

// Saves the state and starts a group clipped to the object's device bounds; false (nothing
// started) when the object covers no pixel.
bool Renderer::beginClippedGroup(const DisplayObject& object, const Matrix& device) {
    int x, y, w, h;
    if (!deviceBounds(object, device, 1, 1, x, y, w, h)) return false;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // Set under the identity matrix, the clip falls on whole pixels, and the group opened after it
    // is no larger than that box. The caller pops the group and then restores.
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    cairo_push_group(cr_);
    return true;
}

// Draws the object and its mask into two groups under the same clip, then paints the first through
// the second.
void Renderer::renderMasked(const DisplayObject& object, const Matrix& device) {
    if (!beginClippedGroup(object, device)) return;
    renderBody(object, device);
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_push_group(cr_);
    // Uses the mask's body, so the mask's own visibility, opacity, filters and colour transform
    // have no effect.
    renderBody(*object.mask(), maskDevice(object, device));
    cairo_pattern_t* mask = cairo_pop_group(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source(cr_, content);
    // Only the mask's alpha counts, not its colours: content at 0.8 under a mask pixel at 0.5 ends
    // up at 0.4.
    cairo_mask(cr_, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(content);
    cairo_restore(cr_);
}

}  // namespace boltreef::platform::display

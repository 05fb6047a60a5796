#include "platform/display/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/DisplayContainer.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PictureCache.h"
#include "platform/display/PixelOps.h"

namespace boltreef::platform::display {

namespace {

// The transform works on each channel alone, so one pass over the 256 values of a channel gives
// a table for all four: a pixel then takes four look-ups in place of four roundings.
class ChannelTables {
public:
    explicit ChannelTables(const ColorTransform& ct) {
        for (std::uint32_t v = 0; v < 256; ++v) table_[v] = ct.apply(v * 0x01010101u);
    }
    std::uint32_t apply(std::uint32_t argb) const {
        return (table_[argb >> 24] & 0xFF000000u) | (table_[(argb >> 16) & 0xFF] & 0x00FF0000u) |
               (table_[(argb >> 8) & 0xFF] & 0x0000FF00u) | (table_[argb & 0xFF] & 0x000000FFu);
    }

private:
    std::array<std::uint32_t, 256> table_;
};

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct) {
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface) / 4;
    const ChannelTables tables(ct);
    std::uint32_t lastIn = 0, lastOut = pixel::premultiply(tables.apply(0));
    bool offsetAlpha = ct.alphaOffset > 0;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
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
    targetLeft_ = static_cast<int>(std::lround(-offsetX));
    targetTop_ = static_cast<int>(std::lround(-offsetY));
}

Renderer::~Renderer() { cairo_destroy(cr_); }

void Renderer::setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

bool Renderer::deviceBounds(const DisplayObject& object, const Matrix& device, double marginX, double marginY, int& x,
                            int& y, int& w, int& h) const {
    std::optional<Rectangle> b;
    object.collectBounds(device, b);
    if (!b) return false;
    double clipX1, clipY1, clipX2, clipY2;
    cairo_save(cr_);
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

void Renderer::renderChild(const DisplayObject& object, const Matrix& parentDevice) {
    if (!object.visible() || object.isMask()) return;
    Matrix device = Matrix::product(object.matrix(), parentDevice);
    renderWithEffects(object, device, object.alpha(), object.colorTransform(), true, true);
}

void Renderer::renderChildWithAlpha(const DisplayObject& object, const Matrix& parentDevice, double alpha) {
    if (!object.visible() || object.isMask()) return;
    Matrix device = Matrix::product(object.matrix(), parentDevice);
    ColorTransform colors = object.colorTransform();
    colors.alphaMultiplier = 1;
    renderWithEffects(object, device, alpha, colors, true, true);
}

void Renderer::renderRoot(const DisplayObject& object, const Matrix& device, const ColorTransform* colorTransform) {
    ColorTransform ct = colorTransform ? *colorTransform : ColorTransform{};
    renderWithEffects(object, device, 1, ct, false, false);
}

void Renderer::renderBody(const DisplayObject& object, const Matrix& device) {
    if (PictureCache* cache = object.pictureCache()) return cache->render(*this, object, device);
    renderBodyDirect(object, device);
}

void Renderer::renderContent(const DisplayObject& object, const Matrix& device) {
    cairo_save(cr_);
    object.renderContent(*this, device);
    cairo_restore(cr_);
}

void Renderer::renderBodyDirect(const DisplayObject& object, const Matrix& device) {
    renderContent(object, device);
    if (auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
        for (const auto& child : container->children()) renderChild(*child, device);
    }
}

void Renderer::renderWithEffects(const DisplayObject& object, const Matrix& device, double alpha,
                                 const ColorTransform& ct, bool withFilters, bool withMask) {
    double totalAlpha = std::clamp(alpha * ct.alphaMultiplier, 0.0, 1.0);
    bool colorEffect = !ct.isAlphaOnly();
    bool hasFilters = withFilters && !object.filters().empty();
    bool hasMask = withMask && object.mask() != nullptr;
    if (totalAlpha <= 0 && !colorEffect) return;

    if (!colorEffect && !hasFilters) {
        if (hasMask) {
            if (totalAlpha >= 1) return renderMasked(object, device);
            cairo_save(cr_);
            cairo_push_group(cr_);
            renderMasked(object, device);
            cairo_pop_group_to_source(cr_);
            cairo_identity_matrix(cr_);
            cairo_paint_with_alpha(cr_, totalAlpha);
            cairo_restore(cr_);
            return;
        }
        if (totalAlpha >= 1) return renderBody(object, device);
        if (!beginClippedGroup(object, device)) return;
        renderBody(object, device);
        cairo_pop_group_to_source(cr_);
        cairo_identity_matrix(cr_);
        cairo_paint_with_alpha(cr_, totalAlpha);
        cairo_restore(cr_);
        return;
    }

    // Colour work happens on pixels: draw into a surface of its own first.
    double marginX = 1, marginY = 1;
    if (hasFilters) {
        for (const auto& f : object.filters()) {
            marginX += f->marginX() * pixelScale_;
            marginY += f->marginY() * pixelScale_;
        }
    }
    int x, y, w, h;
    if (!deviceBounds(object, device, marginX, marginY, x, y, w, h)) return;
    // Filters need the picture beyond the visible area to spread in; keep the margin.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // The layer stands for its place in the target: the object draws there as it would here.
    cairo_surface_set_device_offset(layer, -x, -y);
    {
        Renderer inner(layer, pixelScale_, smoothing_);
        if (hasMask) {
            inner.renderMasked(object, device);
        } else {
            inner.renderBody(object, device);
        }
    }
    ColorTransform colorOnly = ct;
    colorOnly.alphaMultiplier = 1;
    if (!colorOnly.isIdentity()) applyColorTransform(layer, colorOnly);
    if (hasFilters) {
        cairo_surface_flush(layer);
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(layer));
        int stride = cairo_image_surface_get_stride(layer) / 4;
        for (const auto& f : object.filters()) f->apply(data, w, h, stride, pixelScale_);
        cairo_surface_mark_dirty(layer);
    }
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // The layer's own offset already places it.
    cairo_set_source_surface(cr_, layer, 0, 0);
    cairo_paint_with_alpha(cr_, totalAlpha);
    cairo_restore(cr_);
    cairo_surface_destroy(layer);
}

Matrix Renderer::maskDevice(const DisplayObject& object, const Matrix& device) const {
    const DisplayObject& mask = *object.mask();
    // The mask's coordinates to the masked object's, through their common root;
    // a mask outside any tree sits in the masked object's parent.
    Matrix maskToObject;
    if (mask.parent() && mask.root() == object.root()) {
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
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    cairo_push_group(cr_);
    return true;
}

void Renderer::renderMasked(const DisplayObject& object, const Matrix& device) {
    if (!beginClippedGroup(object, device)) return;
    renderBody(object, device);
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_push_group(cr_);
    renderBody(*object.mask(), maskDevice(object, device));
    cairo_pattern_t* mask = cairo_pop_group(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source(cr_, content);
    cairo_mask(cr_, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(content);
    cairo_restore(cr_);
}

}  // namespace boltreef::platform::display

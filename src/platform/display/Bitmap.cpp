#include "platform/display/Bitmap.h"

#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

std::optional<Rectangle> Bitmap::contentBounds() const {
    if (!data_) return std::nullopt;
    return data_->rect();
}

void Bitmap::renderContent(Renderer& renderer, const Matrix& device) const {
    if (!data_) return;
    cairo_t* cr = renderer.cairo();
    double inv = 1.0 / data_->pixelScale();
    Matrix m = Matrix::product(Matrix{inv, 0, 0, inv, 0, 0}, device);
    Renderer::setMatrix(cr, m);
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    bool axisAligned = m.b == 0 && m.c == 0 && m.a == 1 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    cairo_pattern_set_filter(pattern, axisAligned ? CAIRO_FILTER_NEAREST
                                      : (smoothing_ || renderer.smoothing()) ? CAIRO_FILTER_BILINEAR
                                                                            : CAIRO_FILTER_NEAREST);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, data_->pixelWidth(), data_->pixelHeight());
    cairo_fill(cr);
}

}  // namespace boltreef::platform::display

#pragma once
#include <array>

#include "platform/display/Filter.h"

namespace boltreef::platform::display {

// 4 x 5 colour matrix over unpremultiplied RGBA (0..255): row by row, each row
// R' = m0*R + m1*G + m2*B + m3*A + m4 (the offset in 0..255 units).
class ColorMatrixFilter : public Filter {
public:
    using Values = std::array<double, 20>;

    ColorMatrixFilter() : matrix_(identityMatrix()) {}
    explicit ColorMatrixFilter(const Values& matrix) : matrix_(matrix) {}

    const Values& matrix() const { return matrix_; }
    void setMatrix(const Values& matrix) { matrix_ = matrix; }

    static Values identityMatrix();
    // Hue rotation by `degrees` that keeps luminance (the usual colour-adjustment hue control).
    static Values hueRotation(double degrees);
    // Saturation: 0 grey, 1 unchanged.
    static Values saturation(double amount);
    // Brightness offset in -255..255.
    static Values brightness(double offset);
    // `first` applied, then `second`.
    static Values multiply(const Values& first, const Values& second);

    // One unpremultiplied 0xAARRGGBB colour through the matrix.
    std::uint32_t transformColor(std::uint32_t argb) const;

    void apply(std::uint32_t* pixels, int width, int height, int stride, double pixelScale) const override;
    std::shared_ptr<Filter> clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }

protected:
    double* setting(std::string_view name) override;

private:
    Values matrix_;
};

}  // namespace boltreef::platform::display

#pragma once
#include "platform/display/Filter.h"

namespace boltreef::platform::display {

// A coloured halo made from the blurred alpha of the picture, drawn behind it
// (outer) or inside its edges (inner); `knockout` keeps only the halo.
class GlowFilter : public Filter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
        : color_(color), alpha_(alpha), blurX_(blurX), blurY_(blurY), strength_(strength), quality_(quality),
          inner_(inner), knockout_(knockout) {}

    std::uint32_t color() const { return static_cast<std::uint32_t>(color_); }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    double alpha() const { return alpha_; }
    void setAlpha(double value) { alpha_ = value; }
    double blurX() const { return blurX_; }
    void setBlurX(double value) { blurX_ = value; }
    double blurY() const { return blurY_; }
    void setBlurY(double value) { blurY_ = value; }
    double strength() const { return strength_; }
    void setStrength(double value) { strength_ = value; }
    bool inner() const { return inner_; }
    void setInner(bool value) { inner_ = value; }
    bool knockout() const { return knockout_; }
    void setKnockout(bool value) { knockout_ = value; }

    double marginX() const override { return inner_ ? 0 : blurX_ / 2 * quality_; }
    double marginY() const override { return inner_ ? 0 : blurY_ / 2 * quality_; }
    void apply(std::uint32_t* pixels, int width, int height, int stride, double pixelScale) const override;
    std::shared_ptr<Filter> clone() const override { return std::make_shared<GlowFilter>(*this); }

protected:
    double* setting(std::string_view name) override;

private:
    double color_;  // 0xRRGGBB kept as a number so it tweens like the other settings
    double alpha_;
    double blurX_;
    double blurY_;
    double strength_;
    double quality_;
    bool inner_;
    bool knockout_;
};

}  // namespace boltreef::platform::display

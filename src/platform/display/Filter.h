#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/reflection/INumericProperties.h"

namespace boltreef::platform::display {

// A graphic filter applied to a display object's rendered picture. Settings are
// numeric properties so tweens can animate them; reassign the object's filter
// list after changing a setting (the display re-reads filters on assignment).
class Filter : public common::reflection::INumericProperties {
public:
    ~Filter() override = default;

    // How far the output reaches beyond the input, in stage units, on each side.
    virtual double marginX() const { return 0; }
    virtual double marginY() const { return 0; }
    // Filters premultiplied ARGB32 pixels in place. `stride` in pixels; `pixelScale`
    // is pixels per stage unit (blur radii are given in stage units).
    virtual void apply(std::uint32_t* pixels, int width, int height, int stride, double pixelScale) const = 0;
    virtual std::shared_ptr<Filter> clone() const = 0;

    bool hasNumericProperty(std::string_view name) const override;
    double getNumericProperty(std::string_view name) const override;
    void setNumericProperty(std::string_view name, double value) override;

protected:
    // Address of the named setting, or nullptr.
    virtual double* setting(std::string_view name) = 0;
    const double* setting(std::string_view name) const { return const_cast<Filter*>(this)->setting(name); }
};

}  // namespace boltreef::platform::display

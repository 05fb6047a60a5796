#pragma once
#include <cstdint>

namespace boltreef::gui {

// Spacing and colours shared by the controls. Writable, so an application can restyle them
// before it opens its first window; the dimming frame beneath the topmost dialog reads the
// modal colour and opacity.
struct DefaultStyle {
    DefaultStyle() = delete;

    static inline double hPadding = 12;
    static inline double vPadding = 12;
    static inline double hGap = 8;
    static inline double vGap = 8;
    static inline std::uint32_t modalColor = 0x000000;
    static inline double modalAlpha = 0.25;
};

}  // namespace boltreef::gui

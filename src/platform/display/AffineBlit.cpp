#include "platform/display/AffineBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace boltreef::platform::display {

namespace {

constexpr std::uint32_t RB = 0x00FF00FF;

// dst = src + dst * (255 - srcAlpha) / 255, on premultiplied pixels.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0 && src == 0) return dst;
    std::uint32_t inv = 255 - a;
    std::uint32_t rb = (dst & RB) * inv + 0x00800080;
    rb = ((rb + ((rb >> 8) & RB)) >> 8) & RB;
    std::uint32_t ag = ((dst >> 8) & RB) * inv + 0x00800080;
    ag = (ag + ((ag >> 8) & RB)) & ~RB;
    // Valid premultiplied channels never exceed their alpha, so the sums stay within a byte.
    return (rb | ag) + src;
}

// Weighted mix of four pixels; the weights add up to 256, so each 16-bit lane holds its sum.
inline std::uint32_t mix4(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11, std::uint32_t wu,
                          std::uint32_t wv) {
    std::uint32_t w11 = (wu * wv + 128) >> 8, w10 = wu - w11, w01 = wv - w11, w00 = 256 - wu - wv + w11;
    std::uint32_t rb = ((p00 & RB) * w00 + (p10 & RB) * w10 + (p01 & RB) * w01 + (p11 & RB) * w11) >> 8;
    std::uint32_t ag = ((p00 >> 8) & RB) * w00 + ((p10 >> 8) & RB) * w10 + ((p01 >> 8) & RB) * w01 + ((p11 >> 8) & RB) * w11;
    return (rb & RB) | (ag & ~RB);
}

// Narrows [xs, xe] (whole pixel indices) to where lo <= c0 + c1 * (x + 0.5) < hi.
inline void narrow(double c0, double c1, double lo, double hi, int& xs, int& xe) {
    constexpr double EPS = 1e-9;
    if (std::abs(c1) < 1e-12) {
        if (c0 < lo || c0 >= hi) xe = xs - 1;  // empty
        return;
    }
    // Kept well inside int range: a nearly flat step puts the edges far away.
    double atLo = std::clamp((lo - c0) / c1 - 0.5, -1e8, 1e8), atHi = std::clamp((hi - c0) / c1 - 0.5, -1e8, 1e8);
    if (c1 > 0) {
        xs = std::max(xs, static_cast<int>(std::ceil(atLo - EPS)));        // inclusive
        xe = std::min(xe, static_cast<int>(std::ceil(atHi - EPS)) - 1);    // exclusive
    } else {
        xe = std::min(xe, static_cast<int>(std::floor(atLo + EPS)));       // inclusive
        xs = std::max(xs, static_cast<int>(std::floor(atHi + EPS)) + 1);   // exclusive
    }
}

}  // namespace

void AffineBlit::copy(const PixelBuffer& src, const PixelBuffer& dst, int dx, int dy) {
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(dst.width, dx + src.width), y1 = std::min(dst.height, dy + src.height);
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* in = src.pixels + static_cast<std::ptrdiff_t>(y - dy) * src.stride + (x0 - dx);
        std::uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride + x0;
        if (src.opaque) {
            if (dst.opaque) {
                std::memcpy(out, in, static_cast<std::size_t>(x1 - x0) * 4);
            } else {
                for (int x = 0; x < x1 - x0; ++x) out[x] = in[x] | 0xFF000000u;
            }
        } else {
            for (int x = 0; x < x1 - x0; ++x) out[x] = over(in[x], out[x]);
        }
    }
}

void AffineBlit::composite(const PixelBuffer& src, const PixelBuffer& dst, const Matrix& toTarget, bool bilinear) {
    double det = toTarget.a * toTarget.d - toTarget.b * toTarget.c;
    if (det == 0 || !std::isfinite(det)) return;
    Matrix inv = toTarget.inverted();
    const std::uint32_t alphaFill = src.opaque ? 0xFF000000u : 0u;

    // Bilinear samples reach half a pixel beyond the source, fading to transparent.
    double margin = bilinear ? 0.5 : 0.0;
    double loU = -margin, hiU = src.width + margin, loV = -margin, hiV = src.height + margin;

    Rectangle box = toTarget.transformRect({-margin, -margin, src.width + 2 * margin, src.height + 2 * margin});
    int y0 = std::max(0, static_cast<int>(std::floor(box.top())));
    int y1 = std::min(dst.height, static_cast<int>(std::ceil(box.bottom())));
    constexpr double FIX = 65536.0;
    for (int y = y0; y < y1; ++y) {
        double yc = y + 0.5;
        // u = inv.a * xc + inv.c * yc + inv.tx ; v = inv.b * xc + inv.d * yc + inv.ty
        double u0 = inv.c * yc + inv.tx, v0 = inv.d * yc + inv.ty;
        int xs = 0, xe = dst.width - 1;
        narrow(u0, inv.a, loU, hiU, xs, xe);
        narrow(v0, inv.b, loV, hiV, xs, xe);
        if (xe < xs) continue;
        std::uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride;
        double u = u0 + inv.a * (xs + 0.5), v = v0 + inv.b * (xs + 0.5);
        if (!bilinear) {
            auto fu = static_cast<std::int64_t>(std::floor(u * FIX)), fv = static_cast<std::int64_t>(std::floor(v * FIX));
            auto du = static_cast<std::int64_t>(std::llround(inv.a * FIX)), dv = static_cast<std::int64_t>(std::llround(inv.b * FIX));
            for (int x = xs; x <= xe; ++x, fu += du, fv += dv) {
                int iu = std::clamp(static_cast<int>(fu >> 16), 0, src.width - 1);
                int iv = std::clamp(static_cast<int>(fv >> 16), 0, src.height - 1);
                std::uint32_t p = src.pixels[static_cast<std::ptrdiff_t>(iv) * src.stride + iu] | alphaFill;
                std::uint32_t a = p >> 24;
                if (a == 255) {
                    out[x] = p;
                } else if (a != 0) {
                    out[x] = over(p, out[x]);
                }
            }
            continue;
        }
        // Sample positions relative to texel centres.
        auto fu = static_cast<std::int64_t>(std::floor((u - 0.5) * FIX));
        auto fv = static_cast<std::int64_t>(std::floor((v - 0.5) * FIX));
        auto du = static_cast<std::int64_t>(std::llround(inv.a * FIX)), dv = static_cast<std::int64_t>(std::llround(inv.b * FIX));
        for (int x = xs; x <= xe; ++x, fu += du, fv += dv) {
            int iu = static_cast<int>(fu >> 16), iv = static_cast<int>(fv >> 16);
            std::uint32_t wu = static_cast<std::uint32_t>((fu >> 8) & 0xFF), wv = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
            std::uint32_t p00, p10, p01, p11;
            if (iu >= 0 && iv >= 0 && iu + 1 < src.width && iv + 1 < src.height) {
                const std::uint32_t* row = src.pixels + static_cast<std::ptrdiff_t>(iv) * src.stride + iu;
                p00 = row[0] | alphaFill;
                p10 = row[1] | alphaFill;
                p01 = row[src.stride] | alphaFill;
                p11 = row[src.stride + 1] | alphaFill;
            } else {
                auto at = [&](int px, int py) -> std::uint32_t {
                    if (px < 0 || py < 0 || px >= src.width || py >= src.height) return 0;
                    return src.pixels[static_cast<std::ptrdiff_t>(py) * src.stride + px] | alphaFill;
                };
                p00 = at(iu, iv);
                p10 = at(iu + 1, iv);
                p01 = at(iu, iv + 1);
                p11 = at(iu + 1, iv + 1);
            }
            if ((p00 | p10 | p01 | p11) == 0) continue;
            out[x] = over(mix4(p00, p10, p01, p11, wu, wv), out[x]);
        }
    }
}

}  // namespace boltreef::platform::display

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

// How many pixels from here on, at most `limit`, keep f + d * k within [lo, hi], f itself being inside.
inline int stepsInside(std::int64_t f, std::int64_t d, std::int64_t lo, std::int64_t hi, int limit) {
    std::int64_t steps = limit;
    if (d > 0) steps = (hi - f) / d + 1;
    if (d < 0) steps = (f - lo) / -d + 1;
    return static_cast<int>(std::min<std::int64_t>(steps, limit));
}

// One row's worth of source positions in 16.16 fixed point, advanced per target pixel.
struct Walk {
    std::int64_t u, v, du, dv;
    void step() {
        u += du;
        v += dv;
    }
};

inline void blend(std::uint32_t p, std::uint32_t& out) {
    std::uint32_t a = p >> 24;
    if (a == 255) {
        out = p;
    } else if (a != 0) {
        out = over(p, out);
    }
}

// Pixels [x, xe] of one row; the caller has stepped `walk` to x. Positions are clamped to the
// source only at the row's ends, where rounding may push them a fraction outside.
void nearestRow(const PixelBuffer& src, std::uint32_t* out, int x, int xe, Walk walk, std::uint32_t alphaFill) {
    const std::int64_t uMax = (static_cast<std::int64_t>(src.width) << 16) - 1;
    const std::int64_t vMax = (static_cast<std::int64_t>(src.height) << 16) - 1;
    const std::ptrdiff_t stride = src.stride;
    auto clamped = [&](int at) {
        int iu = static_cast<int>(std::clamp<std::int64_t>(walk.u >> 16, 0, src.width - 1));
        int iv = static_cast<int>(std::clamp<std::int64_t>(walk.v >> 16, 0, src.height - 1));
        blend(src.pixels[iv * stride + iu] | alphaFill, out[at]);
    };
    auto inside = [&] { return walk.u >= 0 && walk.u <= uMax && walk.v >= 0 && walk.v <= vMax; };
    for (; x <= xe && !inside(); ++x, walk.step()) clamped(x);
    if (x <= xe) {
        int run = stepsInside(walk.u, walk.du, 0, uMax, xe - x + 1);
        run = stepsInside(walk.v, walk.dv, 0, vMax, run);
        const std::uint32_t* pixels = src.pixels;
        std::int64_t u = walk.u, v = walk.v;
        const std::int64_t du = walk.du, dv = walk.dv;
        std::uint32_t* o = out + x;
        if (alphaFill != 0) {
            for (int k = 0; k < run; ++k, u += du, v += dv) o[k] = pixels[(v >> 16) * stride + (u >> 16)] | alphaFill;
        } else if (dv == 0) {
            const std::uint32_t* row = pixels + (v >> 16) * stride;
            for (int k = 0; k < run; ++k, u += du) blend(row[u >> 16], o[k]);
        } else {
            for (int k = 0; k < run; ++k, u += du, v += dv) blend(pixels[(v >> 16) * stride + (u >> 16)], o[k]);
        }
        walk.u = u;
        walk.v = v;
        x += run;
    }
    for (; x <= xe; ++x, walk.step()) clamped(x);
}

// Same for bilinear sampling, positions relative to texel centres: the four texels are read
// without bounds checks where they all lie inside the source.
// `alphaFill` is a template argument so transparent sources pay nothing for it.
template <std::uint32_t alphaFill>
void bilinearRow(const PixelBuffer& src, std::uint32_t* out, int x, int xe, Walk walk) {
    const std::ptrdiff_t stride = src.stride;
    auto edge = [&](int at) {
        int iu = static_cast<int>(walk.u >> 16), iv = static_cast<int>(walk.v >> 16);
        auto texel = [&](int px, int py) -> std::uint32_t {
            if (px < 0 || py < 0 || px >= src.width || py >= src.height) return 0;
            return src.pixels[py * stride + px] | alphaFill;
        };
        std::uint32_t p00 = texel(iu, iv), p10 = texel(iu + 1, iv), p01 = texel(iu, iv + 1), p11 = texel(iu + 1, iv + 1);
        if ((p00 | p10 | p01 | p11) == 0) return;
        auto wu = static_cast<std::uint32_t>((walk.u >> 8) & 0xFF), wv = static_cast<std::uint32_t>((walk.v >> 8) & 0xFF);
        out[at] = over(mix4(p00, p10, p01, p11, wu, wv), out[at]);
    };
    // The top-left texel may go up to one before the last column and row.
    const std::int64_t uMax = (static_cast<std::int64_t>(src.width - 1) << 16) - 1;
    const std::int64_t vMax = (static_cast<std::int64_t>(src.height - 1) << 16) - 1;
    auto inside = [&] { return walk.u >= 0 && walk.u <= uMax && walk.v >= 0 && walk.v <= vMax; };
    for (; x <= xe && !inside(); ++x, walk.step()) edge(x);
    if (x <= xe) {
        int run = stepsInside(walk.u, walk.du, 0, uMax, xe - x + 1);
        run = stepsInside(walk.v, walk.dv, 0, vMax, run);
        const std::uint32_t* pixels = src.pixels;
        std::int64_t u = walk.u, v = walk.v;
        const std::int64_t du = walk.du, dv = walk.dv;
        std::uint32_t* o = out + x;
        for (int k = 0; k < run; ++k, u += du, v += dv) {
            const std::uint32_t* t = pixels + (v >> 16) * stride + (u >> 16);
            std::uint32_t p00 = t[0] | alphaFill, p10 = t[1] | alphaFill;
            std::uint32_t p01 = t[stride] | alphaFill, p11 = t[stride + 1] | alphaFill;
            std::uint32_t p;
            if (((p00 ^ p10) | (p00 ^ p01) | (p00 ^ p11)) == 0) {
                // Weights add up to 256: a uniform neighbourhood mixes to itself.
                if (p00 == 0) continue;
                p = p00;
            } else {
                p = mix4(p00, p10, p01, p11, static_cast<std::uint32_t>((u >> 8) & 0xFF),
                         static_cast<std::uint32_t>((v >> 8) & 0xFF));
            }
            o[k] = (p >> 24) == 255 ? p : over(p, o[k]);
        }
        walk.u = u;
        walk.v = v;
        x += run;
    }
    for (; x <= xe; ++x, walk.step()) edge(x);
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
    const auto du = static_cast<std::int64_t>(std::llround(inv.a * FIX));
    const auto dv = static_cast<std::int64_t>(std::llround(inv.b * FIX));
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
        if (bilinear) {
            Walk walk{static_cast<std::int64_t>(std::floor((u - 0.5) * FIX)),
                      static_cast<std::int64_t>(std::floor((v - 0.5) * FIX)), du, dv};
            if (src.opaque) {
                bilinearRow<0xFF000000u>(src, out, xs, xe, walk);
            } else {
                bilinearRow<0>(src, out, xs, xe, walk);
            }
        } else {
            Walk walk{static_cast<std::int64_t>(std::floor(u * FIX)), static_cast<std::int64_t>(std::floor(v * FIX)), du, dv};
            nearestRow(src, out, xs, xe, walk, alphaFill);
        }
    }
}

}  // namespace boltreef::platform::display

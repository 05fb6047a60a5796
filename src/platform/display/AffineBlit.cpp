#include "platform/display/AffineBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define BOLTREEF_BLIT_SSE2 1
#endif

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

// Each channel of `p` times m / 255, rounded as Cairo's solid masks are (t = c * m + 128,
// (t + (t >> 8)) >> 8).
inline std::uint32_t scaled(std::uint32_t p, std::uint32_t m) {
    std::uint32_t rb = (p & RB) * m + 0x00800080;
    rb = ((rb + ((rb >> 8) & RB)) >> 8) & RB;
    std::uint32_t ag = ((p >> 8) & RB) * m + 0x00800080;
    ag = (ag + ((ag >> 8) & RB)) & ~RB;
    return rb | ag;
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

#if BOLTREEF_BLIT_SSE2
// Four pixels at a time with SSE2, giving exactly what over() and blend() give one by one.

// over()'s arithmetic on four pixels (its early outs agree with it): per channel
// src + t' where t = dst * (255 - srcAlpha) + 128 and t' = (t + (t >> 8)) >> 8.
inline __m128i over4(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(src, 24));
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));  // in both 16-bit halves
    const __m128i half = _mm_set1_epi16(128);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(inv, inv)), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(inv, inv)), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    return _mm_add_epi32(_mm_packus_epi16(lo, hi), src);
}

// A row of source-over at whole-pixel placement, four pixels at a time; returns how many it did.
int overRun4(const std::uint32_t* in, std::uint32_t* out, int count) {
    const __m128i opaque = _mm_set1_epi32(255), zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        __m128i* at = reinterpret_cast<__m128i*>(out + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), opaque)) == 0xFFFF) {
            _mm_storeu_si128(at, p);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, zero)) != 0xFFFF) {
            _mm_storeu_si128(at, over4(p, _mm_loadu_si128(at)));
        }
    }
    return x;
}

// A row of source-over with every source pixel first scaled by m / 255 (see scaled()), four
// pixels at a time; returns how many it did.
int overScaledRun4(const std::uint32_t* in, std::uint32_t* out, int count, std::uint32_t m, std::uint32_t alphaFill) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), fill = _mm_set1_epi32(static_cast<int>(alphaFill));
    const __m128i factor = _mm_set1_epi16(static_cast<short>(m));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i p = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), fill);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, zero)) == 0xFFFF) continue;
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), factor), half);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), factor), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        __m128i* at = reinterpret_cast<__m128i*>(out + x);
        _mm_storeu_si128(at, over4(_mm_packus_epi16(lo, hi), _mm_loadu_si128(at)));
    }
    return x;
}

// Four lanes of 16.16 positions f + d * j. Lanes wrap past the last group of a run, which is
// never read: modular arithmetic is fine there.
inline __m128i lanes4(std::int64_t f, std::int64_t d) {
    auto at = [&](int j) { return static_cast<int>(static_cast<std::uint32_t>(f + d * j)); };
    return _mm_set_epi32(at(3), at(2), at(1), at(0));
}

inline __m128i step4(std::int64_t d) { return _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(d * 4))); }

// Whether a source suits the 16-bit multiply-add in indices4().
inline bool fitsIndices4(const PixelBuffer& src) {
    return src.width < 32768 && src.height < 32768 && src.stride < 32768;
}

// Pixel indices (v >> 16) * stride + (u >> 16) of four positions inside the source, in one
// multiply-add: `strideAndOne` holds the stride in the low and 1 in the high 16 bits of each lane.
inline void indices4(__m128i u, __m128i v, __m128i strideAndOne, std::int32_t* index) {
    const __m128i high = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    __m128i pairs = _mm_or_si128(_mm_and_si128(u, high), _mm_srli_epi32(v, 16));
    _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_madd_epi16(pairs, strideAndOne));
}

inline __m128i strideAndOne(const PixelBuffer& src) {
    return _mm_set1_epi32(static_cast<int>((1u << 16) | static_cast<std::uint32_t>(src.stride)));
}

// The inside part of a nearest row, four pixels at a time; returns how many pixels it did.
int nearestRun4(const PixelBuffer& src, std::uint32_t* out, int run, std::int64_t u, std::int64_t v, std::int64_t du,
                std::int64_t dv, std::uint32_t alphaFill) {
    if (!fitsIndices4(src) || run < 4) return 0;
    __m128i uu = lanes4(u, du), vv = lanes4(v, dv);
    const __m128i stepU = step4(du), stepV = step4(dv), rowStep = strideAndOne(src);
    const __m128i fill = _mm_set1_epi32(static_cast<int>(alphaFill));
    const __m128i zero = _mm_setzero_si128();
    const std::uint32_t* pixels = src.pixels;
    int k = 0;
    for (; k + 4 <= run; k += 4, uu = _mm_add_epi32(uu, stepU), vv = _mm_add_epi32(vv, stepV)) {
        alignas(16) std::int32_t index[4];
        indices4(uu, vv, rowStep, index);
        __m128i p = _mm_set_epi32(static_cast<int>(pixels[index[3]]), static_cast<int>(pixels[index[2]]),
                                  static_cast<int>(pixels[index[1]]), static_cast<int>(pixels[index[0]]));
        p = _mm_or_si128(p, fill);
        __m128i* at = reinterpret_cast<__m128i*>(out + k);
        __m128i alpha = _mm_srli_epi32(p, 24);
        int opaque = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))));
        if (opaque == 0xF) {
            _mm_storeu_si128(at, p);
            continue;
        }
        __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_ps(_mm_castsi128_ps(clear)) == 0xF) continue;
        // blend() leaves the target alone under a clear texel; over() of 0 does the same.
        _mm_storeu_si128(at, over4(_mm_andnot_si128(clear, p), _mm_loadu_si128(at)));
    }
    return k;
}

// One bilinear mix (mix4's arithmetic) of the texel pairs `top` (p00, p10) and `bottom`
// (p01, p11), with pixel J's weights from lanes holding each weight in both 16-bit halves.
// Gives the channel sums times 256 in the low four 16-bit lanes.
template <int J>
inline __m128i mixOne(__m128i top, __m128i bottom, __m128i w00, __m128i w10, __m128i w01, __m128i w11) {
    const __m128i zero = _mm_setzero_si128();
    __m128i wa = _mm_unpacklo_epi64(_mm_shuffle_epi32(w00, J * 0x55), _mm_shuffle_epi32(w10, J * 0x55));
    __m128i wb = _mm_unpacklo_epi64(_mm_shuffle_epi32(w01, J * 0x55), _mm_shuffle_epi32(w11, J * 0x55));
    // Each product and sum stays within 255 * 256.
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), wa),
                                _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), wb));
    return _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
}

// The inside part of a bilinear row, four pixels at a time; returns how many pixels it did.
template <std::uint32_t alphaFill>
int bilinearRun4(const PixelBuffer& src, std::uint32_t* out, int run, std::int64_t u, std::int64_t v, std::int64_t du,
                 std::int64_t dv) {
    if (!fitsIndices4(src) || run < 4) return 0;
    __m128i uu = lanes4(u, du), vv = lanes4(v, dv);
    const __m128i stepU = step4(du), stepV = step4(dv), rowStep = strideAndOne(src);
    const __m128i fill = _mm_set_epi32(0, 0, static_cast<int>(alphaFill), static_cast<int>(alphaFill));
    const __m128i zero = _mm_setzero_si128(), byte = _mm_set1_epi32(0xFF);
    const __m128i half = _mm_set1_epi32(128), whole = _mm_set1_epi32(256);
    const std::uint32_t* pixels = src.pixels;
    const std::ptrdiff_t stride = src.stride;
    auto both = [](__m128i w) { return _mm_or_si128(w, _mm_slli_epi32(w, 16)); };
    int k = 0;
    for (; k + 4 <= run; k += 4, uu = _mm_add_epi32(uu, stepU), vv = _mm_add_epi32(vv, stepV)) {
        alignas(16) std::int32_t index[4];
        indices4(uu, vv, rowStep, index);
        __m128i top[4], bottom[4];
        __m128i any = zero;
        for (int j = 0; j < 4; ++j) {
            const std::uint32_t* t = pixels + index[j];
            top[j] = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t)), fill);
            bottom[j] = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + stride)), fill);
            any = _mm_or_si128(any, _mm_or_si128(top[j], bottom[j]));
        }
        // Clear all around: nothing to draw (the scalar path skips these too).
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) continue;
        __m128i wu = _mm_and_si128(_mm_srli_epi32(uu, 8), byte), wv = _mm_and_si128(_mm_srli_epi32(vv, 8), byte);
        __m128i w11 = _mm_srli_epi32(_mm_add_epi32(_mm_mullo_epi16(wu, wv), half), 8);
        __m128i w10 = _mm_sub_epi32(wu, w11), w01 = _mm_sub_epi32(wv, w11);
        __m128i w00 = _mm_add_epi32(_mm_sub_epi32(_mm_sub_epi32(whole, wu), wv), w11);
        w00 = both(w00);
        w10 = both(w10);
        w01 = both(w01);
        w11 = both(w11);
        __m128i m01 = _mm_unpacklo_epi64(mixOne<0>(top[0], bottom[0], w00, w10, w01, w11),
                                         mixOne<1>(top[1], bottom[1], w00, w10, w01, w11));
        __m128i m23 = _mm_unpacklo_epi64(mixOne<2>(top[2], bottom[2], w00, w10, w01, w11),
                                         mixOne<3>(top[3], bottom[3], w00, w10, w01, w11));
        __m128i p = _mm_packus_epi16(_mm_srli_epi16(m01, 8), _mm_srli_epi16(m23, 8));
        __m128i* at = reinterpret_cast<__m128i*>(out + k);
        int opaque = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), byte)));
        _mm_storeu_si128(at, opaque == 0xF ? p : over4(p, _mm_loadu_si128(at)));
    }
    return k;
}
#endif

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
        int k = 0;
#if BOLTREEF_BLIT_SSE2
        k = nearestRun4(src, o, run, u, v, du, dv, alphaFill);
        u += du * k;
        v += dv * k;
#endif
        if (alphaFill != 0) {
            for (; k < run; ++k, u += du, v += dv) o[k] = pixels[(v >> 16) * stride + (u >> 16)] | alphaFill;
        } else {
            for (; k < run; ++k, u += du, v += dv) blend(pixels[(v >> 16) * stride + (u >> 16)], o[k]);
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
        int k = 0;
#if BOLTREEF_BLIT_SSE2
        k = bilinearRun4<alphaFill>(src, o, run, u, v, du, dv);
        u += du * k;
        v += dv * k;
#endif
        for (; k < run; ++k, u += du, v += dv) {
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

void PixelCoverage::measure(const PixelBuffer& picture) {
    rows.assign(static_cast<std::size_t>(picture.height), {0, 0});
    left = picture.width;
    top = picture.height;
    right = 0;
    bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.stride;
        int first = 0, end = picture.width;
        while (first < end && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        if (first == end) continue;
        rows[static_cast<std::size_t>(y)] = {first, end};
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left) left = top = right = bottom = 0;
}

namespace {

// A row of premultiplied pixels over another, as over() does pixel by pixel.
void overRow(const std::uint32_t* in, std::uint32_t* out, int count) {
    int x = 0;
#if BOLTREEF_BLIT_SSE2
    x = overRun4(in, out, count);
#endif
    for (; x < count; ++x) out[x] = over(in[x], out[x]);
}

}  // namespace

void AffineBlit::paintWithAlpha(const PixelBuffer& src, const PixelBuffer& dst, int dx, int dy, std::uint8_t alpha) {
    if (alpha == 0) return;
    if (alpha == 255 && !src.opaque) return copy(src, dst, dx, dy);
    const int x0 = std::max(0, dx), y0 = std::max(0, dy);
    const int x1 = std::min(dst.width, dx + src.width), y1 = std::min(dst.height, dy + src.height);
    if (x1 <= x0 || y1 <= y0) return;
    const std::uint32_t alphaFill = src.opaque ? 0xFF000000u : 0u;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* in = src.pixels + static_cast<std::ptrdiff_t>(y - dy) * src.stride + (x0 - dx);
        std::uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride + x0;
        const int count = x1 - x0;
        int x = 0;
#if BOLTREEF_BLIT_SSE2
        x = overScaledRun4(in, out, count, alpha, alphaFill);
#endif
        for (; x < count; ++x) out[x] = over(scaled(in[x] | alphaFill, alpha), out[x]);
    }
}

void AffineBlit::copy(const PixelBuffer& src, const PixelBuffer& dst, int dx, int dy) {
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(dst.width, dx + src.width), y1 = std::min(dst.height, dy + src.height);
    if (x1 <= x0 || y1 <= y0) return;
    const PixelCoverage* cover = src.opaque ? nullptr : src.coverage;
    if (cover != nullptr) {
        // Clear pixels leave the target as it is.
        y0 = std::max(y0, dy + cover->top);
        y1 = std::min(y1, dy + cover->bottom);
    }
    for (int y = y0; y < y1; ++y) {
        int from = x0, to = x1;
        if (cover != nullptr) {
            const auto& [first, end] = cover->rows[static_cast<std::size_t>(y - dy)];
            from = std::max(from, dx + first);
            to = std::min(to, dx + end);
            if (to <= from) continue;
        }
        const std::uint32_t* in = src.pixels + static_cast<std::ptrdiff_t>(y - dy) * src.stride + (from - dx);
        std::uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride + from;
        if (src.opaque) {
            if (dst.opaque) {
                std::memcpy(out, in, static_cast<std::size_t>(to - from) * 4);
            } else {
                for (int x = 0; x < to - from; ++x) out[x] = in[x] | 0xFF000000u;
            }
        } else {
            overRow(in, out, to - from);
        }
    }
}

namespace {

// Where composite() may draw in the whole picture's pixels: rows [y0, y1), and columns
// [x0, x1) with a pixel more on each side than the pixel centres inside can ask for, all from
// (0, 0) on. False when there is no such pixel or the area is too far away to be worth keeping.
bool reach(const PixelBuffer& src, const Matrix& toTarget, bool bilinear, int& x0, int& y0, int& x1, int& y1) {
    const double det = toTarget.a * toTarget.d - toTarget.b * toTarget.c;
    if (det == 0 || !std::isfinite(det)) return false;
    const double margin = bilinear ? 0.5 : 0.0;
    const Rectangle box = toTarget.transformRect({-margin, -margin, src.width + 2 * margin, src.height + 2 * margin});
    constexpr double FAR = 1 << 20;
    if (!(box.left() > -FAR && box.right() < FAR && box.top() > -FAR && box.bottom() < FAR)) return false;
    x0 = std::max(0, static_cast<int>(std::floor(box.left())) - 1);
    x1 = static_cast<int>(std::ceil(box.right())) + 1;
    y0 = std::max(0, static_cast<int>(std::floor(box.top())));
    y1 = static_cast<int>(std::ceil(box.bottom()));
    return x0 < x1 && y0 < y1;
}

}  // namespace

void AffineBlit::composite(const PixelBuffer& src, const PixelBuffer& dst, const Matrix& toTarget, bool bilinear,
                           int originX, int originY) {
    double det = toTarget.a * toTarget.d - toTarget.b * toTarget.c;
    if (det == 0 || !std::isfinite(det)) return;
    Matrix inv = toTarget.inverted();
    const std::uint32_t alphaFill = src.opaque ? 0xFF000000u : 0u;

    // Bilinear samples reach half a pixel beyond the source, fading to transparent.
    double margin = bilinear ? 0.5 : 0.0;
    double loU = -margin, hiU = src.width + margin, loV = -margin, hiV = src.height + margin;

    // Rows and columns in the whole picture's pixels; the target holds [originX, originX + width).
    Rectangle box = toTarget.transformRect({-margin, -margin, src.width + 2 * margin, src.height + 2 * margin});
    int y0 = std::max(originY, static_cast<int>(std::floor(box.top())));
    int y1 = std::min(originY + dst.height, static_cast<int>(std::ceil(box.bottom())));
    const int lastColumn = originX + dst.width - 1;
    constexpr double FIX = 65536.0;
    const auto du = static_cast<std::int64_t>(std::llround(inv.a * FIX));
    const auto dv = static_cast<std::int64_t>(std::llround(inv.b * FIX));
    const PixelCoverage* cover = src.opaque ? nullptr : src.coverage;
    if (cover != nullptr && cover->empty()) return;
    // A target pixel sampling a texel or more away from every pixel with anything in it draws
    // nothing: such pixels are left out. The texel to spare covers the fixed-point steps
    // drifting from the exact positions the bounds are worked out with.
    const double spare = margin + 1;
    for (int y = y0; y < y1; ++y) {
        double yc = y + 0.5;
        // u = inv.a * xc + inv.c * yc + inv.tx ; v = inv.b * xc + inv.d * yc + inv.ty
        double u0 = inv.c * yc + inv.tx, v0 = inv.d * yc + inv.ty;
        // A row's walk starts where the source begins (or at the picture's left edge), so that a
        // part of the picture steps through exactly the positions the whole picture does.
        int xs = std::min(0, originX), xe = lastColumn;
        narrow(u0, inv.a, loU, hiU, xs, xe);
        narrow(v0, inv.b, loV, hiV, xs, xe);
        if (xe < xs) continue;
        double u = u0 + inv.a * (xs + 0.5), v = v0 + inv.b * (xs + 0.5);
        Walk walk = bilinear ? Walk{static_cast<std::int64_t>(std::floor((u - 0.5) * FIX)),
                                    static_cast<std::int64_t>(std::floor((v - 0.5) * FIX)), du, dv}
                             : Walk{static_cast<std::int64_t>(std::floor(u * FIX)), static_cast<std::int64_t>(std::floor(v * FIX)), du, dv};
        // The pixels drawn: those of the target, less those that would only sample clear texels.
        int from = std::max(xs, originX), to = xe;
        if (cover != nullptr) {
            if (dv == 0) {
                // The whole row samples the same source rows: their own columns bound it.
                int first = src.width, end = 0;
                const auto row = walk.v >> 16;
                auto take = [&](std::int64_t at) {
                    if (at < 0 || at >= src.height) return;
                    const auto& [f, e] = cover->rows[static_cast<std::size_t>(at)];
                    if (f < e) {
                        first = std::min(first, f);
                        end = std::max(end, e);
                    }
                };
                if (bilinear) {
                    take(row);
                    take(row + 1);
                } else {
                    take(std::clamp<std::int64_t>(row, 0, src.height - 1));
                }
                if (end <= first) continue;
                narrow(u0, inv.a, first - spare, end + spare, from, to);
            } else {
                narrow(u0, inv.a, cover->left - spare, cover->right + spare, from, to);
                narrow(v0, inv.b, cover->top - spare, cover->bottom + spare, from, to);
            }
        }
        if (to < from) continue;
        walk.u += du * (from - xs);
        walk.v += dv * (from - xs);
        std::uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(y - originY) * dst.stride;
        const int first = from - originX, last = to - originX;
        if (bilinear) {
            if (src.opaque) {
                bilinearRow<0xFF000000u>(src, out, first, last, walk);
            } else {
                bilinearRow<0>(src, out, first, last, walk);
            }
        } else {
            nearestRow(src, out, first, last, walk, alphaFill);
        }
    }
}

bool AffineBlit::reachedArea(const PixelBuffer& source, const Matrix& sourceToTarget, bool bilinear, int& x, int& y, int& width,
                             int& height) {
    int x0, y0, x1, y1;
    if (!reach(source, sourceToTarget, bilinear, x0, y0, x1, y1)) return false;
    x = x0;
    y = y0;
    width = x1 - x0;
    height = y1 - y0;
    return true;
}

}  // namespace boltreef::platform::display

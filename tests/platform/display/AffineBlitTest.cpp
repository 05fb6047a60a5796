#include "platform/display/AffineBlit.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

using namespace boltreef::platform::display;

namespace {

// Per-channel, per-pixel versions of the blitter's rules, with none of its span or stepping tricks.
std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

std::uint32_t referenceOver(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t a = src >> 24;
    if (a == 255) return src;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t c = channel(src, shift) + (channel(dst, shift) * (255 - a) + 127) / 255;
        out |= c << shift;
    }
    return out;
}

std::uint32_t referenceMix(const std::uint32_t p[4], std::uint32_t wu, std::uint32_t wv) {
    std::uint32_t w11 = (wu * wv + 128) / 256;
    std::uint32_t w[4] = {256 - wu - wv + w11, wu - w11, wv - w11, w11};
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (int i = 0; i < 4; ++i) sum += channel(p[i], shift) * w[i];
        out |= (sum / 256) << shift;
    }
    return out;
}

// Every target pixel centre mapped back into the source through `inverse`, sampled directly.
void referenceComposite(const PixelBuffer& src, PixelBuffer& dst, const Matrix& inverse, bool bilinear) {
    std::uint32_t fill = src.opaque ? 0xFF000000u : 0u;
    auto at = [&](long px, long py) -> std::uint32_t {
        if (px < 0 || py < 0 || px >= src.width || py >= src.height) return 0;
        return src.pixels[py * src.stride + px] | fill;
    };
    for (int y = 0; y < dst.height; ++y) {
        for (int x = 0; x < dst.width; ++x) {
            Point uv = inverse.transformPoint({x + 0.5, y + 0.5});
            std::uint32_t& out = dst.pixels[y * dst.stride + x];
            if (!bilinear) {
                std::uint32_t p = at(std::lround(std::floor(uv.x)), std::lround(std::floor(uv.y)));
                if ((p >> 24) != 0) out = referenceOver(p, out);
                continue;
            }
            double su = uv.x - 0.5, sv = uv.y - 0.5;
            long iu = std::lround(std::floor(su)), iv = std::lround(std::floor(sv));
            auto wu = static_cast<std::uint32_t>(std::floor((su - iu) * 256));
            auto wv = static_cast<std::uint32_t>(std::floor((sv - iv) * 256));
            std::uint32_t p[4] = {at(iu, iv), at(iu + 1, iv), at(iu, iv + 1), at(iu + 1, iv + 1)};
            if ((p[0] | p[1] | p[2] | p[3]) == 0) continue;
            out = referenceOver(referenceMix(p, wu, wv), out);
        }
    }
}

struct Picture {
    std::vector<std::uint32_t> pixels;
    PixelBuffer buffer;
    Picture(int width, int height, int stride, bool opaque)
        : pixels(static_cast<std::size_t>(stride) * height), buffer{nullptr, width, height, stride, opaque} {
        buffer.pixels = pixels.data();
    }
};

// Premultiplied pixels in runs, as pictures have them: clear, solid, and soft edges.
void paint(Picture& picture, std::mt19937& rng, bool solidOnly) {
    std::uniform_int_distribution<int> kind(0, 5), byte(0, 255), run(1, 6);
    std::uint32_t p = 0;
    int left = 0;
    for (auto& px : picture.pixels) {
        if (left-- <= 0) {
            left = run(rng);
            int k = kind(rng);
            std::uint32_t a = solidOnly || k >= 4 ? 255 : k <= 1 ? 0 : static_cast<std::uint32_t>(byte(rng));
            auto c = [&] { return static_cast<std::uint32_t>(byte(rng)) * a / 255; };
            p = a << 24 | c() << 16 | c() << 8 | c();
        }
        px = p;
    }
}

// A random transform whose inverse has exact binary fractions, placed so that no pixel centre maps
// onto a texel edge or a weight step: the blitter's fixed-point stepping is then exact too.
// Roughly centred on the target, partly off its edges at times.
Matrix randomInverse(std::mt19937& rng, const PixelBuffer& src, const PixelBuffer& dst) {
    std::uniform_int_distribution<int> linear(-600, 600), shift(-20 * 256, 20 * 256);
    Matrix m;
    do {
        m.a = linear(rng) / 256.0;
        m.b = linear(rng) / 256.0;
        m.c = linear(rng) / 256.0;
        m.d = linear(rng) / 256.0;
    } while (std::abs(m.a * m.d - m.b * m.c) < 0.05);
    // The target's centre maps near the source's centre.
    double cx = dst.width / 2.0, cy = dst.height / 2.0;
    m.tx = std::round((src.width / 2.0 - m.a * cx - m.c * cy) * 256) / 256 + shift(rng) / 256.0 + 1 / 1024.0;
    m.ty = std::round((src.height / 2.0 - m.b * cx - m.d * cy) * 256) / 256 + shift(rng) / 256.0 + 1 / 1024.0;
    return m;
}

int maxChannelDifference(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>(channel(p, shift)) - static_cast<int>(channel(q, shift))));
    }
    return worst;
}

// One random blit onto a 71 x 53 target (stride 75), checked against the reference;
// returns how many target pixels it changed.
long compareWithReference(std::mt19937& rng, int round, int srcWidth, int srcHeight, int srcStride) {
    bool bilinear = round % 2 == 1;
    bool opaqueSource = round % 5 == 0;
    bool solidSource = round % 7 == 3;
    Picture src(srcWidth, srcHeight, srcStride, opaqueSource);
    paint(src, rng, solidSource);
    if (opaqueSource) {
        // Storage without alpha: the top byte is garbage and must be ignored.
        for (auto& px : src.pixels) px = (px & 0xFFFFFF) | (static_cast<std::uint32_t>(rng()) & 0xFF000000u);
    }
    Picture fast(71, 53, 75, round % 3 == 0), slow(71, 53, 75, round % 3 == 0);
    paint(fast, rng, fast.buffer.opaque);
    slow.pixels = fast.pixels;
    slow.buffer.pixels = slow.pixels.data();
    const std::vector<std::uint32_t> before = fast.pixels;

    Matrix inverse = randomInverse(rng, src.buffer, fast.buffer);
    AffineBlit::composite(src.buffer, fast.buffer, inverse.inverted(), bilinear);
    referenceComposite(src.buffer, slow.buffer, inverse, bilinear);

    long changed = 0;
    for (int y = 0; y < 53; ++y) {
        for (int x = 0; x < 71; ++x) {
            std::uint32_t got = fast.pixels[y * 75 + x], want = slow.pixels[y * 75 + x];
            if (want != before[y * 75 + x]) ++changed;
            int allowed = bilinear ? 1 : 0;
            EXPECT_LE(maxChannelDifference(got, want), allowed)
                << "round " << round << (bilinear ? " bilinear" : " nearest") << " at " << x << "," << y << std::hex
                << " got " << got << " want " << want;
            if (maxChannelDifference(got, want) > allowed) return changed;
        }
    }
    // The padding past each row's width is never written.
    for (int y = 0; y < 53; ++y) {
        for (int x = 71; x < 75; ++x) EXPECT_EQ(fast.pixels[y * 75 + x], before[y * 75 + x]);
    }
    return changed;
}

}  // namespace

TEST(AffineBlitTest, MatchesAPerPixelReferenceOnRandomTransforms) {
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> size(1, 40);
    long changed = 0;  // target pixels the blits touched, so the comparison is not an empty one
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        changed += compareWithReference(rng, round, size(rng), size(rng), 48);
    }
    EXPECT_GT(changed, 50000);
}

// Sources too wide for the four-at-a-time paths' 16-bit index arithmetic take the plain one.
TEST(AffineBlitTest, VeryWideSourcesMatchTheReferenceToo) {
    std::mt19937 rng(7);
    long changed = 0;
    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        changed += compareWithReference(rng, round, 33000, 3, 33001);
    }
    EXPECT_GT(changed, 500);
}

TEST(AffineBlitTest, SingularOrNonFiniteTransformsDrawNothing) {
    Picture src(8, 8, 8, false), dst(16, 16, 16, false);
    std::fill(src.pixels.begin(), src.pixels.end(), 0xFFFFFFFFu);
    for (const Matrix& m : {Matrix{0, 0, 0, 0, 3, 3}, Matrix{1, 2, 2, 4, 0, 0}, Matrix{NAN, 0, 0, 1, 0, 0}}) {
        for (bool bilinear : {false, true}) {
            AffineBlit::composite(src.buffer, dst.buffer, m, bilinear);
            for (auto px : dst.pixels) ASSERT_EQ(px, 0u);
        }
    }
}

// Whole-pixel placement: opaque and see-through sources (runs of clear, solid and soft pixels,
// four at a time or one by one) over a target, partly off its edges.
TEST(AffineBlitTest, CopyMatchesTheReferenceAtWholePixelOffsets) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> size(1, 60), offset(-30, 80);
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        const bool opaqueSource = round % 4 == 0;
        Picture src(size(rng), size(rng), 64, opaqueSource);
        paint(src, rng, opaqueSource);
        Picture fast(71, 53, 75, round % 3 == 0), slow(71, 53, 75, round % 3 == 0);
        paint(fast, rng, fast.buffer.opaque);
        slow.pixels = fast.pixels;
        slow.buffer.pixels = slow.pixels.data();
        const int dx = offset(rng), dy = offset(rng);
        AffineBlit::copy(src.buffer, fast.buffer, dx, dy);
        referenceComposite(src.buffer, slow.buffer, Matrix{1, 0, 0, 1, -static_cast<double>(dx), -static_cast<double>(dy)}, false);
        for (std::size_t i = 0; i < fast.pixels.size(); ++i) {
            const std::uint32_t mask = fast.buffer.opaque ? 0xFFFFFFu : 0xFFFFFFFFu;
            ASSERT_EQ(fast.pixels[i] & mask, slow.pixels[i] & mask) << "round " << round << " pixel " << i;
        }
    }
}

// A faded part (a group, a filtered layer) laid over the frame gives Cairo's paint with alpha,
// bit for bit, whatever the alpha (its 16-bit rounding and its thresholds included).
TEST(AffineBlitTest, PaintWithAlphaGivesCairosPixels) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> size(1, 60), offset(-30, 80);
    std::uniform_real_distribution<double> anyAlpha(0, 1);
    const double alphas[] = {0, 0.001, 0.0038, 0.0039, 0.004, 0.1, 0.25, 0.5, 0.7071, 0.996, 0.9961, 1};
    for (int round = 0; round < 240 && !HasFailure(); ++round) {
        const bool opaqueSource = round % 5 == 0, opaqueTarget = round % 3 == 0;
        const double alpha = round < 48 ? alphas[round % 12] : anyAlpha(rng);
        const int width = size(rng), height = size(rng);
        Picture src(width, height, width, opaqueSource);
        paint(src, rng, opaqueSource);
        Picture fast(71, 53, 71, opaqueTarget), cairo(71, 53, 71, opaqueTarget);
        paint(fast, rng, opaqueTarget);
        cairo.pixels = fast.pixels;
        cairo.buffer.pixels = cairo.pixels.data();
        const int dx = offset(rng), dy = offset(rng);
        const std::uint8_t mask = alpha >= 65280.0 / 65535.0 ? 255 : static_cast<std::uint16_t>(alpha * 65535.0 + 0.5) >> 8;
        if (alpha > 255.0 / 65535.0) AffineBlit::paintWithAlpha(src.buffer, fast.buffer, dx, dy, mask);

        auto surface = [](Picture& p) {
            return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(p.pixels.data()),
                                                       p.buffer.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, p.buffer.width,
                                                       p.buffer.height, p.buffer.stride * 4);
        };
        cairo_surface_t* from = surface(src);
        cairo_surface_t* onto = surface(cairo);
        cairo_t* cr = cairo_create(onto);
        cairo_set_source_surface(cr, from, dx, dy);
        cairo_paint_with_alpha(cr, alpha);
        cairo_destroy(cr);
        cairo_surface_flush(onto);
        cairo_surface_destroy(onto);
        cairo_surface_destroy(from);
        const std::uint32_t kept = opaqueTarget ? 0xFFFFFFu : 0xFFFFFFFFu;
        for (std::size_t i = 0; i < fast.pixels.size(); ++i) {
            ASSERT_EQ(fast.pixels[i] & kept, cairo.pixels[i] & kept) << "round " << round << " alpha " << alpha << " pixel " << i;
        }
    }
}

// A part of a picture drawn on its own gets bit for bit the pixels the whole picture has there:
// what lets a frame be drawn again only where it changed.
TEST(AffineBlitTest, APartOfThePictureGetsTheWholePicturesPixels) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> size(1, 40), corner(0, 60);
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        const bool bilinear = round % 2 == 0;
        Picture src(size(rng), size(rng), 48, round % 5 == 0);
        paint(src, rng, src.buffer.opaque);
        Picture whole(71, 53, 71, false);
        paint(whole, rng, false);
        const int left = corner(rng) % 60, top = corner(rng) % 45;
        const int width = std::min(71 - left, 1 + corner(rng) / 4), height = std::min(53 - top, 1 + corner(rng) / 4);
        // The part starts as the whole picture's pixels there, and lives in a buffer of its own.
        Picture part(width, height, width, false);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) part.pixels[y * width + x] = whole.pixels[(top + y) * 71 + left + x];
        }
        // Any transform, not only those whose stepping is exact: the rounding must match too.
        std::uniform_real_distribution<double> linear(-2.3, 2.3), shift(-20, 20);
        Matrix inverse;
        do {
            inverse = Matrix{linear(rng), linear(rng), linear(rng), linear(rng), 0, 0};
        } while (std::abs(inverse.a * inverse.d - inverse.b * inverse.c) < 0.05);
        inverse.tx = src.buffer.width / 2.0 - inverse.a * 35.5 - inverse.c * 26.5 + shift(rng);
        inverse.ty = src.buffer.height / 2.0 - inverse.b * 35.5 - inverse.d * 26.5 + shift(rng);
        const Matrix toTarget = inverse.inverted();
        AffineBlit::composite(src.buffer, whole.buffer, toTarget, bilinear);
        AffineBlit::composite(src.buffer, part.buffer, toTarget, bilinear, left, top);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(part.pixels[y * width + x], whole.pixels[(top + y) * 71 + left + x])
                    << "round " << round << (bilinear ? " bilinear" : " nearest") << " at " << left + x << "," << top + y;
            }
        }
    }
}

// Leaving out what a source's coverage says is clear changes no pixel: random pictures with clear
// borders, clear rows and clear holes, drawn through random transforms (turned ones, and ones
// keeping rows level, whose rows are bounded one by one) and whole-pixel shifts.
TEST(AffineBlitTest, SkippingTheClearPartsOfASourceChangesNothing) {
    std::mt19937 rng(424242);
    std::uniform_int_distribution<int> size(1, 40), border(0, 12), coin(0, 3);
    long changed = 0;
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        const int width = size(rng), height = size(rng);
        Picture src(width, height, width + 3, false);
        paint(src, rng, round % 7 == 3);
        // Clear borders of their own size on every side, some clear rows, a clear top byte or two.
        const int left = border(rng), right = border(rng), top = border(rng), bottom = border(rng);
        for (int y = 0; y < height; ++y) {
            const bool clearRow = coin(rng) == 0;
            for (int x = 0; x < width; ++x) {
                if (clearRow || x < left || x >= width - right || y < top || y >= height - bottom) src.pixels[y * src.buffer.stride + x] = 0;
            }
        }
        if (round % 11 == 0) std::fill(src.pixels.begin(), src.pixels.end(), 0u);
        PixelCoverage coverage;
        coverage.measure(src.buffer);
        PixelBuffer covered = src.buffer;
        covered.coverage = &coverage;

        Picture all(71, 53, 75, round % 3 == 0), part(71, 53, 75, round % 3 == 0);
        paint(all, rng, all.buffer.opaque);
        part.pixels = all.pixels;
        const std::vector<std::uint32_t> before = all.pixels;
        const bool bilinear = round % 2 == 1;
        if (round % 5 == 4) {
            const int dx = border(rng) * 4 - 10, dy = border(rng) * 3 - 8;
            AffineBlit::copy(src.buffer, all.buffer, dx, dy);
            AffineBlit::copy(covered, part.buffer, dx, dy);
        } else {
            Matrix inverse = randomInverse(rng, src.buffer, all.buffer);
            if (round % 3 == 1) {
                // Rows stay level: scaled and shifted by any amount, perhaps mirrored.
                inverse.b = 0;
                inverse.c = 0;
                inverse.tx += 0.37 * round;
                inverse.ty -= 0.11 * round;
            }
            AffineBlit::composite(src.buffer, all.buffer, inverse.inverted(), bilinear);
            AffineBlit::composite(covered, part.buffer, inverse.inverted(), bilinear);
        }
        for (std::size_t i = 0; i < all.pixels.size(); ++i) {
            if (all.pixels[i] != before[i]) ++changed;
            ASSERT_EQ(part.pixels[i], all.pixels[i]) << "round " << round << " pixel " << i;
        }
    }
    EXPECT_GT(changed, 5000);
}

TEST(AffineBlitTest, CoverageBoundsEachRowAndTheWhole) {
    std::vector<std::uint32_t> pixels = {0, 0, 0, 0, 0,  //
                                         0, 0, 7, 0, 0,  //
                                         0, 0, 0, 0, 0,  //
                                         1, 0, 0, 0x80000000u, 0};
    PixelCoverage coverage;
    coverage.measure({pixels.data(), 4, 4, 5, false});  // the fifth column is padding
    EXPECT_EQ(coverage.left, 0);
    EXPECT_EQ(coverage.right, 4);
    EXPECT_EQ(coverage.top, 1);
    EXPECT_EQ(coverage.bottom, 4);
    const std::vector<std::pair<int, int>> rows = {{0, 0}, {2, 3}, {0, 0}, {0, 4}};
    EXPECT_EQ(coverage.rows, rows);
    std::fill(pixels.begin(), pixels.end(), 0u);
    coverage.measure({pixels.data(), 4, 4, 5, false});
    EXPECT_TRUE(coverage.empty());
}

// Samples drawn once on a clear picture of the reached area, then laid over any target, give the
// very pixels drawing the source through the transform there gives.
TEST(AffineBlitTest, ResampledPicturesLaidOverATargetMatchDrawingTheSource) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> size(1, 40);
    long changed = 0;
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        const bool bilinear = round % 2 == 1;
        Picture src(size(rng), size(rng), 44, round % 5 == 0);
        paint(src, rng, round % 7 == 3);
        Picture direct(71, 53, 75, round % 3 == 0), laid(71, 53, 75, round % 3 == 0);
        paint(direct, rng, direct.buffer.opaque);
        laid.pixels = direct.pixels;
        const std::vector<std::uint32_t> before = direct.pixels;
        const Matrix toTarget = randomInverse(rng, src.buffer, direct.buffer).inverted();
        AffineBlit::composite(src.buffer, direct.buffer, toTarget, bilinear);
        int x = 0, y = 0, width = 0, height = 0;
        if (AffineBlit::reachedArea(src.buffer, toTarget, bilinear, x, y, width, height)) {
            Picture area(width, height, width, false);
            AffineBlit::composite(src.buffer, area.buffer, toTarget, bilinear, x, y);
            AffineBlit::copy(area.buffer, laid.buffer, x, y);
        }
        for (std::size_t i = 0; i < direct.pixels.size(); ++i) {
            if (direct.pixels[i] != before[i]) ++changed;
            ASSERT_EQ(laid.pixels[i], direct.pixels[i]) << "round " << round << " pixel " << i;
        }
    }
    EXPECT_GT(changed, 50000);
}

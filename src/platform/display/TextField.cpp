/*
 * Breaks text into measured lines and draws them with Cairo inside a box that may resize to fit
 * them. Setters store a value and call invalidate(); the work waits until a size, the bounds or a
 * drawing is asked for. Each of those calls layout() first, which returns at once while its result
 * is valid and otherwise refills the lines, metrics and layout box that the others read. Measuring
 * and drawing set the font through the same helper, so the stored widths hold for the drawn
 * glyphs.
 */
#include "platform/display/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <sstream>

#include "platform/display/FontLibrary.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

namespace {

// Created on first use and kept from then on. Only font metrics are asked of it, so one pixel is
// enough; layout() saves and restores its state because every field shares it.
cairo_t* measureContext() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}

// Same outlines at every scale, so measured sizes never depend on the output.
void useFont(cairo_t* cr, const TextFormat& format) {
    cairo_font_face_t* face = FontLibrary::instance().face(format.font, format.bold);
    if (face) cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, format.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// The advance counts trailing spaces, which the ink width in the same extents leaves out. Expects
// useFont to have run on the context.
double advance(cairo_t* cr, const std::string& text) {
    if (text.empty()) return 0;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

}  // namespace

TextField::TextField() = default;

void TextField::setText(std::string text) {
    text_ = std::move(text);
    invalidate();
}

void TextField::setFormat(const TextFormat& format) {
    format_ = format;
    invalidate();
}

void TextField::setBoxSize(double width, double height) {
    // With 0.0 as the first argument, NaN ends up as 0 just as negative sizes do.
    boxWidth_ = std::max(0.0, width);
    boxHeight_ = std::max(0.0, height);
    invalidate();
}

void TextField::setMultiline(bool value) {
    multiline_ = value;
    invalidate();
}

void TextField::setWordWrap(bool value) {
    wordWrap_ = value;
    invalidate();
}

void TextField::setAutoSize(TextAutoSize value) {
    autoSize_ = value;
    invalidate();
}

void TextField::layout() const {
    if (layoutValid_) return;
    layoutValid_ = true;
    lines_.clear();
    bool hasFont = FontLibrary::instance().face(format_.font, format_.bold) != nullptr;
    cairo_t* cr = measureContext();
    cairo_save(cr);
    useFont(cr, format_);
    if (hasFont) {
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        ascent_ = fe.ascent;
        lineHeight_ = fe.ascent + fe.descent + format_.leading;
    } else {
        ascent_ = format_.size * 0.8;
        lineHeight_ = format_.size * 1.1 + format_.leading;
    }
    auto measure = [&](const std::string& s) { return hasFont ? advance(cr, s) : s.size() * format_.size * 0.5; };

    std::vector<std::string> paragraphs;
    {
        std::string paragraph;
        for (char ch : text_) {
            // Dropping the carriage return makes "\r\n" a single break; in a single-line field the
            // remaining newline becomes a space.
            if (ch == '\r') continue;
            if (ch == '\n' && multiline_) {
                paragraphs.push_back(paragraph);
                paragraph.clear();
            } else {
                paragraph += ch == '\n' ? ' ' : ch;
            }
        }
        // Pushed even when empty, so empty text still has one line and a trailing newline adds a
        // blank one.
        paragraphs.push_back(paragraph);
    }
    double wrapWidth = boxWidth_ - 2 * GUTTER;
    for (const std::string& paragraph : paragraphs) {
        if (!wordWrap_) {
            lines_.push_back(Line{paragraph, measure(paragraph)});
            continue;
        }
        std::string line;
        // Extraction by words drops leading spaces and reduces runs of them to one, which happens
        // only when wrapping.
        std::istringstream words(paragraph);
        std::string word;
        bool any = false;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // An empty line takes any word, so a word wider than the box stays whole on its own
            // line.
            if (!line.empty() && measure(candidate) > wrapWidth) {
                lines_.push_back(Line{line, measure(line)});
                line = word;
            } else {
                line = candidate;
            }
            any = true;
        }
        // A paragraph without words still yields a blank line.
        if (!line.empty() || !any) lines_.push_back(Line{line, measure(line)});
    }
    cairo_restore(cr);

    layoutBoxX_ = 0;
    layoutBoxWidth_ = boxWidth_;
    layoutBoxHeight_ = boxHeight_;
    if (autoSize_ != TextAutoSize::None) {
        double tw = 0;
        for (const Line& l : lines_) tw = std::max(tw, l.width);
        layoutBoxHeight_ = lines_.size() * lineHeight_ + 2 * GUTTER;
        // Wrapped lines were broken to boxWidth_, so only the height adapts then. Otherwise, a box
        // of 100 shrunk to 60 starts at 20 when centred and 40 when right-aligned.
        if (!wordWrap_) {
            layoutBoxWidth_ = tw + 2 * GUTTER;
            if (autoSize_ == TextAutoSize::Center) layoutBoxX_ = (boxWidth_ - layoutBoxWidth_) / 2;
            if (autoSize_ == TextAutoSize::Right) layoutBoxX_ = boxWidth_ - layoutBoxWidth_;
        }
    }
}

double TextField::textWidth() const {
    layout();
    double tw = 0;
    for (const Line& l : lines_) tw = std::max(tw, l.width);
    return tw;
}

double TextField::textHeight() const {
    layout();
    return lines_.size() * lineHeight_;
}

int TextField::numLines() const {
    layout();
    return static_cast<int>(lines_.size());
}

std::optional<Rectangle> TextField::contentBounds() const {
    layout();
    return Rectangle{layoutBoxX_, 0, layoutBoxWidth_, layoutBoxHeight_};
}

void TextField::renderContent(Renderer& renderer, const Matrix& device) const {
    layout();
    cairo_t* cr = renderer.cairo();
    Renderer::setMatrix(cr, device);
    if (background_) {
        cairo_rectangle(cr, layoutBoxX_, 0, layoutBoxWidth_, layoutBoxHeight_);
        cairo_set_source_rgb(cr, ((backgroundColor_ >> 16) & 0xFF) / 255.0, ((backgroundColor_ >> 8) & 0xFF) / 255.0,
                             (backgroundColor_ & 0xFF) / 255.0);
        cairo_fill(cr);
    }
    // The background above is painted even when there is no text or face to draw.
    if (text_.empty() || !FontLibrary::instance().face(format_.font, format_.bold)) return;
    cairo_rectangle(cr, layoutBoxX_, 0, layoutBoxWidth_, layoutBoxHeight_);
    cairo_clip(cr);
    useFont(cr, format_);
    std::uint32_t c = format_.color;
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    // Cairo places glyphs by their baseline, hence the ascent below the top gutter.
    double y = GUTTER + ascent_;
    for (const Line& line : lines_) {
        double x = layoutBoxX_ + GUTTER;
        if (format_.align == TextAlign::Center) x = layoutBoxX_ + (layoutBoxWidth_ - line.width) / 2;
        if (format_.align == TextAlign::Right) x = layoutBoxX_ + layoutBoxWidth_ - GUTTER - line.width;
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, line.text.c_str());
        y += lineHeight_;
    }
    // Showing text leaves a current point behind, which a later path could otherwise continue
    // from.
    cairo_new_path(cr);
}

}  // namespace boltreef::platform::display

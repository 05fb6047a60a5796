#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/PictureDigest.h"

namespace boltreef::platform::display {

enum class TextAlign { Left, Center, Right };
// None: the box keeps its size; otherwise it fits the text, anchored at the named side.
enum class TextAutoSize { None, Left, Center, Right };

struct TextFormat {
    std::string font = "Comfortaa";
    double size = 12;  // stage units
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra space between lines, stage units
    double letterSpacing = 0;
};

// A box of text drawn with FreeType fonts (see FontLibrary). Lines break at '\n'
// when multiline, and at word ends when wordWrap is on. Text sits 2 units inside
// the box, as the drawn templates expect.
class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    std::uint32_t textColor() const { return format_.color; }
    void setTextColor(std::uint32_t rgb) {
        format_.color = rgb;
        invalidate();
    }

    // Box size in local units (the object's width()/height() include its scale).
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double width, double height);
    bool multiline() const { return multiline_; }
    void setMultiline(bool value);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool value);
    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize value);
    bool background() const { return background_; }
    void setBackground(bool value, std::uint32_t rgb = 0xFFFFFF) {
        background_ = value;
        backgroundColor_ = rgb;
        invalidate();
    }

    // Size of the laid-out text in local units.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    std::optional<Rectangle> contentBounds() const override;
    bool drawsVectorEdges() const override { return true; }
    void renderContent(Renderer& renderer, const Matrix& device) const override;
    bool isInteractive() const override { return true; }
    std::uint64_t contentVersion() const override { return version_; }

private:
    struct Line {
        std::string text;
        double width;
    };
    void layout() const;
    void invalidate() {
        layoutValid_ = false;
        version_ = PictureDigest::freshVersion();
    }

    std::string text_;
    TextFormat format_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    bool multiline_ = false;
    bool wordWrap_ = false;
    TextAutoSize autoSize_ = TextAutoSize::None;
    bool background_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    std::uint64_t version_ = PictureDigest::freshVersion();
    mutable bool layoutValid_ = false;
    mutable std::vector<Line> lines_;
    mutable double ascent_ = 0;
    mutable double lineHeight_ = 0;
    mutable double layoutBoxX_ = 0;  // box's left after auto-size
    mutable double layoutBoxWidth_ = 0;
    mutable double layoutBoxHeight_ = 0;
};

}  // namespace boltreef::platform::display

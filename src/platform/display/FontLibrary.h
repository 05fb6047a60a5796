#pragma once
#include <map>
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace boltreef::platform::display {

// FreeType font faces for text fields, loaded from .ttf files in one folder:
// $BOLTREEF_FONT_DIR, else "fonts" next to the executable, else $BOLTREEF_BUILD_DIR/fonts.
// A family maps to <Family>-Regular.ttf and <Family>-Bold.ttf; unknown families fall back to the first found.
class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();

    // nullptr when no font file can be loaded (text is then not drawn; a warning is logged once).
    cairo_font_face_t* face(const std::string& family, bool bold);
    const std::string& directory();
    void setDirectory(std::string directory);

private:
    FontLibrary() = default;
    cairo_font_face_t* load(const std::string& path);
    static std::string findDirectory();

    void* library_ = nullptr;  // FT_Library
    std::string directory_;
    bool directoryKnown_ = false;
    bool warned_ = false;
    std::map<std::string, cairo_font_face_t*> faces_;     // by file path
    std::map<std::string, cairo_font_face_t*> resolved_;  // by family and weight
};

}  // namespace boltreef::platform::display

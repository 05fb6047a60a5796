/*
 * Finds the .ttf file for a font family and weight, opens it with FreeType and wraps it for cairo.
 * face builds file names inside the folder from directory and passes them to load until one opens.
 * Both caches keep failures as well as faces: faces_ owns the cairo references, while resolved_
 * only points at the same faces.
 */
#include "platform/display/FontLibrary.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/logging/Logger.h"

namespace boltreef::platform::display {

namespace {
common::logging::Logger& logger() {
    static common::logging::Logger instance{common::logging::LogSender::ofClass("boltreef::platform::display::FontLibrary")};
    return instance;
}

// Cairo tells user data apart by the key's address, so the content does not matter.
const cairo_user_data_key_t FT_FACE_KEY{};

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }
}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    for (auto& [path, face] : faces_) {
        if (face) cairo_font_face_destroy(face);
    }
    // The FreeType library stays: cairo may still hold faces in its caches at exit.
}

std::string FontLibrary::findDirectory() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("BOLTREEF_FONT_DIR"); env && *env) return env;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "fonts", ec)) return (dir / "fonts").string();
            // The root is its own parent, so without this the walk would not end. From
            // /opt/app/tool it tries /opt/app/fonts, /opt/fonts and /fonts.
            if (dir == dir.root_path()) break;
        }
    }
    if (const char* build = std::getenv("BOLTREEF_BUILD_DIR"); build && *build) return (fs::path(build) / "fonts").string();
    return "fonts";
}

const std::string& FontLibrary::directory() {
    if (!directoryKnown_) {
        directory_ = findDirectory();
        directoryKnown_ = true;
    }
    return directory_;
}

void FontLibrary::setDirectory(std::string directory) {
    directory_ = std::move(directory);
    directoryKnown_ = true;
    // These answers are keyed by family and belong to the old folder. faces_ is keyed by path and
    // stays, so pointers already handed out remain valid.
    resolved_.clear();
    warned_ = false;
}

cairo_font_face_t* FontLibrary::load(const std::string& path) {
    auto found = faces_.find(path);
    if (found != faces_.end()) return found->second;
    cairo_font_face_t* result = nullptr;
    if (!library_) {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) == 0) library_ = lib;
    }
    std::error_code ec;
    if (library_ && std::filesystem::is_regular_file(path, ec)) {
        FT_Face face = nullptr;
        if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face) == 0) {
            result = cairo_ft_font_face_create_for_ft_face(face, 0);
            // Cairo does not own the FT_Face, so it is attached as user data and released along
            // with the cairo face. If attaching fails, nothing else would free it, hence the two
            // calls below.
            if (cairo_font_face_set_user_data(result, &FT_FACE_KEY, face, releaseFace) != CAIRO_STATUS_SUCCESS) {
                cairo_font_face_destroy(result);
                FT_Done_Face(face);
                result = nullptr;
            }
        }
    }
    // A failure is stored too, so the same path is not tried again.
    faces_[path] = result;
    return result;
}

cairo_font_face_t* FontLibrary::face(const std::string& family, bool bold) {
    namespace fs = std::filesystem;
    std::string key = family + (bold ? "/bold" : "/regular");
    if (auto known = resolved_.find(key); known != resolved_.end()) return known->second;
    fs::path dir = directory();
    std::string base = family.empty() ? "Comfortaa" : family;
    static const char* const boldOrder[] = {"-Bold", "-Regular", ""};
    static const char* const regularOrder[] = {"-Regular", "", "-Bold"};
    cairo_font_face_t* found = nullptr;
    // Bold "Foo" tries Foo-Bold.ttf, Foo-Regular.ttf, then Foo.ttf.
    for (const char* style : bold ? boldOrder : regularOrder) {
        if ((found = load((dir / (base + style + ".ttf")).string()))) break;
    }
    // Any font of the folder rather than no text.
    static const char* const fallbacks[] = {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"};
    for (const char* fallback : fallbacks) {
        if (found) break;
        found = load((dir / fallback).string());
    }
    if (!found && !warned_) {
        warned_ = true;
        logger().warn("No font found in", dir.string(), "- text is not drawn");
    }
    resolved_[key] = found;
    return found;
}

}  // namespace boltreef::platform::display

#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's typeface (DejaVu Sans from the fonts-dejavu-core package: it has every Turkish
// letter), opened once per pixel size. At start it checks İ ı Ğ ğ Ş ş are in the font and logs
// the missing ones, so a bad font shows up in the log rather than as boxes on screen.
class FontLibrary {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when no font file could be opened (text is then not drawn; logged once).
    TTF_Font* Get(int pixelSize, bool bold);
    bool Ok() const { return ok_; }
    // The Turkish letters the bold face lacks, as UTF-8 (empty when all are there).
    const std::string& MissingTurkishLetters() const { return missing_; }

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ok_ = false;
    bool ttfInit_ = false;
    bool warned_ = false;
    std::string missing_;
};

}  // namespace engine

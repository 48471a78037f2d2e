/*
 * Starts SDL_ttf, checks the bold face for the Turkish letters and hands out fonts opened on
 * demand, one per clamped size and weight. Failed opens are stored as null too, so the same size
 * and weight is not tried again. The library owns the fonts; callers must not close them.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace engine {

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {  // counted: every library quits its own
        spdlog::error("text: SDL_ttf did not start ({}); no text will be drawn", TTF_GetError());
        return;
    }
    // Set before the probe, because Get returns null without it.
    ttfInit_ = true;
    TTF_Font* probe = Get(32, true);
    if (!probe) return;
    ok_ = true;
    struct Letter {
        Uint32 code;
        const char* utf8;
    };
    for (Letter l : {Letter{0x130, "İ"},
                     {0x131, "ı"},
                     {0x11E, "Ğ"},
                     {0x11F, "ğ"},
                     {0x15E, "Ş"},
                     {0x15F, "ş"},
                     {0xC7, "Ç"},
                     {0xE7, "ç"},
                     {0xD6, "Ö"},
                     {0xF6, "ö"},
                     {0xDC, "Ü"},
                     {0xFC, "ü"}})
        if (!TTF_GlyphIsProvided32(probe, l.code)) missing_ += l.utf8;
    if (!missing_.empty())
        spdlog::warn("text: the font {} lacks the Turkish letters {}; install fonts-dejavu-core", kBoldPath,
                     missing_);
}

FontLibrary::~FontLibrary() {
    // Fonts are closed before TTF_Quit, while SDL_ttf is still running; failed opens left null
    // entries.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfInit_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!ttfInit_) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 1024) pixelSize = 1024;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldPath : kRegularPath, pixelSize);
    if (!font && !warned_) {
        warned_ = true;
        spdlog::error("text: cannot open {} ({}); install fonts-dejavu-core", bold ? kBoldPath : kRegularPath,
                      TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

}  // namespace engine

#include "platform/Font.h"

#include "platform/DataPaths.h"
#include "platform/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace eng {

namespace {

bool ensureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::error(std::string("Font engine failed to start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

std::map<int, std::unique_ptr<Font>>& fonts() {
    static std::map<int, std::unique_ptr<Font>> f;
    return f;
}

// The font file's bytes, once for the program: every size is opened from them, and FreeType's
// many small reads while it opens one are copies from memory, not seeks and reads of the file.
// Where it can, the file is mapped rather than read, so that only the parts of it FreeType looks
// at come into memory (straight from the file cache), when it first looks at them. Kept to the
// end of the program, past the fonts reading them.
struct FontFile {
    const char* bytes = nullptr;
    std::size_t size = 0;
    std::unique_ptr<char[]> read; // the bytes where the file could not be mapped
};

bool mapFile(const std::string& path, FontFile& file) {
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    void* at = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (off_t{1} << 30))
        at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (at == MAP_FAILED) return false;
    file.bytes = static_cast<const char*>(at);
    file.size = static_cast<std::size_t>(st.st_size);
    return true;
#else
    (void)path;
    (void)file;
    return false;
#endif
}

bool readFile(const std::string& path, FontFile& file) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return false;
    const Sint64 size = SDL_RWsize(in);
    bool ok = false;
    if (size > 0 && size < (Sint64{1} << 30)) {
        file.size = static_cast<std::size_t>(size);
        file.read.reset(new char[file.size]); // not zeroed first: the read fills it
        ok = SDL_RWread(in, file.read.get(), 1, file.size) == file.size;
        file.bytes = file.read.get();
    }
    SDL_RWclose(in);
    return ok;
}

const FontFile* fontFile(const std::string& path) {
    static auto* files = new std::map<std::string, FontFile>;
    auto it = files->find(path);
    if (it == files->end()) {
        FontFile file;
        if (!mapFile(path, file) && !readFile(path, file)) file = {};
        it = files->emplace(path, std::move(file)).first;
    }
    return it->second.bytes ? &it->second : nullptr;
}

TTF_Font* openFont(const std::string& path, int pixelSize) {
    const FontFile* file = fontFile(path);
    if (!file) return TTF_OpenFont(path.c_str(), pixelSize);
    SDL_RWops* in = SDL_RWFromConstMem(file->bytes, static_cast<int>(file->size));
    return in ? TTF_OpenFontRW(in, 1, pixelSize) : nullptr;
}

} // namespace

Font::Font(int pixelSize, bool bold) : pixelSize_(pixelSize), bold_(bold) {
    const std::string& path = bold ? DataPaths::boldFontPath() : DataPaths::fontPath();
    if (ensureTtf() && !path.empty()) font_ = openFont(path, pixelSize);
    if (font_) {
        ascent_ = TTF_FontAscent(font_);
        height_ = TTF_FontHeight(font_);
        lineSkip_ = TTF_FontLineSkip(font_);
    } else {
        static bool logged = false;
        if (!logged) {
            logged = true;
            Log::error("No UI font could be opened (" + (path.empty() ? std::string("no font file found") : path) +
                       "); texts are measured but not drawn");
        }
        ascent_ = static_cast<int>(std::lround(pixelSize * 0.93));
        height_ = static_cast<int>(std::lround(pixelSize * 1.17));
        lineSkip_ = height_;
    }
}

Font::~Font() {
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

bool Font::provides(char32_t codepoint) const {
    if (!font_) return false;
    const std::lock_guard<std::mutex> lock(face_);
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

Font* Font::get(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    auto& all = fonts();
    auto it = all.find(key);
    if (it == all.end()) it = all.emplace(key, std::unique_ptr<Font>(new Font(pixelSize, bold))).first;
    return it->second.get();
}

int Font::advance(char32_t cp) {
    if (auto it = advances_.find(cp); it != advances_.end()) return it->second;
    int adv = static_cast<int>(std::lround(pixelSize_ * 0.6));
    if (font_) {
        const std::lock_guard<std::mutex> lock(face_);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
        if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &a) == 0) adv = a;
    }
    advances_[cp] = adv;
    return adv;
}

SDL_Surface* Font::renderGlyph(char32_t cp) {
    if (!font_) return nullptr;
    const std::lock_guard<std::mutex> lock(face_);
    return TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
}

} // namespace eng

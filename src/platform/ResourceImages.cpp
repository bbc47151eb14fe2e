/*
 * Turns resource paths into sprites that stay at fixed addresses. A lookup goes to a shared map
 * first, then to the data folder, and falls back to a placeholder, which is stored like a real
 * sprite. Callers hold raw pointers, so a sprite that leaves the map is moved to a retired list
 * instead of being destroyed.
 */
#include "platform/ResourceImages.h"

#include "platform/DataPaths.h"
#include "platform/Log.h"

#include <filesystem>
#include <map>
#include <memory>

namespace eng {

namespace fs = std::filesystem;

namespace {

struct Cache {
    std::map<std::string, std::unique_ptr<Sprite>> sprites;
};

Cache& cache() {
    static Cache c;
    return c;
}

TexturePtr loadFile(const std::string& path) {
    const std::string& root = DataPaths::dataRoot();
    if (root.empty()) return nullptr;
    const fs::path base = fs::path(root) / "sprites" / path;
    // With an error_code, a failed lookup counts as not found instead of throwing.
    std::error_code ec;
    if (base.has_extension() && fs::exists(base, ec)) return Texture::fromFile(base.string());
    for (const char* ext : {".png", ".svg"}) {
        fs::path p = base;
        // Appends the extension rather than replacing one, so "icon/a.b" becomes "icon/a.b.png".
        p += ext;
        if (fs::exists(p, ec)) return Texture::fromFile(p.string());
    }
    return nullptr;
}

// A grey box with a magenta frame and a cross, so a missing picture is plain to see.
TexturePtr placeholderTexture() {
    static TexturePtr t = [] {
        constexpr int n = 100;
        auto tex = Texture::solid(n, n, 0x5a5a5ae0);
        for (int i = 0; i < n; ++i) {
            // k counts four pixels inwards from each edge, so the frame covers 0 to 3 and 96 to
            // 99.
            for (int k = 0; k < 4; ++k) {
                tex->setPixel(i, k, 0xff00ffff);
                tex->setPixel(i, n - 1 - k, 0xff00ffff);
                tex->setPixel(k, i, 0xff00ffff);
                tex->setPixel(n - 1 - k, i, 0xff00ffff);
            }
            tex->setPixel(i, i, 0xff00ffff);
            tex->setPixel(n - 1 - i, i, 0xff00ffff);
        }
        return tex;
    }();
    return t;
}

} // namespace

const Sprite* ResourceImages::load(const std::string& path) {
    auto& sprites = cache().sprites;
    // Registered sprites are found here too, so they win over a file. A path that failed once is
    // not searched for again before clear().
    if (auto it = sprites.find(path); it != sprites.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (TexturePtr tex = loadFile(path)) {
        sprite = std::make_unique<Sprite>(path, tex);
    } else {
        Log::warning("Sprite not found: \"" + path + "\"; drawing a placeholder");
        sprite = std::make_unique<Sprite>(path, placeholderTexture());
        sprite->markPlaceholder();
    }
    const Sprite* raw = sprite.get();
    sprites[path] = std::move(sprite);
    return raw;
}

// Asking about a missing path also logs the warning and stores a placeholder, since load() does
// the work.
bool ResourceImages::exists(const std::string& path) { return !load(path)->isPlaceholder(); }

const Sprite* ResourceImages::registerSprite(const std::string& path, Sprite sprite) {
    auto owned = std::make_unique<Sprite>(std::move(sprite));
    const Sprite* raw = owned.get();
    // Keep a replaced sprite alive: renderers and components may still point at it.
    static std::vector<std::unique_ptr<Sprite>> retired;
    auto& slot = cache().sprites[path];
    if (slot) retired.push_back(std::move(slot));
    slot = std::move(owned);
    return raw;
}

const Sprite* ResourceImages::white() {
    static const Sprite sprite("white", Texture::solid(1, 1, 0xffffffff), {0.5f, 0.5f}, 1.0f);
    return &sprite;
}

void ResourceImages::clear() {
    // Sprites handed out stay valid until exit; only the lookup is forgotten.
    static std::vector<std::unique_ptr<Sprite>> retired;
    for (auto& [path, sprite] : cache().sprites) retired.push_back(std::move(sprite));
    // The moves left null pointers in the map, which load() would return as hits.
    cache().sprites.clear();
}

} // namespace eng

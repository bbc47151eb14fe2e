#include "platform/Renderer.h"

#include "platform/Font.h"
#include "platform/JobBatch.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cmath>
#include <cstring>

namespace eng {

namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

SDL_Color sdlColor(Color c) { return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// True when every pixel of the RGBA32 surface inside the rectangle has alpha 255.
bool opaqueIn(SDL_Surface* s, const SDL_Rect* r) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    const SDL_Rect all{0, 0, s->w, s->h};
    const SDL_Rect a = r ? *r : all;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    for (int y = std::max(0, a.y); opaque && y < std::min(s->h, a.y + a.h); ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = std::max(0, a.x); x < std::min(s->w, a.x + a.w); ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

// Copies unused for this many frames are dropped (a zoom leaves one per step behind).
constexpr std::uint64_t kScaledKeepFrames = 120;

constexpr std::uint32_t kUntinted = 0xffffffffu;

std::uint32_t tintBytes(SDL_Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

// A colour byte times a tint byte, as SDL's colour and alpha modulation multiplies them.
Uint8 times(unsigned c, unsigned m) { return static_cast<Uint8>(c * m / 255u); }

// An RGBA colour (bytes R, G, B, A) with the tint multiplied in.
std::uint32_t tinted(std::uint32_t c, std::uint32_t tint) {
    std::uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) out |= std::uint32_t{times((c >> shift) & 0xffu, (tint >> shift) & 0xffu)} << shift;
    return out;
}

// Multiplies every pixel of the RGBA32 surface by the tint, so the copy draws as the tinted
// original would.
void modulate(SDL_Surface* s, std::uint32_t tint) {
    // Each byte's product looked up: a table per channel costs less than a division per byte.
    Uint8 product[4][256];
    for (int k = 0; k < 4; ++k)
        for (unsigned c = 0; c < 256; ++c) product[k][c] = times(c, (tint >> (24 - 8 * k)) & 0xffu);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;
            p[0] = product[0][p[0]];
            p[1] = product[1][p[1]];
            p[2] = product[2][p[2]];
            p[3] = product[3][p[3]];
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// Mirrors the 32-bit surface left to right (SDL_FLIP_HORIZONTAL) and top to bottom
// (SDL_FLIP_VERTICAL) as a flipped copy draws it.
void mirror(SDL_Surface* s, int flip) {
    if (flip == 0) return;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    auto* px = static_cast<Uint8*>(s->pixels);
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(px + static_cast<std::ptrdiff_t>(y) * s->pitch);
            std::reverse(row, row + s->w);
        }
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + static_cast<std::ptrdiff_t>(y) * s->pitch, px + static_cast<std::ptrdiff_t>(y) * s->pitch + s->w * 4,
                             px + static_cast<std::ptrdiff_t>(s->h - 1 - y) * s->pitch);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// An untinted, unflipped copy of the picture's top-left corner (the whole picture, or it without
// its last rows or columns) is the picture's own pixels, shared.
bool sharesDecode(int w, int h, std::uint32_t tint, int flip, PixelRect at) {
    return tint == kUntinted && flip == 0 && at.x == 0 && at.y == 0 && at.w == w && at.h == h;
}

// A copy of `at` of the RGBA32 surface `from`, w x h, with the tint multiplied in and mirrored
// by `flip`: where w x h is larger than `at` (or than what `from` holds there), its last column
// and row are repeated to fill it. nullptr when no surface can be made. It reads only `from`,
// so it may run beside other work.
SDL_Surface* cutCopy(SDL_Surface* from, SDL_Rect at, int w, int h, std::uint32_t tint, int flip) {
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!to) return nullptr;
    const int cw = std::min({w, at.w, from->w - at.x});
    const int ch = std::min({h, at.h, from->h - at.y});
    if (cw <= 0 || ch <= 0) return to;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * to->pitch);
        std::memcpy(row, static_cast<const Uint8*>(from->pixels) + static_cast<std::ptrdiff_t>(at.y + std::min(y, ch - 1)) * from->pitch + at.x * 4,
                    static_cast<std::size_t>(cw) * 4);
        std::fill(row + cw, row + w, row[cw - 1]);
    }
    if (tint != kUntinted) modulate(to, tint);
    mirror(to, flip);
    return to;
}

// A software frame's RGBA surface. Its pixels come from calloc, whose fresh pages are zero
// already: SDL's own surface would write zeros over them all first, a pass over the whole frame
// that the first clear makes again anyway. The surface frees them as its own.
SDL_Surface* frameSurface(int width, int height) {
    const int w = std::max(1, width);
    const int h = std::max(1, height);
    void* pixels = SDL_calloc(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 4);
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return s;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<Renderer> Renderer::createSoftware(int width, int height) {
    // Its first frame makes its pictures side by side: the workers are made meanwhile.
    JobBatch::prepareWorkers(JobBatch::defaultThreads());
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Surface* surface = frameSurface(width, height);
    if (!surface) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::error(std::string("Software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto out = std::make_unique<Renderer>(r);
    out->surface_ = surface;
    out->screenPixels_ = surface->pixels;
    out->owned_ = true;
    out->software_ = true;
    return out;
}

Renderer::~Renderer() {
    endFrame();
    dropLayers();
    dropScaled();
    dropGlyphs();
    for (auto& [id, u] : uploads_) SDL_DestroyTexture(u.texture);
    if (owned_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

bool Renderer::resize(int width, int height) {
    if (!owned_) return false;
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    endFrame();
    // Uploaded textures belong to the old renderer.
    dropLayers();
    dropScaled();
    dropGlyphs();
    for (auto& [id, u] : uploads_) SDL_DestroyTexture(u.texture);
    uploads_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = frameSurface(width, height);
    screenPixels_ = surface_ ? surface_->pixels : nullptr;
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return renderer_ != nullptr;
}

void Renderer::beginFrame() {
    endFrame();
    Texture::frameDrawn();
    newSizesLastFrame_ = newSizes_;
    newSizes_ = 0;
    if (++frames_ % kScaledKeepFrames == 0) dropUnusedScaled();
    // A tinted copy not drawn again in the frame after it was made was a step of a fade.
    const auto dropFaded = [this](auto& fresh, auto& copies) {
        std::erase_if(fresh, [&](const auto& made) {
            if (made.second + 2 > frames_) return false;
            auto it = copies.find(made.first);
            if (it != copies.end() && it->second.lastUsed == made.second) copies.erase(it);
            return true;
        });
    };
    dropFaded(fresh_, scaled_);
    dropFaded(freshGlyphs_, tintedGlyphs_);
}

// A frame with at least this many copies of vector pictures at sizes not made yet decodes them
// side by side; fewer are decoded as they come.
constexpr std::size_t kGatherAfterNewSizes = 8;

bool Renderer::wantsGathering() const { return gatheringOn_ && (frames_ == 1 || newSizesLastFrame_ >= kGatherAfterNewSizes); }

void Renderer::beginGathering() {
    endFrame();
    gathering_ = true;
}

void Renderer::publishGroups(std::size_t from) {
    for (std::size_t i = from; i < groups_.size(); ++i) {
        CopyGroup& g = groups_[i];
        g.held = g.texture->heldAt(g.wholeW, g.wholeH);
        if (!g.held) g.decode = g.texture->decodeAt(g.wholeW, g.wholeH);
    }
}

// A worker for every two jobs: a frame that meets a few new sizes (a zoom, pictures growing in)
// needs few.
unsigned Renderer::workersFor(std::size_t jobs) {
    return static_cast<unsigned>(std::min<std::size_t>(JobBatch::defaultThreads(), (jobs + 1) / 2));
}

void Renderer::orderJobs(std::vector<CopyGroup*>& jobs) {
    // Rasterizing a pixel costs some times what copying one does.
    const auto cost = [](const CopyGroup* g) {
        std::size_t n = g->held ? 0 : 4 * static_cast<std::size_t>(g->wholeW) * static_cast<std::size_t>(g->wholeH);
        for (const CopyJob& c : g->copies) n += static_cast<std::size_t>(c.w) * static_cast<std::size_t>(c.h);
        return n;
    };
    std::stable_sort(jobs.begin(), jobs.end(), [&](const CopyGroup* a, const CopyGroup* b) { return cost(a) > cost(b); });
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]->job = i;
}

void Renderer::startGathered() {
    if (!gathering_ || firstBatch_ || groups_.empty()) return;
    publishGroups(0);
    firstGroups_ = groups_.size();
    firstJobs_.clear();
    for (CopyGroup& g : groups_) firstJobs_.push_back(&g);
    orderJobs(firstJobs_);
    // The owner gathers on meanwhile: it keeps a core.
    const unsigned workers = std::min(workersFor(firstGroups_), std::max(1u, JobBatch::defaultThreads() - 1));
    firstBatch_ = std::make_unique<JobBatch>(firstGroups_, [this](std::size_t i) { makeGroup(*firstJobs_[i]); }, workers);
}

void Renderer::endGathering() {
    gathering_ = false;
    if (groups_.size() == firstGroups_ && glyphJobs_.empty()) return;
    publishGroups(firstGroups_);
    lateJobs_.clear();
    for (std::size_t i = firstGroups_; i < groups_.size(); ++i) lateJobs_.push_back(&groups_[i]);
    orderJobs(lateJobs_);
    // The glyphs (a job a font) come after the pictures, as the text is drawn after the world,
    // and on the same workers: a thread of their own would take a core from the picture the
    // frame waits for where cores are few.
    glyphJobsFrom_ = lateJobs_.size();
    const std::size_t jobs = lateJobs_.size() + glyphJobs_.size();
    batch_ = std::make_unique<JobBatch>(jobs, [this](std::size_t i) {
        if (i < glyphJobsFrom_) makeGroup(*lateJobs_[i]);
        else makeGlyphs(i - glyphJobsFrom_);
    }, workersFor(jobs));
}

void Renderer::waitForGroup(std::size_t i) {
    if (i < firstGroups_) firstBatch_->waitFor(groups_[i].job);
    else if (batch_) batch_->waitFor(groups_[i].job);
}

void Renderer::endFrame() {
    endGlyphs();
    if (firstBatch_) firstBatch_->finish();
    if (batch_) batch_->finish();
    for (CopyGroup& g : groups_) keepGroup(g);
    firstBatch_.reset();
    batch_.reset();
    groups_.clear();
    firstGroups_ = 0;
    firstJobs_.clear();
    lateJobs_.clear();
    pending_.clear();
    pendingUploads_.clear();
}

void Renderer::clear(Color c) {
    if (gathering_) return;
    const SDL_Color s = sdlColor(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* Renderer::upload(const Texture& texture) { return upload(texture, {texture.width(), texture.height()}); }

SDL_Texture* Renderer::upload(const Texture& texture, std::pair<int, int> size) {
    const bool own = size.first == texture.width() && size.second == texture.height();
    const UploadKey key{texture.id(), size.first, size.second};
    if (drawingLayer_ >= 0) layers_[drawingLayer_].uploads.push_back(key);
    // An upload stands for the pixels: they need not be in memory to draw it again.
    auto found = uploads_.find(key);
    if (found != uploads_.end() && found->second.texture && found->second.version == texture.version()) {
        found->second.lastUsed = frames_;
        return found->second.texture;
    }
    if (const auto p = pendingUploads_.find(key); p != pendingUploads_.end()) {
        waitForGroup(p->second);
        keepGroup(groups_[p->second]);
        pendingUploads_.erase(p);
    } else if (!own) {
        ++newSizes_;
    }
    SDL_Surface* pixels = own ? texture.surface() : texture.surfaceAt(size.first, size.second);
    if (!pixels) return nullptr;
    Upload& u = uploads_[key];
    if (u.texture) SDL_DestroyTexture(u.texture);
    u.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    u.version = texture.version();
    u.opaque = opaqueIn(pixels, nullptr);
    u.lastUsed = frames_;
    if (u.texture) SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    // A window draws from its uploads (software frames make copies from the pixels).
    if (u.texture && !software_) texture.releasePixels();
    return u.texture;
}

std::size_t Renderer::uploadedPixels() const {
    std::size_t n = 0;
    for (const auto& [key, u] : uploads_)
        if (u.texture) n += static_cast<std::size_t>(std::get<1>(key)) * static_cast<std::size_t>(std::get<2>(key));
    return n;
}

std::pair<int, int> Renderer::uploadSize(const Texture& texture, PixelRect src, float w, float h) {
    const int fw = texture.width();
    const int fh = texture.height();
    const float scale = std::max(std::fabs(w) / static_cast<float>(std::max(1, src.w)), std::fabs(h) / static_cast<float>(std::max(1, src.h)));
    // Never past the largest texture a GPU surely takes.
    const float most = 4096.0f / static_cast<float>(std::max({fw, fh, 1}));
    const float step = std::clamp(std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * 2.0f) / 2.0f), 1.0f / 64.0f, std::max(1.0f, most));
    if (step == 1.0f) return {fw, fh};
    return {std::max(1, static_cast<int>(std::ceil(static_cast<float>(fw) * step))), std::max(1, static_cast<int>(std::ceil(static_cast<float>(fh) * step)))};
}

Renderer::WholeAtScale Renderer::wholeAtScale(const Texture& texture, PixelRect src, float quadW, float quadH, int w, int h) {
    // The whole picture at the quad's scale (a whole picture drawn is the quad's size rounded);
    // the part is found at the scale that whole size gives, so that every copy cut from one
    // decode is cut alike.
    const int fw = std::max(1, texture.width());
    const int fh = std::max(1, texture.height());
    WholeAtScale out;
    out.w = std::max(1, static_cast<int>(std::lround(std::fabs(static_cast<double>(quadW)) * fw / std::max(1, src.w))));
    out.h = std::max(1, static_cast<int>(std::lround(std::fabs(static_cast<double>(quadH)) * fh / std::max(1, src.h))));
    const int cw = std::min(w, out.w);
    const int ch = std::min(h, out.h);
    out.at = {std::clamp(static_cast<int>(std::lround(static_cast<double>(src.x) * out.w / fw)), 0, out.w - cw),
              std::clamp(static_cast<int>(std::lround(static_cast<double>(src.y) * out.h / fh)), 0, out.h - ch), cw, ch};
    return out;
}

Renderer::ScaledKey Renderer::scaledKey(const Texture& texture, PixelRect src, int w, int h, const WholeAtScale& whole, std::uint32_t tint,
                                        int flip) {
    const bool cut = texture.scalable();
    return {texture.id(), src.x, src.y, src.w, src.h, w, h, cut ? whole.w : 0, cut ? whole.h : 0, tint, flip};
}

const Renderer::Scaled* Renderer::scaledCopy(const Texture& texture, PixelRect src, int w, int h, const WholeAtScale& whole, std::uint32_t tint,
                                             int flip) {
    const ScaledKey key = scaledKey(texture, src, w, h, whole, tint, flip);
    Scaled& s = scaled_[key];
    s.lastUsed = frames_;
    if (drawingLayer_ >= 0) layers_[drawingLayer_].copies.push_back(key);
    // The copy stands for the pixels: only a new copy needs them in memory.
    if (s.copy && s.version == texture.version()) return &s;
    if (tint != kUntinted) dropOtherTints(key);
    // A tinted copy drawn into a layer is of a resting renderer, not a step of a fade.
    if (tint != kUntinted && !s.copy && drawingLayer_ < 0) fresh_.push_back({key, frames_});
    s.copy.reset();
    s.version = texture.version();
    // Made on a worker thread for a gathered frame: taken when done.
    if (const auto p = pending_.find(key); p != pending_.end()) {
        const auto [group, index] = p->second;
        pending_.erase(p);
        waitForGroup(group);
        CopyGroup& g = groups_[group];
        keepGroup(g);
        if ((s.copy = std::move(g.copies[index].copy))) return &s;
    }
    // Vector art is drawn from its file at the scale shown (the whole picture, cut to the part
    // shown); other pictures are scaled from their pixels.
    if (texture.scalable()) {
        if (SDL_Surface* from = texture.surfaceAt(whole.w, whole.h)) {
            ++newSizes_;
            if (sharesDecode(w, h, tint, flip, whole.at)) s.copy = SpriteCopy::shareTopLeft(from, w, h);
            else s.copy = SpriteCopy::adopt(cutCopy(from, {whole.at.x, whole.at.y, whole.at.w, whole.at.h}, w, h, tint, flip));
            return s.copy ? &s : nullptr;
        }
    }
    SDL_Surface* from = texture.surface();
    if (!from) {
        scaled_.erase(key);
        return nullptr;
    }
    // One pixel stretched (a plain colour, a dialog's shade over the whole screen): every pixel
    // of the copy is that pixel tinted, so one row of it stands for all.
    const bool plain = src.w == 1 && src.h == 1;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, plain ? 1 : h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!to) return nullptr;
    bool ok = true;
    if (plain) {
        const std::uint32_t p = tinted(texture.pixel(src.x, src.y), tint);
        SDL_FillRect(to, nullptr, SDL_MapRGBA(to->format, p >> 24, (p >> 16) & 0xffu, (p >> 8) & 0xffu, p & 0xffu));
    } else {
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(from, &mode);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_Rect sr{src.x, src.y, src.w, src.h};
        SDL_Rect dr{0, 0, w, h};
        ok = SDL_BlitScaled(from, &sr, to, &dr) == 0;
        SDL_SetSurfaceBlendMode(from, mode);
        if (ok && tint != kUntinted) modulate(to, tint);
        if (ok) mirror(to, flip);
    }
    if (!ok) {
        SDL_FreeSurface(to);
        return nullptr;
    }
    s.copy = plain ? SpriteCopy::adoptRepeatedRow(to, h) : SpriteCopy::adopt(to);
    return s.copy ? &s : nullptr;
}

void Renderer::gather(const Texture& texture, PixelRect src, int w, int h, const WholeAtScale& whole, std::uint32_t tint, int flip) {
    const ScaledKey key = scaledKey(texture, src, w, h, whole, tint, flip);
    if (pending_.contains(key)) return;
    if (const auto found = scaled_.find(key); found != scaled_.end() && found->second.copy && found->second.version == texture.version())
        return;
    // Groups in the order the frame first draws from them, which is the order workers take them.
    // Those already handed to workers take no more copies.
    auto g = std::find_if(groups_.begin() + static_cast<std::ptrdiff_t>(firstGroups_), groups_.end(), [&](const CopyGroup& c) {
        return c.texture == &texture && c.wholeW == whole.w && c.wholeH == whole.h;
    });
    if (g == groups_.end()) {
        groups_.push_back({});
        g = groups_.end() - 1;
        g->texture = &texture;
        g->wholeW = whole.w;
        g->wholeH = whole.h;
    }
    pending_[key] = {static_cast<std::size_t>(g - groups_.begin()), g->copies.size()};
    g->copies.push_back({key, whole.at, w, h, tint, flip, nullptr});
}

void Renderer::gatherUpload(const Texture& texture, std::pair<int, int> size) {
    const UploadKey key{texture.id(), size.first, size.second};
    if (size.first == texture.width() && size.second == texture.height()) return;
    if (pendingUploads_.contains(key)) return;
    if (const auto found = uploads_.find(key); found != uploads_.end() && found->second.texture && found->second.version == texture.version())
        return;
    groups_.push_back({});
    groups_.back().texture = &texture;
    groups_.back().wholeW = size.first;
    groups_.back().wholeH = size.second;
    pendingUploads_[key] = groups_.size() - 1;
}

void Renderer::makeGroup(CopyGroup& g) {
    SDL_Surface* whole = g.held;
    if (!whole && g.decode) {
        g.made = g.decode->run();
        if (g.made) g.content = g.decode->contentIn(g.made);
        whole = g.made;
    }
    if (!whole) return;
    for (CopyJob& job : g.copies) {
        // The picture this job decoded, drawn as it is or cropped, is shared with its texture,
        // not copied.
        if (g.made && sharesDecode(job.w, job.h, job.tint, job.flip, job.at)) job.copy = SpriteCopy::shareTopLeft(g.made, job.w, job.h);
        else job.copy = SpriteCopy::adopt(cutCopy(whole, {job.at.x, job.at.y, job.at.w, job.at.h}, job.w, job.h, job.tint, job.flip));
    }
}

void Renderer::keepGroup(CopyGroup& g) {
    if (g.kept) return;
    g.kept = true;
    if (g.made) g.texture->keepAt(g.wholeW, g.wholeH, g.made, g.content);
    g.made = nullptr;
}

void Renderer::dropOtherTints(const ScaledKey& key) {
    // Keys that differ only in tint and flip lie together in the map, from the lowest tint on.
    ScaledKey from = key;
    std::get<9>(from) = 0;
    std::get<10>(from) = std::numeric_limits<int>::min();
    const auto sameBase = [&](const ScaledKey& k) {
        return std::tie(std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k), std::get<5>(k), std::get<6>(k),
                        std::get<7>(k), std::get<8>(k)) ==
               std::tie(std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key), std::get<5>(key),
                        std::get<6>(key), std::get<7>(key), std::get<8>(key));
    };
    for (auto it = scaled_.lower_bound(from); it != scaled_.end() && sameBase(it->first);) {
        if (std::get<9>(it->first) != kUntinted && it->first != key && it->second.lastUsed + 1 < frames_) it = scaled_.erase(it);
        else ++it;
    }
}

void Renderer::dropScaled() {
    scaled_.clear();
    fresh_.clear();
}

void Renderer::dropUnusedScaled() {
    // What a layer shown lately holds was drawn as long as it is shown.
    for (auto& [slot, layer] : layers_) {
        if (frames_ - layer.lastShown >= kScaledKeepFrames) continue;
        for (const ScaledKey& key : layer.copies)
            if (auto it = scaled_.find(key); it != scaled_.end()) it->second.lastUsed = std::max(it->second.lastUsed, layer.lastShown);
        for (const UploadKey& key : layer.uploads)
            if (auto it = uploads_.find(key); it != uploads_.end()) it->second.lastUsed = std::max(it->second.lastUsed, layer.lastShown);
    }
    const auto unused = [this](const auto& entry) { return frames_ - entry.second.lastUsed >= kScaledKeepFrames; };
    std::erase_if(scaled_, unused);
    std::erase_if(uploads_, [&](const auto& entry) {
        if (!unused(entry)) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(tintedGlyphs_, unused);
#if defined(__GLIBC__)
    // What small copies leave between pieces still in use is handed back now and then.
    if (software_) malloc_trim(0);
#endif
}

void Renderer::dropGlyphs() {
    for (auto& [key, g] : glyphs_) {
        if (g.texture) SDL_DestroyTexture(g.texture);
        SDL_FreeSurface(g.white);
        SDL_FreeSurface(g.pixels);
    }
    glyphs_.clear();
    tintedGlyphs_.clear();
    freshGlyphs_.clear();
}

void Renderer::drawTexture(const Texture& texture, PixelRect src, const QuadDraw& q) {
    if (q.tint.a <= 0.0f) return;
    const SDL_Color c = sdlColor(q.tint);
    const SDL_Rect s{src.x, src.y, src.w, src.h};
    const SDL_FRect d{q.dst.x, q.dst.y, q.dst.w, q.dst.h};
    const SDL_FPoint center{q.center.x, q.center.y};
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    if (software_ && q.angleClockwise == 0.0f) {
        // Software: pixel edges rounded from the quad's edges, so quads that meet leave no
        // seam; a copy at that size, tint and flip drawn 1:1 onto the frame (see SpriteCopy).
        const int x0 = static_cast<int>(std::lround(q.dst.x));
        const int y0 = static_cast<int>(std::lround(q.dst.y));
        const int x1 = static_cast<int>(std::lround(q.dst.x + q.dst.w));
        const int y1 = static_cast<int>(std::lround(q.dst.y + q.dst.h));
        if (x1 <= x0 || y1 <= y0) return;
        // White at some alpha (a fade, a pulse) is drawn from the untinted copy with that alpha
        // multiplied in as it is drawn, to the bytes a copy in that tint would give; other
        // tints have copies of their own.
        const std::uint32_t fullTint = tintBytes(c);
        const bool alphaOnly = (fullTint >> 8) == 0xffffffu;
        const std::uint32_t tint = alphaOnly ? kUntinted : fullTint;
        const auto alpha = static_cast<std::uint8_t>(alphaOnly ? fullTint & 0xffu : 255u);
        const WholeAtScale whole = texture.scalable() ? wholeAtScale(texture, src, q.dst.w, q.dst.h, x1 - x0, y1 - y0) : WholeAtScale{};
        if (gathering_) {
            if (texture.scalable()) gather(texture, src, x1 - x0, y1 - y0, whole, tint, flip);
            return;
        }
        if (const Scaled* copy = scaledCopy(texture, src, x1 - x0, y1 - y0, whole, tint, flip)) {
            // What the SDL renderer was given before is drawn first.
            SDL_RenderFlush(renderer_);
            const PixelRect clip = clipRect();
            copy->copy->drawOnto(surface_, x0, y0, SDL_Rect{clip.x, clip.y, clip.w, clip.h}, alpha);
        }
        return;
    }
    // Vector art goes up at about the size it is drawn at, the rest at its own.
    const std::pair<int, int> size =
        texture.scalable() && !software_ ? uploadSize(texture, src, q.dst.w, q.dst.h) : std::pair<int, int>{texture.width(), texture.height()};
    if (gathering_) {
        if (texture.scalable() && !software_) gatherUpload(texture, size);
        return;
    }
    SDL_Texture* t = upload(texture, size);
    if (!t) return;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The source rectangle in the upload's pixels.
    const float kx = static_cast<float>(size.first) / static_cast<float>(std::max(1, texture.width()));
    const float ky = static_cast<float>(size.second) / static_cast<float>(std::max(1, texture.height()));
    const SDL_Rect su{static_cast<int>(std::lround(static_cast<float>(s.x) * kx)), static_cast<int>(std::lround(static_cast<float>(s.y) * ky)),
                      std::max(1, static_cast<int>(std::lround(static_cast<float>(s.w) * kx))),
                      std::max(1, static_cast<int>(std::lround(static_cast<float>(s.h) * ky)))};
    if (q.angleClockwise == 0.0f && flip == 0)
        SDL_RenderCopyF(renderer_, t, &su, &d);
    else
        SDL_RenderCopyExF(renderer_, t, &su, &d, q.angleClockwise, &center, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawSprite(const Sprite& sprite, const QuadDraw& quad) {
    // A window lets the pixels go once uploaded: what the world layer reads of them (the clear
    // margins) is found first.
    if (!software_) sprite.contentRect();
    if (sprite.texture()) drawTexture(*sprite.texture(), sprite.rect(), quad);
    if (sprite.isPlaceholder()) drawPlaceholderLabel(sprite, quad);
}

void Renderer::drawPlaceholderLabel(const Sprite& sprite, const QuadDraw& q) {
    if (q.dst.w < 12.0f || q.dst.h < 8.0f) return;
    TextLayoutParams p;
    p.text = sprite.name();
    p.richText = false;
    p.fontSize = std::clamp(q.dst.h / 6.0f, 8.0f, 18.0f);
    p.color = Color{1, 1, 1, q.tint.a};
    p.boxWidth = q.dst.w - 4.0f;
    p.boxHeight = q.dst.h - 4.0f;
    p.alignment = TextAnchor::MiddleCenter;
    drawText(TextLayout::layout(p), {q.dst.x + 2.0f, q.dst.y + 2.0f});
}

void Renderer::fillRect(ScreenRect r, Color color) {
    if (gathering_) return;
    const SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect d{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &d);
}

void Renderer::outlineRect(ScreenRect r, Color color) {
    if (gathering_) return;
    const SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect d{r.x, r.y, r.w, r.h};
    SDL_RenderDrawRectF(renderer_, &d);
}

void Renderer::drawPolyline(const std::vector<Vec2>& pts, float width, Color color) {
    if (gathering_ || pts.size() < 2 || color.a <= 0.0f) return;
    const SDL_Color c = sdlColor(color);
    if (width <= 1.0f) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        for (std::size_t i = 1; i < pts.size(); ++i)
            SDL_RenderDrawLineF(renderer_, pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
        return;
    }
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const float half = width / 2.0f;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Vec2 a = pts[i - 1];
        const Vec2 b = pts[i];
        const Vec2 d = b - a;
        const float len = d.length();
        if (len <= 0.0f) continue;
        const Vec2 n{-d.y / len * half, d.x / len * half};
        const int base = static_cast<int>(v.size());
        for (Vec2 p : {a + n, a - n, b - n, b + n}) v.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (!v.empty()) SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::fillCircle(Vec2 center, float radius, Color color) {
    if (gathering_ || radius <= 0.0f || color.a <= 0.0f) return;
    const SDL_Color c = sdlColor(color);
    const int segments = std::clamp(static_cast<int>(radius), 8, 48);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.push_back(SDL_Vertex{SDL_FPoint{center.x, center.y}, c, SDL_FPoint{0, 0}});
    for (int i = 0; i <= segments; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(segments) * 6.2831853f;
        v.push_back(SDL_Vertex{SDL_FPoint{center.x + std::cos(a) * radius, center.y + std::sin(a) * radius}, c, SDL_FPoint{0, 0}});
        if (i > 0) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// A glyph as the font renders it, white with alpha; software renderers keep its pixels as RGBA32
// for copies, as it is and in each colour, drawn straight onto the frame.
Renderer::Glyph Renderer::makeGlyph(Font* font, char32_t cp) {
    Glyph g;
    SDL_Surface* s = font->renderGlyph(cp);
    if (!s) return g;
    g.w = s->w;
    g.h = s->h;
    g.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!g.pixels) {
        SDL_FreeSurface(s);
        return g;
    }
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    g.white = s;
    return g;
}

std::unique_ptr<SpriteCopy> Renderer::tintedGlyphCopy(const Glyph& g, std::uint32_t tint) {
    if (!g.pixels) return nullptr;
    // Copied row by row: blitting would set up the glyph's own blit map, and glyph jobs on
    // other threads may be copying from the same glyph.
    SDL_Surface* copy = cutCopy(g.pixels, {0, 0, g.pixels->w, g.pixels->h}, g.pixels->w, g.pixels->h, tint, 0);
    return SpriteCopy::adopt(copy);
}

const Renderer::Glyph* Renderer::glyph(Font* font, char32_t cp) {
    const auto key = std::make_tuple(static_cast<const Font*>(font), cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.drawable() ? &it->second : nullptr;
    if (!glyphJobs_.empty()) {
        takeGlyphs(font);
        if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.drawable() ? &it->second : nullptr;
    }
    Glyph g;
    if (software_) {
        g = makeGlyph(font, cp);
    } else if (SDL_Surface* s = font->renderGlyph(cp)) {
        g.texture = SDL_CreateTextureFromSurface(renderer_, s);
        g.w = s->w;
        g.h = s->h;
        SDL_FreeSurface(s);
        if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    }
    auto& slot = glyphs_[key] = std::move(g);
    return slot.drawable() ? &slot : nullptr;
}

const SpriteCopy* Renderer::tintedGlyph(Font* font, char32_t cp, const Glyph& g, std::uint32_t tint) {
    const TintedGlyphKey key{font, cp, tint};
    if (!glyphJobs_.empty() && !tintedGlyphs_.contains(key)) takeGlyphs(font);
    auto [it, made] = tintedGlyphs_.try_emplace(key);
    TintedGlyph& t = it->second;
    t.lastUsed = frames_;
    if (made) {
        freshGlyphs_.push_back({key, frames_});
        t.copy = tintedGlyphCopy(g, tint);
    }
    return t.copy.get();
}

void Renderer::gatherGlyphs(const TextLayoutResult& text, float alpha) {
    for (const LaidGlyph& lg : text.glyphs) {
        const SDL_Color c = sdlColor(Color{lg.color.r, lg.color.g, lg.color.b, lg.color.a * alpha});
        if (c.a == 0) continue;
        const std::uint32_t tint = tintBytes(c);
        const Font* font = lg.font;
        const auto key = std::make_tuple(font, lg.codepoint);
        const auto made = glyphs_.find(key);
        if (made != glyphs_.end() && !made->second.drawable()) continue;
        const bool needsTint = tint != kUntinted && !tintedGlyphs_.contains(TintedGlyphKey{font, lg.codepoint, tint});
        auto noted = gatheredGlyphs_.find(key);
        if (noted == gatheredGlyphs_.end()) {
            if (made != glyphs_.end() && !needsTint) continue;
            auto [job, added] = glyphJobOf_.try_emplace(font, glyphJobs_.size());
            if (added) glyphJobs_.push_back({lg.font, {}, false});
            GlyphJob& j = glyphJobs_[job->second];
            j.glyphs.push_back({});
            j.glyphs.back().codepoint = lg.codepoint;
            if (made != glyphs_.end()) j.glyphs.back().made = &made->second;
            noted = gatheredGlyphs_.emplace(key, j.glyphs.size() - 1).first;
        }
        GlyphWork& work = glyphJobs_[glyphJobOf_[font]].glyphs[noted->second];
        if (needsTint && std::find(work.tints.begin(), work.tints.end(), tint) == work.tints.end()) work.tints.push_back(tint);
    }
}

void Renderer::makeGlyphs(std::size_t i) {
    GlyphJob& job = glyphJobs_[i];
    for (GlyphWork& work : job.glyphs) {
        if (!work.made) work.glyph = makeGlyph(job.font, work.codepoint);
        const Glyph& g = work.made ? *work.made : work.glyph;
        for (const std::uint32_t tint : work.tints) work.tinted.push_back(tintedGlyphCopy(g, tint));
    }
}

void Renderer::takeGlyphs(const Font* font) {
    const auto found = glyphJobOf_.find(font);
    if (found == glyphJobOf_.end()) return;
    GlyphJob& job = glyphJobs_[found->second];
    if (job.taken) return;
    job.taken = true;
    if (batch_) batch_->waitFor(glyphJobsFrom_ + found->second);
    else makeGlyphs(found->second);
    for (GlyphWork& work : job.glyphs) {
        if (!work.made) glyphs_.try_emplace(std::make_tuple(font, work.codepoint), std::move(work.glyph));
        for (std::size_t k = 0; k < work.tints.size() && k < work.tinted.size(); ++k) {
            const TintedGlyphKey key{job.font, work.codepoint, work.tints[k]};
            auto [it, made] = tintedGlyphs_.try_emplace(key);
            if (!made) continue;
            freshGlyphs_.push_back({key, frames_});
            it->second.copy = std::move(work.tinted[k]);
            it->second.lastUsed = frames_;
        }
    }
}

void Renderer::endGlyphs() {
    for (const GlyphJob& job : glyphJobs_) takeGlyphs(job.font);
    glyphJobs_.clear();
    glyphJobOf_.clear();
    gatheredGlyphs_.clear();
}

void Renderer::drawText(const TextLayoutResult& text, Vec2 origin, float alpha) {
    if (gathering_) {
        if (software_) gatherGlyphs(text, alpha);
        return;
    }
    bool flushed = false;
    for (const LaidGlyph& lg : text.glyphs) {
        const Glyph* g = glyph(lg.font, lg.codepoint);
        if (!g) continue;
        const SDL_Color c = sdlColor(Color{lg.color.r, lg.color.g, lg.color.b, lg.color.a * alpha});
        if (c.a == 0) continue;
        const SDL_FRect d{origin.x + lg.x, origin.y + lg.y, static_cast<float>(g->w), static_cast<float>(g->h)};
        const std::uint32_t tint = tintBytes(c);
        if (software_) {
            // The glyph in its colour drawn 1:1 onto the frame, where SDL's software renderer
            // puts a copy at those coordinates: cut toward zero.
            const SpriteCopy* copy = tint == kUntinted ? nullptr : tintedGlyph(lg.font, lg.codepoint, *g, tint);
            if (tint != kUntinted && !copy) continue;
            // What the SDL renderer was given before is drawn first.
            if (!flushed) SDL_RenderFlush(renderer_);
            flushed = true;
            const PixelRect clip = clipRect();
            const SDL_Rect inside{clip.x, clip.y, clip.w, clip.h};
            if (copy) {
                copy->drawOnto(surface_, static_cast<int>(d.x), static_cast<int>(d.y), inside);
                continue;
            }
            // White: SDL's own blit of it, whose blending from the font's pixel order differs
            // from a copy's.
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_Rect was;
            SDL_GetClipRect(surface_, &was);
            SDL_SetClipRect(surface_, &inside);
            SDL_Rect at{static_cast<int>(d.x), static_cast<int>(d.y), g->w, g->h};
            SDL_BlitSurface(g->white, nullptr, surface_, &at);
            SDL_SetClipRect(surface_, &was);
            continue;
        }
        SDL_SetTextureColorMod(g->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(g->texture, c.a);
        SDL_RenderCopyF(renderer_, g->texture, nullptr, &d);
    }
}

void Renderer::setClip(std::optional<ScreenRect> clip) {
    if (gathering_) return;
    if (!clip) {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->w));
    const int y1 = static_cast<int>(std::ceil(clip->y + clip->h));
    // An empty clip must hide everything, but SDL reads a 0-size rect as "no clip".
    if (x1 <= x0 || y1 <= y0) {
        clip_ = PixelRect{0, 0, 0, 0};
        const SDL_Rect off{-10, -10, 1, 1};
        SDL_RenderSetClipRect(renderer_, &off);
        return;
    }
    clip_ = PixelRect{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

PixelRect Renderer::clipRect() const {
    if (clip_) return *clip_;
    return PixelRect{0, 0, surface_ ? surface_->w : 0, surface_ ? surface_->h : 0};
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

bool Renderer::beginLayer(int slot, Color background) {
    if (gathering_ || drawingLayer_ >= 0) return false;
    Layer& l = layers_[slot];
    l.copies.clear();
    l.uploads.clear();
    l.lastShown = frames_;
    if (software_) {
        // Drawn on the frame's own surface with the layer's pixels in place of the screen's, so
        // that every way of drawing reaches it.
        if (!surface_ || !screenPixels_) return false;
        prepareLayer(slot);
        l.w = surface_->w;
        l.h = surface_->h;
        SDL_RenderFlush(renderer_);
        surface_->pixels = l.pixels.data();
    } else {
        if (!SDL_RenderTargetSupported(renderer_)) return false;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (!l.texture || l.w != w || l.h != h) {
            if (l.texture) SDL_DestroyTexture(l.texture);
            l.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
            l.w = w;
            l.h = h;
            if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_NONE);
        }
        if (!l.texture || SDL_SetRenderTarget(renderer_, l.texture) != 0) return false;
    }
    drawingLayer_ = slot;
    clear(background);
    return true;
}

void Renderer::prepareLayer(int slot) {
    if (!software_ || !surface_) return;
    Layer& l = layers_[slot];
    const std::size_t bytes = static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h);
    if (l.pixels.size() != bytes) l.pixels.assign(bytes, 0);
}

void Renderer::endLayer() {
    if (drawingLayer_ < 0) return;
    if (software_) {
        SDL_RenderFlush(renderer_);
        surface_->pixels = screenPixels_;
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    drawingLayer_ = -1;
}

bool Renderer::drawLayer(int slot) {
    auto it = layers_.find(slot);
    if (gathering_ || it == layers_.end()) return false;
    Layer& l = it->second;
    l.lastShown = frames_;
    if (!software_) {
        if (!l.texture) return false;
        SDL_RenderCopy(renderer_, l.texture, nullptr, nullptr);
        return true;
    }
    if (l.pixels.empty() || !surface_ || l.w != surface_->w || l.h != surface_->h) return false;
    // Put over the screen as it is, inside the clip.
    SDL_RenderFlush(renderer_);
    const PixelRect c = clipRect();
    const int x0 = std::max(0, c.x);
    const int x1 = std::min(surface_->w, c.x + c.w);
    if (x1 <= x0) return true;
    for (int y = std::max(0, c.y); y < std::min(surface_->h, c.y + c.h); ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(surface_->pitch) + static_cast<std::size_t>(x0) * 4;
        std::memcpy(static_cast<std::uint8_t*>(surface_->pixels) + at, l.pixels.data() + at, static_cast<std::size_t>(x1 - x0) * 4);
    }
    return true;
}

void Renderer::dropLayers() {
    if (drawingLayer_ >= 0) endLayer();
    drawingLayer_ = -1;
    for (auto& [slot, l] : layers_) SDL_DestroyTexture(l.texture);
    layers_.clear();
}

std::vector<std::uint8_t> Renderer::readPixels() const {
    const int w = width();
    const int h = height();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0) out.clear();
    return out;
}

std::uint32_t Renderer::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    SDL_RenderFlush(renderer_);
    std::uint8_t p[4] = {0, 0, 0, 0};
    const SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0) return 0;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool Renderer::copyTo(SDL_Surface* target) const {
    if (!software_ || !surface_ || !target || drawingLayer_ >= 0) return false;
    SDL_RenderFlush(renderer_);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface_, &mode);
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    const bool ok = SDL_BlitSurface(surface_, nullptr, target, nullptr) == 0;
    SDL_SetSurfaceBlendMode(surface_, mode);
    return ok;
}

bool Renderer::savePng(const std::string& path) const {
    std::vector<std::uint8_t> px = readPixels();
    if (px.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), width(), height(), 32, width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::error("Could not write screenshot " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace eng

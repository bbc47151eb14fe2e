#include "platform/Texture.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_nextId{1};

std::atomic<std::uint64_t> g_decodes{0};

// Frames drawn so far; file pixels are kept while a frame lately asked for them.
std::uint64_t g_frame = 1;
constexpr std::uint64_t kIdleFrames = 120;
constexpr std::uint64_t kSweepEvery = 30;

// File-read textures whose pixels are in memory (main thread only, as drawing is). Never
// destroyed: textures kept by other statics end after it at exit.
std::vector<const Texture*>& decodedFiles() {
    static auto* list = new std::vector<const Texture*>();
    return *list;
}

SDL_Surface* makeSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w > 0 ? w : 1, h > 0 ? h : 1, 32, SDL_PIXELFORMAT_RGBA32);
}

SDL_Surface* toRgba(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

struct Size {
    int w = 0;
    int h = 0;
    bool vector = false; // SVG: drawn from the file at any size
};

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A whole number of pixels ("180", "180px"); other lengths (units, fractions, percentages)
// are left to the decoder.
std::optional<int> wholePixels(std::string_view v) {
    if (v.ends_with("px")) v.remove_suffix(2);
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return std::nullopt;
    return n;
}

// The attributes of an SVG's root element as they stand in the text.
struct RootAttribute {
    std::string_view name;
    std::string_view value;
    std::size_t begin = 0; // the attribute's first character in the text
    std::size_t end = 0;   // past its closing quote
};

// The attributes of the tag that runs from `start` (past its name) to `close` (its '>'), up to
// the first one that cannot be read; false when one cannot (a closing "/" is no attribute).
bool readAttributes(std::string_view text, std::size_t start, std::size_t close, std::vector<RootAttribute>& out) {
    std::size_t i = start;
    const auto space = [&](std::size_t k) { return std::isspace(static_cast<unsigned char>(text[k])) != 0; };
    while (i < close) {
        while (i < close && space(i)) ++i;
        if (i >= close || (text[i] == '/' && i + 1 == close)) return true;
        const std::size_t nameStart = i;
        while (i < close && text[i] != '=' && !space(i)) ++i;
        const std::string_view name = text.substr(nameStart, i - nameStart);
        while (i < close && space(i)) ++i;
        if (i >= close || text[i] != '=') return false;
        ++i;
        while (i < close && space(i)) ++i;
        if (i >= close || (text[i] != '"' && text[i] != '\'')) return false;
        const char quote = text[i++];
        const std::size_t valueEnd = text.find(quote, i);
        if (valueEnd == std::string_view::npos || valueEnd > close) return false;
        out.push_back({name, text.substr(i, valueEnd - i), nameStart, valueEnd + 1});
        i = valueEnd + 1;
    }
    return true;
}

// Where the root element's attributes start (after "<svg"), and its attributes up to the
// first one that cannot be read; nullopt when the text has no root element.
std::optional<std::size_t> svgRootAttributes(std::string_view text, std::vector<RootAttribute>& out) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::size_t start = open + 4;
    readAttributes(text, start, close, out);
    return start;
}

// The width and height attributes of an SVG's root element, as the decoder sizes the picture
// by them.
std::optional<Size> svgSize(std::string_view text) {
    std::vector<RootAttribute> attributes;
    if (!svgRootAttributes(text, attributes)) return std::nullopt;
    std::optional<int> w, h;
    for (const RootAttribute& a : attributes) {
        if (a.name == "width") w = wholePixels(a.value);
        else if (a.name == "height") h = wholePixels(a.value);
    }
    if (!w || !h) return std::nullopt;
    return Size{*w, *h};
}

// The SVG text with its root sized w x h and its view box stretched over all of it, so the
// decoder draws the picture as it shows at that size: anti-aliased at the drawn size rather
// than sampled from the full-size pixels. `native` is the size the header gives.
std::optional<std::string> svgSizedTo(std::string_view text, int w, int h, Size native) {
    std::vector<RootAttribute> attributes;
    const std::optional<std::size_t> start = svgRootAttributes(text, attributes);
    if (!start) return std::nullopt;
    std::string out(text.substr(0, *start));
    out += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"";
    const bool viewBox = std::any_of(attributes.begin(), attributes.end(), [](const RootAttribute& a) { return a.name == "viewBox"; });
    if (!viewBox) out += " viewBox=\"0 0 " + std::to_string(native.w) + " " + std::to_string(native.h) + "\"";
    std::size_t at = *start;
    for (const RootAttribute& a : attributes) {
        if (a.name != "width" && a.name != "height" && a.name != "preserveAspectRatio") continue;
        out += text.substr(at, a.begin - at);
        at = a.end;
    }
    out += text.substr(at);
    return out;
}

// SDL_image's SVG reader closes every circle, ellipse and rounded rectangle with a line from
// its last point back to its first, which is the same point, and flattens that empty curve by
// halving it to its full depth: about 2,000 calls, some 20 µs a shape whatever the size it is
// drawn at, which is most of what a small picture costs. The same outline written as a path
// that is left open fills the very same pixels (a fill closes itself, and no point of the
// outline changes), so filled shapes are handed over that way. Stroked shapes (a stroke shows
// where a path is closed) and anything not plainly written are left as they are.
namespace outline {

// A number as the reader takes it: a plain decimal, read as it reads one.
std::optional<float> plainNumber(std::string_view v) {
    std::size_t i = 0;
    double sign = 1.0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) sign = v[i++] == '-' ? -1.0 : 1.0;
    const auto digits = [&](long long& out) {
        const std::size_t from = i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9' && i - from < 15) out = out * 10 + (v[i++] - '0');
        return i - from;
    };
    long long whole = 0, fraction = 0;
    const std::size_t wholeDigits = digits(whole);
    std::size_t fractionDigits = 0;
    if (i < v.size() && v[i] == '.') {
        ++i;
        fractionDigits = digits(fraction);
    }
    if (i != v.size() || (wholeDigits == 0 && fractionDigits == 0)) return std::nullopt;
    double value = static_cast<double>(whole);
    if (fractionDigits > 0) value += static_cast<double>(fraction) / std::pow(10.0, static_cast<double>(fractionDigits));
    return static_cast<float>(value * sign);
}

// Written so that the reader takes it back as the same float.
void appendNumber(std::string& out, float v) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec == std::errc()) out.append(buf, end);
    else out += '0';
}

struct Pen {
    std::string& d;
    float x = 0.0f;
    float y = 0.0f;
    void point(float px, float py) {
        d += ' ';
        appendNumber(d, px);
        d += ' ';
        appendNumber(d, py);
    }
    void move(float px, float py) {
        d += 'M';
        point(px, py);
        x = px;
        y = py;
    }
    // A line that goes nowhere would cost as the closing one does, and draws nothing.
    void line(float px, float py) {
        if (px == x && py == y) return;
        d += " L";
        point(px, py);
        x = px;
        y = py;
    }
    void curve(float x1, float y1, float x2, float y2, float px, float py) {
        d += " C";
        point(x1, y1);
        point(x2, y2);
        point(px, py);
        x = px;
        y = py;
    }
};

// The reader's constant for a quarter circle as cubic curves.
constexpr float kKappa = 0.5522847493f;

// The geometry of a circle, ellipse or rounded rectangle as path data, with the reader's own
// arithmetic; nullopt for a shape it would not draw, a plain rectangle (which costs nothing
// to close) or a value that is not a plain number.
std::optional<std::string> pathOf(std::string_view name, const std::vector<RootAttribute>& geometry) {
    // The last one given counts, as the reader reads them in order.
    const auto value = [&](std::string_view key, float fallback) -> std::optional<float> {
        std::optional<float> v = fallback;
        for (const RootAttribute& a : geometry)
            if (a.name == key) v = plainNumber(a.value);
        return v;
    };
    std::string d;
    Pen pen{d};
    if (name == "circle" || name == "ellipse") {
        const std::optional<float> cx = value("cx", 0.0f), cy = value("cy", 0.0f);
        std::optional<float> rx, ry;
        if (name == "circle") rx = ry = value("r", 0.0f);
        else {
            rx = value("rx", 0.0f);
            ry = value("ry", 0.0f);
        }
        if (!cx || !cy || !rx || !ry) return std::nullopt;
        const float x = *cx, y = *cy, a = std::fabs(*rx), b = std::fabs(*ry);
        if (!(a > 0.0f) || !(b > 0.0f)) return std::nullopt;
        pen.move(x + a, y);
        pen.curve(x + a, y + b * kKappa, x + a * kKappa, y + b, x, y + b);
        pen.curve(x - a * kKappa, y + b, x - a, y + b * kKappa, x - a, y);
        pen.curve(x - a, y - b * kKappa, x - a * kKappa, y - b, x, y - b);
        pen.curve(x + a * kKappa, y - b, x + a, y - b * kKappa, x + a, y);
        return d;
    }
    const std::optional<float> ox = value("x", 0.0f), oy = value("y", 0.0f), ow = value("width", 0.0f), oh = value("height", 0.0f);
    // A radius not given is -1 to the reader; one given is taken as its size.
    const auto radius = [&](std::string_view key) -> std::optional<float> {
        const std::optional<float> r = value(key, -1.0f);
        const bool given = std::any_of(geometry.begin(), geometry.end(), [&](const RootAttribute& a) { return a.name == key; });
        return r && given ? std::optional<float>(std::fabs(*r)) : r;
    };
    const std::optional<float> orx = radius("rx"), ory = radius("ry");
    if (!ox || !oy || !ow || !oh || !orx || !ory) return std::nullopt;
    const float x = *ox, y = *oy, w = *ow, h = *oh;
    float rx = *orx, ry = *ory;
    if (rx < 0.0f && ry > 0.0f) rx = ry;
    if (ry < 0.0f && rx > 0.0f) ry = rx;
    if (rx < 0.0f) rx = 0.0f;
    if (ry < 0.0f) ry = 0.0f;
    if (rx > w / 2.0f) rx = w / 2.0f;
    if (ry > h / 2.0f) ry = h / 2.0f;
    if (w == 0.0f || h == 0.0f || rx < 0.00001f || ry < 0.0001f) return std::nullopt;
    const float c = 1 - kKappa;
    pen.move(x + rx, y);
    pen.line(x + w - rx, y);
    pen.curve(x + w - rx * c, y, x + w, y + ry * c, x + w, y + ry);
    pen.line(x + w, y + h - ry);
    pen.curve(x + w, y + h - ry * c, x + w - rx * c, y + h, x + w - rx, y + h);
    pen.line(x + rx, y + h);
    pen.curve(x + rx * c, y + h, x, y + h - ry * c, x, y + h - ry);
    pen.line(x, y + ry);
    pen.curve(x, y + ry * c, x + rx * c, y, x + rx, y);
    return d;
}

bool strokes(const std::vector<RootAttribute>& attributes) {
    return std::any_of(attributes.begin(), attributes.end(), [](const RootAttribute& a) {
        return a.name.starts_with("stroke") || a.name == "style" || a.name == "class";
    });
}

bool geometryOf(std::string_view name, std::string_view attribute) {
    static constexpr std::string_view kCircle[] = {"cx", "cy", "r"};
    static constexpr std::string_view kEllipse[] = {"cx", "cy", "rx", "ry"};
    static constexpr std::string_view kRect[] = {"x", "y", "width", "height", "rx", "ry"};
    const auto in = [&](const auto& list) { return std::find(std::begin(list), std::end(list), attribute) != std::end(list); };
    return name == "circle" ? in(kCircle) : name == "ellipse" ? in(kEllipse) : in(kRect);
}

bool paintOnly(std::string_view attribute) {
    static constexpr std::string_view kPaint[] = {"fill", "fill-opacity", "fill-rule", "opacity", "transform", "id"};
    return std::find(std::begin(kPaint), std::end(kPaint), attribute) != std::end(kPaint);
}

} // namespace outline

// The SVG text with its filled circles, ellipses and rounded rectangles written as open paths
// (see above); the text itself when there are none or it holds what this does not follow.
std::string svgWithOpenOutlines(std::string text) {
    for (const std::string_view unfollowed : {"<defs", "<use", "<style", "<symbol", "<![CDATA["})
        if (text.find(unfollowed) != std::string::npos) return text;
    std::string out;
    std::vector<bool> strokedGroups; // open <svg> and <g> elements, and whether they stroke
    std::size_t copied = 0;
    std::size_t at = 0;
    bool changed = false;
    while ((at = text.find('<', at)) != std::string::npos) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = text.find("-->", at);
            if (at == std::string::npos) return text;
            continue;
        }
        const std::size_t close = text.find('>', at);
        if (close == std::string::npos) return text;
        std::size_t nameEnd = at + 1;
        while (nameEnd < close && !std::isspace(static_cast<unsigned char>(text[nameEnd])) && text[nameEnd] != '/') ++nameEnd;
        const std::string_view name = std::string_view(text).substr(at + 1, nameEnd - at - 1);
        const bool selfClosing = text[close - 1] == '/';
        std::vector<RootAttribute> attributes;
        const bool readable = readAttributes(text, nameEnd, close, attributes);
        if (name == "svg" || name == "g") {
            if (!selfClosing) strokedGroups.push_back(!readable || outline::strokes(attributes));
        } else if (name == "/svg" || name == "/g") {
            if (!strokedGroups.empty()) strokedGroups.pop_back();
        } else if ((name == "circle" || name == "ellipse" || name == "rect") && selfClosing && readable && !outline::strokes(attributes) &&
                   std::find(strokedGroups.begin(), strokedGroups.end(), true) == strokedGroups.end()) {
            std::vector<RootAttribute> geometry;
            std::string paint;
            bool plain = true;
            for (const RootAttribute& a : attributes) {
                if (outline::geometryOf(name, a.name)) geometry.push_back(a);
                else if (outline::paintOnly(a.name)) (paint += ' ').append(text, a.begin, a.end - a.begin);
                else plain = false;
            }
            if (plain)
                if (const std::optional<std::string> d = outline::pathOf(name, geometry)) {
                    out.append(text, copied, at - copied);
                    out += "<path" + paint + " d=\"" + *d + "\"/>";
                    copied = close + 1;
                    changed = true;
                }
        }
        at = close + 1;
    }
    if (!changed) return text;
    out.append(text, copied, std::string::npos);
    return out;
}

// The whole file, read in one go (a stream's setup and a character-by-character copy cost more
// than a small picture's own reading).
std::optional<std::string> readFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    char buf[16384];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return text;
}

// A decoded surface of another size than promised, scaled to the promise.
SDL_Surface* fitTo(SDL_Surface* s, int w, int h) {
    if (!s || (s->w == w && s->h == h)) return s;
    SDL_Surface* fitted = makeSurface(w, h);
    if (fitted) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(s, nullptr, fitted, nullptr);
    }
    SDL_FreeSurface(s);
    return fitted;
}

bool isSvgPath(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

// The SVG file drawn at the size it gives, straight through SDL_image's SVG reader (which,
// unlike the readers it loads on demand, touches nothing shared, so any thread may call this).
SDL_Surface* loadSvgWhole(const std::string& path) {
    std::optional<std::string> text = readFile(path);
    if (!text) return nullptr;
    const std::string svg = svgWithOpenOutlines(std::move(*text));
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    return loaded;
}

// The SVG file drawn at w x h; nullptr when it cannot be read or decoded.
SDL_Surface* decodeSvgAt(const std::string& path, int w, int h, Size native) {
    ++g_decodes;
    const std::optional<std::string> text = readFile(path);
    if (!text) return nullptr;
    std::optional<std::string> sized = svgSizedTo(*text, w, h, native);
    if (!sized) return nullptr;
    const std::string svg = svgWithOpenOutlines(std::move(*sized));
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) loaded = toRgba(loaded);
    return fitTo(loaded, w, h);
}

// The file decoded at its own size, kept to the size its header promised (which sprites were
// cut from; what a decoder gives at another size is scaled to it, and `refitted` says so);
// nullptr when it cannot be decoded.
SDL_Surface* decodeWhole(const std::string& path, int w, int h, bool* refitted = nullptr) {
    ++g_decodes;
    SDL_Surface* s = toRgba(isSvgPath(path) ? loadSvgWhole(path) : IMG_Load(path.c_str()));
    if (s && (s->w != w || s->h != h)) {
        if (refitted) *refitted = true;
        s = fitTo(s, w, h);
    }
    return s;
}

std::size_t bytesOf(const SDL_Surface* s) { return s ? static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h) : 0; }

// The size a file decodes to, read from its header without decoding it.
std::optional<Size> headerSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char buf[4096];
    in.read(buf, sizeof buf);
    const auto n = static_cast<std::size_t>(in.gcount());
    const auto* u = reinterpret_cast<const unsigned char*>(buf);
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n >= 24 && std::memcmp(u, kPng, 8) == 0 && std::memcmp(u + 12, "IHDR", 4) == 0) {
        const std::uint32_t w = be32(u + 16);
        const std::uint32_t h = be32(u + 20);
        if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
        return Size{static_cast<int>(w), static_cast<int>(h)};
    }
    if (isSvgPath(path))
        if (std::optional<Size> size = svgSize(std::string_view(buf, n))) return Size{size->w, size->h, true};
    return std::nullopt;
}

} // namespace

Texture::Texture(int width, int height) : Texture(makeSurface(width, height)) {
    if (surface_) SDL_memset(surface_->pixels, 0, static_cast<std::size_t>(surface_->pitch) * surface_->h);
}

Texture::Texture(SDL_Surface* adopted) : id_(g_nextId++), surface_(adopted) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    unlistDecoded();
    if (surface_) SDL_FreeSurface(surface_);
    for (const Drawn& d : drawn_) SDL_FreeSurface(d.surface);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    if (const std::optional<Size> size = headerSize(path)) {
        std::shared_ptr<Texture> t(new Texture(nullptr));
        t->width_ = size->w;
        t->height_ = size->h;
        t->path_ = path;
        t->scalable_ = size->vector;
        return t;
    }
    ++g_decodes;
    SDL_Surface* s = toRgba(IMG_Load(path.c_str()));
    if (!s) return nullptr;
    std::shared_ptr<Texture> t(new Texture(s));
    t->path_ = path;
    t->lastUse_ = g_frame;
    t->listDecoded();
    t->findContent(s);
    return t;
}

void Texture::listDecoded() const {
    if (listed_) return;
    decodedFiles().push_back(this);
    listed_ = true;
}

void Texture::unlistDecoded() const {
    if (!listed_) return;
    std::erase(decodedFiles(), this);
    listed_ = false;
}

SDL_Surface* Texture::surface() const {
    lastUse_ = g_frame;
    if (surface_ || path_.empty()) return surface_;
    bool refitted = false;
    SDL_Surface* s = decodeWhole(path_, width_, height_, &refitted);
    if (refitted) Log::warning("Image " + path_ + " decodes at another size than its header gives");
    if (!s) {
        Log::error("Image " + path_ + " could not be decoded");
        const_cast<Texture*>(this)->path_.clear();
        return nullptr;
    }
    surface_ = s;
    listDecoded();
    findContent(s);
    return surface_;
}

SDL_Surface* Texture::surfaceAt(int w, int h) const {
    if (!scalable() || w <= 0 || h <= 0) return nullptr;
    if (w == width_ && h == height_) return surface();
    for (Drawn& d : drawn_)
        if (d.w == w && d.h == h) {
            d.lastUse = g_frame;
            return d.surface;
        }
    SDL_Surface* s = decodeSvgAt(path_, w, h, Size{width_, height_, true});
    // The caller scales the full-size pixels instead (whose decode says what is wrong).
    if (!s) return nullptr;
    drawn_.push_back({w, h, s, g_frame});
    listDecoded();
    if (!content_) findContent(s);
    return s;
}

std::optional<PixelRect> Texture::contentBox() const { return content_; }

namespace {

// The part of `pixels` that is not fully clear, in the pixels of a picture `full` in size:
// exact when they are that size; else widened by one of their pixels on each side and rounded
// outwards, since an edge drawn at another size may show a pixel further out. Nothing clear
// at another size is taken as the whole picture.
PixelRect contentOf(SDL_Surface* pixels, Size full) {
    int left = pixels->w, right = 0, top = pixels->h, bottom = 0;
    if (SDL_MUSTLOCK(pixels)) SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        // A row's first and last pixels that show are all it tells: the rest is not read.
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        int first = 0;
        while (first < pixels->w && row[first * 4 + 3] == 0) ++first;
        if (first == pixels->w) continue;
        int last = pixels->w - 1;
        while (row[last * 4 + 3] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
    if (pixels->w == full.w && pixels->h == full.h)
        return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{0, 0, 0, 0};
    if (left >= right) return PixelRect{0, 0, full.w, full.h};
    const double sx = static_cast<double>(full.w) / pixels->w;
    const double sy = static_cast<double>(full.h) / pixels->h;
    const int x0 = std::max(0, static_cast<int>(std::floor((left - 1) * sx)));
    const int y0 = std::max(0, static_cast<int>(std::floor((top - 1) * sy)));
    const int x1 = std::min(full.w, static_cast<int>(std::ceil((right + 1) * sx)));
    const int y1 = std::min(full.h, static_cast<int>(std::ceil((bottom + 1) * sy)));
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace

void Texture::findContent(SDL_Surface* pixels) const {
    if (contentExact_ || !pixels || pixels->format->format != SDL_PIXELFORMAT_RGBA32) return;
    content_ = contentOf(pixels, Size{width_, height_});
    contentExact_ = pixels->w == width_ && pixels->h == height_;
}

SDL_Surface* Texture::heldAt(int w, int h) const {
    if (w == width_ && h == height_) return surface_;
    for (const Drawn& d : drawn_)
        if (d.w == w && d.h == h) return d.surface;
    return nullptr;
}

SDL_Surface* Texture::keepAt(int w, int h, SDL_Surface* pixels, std::optional<PixelRect> content) const {
    if (!pixels) return heldAt(w, h);
    if (w == width_ && h == height_) {
        // Its own size: its own pixels, as surface() decodes them.
        if (surface_ || path_.empty()) {
            SDL_FreeSurface(pixels);
            return surface_;
        }
        surface_ = pixels;
        lastUse_ = g_frame;
        listDecoded();
        findContent(pixels);
        return pixels;
    }
    for (Drawn& d : drawn_)
        if (d.w == w && d.h == h) {
            SDL_FreeSurface(pixels);
            d.lastUse = g_frame;
            return d.surface;
        }
    drawn_.push_back({w, h, pixels, g_frame});
    listDecoded();
    if (!content_ && content) content_ = content;
    return pixels;
}

std::optional<Texture::Decode> Texture::decodeAt(int w, int h) const {
    if (!scalable()) return std::nullopt;
    Decode d;
    d.path_ = path_;
    d.w_ = w;
    d.h_ = h;
    d.fullW_ = width_;
    d.fullH_ = height_;
    return d;
}

SDL_Surface* Texture::Decode::run() const {
    if (w_ <= 0 || h_ <= 0) return nullptr;
    if (w_ == fullW_ && h_ == fullH_) {
        // As surface() decodes it.
        ++g_decodes;
        return fitTo(toRgba(loadSvgWhole(path_)), w_, h_);
    }
    return decodeSvgAt(path_, w_, h_, Size{fullW_, fullH_, true});
}

PixelRect Texture::Decode::contentIn(SDL_Surface* pixels) const { return contentOf(pixels, Size{fullW_, fullH_, true}); }

void Texture::release() const {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void Texture::releaseDrawn() const {
    for (const Drawn& d : drawn_) SDL_FreeSurface(d.surface);
    drawn_.clear();
}

bool Texture::releasePixels() const {
    if (path_.empty() || (!surface_ && drawn_.empty())) return false;
    unlistDecoded();
    release();
    releaseDrawn();
    return true;
}

std::shared_ptr<Texture> Texture::fromEncoded(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = toRgba(IMG_Load_RW(rw, 1));
    if (!s) return nullptr;
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::fromImage(const HttpImage& image) {
    if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) return nullptr;
    auto t = std::make_shared<Texture>(image.width, image.height);
    if (!t->surface_) return nullptr;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(t->surface_->pixels) + static_cast<std::ptrdiff_t>(y) * t->surface_->pitch,
                    image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4, static_cast<std::size_t>(image.width) * 4);
    return t;
}

std::shared_ptr<Texture> Texture::solid(int width, int height, std::uint32_t rgba) {
    auto t = std::make_shared<Texture>(width, height);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) t->setPixel(x, y, rgba);
    return t;
}

std::uint32_t Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    SDL_Surface* s = surface();
    if (!s) return 0;
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture::setPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    SDL_Surface* s = surface();
    if (!s) return;
    if (!path_.empty()) {
        // Changed pixels are the picture now: no file stands for them.
        unlistDecoded();
        releaseDrawn();
        path_.clear();
        content_.reset();
        contentExact_ = false;
    }
    auto* p = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
    ++version_;
}

void Texture::frameDrawn() {
    if (++g_frame % kSweepEvery == 0) releaseIdle(kIdleFrames);
}

void Texture::releaseIdle(std::uint64_t frames) {
    const auto idle = [frames](std::uint64_t lastUse) { return g_frame - lastUse >= frames; };
    std::erase_if(decodedFiles(), [&](const Texture* t) {
        if (t->surface_ && idle(t->lastUse_)) t->release();
        std::erase_if(t->drawn_, [&](const Drawn& d) {
            if (!idle(d.lastUse)) return false;
            SDL_FreeSurface(d.surface);
            return true;
        });
        t->listed_ = t->surface_ || !t->drawn_.empty();
        return !t->listed_;
    });
}

std::size_t Texture::decodedFileCount() { return decodedFiles().size(); }

std::uint64_t Texture::fileDecodes() { return g_decodes.load(); }

std::size_t Texture::decodedFileBytes() {
    std::size_t bytes = 0;
    for (const Texture* t : decodedFiles()) {
        bytes += bytesOf(t->surface_);
        for (const Drawn& d : t->drawn_) bytes += bytesOf(d.surface);
    }
    return bytes;
}

} // namespace eng

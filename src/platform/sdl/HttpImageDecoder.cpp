/*
 * Turns PNG, JPEG or WebP bytes into tightly packed RGBA pixels. readHeader() first finds the
 * format and declared size from the raw bytes alone, and decode() checks that size against the
 * limits before SDL_image allocates anything for it. The decoded surface must match the declared
 * size; it is then converted and copied row by row. The output picture is written only after all
 * these checks have passed.
 */
#include "platform/sdl/HttpImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace eng {

namespace {

// Goes through unsigned char because a signed 0xFF would widen to 0xFFFFFFFF. The index is not
// checked here or in the readers below, so callers must check the size first.
std::uint32_t byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
// Bytes 01 02 give 0x0102, 258; littleEndian16() makes 0x0201, 513, of them.
std::uint32_t bigEndian16(std::string_view b, std::size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
std::uint32_t bigEndian32(std::string_view b, std::size_t i) { return bigEndian16(b, i) << 16 | bigEndian16(b, i + 2); }
std::uint32_t littleEndian16(std::string_view b, std::size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
std::uint32_t littleEndian24(std::string_view b, std::size_t i) { return littleEndian16(b, i) | byteAt(b, i + 2) << 16; }

using Header = HttpImageDecoder::Header;
using Format = HttpImageDecoder::Format;

Header header(Format format, std::uint32_t width, std::uint32_t height)
{
    // Beyond int: no picture the game takes, and no size worth carrying.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return {};
    return {format, static_cast<int>(width), static_cast<int>(height)};
}

Header pngHeader(std::string_view b)
{
    // Signature, then the first chunk, which must be IHDR: width and height come first in it.
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes: the signature takes 8, chunk length and type 4 each, width and height 4 each.
    if (b.size() < 24 || b.compare(0, 8, std::string_view(kSignature, 8)) != 0 || b.compare(12, 4, "IHDR") != 0)
        return {};
    return header(Format::Png, bigEndian32(b, 16), bigEndian32(b, 20));
}

Header jpegHeader(std::string_view b)
{
    if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return {};
    // Segments up to the first frame header (any SOF marker), which holds the size.
    std::size_t i = 2;
    // A marker and its length take four bytes, so both can be read.
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) return {};
        const std::uint32_t marker = byteAt(b, i + 1);
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2; // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return {}; // image data before any frame header
        const std::uint32_t length = bigEndian16(b, i + 2);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2) return {};
        // C4, C8 and CC lie within the range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After marker and length comes one byte of precision, then height, then width. With
            // the marker at 20, height is at 25 and width at 27, so 29 bytes are needed.
            if (length < 7 || i + 9 > b.size()) return {};
            return header(Format::Jpeg, bigEndian16(b, i + 7), bigEndian16(b, i + 5));
        }
        // The length leaves out the marker: a segment at 2 with length 16 ends before 20, where
        // the next one starts.
        i += 2 + length;
    }
    return {};
}

Header webpHeader(std::string_view b)
{
    // 30 bytes cover the furthest read of the three chunk kinds below, which ends at offset 29.
    if (b.size() < 30 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WEBP") != 0) return {};
    const std::string_view chunk = b.substr(12, 4);
    // Sizes are stored less one in 24 bits: bytes FF 00 00 mean 256.
    if (chunk == "VP8X") return header(Format::WebP, littleEndian24(b, 24) + 1, littleEndian24(b, 27) + 1);
    if (chunk == "VP8L") {
        if (byteAt(b, 20) != 0x2F) return {};
        const std::uint32_t bits = littleEndian16(b, 21) | littleEndian16(b, 23) << 16;
        // Two 14-bit fields, each less one, with the width lowest: 640x480 is stored as 639 and
        // 479.
        return header(Format::WebP, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (chunk == "VP8 ") {
        // These three bytes are the start code of a key frame, which alone carries a size.
        if (byteAt(b, 23) != 0x9D || byteAt(b, 24) != 0x01 || byteAt(b, 25) != 0x2A) return {};
        // The top two bits of each field are a scaling hint and not part of the size.
        return header(Format::WebP, littleEndian16(b, 26) & 0x3FFF, littleEndian16(b, 28) & 0x3FFF);
    }
    return {};
}

} // namespace

HttpImageDecoder::Header HttpImageDecoder::readHeader(std::string_view bytes)
{
    // The signatures exclude one another, so the order of the readers does not matter.
    for (auto read : {pngHeader, jpegHeader, webpHeader})
        if (Header h = read(bytes); h.format != Format::Unknown) return h;
    return {};
}

bool HttpImageDecoder::decode(std::string_view bytes, HttpImage& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty picture";
        return false;
    }
    const Header declared = readHeader(bytes);
    if (declared.format == Format::Unknown) {
        error = "not a PNG, JPEG or WebP picture";
        return false;
    }
    // A few bytes can declare a huge picture, so this comes before decoding. The product is taken
    // in long long, as two large sides could overflow an int.
    if (declared.width > kMaxSide || declared.height > kMaxSide ||
        static_cast<long long>(declared.width) * declared.height > kMaxPixels) {
        error = "picture declares " + std::to_string(declared.width) + "x" + std::to_string(declared.height) +
                ", more than " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
        return false;
    }
    // SDL reads straight from the caller's bytes without a copy, so they must last until the
    // picture is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read picture: ") + SDL_GetError();
        return false;
    }
    // The decoder of the format the header was read for, never another one's guess.
    SDL_Surface* loaded = declared.format == Format::Png    ? IMG_LoadPNG_RW(rw)
                          : declared.format == Format::Jpeg ? IMG_LoadJPG_RW(rw)
                                                            : IMG_LoadWEBP_RW(rw);
    // These loaders leave the stream open, so it is closed here for success and failure alike.
    SDL_RWclose(rw);
    if (!loaded) {
        error = std::string("cannot decode picture: ") + IMG_GetError();
        return false;
    }
    // The limits were checked on the declared size, so a picture of another size has not passed
    // them.
    if (loaded->w != declared.width || loaded->h != declared.height) {
        error = "picture decodes to another size than it declares";
        SDL_FreeSurface(loaded);
        return false;
    }
    // RGBA32 means the bytes lie as R, G, B, A on any byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert picture: ") + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // A surface row may be padded: at width 3 and pitch 16, 12 bytes are copied and 4 skipped.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + y * rowBytes, src + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace eng

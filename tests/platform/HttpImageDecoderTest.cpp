// Downloaded pictures: the size a picture declares is read from its first bytes, and one that
// declares too much is refused before anything the size of its pixels is made; pictures come
// down to the size their caller draws.
#include "platform/HttpImage.h"
#include "platform/headless/HttpClientHeadless.h"
#include "platform/sdl/HttpImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <cstring>
#include <string>

using namespace eng;
using Format = HttpImageDecoder::Format;

namespace {

std::string bigEndian(std::uint32_t v, int bytes)
{
    std::string out;
    // Starts with the highest of the requested bytes: 640 in 2 bytes gives 02 80. Bits above the
    // requested width are dropped.
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}
std::string littleEndian(std::uint32_t v, int bytes)
{
    std::string out;
    // Lowest byte first: 511 in 3 bytes gives FF 01 00.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

std::uint32_t crc32(const std::string& data)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        c ^= byte;
        // The bitwise form of the CRC that PNG uses. 0 - (c & 1) is all ones when the low bit is
        // set and zero otherwise, so the polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}
std::string chunk(const std::string& type, const std::string& data)
{
    // The length counts the data alone, while the checksum covers the type and the data.
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data + bigEndian(crc32(type + data), 4);
}
// A well-formed PNG start: signature and an IHDR for 8-bit RGBA, then whatever follows.
std::string pngDeclaring(std::uint32_t w, std::uint32_t h, const std::string& rest = {})
{
    // Explicit lengths are needed for literals holding zero bytes, which would otherwise end the
    // string early. The last five bytes are bit depth 8, colour type 6 (RGBA) and three zeros.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", bigEndian(w, 4) + bigEndian(h, 4) + std::string("\x08\x06\0\0\0", 5)) +
           rest;
}
std::string jpegDeclaring(std::uint32_t w, std::uint32_t h)
{
    // A JPEG segment length includes its own two bytes: 2 + 14 = 16.
    const std::string app0 = std::string("\xFF\xE0", 2) + bigEndian(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14);
    // The doubled FF before C2 is a fill byte that a reader has to skip. The frame header stores
    // the height before the width.
    return std::string("\xFF\xD8", 2) + app0 + std::string("\xFF\xFF\xC2", 3) + bigEndian(17, 2) + "\x08" + bigEndian(h, 2) +
           bigEndian(w, 2) + std::string(12, '\0');
}
std::string webp(const std::string& chunkType, const std::string& body)
{
    // The RIFF size counts what follows it: 4 bytes for "WEBP", 8 for the chunk's type and length,
    // then the body.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + 8 + body.size()), 4) + "WEBP" + chunkType +
           littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// Makes a real file with SDL_image, so the header reader is tried on a library's output as well as
// on the hand-built bytes.
std::string encoded(int w, int h, bool jpeg)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    std::vector<char> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (jpeg) IMG_SaveJPG_RW(s, rw, 0, 90);
    else IMG_SavePNG_RW(s, rw, 0);
    const auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

long peakKilobytes()
{
    rusage usage{};
    // This is the highest resident size so far and does not fall when memory is freed, so a large
    // buffer made and released between two readings can still show. Linux reports it in kilobytes.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

TEST(HttpImageDecoder, HeadersTellFormatAndDeclaredSize)
{
    struct Case {
        const char* name;
        std::string bytes;
        Format format;
        int width;
        int height;
    };
    // VP8L packs width-1 and height-1 in 14 bits each after its signature byte.
    const std::uint32_t vp8l = (300u - 1u) | ((200u - 1u) << 14);
    // The extended WebP form also stores each side less one, so 511 means 512, while the lossy
    // form stores 320 as it is. The PNG cut at 20 bytes ends just after its width. Any header that
    // cannot be read in full must give Unknown with both sides zero.
    const Case cases[] = {
        {"png", pngDeclaring(640, 480), Format::Png, 640, 480},
        {"png made here", encoded(7, 5, false), Format::Png, 7, 5},
        {"jpeg, size after other segments and fill bytes", jpegDeclaring(1024, 768), Format::Jpeg, 1024, 768},
        {"jpeg made here", encoded(9, 3, true), Format::Jpeg, 9, 3},
        {"webp extended", webp("VP8X", std::string(4, '\0') + littleEndian(511, 3) + littleEndian(255, 3)), Format::WebP, 512, 256},
        {"webp lossless", webp("VP8L", "\x2F" + littleEndian(vp8l, 4) + std::string(8, '\0')), Format::WebP, 300, 200},
        {"webp lossy", webp("VP8 ", std::string(3, '\0') + "\x9D\x01\x2A" + littleEndian(320, 2) + littleEndian(240, 2) + std::string(4, '\0')),
         Format::WebP, 320, 240},
        {"png cut inside its header", pngDeclaring(640, 480).substr(0, 20), Format::Unknown, 0, 0},
        {"png declaring no width", pngDeclaring(0, 480), Format::Unknown, 0, 0},
        {"png without IHDR first", std::string("\x89PNG\r\n\x1a\n", 8) + chunk("tEXt", std::string(12, 'a')), Format::Unknown, 0, 0},
        {"jpeg whose data starts before a frame header", std::string("\xFF\xD8\xFF\xDA\0\x02", 6) + std::string(20, '\0'), Format::Unknown, 0, 0},
        {"jpeg with a broken segment", std::string("\xFF\xD8\x12\x34", 4) + std::string(20, '\0'), Format::Unknown, 0, 0},
        {"gif", std::string("GIF89a\x10\0\x10\0", 10) + std::string(20, '\0'), Format::Unknown, 0, 0},
        {"text", "<html>not found</html>", Format::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpImageDecoder::Header h = HttpImageDecoder::readHeader(c.bytes);
        EXPECT_EQ(h.format, c.format);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);
    }
}

TEST(HttpImageDecoder, APictureDeclaringTooMuchIsRefusedBeforeItsPixelsAreMade)
{
    // The chunks carry correct checksums, but the data is no valid compressed picture.
    const std::string junk = chunk("IDAT", std::string(4096, '\x55')) + chunk("IEND", "");
    const long before = peakKilobytes();
    // The last two pairs exceed 2048 by a single pixel, one in width and one in height; a width of
    // exactly 2048 is accepted further down.
    for (auto [w, h] : std::array<std::pair<int, int>, 4>{{{12000, 12000}, {8000, 8000}, {2049, 16}, {2048, 2049}}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        HttpImage image;
        std::string error;
        EXPECT_FALSE(HttpImageDecoder::decode(pngDeclaring(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), junk), image, error));
        // The wording proves that the declared size caused the refusal, and not the unusable pixel
        // data after it.
        EXPECT_NE(error.find("declares"), std::string::npos) << error;
        EXPECT_TRUE(image.empty());
    }
    // A 12000 x 12000 picture's pixels alone take 550 MB.
    EXPECT_LT(peakKilobytes() - before, 32 * 1024) << "the refused pictures took memory the size of their pixels";

    // Within the limits the picture decodes, and a format the header cannot tell is refused.
    HttpImage image;
    std::string error;
    ASSERT_TRUE(HttpImageDecoder::decode(encoded(2048, 4, false), image, error)) << error;
    EXPECT_EQ(image.width, 2048);
    EXPECT_EQ(image.rgba.size(), 2048u * 4u * 4u);
    EXPECT_FALSE(HttpImageDecoder::decode(std::string("GIF89a\x10\0\x10\0", 10) + std::string(40, '\0'), image, error));
    // A header that lies about the size the data decodes to is refused too.
    std::string lying = encoded(8, 8, false);
    // The 25 bytes after the signature are the whole IHDR chunk: 4 for length, 4 for type, 13 of
    // data and 4 for the checksum. Taking all of it keeps the checksum right, so just the height
    // is false: 9 instead of 8.
    const std::string ihdr = pngDeclaring(8, 9).substr(8, 25);
    lying.replace(8, 25, ihdr);
    EXPECT_FALSE(HttpImageDecoder::decode(lying, image, error));
}

TEST(HttpImage, FittingScalesDownByOpacityWeightedAverages)
{
    HttpImage image;
    image.width = 4;
    image.height = 2;
    // Left half opaque red over a see-through blue; right half opaque white and black.
    image.rgba = {255, 0, 0, 255, 0, 0, 255, 0,  255, 255, 255, 255, 0, 0, 0, 255,
                  255, 0, 0, 255, 0, 0, 255, 0,  255, 255, 255, 255, 0, 0, 0, 255};
    HttpImage fitted = image;
    fitted.fitWithin(2);
    ASSERT_EQ(fitted.width, 2);
    ASSERT_EQ(fitted.height, 1);
    // Each output pixel covers a 2 x 2 block. On the left, blue has no opacity and adds no colour,
    // so red stays 255 while alpha averages to 127.5 and rounds to 128. On the right, white and
    // black average to 128 at full opacity.
    EXPECT_EQ(fitted.rgba, (std::vector<std::uint8_t>{255, 0, 0, 128, 128, 128, 128, 255}));

    HttpImage same = image;
    same.fitWithin(4);
    EXPECT_EQ(same.rgba, image.rgba);
    // A bound of 0 means no bound, so the picture keeps its size.
    same.fitWithin(0);
    EXPECT_EQ(same.width, 4);

    // The shape is kept: 600 x 200 into 90 gives 90 x 30.
    HttpImage wide;
    wide.width = 600;
    wide.height = 200;
    wide.rgba.assign(600u * 200u * 4u, 255);
    wide.fitWithin(90);
    EXPECT_EQ(wide.width, 90);
    EXPECT_EQ(wide.height, 30);
    EXPECT_EQ(wide.rgba.size(), 90u * 30u * 4u);
}

TEST(HttpImage, APictureAskedForWithABoundArrivesWithinIt)
{
    HttpClientHeadless client;
    HttpImage big;
    big.width = 400;
    big.height = 300;
    big.rgba.assign(400u * 300u * 4u, 200);
    client.respondImage("http://img.example/a.png", big);
    // The bound belongs to the request: 400 x 300 within 80 gives 80 x 60, while the second
    // request for the same address still gets the full picture.
    HttpRequest bounded = client.getImage("http://img.example/a.png", 80);
    HttpRequest whole = client.getImage("http://img.example/a.png");
    client.pump();
    EXPECT_EQ(bounded.image().width, 80);
    EXPECT_EQ(bounded.image().height, 60);
    EXPECT_EQ(whole.image().width, 400);
}

/*
 * Checks the decoder against pictures made by the encoder, both intact and damaged. Gradient
 * supplies known pixels, and PngClaiming and JpegClaiming patch the size fields of a real file, so
 * the caps can be tried without making huge pictures. The fixture puts the default limits back
 * after each test, because the limits outlive a single test.
 */
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/image/tests/HostileImages.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

namespace engine {
namespace {

// Every channel varies by column or row, so swapped axes or channels show up in a comparison.
// Values wrap at 8 bits: at x = 7 red is 280 - 256 = 24. The 5 x 3 picture used for the exact
// round trip stays within range.
DecodedImage Gradient(int w, int h)
{
    DecodedImage image;
    image.width = w;
    image.height = h;
    image.hasAlpha = true;
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(x * 40);
            p[1] = uint8_t(y * 60);
            p[2] = uint8_t(200 - x * 10);
            p[3] = uint8_t(255 - y * 50);
        }
    return image;
}

void PutBig32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    // Highest byte first, the order PNG uses for its integers.
    b[at] = uint8_t(v >> 24);
    b[at + 1] = uint8_t(v >> 16);
    b[at + 2] = uint8_t(v >> 8);
    b[at + 3] = uint8_t(v);
}

// A whole PNG whose header claims another size (the CRC is made right so only the size is wrong).
std::vector<uint8_t> PngClaiming(uint32_t w, uint32_t h)
{
    std::vector<uint8_t> png = ImageEncoder::EncodePng(Gradient(1, 1));
    // The signature takes 8 bytes, then come the IHDR length and type at 4 each, so the width sits
    // at 16 and the height at 20. The CRC covers the type and 13 data bytes, which is 17 bytes
    // from offset 12, and is stored at 12 + 17 = 29.
    PutBig32(png, 16, w);
    PutBig32(png, 20, h);
    PutBig32(png, 29, uint32_t(crc32(0, png.data() + 12, 17)));
    return png;
}

// A whole JPEG whose frame header claims another size.
std::vector<uint8_t> JpegClaiming(uint16_t w, uint16_t h)
{
    std::vector<uint8_t> jpg = ImageEncoder::EncodeJpeg(Gradient(16, 8), 90);
    // Looks for the baseline frame marker FF C0, starting after the two-byte start marker. Two
    // length bytes and one precision byte follow it, so the height is at i + 5 and the width at i
    // + 7: height comes first. The loop bound keeps i + 8 inside the data.
    for (size_t i = 2; i + 9 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {
            jpg[i + 5] = uint8_t(h >> 8);
            jpg[i + 6] = uint8_t(h);
            jpg[i + 7] = uint8_t(w >> 8);
            jpg[i + 8] = uint8_t(w);
            break;
        }
    return jpg;
}

class ImageDecoderTest : public ::testing::Test {
protected:
    // The limits are process-wide, so without this the {16, 100} set in one test would leak into
    // the next.
    void TearDown() override { ImageDecoder::SetLimits(ImageLimits{}); }
};

TEST_F(ImageDecoderTest, DefaultLimitsAre8192PerSideAnd32Megapixels)
{
    ImageLimits limits = ImageDecoder::GetLimits();
    EXPECT_EQ(limits.maxSide, 8192);
    EXPECT_EQ(limits.maxPixels, 32ll * 1024 * 1024);
}

TEST_F(ImageDecoderTest, PngAndJpegRoundTrip)
{
    DecodedImage source = Gradient(5, 3);
    DecodedImage back;
    ASSERT_TRUE(ImageDecoder::Decode(ImageEncoder::EncodePng(source).data(), ImageEncoder::EncodePng(source).size(), back));
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_TRUE(back.hasAlpha);
    // PNG is lossless, so the pixels must match byte for byte.
    EXPECT_EQ(back.rgba, source.rgba);

    std::vector<uint8_t> rgb = ImageEncoder::EncodePng(source, 3);
    ASSERT_TRUE(ImageDecoder::Decode(rgb.data(), rgb.size(), back));
    EXPECT_FALSE(back.hasAlpha);
    // The file has no alpha channel, so the decoder must fill it in as opaque.
    EXPECT_EQ(back.rgba[3], 255);

    std::vector<uint8_t> jpg = ImageEncoder::EncodeJpeg(Gradient(16, 8), 95);
    EXPECT_EQ(ImageDecoder::Detect(jpg.data(), jpg.size()), ImageFormat::Jpeg);
    int w = 0, h = 0;
    ASSERT_TRUE(ImageDecoder::ReadSize(jpg.data(), jpg.size(), w, h));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    ASSERT_TRUE(ImageDecoder::Decode(jpg.data(), jpg.size(), back));
    EXPECT_EQ(back.width, 16);
    EXPECT_EQ(back.height, 8);
    EXPECT_FALSE(back.hasAlpha);
    // JPEG is lossy, so only the size of the buffer is compared, not its contents.
    EXPECT_EQ(back.rgba.size(), 16u * 8u * 4u);
}

TEST_F(ImageDecoderTest, HostileBytesAreRefusedWithAReason)
{
    using test::kJpeg35;
    using test::kTga18;
    const std::string pnm16 = "P6\n1 1\n65535\n\x01";
    std::vector<uint8_t> png = ImageEncoder::EncodePng(Gradient(4, 4));
    std::vector<uint8_t> truncatedPng(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<uint8_t> jpg = ImageEncoder::EncodeJpeg(Gradient(16, 8), 90);
    std::vector<uint8_t> headerOnlyJpeg(jpg.begin(), jpg.begin() + 40);
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // A piece of text the error must contain; it shows which check refused the bytes, not
        // merely that one did.
        const char* reason;
    };
    // The oversized cases split the two caps: 8193 x 1 breaks the side cap alone, while 8192 x
    // 4097 and 8000 x 8000 keep to the side cap and break the pixel cap.
    const Case cases[] = {
        {"35-byte JPEG without tables", kJpeg35, "broken JPEG"},
        {"18-byte TGA", kTga18, "not a PNG or JPEG"},
        {"16-bit PNM", std::vector<uint8_t>(pnm16.begin(), pnm16.end()), "not a PNG or JPEG"},
        {"GIF", gif, "not a PNG or JPEG"},
        {"empty", {}, "not a PNG or JPEG"},
        {"truncated PNG", truncatedPng, "broken PNG"},
        {"JPEG cut after its header", headerOnlyJpeg, "broken JPEG"},
        {"PNG of 8193 x 1", PngClaiming(8193, 1), "over the limit"},
        {"PNG of 8192 x 4097", PngClaiming(8192, 4097), "over the limit"},
        {"PNG of 2^31 x 2^31", PngClaiming(0x7FFFFFFF, 0x7FFFFFFF), "PNG"},
        {"JPEG of 9000 x 10", JpegClaiming(9000, 10), "over the limit"},
        {"JPEG of 8000 x 8000", JpegClaiming(8000, 8000), "over the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage out;
        std::string error;
        EXPECT_FALSE(ImageDecoder::Decode(c.bytes.data(), c.bytes.size(), out, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused picture must not leave pixels behind.
        EXPECT_TRUE(out.rgba.empty());
    }
}

TEST_F(ImageDecoderTest, SizeIsReadBeforeDecodingAndTheCapsAreASetting)
{
    int w = 0, h = 0;
    // The file really holds data for one pixel, so this passes only if ReadSize stops at the
    // header.
    std::vector<uint8_t> big = PngClaiming(8192, 4096);
    ASSERT_TRUE(ImageDecoder::ReadSize(big.data(), big.size(), w, h));
    EXPECT_EQ(w, 8192);
    EXPECT_EQ(h, 4096);

    ImageDecoder::SetLimits({16, 100});
    struct Case {
        int w, h;
        bool accepted;
    };
    // With 16 per side and 100 pixels, 16 x 6 = 96 fits and 10 x 10 = 100 sits exactly on the cap.
    // 10 x 11 = 110 breaks the pixel cap, while the two cases with a 17 break the side cap
    // although they hold just 17 pixels.
    for (Case c : {Case{16, 6, true}, Case{17, 1, false}, Case{1, 17, false}, Case{10, 10, true}, Case{10, 11, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        std::vector<uint8_t> png = ImageEncoder::EncodePng(Gradient(c.w, c.h));
        std::vector<uint8_t> jpg = ImageEncoder::EncodeJpeg(Gradient(c.w, c.h), 80);
        DecodedImage out;
        EXPECT_EQ(ImageDecoder::Decode(png.data(), png.size(), out), c.accepted);
        EXPECT_EQ(ImageDecoder::Decode(jpg.data(), jpg.size(), out), c.accepted);
    }
}

} // namespace
} // namespace engine

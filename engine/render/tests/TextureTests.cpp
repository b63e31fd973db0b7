/*
 * Drives the texture classes through their public calls and compares the resulting pixels, sizes
 * and log lines with values worked out by hand. Most source images come from Gradient, whose
 * pixels differ by row and column, so a flipped or shifted copy shows up. The encoding tests go
 * out to bytes and back, and the sprite and blit tests check rectangle arithmetic and drawing. The
 * drawing tests share global state, the active render texture and the matrix stack, and put both
 * back before they end.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/image/tests/HostileImages.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TextureTest : public test::EngineTest {};

// Colour depends on both coordinates: (1, 2) holds (40, 120, 190, 155). The casts wrap modulo 256,
// so red repeats from x = 32 on; the small sizes compared pixel by pixel here stay well below
// that.
std::shared_ptr<Texture2D> Gradient(int w, int h)
{
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, Color32(uint8_t(x * 40), uint8_t(y * 60), uint8_t(200 - x * 10), uint8_t(255 - y * 50)));
    return t;
}

TEST_F(TextureTest, PixelsRoundTripThroughPng)
{
    auto t = Gradient(5, 3);
    std::vector<uint8_t> png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // Starts at another size than the image, so the 5 x 3 checked below can only come from the
    // load.
    Texture2D back(2, 2);
    ASSERT_TRUE(back.LoadImage(png));
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    // Row 0 stays the bottom row through the file's top-down order.
    EXPECT_EQ(back.GetPixels32(), t->GetPixels32());
}

TEST_F(TextureTest, JpegDecodesToTheImageSize)
{
    auto t = std::make_shared<Texture2D>(16, 8);
    // One flat colour, so the lossy encoding has no edges to smear. Green 0.6 is 0.6 * 255 = 153,
    // and the check allows 4 either way for compression.
    t->Fill(Color(0.2f, 0.6f, 0.4f, 1));
    std::vector<uint8_t> jpg = t->EncodeToJPG(95);
    ASSERT_FALSE(jpg.empty());
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(jpg, /*markNonReadable*/ true));
    EXPECT_EQ(back.Width(), 16);
    EXPECT_EQ(back.Height(), 8);
    EXPECT_FALSE(back.IsReadable());
    // Texel still answers after the load gave up readability, unlike GetPixel in
    // UnreadableTexturesRefuseAccess.
    EXPECT_NEAR(back.Texel(3, 3).g, 153, 4);
}

TEST_F(TextureTest, BytesThatAreNoImageFailAndLeaveTheTextureAlone)
{
    auto t = Gradient(4, 4);
    auto before = t->GetPixels32();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> png = Gradient(4, 4)->EncodeToPNG();
    // Keeps the signature and the header but loses the end, so the failure comes after a plausible
    // start.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
    // A bare PNG signature and IHDR that claim 0x7FFFFFFF pixels in both directions, with no image
    // data behind them.
    std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 8, 6, 0, 0, 0};
    std::vector<uint8_t> over = Gradient(1, 1)->EncodeToPNG();
    // The width is a big-endian number at offset 16, after the 8-byte signature, the 4-byte chunk
    // length and the 4-byte "IHDR".
    over[16] = 0, over[17] = 0, over[18] = 0x20, over[19] = 0x01; // 8193 wide; the decoder stops at the CRC or the cap
    for (const Case& c : {Case{"empty", {}}, Case{"text", {'h', 'e', 'l', 'l', 'o'}}, Case{"truncated png", truncated},
                          Case{"absurd size", huge}, Case{"35-byte JPEG", test::kJpeg35}, Case{"18-byte TGA", test::kTga18},
                          Case{"over the side cap", over}}) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case, so an error logged for one input cannot satisfy the check for
        // the next.
        LogCapture log;
        EXPECT_FALSE(t->LoadImage(c.bytes));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture2D.LoadImage: "));
        EXPECT_EQ(t->Width(), 4);
        EXPECT_EQ(t->GetPixels32(), before);
    }
}

TEST_F(TextureTest, PixelAccessHonoursWrapAndBlocks)
{
    auto t = Gradient(4, 4);
    t->SetWrapMode(TextureWrapMode::Clamp);
    // Clamp moves (-3, 9) to the nearest edge texel of the 4 x 4 image, (0, 3).
    EXPECT_EQ(Color32(t->GetPixel(-3, 9)), Color32(t->GetPixel(0, 3)));
    t->SetWrapMode(TextureWrapMode::Repeat);
    // Repeat takes coordinates modulo 4: 5 becomes 1, and -1 becomes 3 rather than a negative
    // remainder.
    EXPECT_EQ(Color32(t->GetPixel(5, -1)), Color32(t->GetPixel(1, 3)));

    // Writes outside are ignored; blocks are row by row from the bottom.
    t->SetPixel(7, 7, Color::Red());
    std::vector<Color> block = t->GetPixels(1, 2, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    // The block starts at (1, 2) and is two wide, so index 2 opens its second row, at (1, 3).
    EXPECT_EQ(Color32(block[2]), Color32(t->GetPixel(1, 3)));
    t->SetPixels(2, 0, 2, 1, {Color::Red(), Color::Blue()});
    EXPECT_EQ(Color32(t->GetPixel(3, 0)), Color32(Color::Blue()));
    // A block that does not fit changes nothing.
    t->SetPixels(3, 3, 2, 2, std::vector<Color>(4, Color::Green()));
    // (3, 3) is the one texel of that block inside the image, so it would be green if the part
    // that fits had been written.
    EXPECT_NE(Color32(t->GetPixel(3, 3)), Color32(Color::Green()));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "SetPixels"));
}

TEST_F(TextureTest, BilinearSamplingBlendsNeighbours)
{
    Texture2D t(2, 1);
    t.SetWrapMode(TextureWrapMode::Clamp);
    t.SetPixel(0, 0, Color(0, 0, 0, 1));
    t.SetPixel(1, 0, Color(1, 1, 1, 1));
    // Texel centres lie at u = 0.25 and 0.75. The position in texels is u * 2 - 0.5, so 0.5 falls
    // halfway between the two and 0.375 a quarter of the way.
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 0.01f);
    EXPECT_NEAR(t.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 0.01f); // a texel centre
    EXPECT_NEAR(t.GetPixelBilinear(0.375f, 0.5f).r, 0.25f, 0.01f);
}

TEST_F(TextureTest, UnreadableTexturesRefuseAccess)
{
    auto t = Gradient(2, 2);
    t->Apply(false, /*makeNoLongerReadable*/ true);
    EXPECT_EQ(t->GetPixel(0, 0), Color::Clear());
    EXPECT_TRUE(t->EncodeToPNG().empty());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "not readable"));
}

TEST_F(TextureTest, FormatsKeepWhatTheyStore)
{
    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(1, 0, 0, 0.2f));
    // RGB24 has no alpha to store, so the 0.2 is lost and reads back as 1.
    EXPECT_EQ(rgb.GetPixel(0, 0).a, 1.0f);
    Texture2D r565(1, 1, TextureFormat::RGB565);
    r565.SetPixel(0, 0, Color32(13, 13, 13, 13));
    // The low bits are cut off, not rounded: 13 >> 3 is 1, which widens to 8, and green's 13 >> 2
    // is 3, which widens to 12. Rounding would have made red 16.
    EXPECT_EQ(r565.Texel(0, 0), Color32(8, 12, 8, 255));
}

TEST_F(TextureTest, DestroyedTexturesAreEmpty)
{
    auto t = Gradient(3, 3);
    t->Destroy();
    EXPECT_TRUE(t->IsDestroyed());
    EXPECT_EQ(t->Width(), 0);
    EXPECT_TRUE(t->GetPixels().empty());
}

TEST_F(TextureTest, SpritesClampTheirRectAndScaleByPixelsPerUnit)
{
    auto t = Gradient(40, 20);
    auto s = Sprite::Create(t, Rect(10, 0, 20, 20), {0.5f, 0.25f}, 10);
    ASSERT_TRUE(s);
    // 20 pixels at 10 per unit make 2 units. The pivot is given as a fraction of the rect, 0.5 *
    // 20 and 0.25 * 20, and is kept in pixels; the bounds start at minus the pivot, in units.
    EXPECT_EQ(s->Size(), Vector2(2, 2));
    EXPECT_EQ(s->Pivot(), Vector2(10, 5));
    Bounds b = s->GetBounds();
    EXPECT_EQ(b.Min(), Vector3(-1, -0.5f, 0));
    // The rect as fractions of the 40 x 20 texture: 10 / 40, 0 / 20, 20 / 40, 20 / 20.
    EXPECT_EQ(s->UvRect(), Rect(0.25f, 0, 0.5f, 1));

    auto clamped = Sprite::Create(t, Rect(30, 10, 20, 20));
    ASSERT_TRUE(clamped);
    // Only 40 - 30 columns and 20 - 10 rows remain from that corner. A rect wholly outside gives
    // no sprite at all.
    EXPECT_EQ(clamped->GetRect(), Rect(30, 10, 10, 10));
    EXPECT_FALSE(Sprite::Create(t, Rect(50, 50, 5, 5)));
    EXPECT_FALSE(Sprite::Create(nullptr, Rect(0, 0, 1, 1)));
}

TEST_F(TextureTest, RenderTexturesReadBackAndBlitThroughMaterials)
{
    auto rt = std::make_shared<RenderTexture>(4, 4);
    rt->Create();
    rt->Clear(Color::Red());
    // ReadPixels takes its source from the active render texture, so this must come before it.
    RenderTexture::SetActive(rt);
    Texture2D read(4, 4);
    read.ReadPixels(Rect(1, 1, 2, 2), 0, 0);
    EXPECT_EQ(read.Texel(0, 0), Color32(255, 0, 0, 255));
    // Only the 2 x 2 block at the origin was written; the far corner keeps its initial value.
    EXPECT_EQ(read.Texel(3, 3), Color32(0, 0, 0, 0));
    RenderTexture::SetActive(nullptr);

    // A program that keeps the left half and paints the right half in "_Color".
    auto shader = std::make_shared<Shader>("Test/HalfPaint", [](const FragmentInput& in) {
        return in.uv.x < 0.5f ? in.mainTexture->Sample(in.uv.x, in.uv.y) : in.material->GetColor("_Paint");
    }, BlendMode::Opaque);
    Material m(shader);
    m.SetColor("_Paint", Color::Blue());
    Graphics::Blit(rt.get(), rt.get(), m); // reading and writing the same texture
    EXPECT_EQ(rt->Texel(0, 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(rt->Texel(3, 2), Color32(0, 0, 255, 255));

    // The first of 8 columns samples at 0.0625 * 4 - 0.5 = -0.25 texels, left of the first centre,
    // where repeat would mix in a quarter of the blue last column.
    rt->SetWrapMode(TextureWrapMode::Clamp); // repeat would blend the far edge in
    auto scaled = std::make_shared<RenderTexture>(8, 8);
    Graphics::Blit(rt.get(), scaled.get());
    EXPECT_EQ(scaled->Texel(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(scaled->Texel(7, 7), Color32(0, 0, 255, 255));
}

TEST_F(TextureTest, DrawTextureUsesThePixelMatrix)
{
    auto canvas = std::make_shared<RenderTexture>(10, 10);
    canvas->Clear(Color::White());
    auto stamp = std::make_shared<Texture2D>(2, 2);
    stamp->Fill(Color::Black());
    RenderTexture::SetActive(canvas);
    GL::PushMatrix();
    GL::LoadPixelMatrix(0, 5, 0, 5); // each unit is two pixels
    Graphics::DrawTexture(Rect(1, 1, 1, 1), stamp.get());
    GL::PopMatrix();
    RenderTexture::SetActive(nullptr);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Unit 1 to 2 covers pixels 2 and 3 on both axes. An upside-down y would put the stamp
            // in rows 6 and 7 instead.
            bool inside = x >= 2 && x < 4 && y >= 2 && y < 4;
            EXPECT_EQ(canvas->Texel(x, y), inside ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255)) << x << "," << y;
        }
}

} // namespace
} // namespace engine

// Picture files: crops and resizes through the temporary pool, 16-bit read-backs written as
// PNG through atomic writes, and loading at any size.
#include "GameContents/kits/paint_book/TexturesUtilities.h"

#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/DeniedReads.h"
#include "engine/testing/EngineTest.h"

#include <filesystem>
#include <functional>

namespace GameContents::PaintBook::test {
namespace {

namespace fs = std::filesystem;

class PictureFileTest : public engine::test::EngineTest {
protected:
    // A render texture whose columns below 420 are red, 420-1499 green and from 1500 blue.
    static std::shared_ptr<engine::RenderTexture> ThreeBands(int w, int h)
    {
        engine::Texture2D bands(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bands.SetPixel(x, y, x < 420 ? engine::Color::Red() : x < 1500 ? engine::Color::Green() : engine::Color::Blue());
        bands.Apply();
        auto rt = std::make_shared<engine::RenderTexture>(w, h);
        engine::Graphics::Blit(&bands, rt.get());
        return rt;
    }
    static std::shared_ptr<engine::Texture2D> Decode(const fs::path& file)
    {
        auto bytes = engine::Files::Read(file);
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        if (!bytes || !t->LoadImage(bytes->data(), bytes->size())) return nullptr;
        return t;
    }
    int PoolSize() const { return engine::RenderTexture::TemporaryCount(); }
};

TEST_F(PictureFileTest, TheIconIsTheCentreSquareOfTheScreenScaledTo300)
{
    auto rt = ThreeBands(1920, 1080);
    const fs::path icon = dataDir / "pictures" / "drawing_icon.png";
    ASSERT_TRUE(TexturesUtilities::CropResizeSave(rt, icon, {1080, 1080}, {300, 300}));
    auto t = Decode(icon);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Width(), 300);
    EXPECT_EQ(t->Height(), 300);
    // Columns 420-1499 only: every pixel green (to 16-bit colour), none red or blue.
    for (auto c : t->GetPixels32()) {
        ASSERT_LT(c.r, 20);
        ASSERT_LT(c.b, 20);
        ASSERT_GT(c.g, 230);
    }
    EXPECT_EQ(PoolSize(), 0) << "every temporary went back to the pool";
}

TEST_F(PictureFileTest, SavesSkipTheCropAndTheResizeTheyDoNotNeed)
{
    auto rt = ThreeBands(1920, 1080);
    EXPECT_EQ(TexturesUtilities::Crop(rt, {1920, 1080}), nullptr);
    EXPECT_EQ(TexturesUtilities::Resize(rt, TextureSize{1920, 1080}), nullptr);
    // The picture at its own size is written unscaled, in 16-bit colour without alpha.
    const fs::path picture = dataDir / "drawing.png";
    ASSERT_TRUE(TexturesUtilities::ResizeAndSave(rt, picture, {1920, 1080}));
    auto t = Decode(picture);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Width(), 1920);
    EXPECT_EQ(t->GetPixel(419, 5).r, 1.0f);
    EXPECT_EQ(t->GetPixel(420, 5).g, 1.0f);
    // A cropped image already of the target size is written as cropped.
    const fs::path square = dataDir / "square.png";
    ASSERT_TRUE(TexturesUtilities::CropResizeSave(rt, square, {1080, 1080}, {1080, 1080}));
    auto s = Decode(square);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Width(), 1080);
    EXPECT_EQ(engine::Color32(s->GetPixel(0, 0)), engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(PoolSize(), 0);
}

TEST_F(PictureFileTest, LoadingAlwaysGivesANewTextureOfTheAskedSize)
{
    auto rt = ThreeBands(1920, 1080);
    const fs::path picture = dataDir / "drawing.png";
    ASSERT_TRUE(TexturesUtilities::ResizeAndSave(rt, picture, {1920, 1080}));
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{960, 540}, std::pair{1080, 1920}}) {
        auto t = TexturesUtilities::LoadAndResize(picture, w, h, false);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Width(), w);
        EXPECT_EQ(t->Height(), h);
        EXPECT_EQ(t->Format(), engine::TextureFormat::RGB565);
        EXPECT_TRUE(t->IsReadable());
    }
    EXPECT_FALSE(TexturesUtilities::LoadAndResize(picture, 8, 8, true)->IsReadable());
    // A file that is no picture, and a missing one, load as nothing.
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "broken.png", "\x89PNG not really"));
    EXPECT_EQ(TexturesUtilities::LoadAndResize(dataDir / "broken.png", 8, 8, false), nullptr);
    EXPECT_EQ(TexturesUtilities::LoadAndResize(dataDir / "missing.png", 8, 8, false), nullptr);
    EXPECT_EQ(PoolSize(), 0);
}

TEST_F(PictureFileTest, AFailedWriteKeepsTheOlderPicture)
{
    auto rt = ThreeBands(64, 32);
    const fs::path picture = dataDir / "drawing.png";
    ASSERT_TRUE(TexturesUtilities::ResizeAndSave(rt, picture, {64, 32}));
    const auto before = engine::Files::Read(picture);
    {
        auto failing = engine::Files::SystemOperations();
        failing.rename = [](const engine::Files::At&, const engine::Files::At&) { return -1; };
        engine::Files::ScopedOperations scoped(failing);
        EXPECT_FALSE(TexturesUtilities::ResizeAndSave(rt, picture, {32, 16}));
    }
    EXPECT_EQ(engine::Files::Read(picture), before);
    EXPECT_TRUE(log->Contains("[TexturesUtilities] could not write"));
    EXPECT_EQ(PoolSize(), 0);
}

// A painted page this run may not open is no damaged picture: it stays where it is byte for byte
// whichever road reads it (the book's background read would otherwise keep it aside as no
// picture), one line says so, the page the child paints in this run is kept in memory and read
// back from there, and no save goes over the file.
TEST_F(PictureFileTest, APictureThatCannotBeOpenedIsLeftAsItIsAndTheRunsPageIsKeptInMemory)
{
    struct Road {
        const char* name;
        std::function<std::shared_ptr<engine::Texture2D>(const fs::path&)> read;
    };
    const Road roads[] = {
        {"the book's background read",
         [](const fs::path& p) {
             const auto read = TexturesUtilities::LoadInBackground(p, PictureFit::AsStored, 1, 1, false, "SaveLoadManager",
                                                                   engine::TextureFormat::RGB24);
             read.Wait();
             return read.Picture();
         }},
        {"a read here and now",
         [](const fs::path& p) { return TexturesUtilities::LoadPicture(p, PictureFit::AsStored, 1, 1, false); }},
    };
    int n = 0;
    for (const auto& road : roads) {
        for (const auto& [error, code] : engine::test::DenialErrors()) {
            SCOPED_TRACE(std::string(road.name) + ", " + error);
            const fs::path picture = dataDir / ("page" + std::to_string(n++) + ".png");
            ASSERT_TRUE(TexturesUtilities::ResizeAndSave(ThreeBands(64, 32), picture, {64, 32}));
            const auto record = engine::test::BytesOf(picture);
            ASSERT_TRUE(record);
            engine::Files::ScopedOperations denied(engine::test::DeniedReads(picture, code));
            log->Clear();
            EXPECT_EQ(road.read(picture), nullptr);
            ASSERT_TRUE(TexturesUtilities::ResizeAndSave(ThreeBands(64, 32), picture, {32, 16})) << "the run's page";
            const auto painted = road.read(picture);
            ASSERT_NE(painted, nullptr);
            EXPECT_EQ(painted->Width(), 32);
            EXPECT_EQ(log->Count(picture.string()), 1) << "one line says it cannot be read";
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot read " + picture.string() + "; it is left as it is"));
            EXPECT_EQ(engine::test::BytesOf(picture), record);
            EXPECT_TRUE(engine::test::BesideRecord(picture).empty()) << "nothing kept aside";
            EXPECT_EQ(PoolSize(), 0);
        }
    }
}

} // namespace
} // namespace GameContents::PaintBook::test

/*
 * Saves pictures under a section and a name and loads them back, comparing size, name and pixels,
 * then goes through the cases that must end in false or null. Files are looked up directly under
 * the test's data folder, so the lower-case path and the absence of stray files are checked apart
 * from the loader.
 */
#include "apptoolkit/storage/AppStorage.h"
#include "engine/core/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"

#include <filesystem>

using namespace PelloMi;

namespace toolkit_test {
namespace {

using TextureStorageTest = engine::test::EngineTest;

TEST_F(TextureStorageTest, PicturesRoundTripAsLowerCasePngFiles)
{
    engine::Texture2D picture(3, 2);
    // Sides of different length and marks in opposite corners make swapped sides or a flipped
    // picture show up.
    picture.SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    picture.SetPixel(2, 1, engine::Color(0, 0, 1, 0.5f));
    ASSERT_TRUE(AppStorage::SaveTexture2D(AppSection::Parental, "Photo_A", picture));
    auto path = dataDir / "parental" / "photo_a.png";
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(log->Contains("PNG file created at: " + path.string()));
    // A PNG file begins with the byte 0x89, so the letters start at index 1.
    EXPECT_EQ(engine::Files::Read(path)->substr(1, 3), "PNG");

    auto loaded = AppStorage::LoadTexture2D(AppSection::Parental, "Photo_A");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Name(), "Photo_A");
    EXPECT_EQ(loaded->GetPixels32(), picture.GetPixels32());
}

TEST_F(TextureStorageTest, MissingDamagedAndRefusedPicturesGiveNull)
{
    log->Clear();
    EXPECT_EQ(AppStorage::LoadTexture2D(AppSection::Parental, "absent"), nullptr);
    EXPECT_TRUE(log->Entries().empty()) << "a missing picture is not logged";
    EXPECT_FALSE(std::filesystem::exists(dataDir / "parental"));

    // Begins like a PNG, so looking at the first bytes alone would not reveal the damage.
    engine::Files::WriteAtomic(dataDir / "parental" / "broken.png", "\x89PNG but not really");
    EXPECT_EQ(AppStorage::LoadTexture2D(AppSection::Parental, "broken"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "holds no picture"));

    engine::Texture2D picture(1, 1);
    // Names with a separator or a parent step are refused for saving and loading alike.
    for (const char* name : {"../escape", "a/b", ".."}) {
        EXPECT_FALSE(AppStorage::SaveTexture2D(AppSection::Parental, name, picture)) << name;
        EXPECT_EQ(AppStorage::LoadTexture2D(AppSection::Parental, name), nullptr) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "escape.png"));

    picture.SetReadable(false);
    EXPECT_FALSE(AppStorage::SaveTexture2D(AppSection::Parental, "unreadable", picture));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "parental" / "unreadable.png"));
}

} // namespace
} // namespace toolkit_test

// The shelf's pictures and what one screen of them may hold: pictures each within the side cap
// are still refused, with a line, once a screen's pictures would pass its budget.
#include "apptoolkit/more_apps/ShelfPicture.h"

#include "apptoolkit/more_apps/ShelfData.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace PelloMi::MoreApps::test {
namespace {

class ShelfPictureTest : public engine::test::EngineTest {
protected:
    // The badge is kept for the run: no test leaves its own to the next.
    void TearDown() override
    {
        ShelfData::badgeSprite = nullptr;
        EngineTest::TearDown();
    }
    // A picture of one colour in the shelf folder.
    void Write(const std::string& name, int width, int height)
    {
        engine::Texture2D picture(width, height);
        picture.Fill(engine::Color(0.2f, 0.6f, 0.9f, 1));
        const auto png = picture.EncodeToPNG();
        const auto folder = engine::Application::PersistentDataPath() / "shelf";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(engine::Files::WriteAtomic(folder / name, std::string(png.begin(), png.end())));
    }
    int Refusals() const
    {
        int count = 0;
        for (const auto& entry : log->Entries())
            if (entry.message.find("would take the screen's pictures past 64 MB") != std::string::npos) ++count;
        return count;
    }
};

TEST_F(ShelfPictureTest, AScreensPicturesStayWithinItsBudgetAndEachOneBeyondIsRefusedWithALine)
{
    // Six 2,048 x 2,048 banners (16 MB each once decoded): four fill the screen's 64 MB.
    for (int i = 0; i < 6; ++i) Write("app" + std::to_string(i) + "-banner.png", 2048, 2048);
    ShelfPictureBudget screen;
    int shown = 0;
    for (int i = 0; i < 6; ++i)
        if (auto picture = LoadShelfPicture("app" + std::to_string(i) + "-banner.png", screen)) {
            EXPECT_EQ(picture->GetTexture()->Width(), 2048);
            ++shown;
        }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(Refusals(), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Shelf picture refused: \"app4-banner.png\" (2048 x 2048) would take "
                                                         "the screen's pictures past 64 MB (0 MB left)"));

    // The screen filled anew has its whole budget again.
    screen.Reset();
    EXPECT_TRUE(LoadShelfPicture("app5-banner.png", screen));
}

TEST_F(ShelfPictureTest, PicturesAtTheSideCapAreRefusedByTheirHeaderBeforeAnyPixelIsDecoded)
{
    // 8,192 x 4,096 is within the cap of a side, and 128 MB once decoded: six of them on one
    // screen would take 768 MB.
    Write("huge-banner.png", 8192, 4096);
    ShelfPictureBudget screen;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(LoadShelfPicture("huge-banner.png", screen));
    EXPECT_EQ(Refusals(), 6);
    EXPECT_EQ(screen.Left(), ShelfPictureBudget::kScreenBytes);
    // The header alone decides for a picture read by another road as well.
    EXPECT_FALSE(AdmitShelfPicture("huge-banner.png", screen));
    EXPECT_EQ(Refusals(), 7);
    Write("icon.png", 256, 256);
    EXPECT_TRUE(AdmitShelfPicture("icon.png", screen));
    EXPECT_EQ(screen.Left(), ShelfPictureBudget::kScreenBytes - 256 * 256 * 4);
}

// The badge kept for the run is shown beside every screen's pictures: what it takes of a screen's
// budget is not left to them, and a new badge is weighed without the old one it replaces.
TEST_F(ShelfPictureTest, TheBadgeTakesItsShareOfEveryScreenButNotOfTheBadgeThatReplacesIt)
{
    // 40 MB once decoded: one fits a screen, two do not.
    Write("badge.png", 4096, 2560);
    ShelfData::badgeSprite = LoadShelfBadge("badge.png");
    ASSERT_NE(ShelfData::badgeSprite, nullptr);
    ShelfData::badgeSprite = LoadShelfBadge("badge.png");
    ASSERT_NE(ShelfData::badgeSprite, nullptr) << "the old badge is gone before the new one is weighed";
    EXPECT_EQ(Refusals(), 0);

    // Beside the badge, one of the screen's 16 MB banners fits and the second is refused.
    for (int i = 0; i < 2; ++i) Write("app" + std::to_string(i) + "-banner.png", 2048, 2048);
    ShelfPictureBudget screen;
    EXPECT_TRUE(LoadShelfPicture("app0-banner.png", screen));
    EXPECT_FALSE(LoadShelfPicture("app1-banner.png", screen));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Shelf picture refused: \"app1-banner.png\" (2048 x 2048) would take "
                                                         "the screen's pictures past 64 MB (8 MB left)"));
    EXPECT_EQ(Refusals(), 1);
}

// A name from the shelf's list reads a file in the shelf folder only: a name that climbs out of it
// or goes into a folder is refused with its line on every road that reads shelf pictures, though
// the file it names is there.
TEST_F(ShelfPictureTest, ANameThatIsNoPlainFileNameIsRefusedOnEveryRoad)
{
    Write("a/b.png", 16, 16);
    Write("../x.png", 16, 16);
    ASSERT_TRUE(std::filesystem::exists(engine::Application::PersistentDataPath() / "x.png"));
    for (const std::string name : {"../x.png", "a/b.png"}) {
        SCOPED_TRACE(name);
        const std::string line = "Shelf picture refused: \"" + name + "\" is no plain file name";
        ShelfPictureBudget screen;
        EXPECT_FALSE(LoadShelfPicture(name, screen));
        EXPECT_EQ(log->Count(line), 1);
        EXPECT_FALSE(AdmitShelfPicture(name, screen)) << "the parents' shelf tile's road";
        EXPECT_EQ(log->Count(line), 2);
        EXPECT_EQ(screen.Left(), ShelfPictureBudget::kScreenBytes);
    }
}

} // namespace
} // namespace PelloMi::MoreApps::test

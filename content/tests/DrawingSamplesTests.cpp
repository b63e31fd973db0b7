// The drawing books' and the colour-by-number samples, played by their own fixtures: the books
// paint, change tool and colour, save the picture with its icon and leave by back (never a
// finish); colour by number colours every piece and finishes once. Each is shot mid-play, and
// played down the menu road too.
#include "content/tests/SampleFixture.h"

#include "GameContents/Plumtide_coloring_b44f1ed6/DefaultGameController.h"
#include "GameContents/Plumtide_coloring_b44f1ed6/PieceImage.h"
#include "GameContents/paint_book/SaveLoadManager.h"

#include "engine/core/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <filesystem>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;

class DrawingSampleTest : public SampleFixtureTest {
protected:
    void SetUp() override
    {
        SampleFixtureTest::SetUp();
        GameEventManager::OnButtonBackClick().Add(&CountBack);
        Backs() = 0;
        data = engine::test::MakeTempDir("velmora-drawing-data");
    }
    void TearDown() override
    {
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        SampleFixtureTest::TearDown();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    static int& Backs()
    {
        static int n = 0;
        return n;
    }
    static void CountBack() { ++Backs(); }

    // Plays the fixture by itself (`--game`) or down the menu road (`--play`) to the script's end.
    void Play(const std::string& id, bool menuRoad, int maxFrames, const std::function<void()>& eachFrame = {})
    {
        const fs::path server = engine::testing::BinaryDir() / "content-server";
        const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
        CommandLine options = CommandLine::Parse({menuRoad ? "--play" : "--game", id, "--input", fixture.string(),
                                                  "--cdn-url", "file://" + server.string(), "--data", data.string()});
        ASSERT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
        std::optional<int> status;
        for (int i = 0; i < maxFrames && !status; ++i) {
            Step();
            if (eachFrame) eachFrame();
            status = launcher->ExitStatus();
        }
        if (status != 0) {
            auto lines = log->Lines();
            for (size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i) std::cerr << "LOG " << lines[i] << "\n";
        }
        ASSERT_EQ(status, 0) << "the fixture did not play to its end within " << maxFrames << " frames: "
                             << launcher->Player()->Failure();
        // Down the menu road the shell logs its offline services.
        if (!menuRoad) EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    }

    static std::shared_ptr<engine::Texture2D> Decode(const fs::path& file)
    {
        auto bytes = engine::Files::Read(file);
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        if (!bytes || !t->LoadImage(bytes->data(), bytes->size())) return nullptr;
        return t;
    }

    // The picture and its icon are in the book's folder, and nothing else (no temporary).
    void ExpectPictureAndIcon(const std::string& folder, const std::string& name)
    {
        const fs::path dir = engine::Application::PersistentDataPath() / folder;
        auto picture = Decode(dir / (name + ".png"));
        auto icon = Decode(dir / (name + "_icon.png"));
        ASSERT_TRUE(picture) << dir;
        ASSERT_TRUE(icon);
        EXPECT_EQ(picture->Width(), 1920);
        EXPECT_EQ(picture->Height(), 1080);
        EXPECT_EQ(icon->Width(), 300);
        EXPECT_EQ(icon->Height(), 300);
        int painted = 0;
        for (auto c : picture->GetPixels32())
            if (c.r < 200 || c.g < 200 || c.b < 200) ++painted;
        EXPECT_GT(painted, 5000) << "the strokes are in the saved picture";
        int files = 0;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) ++files;
        EXPECT_EQ(files, 2);
    }

    // Shoots the frame once `ready` holds; the painted board differs from the white page.
    void ShootPainted(const std::string& file, bool& shot)
    {
        if (shot) return;
        auto* save = engine::SceneObject::FindObjectOfType<GameContents::PaintBook::SaveLoadManager>();
        if (!save || !save->processSave) return;
        shot = true;
        auto frame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        int coloured = 0, white = 0;
        for (int y = 40; y < frame->Height() - 40; y += 8)
            for (int x = 260; x < frame->Width() - 260; x += 8) {
                auto c = frame->Texel(x, y);
                if (c.r > 245 && c.g > 245 && c.b > 245)
                    ++white;
                else
                    ++coloured;
            }
        EXPECT_GT(coloured, 400) << "painted strokes on the board";
        EXPECT_GT(white, 2000) << "and the white page around them";
    }

    fs::path data;
};

TEST_F(DrawingSampleTest, TheOnePictureBookPaintsSavesAndLeavesByBack)
{
    bool shot = false;
    Play("drawing_book", false, 6000, [&] { ShootPainted("drawing_book-painted.png", shot); });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(Backs(), 1);
    EXPECT_TRUE(FinishFrames().empty()) << "a drawing book never finishes";
    ExpectPictureAndIcon("drawing_book", "drawing_book");
    EXPECT_GE(log->Count("brushes"), 4) << "tools were changed";
}

TEST_F(DrawingSampleTest, TheOnePictureBookPlaysDownTheMenuRoadAndLeavesByBackOnce)
{
    Play("drawing_book", true, 12000);
    if (HasFatalFailure()) return;
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    ExpectPictureAndIcon("drawing_book", "drawing_book");
}

// The gallery is left with the shell's back button, so its fixture plays down the menu road.
TEST_F(DrawingSampleTest, TheGalleryBookPaintsPictureSevenShowsItsIconAndLeavesByBack)
{
    bool shot = false, iconSeen = false;
    Play("drawing_book_gallery", true, 12000, [&] {
        ShootPainted("drawing_book_gallery-painted.png", shot);
        auto* item = engine::SceneObject::Find("7");
        auto* child = item ? item->GetTransform()->Find("icon") : nullptr;
        auto* icon = child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
        if (icon && icon->GetSprite() && icon->GetSprite()->Name() == "7") iconSeen = true;
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(iconSeen) << "back in the gallery, item 7 shows the new icon";
    EXPECT_EQ(Backs(), 1) << "left by the shell's back button in the gallery";
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty());
    ExpectPictureAndIcon("drawing_book_gallery", "7");
}

TEST_F(DrawingSampleTest, ColourByNumberColoursEveryPieceAndFinishesOnce)
{
    bool shot = false;
    using GameContents::Plumtide_coloring_b44f1ed6::DefaultGameController;
    using GameContents::Plumtide_coloring_b44f1ed6::PieceImage;
    Play("coloring_by_number", false, 6000, [&] {
        if (shot) return;
        auto pieces = engine::SceneObject::FindObjectsOfType<PieceImage>();
        int filled = 0;
        for (auto* p : pieces) filled += p->isFill ? 1 : 0;
        if (filled < 3) return;
        shot = true;
        Step(70); // the fill tweens end
        auto frame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "coloring_by_number-midway.png"));
        for (auto* p : pieces) {
            auto rect = engine::testing::ScreenRectOf(p->GetSceneObject());
            ASSERT_TRUE(rect) << p->GetSceneObject()->Name();
        }
        auto* sun = engine::SceneObject::Find("Sun");
        ASSERT_TRUE(sun);
        auto at = engine::testing::ScreenRectOf(sun);
        auto c = frame->Texel(at->x + at->width / 2 + at->width / 5, at->y + at->height / 2);
        EXPECT_GT(int(c.r), 200);
        EXPECT_LT(int(c.b), 150) << "the sun is coloured yellow";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    for (auto* p : engine::SceneObject::FindObjectsOfType<PieceImage>()) EXPECT_TRUE(p->isFill) << p->GetSceneObject()->Name();
    EXPECT_EQ(FinishFrames().size(), 1u);
    EXPECT_EQ(log->Count("[DefaultGameController] the picture is complete"), 1);
}

TEST_F(DrawingSampleTest, ColourByNumberPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("coloring_by_number", 12000); }

} // namespace
} // namespace Velmora::Cli::test

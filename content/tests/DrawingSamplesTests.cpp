// The drawing books' and the colour-by-number samples, played by their own fixtures: the books
// paint, change tool and colour, save the picture with its icon and leave by back (never a
// finish); colour by number colours every piece and finishes once. Each is shot mid-play, and
// played down the menu road too.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/DefaultGameController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/PieceImage.h"
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/MainStage.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"
#include "GameContents/kits/paint_book/SceneManager.h"

#include "engine/core/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <algorithm>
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
        OnBack() = nullptr;
        OnShowBack() = nullptr;
        GameEventManager::OnShowButtonBack().Add(&ShowBack);
        data = engine::test::MakeTempDir("velmora-drawing-data");
    }
    void TearDown() override
    {
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        OnBack() = nullptr;
        GameEventManager::OnShowButtonBack().Remove(&ShowBack);
        OnShowBack() = nullptr;
        SampleFixtureTest::TearDown();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    static int& Backs()
    {
        static int n = 0;
        return n;
    }
    // What a test does when the back trigger comes, before the shell closes the game.
    static std::function<void()>& OnBack()
    {
        static std::function<void()> then;
        return then;
    }
    // What a test does when a book shows the shell's back button.
    static std::function<void()>& OnShowBack()
    {
        static std::function<void()> then;
        return then;
    }
    static void ShowBack(float)
    {
        if (OnShowBack()) OnShowBack()();
    }
    static void CountBack()
    {
        ++Backs();
        if (OnBack()) OnBack()();
    }

    // Plays the fixture by itself (`--game`) or down the menu road (`--play`) to the script's end.
    void Play(const std::string& id, bool menuRoad, int maxFrames, const std::function<void()>& eachFrame = {})
    {
        const fs::path server = engine::testing::BinaryDir() / "content-server";
        const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
        // Its shots answer to the checks every sample's shots pass.
        PlaySample(id);
        CommandLine options = CommandLine::Parse({menuRoad ? "--play" : "--game", id, "--input", fixture.string(),
                                                  "--cdn-url", "file://" + server.string(), "--data", data.string()});
        ASSERT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
        std::optional<int> status;
        for (int counted = 0; counted < maxFrames && !status;) {
            // A frame, then the file work it began (a picture encoded and written on the worker
            // pool) finished: a loaded machine's slower disk never shifts a book against its fixture.
            if (StepSettled()) ++counted;
            if (eachFrame) eachFrame();
            status = launcher->ExitStatus();
        }
        if (status != 0) {
            auto lines = log->Lines();
            for (size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i) std::cerr << "LOG " << lines[i] << "\n";
        }
        ASSERT_EQ(status, 0) << "the fixture did not play to its end within " << maxFrames << " frames: "
                             << launcher->Player()->Failure();
        ExpectNoErrorLogged();
    }

    static std::shared_ptr<engine::Texture2D> Decode(const fs::path& file)
    {
        auto bytes = engine::Files::Read(file);
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        if (!bytes || !t->LoadImage(bytes->data(), bytes->size())) return nullptr;
        return t;
    }

    // The picture and its icon are in the book's folder, and nothing else (no temporary).
    void ExpectPictureAndIcon(const std::string& folder, const std::string& name, std::string iconName = {})
    {
        if (iconName.empty()) iconName = name;
        const fs::path dir = engine::Application::PersistentDataPath() / folder;
        auto picture = Decode(dir / (name + ".png"));
        auto icon = Decode(dir / (iconName + "_icon.png"));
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

    // Pixels of a strong colour (not white, grey or the dark outline) in a screen area.
    static int Coloured(const engine::RenderTexture& frame, engine::RectInt area)
    {
        int n = 0;
        for (int y = area.y; y < area.y + area.height; y += 4)
            for (int x = area.x; x < area.x + area.width; x += 4) {
                auto c = frame.Texel(x, y);
                const int hi = std::max({int(c.r), int(c.g), int(c.b)}), lo = std::min({int(c.r), int(c.g), int(c.b)});
                if (hi - lo > 70) ++n;
            }
        return n;
    }

    // Shoots the frame once the save has begun (`saving`), and checks the painted colour shows on
    // the board (`board`, screen pixels) among the page's white.
    void ShootWhenSaving(const std::string& file, bool& shot, const std::function<bool()>& saving, engine::RectInt board,
                         const std::function<void(const engine::RenderTexture&)>& more = {})
    {
        if (shot || !saving()) return;
        shot = true;
        auto frame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        EXPECT_GT(Coloured(*frame, board), 150) << "the painted colour shows on the board";
        int white = 0;
        for (int y = 40; y < frame->Height() - 40; y += 8)
            for (int x = 260; x < frame->Width() - 260; x += 8) {
                auto c = frame->Texel(x, y);
                if (c.r > 245 && c.g > 245 && c.b > 245) ++white;
            }
        EXPECT_GT(white, 1500) << "and the white page around it";
        if (more) more(*frame);
    }

    static GameContents::PaintBook::SaveLoadManager* SaveManager()
    {
        return engine::SceneObject::FindObjectOfType<GameContents::PaintBook::SaveLoadManager>();
    }

    fs::path data;
};

TEST_F(DrawingSampleTest, TheOnePictureBookPaintsSavesAndLeavesByBack)
{
    bool shot = false;
    Play("drawing_book", true, 12000, [&] { ShootPainted("drawing_book-painted.png", shot); });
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
    // Every piece coloured when the picture finishes (the shell's end panel follows).
    std::vector<std::string> unfilledAtFinish;
    bool finishSeen = false;
    Play("coloring_by_number", true, 12000, [&] {
        if (!finishSeen && !FinishFrames().empty()) {
            finishSeen = true;
            for (auto* p : engine::SceneObject::FindObjectsOfType<PieceImage>())
                if (!p->isFill) unfilledAtFinish.push_back(p->GetSceneObject()->Name());
        }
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
    EXPECT_TRUE(finishSeen);
    EXPECT_EQ(unfilledAtFinish, std::vector<std::string>{});
    EXPECT_EQ(FinishFrames().size(), 1u);
    EXPECT_EQ(log->Count("[DefaultGameController] the picture is complete"), 1);
}

// Played down the menu road to its end panel.
TEST_F(DrawingSampleTest, ColourByNumberPlaysDownTheMenuRoad)
{
    PlayDownTheMenuRoad("coloring_by_number", 12000);
}

// The colouring book opens on its colouring page with the cat, paints inside it, and its save
// control leaves by the shell's back action, its picture and icon written on the worker pool.
TEST_F(DrawingSampleTest, TheColouringBookPaintsTheCatSavesAndLeavesByBack)
{
    bool shot = false, backInTheSave = false;
    // The page is still there when its save control raises the back trigger: it is shot then.
    OnBack() = [&] {
        auto* save = engine::SceneObject::FindObjectOfType<GameContents::PaintBook::Save>();
        backInTheSave = save && save->Saved();
        ShootWhenSaving(
            "coloring_book-painted.png", shot, [] { return true; }, {600, 200, 720, 680},
            [this](const engine::RenderTexture& frame) {
                // The swatches hung half below the tool panel at y -300.
                ExpectToldWhenPutBack("FillSwatch", {-50, -300, 0}, "FillSwatch at ");
                ExpectToldWhenPutBack("FrameSwatch", {50, -300, 0}, "px past the bottom edge of the panel ");
                int dark = 0;
                for (int y = 160; y < 920; y += 4)
                    for (int x = 580; x < 1340; x += 4) {
                        auto c = frame.Texel(x, y);
                        if (c.r < 80 && c.g < 80 && c.b < 80) ++dark;
                    }
                EXPECT_GT(dark, 100) << "the cat's outline is drawn over the paint";
                int outside = Coloured(frame, {280, 100, 200, 200});
                EXPECT_EQ(outside, 0) << "no paint outside the cat's shape";
            });
    };
    Play("coloring_book", true, 12000);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(Backs(), 1);
    EXPECT_TRUE(backInTheSave) << "the page is left from its save control";
    EXPECT_TRUE(FinishFrames().empty()) << "a colouring book never finishes";
    EXPECT_TRUE(log->Contains("[Prefab] has loaded. Status: Succeeded"));
    ExpectPictureAndIcon("coloring_book", "coloring_book");
}

TEST_F(DrawingSampleTest, TheColouringBookPlaysDownTheMenuRoadAndLeavesByBackOnce)
{
    Play("coloring_book", true, 12000);
    if (HasFatalFailure()) return;
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    ExpectPictureAndIcon("coloring_book", "coloring_book");
}

// The drawing board of item "1": drawn, cleared by two trash taps back to its framed blank board,
// drawn again, saved as the book and item's drawing with the book's icon.
TEST_F(DrawingSampleTest, TheDrawingBoardDrawsClearsTwiceDrawsAgainAndSaves)
{
    bool shot = false;
    Play("drawing_board", true, 12000, [&] {
        ShootWhenSaving(
            "drawing_board-painted.png", shot, [] { return SaveManager() && SaveManager()->processSave; },
            {400, 150, 1000, 800}, [](const engine::RenderTexture& frame) {
                // Below the tool panel, whose see-through white lightens the frame behind it.
                auto edge = frame.Texel(20, 200);
                EXPECT_LT(int(edge.r), 200) << "the board's frame is on the blank board";
                EXPECT_GT(int(edge.b), 180);
                // Paint stays on the sheet: a stroke ran off it up onto the board, whose band
                // above the sheet (between the side panels, left of the keys) shows the board's
                // own colour alone.
                const engine::Color32 board = frame.Texel(960, frame.Height() - 20);
                int painted = 0;
                for (int y = frame.Height() - 280; y < frame.Height() - 4; y += 4)
                    for (int x = 200; x < 1560; x += 4) painted += !NearColour(frame.Texel(x, y), board);
                EXPECT_EQ(painted, 0) << "paint on the board above the sheet";
            });
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(Backs(), 1);
    EXPECT_EQ(log->Count("double Click"), 1) << "the board was cleared once";
    EXPECT_TRUE(FinishFrames().empty());
    ExpectPictureAndIcon("drawing_board", "drawing_board1", "drawing_board");
}

TEST_F(DrawingSampleTest, TheDrawingBoardPlaysDownTheMenuRoadAndLeavesByBackOnce)
{
    Play("drawing_board", true, 12000);
    if (HasFatalFailure()) return;
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    ExpectPictureAndIcon("drawing_board", "drawing_board1", "drawing_board");
}

// The outline book opens picture 7 on its outline, draws, clears back to the outline, draws and
// saves; the gallery's tile 7 then shows the new icon and the child leaves by the shell's back.
TEST_F(DrawingSampleTest, TheOutlineBookDrawsOnPictureSevensOutlineAndReturnsToItsGallery)
{
    bool shot = false, iconSeen = false;
    int tiles = 0;
    Play("drawing_outlines", true, 12000, [&] {
        if (!tiles)
            if (auto* stage = engine::SceneObject::FindObjectOfType<GameContents::PaintBook::MainStage>())
                tiles = int(stage->goList.size());
        ShootWhenSaving(
            "drawing_outlines-painted.png", shot, [] { return SaveManager() && SaveManager()->processSave; },
            {400, 150, 1000, 800}, [](const engine::RenderTexture& frame) {
                int dark = 0;
                for (int y = 100; y < 980; y += 4)
                    for (int x = 460; x < 1460; x += 4) {
                        auto c = frame.Texel(x, y);
                        if (c.r < 90 && c.g < 90 && c.b < 90) ++dark;
                    }
                EXPECT_GT(dark, 100) << "the picture's outline is the board's background";
            });
        auto* item = engine::SceneObject::Find("7");
        auto* frameChild = item && item->GetTransform()->ChildCount() ? item->GetTransform()->GetChild(0) : nullptr;
        auto* child = frameChild ? frameChild->Find("icon") : nullptr;
        auto* icon = child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
        if (icon && icon->GetSprite() && icon->GetSprite()->Name() == "7" && icon->GetSprite()->GetTexture() &&
            icon->GetSprite()->GetTexture()->Width() == 300)
            iconSeen = true;
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(tiles, 15);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(iconSeen) << "back in the gallery, tile 7 shows the saved icon";
    EXPECT_EQ(Backs(), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    ExpectPictureAndIcon("drawing_outlines", "7");
}

// The second colouring book opens on its gallery, colours the cat and returns to the gallery on
// the save (the page is shot as the gallery is asked for), whose cat tile then shows the icon.
TEST_F(DrawingSampleTest, TheSecondColouringBookColoursTheCatAndReturnsToItsGallery)
{
    bool shot = false, iconSeen = false;
    int tiles = 0;
    OnShowBack() = [&] {
        if (!engine::SceneObject::FindObjectOfType<GameContents::PaintBook::Save>()) return;
        // At the save the page's own Save button still stands in the top-left corner where the
        // page puts it, while the book has shown the shell's back button again for the gallery
        // it returns to: the book's flow, not a thing laid under the button.
        cornersChecked = false;
        ShootWhenSaving("coloring_book_gallery-painted.png", shot, [] { return true; }, {600, 200, 720, 680});
        cornersChecked = true;
    };
    Play("coloring_book_gallery", true, 12000, [&] {
        auto* cat = engine::SceneObject::Find("cat");
        auto* parts = cat ? cat->GetComponent<GameContents::PaintBook::IconBlueprints>() : nullptr;
        if (parts && !tiles) tiles = int(engine::SceneObject::FindObjectsOfType<GameContents::PaintBook::IconBlueprints>().size());
        if (parts && parts->Icon() && parts->Icon()->GetSprite() && parts->Icon()->GetSprite()->Name() == "cat")
            iconSeen = true;
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(tiles, 2) << "a tile a picture";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(iconSeen) << "back in the gallery, the cat's tile shows its icon";
    EXPECT_EQ(Backs(), 1) << "left by the shell's back button only";
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty());
    ExpectPictureAndIcon("coloring_book_gallery", "cat");
}

// The colouring book's plain gallery stage opens the cat on its painting stage, saves it, returns
// to the gallery (the cat's tile with its icon, the back button shown) and is left by back.
TEST_F(DrawingSampleTest, TheColouringStagesOpenTheCatSaveItAndReturnToTheGallery)
{
    bool shot = false, iconSeen = false;
    int shownBack = 0, paintingFrames = 0;
    OnShowBack() = [&] { ++shownBack; };
    Play("coloring_book_stages", true, 12000, [&] {
        // The fixture's second stroke ends some 240 frames after the painting stage opens, and
        // its save comes 20 frames later: the shot is taken between the two.
        auto* panel = engine::SceneObject::Find("GamePanel");
        if (panel && panel->ActiveInHierarchy() && ++paintingFrames == 245)
            ShootWhenSaving("coloring_book_stages-painted.png", shot, [] { return true; }, {600, 200, 720, 680});
        auto* cat = engine::SceneObject::Find("cat");
        auto* parts = cat ? cat->GetComponent<GameContents::PaintBook::IconBlueprints>() : nullptr;
        if (parts && parts->Icon() && parts->Icon()->GetSprite() && parts->Icon()->GetSprite()->Name() == "cat")
            iconSeen = true;
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(iconSeen) << "back in the gallery, the cat's tile shows its icon";
    EXPECT_GE(shownBack, 2) << "the back button is shown again on the return";
    EXPECT_EQ(Backs(), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    ExpectPictureAndIcon("coloring_book_stages", "cat");
}

} // namespace
} // namespace Velmora::Cli::test

// The kit's other book forms: the drawing book whose drawing is named after its book and item on
// a framed blank board, the gallery of outline pictures, and the colouring page's pieces (the
// picture's name, its fetch key, its icons and the older release's files).
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/BoardSizeHelper.h"
#include "GameContents/kits/paint_book/DinamicInterval.h"
#include "GameContents/kits/paint_book/FpsLimit.h"
#include "GameContents/kits/paint_book/Item.h"
#include "GameContents/kits/paint_book/SettingsController.h"
#include "GameContents/kits/paint_book/UISafeArea.h"
#include "GameContents/kits/paint_book/TexturesUtilities.h"
#include "GameContents/kits/paint_book/SceneManager.h"
#include "GameContents/kits/paint_book/tests/PaintBookTest.h"
#include "GameContents/kits/tap_kit/tests/KitContent.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Sprite.h"
#include "engine/painting/PaintMask.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/BundledContent.h"
#include "engine/ui/ScrollRect.h"
#include "protocol/GameEventManager.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace GameContents::PaintBook::test {
namespace {

namespace fs = std::filesystem;

// Scene-building helpers for the tests below. They lean on what the base fixture sets up (the save
// manager, the underlay, the board, the log), so the helpers that touch `save` or `underlay` need
// `MakeScreen` to have run first.
class BookFormsTest : public PaintBookTest {
protected:
    // The colouring page of the cat's picture under a page controller, left switched off: its
    // helper fetches the picture once the page is switched on.
    LoaderHelper* MakeColouringPage(engine::Transform* container)
    {
        // The page controller is made before the page because the helper takes the template data
        // and the list of blueprint names from it.
        auto* scene = engine::SceneObject::Create("Scene")->AddComponent<SceneManager>();
        scene->_templateData = std::make_shared<GameTemplateData>(GameTemplateData{"coloring", "colouring", "", ""});
        scene->_blueprintNameList = {"cat_line"};
        auto* pageObj = engine::SceneObject::Create("Page");
        // Components on an inactive object do not start yet. This leaves time to set the
        // container, and lets a test choose the frame in which the fetch begins.
        pageObj->SetActive(false);
        pageObj->AddComponent<Load>();
        auto* helper = pageObj->AddComponent<LoaderHelper>();
        helper->_container = container;
        return helper;
    }
    // The default is the folder of the drawing books; the colouring tests pass "book", the same
    // name they give to `MakeScreen`.
    fs::path Folder(const std::string& book = "drawing") const { return engine::Application::PersistentDataPath() / book; }
    // A square of one colour makes a picture recognisable from a single pixel. The name matters as
    // well, since tiles, sprites and files are named after it.
    static std::shared_ptr<engine::Texture2D> Filled(const std::string& name, int side, engine::Color c)
    {
        auto t = std::make_shared<engine::Texture2D>(side, side);
        t->Fill(c);
        t->Apply();
        t->SetName(name);
        return t;
    }
    // The framed board: a red frame object the capture camera sees only while it renders the blank board.
    engine::SceneObject* MakeFrame()
    {
        auto* frameObj = engine::SceneObject::Create("Frame");
        frameObj->GetTransform()->SetPosition({0, 0, 0.5f});
        auto* r = frameObj->AddComponent<engine::SpriteRenderer>();
        auto t = Filled("frame", 64, engine::Color(1, 0, 0, 1));
        // At 6.4 pixels to a unit the 64-pixel square is 10 units across, large enough that the
        // centre of the captured board is red.
        r->SetSprite(engine::Sprite::Create(t, engine::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 6.4f));
        frameObj->SetActive(false);
        save->frame = frameObj;
        return frameObj;
    }
    // The underlay's colour at its centre, or clear without a sprite.
    engine::Color UnderlayCentre() const
    {
        auto sprite = underlay->GetSprite();
        // Clear black fails every "is it red" or "is it blue" check, so a missing sprite shows up
        // as a failed colour and not as a crash.
        if (!sprite || !sprite->GetTexture()) return engine::Color(0, 0, 0, 0);
        auto& t = *sprite->GetTexture();
        return t.GetPixel(t.Width() / 2, t.Height() / 2);
    }
    // The outline gallery: `count` pictures named p0, p1, ... with an outline each (outline i is
    // drawn dark blue), tiles holding their icon under their first child.
    MainStage* MakeOutlineGallery(int count)
    {
        // The callback dresses one tile. The icon hangs under a frame, the tile's first child,
        // which is the path `TileIcon` follows. It takes no raycasts, so a press lands on the tile
        // and not on its picture.
        auto* stage = MakeStage([](engine::RectTransform* item) {
            auto* frameRect = Rect("Frame", item, {0, 0}, {200, 200});
            ImageOn(Rect("icon", frameRect, {0, 0}, {180, 180}))->SetRaycastTarget(false);
        });
        for (int i = 0; i < count; ++i) {
            auto picture = Filled("p" + std::to_string(i), 768, engine::Color(0.2f, 0.8f, 0.2f, 1));
            // The stage and the save manager hold the same pictures in the same order, and the
            // outlines follow that order too: picture i belongs to outline i.
            stage->textures.push_back(picture);
            save->textures.push_back(picture);
            auto outline = Filled("o" + std::to_string(i), 64, engine::Color(0, 0, 0.5f, 1));
            save->strokes.push_back(engine::Sprite::Create(outline, engine::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 6.4f));
        }
        auto* strokeObj = engine::SceneObject::Create("Outline");
        strokeObj->GetTransform()->SetPosition({0, 0, 0.5f});
        save->stroke = strokeObj->AddComponent<engine::SpriteRenderer>();
        // Left switched off, so a test can check that the outline object is hidden again after the
        // book has rendered it.
        strokeObj->SetActive(false);
        return stage;
    }
    // Follows the fixed path from tile to first child to "icon". It does not check the steps, so
    // it suits only the tiles of `MakeOutlineGallery`.
    engine::Image* TileIcon(MainStage* stage, size_t i)
    {
        return stage->goList[i]->GetTransform()->GetChild(0)->Find("icon")->GetSceneObject()->GetComponent<engine::Image>();
    }
};

// Both drawing books' idle hands, as their scenes make them: tap and release twice, then one fade
// and one callback.
TEST_F(BookFormsTest, BothBooksHintHandsTapTwiceBeforeTheyFade)
{
    // The fixture's own module answers to "Book". The second book is registered beside it under
    // its own prefix, so both can be created by name in the same run.
    auto& registry = engine->GetRegistry();
    auto gallery = registry.ForModule("GalleryBook");
    RegisterKit(gallery, GalleryBook());
    for (const char* book : {"Book", "GalleryBook"}) {
        SCOPED_TRACE(book);
        // The counts below are per book, so the lines of the previous round must not be added to
        // them.
        log->Clear();
        auto* timerObj = engine::SceneObject::Create("Hints");
        auto* timer = dynamic_cast<CountingKit::HintTapController*>(
            registry.CreateComponent(std::string(book) + ".HintController", *timerObj));
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->taps, 2);
        auto* hand = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
        auto* graphic = hand->AddComponent<engine::SkeletonGraphic>();
        auto* tap = dynamic_cast<CountingKit::HintTap*>(registry.CreateComponent(std::string(book) + ".Hint", *hand));
        ASSERT_TRUE(tap);
        // The graphic has no skeleton data, so each animation it is asked to play only leaves a
        // "has no animation" line. Counting those lines counts the taps and the releases.
        tap->rigVisual = graphic;
        tap->tapAnimation = "tap";
        tap->releaseAnimation = "release";
        // The hand serves as the blueprint for the hint and is hidden, so that only what the
        // controller makes from it acts.
        hand->SetActive(false);
        timer->hintBlueprints = hand;
        int calls = 0;
        timer->StartHint({}, [&] { ++calls; });
        // Covers the idle wait of 8 seconds and the 0.2 seconds after it, with two spare frames
        // for each.
        Step(Frames(8.0f) + 2 + Frames(0.2f) + 2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(log->Count("has no animation \"tap\""), 2);
        EXPECT_EQ(log->Count("has no animation \"release\""), 2);
        // Destroyed at once and not at the end of a frame, so that no hint of the first book is
        // still running when the second one starts counting.
        engine::Object::DestroyImmediate(timerObj);
        engine::Object::DestroyImmediate(hand);
    }
}

// Checks the two file names of the framed book: the picture carries the item number
// ("drawing1.png") while the icon carries only the book's name ("drawing_icon.png"). The plain
// "drawing.png" of the other book must not appear.
TEST_F(BookFormsTest, TheFramedBookNamesItsDrawingAfterBookAndItemAndItsIconAfterTheBook)
{
    BackEvents back;
    MakeScreen(FramedDrawingBook());
    auto* frame = MakeFrame();
    save->Load(); // the start panel's load, now that the frame is set
    SettleIn();
    EXPECT_FALSE(frame->ActiveSelf()) << "the frame shows only while the blank board is rendered";
    ASSERT_TRUE(underlay->GetSprite()) << "the blank board is the capture of the framed board";
    EXPECT_GT(UnderlayCentre().r, 0.9f);
    EXPECT_LT(UnderlayCentre().g, 0.1f);
    // Something is painted before saving, so the file holds more than the blank board.
    Stroke({{200, 300}, {400, 300}, {600, 300}});
    save->SaveImage();
    Step(40);
    EXPECT_EQ(back.clicks, 1);
    EXPECT_TRUE(fs::exists(Folder() / "drawing1.png"));
    EXPECT_TRUE(fs::exists(Folder() / "drawing_icon.png"));
    EXPECT_FALSE(fs::exists(Folder() / "drawing.png"));

    // Open again: the saved drawing, not the blank board, and it can be saved once more.
    Restart();
    // The second opening starts from a fresh scene over the same data folder, so only the file on
    // the disk can carry the drawing across.
    MakeScreen(FramedDrawingBook());
    frame = MakeFrame();
    save->Load();
    SettleIn();
    EXPECT_TRUE(log->Contains("drawing1 exists"));
    ASSERT_TRUE(underlay->GetSprite());
    // The saved file has the screen's width, which shows that the underlay now comes from the
    // file.
    EXPECT_EQ(underlay->GetSprite()->GetTexture()->Width(), kW);
    save->SaveImage();
    Step(40);
    // Decoding proves that the second save left a whole picture, where a check for the file alone
    // would also pass on the one from the first save.
    EXPECT_TRUE(Decode(Folder() / "drawing1.png"));
}

// The framed book's start panel loads the drawing again on a press, writing and taking the name
// of what was pressed; the first drawing book's panel waits for the release. Either release goes
// to the board.
TEST_F(BookFormsTest, APressOnTheFramedBooksStartPanelLoadsTheDrawingAgainAndNamesIt)
{
    // The two books run through the same steps, and `framed` picks the expected result. Comparing
    // addresses works because each function hands out the same profile object every time.
    for (const PaintBookProfile* book : {&FramedDrawingBook(), &OnePictureBook()}) {
        const bool framed = book == &FramedDrawingBook();
        const std::string file = framed ? "drawing1.png" : "drawing.png";
        const std::string exists = framed ? "drawing1 exists" : "drawing exists";
        engine::Texture2D saved(kW, kH, engine::TextureFormat::RGBA32, false);
        saved.Fill(engine::Color(0, 0, 1, 1));
        // Written before the screen is made, so the first load already finds a drawing and writes
        // its "exists" line.
        ASSERT_TRUE(TexturesUtilities::WritePng(saved, Folder() / file));
        BackEvents back;
        MakeScreen(*book);
        if (framed) MakeFrame();
        // No tile contents are needed: the stage itself is the start panel that gets pressed.
        auto* stage = MakeStage([](engine::RectTransform*) {});
        SettleIn();
        // The first book's save manager hides the button as it wakes too; the framed book's does not.
        const int hiddenAtStart = framed ? 1 : 2;
        EXPECT_EQ(back.hidden, hiddenAtStart);
        const int loads = log->Count(exists);
        EXPECT_GE(loads, 1) << "the panel's start loads the drawing";
        // The load at the start has written the same line that is counted after the press, so the
        // log is emptied between the two.
        log->Clear();
        auto at = stage->GetTransform()->Position();
        engine::InputSimulator::TouchDown(0, {at.x, at.y});
        Step();
        EXPECT_EQ(log->Contains("Gallery"), framed) << "the pressed object's name";
        Step(30);
        // The finger is still down here. The framed book has loaded once more by now, while the
        // other one has done nothing yet.
        EXPECT_EQ(log->Count(exists), framed ? 1 : 0);
        EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
        engine::InputSimulator::TouchUp(0);
        Step();
        EXPECT_FALSE(stage->GetSceneObject()->ActiveSelf()) << "the release goes to the board";
        EXPECT_EQ(back.hidden, hiddenAtStart + 1);
        // Neither opening the board nor loading it may show the back button or leave the game.
        EXPECT_EQ(back.shown + back.clicks, 0);
        Restart();
        std::error_code ec;
        // The overload with an error code does not throw when the folder is missing. Removing it
        // keeps one book's files from being found by the next.
        fs::remove_all(Folder(), ec);
    }
}

// The framed book's leaving save frees its board's tiles and starts every other paintable clean
// before the back press; the first drawing book leaves both to the scene's end.
TEST_F(BookFormsTest, TheFramedBooksSaveFreesTheBoardAndClearsTheOtherPaintablesBeforeItLeaves)
{
    for (const PaintBookProfile* book : {&FramedDrawingBook(), &OnePictureBook()}) {
        const bool framed = book == &FramedDrawingBook();
        BackEvents back;
        MakeScreen(*book);
        if (framed) MakeFrame();
        save->Load();
        SettleIn();
        // A paintable outside the board, filled with blue. Blue has no red in it and white is full
        // red, so the red channel alone tells later whether it was cleared.
        auto* maskObj = engine::SceneObject::Create("Mask");
        auto* other = maskObj->AddComponent<engine::PaintableTexture>();
        other->SetSize(8, 8);
        other->Current()->Fill(engine::Color(0, 0, 1, 1));
        // A reference turns empty when its object is destroyed, which makes it possible to ask
        // about the tiles after they are gone.
        engine::Ref<engine::SceneObject> tiles = board->GetSceneObject();
        Stroke({{200, 300}, {400, 300}});
        save->SaveImage();
        // The save takes several frames and its length is not the subject here, so the loop waits
        // for the back press with a limit of 120 frames. The assertion after it catches a save
        // that never ends.
        int frames = 0;
        while (back.clicks == 0 && frames++ < 120) Step();
        ASSERT_EQ(back.clicks, 1);
        EXPECT_TRUE(fs::exists(Folder() / (framed ? "drawing1.png" : "drawing.png")));
        // One more frame, so that objects destroyed during the leaving frame are really gone
        // before they are checked.
        Step();
        EXPECT_EQ(!tiles, framed) << "the board's tiles are gone after the save";
        EXPECT_EQ(other->Current()->GetPixel(4, 4).r > 0.9f, framed) << "the other paintable is cleared to white";
        Restart();
        std::error_code ec;
        fs::remove_all(Folder(), ec);
    }
}

// Without a start panel the framed book's touch surface loads the drawing as it starts: the saved
// one, or the rendered blank board.
TEST_F(BookFormsTest, TheFramedBooksSurfaceLoadsTheDrawingAtItsStartWithoutAStartPanel)
{
    // The stored case runs first and its folder is removed at the end, so the second round really
    // starts without a drawing.
    for (bool stored : {true, false}) {
        if (stored) {
            engine::Texture2D saved(kW, kH, engine::TextureFormat::RGBA32, false);
            saved.Fill(engine::Color(0, 0, 1, 1));
            ASSERT_TRUE(TexturesUtilities::WritePng(saved, Folder() / "drawing1.png"));
        }
        MakeScreen(FramedDrawingBook());
        // The surface loads when it starts, in the first frame that runs. The frame object has to
        // be in place before that, so nothing may step between these calls.
        MakeFrame();
        SettleIn();
        ASSERT_TRUE(underlay->GetSprite()) << stored;
        // The log line separates the two ways in: it is written only when a file was found.
        EXPECT_EQ(log->Contains("drawing1 exists"), stored);
        const engine::Color centre = UnderlayCentre();
        if (stored) EXPECT_GT(centre.b, 0.9f) << "the saved drawing";
        else EXPECT_GT(centre.r, 0.9f) << "the blank board with its frame";
        Restart();
        std::error_code ec;
        fs::remove_all(Folder(), ec);
        // Without this the "exists" line of the stored round would still be there and spoil the
        // check of the round without a file.
        log->Clear();
    }
}

TEST_F(BookFormsTest, TheFramedBooksSecondTrashTapRendersTheBlankBoardAgain)
{
    MakeScreen(FramedDrawingBook());
    MakeFrame();
    save->Load();
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    ASSERT_GT(PaintedTiles(), 0);
    // The first tap arms the button. The 30 frames after it are about half a second, well within
    // the 2.5 seconds in which a second tap counts.
    save->ClearAll();
    Step(30);
    EXPECT_GT(PaintedTiles(), 0) << "a first tap only lights the button";
    save->ClearAll();
    // No frame has passed since the second tap, so the tiles are cleared within the call itself.
    EXPECT_EQ(PaintedTiles(), 0);
    ASSERT_TRUE(underlay->GetSprite());
    EXPECT_GT(UnderlayCentre().r, 0.9f) << "the frame is the blank board again";
    EXPECT_FALSE(save->frame->ActiveSelf());
    // After a clear there is no stroke left to take back, so the undo button must be off again.
    EXPECT_FALSE(save->btnUndo->Interactable());
}

TEST_F(BookFormsTest, TheOlderDrawingOfTheBookAndItemIsAdoptedUnderItsGameName)
{
    // The older naming puts the book's older name and the item number between fixed parts:
    // "outlines" and 1 here. The save manager finds the file through `gameNameIdCindral`, set
    // further down to the same "outlines".
    const fs::path old = engine::Application::PersistentDataPath() / "drawing_pack_2_image_outlines1_main_image.png";
    engine::Texture2D picture(kW, kH, engine::TextureFormat::RGBA32, false);
    picture.Fill(engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(TexturesUtilities::WritePng(picture, old));
    // A link named as an older drawing is no drawing of the child's: what it leads to is never taken.
    const auto outside = engine::test::MakeTempDir("velmora-outside");
    // The link's target is a valid picture on purpose. If the scan followed links, nothing about
    // the contents would stop it from being listed.
    ASSERT_TRUE(TexturesUtilities::WritePng(picture, outside / "planted.png"));
    fs::create_symlink(outside / "planted.png",
                       engine::Application::PersistentDataPath() / "drawing_pack_2_image_outlines2_main_image.png");
    // The list is shared by the whole process, so entries of an earlier test have to go before the
    // sizes below mean anything.
    DataManager::cindralCaches().clear();
    profile = &FramedDrawingBook();
    // The scan, then a book whose older release named it "outlines".
    engine::SceneObject::Create("Scan")->AddComponent<GetCache>();
    // Two names match the pattern but only one is a regular file, so one entry shows that the link
    // was passed over.
    ASSERT_EQ(DataManager::cindralCaches().size(), 1u);
    EXPECT_EQ(fs::path(DataManager::cindralCaches().front()).filename(), old.filename());
    // Emptied again so that the entry adopted below comes from the scan that belongs to making the
    // screen, and not from the one just checked.
    DataManager::cindralCaches().clear();
    MakeScreen(FramedDrawingBook());
    save->gameNameIdCindral = "outlines";
    save->Load();
    SettleIn();
    EXPECT_TRUE(log->Contains("OLD CACHE MOVED SUCCESSFULLY"));
    EXPECT_TRUE(fs::exists(Folder() / "drawing1.png"));
    EXPECT_TRUE(fs::exists(old)) << "the older file is never deleted";
    // Adopting a drawing takes its entry off the list although the file stays, so it is not
    // offered a second time.
    EXPECT_TRUE(DataManager::cindralCaches().empty());
    fs::remove_all(outside);
}

TEST_F(BookFormsTest, TheOutlineGalleryBuildsATileAPictureAtMostFifteen)
{
    struct Case {
        int pictures;
        size_t tiles;
    };
    // Below the limit, exactly at it, and above it: 17 pictures still give 15 tiles.
    for (Case c : {Case{3, 3u}, Case{15, 15u}, Case{17, 15u}}) {
        SCOPED_TRACE(c.pictures);
        Restart();
        BackEvents back;
        MakeScreen(OutlineGalleryBook());
        auto* stage = MakeOutlineGallery(c.pictures);
        // Tiles are built when the stage starts, so they exist only after frames have run.
        Step(2);
        ASSERT_EQ(stage->goList.size(), c.tiles);
        EXPECT_EQ(stage->goList[1]->Name(), "p1");
        EXPECT_EQ(back.shown, 1);
        auto sprite = TileIcon(stage, 1)->GetSprite();
        ASSERT_TRUE(sprite) << "a tile without an icon shows the middle of its picture";
        // The pictures are 768 pixels wide, so a middle part of 512 leaves out 128 pixels on each
        // side.
        EXPECT_EQ(sprite->GetRect().width, 512);
        EXPECT_EQ(sprite->Name(), "p1");
    }
}

// Follows one picture through a whole life: opened, painted, cleared, painted again, saved,
// reopened and saved once more. The counts of shown back buttons add up over the whole test, one
// for each time the gallery appears.
TEST_F(BookFormsTest, AnOutlinePictureOpensOnItsOutlineClearsBackToItAndKeepsItsDrawing)
{
    BackEvents back;
    MakeScreen(OutlineGalleryBook());
    auto* stage = MakeOutlineGallery(3);
    Step(2);
    // While the gallery is up the painting stage is switched off.
    EXPECT_TRUE(manager->GetSceneObject()->ActiveSelf() == false);
    Press(stage->goList[1].Get());
    EXPECT_EQ(manager->textureName, "p1");
    EXPECT_FALSE(save->eventSystem->Enabled()) << "no input while the picture opens";
    SettleIn();
    EXPECT_TRUE(save->eventSystem->Enabled());
    EXPECT_TRUE(board->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(underlay->GetSprite()) << "opened on its outline";
    // The outlines are dark blue (0, 0, 0.5), so more than 0.4 of blue with almost no red means
    // the outline, and neither white paper nor the green picture.
    EXPECT_GT(UnderlayCentre().b, 0.4f);
    EXPECT_LT(UnderlayCentre().r, 0.1f);
    EXPECT_FALSE(save->stroke->GetSceneObject()->ActiveSelf());

    Stroke({{200, 300}, {400, 300}});
    ASSERT_GT(PaintedTiles(), 0);
    // Holding the old sprite keeps it alive. A new sprite can then not land at the same address,
    // so comparing the pointers later is a sound test for "rendered again".
    const auto opened = underlay->GetSprite();
    log->Clear();
    // Both taps fall in the same frame, so the second is certain to arrive while the button is
    // still lit.
    save->ClearAll();
    save->ClearAll();
    EXPECT_EQ(log->Count("Click"), 1) << "only the first tap writes its line";
    EXPECT_EQ(log->Count("double Click"), 0);
    EXPECT_EQ(PaintedTiles(), 0);
    ASSERT_TRUE(underlay->GetSprite()) << "cleared to the outline, not to white";
    EXPECT_NE(underlay->GetSprite(), opened) << "the outline is rendered again";
    EXPECT_FALSE(save->stroke->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(save->btnUndo->Interactable());

    Stroke({{200, 300}, {400, 300}});
    // Saving twice in a row must act as one save. A second return to the gallery would raise the
    // count of shown back buttons above 2.
    save->SaveImage();
    save->SaveImage();
    Step(60);
    EXPECT_TRUE(fs::exists(Folder() / "p1.png"));
    EXPECT_TRUE(fs::exists(Folder() / "p1_icon.png"));
    EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf()) << "back in the gallery";
    EXPECT_EQ(back.shown, 2);
    EXPECT_EQ(back.clicks, 0);
    ASSERT_TRUE(TileIcon(stage, 1)->GetSprite());
    // The tile now shows the saved icon, 300 pixels wide, in place of the 512-pixel part of the
    // picture it started with.
    EXPECT_EQ(TileIcon(stage, 1)->GetSprite()->GetTexture()->Width(), 300);

    // Open it again: the drawing comes back in place of the outline; saved again.
    Press(stage->goList[1].Get());
    SettleIn();
    ASSERT_TRUE(underlay->GetSprite());
    EXPECT_EQ(underlay->GetSprite()->GetTexture()->Width(), kW);
    // The flag that held off the second save must be down again by now, or the reopened picture
    // could not be saved.
    EXPECT_FALSE(save->processSave);
    save->SaveImage();
    Step(60);
    EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(back.shown, 3);
}

TEST_F(BookFormsTest, TheOutlineGalleryMovesOneOlderFileACallAndNeverOverANewerOne)
{
    const auto data = engine::Application::PersistentDataPath();
    const fs::path oldIcon = data / "drawing_pack_2_image_outlinesp1_icon.png";
    const fs::path oldDrawing = data / "drawing_pack_2_image_outlinesp1_main_image.png";
    // Plain text in place of an image is enough, because moving a file copies its bytes and does
    // not decode them.
    ASSERT_TRUE(engine::Files::WriteAtomic(oldIcon, "old icon"));
    engine::Texture2D picture(64, 64, engine::TextureFormat::RGBA32, false);
    picture.Fill(engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(TexturesUtilities::WritePng(picture, oldDrawing));
    MakeScreen(OutlineGalleryBook()); // its scan lists both
    ASSERT_EQ(DataManager::cindralCaches().size(), 2u);
    save->gameNameIdCindral = "outlines";
    // A file already under the new name. The older one must not replace it, yet its entry still
    // leaves the list.
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder() / "p1_icon.png", "newer icon"));
    const PictureWrites first = save->MoveOldCache("p1");
    // The list shrinks within the call, while the copying is finished only after a frame. That is
    // why `Done` is checked after the step.
    EXPECT_EQ(DataManager::cindralCaches().size(), 1u) << "one file a call";
    Step();
    EXPECT_TRUE(first.Done());
    EXPECT_EQ(engine::Files::Read(Folder() / "p1_icon.png"), std::optional<std::string>("newer icon"));
    const PictureWrites second = save->MoveOldCache("p1");
    EXPECT_TRUE(DataManager::cindralCaches().empty());
    Step();
    EXPECT_TRUE(second.Done());
    // The second call has handled the drawing, which had no newer file in its way and so arrives
    // under its new name.
    EXPECT_TRUE(fs::exists(Folder() / "p1.png"));
    EXPECT_TRUE(fs::exists(oldIcon) && fs::exists(oldDrawing)) << "older files stay";
}

TEST_F(BookFormsTest, TheColouringPagePicksTheFirstBlueprintHoldingThePicturesName)
{
    const std::vector<std::string> names = {"cat_line", "dog_line"};
    // The choice is the first name that contains the text. An empty text is contained in every
    // name, so it picks the first of the list; a text found nowhere gives an empty result, not a
    // fallback.
    EXPECT_EQ(LoaderHelper::ChosenName(names, "dog"), "dog_line");
    EXPECT_EQ(LoaderHelper::ChosenName(names, ""), "cat_line");
    EXPECT_EQ(LoaderHelper::ChosenName(names, "fox"), "");
}

TEST_F(BookFormsTest, TheLoaderFetchesUnderTheTemplateIdAndSaysSo)
{
    GameTemplateData data{"coloring", "colouring", "", ""};
    // No content is registered in this test, so the fetch made below is bound to fail.
    Loader loader(data, "coloring");
    EXPECT_TRUE(log->Contains("Game Type: colouring : coloring"));
    int arrived = 0;
    loader.OnComplete.Add([&arrived](const std::shared_ptr<engine::Prefab>&) { ++arrived; });
    loader.LoadBlueprint("cat_line");
    Step(5);
    // A failed fetch still holds its handle. It counts until it is released or the loader is
    // disposed.
    EXPECT_EQ(loader.HandleCount(), 1u);
    EXPECT_EQ(arrived, 0) << "a fetch that fails raises nothing";
    EXPECT_TRUE(log->Contains("[Prefab] has loaded. Status: Failed"));
}

TEST_F(BookFormsTest, TheColouringPageTakesTheOlderIconOnlyIntoAMissingOne)
{
    auto* sceneObj = engine::SceneObject::Create("Scene");
    auto* scene = sceneObj->AddComponent<SceneManager>();
    // The id would lead out of the data folder, so the game name falls back to "coloring" and the
    // page's path is built from that.
    scene->_templateData = std::make_shared<GameTemplateData>(GameTemplateData{"../up", "colouring", "", ""});
    // The pack number is part of the older file names ("pack_2"), so the page and the icons both
    // need the same number to find them.
    scene->indexPack = 2;
    EXPECT_EQ(scene->GameNameId(), "coloring") << "an id that is no plain name is not a folder";
    const auto data = engine::Application::PersistentDataPath();
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "coloringpack_2_image_cat_icon.png", "old"));
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "coloringpack_2_image_dog_icon.png", "old dog"));
    GetCache::Scan(GetCache::kColoringPrefix);
    ASSERT_EQ(DataManager::cindralCaches().size(), 2u);
    auto* icons = engine::SceneObject::Create("Icons")->AddComponent<LoadIcons>();
    icons->indexPack = 2;
    icons->path = scene->path;
    // Only the cat gets a newer icon, so the two calls below cover both cases: an icon that is
    // kept and one that is filled in.
    ASSERT_TRUE(engine::Files::WriteAtomic(fs::path(scene->path) / "cat_icon.png", "newer"));
    const PictureWrites cat = icons->MoveOldCache("cat");
    const PictureWrites dog = icons->MoveOldCache("dog");
    Step();
    EXPECT_TRUE(cat.Done() && dog.Done());
    EXPECT_EQ(engine::Files::Read(fs::path(scene->path) / "cat_icon.png"), std::optional<std::string>("newer"));
    EXPECT_EQ(engine::Files::Read(fs::path(scene->path) / "dog_icon.png"), std::optional<std::string>("old dog"));
    EXPECT_TRUE(DataManager::cindralCaches().empty());
    // "newer" is plain text under a picture's name, so loading it has to end in an empty result.
    EXPECT_FALSE(icons->LoadIcon("cat")) << "an icon that does not decode is no icon";
}

// The colouring book names every picture of the data folder as it scans, and each older one
// right after its own name; only the older ones are listed.
TEST_F(BookFormsTest, TheColouringScanNamesEveryPictureAndListsOnlyTheOlderOnesInFileOrder)
{
    const auto data = engine::Application::PersistentDataPath();
    // The contents are not images: the scan goes by name and extension only. "notes.txt" is there
    // to show that other extensions leave no line.
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "cat.png", "new"));
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "coloringpack_2_image_cat_icon.png", "old"));
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "notes.txt", "no picture"));
    log->Clear();
    GetCache::Scan(GetCache::kColoringPrefix);
    // Other code writes to the same log, so only the lines that mention the data folder are
    // compared.
    const std::string folder = data.string() + "/";
    std::vector<std::string> lines;
    for (auto& line : log->Lines())
        if (line.find(folder) != std::string::npos) lines.push_back(line);
    const std::vector<std::string> expected = {
        "file: " + folder + "cat.png",
        "file: " + folder + "coloringpack_2_image_cat_icon.png",
        "PNG file with 'drawing' name found: " + folder + "coloringpack_2_image_cat_icon.png",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(DataManager::cindralCaches(), std::vector<std::string>{folder + "coloringpack_2_image_cat_icon.png"});
    GetCache::Scan(GetCache::kColoringPrefix);
    // The scan appends without looking for entries that are already there, so whoever wants a
    // fresh list has to clear it first.
    EXPECT_EQ(DataManager::cindralCaches().size(), 2u) << "a second scan lists it again";
    log->Clear();
    GetCache::Scan(GetCache::kDrawingPrefix);
    // "cat.png" and the older colouring icon are still in the folder, but neither bears the prefix
    // of the drawing books.
    EXPECT_EQ(log->Count("file: "), 0) << "the drawing books name only what they take";
}

// The gallery's tile maker lays out and fills its grid in the second edition only.
TEST_F(BookFormsTest, TheGalleryTileMakerBuildsTilesInTheSecondEditionOnly)
{
    struct Case {
        const PaintBookProfile* book;
        size_t tiles;
        float cell;
    };
    // In the first edition nothing is built and the cell keeps the 100 it was given. In the
    // second, one sprite makes one tile and the cell grows to 235.
    for (const Case& c : {Case{&ColoringPageBook(), 0, 100}, Case{&ColoringGalleryBook(), 1, 235}}) {
        auto* sceneObj = engine::SceneObject::Create("Scene");
        auto* scene = sceneObj->AddComponent<SceneManager>();
        scene->profile = c.book;
        scene->gameNameId = "book";
        auto outline = Filled("cat_icon", 8, engine::Color(0, 0, 1, 1));
        scene->_allISprite.push_back(engine::Sprite::Create(outline, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100));
        auto* tileObj = engine::SceneObject::Create("TileTemplate");
        tileObj->AddComponent<IconBlueprints>();
        // The template must not act as a tile itself; it only serves to be copied.
        tileObj->SetActive(false);
        auto* gridObj = engine::SceneObject::Create("Grid");
        auto* grid = gridObj->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        auto* maker = gridObj->AddComponent<GalleryIconsManager>();
        maker->profile = c.book;
        maker->iconBlueprint = tileObj;
        Step(3);
        // Children of the grid are counted because the tiles are made directly under it.
        EXPECT_EQ(size_t(gridObj->GetTransform()->ChildCount()), c.tiles);
        EXPECT_EQ(grid->CellSize().x, c.cell);
        // A plain destroy takes effect with the frame, so the step after these calls is needed
        // before the next edition builds its own scene.
        engine::Object::Destroy(sceneObj);
        engine::Object::Destroy(gridObj);
        engine::Object::Destroy(tileObj);
        Step();
    }
}

// A colouring page that cannot be fetched says so and never leaves the child without touch or
// the back button; a press on a gallery page's tile then asks for the page of its picture.
TEST_F(BookFormsTest, APageThatCannotBeFetchedLeavesTouchOnAndTheBackButtonAndATilePressAsksAgain)
{
    // No page content is registered, so the controller's fetch fails. The test then checks both
    // ways out and goes on to a second request in the same scene.
    BackEvents back;
    auto* events = engine::SceneObject::Create("Events");
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<SceneManager>();
    scene->_templateData = std::make_shared<GameTemplateData>(GameTemplateData{"coloring", "colouring", "", ""});
    // The object that carries touch is handed to the controller, which switches it off and on as a
    // whole.
    scene->eventSystem = events;
    Step();
    EXPECT_FALSE(events->ActiveSelf()) << "touch is off while the page comes";
    EXPECT_EQ(back.hidden, 1);
    Step(12);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "could not be fetched"));
    EXPECT_TRUE(events->ActiveSelf());
    EXPECT_EQ(back.shown, 1);

    // The tile's name is what the press passes on as the chosen picture, so the object is called
    // "dog".
    auto* tile = engine::SceneObject::Create("dog");
    auto* parts = tile->AddComponent<IconBlueprints>();
    engine::PointerEventData press(engine::EventSystem::Current());
    parts->OnPointerDown(press);
    EXPECT_EQ(scene->currentPage, SceneManager::Pages::Gallery);
    EXPECT_EQ(scene->selectedGameName, "dog");
    EXPECT_EQ(log->Count("RELEASED"), 1);
    // The press starts a new fetch, so touch goes off and the back button is hidden a second time,
    // just as at the start.
    EXPECT_FALSE(events->ActiveSelf()) << "the colouring page is asked for again";
    EXPECT_EQ(back.hidden, 2);
    EXPECT_EQ(back.clicks, 0);
}

// In the colouring books the page controller plays the music and lends its player to the
// effects; the drawing books' effects controller plays its own music.
TEST_F(BookFormsTest, TheColouringBooksEffectsUseThePagesPlayerAndLeaveTheMusicToIt)
{
    // A player needs its three sources (music and two for sounds) before it can be used. Players
    // are made separately so that the test can tell whose music runs.
    auto makePlayer = [](const char* name) {
        auto* obj = engine::SceneObject::Create(name);
        auto* p = obj->AddComponent<AudioPlayer>();
        p->musicSource = obj->AddComponent<engine::AudioSource>();
        p->soundSource = obj->AddComponent<engine::AudioSource>();
        p->sound2Source = obj->AddComponent<engine::AudioSource>();
        return p;
    };
    auto* pagePlayer = makePlayer("PagePlayer");
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<SceneManager>();
    scene->audioPlayer = pagePlayer;
    struct Case {
        const PaintBookProfile* book;
        bool pages;
    };
    for (const Case& c : {Case{&ColoringPageBook(), true}, Case{&ColoringGalleryBook(), true}, Case{&FramedDrawingBook(), false}}) {
        auto* own = makePlayer("OwnPlayer");
        auto* obj = engine::SceneObject::Create("Effects");
        // The profile, the player and the music have to be set before the component wakes, because
        // waking is when it chooses its player and starts the music.
        obj->SetActive(false);
        auto* effects = obj->AddComponent<AudioControllerForThisGame>();
        effects->profile = c.book;
        effects->audioPlayer = own;
        effects->gamesMusic.clip = Clip("music", 5);
        obj->SetActive(true);
        Step(2);
        // In the colouring books the player set by hand is replaced by the page's; in the drawing
        // book it stays.
        EXPECT_EQ(effects->audioPlayer.Get(), c.pages ? pagePlayer : own);
        EXPECT_EQ(own->musicSource->IsPlaying(), !c.pages) << "the drawing book starts its music";
        // The shared player stays silent here, since no music was given to the page controller and
        // the effects must not start theirs on it.
        EXPECT_FALSE(pagePlayer->musicSource->IsPlaying());
        engine::Object::Destroy(obj);
        engine::Object::Destroy(own->GetSceneObject());
        Step();
    }
}

TEST_F(BookFormsTest, ATapOnAPartOfThePictureMovesTheMaskToIt)
{
    auto* maskObj = engine::SceneObject::Create("Mask");
    auto* mask = maskObj->AddComponent<engine::PaintMask>();
    auto* tap = maskObj->AddComponent<PicturesContainerTap>();
    tap->_paintableMask = mask;
    auto* part = engine::SceneObject::Create("ear");
    // The texture is kept so that the mask's texture can be compared with it by address: the mask
    // takes the part's own texture and not a copy.
    auto t = Filled("ear", 8, engine::Color(1, 1, 1, 1));
    part->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::Create(t, engine::Rect(0, 0, 8, 8)));
    engine::PointerEventData event(engine::EventSystem::Current());
    // The hit is filled in by hand, so the test needs neither a camera nor a collider to reach the
    // part.
    event.pointerCurrentRaycast.sceneObject = part;
    tap->OnPointerDown(event);
    EXPECT_EQ(mask->GetTexture().get(), t.get());
    // Alpha is the channel that holds the shape of a part, so painting is limited to where the
    // part is not see-through.
    EXPECT_EQ(mask->GetChannel(), engine::PaintMask::Channel::Alpha);
    EXPECT_TRUE(log->Contains("ear"));
}

TEST_F(BookFormsTest, TheSwitchFixesEveryListedSpacingAt25AndLetsItAdjustAgain)
{
    auto* obj = engine::SceneObject::Create("Brush");
    auto* hits = obj->AddComponent<engine::PaintScreenHit>();
    // An arbitrary start other than 25, so that the change made by the switch can be seen.
    hits->SetInterval(12);
    auto* interval = obj->AddComponent<DinamicInterval>();
    interval->profile = &ColoringGalleryBook();
    auto* tog = obj->AddComponent<Tog>();
    // The switch acts on the components in its list, not on those that happen to share its object.
    tog->dinamicIntervals.push_back(interval);
    Step();
    tog->SetTogle(false);
    EXPECT_FLOAT_EQ(hits->Interval(), 25);
    const int updates = log->Count("UPDATE");
    engine::InputSimulator::TouchDown(0, {100, 100});
    Step(5);
    EXPECT_FLOAT_EQ(hits->Interval(), 25) << "switched off, the spacing stays";
    // The component writes a line for each frame it runs, so an unchanged count proves that it is
    // off, and not merely that it left the value alone.
    EXPECT_EQ(log->Count("UPDATE"), updates) << "and nothing runs a frame";
    tog->SetTogle(true);
    Step(5);
    engine::InputSimulator::TouchUp(0);
    EXPECT_NE(hits->Interval(), 25.0f) << "on again, it adjusts from 25";
    // Five frames after switching it on give exactly five more lines.
    EXPECT_EQ(log->Count("UPDATE"), updates + 5);
}

TEST_F(BookFormsTest, TheSecondEditionShowsAnIconAtItsStoredSize)
{
    auto* sceneObj = engine::SceneObject::Create("Scene");
    auto* scene = sceneObj->AddComponent<SceneManager>();
    scene->profile = &ColoringGalleryBook();
    scene->gameNameId = "book";
    scene->selectedGameName = "cat";
    Step();
    // The picture is named by the tile that was chosen. The file and the icon take their names
    // from it, which is why the odd name further down must give nothing.
    EXPECT_EQ(scene->PictureName(), "cat");
    EXPECT_EQ(scene->BlueprintRoot() + scene->BlueprintInfix() + "cat_line", "Common/cat_line");
    auto* icons = engine::SceneObject::Create("Icons")->AddComponent<LoadIcons>();
    icons->path = scene->path;
    engine::Texture2D big(512, 512, engine::TextureFormat::RGBA32, false);
    big.Fill(engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(TexturesUtilities::WritePng(big, fs::path(scene->path) / "cat_icon.png"));
    auto sprite = icons->LoadIcon("cat");
    ASSERT_TRUE(sprite);
    // The first edition's icon size plays no part here: the file's 512 pixels arrive unchanged.
    EXPECT_EQ(sprite->GetTexture()->Width(), 512);
    EXPECT_EQ(sprite->Name(), "cat");
    EXPECT_EQ(icons->texturesIconGC.size(), 1u);
    icons->LoadIcon("cat");
    // The list keeps loaded icon textures alive. Loading the same name twice must replace the
    // entry, or each visit to the gallery would hold one more texture.
    EXPECT_EQ(icons->texturesIconGC.size(), 1u) << "the earlier icon of that name is dropped";
    scene->selectedGameName = "../cat";
    EXPECT_EQ(scene->PictureName(), "") << "a chosen name that is no plain name names no file";
}

// The colouring page's save leaves the page at once and hands the capture to the worker pool; a
// picture reopened meanwhile is read once the files are on the disk, never on the frame thread.
TEST_F(BookFormsTest, TheColouringPagesSaveAndReopenReachTheDiskAndThePageThroughFrames)
{
    BackEvents back;
    // The drawing screen supplies the cameras, the board and the underlay that the colouring
    // page's loader and saver are wired to below.
    MakeScreen();
    SettleIn();
    Stroke({{200, 300}, {400, 300}, {600, 300}});
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<SceneManager>();
    scene->_templateData = std::make_shared<GameTemplateData>(GameTemplateData{"coloring", "colouring", "", ""});
    Step();
    auto* page = engine::SceneObject::Create("Page");
    auto* load = page->AddComponent<Load>();
    load->cam = drawCamera;
    load->spriteRendererPaintable = underlay;
    load->path = scene->path;
    auto* saver = page->AddComponent<Save>();
    saver->cam = drawCamera;
    saver->load = load;
    saver->path = scene->path;
    const fs::path picture = fs::path(scene->path) / "coloring.png";
    const fs::path icon = fs::path(scene->path) / "coloring_icon.png";
    // Emptied so that a sprite found there later can only come from the reopened file.
    underlay->SetSprite(nullptr);
    {
        // While this object lives the worker pool does not run its jobs. Whatever happens inside
        // the block was therefore done on the frame thread.
        HeldPool held(engine->Service<engine::WorkerPool>());
        saver->SaveImage();
        EXPECT_EQ(back.clicks, 1) << "the page is left in the save's frame";
        // The save hands out a handle to its pending writes, which the test uses to tell "started"
        // from "on the disk".
        ASSERT_TRUE(saver->Writes());
        load->LoadByName("coloring"); // opened again while its files are still being written
        // Thirty frames give the frame thread ample time to do the work by mistake before the
        // three checks below.
        StepHeld(30);
        EXPECT_FALSE(fs::exists(picture)) << "no encoding nor writing on the frame thread";
        EXPECT_FALSE(saver->Writes()->Done());
        EXPECT_FALSE(underlay->GetSprite()) << "no reading nor decoding on the frame thread";
    }
    Step(3);
    // The pool was released at the end of the block, so a few frames are enough for the write, and
    // then for the read that was waiting on it.
    EXPECT_TRUE(saver->Writes()->Written());
    auto written = Decode(picture);
    auto small = Decode(icon);
    ASSERT_TRUE(written && small);
    EXPECT_EQ(written->Width(), kW);
    EXPECT_EQ(written->Height(), kH);
    EXPECT_EQ(small->Width(), SaveLoadManager::kIconSide);
    ASSERT_TRUE(underlay->GetSprite()) << "the reopened page shows the picture just written";
    EXPECT_EQ(underlay->GetSprite()->GetTexture()->Width(), kW);
    EXPECT_EQ(underlay->GetSprite()->GetTexture()->Name(), "coloring");
    // The loader keeps the texture it shows in this list; one entry means that the wait did not
    // lead to loading it twice.
    EXPECT_EQ(load->garbageCollectorT.size(), 1u);
}

// The picture's blueprint goes back to asset delivery as soon as the picture stands on the page;
// the placed copy stays.
TEST_F(BookFormsTest, ThePlacedPicturesBlueprintIsGivenBackAtOnce)
{
    TapKit::test::KeyedFiles files(dataDir / "content");
    // The blueprint is a root with one body under it. The sprite renderer has no sprite, so there
    // is nothing to decode and only the handling of the blueprint is tested.
    const std::string prefab = R"({"name": "cat_line", "objects": [
        {"id": "root", "name": "cat_line", "components": []},
        {"id": "body", "name": "body", "parent": "root", "components": [{"type": "SpriteRenderer", "fields": {}}]}]})";
    files.Add("coloring/Blueprints/cat_line.blueprint", "Prefab", prefab, "cat_line.prefab.json");
    ASSERT_TRUE(files.Register("coloring-page"));
    auto* container = engine::SceneObject::Create("Container");
    auto* helper = MakeColouringPage(container->GetTransform());
    helper->GetSceneObject()->SetActive(true);
    ASSERT_TRUE(helper->_loader);
    // The fetch begins when the page is switched on, and it holds one handle from then on.
    EXPECT_EQ(helper->_loader->HandleCount(), 1u);
    Step(10);
    ASSERT_EQ(container->GetTransform()->ChildCount(), 1) << "the picture is placed";
    EXPECT_TRUE(log->Contains("Releasing: cat_line"));
    EXPECT_EQ(helper->_loader->HandleCount(), 0u) << "its blueprint is released, not kept until the page goes";
    Step(40);
    // Many frames later the copy is still in place, so giving back the blueprint did not take the
    // placed picture with it.
    EXPECT_EQ(container->GetTransform()->ChildCount(), 1);
    // The registered content is shared state of asset delivery. It is removed so that a later test
    // which expects a failed fetch does not find it.
    engine::AssetDelivery::ClearResourceLocators();
}

// The picture's textures are decoded on the worker pool before it is placed: with the pool held,
// the page waits frame by frame and places nothing; once it is free the picture stands on the
// page with its textures, the painting mask on its first part, and its blueprint is given back.
TEST_F(BookFormsTest, TheColouringPagesPictureIsDecodedOnTheWorkersBeforeItIsPlaced)
{
    // The sides differ (40 by 30), so the width alone identifies this texture further down.
    engine::Texture2D shape(40, 30, engine::TextureFormat::RGBA32, false);
    shape.Fill(engine::Color(1, 1, 1, 1));
    const auto png = shape.EncodeToPNG();
    // Content in a bundle, unlike the loose files of the test before, so the test can also see
    // when the bundle is let go.
    engine::test::BundledContent content(dataDir / "content" / "coloring_assets.bundle");
    content.Add("coloring/Blueprints/cat_line.blueprint", "Prefab", "coloring/Blueprints/cat_line.prefab.json",
                R"({"name": "cat_line", "objects": [
        {"id": "root", "name": "cat_line", "components": []},
        {"id": "body", "name": "body", "parent": "root", "components": [
            {"type": "SpriteRenderer", "fields": {"_sprite": {"asset": "coloring/Pictures/cat_shape.png"}}}]}]})");
    content.Add("coloring/Pictures/cat_shape.png", "Sprite", "coloring/Pictures/cat_shape.png",
                std::string(png.begin(), png.end()));
    ASSERT_TRUE(content.Register("coloring-page"));
    auto* container = engine::SceneObject::Create("Container");
    auto* helper = MakeColouringPage(container->GetTransform());
    // A mask without a texture. The page has to set it from the first part of the picture, which
    // makes the moment of placing visible here too.
    helper->_paintableMask = engine::SceneObject::Create("Mask")->AddComponent<engine::PaintMask>();
    {
        HeldPool held(engine->Service<engine::WorkerPool>());
        // Switched on while the pool is held: the blueprint may be fetched, but its texture cannot
        // be decoded.
        helper->GetSceneObject()->SetActive(true);
        StepHeld(30);
        EXPECT_EQ(container->GetTransform()->ChildCount(), 0) << "no decoding on the frame thread: the page waits";
        EXPECT_EQ(helper->_loader->HandleCount(), 1u) << "the blueprint is held while its textures are decoded";
    }
    Step(5);
    ASSERT_EQ(container->GetTransform()->ChildCount(), 1) << "the picture is placed once its textures are decoded";
    // The first child of the container is the placed root, and its first child is the body with
    // the sprite.
    auto* body = container->GetTransform()->GetChild(0)->GetChild(0)->GetSceneObject();
    auto sprite = body->GetComponent<engine::SpriteRenderer>()->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), 40);
    EXPECT_EQ(helper->_paintableMask->GetTexture(), sprite->GetTexture()) << "painting starts on its first part";
    EXPECT_EQ(helper->_loader->HandleCount(), 0u);
    // The placed picture holds its decoded texture by itself, so with the last handle released
    // nothing needs the bundle any more.
    EXPECT_EQ(engine::AssetDelivery::LoadedBundleCount(), 0) << "the bundle goes with the last handle on it";
    engine::AssetDelivery::ClearResourceLocators();
}

// The page itself (the colouring page, the gallery) is made once its pictures are decoded on the
// workers: its making decodes nothing on the frame thread, and it shows the same picture.
TEST_F(BookFormsTest, ThePageIsMadeOnceItsPicturesAreDecodedOnTheWorkers)
{
    engine::Texture2D shape(40, 30, engine::TextureFormat::RGBA32, false);
    // Green, so that a decoded pixel can be told from white paper and from the blue strokes used
    // elsewhere.
    shape.Fill(engine::Color(0, 1, 0, 1));
    const auto png = shape.EncodeToPNG();
    engine::test::BundledContent content(dataDir / "content" / "common_assets.bundle");
    // The key is the path under which the page controller asks for its page, so it has to match
    // exactly.
    content.Add("Common/Blueprints/SceneItems/ColoringPage.blueprint", "Prefab",
                "Common/Blueprints/SceneItems/ColoringPage.prefab.json",
                R"({"name": "ColoringPage", "objects": [
        {"id": "root", "name": "ColoringPage", "components": []},
        {"id": "board", "name": "board", "parent": "root", "components": [
            {"type": "SpriteRenderer", "fields": {"_sprite": {"asset": "Common/Pictures/board.png"}}}]}]})");
    content.Add("Common/Pictures/board.png", "Sprite", "Common/Pictures/board.png", std::string(png.begin(), png.end()));
    ASSERT_TRUE(content.Register("paint-page"));
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<SceneManager>();
    scene->_templateData = std::make_shared<GameTemplateData>(GameTemplateData{"coloring", "colouring", "", ""});
    {
        HeldPool held(engine->Service<engine::WorkerPool>());
        // The controller starts in the first of these frames and fetches its page, then has to
        // wait for the decoding.
        StepHeld(30);
        EXPECT_EQ(scene->GetTransform()->ChildCount(), 0) << "no decoding on the frame thread: the page waits";
        EXPECT_TRUE(scene->Fetching()) << "the fetch lasts until the page's pictures are decoded";
    }
    Step(5);
    ASSERT_EQ(scene->GetTransform()->ChildCount(), 1) << "the page is made once its pictures are decoded";
    EXPECT_FALSE(scene->Fetching());
    auto* board = scene->GetTransform()->GetChild(0)->GetChild(0)->GetSceneObject();
    auto sprite = board->GetComponent<engine::SpriteRenderer>()->GetSprite();
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->GetTexture()->Width(), 40);
    EXPECT_EQ(sprite->GetTexture()->Height(), 30);
    // One pixel is read back because a texture of the right size could still be empty.
    const auto texel = sprite->GetTexture()->GetPixel(3, 3);
    EXPECT_NEAR(texel.g, 1.0f, 1e-3f);
    EXPECT_NEAR(texel.r, 0.0f, 1e-3f);
    // The made page goes with its controller, and one frame later the content can be taken away
    // with nothing in use.
    engine::SceneObject::Destroy(scene->GetSceneObject());
    Step();
    engine::AssetDelivery::ClearResourceLocators();
}

// A picture that cannot be fetched leaves the child touch and the back button as the way out.
TEST_F(BookFormsTest, APictureThatCannotBeFetchedLetsTouchInAndShowsTheBackButton)
{
    BackEvents back;
    auto* events = engine::SceneObject::Create("Events");
    // Touch starts switched off here, so finding it on at the end means that the failure itself
    // switched it back on.
    events->SetActive(false);
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<SceneManager>();
    scene->_templateData = std::make_shared<GameTemplateData>(GameTemplateData{"coloring", "colouring", "", ""});
    // The list names a blueprint that no content provides, so the helper has something to ask for
    // and the answer is a failure.
    scene->_blueprintNameList = {"fox_line"};
    scene->eventSystem = events;
    auto* pageObj = engine::SceneObject::Create("Page");
    pageObj->AddComponent<Load>();
    pageObj->AddComponent<LoaderHelper>();
    Step(3);
    EXPECT_TRUE(log->Contains("[Prefab] has loaded. Status: Failed"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the picture could not be fetched"));
    EXPECT_TRUE(events->ActiveSelf());
    EXPECT_GE(back.shown, 1);
}

// A picture saved on another screen comes back at its own size, scaled with the camera's view.
TEST_F(BookFormsTest, TheColouringPagesPictureComesBackAtTheFilesOwnSize)
{
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<SceneManager>();
    scene->_templateData = std::make_shared<GameTemplateData>(GameTemplateData{"coloring", "colouring", "", ""});
    Step();
    // Both sides differ from the screen's, so a loader that resized the picture would show in the
    // width and in the height.
    engine::Texture2D stored(1000, 500, engine::TextureFormat::RGBA32, false);
    stored.Fill(engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(TexturesUtilities::WritePng(stored, fs::path(scene->path) / "coloring.png"));
    auto* underlayObj = engine::SceneObject::Create("Underlay");
    auto* shown = underlayObj->AddComponent<engine::SpriteRenderer>();
    auto* load = engine::SceneObject::Create("Page")->AddComponent<Load>();
    load->path = scene->path;
    load->spriteRendererPaintable = shown;
    load->LoadByName("coloring");
    Step(5);
    ASSERT_TRUE(shown->GetSprite());
    auto texture = shown->GetSprite()->GetTexture();
    EXPECT_EQ(texture->Width(), 1000);
    EXPECT_EQ(texture->Height(), 500);
    EXPECT_EQ(texture->Name(), "coloring");
    // The scale is 5 * 200 = 1000 divided by the screen's height, not by the file's height of 500.
    // A picture from another screen is therefore shown with the same scale as one made here.
    EXPECT_FLOAT_EQ(underlayObj->GetTransform()->LocalScale().x, 5.0f * 200 / float(kH));
    EXPECT_EQ(load->garbageCollectorT.size(), 1u);
}

TEST_F(BookFormsTest, ALoaderDisposedTwiceReleasesNothingTheSecondTime)
{
    GameTemplateData data{"book", "colouring", "", ""};
    // The third argument is the text put between the folder and the blueprint's name; the loaders
    // of the other tests leave it at its default.
    Loader loader(data, "Common", "/");
    loader.LoadBlueprint("cat_line");
    Step(3);
    EXPECT_EQ(loader.HandleCount(), 1u);
    loader.Dispose();
    EXPECT_EQ(loader.HandleCount(), 0u);
    // The second call finds no handles. Giving them back again would upset the counts that asset
    // delivery keeps, so disposing must empty the list as it goes.
    loader.Dispose();
    EXPECT_EQ(loader.HandleCount(), 0u);
}

// The colouring book's plain gallery stage over the drawing screen: a tile an outline sprite.
class StrokeGalleryTest : public BookFormsTest {
protected:
    // Dresses each tile with an outline and an icon image, both without raycasts so that the tile
    // takes the press. The tiles are named later by the stage, from the sprites added here.
    MainStage* MakeStrokeGallery()
    {
        auto* stage = MakeStage([](engine::RectTransform* item) {
            auto* parts = item->GetSceneObject()->AddComponent<IconBlueprints>();
            parts->stroke = ImageOn(Rect("stroke", item, {0, 0}, {200, 200}));
            parts->icon = ImageOn(Rect("icon", item, {0, 0}, {200, 200}));
            parts->stroke->SetRaycastTarget(false);
            parts->icon->SetRaycastTarget(false);
        });
        // A tile's name is the sprite's name without its "_stroke1" ending. The third one would
        // give "../x", which is no plain name, so it must be left out.
        for (const char* name : {"cat_stroke1", "dog_stroke1", "../x_stroke1"}) {
            auto sprite = engine::Sprite::Create(Filled(name, 8, engine::Color(0, 0, 0, 1)), engine::Rect(0, 0, 8, 8));
            sprite->SetName(name);
            stage->spritesStrokes.push_back(sprite);
        }
        return stage;
    }
    // True only when no collider of the board's tiles is switched off, which is how the save keeps
    // new strokes out.
    bool TilesTakeTouches() const
    {
        for (auto& tile : board->paintables)
            for (auto* c : tile->GetSceneObject()->GetComponents<engine::Collider>())
                if (!c->Enabled()) return false;
        return true;
    }
};

TEST_F(StrokeGalleryTest, TilesAreNamedAfterTheirOutlinesAndOnlyPlainNamesGetOne)
{
    BackEvents back;
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeStrokeGallery();
    Step(2);
    // Three sprites went in and two tiles came out, with their order kept.
    ASSERT_EQ(stage->goList.size(), 2u);
    EXPECT_EQ(stage->goList[0]->Name(), "cat");
    EXPECT_EQ(stage->goList[1]->Name(), "dog");
    EXPECT_EQ(back.shown, 1);
    EXPECT_FALSE(manager->GetSceneObject()->ActiveSelf());
    // The wait depends on the device's memory: 3 seconds for 1500 and 1 second for 3000, which
    // gives a device with little memory longer to settle.
    EXPECT_EQ(MainStage::StageDelay(1500), 3.0f);
    EXPECT_EQ(MainStage::StageDelay(3000), 1.0f);
}

TEST_F(StrokeGalleryTest, SaveReturnsToTheGalleryWithTheBackButtonAndTheNextPictureTakesTouchesAgain)
{
    BackEvents back;
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeStrokeGallery();
    Step(2);
    Press(stage->goList[0].Get());
    EXPECT_FALSE(stage->GetSceneObject()->ActiveSelf());
    const float delay = MainStage::StageDelay(engine::SystemInfo::SystemMemorySize());
    // At 60 frames a second the wait becomes a number of frames, with 5 to spare: 65 frames for 1
    // second and 185 for 3. It is worked out from the running machine, so the test holds on both.
    Step(int(delay * 60) + 5);
    EXPECT_TRUE(manager->GetSceneObject()->ActiveSelf()) << "the painting stage after its wait";
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    save->SaveImage();
    // Checked in the frame of the save itself. The capture is still to come, and a stroke made now
    // would end up in it.
    EXPECT_FALSE(TilesTakeTouches()) << "no touch paints during the save";
    save->SaveImage();
    Step(int(delay * 60) + 5);
    EXPECT_TRUE(fs::exists(Folder("book") / "cat.png"));
    EXPECT_TRUE(fs::exists(Folder("book") / "cat_icon.png"));
    EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(back.shown, 2) << "the back button shows again in the gallery";
    auto* parts = stage->goList[0]->GetComponent<IconBlueprints>();
    ASSERT_TRUE(parts->Icon()->GetSprite());
    // The tile shows the icon that was just written, named after its picture.
    EXPECT_EQ(parts->Icon()->GetSprite()->Name(), "cat");

    Press(stage->goList[0].Get());
    Step(int(delay * 60) + 5);
    SettleIn();
    // The save switched the colliders off, so opening a picture has to switch them on again, or
    // the second visit could not be painted.
    EXPECT_TRUE(TilesTakeTouches()) << "the reopened picture takes touches";
    EXPECT_TRUE(log->Contains("cat exists"));
    save->SaveImage();
    Step(int(delay * 60) + 5);
    EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(back.shown, 3);
    // The gallery is the way back for this book, so saving never presses the back button for the
    // child.
    EXPECT_EQ(back.clicks, 0);
}

// The save's wait for the gallery runs on the save manager's own object, not in a routine of it:
// the gallery comes back even when the manager is switched off meanwhile.
TEST_F(StrokeGalleryTest, TheGalleryComesBackAfterASaveEvenWithTheSaveManagerSwitchedOff)
{
    BackEvents back;
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeStrokeGallery();
    Step(2);
    Press(stage->goList[0].Get());
    const float delay = MainStage::StageDelay(engine::SystemInfo::SystemMemorySize());
    Step(int(delay * 60) + 5);
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    save->SaveImage();
    // Three frames are enough for the file, while the gallery's wait of a second or more is still
    // running.
    Step(3);
    ASSERT_TRUE(fs::exists(Folder("book") / "cat.png"));
    EXPECT_FALSE(manager->GetSceneObject()->ActiveSelf()) << "the painting stage goes at once";
    EXPECT_FALSE(stage->GetSceneObject()->ActiveSelf());
    // A routine would stop together with its object here, and the child would be left with neither
    // stage.
    save->GetSceneObject()->SetActive(false);
    Step(int(delay * 60) + 5);
    EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(back.shown, 2);
}

TEST_F(StrokeGalleryTest, AnOlderPictureIsTakenOnlyIntoAMissingOneAndItsEntryGoes)
{
    const auto data = engine::Application::PersistentDataPath();
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "coloringpack_2_image_cat_main_image.png", "old cat"));
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "coloringpack_2_image_dog_main_image.png", "old dog"));
    GetCache::Scan(GetCache::kColoringPrefix);
    ASSERT_EQ(DataManager::cindralCaches().size(), 2u);
    MakeScreen(ColoringPageBook(), "book");
    // The cat already has a file in the book's folder and the dog has none, so the two calls show
    // both outcomes side by side.
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder("book") / "cat.png", "newer cat"));
    const PictureWrites cat = save->MoveOldCache("cat");
    const PictureWrites dog = save->MoveOldCache("dog");
    Step();
    EXPECT_TRUE(cat.Done() && dog.Done());
    EXPECT_EQ(engine::Files::Read(Folder("book") / "cat.png"), std::optional<std::string>("newer cat"));
    EXPECT_EQ(engine::Files::Read(Folder("book") / "dog.png"), std::optional<std::string>("old dog"));
    // Both entries are gone, also the one whose file was not used, so an older picture is looked
    // at only once.
    EXPECT_TRUE(DataManager::cindralCaches().empty());
    EXPECT_TRUE(fs::exists(data / "coloringpack_2_image_cat_main_image.png")) << "older files are never deleted";
}

TEST_F(StrokeGalleryTest, ASavedPictureOpensInTheBoardAndItsMaskAndTakesMorePaintOnTop)
{
    BackEvents back;
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeStrokeGallery();
    auto* maskObj = engine::SceneObject::Create("Mask");
    maskObj->GetTransform()->SetPosition({0, 0, -0.5f});
    auto* mask = maskObj->AddComponent<engine::PaintableTexture>();
    // A quarter of the screen each way, so the picture has to be fitted to the mask and cannot
    // simply be copied across.
    mask->SetSize(kW / 4, kH / 4);
    save->paintableMask = mask;
    Step(2);
    const float delay = MainStage::StageDelay(engine::SystemInfo::SystemMemorySize());
    const int wait = int(delay * 60) + 5;
    // Loose limits for "painted by the stroke". White has full red and fails the second condition,
    // so blank paper does not count as blue.
    auto blue = [](engine::Color c) { return c.b > 0.6f && c.r < 0.3f; };

    Press(stage->goList[0].Get());
    Step(wait);
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    save->SaveImage();
    Step(wait);
    auto first = Decode(Folder("book") / "cat.png");
    ASSERT_TRUE(first);
    EXPECT_TRUE(blue(first->GetPixel(300, 300)));
    // The first stroke runs along y = 300, and y = 1500 is kept free for the second. This check
    // shows that it really is blank before that.
    EXPECT_FALSE(blue(first->GetPixel(300, 1500)));

    Press(stage->goList[0].Get());
    Step(wait);
    SettleIn();
    EXPECT_FALSE(underlay->GetSprite()) << "the saved picture is in the board, not under it";
    // The tile under the first stroke holds it again, and has nothing to undo.
    // The tile under the stroke's middle (a tile is an eighth of the screen each way).
    const float tileW = float(kW) / 8, tileH = float(kH) / 8;
    engine::PaintableTexture* under = nullptr;
    engine::Vector2 uv{0, 0};
    // Finds the tile whose middle lies within half a tile of the point (300, 300), then turns the
    // point into a position from 0 to 1 inside it: the tile's left edge gives 0, its middle 0.5
    // and its right edge 1.
    for (auto& tile : board->paintables) {
        auto screen = mainCamera->WorldToScreenPoint(tile->GetTransform()->Position());
        if (std::abs(screen.x - 300) <= tileW / 2 && std::abs(screen.y - 300) <= tileH / 2) {
            under = tile->_paintableTexture.Get();
            uv = {(300 - (screen.x - tileW / 2)) / tileW, (300 - (screen.y - tileH / 2)) / tileH};
        }
    }
    ASSERT_TRUE(under);
    EXPECT_TRUE(blue(under->Current()->GetPixelBilinear(uv.x, uv.y)));
    // The restored paint is the tile's starting state. An undo step here would let the child wipe
    // out the saved picture as if it were a stroke.
    EXPECT_FALSE(under->CanUndo());
    EXPECT_EQ(mask->Current()->GetPixel(mask->Current()->Width() / 2, mask->Current()->Height() / 2).a, 0.0f)
        << "the mask takes the picture see-through";
    EXPECT_FALSE(mask->CanUndo());

    Stroke({{200, 1500}, {400, 1500}});
    save->SaveImage();
    Step(wait);
    // The file is written anew from the board, so both strokes must be in it: the one restored and
    // the one just made.
    auto second = Decode(Folder("book") / "cat.png");
    ASSERT_TRUE(second);
    EXPECT_TRUE(blue(second->GetPixel(300, 300))) << "the first painting stays under the new";
    EXPECT_TRUE(blue(second->GetPixel(300, 1500)));
    EXPECT_EQ(back.shown, 3);

    // A picture never saved opens blank, with no trace of the other.
    Press(stage->goList[1].Get());
    Step(wait);
    SettleIn();
    // The same spot of the same tile is read again. The dog has no file, so the cat's paint must
    // have been cleared out of the board.
    EXPECT_FALSE(blue(under->Current()->GetPixelBilinear(uv.x, uv.y)));
}

// The restore copies bytes: every tile holds its block of the picture and the mask the picture
// made see-through, each texel exactly what reading the pixels as colours, writing them into a
// tile and tinting them gave.
TEST_F(StrokeGalleryTest, ASavedPictureOpensInEveryTileAndTheMaskTexelForTexelAsThroughColours)
{
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeStrokeGallery();
    auto* maskObj = engine::SceneObject::Create("Mask");
    maskObj->GetTransform()->SetPosition({0, 0, -0.5f});
    auto* mask = maskObj->AddComponent<engine::PaintableTexture>();
    // The mask is as large as the screen here, so its texels can be compared one to one with the
    // picture's.
    mask->SetSize(kW, kH);
    save->paintableMask = mask;
    // Every byte value in every channel, scattered over the screen.
    engine::Texture2D picture(kW, kH);
    // A fixed start gives the same picture in every run, so a failure can be repeated. It must not
    // be 0, because the shifts below would then produce nothing but zeros.
    uint32_t seed = 2463534242u;
    engine::Color32* texel = picture.Data();
    for (size_t i = 0; i < size_t(kW) * size_t(kH); ++i) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        // The four bytes of each number become the four channels, so alpha varies too and
        // see-through texels are covered.
        texel[i] = engine::Color32(uint8_t(seed), uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24));
    }
    const auto png = picture.EncodeToPNG();
    const fs::path file = Folder("book") / "cat.png";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
    // The file is written before the stage starts, so the picture is already there when its tile
    // is pressed.
    Step(2);
    const int wait = int(MainStage::StageDelay(engine::SystemInfo::SystemMemorySize()) * 60) + 5;
    Press(stage->goList[0].Get());
    Step(wait);
    SettleIn();

    // The picture as the page reads it, and what the colour road made of it.
    const auto decoded = TexturesUtilities::LoadPicture(file, PictureFit::Resized, kW, kH, false);
    ASSERT_TRUE(decoded);
    const int grid = Paintable::kGrid, tw = kW / grid, th = kH / grid;
    ASSERT_EQ(board->paintables.size(), size_t(grid * grid));
    for (size_t i = 0; i < board->paintables.size(); ++i) {
        // Tiles run down each column, starting at the top, while texture rows count from the
        // bottom. With a grid of 8, tile 9 is column 1, row 1, and its block starts at row (8 - 1
        // - 1) * th, which is 6 * th.
        const int gx = int(i) / grid, gy = int(i) % grid;
        engine::Texture2D part(tw, th, engine::TextureFormat::RGBA32, false);
        part.SetPixels(decoded->GetPixels(gx * tw, (grid - 1 - gy) * th, tw, th));
        const auto& tile = board->paintables[i]->_paintableTexture->Current();
        ASSERT_EQ(tile->Width(), tw);
        ASSERT_EQ(tile->Height(), th);
        // Mismatches are counted and checked once for each tile, so a fault gives one line with a
        // number and not thousands of failures.
        int wrong = 0;
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                wrong += tile->Texel(x, y) != engine::Color32(engine::Color(part.Texel(x, y)) * engine::Color(1, 1, 1, 1));
        EXPECT_EQ(wrong, 0) << "tile " << i << " (column " << gx << ", row " << gy << " from the top)";
    }
    const auto& masked = mask->Current();
    ASSERT_EQ(masked->Width(), kW);
    // The mask goes through the tint (1, 1, 1, 0): the colours stay and the alpha becomes 0, again
    // with the rounding of the colour types.
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            wrong += masked->Texel(x, y) != engine::Color32(engine::Color(decoded->Texel(x, y)) * engine::Color(1, 1, 1, 0));
    EXPECT_EQ(wrong, 0) << "the mask";
}

// A painted page that does not decode, or that is larger than any picture the app writes (a
// disk fault, padding), opens blank and is kept aside with the damaged-file line; the oversized
// one is refused by its size, before a byte of it is read.
TEST_F(StrokeGalleryTest, APictureFileThatDoesNotDecodeOrIsOversizedOpensBlankAndIsKeptAside)
{
    // Each case brings its own way of spoiling the file and the reason the log must give for it.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> write;
        std::string reason;
    };
    const Case cases[] = {
        {"no picture", [](const fs::path& p) { ASSERT_TRUE(engine::Files::WriteAtomic(p, "not a picture")); }, "not a picture"},
        {"over a picture's cap (sparse: it costs no disk)",
         [](const fs::path& p) {
             ASSERT_TRUE(engine::Files::WriteAtomic(p, "\x89PNG"));
             // Growing a file this way adds length without writing data, which makes it one byte
             // larger than the cap at almost no cost.
             ASSERT_EQ(::truncate(p.c_str(), off_t(engine::Files::StoredPictureCap) + 1), 0);
         },
         "larger than " + std::to_string(engine::Files::StoredPictureCap) + " bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const auto page = Folder("book") / "cat.png";
        // A file set aside by the previous case has the same name, so it is removed. What is found
        // later then belongs to this case.
        fs::remove(page.string() + ".damaged-1");
        MakeScreen(ColoringPageBook(), "book");
        auto* stage = MakeStrokeGallery();
        // Written before the first frame but after the screen is made, so it is opening the tile
        // that comes across the damaged file.
        c.write(page);
        log->Clear();
        Step(2);
        Press(stage->goList[0].Get());
        Step(int(MainStage::StageDelay(engine::SystemInfo::SystemMemorySize()) * 60) + 5);
        SettleIn();
        EXPECT_FALSE(fs::exists(page));
        EXPECT_TRUE(fs::exists(page.string() + ".damaged-1")) << "kept aside";
        // The whole line is compared, path and reason included, and it must appear once: a second
        // attempt to read the page would find no file.
        EXPECT_EQ(log->Count("damaged file " + page.string() + " (" + c.reason + "); starting empty"), 1);
        EXPECT_TRUE(manager->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(underlay->GetSprite()) << "the page opens blank";
    }
}

// The scrolling gallery over the drawing screen: numbered tiles under a grid that starts a screen
// below, a picture of one 720 x 720 surface.
class ScrollingGalleryTest : public BookFormsTest {
protected:
    // Builds the stage, its numbered tiles and the one square surface to paint on. The flag that
    // selects the scrolling form is set on the stage and on the save manager, and both must be set
    // before the first frame, when they start.
    MainStage* MakeScrollingGallery(int count)
    {
        auto* scrollObj = engine::SceneObject::Create("Scroll");
        scroll = scrollObj->AddComponent<engine::ScrollRect>();
        // Each tile gets the scroll view, since it listens there to learn when it comes into view,
        // and a button that `Open` uses.
        auto* stage = MakeStage([this](engine::RectTransform* item) {
            auto* tile = item->GetSceneObject()->AddComponent<Item>();
            tile->scrollRect = scroll;
            tile->icon = ImageOn(Rect("icon", item, {0, 0}, {200, 200}));
            tile->stroke = ImageOn(Rect("stroke", item, {0, 0}, {200, 200}));
            tile->icon->SetRaycastTarget(false);
            tile->stroke->SetRaycastTarget(false);
            item->GetSceneObject()->AddComponent<engine::Button>();
        });
        stage->scrollingList = true;
        stage->gamesCount = count;
        for (int i = 0; i < count; ++i) {
            auto sprite = engine::Sprite::Create(Filled("s" + std::to_string(i), 8, engine::Color(0, 0, 0, 1)), engine::Rect(0, 0, 8, 8));
            sprite->SetName("s" + std::to_string(i));
            stage->spritesStrokes.push_back(sprite);
        }
        save->scrollingList = true;
        auto* pictureObj = engine::SceneObject::Create("Picture");
        // The quad is scaled to 5 units a side. It carries a mesh collider because the strokes
        // have to hit it.
        pictureObj->GetTransform()->SetLocalScale({5, 5, 1});
        pictureObj->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
        pictureObj->AddComponent<engine::MeshRenderer>();
        pictureObj->AddComponent<engine::MeshCollider>();
        pictureObj->AddComponent<engine::Paintable>();
        picture = pictureObj->AddComponent<engine::PaintableTexture>();
        // Undo keeps whole copies of the texture for this surface.
        picture->SetUndoMode(engine::PaintableTexture::UndoMode::FullTextureCopy);
        picture->SetStartTexture(Filled("blank", SaveLoadManager::kSquareSide, engine::Color::White()));
        picture->SetSize(SaveLoadManager::kSquareSide, SaveLoadManager::kSquareSide);
        save->paintableTexture = picture;
        save->texture = Filled("blank", SaveLoadManager::kSquareSide, engine::Color::White());
        grid = dynamic_cast<engine::RectTransform*>(stage->gridMenu.Get());
        // Noted before the stage starts, because starting moves the grid one screen down.
        // `ScrollTo` and the tests measure from this place.
        gridAt = grid->AnchoredPosition();
        return stage;
    }
    // The grid moved to `y` and the scroll view telling its tiles.
    void ScrollTo(float y)
    {
        grid->SetAnchoredPosition({gridAt.x, y});
        Step();
        scroll->OnValueChanged().Invoke({0, 0});
    }
    // `SelectItem` takes no argument: it works from the object the event system has selected,
    // which the press makes the tile.
    void Open(MainStage* stage, int tile)
    {
        auto* button = stage->goList[size_t(tile)]->GetComponent<engine::Button>();
        button->OnClick().AddListener([stage] { stage->SelectItem(); });
        Press(stage->goList[size_t(tile)].Get());
    }
    // Blue pixels in a band of rows of a picture file.
    int BlueRows(const engine::Texture2D& t, int fromRow, int toRow) const
    {
        int blue = 0;
        for (int y = fromRow; y < toRow; y += 4)
            for (int x = 0; x < t.Width(); x += 4) {
                auto c = t.GetPixel(x, y);
                if (c.b > 0.6f && c.r < 0.3f) ++blue;
            }
        return blue;
    }
    engine::ScrollRect* scroll = nullptr;
    engine::PaintableTexture* picture = nullptr;
    engine::RectTransform* grid = nullptr;
    engine::Vector2 gridAt{0, 0};
};

// One class serves both forms. The registry sets the flag for the "Long" names, so a scene chooses
// the form by the name it uses.
TEST_F(ScrollingGalleryTest, BothFormsAreRegisteredUnderTheirNames)
{
    auto* obj = engine::SceneObject::Create("Forms");
    auto& registry = engine->GetRegistry();
    auto* stage = dynamic_cast<MainStage*>(registry.CreateComponent("Book.MainStageLong", *obj));
    auto* plainStage = dynamic_cast<MainStage*>(registry.CreateComponent("Book.MainStage", *obj));
    auto* saver = dynamic_cast<SaveLoadManager*>(registry.CreateComponent("Book.SaveLoadManagerLong", *obj));
    auto* plainSaver = dynamic_cast<SaveLoadManager*>(registry.CreateComponent("Book.SaveLoadManager", *obj));
    ASSERT_TRUE(stage && plainStage && saver && plainSaver);
    EXPECT_TRUE(stage->scrollingList);
    EXPECT_FALSE(plainStage->scrollingList);
    EXPECT_TRUE(saver->scrollingList);
    EXPECT_FALSE(plainSaver->scrollingList);
    // The tile type has to be creatable by name as well, since the scrolling gallery's tiles
    // depend on it.
    EXPECT_TRUE(registry.CreateComponent("Book.Item", *obj));
}

TEST_F(ScrollingGalleryTest, TilesAreNumberedAndLoadTheirIconsOneAFrameOnlyWhileInView)
{
    BackEvents back;
    MakeScreen(ColoringPageBook(), "book");
    // Files for a tile near the start and one further on; the other eight tiles have none.
    for (const char* name : {"0", "7"})
        ASSERT_TRUE(TexturesUtilities::WritePng(*Filled(name, SaveLoadManager::kSquareSide, engine::Color(1, 0, 0, 1)),
                                                Folder("book") / (std::string(name) + ".png")));
    auto* stage = MakeScrollingGallery(10);
    Step(2);
    ASSERT_EQ(stage->goList.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(stage->goList[i]->Name(), std::to_string(i));
        EXPECT_EQ(stage->goList[i]->GetComponent<Item>()->stroke->GetSprite()->Name(), "s" + std::to_string(i));
    }
    EXPECT_EQ(grid->AnchoredPosition().y, gridAt.y - float(kH)) << "the grid starts a screen below";
    EXPECT_EQ(back.shown, 1);
    Step(5);
    // The grid is still a screen too low, so no tile is in view and none has asked for its icon.
    EXPECT_TRUE(save->texturesIcon.empty()) << "nothing loads before the first scroll";

    ScrollTo(gridAt.y);
    // One scroll event puts all ten tiles into the queue, whether they have a file or not.
    EXPECT_EQ(save->items.size(), 10u);
    size_t before = save->texturesIcon.size();
    // Fifteen frames for ten entries. Comparing with the frame before catches two icons in one
    // frame even when the total is right in the end.
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        EXPECT_LE(save->texturesIcon.size(), before + 1) << "one icon a frame at most";
        before = save->texturesIcon.size();
    }
    EXPECT_TRUE(save->items.empty());
    EXPECT_FALSE(save->loadProcess);
    ASSERT_EQ(save->texturesIcon.size(), 2u) << "only the pictures with files";
    auto* seven = stage->goList[7]->GetComponent<Item>();
    ASSERT_TRUE(seven->Image()->GetSprite());
    EXPECT_EQ(seven->Image()->GetSprite()->Name(), "7");
    EXPECT_EQ(seven->Image()->GetSprite()->GetTexture()->Width(), SaveLoadManager::kSquareSide);
    EXPECT_FALSE(stage->goList[3]->GetComponent<Item>()->Image()->GetSprite()) << "a tile without a file keeps its image";
    // The icon fades in, so its alpha reaches 1 only after some frames.
    Step(40);
    EXPECT_NEAR(seven->Image()->Color().a, 1.0f, 1e-3f);

    // Back at the starting place the tiles are out of view, and both the textures and the sprites
    // made from them must be dropped.
    ScrollTo(gridAt.y - float(kH));
    EXPECT_TRUE(save->texturesIcon.empty()) << "tiles out of view let their icons go";
    EXPECT_TRUE(save->spritesIcon.empty());
    EXPECT_FALSE(seven->_isVizible);
}

TEST_F(ScrollingGalleryTest, ATileJustBeyondTheEdgeCountsAsInViewWithinItsOwnSize)
{
    // With a size of 10 by 10 the limits lie 10 beyond each edge and belong to the view: -10 is
    // still in, -10.5 is out, and 11 past the right edge is out as well.
    struct Case {
        engine::Vector2 at;
        bool on;
    } cases[] = {{{-10, 500}, true},   {{float(kW) + 10, 500}, true}, {{float(kW) + 11, 500}, false},
                 {{500, -10}, true},   {{500, float(kH) + 10}, true}, {{500, -10.5f}, false},
                 {{0, 0}, true},       {{float(kW), float(kH)}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Item::OnScreen(c.at, {10, 10}, float(kW), float(kH)), c.on) << c.at.x << "," << c.at.y;
}

TEST_F(ScrollingGalleryTest, SaveReturnsToTheGalleryAndReopeningRestoresThePictureToPaintOn)
{
    BackEvents back;
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeScrollingGallery(10);
    // Scrolling into view first lets the icon queue run empty, so opening a picture is tested
    // without loads still under way.
    Step(2);
    ScrollTo(gridAt.y);
    Step(15);

    Open(stage, 3);
    EXPECT_FALSE(stage->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(manager->GetSceneObject()->ActiveSelf()) << "the painting stage opens at once";
    EXPECT_EQ(manager->textureName, "3");
    EXPECT_EQ(back.hidden, 1) << "hidden by the opening only: the save manager's waking raises nothing";
    SettleIn();
    // The stroke at 700 falls into the lower half of the square surface and the later one at 1200
    // into the upper half, so counting blue in the rows 0 to 360 and 360 to 720 tells them apart.
    Stroke({{400, 700}, {700, 700}});
    save->SaveImage();
    save->SaveImage();
    // The colliders go off within the save call, so no later touch can reach the picture that is
    // about to be captured.
    for (auto* c : picture->GetSceneObject()->GetComponents<engine::Collider>()) EXPECT_FALSE(c->Enabled());
    Step(45);
    auto first = Decode(Folder("book") / "3.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), SaveLoadManager::kSquareSide);
    EXPECT_EQ(first->Height(), SaveLoadManager::kSquareSide);
    EXPECT_GT(BlueRows(*first, 0, 360), 0);
    EXPECT_EQ(BlueRows(*first, 360, 720), 0);
    EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(manager->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(back.shown, 2);
    // The icon returns through the same queue as the others, so it needs a few frames after the
    // gallery is back.
    Step(5);
    auto* three = stage->goList[3]->GetComponent<Item>();
    ASSERT_TRUE(three->Image()->GetSprite()) << "the saved picture's icon";
    EXPECT_EQ(three->Image()->GetSprite()->Name(), "3");

    Open(stage, 3);
    SettleIn();
    for (auto* c : picture->GetSceneObject()->GetComponents<engine::Collider>()) EXPECT_TRUE(c->Enabled());
    // The restored picture counts as the start, with no undo step leading back to the blank one.
    EXPECT_FALSE(picture->CanUndo());
    Stroke({{400, 1200}, {700, 1200}});
    save->SaveImage();
    Step(45);
    auto second = Decode(Folder("book") / "3.png");
    ASSERT_TRUE(second);
    EXPECT_GT(BlueRows(*second, 0, 360), 0) << "the first painting came back under the new";
    EXPECT_GT(BlueRows(*second, 360, 720), 0);
    EXPECT_EQ(back.shown, 3);

    // A picture never saved opens on the blank one.
    Open(stage, 4);
    SettleIn();
    // The surface is shared by all the pictures, so the paint of picture 3 must be gone from it
    // when picture 4 opens.
    EXPECT_EQ(BlueRows(*picture->Current(), 0, 720), 0);
    EXPECT_EQ(back.clicks, 0);
}

TEST_F(ScrollingGalleryTest, TheSecondEditionKeepsAPicturesTransparencyTheFirstDoesNot)
{
    // The file is fully transparent red. The first edition must show it solid, the second as it
    // was stored, and the alpha at the centre decides.
    struct Case {
        const PaintBookProfile* book;
        bool seeThrough;
    } cases[] = {{&ColoringPageBook(), false}, {&ColoringGalleryBook(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seeThrough ? "second edition" : "first edition");
        MakeScreen(*c.book, "book");
        auto* stage = MakeScrollingGallery(3);
        // `MakeScreen` takes the book, and the save manager's profile is set again here so that
        // the edition under test is certain to be the one it reads.
        save->profile = c.book;
        ASSERT_TRUE(TexturesUtilities::WritePng(*Filled("2", SaveLoadManager::kSquareSide, engine::Color(1, 0, 0, 0)),
                                                Folder("book") / "2.png"));
        Step(2);
        Open(stage, 2);
        Step(2); // the picture is read on a worker, then put on the surface
        const auto centre = picture->Current()->GetPixel(SaveLoadManager::kSquareSide / 2, SaveLoadManager::kSquareSide / 2);
        EXPECT_EQ(centre.a < 0.5f, c.seeThrough);
        Restart();
    }
}

// A broken picture file opens the blank picture and is kept aside, read as missing from then on.
TEST_F(ScrollingGalleryTest, APictureFileThatDoesNotDecodeOpensBlank)
{
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeScrollingGallery(3);
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder("book") / "1.png", "not a picture"));
    Step(2);
    Open(stage, 1);
    Step(2);
    // Compared as bytes, so the blank picture has to be exactly white and fully solid.
    EXPECT_EQ(engine::Color32(picture->Current()->GetPixel(10, 10)), engine::Color32(255, 255, 255, 255));
    EXPECT_FALSE(fs::exists(Folder("book") / "1.png"));
    EXPECT_TRUE(manager->GetSceneObject()->ActiveSelf());
}

TEST_F(ScrollingGalleryTest, ThePressOfAnythingButATileOpensNothing)
{
    MakeScreen(ColoringPageBook(), "book");
    auto* stage = MakeScrollingGallery(3);
    Step(2);
    // The stage itself is selected, an object that is not one of its tiles. The selection must
    // match no tile and change nothing.
    engine::EventSystem::Current()->SetSelectedSceneObject(stage->GetSceneObject());
    stage->SelectItem();
    EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(manager->GetSceneObject()->ActiveSelf());
}

TEST_F(BookFormsTest, TheDrawingBooksFrameRateAndItsSmoothedLabel)
{
    auto* limit = engine::SceneObject::Create("Limit");
    // Inactive until the profile is set, because the limit is applied as the component wakes.
    limit->SetActive(false);
    auto* fps = limit->AddComponent<FpsLimit>();
    fps->profile = &FramedDrawingBook();
    limit->SetActive(true);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Application::VSyncCount(), 0);
    float smoothed = 0;
    std::string text;
    // A steady frame time of 1/59.5 s pulls the smoothed value towards 59.5. After 400 steps it is
    // close enough to print as 60, since the label rounds up.
    for (int i = 0; i < 400; ++i) text = FpsStats::Step(smoothed, 1.0f / 59.5f);
    EXPECT_EQ(text, "FPS: 60") << "the smoothed rate, rounded up";

    auto* stats = engine::SceneObject::Create("Stats")->AddComponent<FpsStats>();
    Step();
    EXPECT_EQ(stats->GetSceneObject()->Name(), "FPSCanvasDD");
    EXPECT_EQ(stats->GetSceneObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene()) << "kept across loads";
    // The object survives scene changes, so the test has to remove it itself or it would stay for
    // the tests that follow.
    engine::Object::DestroyImmediate(stats->GetSceneObject());
}

TEST_F(BookFormsTest, TheBoardQuadFillsTheCamerasView)
{
    engine::Screen::SetResolution(1920, 1080);
    auto* quad = engine::SceneObject::Create("Quad");
    auto* sizer = engine::SceneObject::Create("Sizer")->AddComponent<ChangeBoardSize>();
    sizer->quad = quad;
    sizer->cam = engine::test::MakeMainCamera({0, 0, -10}, 5);
    Step();
    // The camera's half height of 5 makes the view 10 units high, and 10 * 1920 / 1080 makes it
    // about 17.78 wide.
    EXPECT_FLOAT_EQ(sizer->myHeight, 10);
    EXPECT_NEAR(sizer->myWidth, 17.78f, 0.01f);
    EXPECT_NEAR(quad->GetTransform()->LocalScale().x, 17.78f, 0.01f);
    // The height goes into the z scale, not into y: the quad is sized along x and z.
    EXPECT_FLOAT_EQ(quad->GetTransform()->LocalScale().z, 10);
    EXPECT_TRUE(log->Contains("Width and Height: 1920, 1080"));
}

TEST_F(BookFormsTest, TheDrawingBooksBoardFitEndsAtItsScaleLimitsAndTheOutlineBooksNeverRuns)
{
    auto* camera = engine::test::MakeMainCamera({0, 0, -10}, 5);
    struct Case {
        const PaintBookProfile* book;
        engine::Vector3 scale;
        engine::Vector3 expected;
    };
    // A quad 2 units wide: at x scale 14 its right edge lies far off the screen; the width pass
    // takes one step and stops at the limit. The outline book leaves its scene scale alone.
    for (Case c : {Case{&FramedDrawingBook(), {14, 1, 1}, {14 - BoardSizeHelper::kStep, 1, 1}},
                   Case{&OutlineGalleryBook(), {3, 3, 3}, {3, 3, 3}}}) {
        auto* board = engine::SceneObject::Create("Board");
        // The scale, the profile and the camera have to be in place before the component starts,
        // since the fit runs at that point.
        board->SetActive(false);
        board->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
        board->AddComponent<engine::MeshRenderer>();
        board->GetTransform()->SetLocalScale(c.scale);
        auto* helper = board->AddComponent<BoardSizeHelper>();
        helper->profile = c.book;
        helper->_cameraMain = camera;
        board->SetActive(true);
        Step();
        EXPECT_NEAR(board->GetTransform()->LocalScale().x, c.expected.x, 1e-5f);
        EXPECT_FLOAT_EQ(board->GetTransform()->LocalScale().y, c.expected.y);
        // Still 10 although the board was given 3, so the component never read the board's scale
        // in this book.
        if (c.book == &OutlineGalleryBook()) { EXPECT_FLOAT_EQ(helper->startScale.x, 10); }
        engine::Object::DestroyImmediate(board);
    }
}

// The names a component's fields are visited under, with where each field lives.
struct SettingsFieldsSeen {
    std::vector<std::pair<std::string, const void*>> fields;
    // Returning itself allows the chained calls that `Fields` is written with.
    template <class T>
    SettingsFieldsSeen& operator()(const char* name, T& field)
    {
        fields.emplace_back(name, &field);
        return *this;
    }
};

// The scene documents name each brush's sliders and labels "<brush><Part>": every one is read
// into its own brush's row.
TEST_F(BookFormsTest, TheSettingsPanelNamesEveryBrushSliderForItsBrush)
{
    auto* settings = engine::SceneObject::Create("Settings")->AddComponent<SettingsController>();
    SettingsFieldsSeen seen;
    settings->Fields(seen);
    // Fifteen single fields come first, followed by six brushes with six parts each, 51 in all.
    // The first slider is therefore number 15, counted from 0.
    ASSERT_EQ(seen.fields.size(), 15u + 6u * 6u);
    // An unknown name gives null, which differs from the address of any member, so a missing field
    // fails its check.
    auto at = [&](const std::string& name) -> const void* {
        for (auto& [n, f] : seen.fields)
            if (n == name) return f;
        return nullptr;
    };
    const auto& p = settings->sliders[SettingsController::Pencil];
    const auto& b = settings->sliders[SettingsController::PaintBrush];
    const auto& last = settings->sliders[SettingsController::PatternBrush2];
    EXPECT_EQ(seen.fields[15].first, "pencilRadiusSlider");
    EXPECT_EQ(at("pencilRadiusSlider"), &p.radiusSlider);
    EXPECT_EQ(at("pencilHardnesText"), &p.hardnesText);
    EXPECT_EQ(at("paintBrushHardnesSlider"), &b.hardnesSlider);
    EXPECT_EQ(at("sprayScaleSlider"), &settings->sliders[SettingsController::Spray].scaleSlider);
    EXPECT_EQ(at("markerRadiusText"), &settings->sliders[SettingsController::Marker].radiusText);
    EXPECT_EQ(at("patternBrush1ScaleText"), &settings->sliders[SettingsController::PatternBrush1].scaleText);
    EXPECT_EQ(seen.fields.back().first, "patternBrush2ScaleText");
    EXPECT_EQ(seen.fields.back().second, &last.scaleText);
}

TEST_F(BookFormsTest, TheSettingsPanelsSlidersDriveTheirBrushesAndShowTheirValues)
{
    RegisterTypes(true);
    MakeScreen();
    auto* obj = engine::SceneObject::Create("Settings");
    // The sliders and brushes are wired up while the panel is off, because it reads the brushes'
    // values and hooks on to the sliders when it starts.
    obj->SetActive(false);
    auto* settings = obj->AddComponent<SettingsController>();
    auto* pencil = manager->brushes[0]->GetComponent<engine::PaintSphere>();
    settings->pencil = pencil;
    auto* sliderObj = Rect("PencilScale", canvas, {0, 0}, {300, 40})->GetSceneObject();
    auto* slider = sliderObj->AddComponent<engine::Slider>();
    // The maximum is raised first so that the value 2 set below lies within the slider's range.
    slider->SetMaxValue(5);
    settings->sliders[SettingsController::Pencil].scaleSlider = slider;
    auto* label = Rect("PencilScaleText", canvas, {0, 60}, {100, 40})->GetSceneObject()->AddComponent<engine::Text>();
    settings->sliders[SettingsController::Pencil].scaleText = label;
    auto* hits = manager->brushes[0]->GetComponent<engine::PaintScreenHit>();
    settings->hitScreenFills.push_back(hits);
    obj->SetActive(true);
    Step();
    EXPECT_EQ(label->GetText(), "1") << "the label starts at the brush's scale";
    // Setting the slider runs its listener at once: the brush and the label have both changed
    // without a frame in between.
    slider->SetValue(2);
    EXPECT_EQ(pencil->Scale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(label->GetText(), "2");
    settings->HitLimit(7.8f);
    // The limit is a whole number and the slider's value is cut off, not rounded: 7.8 becomes 7.
    EXPECT_EQ(hits->HitLimit(), 7);
    settings->PixelInterval(18);
    EXPECT_FLOAT_EQ(hits->Interval(), 18);
}

TEST_F(BookFormsTest, TheFrameRateMeterSwitchesTheMainBrushsHitsBetweenItsTwoModes)
{
    MakeScreen();
    SettleIn();
    auto* obj = engine::SceneObject::Create("Meter");
    obj->SetActive(false);
    auto* meter = obj->AddComponent<FpsLimit>();
    // The meter finds the brush to switch through the tools manager, so it follows whatever main
    // brush is set there.
    meter->_toolsManager = tools;
    obj->SetActive(true);
    auto* hits = tools->mainBrush->GetComponent<engine::PaintScreenHit>();
    using Frequency = engine::PaintScreenHit::Frequency;
    // A known starting mode, so that the first check can tell "left alone" from "switched".
    hits->SetFrequency(Frequency::ScaledPixelInterval);
    // Frames of 30 ms are 33.3 a second, shown as 34. That lies between the two switching rates,
    // where the mode stays as it is and does not flip back and forth.
    Step(200, 0.03f);
    EXPECT_FLOAT_EQ(meter->_fpsCount, 34) << "a steady 30 ms settles at 34";
    EXPECT_EQ(hits->GetFrequency(), Frequency::ScaledPixelInterval) << "between the two rates nothing changes";
    // At 60 ms a frame, about 17 a second, the meter changes to one hit a frame. Two hundred
    // frames give the smoothed rate time to get there.
    Step(200, 0.06f);
    EXPECT_EQ(hits->GetFrequency(), Frequency::OnceEveryFrame);
    EXPECT_TRUE(log->Contains("[AdjustFPS] switched to OnceEveryFrame"));
    // Back at 60 frames a second the denser spacing returns.
    Step(200, 1.0f / 60);
    EXPECT_EQ(hits->GetFrequency(), Frequency::ScaledPixelInterval);
    EXPECT_TRUE(log->Contains("[AdjustFPS] switched to ScaledPixelInterval"));
    meter->ChangeColor();
    const auto c = tools->mainBrush->GetComponent<engine::PaintSphere>()->GetColor();
    // The new colour is not fixed, so only its lower limit for red and its full alpha can be
    // checked.
    EXPECT_GE(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 1);
}

TEST_F(BookFormsTest, TheSafeAreaPanelKeepsToTheSafeAreaBesideTheSidesItIgnores)
{
    engine::Screen::SetResolution(2000, 1000);
    engine::Screen::SetSafeArea(engine::Rect(100, 50, 1800, 900));
    auto* rect = Rect("Panel", canvas, {30, 30}, {400, 400});
    // The panel is off while the component is set up, so that applying on enable already sees the
    // ignored top.
    rect->GetSceneObject()->SetActive(false);
    auto* safe = rect->GetSceneObject()->AddComponent<UISafeArea>();
    safe->m_ignoreTop = true;
    rect->GetSceneObject()->SetActive(true);
    // 100 of 2000 and 50 of 1000 are both 0.05. The right side is 1900 / 2000 = 0.95, while the
    // top would also be 0.95 but is ignored and stays at 1.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.05f, 0.05f));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0.95f, 1.0f));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
    // A size the component would never set itself, so it acts as a marker: if it survives, the
    // area was not applied again.
    rect->SetSizeDelta({10, 10});
    safe->Apply(false);
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(10, 10)) << "the same area is not applied again";
    safe->Apply(true);
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
    // The safe area is global to the screen, so it is reset for the tests after this one.
    engine::Screen::ClearSafeArea();
}

TEST_F(BookFormsTest, ThePaletteButtonsSoundAndWhetherItsPressStopsTheBrushFollowTheBook)
{
    struct Case {
        const PaintBookProfile* book;
        bool selectSound;
        bool brushStaysOn;
    };
    // The colouring page plays the palette's opening sound and switches the brush off; the framed
    // book plays the selection sound and leaves it on.
    for (Case c : {Case{&ColoringPageBook(), false, false}, Case{&FramedDrawingBook(), true, true}}) {
        Restart();
        MakeScreen(*c.book);
        // The tool buttons have a profile of their own, which has to match the screen's for the
        // press to follow the right book.
        for (auto* tool : toolButtons) tool->profile = c.book;
        SettleIn();
        // The brush must be on before the click, or finding it off afterwards would prove nothing.
        ASSERT_TRUE(manager->brushes[0]->ActiveSelf());
        Click(toolButtons[0]);
        Step(2);
        // The two sounds go to different sources, so each check looks at its own source, and
        // exactly one of them holds the clip in question.
        EXPECT_EQ(player->soundSource->Clip() == audio->select.clip, c.selectSound);
        EXPECT_EQ(player->sound2Source->Clip() == audio->openPalette.clip, !c.selectSound);
        EXPECT_EQ(manager->brushes[0]->ActiveSelf(), c.brushStaysOn);
    }
}

} // namespace
} // namespace GameContents::PaintBook::test

// The drawing book's flow: the picture folder, saving the picture and its icon, showing a saved
// picture again, the gallery, the two-press clear-all, input and the older release's pictures.
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/DataManager.h"
#include "GameContents/kits/paint_book/TexturesUtilities.h"
#include "GameContents/kits/paint_book/tests/PaintBookTest.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "protocol/GameEventManager.h"

#include <filesystem>
#include <optional>

namespace GameContents::PaintBook::test {
namespace {

namespace fs = std::filesystem;

// Fixture over PaintBookTest for tests that look at the book's folder on disk. The folder is the
// one named "drawing" straight under the persistent data path, so a test can place a file there
// before the screen is made, or read it back after a restart.
class SceneFlowTest : public PaintBookTest {
protected:
    fs::path Folder() const { return engine::Application::PersistentDataPath() / "drawing"; }
    // Counts the entries of a folder without throwing. The error_code overloads turn a missing
    // folder into an end iterator, so the answer is then 0 and a test fails on its count, not on
    // an exception.
    static int Files(const fs::path& folder)
    {
        int n = 0;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++n;
        return n;
    }
    // A gallery whose items are made from a template with an "icon" child.
    MainStage* MakeGallery()
    {
        // The icon takes no raycasts, so a press on the middle of an item reaches the item itself
        // and not its picture.
        return MakeStage([](engine::RectTransform* item) {
            ImageOn(Rect("icon", item, {0, 0}, {200, 200}))->SetRaycastTarget(false);
        });
    }
};

// One save must give two files and one back click. The click is counted again after 60 more
// frames, so a late one from the second request would show too.
TEST_F(SceneFlowTest, ASaveWritesThePictureAndItsIconThenLeavesThroughBackOnce)
{
    BackEvents back;
    MakeScreen();
    SettleIn();
    EXPECT_TRUE(fs::is_directory(Folder())) << "the folder is made when the scene wakes";
    Stroke({{200, 300}, {400, 300}, {600, 300}});
    save->SaveImage();
    save->SaveImage(); // a second request while one runs is ignored
    Step(40);
    EXPECT_EQ(back.clicks, 1);
    EXPECT_EQ(back.shown, 0) << "the one-picture book never shows the back button";
    // Counting the entries, instead of asking for the two names, also catches a temporary file
    // left behind.
    EXPECT_EQ(Files(Folder()), 2) << "the picture and its icon, no temporary";
    auto picture = Decode(Folder() / "drawing.png");
    auto icon = Decode(Folder() / "drawing_icon.png");
    // An assert and not an expectation, since both pictures are dereferenced below.
    ASSERT_TRUE(picture && icon);
    EXPECT_EQ(picture->Width(), kW);
    EXPECT_EQ(picture->Height(), kH);
    EXPECT_EQ(icon->Width(), 300);
    EXPECT_EQ(icon->Height(), 300);
    // The stroke shows in the picture: paint where the finger went, none far from it.
    EXPECT_NE(engine::Color32(picture->GetPixel(400, 300)), engine::Color32(picture->GetPixel(400, 1500)));
    // Each temporary render texture taken for the picture and its icon has to be given back by the
    // time the save ends, and the camera used for drawing is off again.
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
    EXPECT_FALSE(drawCamera->Enabled());
    Step(60);
    EXPECT_EQ(back.clicks, 1);
}

// Saving and reopening put nothing of their file work on the frame thread: with the worker pool
// held, frames go on while the save waits for its files and the reopened board for its picture.
TEST_F(SceneFlowTest, TheSaveAndTheReopenReachTheDiskAndTheBoardThroughFrames)
{
    BackEvents back;
    MakeScreen();
    SettleIn();
    Stroke({{200, 300}, {400, 300}, {600, 300}});
    auto& pool = engine->Service<engine::WorkerPool>();
    {
        // The pool is held before the save is asked for; taken later, the workers could have
        // written the files before the first check. The end of the block lets them go on.
        HeldPool held(pool);
        save->SaveImage();
        StepHeld(60);
        EXPECT_FALSE(fs::exists(Folder() / "drawing.png")) << "no encoding nor writing on the frame thread";
        EXPECT_EQ(back.clicks, 0) << "the book waits for its files frame by frame";
    }
    // A few frames are enough once the pool runs again, as the save goes on by looking at its
    // files from frame to frame.
    Step(3);
    EXPECT_EQ(back.clicks, 1);
    ASSERT_TRUE(Decode(Folder() / "drawing.png"));

    Restart();
    {
        // The pool is asked for anew, so the test does not lean on the earlier reference outliving
        // the restart. It is held before the screen is made because the opening itself starts the
        // read.
        HeldPool held(engine->Service<engine::WorkerPool>());
        MakeScreen();
        StepHeld(30);
        EXPECT_FALSE(underlay->GetSprite()) << "no reading nor decoding on the frame thread";
    }
    Step(2);
    // Checked before the texture's size is read through the sprite, which would be null if the
    // picture had not arrived.
    ASSERT_TRUE(underlay->GetSprite()) << "the saved picture under the board";
    EXPECT_EQ(underlay->GetSprite()->GetTexture()->Width(), kW);
    EXPECT_EQ(underlay->GetSprite()->GetTexture()->Height(), kH);
}

// A save whose files cannot be put in place must still end: the book leaves, the saving flag drops
// and the older file keeps its bytes.
TEST_F(SceneFlowTest, AFailedWriteStillLeavesAndKeepsTheOlderPicture)
{
    BackEvents back;
    MakeScreen();
    SettleIn();
    // The older file is written before the rename is replaced, since this write must succeed for
    // the test to mean anything.
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder() / "drawing.png", "older"));
    auto failing = engine::Files::SystemOperations();
    // The rest of the operations stay the system's own, so the failure comes at the rename and
    // nowhere earlier. The replacement holds until scoped goes out of scope at the end of the
    // test.
    failing.rename = [](const engine::Files::At&, const engine::Files::At&) { return -1; };
    engine::Files::ScopedOperations scoped(failing);
    save->SaveImage();
    Step(40);
    EXPECT_EQ(back.clicks, 1) << "the child is not trapped";
    EXPECT_FALSE(save->processSave);
    // Comparing with a filled optional tells a lost file from a changed one: a file that cannot be
    // read gives an empty optional and fails here as well.
    EXPECT_EQ(engine::Files::Read(Folder() / "drawing.png"), std::optional<std::string>("older"));
    EXPECT_TRUE(log->Contains("[SaveLoadManager] the picture was not saved"));
}

// Two later visits over the same folder: the first finds a good picture, the second finds bytes
// that do not decode.
TEST_F(SceneFlowTest, ASavedPictureComesBackAsTheUnderlayAndADamagedOneIsKeptAside)
{
    MakeScreen();
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    save->SaveImage();
    Step(40);
    // The next visit: a fresh screen over the same folder.
    Restart();
    MakeScreen();
    Step(2);
    ASSERT_TRUE(underlay->GetSprite());
    EXPECT_EQ(underlay->GetSprite()->GetTexture()->Width(), kW);
    // The scale falls as the picture's height grows. The float at the front keeps the whole
    // expression in floating point; with integers alone the division would drop the fraction.
    EXPECT_NEAR(underlay->GetTransform()->LocalScale().x, 5.0f * 200 / kH, 1e-5f);
    EXPECT_TRUE(log->Contains("drawing exists"));
    // The item's name and its file name differ in the one-picture book: the item is "1" while its
    // file is drawing.png.
    EXPECT_EQ(manager->textureName, "1");

    Restart();
    // Written after the restart and before the new screen, so the bad bytes are what the opening
    // reads.
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder() / "drawing.png", "not a picture"));
    MakeScreen();
    Step(2);
    EXPECT_FALSE(underlay->GetSprite()) << "a damaged picture reads as missing";
    // The damaged file has left its old name, so the next opening finds no picture there instead
    // of failing on the same bytes again.
    EXPECT_FALSE(fs::exists(Folder() / "drawing.png"));
    EXPECT_TRUE(fs::exists(Folder() / "drawing.png.damaged-1")) << "and is kept aside";
}

// Follows the clear-all button through a first press, a press after the time ran out, a pair in
// time, and a lone press whose highlight fades back. Frames are a sixtieth of a second here, so
// 150 of them make the two and a half seconds.
TEST_F(SceneFlowTest, ClearAllNeedsTwoPressesWithinTwoAndAHalfSeconds)
{
    MakeScreen();
    // "Click" is also part of "double Click", so the confirmed presses are taken off. After one
    // first press and one confirmed press the counts are 2 and 1, which leaves 1.
    const auto firstPresses = [&] { return log->Count("Click") - log->Count("double Click"); };
    save->ClearAll(); // right after waking: still a first press
    EXPECT_EQ(firstPresses(), 1);
    EXPECT_EQ(log->Count("double Click"), 0);
    Step(170); // 2.8 s later: a first press again
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    save->ClearAll();
    EXPECT_EQ(firstPresses(), 2);
    EXPECT_FLOAT_EQ(trash->Color().a, 1);
    // One second, well inside the limit, so the next press confirms. The paint checked after it
    // shows that a first press by itself erases nothing.
    Step(60);
    EXPECT_GT(PaintedTiles(), 0);
    save->ClearAll();
    EXPECT_EQ(log->Count("double Click"), 1);
    EXPECT_EQ(PaintedTiles(), 0);
    // Clearing also drops the undo history, so the paint cannot be brought back: the button is off
    // and no tile has a step left.
    EXPECT_FALSE(save->btnUndo->Interactable());
    EXPECT_FLOAT_EQ(trash->Color().a, 0.65f);
    for (auto& tile : board->paintables) EXPECT_FALSE(tile->_paintableTexture->CanUndo());
    // A lone press raises the alpha, which falls back after 2.5 s.
    Step(200);
    // The 200 frames before this are about 3.3 seconds, so this press is a first one and not a
    // third in the row.
    save->ClearAll();
    EXPECT_FLOAT_EQ(trash->Color().a, 1);
    // About 2.7 seconds, just past the limit, with no second press to end the highlight.
    Step(160);
    EXPECT_FLOAT_EQ(trash->Color().a, 0.65f);
}

// A name with a path in it must not lead the book's files out of the data folder.
TEST_F(SceneFlowTest, AFolderNameThatIsNoPlainFileNameIsRefused)
{
    MakeScreen(OnePictureBook(), "../outside");
    Step();
    EXPECT_TRUE(log->Contains("is no plain file name"));
    // The saved path ends in a separator, so the first parent_path takes off that separator and
    // the second the folder's name. For data/x/ this gives data, while data/../outside/ would give
    // data/.. and fail.
    EXPECT_EQ(fs::path(save->path).parent_path().parent_path(), engine::Application::PersistentDataPath());
}

// The old picture's pixels are moved along by a fixed count, wrapping at the end, and those not
// fully opaque become white. The finish is logged once and the entry is used up.
TEST_F(SceneFlowTest, AnOlderPictureIsShiftedWhitenedAndAdoptedOnce)
{
    // A 4 x 30 old picture: the shift (1920 / 10 = 192) is more than its 120 pixels.
    engine::Texture2D old(4, 30);
    // The first column is opaque red and the other three are half-transparent blue, so both the
    // kept and the whitened case occur in each row.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 4; ++x) old.SetPixel(x, y, x == 0 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 0.5f));
    const fs::path data = engine::Application::PersistentDataPath();
    const fs::path oldFile = data / "drawing_pack_2_image_image1_main_image.png";
    // The old file has to be on disk before the screen is made, since the adoption starts with the
    // opening.
    ASSERT_TRUE(TexturesUtilities::WritePng(old, oldFile));
    MakeScreen();
    Step(3);
    EXPECT_TRUE(log->Contains("PNG file with 'drawing' name found: " + oldFile.string()));
    EXPECT_EQ(log->Count("OLD CACHE MOVED SUCCESSFULLY"), 1);
    EXPECT_TRUE(DataManager::cindralCaches().empty());
    EXPECT_TRUE(fs::exists(oldFile)) << "old files are never deleted";
    auto converted = Decode(Folder() / "drawing.png");
    ASSERT_TRUE(converted);
    const auto in = old.GetPixels32();
    const auto out = converted->GetPixels32();
    // Equal sizes are asserted first, because the loop below indexes both arrays with positions
    // worked out from the first.
    ASSERT_EQ(out.size(), in.size());
    // With 120 pixels the shift is 192 % 120 = 72, so pixel 0 lands at 72 and pixel 48 wraps round
    // to 0.
    const size_t shift = 192 % in.size();
    for (size_t i = 0; i < in.size(); ++i) {
        // Full alpha keeps the pixel as it was; any lower alpha gives opaque white, not a blend.
        const auto expect = in[i].a == 255 ? in[i] : engine::Color32(255, 255, 255, 255);
        ASSERT_EQ(out[(i + shift) % in.size()], expect) << i;
    }
}

// The older release's picture is read, converted and written on the worker pool: with the pool
// held, frames go on while the opening waits for it; released, the adopted picture is what opens
// under the board, and a colouring book's older icon reaches its tile the same way.
TEST_F(SceneFlowTest, TheOlderPictureIsAdoptedThroughFramesAndThenOpensUnderTheBoard)
{
    engine::Texture2D old(kW, kH);
    // One opaque colour all over: the shift then changes nothing and no pixel is whitened, so the
    // middle pixel can be compared with plain red.
    old.Fill(engine::Color(1, 0, 0, 1));
    const fs::path data = engine::Application::PersistentDataPath();
    ASSERT_TRUE(TexturesUtilities::WritePng(old, data / "drawing_pack_2_image_image1_main_image.png"));
    {
        HeldPool held(engine->Service<engine::WorkerPool>());
        MakeScreen();
        StepHeld(30);
        EXPECT_TRUE(DataManager::cindralCaches().empty()) << "its entry goes at once";
        EXPECT_FALSE(fs::exists(Folder() / "drawing.png")) << "no decoding, converting nor writing on the frame thread";
        EXPECT_EQ(log->Count("OLD CACHE MOVED SUCCESSFULLY"), 0);
        // The file is not on disk yet, but a picture still being written counts as existing, so
        // code that asks in between does not take the item for an empty one.
        EXPECT_TRUE(TexturesUtilities::PictureExists(Folder() / "drawing.png")) << "it reads as there meanwhile";
        EXPECT_FALSE(underlay->GetSprite()) << "the opening waits for it frame by frame";
    }
    Step(3);
    EXPECT_EQ(log->Count("OLD CACHE MOVED SUCCESSFULLY"), 1);
    ASSERT_TRUE(Decode(Folder() / "drawing.png"));
    ASSERT_TRUE(underlay->GetSprite()) << "the adopted picture under the board";
    EXPECT_EQ(engine::Color32(underlay->GetSprite()->GetTexture()->GetPixel(kW / 2, kH / 2)), engine::Color32(255, 0, 0, 255));

    // A colouring book's older icon, read for its tile right after: the read waits for the copy.
    engine::Texture2D oldIcon(300, 300);
    oldIcon.Fill(engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(TexturesUtilities::WritePng(oldIcon, data / "coloringpack_2_image_cat_icon.png"));
    // The icon was put on disk after the screen was made, so the old files of this prefix are
    // scanned here, before the move looks for it.
    GetCache::Scan(GetCache::kColoringPrefix);
    auto* icons = engine::SceneObject::Create("Icons")->AddComponent<LoadIcons>();
    icons->indexPack = 2;
    // Joining an empty name adds the closing separator, so that a file name can be put straight
    // after the path.
    icons->path = (Folder() / "").string();
    // Both are declared outside the held block because they are checked after it; the routine's
    // callback also writes to heard by reference, so heard must outlive the routine.
    std::optional<PictureWrites> moved;
    std::shared_ptr<engine::Sprite> heard;
    {
        HeldPool held(engine->Service<engine::WorkerPool>());
        // The move comes before the read. With the pool held, the copy is still waiting when the
        // icon is asked for, which is the order under test.
        moved = icons->MoveOldCache("cat");
        icons->StartRoutine(icons->LoadIconRoutine("cat", [&heard](std::shared_ptr<engine::Sprite> icon) { heard = icon; }));
        StepHeld(10);
        EXPECT_FALSE(moved->Done());
        EXPECT_FALSE(fs::exists(Folder() / "cat_icon.png"));
        EXPECT_FALSE(heard);
    }
    Step(3);
    EXPECT_TRUE(moved->Done());
    // An icon is copied byte for byte, unlike the main picture, which is decoded, shifted and
    // written again.
    EXPECT_EQ(engine::Files::Read(Folder() / "cat_icon.png"), engine::Files::Read(data / "coloringpack_2_image_cat_icon.png"));
    ASSERT_TRUE(heard) << "the icon read after the copy, not found missing before it";
    EXPECT_EQ(heard->GetTexture()->Width(), 300);
}

// A picture saved in this book wins over the older release's: the old file is still in the data
// folder at the second opening and must not replace it.
TEST_F(SceneFlowTest, AnOlderPictureIsNotConvertedOverANewOneButItsEntryGoes)
{
    const fs::path data = engine::Application::PersistentDataPath();
    engine::Texture2D old(8, 8);
    old.Fill(engine::Color::Red());
    ASSERT_TRUE(TexturesUtilities::WritePng(old, data / "drawing_pack_2_image_image1_main_image.png"));
    // These bytes are no picture at all; they stand for an old file belonging to another item.
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "drawing_pack_2_image_image9_main_image.png", "another item's"));
    MakeScreen();
    Step();
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    save->SaveImage();
    Step(40);
    // The bytes are kept from before the restart, so the comparison below notices even a rewrite
    // that would look the same on screen.
    const auto saved = engine::Files::Read(Folder() / "drawing.png");
    Restart();
    MakeScreen();
    Step(3);
    EXPECT_EQ(engine::Files::Read(Folder() / "drawing.png"), saved);
    EXPECT_EQ(DataManager::cindralCaches().size(), 3u) << "item 1's entries wait for a missing picture";
}

// A full round in the gallery book: choose an item, draw, save, and return to the gallery with the
// new icon on that item.
TEST_F(SceneFlowTest, TheGallerySavesItemSevenShowsItsIconAndLoadsItAgain)
{
    BackEvents back;
    MakeScreen(GalleryBook());
    auto* gallery = MakeGallery();
    Step(2);
    // Asserted because item 7 is reached by index right after.
    ASSERT_EQ(gallery->goList.size(), 15u);
    EXPECT_EQ(gallery->goList[7]->Name(), "7");
    EXPECT_FALSE(manager->GetSceneObject()->ActiveSelf()) << "the drawing stage waits";
    EXPECT_EQ(back.shown, 1);
    // The icon is looked up anew at each call, so a check after the save reads what the item shows
    // then.
    auto icon = [&](int i) {
        return gallery->goList[size_t(i)]->GetTransform()->Find("icon")->GetSceneObject()->GetComponent<engine::Image>();
    };
    EXPECT_FALSE(icon(7)->GetSprite()) << "no file: the template's image";

    Press(gallery->goList[7].Get());
    EXPECT_EQ(manager->textureName, "7");
    EXPECT_TRUE(manager->GetSceneObject()->ActiveSelf());
    SettleIn();
    EXPECT_TRUE(board->GetSceneObject()->ActiveSelf());
    Stroke({{200, 300}, {400, 300}});
    save->SaveImage();
    Step(60);
    EXPECT_TRUE(fs::exists(Folder() / "7.png"));
    EXPECT_TRUE(fs::exists(Folder() / "7_icon.png"));
    EXPECT_TRUE(gallery->GetSceneObject()->ActiveSelf()) << "back in the gallery";
    // The back button is shown once for the first gallery and once on the return. No back click is
    // sent, because a save in this book leads to the gallery and not out of the game.
    EXPECT_EQ(back.shown, 2);
    EXPECT_EQ(back.clicks, 0);
    ASSERT_TRUE(icon(7)->GetSprite());
    EXPECT_EQ(icon(7)->GetSprite()->GetTexture()->Width(), 300);
    // A neighbour that was not saved keeps the template's image, and the board is left without
    // paint for the next choice.
    EXPECT_FALSE(icon(6)->GetSprite());
    EXPECT_EQ(PaintedTiles(), 0);
}

// The release that opens the drawing stage switches the event system off from inside its own
// pointer event; the held press outlasts the load, so the board comes on only at the release.
TEST_F(SceneFlowTest, ASavedPictureChosenWithAHeldPressLoadsAndBringsTheBoard)
{
    MakeScreen(GalleryBook());
    auto* gallery = MakeGallery();
    Step(2);
    Press(gallery->goList[7].Get());
    SettleIn();
    Stroke({{200, 300}, {400, 300}});
    save->SaveImage();
    Step(60);
    auto at = gallery->goList[7]->GetTransform()->Position();
    // The press goes down in the middle of the saved item and stays for 60 frames, long enough for
    // its picture to load while the finger is still down.
    engine::InputSimulator::TouchDown(0, {at.x, at.y});
    Step(60);
    EXPECT_FALSE(manager->GetSceneObject()->ActiveSelf()) << "the stage opens on the release";
    engine::InputSimulator::TouchUp(0);
    // The release is handled in the frames after it, so the stage and the board are checked only
    // once those have run.
    Step(2);
    EXPECT_TRUE(manager->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(board->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(underlay->GetSprite());
    EXPECT_TRUE(log->Contains("7 exists"));
}

// A press in the corner, where no item lies, must leave the gallery open and the chosen name
// empty.
TEST_F(SceneFlowTest, APressOnTheGalleryOutsideItsItemsChoosesNothing)
{
    MakeScreen(GalleryBook());
    auto* gallery = MakeGallery();
    Step(2);
    engine::InputSimulator::TouchDown(0, {20, 20});
    // A frame passes between press and release, so that the input sees them as two events.
    Step();
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_TRUE(gallery->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(manager->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(manager->textureName, "");
}

} // namespace
} // namespace GameContents::PaintBook::test

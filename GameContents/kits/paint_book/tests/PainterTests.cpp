// The painter in the frame loop: the board of tiles, brushes switched by the game panel and the
// tool bar, undo over every tile, the palette pop-up, the hit spacing, the panel slides and the
// board fitting.
#include "GameContents/kits/paint_book/AnimationTween.h"
#include "GameContents/kits/paint_book/BoardSizeHelper.h"
#include "GameContents/kits/paint_book/DinamicInterval.h"
#include "GameContents/kits/paint_book/ParticleSystemController.h"
#include "GameContents/kits/paint_book/tests/PaintBookTest.h"

#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Sprite.h"

namespace GameContents::PaintBook::test {
namespace {

using engine::Vector2;

class PainterTest : public PaintBookTest {};

TEST_F(PainterTest, TheBoardIsSixtyFourTilesOfAnEighthOfTheScreenColumnByColumn)
{
    MakeScreen();
    Step();
    ASSERT_EQ(board->paintables.size(), 64u);
    EXPECT_FALSE(board->GetSceneObject()->ActiveSelf()) << "the one-picture book's board waits for input";
    for (auto& tile : board->paintables) {
        EXPECT_EQ(tile->_paintableTexture->Width(), 135);
        EXPECT_EQ(tile->_paintableTexture->Height(), 240);
        EXPECT_EQ(tile->_paintableTexture->StateLimit(), 3);
        // The tile shows its own see-through surface of that size.
        const auto& surface = tile->_paintableTexture->Current();
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->Width(), 135);
        EXPECT_EQ(surface->Height(), 240);
        EXPECT_EQ(surface->Data()[0].a, 0);
        auto* renderer = tile->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->GetMaterial()->MainTexture().get(), surface.get());
    }
    // Column by column from the top left; together they span the camera's 10-unit-high view.
    const float sx = 1080.0f / 1920.0f * 10 * 0.125f, sy = 10 * 0.125f;
    EXPECT_NEAR(board->paintables[0]->GetTransform()->Position().x, -3.5f * sx, 1e-4f);
    EXPECT_NEAR(board->paintables[0]->GetTransform()->Position().y, 3.5f * sy, 1e-4f);
    EXPECT_NEAR(board->paintables[1]->GetTransform()->Position().y, 2.5f * sy, 1e-4f);
    EXPECT_NEAR(board->paintables[8]->GetTransform()->Position().x, -2.5f * sx, 1e-4f);
    EXPECT_NEAR(board->paintables[63]->GetTransform()->LocalScale().x, sx, 1e-5f);

    SettleIn();
    EXPECT_TRUE(board->GetSceneObject()->ActiveSelf()) << "input on brings the board";
}

TEST_F(PainterTest, SwitchingThePanelTurnsBrushesOffAtOnceAndTheFirstOnHalfASecondLater)
{
    MakeScreen();
    SettleIn();
    tools->SetCurrentTool("eraser");
    tools->InvokeItem(0); // the eraser has no palette: nothing changes
    tools->currentIdColor = 7;
    tools->currentPouringColor = tools->paintColor->ColorArray()[7];
    Click(toolButtons[3]);
    EXPECT_EQ(tools->mainBrush.Get(), manager->brushes[2].Get());

    manager->GetSceneObject()->SetActive(false);
    manager->GetSceneObject()->SetActive(true);
    for (auto& brush : manager->brushes) EXPECT_FALSE(brush->ActiveSelf());
    Step(29);
    EXPECT_FALSE(manager->brushes[0]->ActiveSelf());
    Step(2);
    EXPECT_TRUE(manager->brushes[0]->ActiveSelf());
    EXPECT_EQ(tools->CurrentTool(), "color");
    EXPECT_EQ(tools->mainBrush.Get(), manager->brushes[0].Get());
    // The chosen colour stays.
    EXPECT_EQ(manager->brushes[0]->GetComponent<engine::PaintSphere>()->GetColor(), tools->paintColor->ColorArray()[7]);
}

// The colouring book logs the chosen brush by name, the drawing book only that one was chosen;
// the panel's own wait turns the first brush on after half a second with its line.
TEST_F(PainterTest, TheChosenBrushIsLoggedInTheBooksFormAndTheWaitTurnsTheFirstOn)
{
    for (const PaintBookProfile* book : {&OnePictureBook(), &ColoringPageBook()}) {
        MakeScreen(*book);
        SettleIn();
        log->Clear();
        Click(toolButtons[2]);
        const std::string name = manager->brushes[1]->Name();
        if (book == &ColoringPageBook()) {
            EXPECT_TRUE(log->Contains("[brushes] selected:" + name));
        } else {
            EXPECT_EQ(log->Count("brushes"), 1);
            EXPECT_FALSE(log->Contains("[brushes] selected:"));
        }
        Restart();
    }
    MakeScreen(ColoringPageBook());
    SettleIn();
    manager->brushes[0]->SetActive(false);
    manager->StartRoutine(manager->Waiting());
    Step(29);
    EXPECT_FALSE(manager->brushes[0]->ActiveSelf());
    Step(2);
    EXPECT_TRUE(manager->brushes[0]->ActiveSelf());
    EXPECT_TRUE(log->Contains("ISACTIVE"));
}

// A press on a picture of the surface (not the surface itself): the colouring book paints and
// slides the bars away; the drawing book switches its brush off; the framed drawing book leaves
// the brush and the bars as they are.
TEST_F(PainterTest, APressOnAPictureOverTheSurfaceIsAStrokeOnlyInTheColouringBook)
{
    struct Case {
        const PaintBookProfile* book;
        bool hides;
        bool brushOn;
    };
    for (Case c : {Case{&ColoringPageBook(), true, true}, Case{&OnePictureBook(), false, false},
                   Case{&FramedDrawingBook(), false, true}, Case{&OutlineGalleryBook(), false, true}}) {
        MakeScreen(*c.book);
        SettleIn();
        auto* picture = Rect("Picture", surface->GetTransform(), {0, -600}, {200, 200});
        ImageOn(picture);
        ASSERT_TRUE(manager->brushes[0]->ActiveSelf());
        log->Clear();
        engine::InputSimulator::TouchDown(0, {float(kW) / 2, float(kH) / 2 - 600});
        Step(2);
        EXPECT_TRUE(log->Contains("nocontact"));
        EXPECT_EQ(!surface->isUIVisible, c.hides);
        EXPECT_EQ(log->Contains("hide"), c.hides);
        EXPECT_EQ(manager->brushes[0]->ActiveSelf(), c.brushOn);
        engine::InputSimulator::TouchUp(0);
        Step(2);
        EXPECT_EQ(log->Contains("show"), c.hides);
        Restart();
    }
}

// The scrolling-list family's painting screen: its eraser keeps the colour tool, its pattern
// brush keeps its tile scale, and opening the panel drops the picture's undo states.
TEST_F(PainterTest, TheScrollingFamilysToolsKeepTheColourToolAndTheTileScaleAndForgetUndo)
{
    MakeScreen(ColoringPageBook());
    SettleIn();
    for (auto* button : toolButtons) button->GetComponent<Tools>()->scrollingList = true;
    tools->scrollingList = true;
    manager->scrollingList = true;
    Click(toolButtons[7]);
    EXPECT_EQ(tools->CurrentTool(), "color") << "the eraser keeps the colour tool";
    EXPECT_EQ(tools->mainBrush.Get(), manager->brushes[6].Get());
    auto* sphere = manager->brushes[4]->GetComponent<engine::PaintSphere>();
    Click(toolButtons[5]);
    tools->InvokeItem(2);
    EXPECT_EQ(sphere->TileTexture(), manager->patternsSimple[2]);
    EXPECT_EQ(sphere->TileTransform(), nullptr) << "no tile scale is set";
    engine::PaintableTexture* picture = board->paintables[0]->_paintableTexture.Get();
    picture->StoreState();
    ASSERT_GT(picture->UndoCount(), 0);
    manager->paintable = picture;
    manager->GetSceneObject()->SetActive(false);
    manager->GetSceneObject()->SetActive(true);
    EXPECT_EQ(picture->UndoCount(), 0);
}

TEST_F(PainterTest, AStrokeOnTheSurfacePaintsAndUndoStepsBackEveryTileOnce)
{
    MakeScreen();
    SettleIn();
    EXPECT_EQ(PaintedTiles(), 0);
    Stroke({{200, 300}, {260, 300}, {320, 300}});
    EXPECT_GT(PaintedTiles(), 0);
    for (auto& tile : board->paintables) EXPECT_EQ(tile->_paintableTexture->UndoCount(), 1) << "every tile stored a state";
    Stroke({{700, 1500}, {760, 1500}});
    const int afterTwo = PaintedTiles();
    EXPECT_GE(afterTwo, 2);
    manager->Undo();
    EXPECT_LT(PaintedTiles(), afterTwo);
    manager->Undo();
    EXPECT_EQ(PaintedTiles(), 0);
    manager->Undo(); // no state left: nothing changes
    EXPECT_EQ(PaintedTiles(), 0);
    EXPECT_EQ(log->Count("Undo!"), 3);
}

// Only the first drawing books say "Undo!"; the scrolling list steps its own picture back and
// leaves every other paintable texture as it is.
TEST_F(PainterTest, OnlyTheFirstDrawingBooksLogTheUndoAndTheScrollingListUndoesItsPictureAlone)
{
    MakeScreen(ColoringPageBook());
    SettleIn();
    for (const PaintBookProfile* book : {&OnePictureBook(), &GalleryBook(), &FramedDrawingBook(), &OutlineGalleryBook(),
                                         &ColoringPageBook(), &ColoringGalleryBook()}) {
        manager->profile = book;
        log->Clear();
        manager->Undo();
        EXPECT_EQ(log->Count("Undo!"), book->undoLogged ? 1 : 0);
        EXPECT_EQ(book->undoLogged, book == &OnePictureBook() || book == &GalleryBook());
    }
    manager->profile = &ColoringPageBook();
    engine::PaintableTexture* picture = board->paintables[0]->_paintableTexture.Get();
    engine::PaintableTexture* other = board->paintables[1]->_paintableTexture.Get();
    picture->StoreState();
    picture->StoreState();
    other->StoreState();
    manager->scrollingList = true;
    manager->paintable = picture;
    manager->Undo();
    EXPECT_EQ(picture->UndoCount(), 1);
    EXPECT_EQ(other->UndoCount(), 1) << "another paintable texture keeps its state";
}

TEST_F(PainterTest, APressOnAToolPaintsNothingAndStoresNoUndoState)
{
    MakeScreen();
    SettleIn();
    auto at = toolButtons[2]->GetTransform()->Position();
    Stroke({{at.x, at.y}, {at.x + 5, at.y}});
    EXPECT_EQ(PaintedTiles(), 0);
    for (auto& tile : board->paintables) EXPECT_EQ(tile->_paintableTexture->UndoCount(), 0);
}

TEST_F(PainterTest, EachToolSetsItsToolNameBrushAndPaint)
{
    MakeScreen();
    SettleIn();
    struct Case {
        int id;
        const char* tool;
        int brush;
        bool white;       // the brush paints opaque white
        bool tileTexture; // the brush carries a tile texture
    };
    const Case cases[] = {{1, "color", 0, false, false},   {2, "color", 1, false, false},
                          {3, "color", 2, false, false},   {4, "color", 3, false, false},
                          {5, "patterns", 4, true, true},  {6, "shines", 5, true, true},
                          {7, "eraser", 6, true, false},   {1, "color", 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Click(toolButtons[size_t(c.id)]);
        EXPECT_EQ(tools->CurrentTool(), c.tool);
        EXPECT_EQ(tools->mainBrush.Get(), manager->brushes[size_t(c.brush)].Get());
        for (size_t i = 0; i < manager->brushes.size(); ++i)
            EXPECT_EQ(manager->brushes[i]->ActiveSelf(), int(i) == c.brush);
        auto* sphere = manager->brushes[size_t(c.brush)]->GetComponent<engine::PaintSphere>();
        if (c.white)
            EXPECT_EQ(sphere->GetColor(), engine::Color(1, 1, 1, 1));
        else
            EXPECT_EQ(sphere->GetColor(), tools->paintColor->ColorArray()[0]);
        EXPECT_EQ(sphere->TileTexture() != nullptr, c.tileTexture);
    }
    EXPECT_EQ(tools->circleItem->patterns->GetSprite()->Name(), "eraser") << "tool 7 shows the eraser";
}

TEST_F(PainterTest, APatternScalesItsTileTenfoldInTheOnePictureBookAndOnceInTheGallery)
{
    MakeScreen();
    SettleIn();
    Click(toolButtons[5]);
    for (const auto* book : {&OnePictureBook(), &GalleryBook()}) {
        tools->profile = book;
        tools->InvokeItem(2);
        auto* sphere = manager->brushes[4]->GetComponent<engine::PaintSphere>();
        ASSERT_NE(sphere->TileTransform(), nullptr);
        EXPECT_FLOAT_EQ(sphere->TileTransform()->LocalScale().x, 3 * book->patternTileScale);
        EXPECT_EQ(sphere->TileTexture(), manager->patternsSimple[2]);
        EXPECT_EQ(tools->patternsTool->GetSprite()->Name(), "pattern-flag-2");
        EXPECT_EQ(tools->patternId, 2);
    }
}

// A colour choice: the drawing books tint the frames with the colour's frame shade, the colouring
// book shows a plain colour, its frames in the fill colour, and keeps the frame colour it had.
TEST_F(PainterTest, AColourChoiceTintsTheFramesAsTheBookDoes)
{
    MakeScreen();
    SettleIn();
    Click(toolButtons[1]);
    auto* frameImage = ImageOn(Rect("Frame", nullptr, {0, 0}, {10, 10}));
    tools->frameList = {frameImage};
    const auto& fill = tools->paintColor->ColorArray();
    const auto& frame = tools->paintColor->ColorFrameArray();
    for (const auto* book : {&OnePictureBook(), &ColoringPageBook()}) {
        const bool plain = book == &ColoringPageBook();
        SCOPED_TRACE(plain ? "colouring book" : "drawing book");
        tools->profile = book;
        tools->currentFrameColor = frame[1];
        tools->InvokeItem(7);
        EXPECT_EQ(tools->currentPouringColor, fill[7]);
        EXPECT_EQ(tools->currentFrameColor, plain ? frame[1] : frame[7]);
        EXPECT_EQ(frameImage->Color(), plain ? fill[7] : frame[7]);
        EXPECT_EQ(tools->circleItem->frame->Color(), plain ? fill[7] : frame[7]);
    }
}

TEST_F(PainterTest, TheColourTablesHoldTwentyFourColoursEach)
{
    MakeScreen();
    const auto& fill = tools->paintColor->ColorArray();
    const auto& frame = tools->paintColor->ColorFrameArray();
    const engine::Color32 c7 = engine::Color32(fill[7]);
    EXPECT_EQ(c7, engine::Color32(0xeb, 0x55, 0x4e, 255));
    EXPECT_EQ(engine::Color32(fill[0]), engine::Color32(0x24, 0x56, 0xc8, 255));
    EXPECT_EQ(engine::Color32(frame[23]), engine::Color32(0x8e, 0x00, 0x23, 255));
    EXPECT_EQ(engine::Color32(frame[19]), engine::Color32(0xbb, 0xbb, 0xbb, 255));
}

TEST_F(PainterTest, ThePaletteOffersTwentyFourColoursAndASlideChoosesEachItemEntered)
{
    MakeScreen();
    SettleIn();
    Click(toolButtons[3]);
    Click(toolButtons[0]);
    Step(10);
    ASSERT_TRUE(tools->palette->ActiveSelf());
    ASSERT_EQ(tools->itemPaletteList.size(), 24u);
    EXPECT_EQ(tools->grid->StartAxis(), engine::GridLayoutGroup::Axis::Vertical);
    auto item = [&](int i) { return tools->itemPaletteList[size_t(i)]->GetComponent<CircleItem>(); };
    EXPECT_TRUE(item(0)->check->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(item(1)->check->GetSceneObject()->ActiveSelf());
    for (auto& brush : manager->brushes) EXPECT_FALSE(brush->ActiveSelf()) << "the palette button's press turns brushes off";

    const auto selects = [&] { return player->soundSource->Clip() == audio->select.clip; };
    auto p = [&](int i) {
        auto at = item(i)->GetTransform()->Position();
        return Vector2{at.x, at.y};
    };
    engine::InputSimulator::TouchDown(0, p(1));
    Step();
    EXPECT_TRUE(selects());
    for (int i : {2, 3, 4}) {
        engine::InputSimulator::TouchMove(0, p(i));
        Step();
        EXPECT_EQ(tools->currentIdColor, i);
    }
    engine::InputSimulator::TouchUp(0);
    Step(20);
    EXPECT_FALSE(tools->palette->ActiveSelf()) << "the release closes the pop-up";
    EXPECT_EQ(tools->currentPouringColor, tools->paintColor->ColorArray()[4]);
    EXPECT_FALSE(manager->brushes[2]->ActiveSelf()) << "brushes stay off until the next stroke";
    Stroke({{300, 400}, {320, 400}});
    EXPECT_TRUE(manager->brushes[2]->ActiveSelf()) << "the next stroke switches the main brush on again";
    EXPECT_EQ(manager->brushes[2]->GetComponent<engine::PaintSphere>()->GetColor(), tools->paintColor->ColorArray()[4]);
}

// The drawing books' palette items find their panel as the tool state's palette on their first
// touch, whatever it is named; the other books' look it up by name as they start.
TEST_F(PainterTest, TheDrawingBooksPaletteItemsTakeTheToolStatesPaletteOnTheirFirstTouch)
{
    for (const PaintBookProfile* book : {&FramedDrawingBook(), &OutlineGalleryBook(), &ColoringPageBook()}) {
        const bool fromTools = book->paletteFromTools;
        auto* toolsObj = engine::SceneObject::Create("Tools");
        toolsObj->SetActive(false);
        auto* state = toolsObj->AddComponent<ToolsManager>();
        auto* panelObj = engine::SceneObject::Create("Colours");
        auto* palette = panelObj->AddComponent<Palette>();
        state->palette = panelObj;
        std::vector<int> chosen;
        std::vector<CircleItem*> items;
        for (int i = 0; i < 2; ++i) {
            auto* obj = engine::SceneObject::Create("Item" + std::to_string(i));
            obj->SetActive(false);
            auto* item = obj->AddComponent<CircleItem>();
            item->profile = book;
            item->id = i;
            item->interactable = true;
            item->EventItem.AddListener([&chosen](int id) { chosen.push_back(id); });
            obj->SetActive(true);
            items.push_back(item);
        }
        Step(2);
        engine::PointerEventData data(engine::EventSystem::Current());
        items[0]->OnPointerDown(data);
        items[1]->OnPointerEnter(data);
        EXPECT_EQ(palette->isDrag, fromTools);
        const std::vector<int> expected = fromTools ? std::vector<int>{0, 1} : std::vector<int>{0};
        EXPECT_EQ(chosen, expected) << "a slide chooses each item entered";
        EXPECT_EQ(items[1]->panel.Get(), fromTools ? panelObj : nullptr);
        for (auto* obj : {toolsObj, panelObj, items[0]->GetSceneObject(), items[1]->GetSceneObject()})
            engine::Object::Destroy(obj);
        Step();
    }
}

TEST_F(PainterTest, TheHitSpacingFollowsTheFrameTime)
{
    struct Case {
        float S, dt, after;
    };
    const Case cases[] = {{12, 0.05f, 14}, {12, 0.02f, 11}, {10, 0.02f, 10}, {12, 0.2f, 22},
                          {12, 0.07f, 16}, {49, 0.2f, 59}, {50, 0.06f, 50}, {30, 0.04f, 30}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DinamicInterval::Step(c.S, c.dt, 10, 50), c.after) << c.S << " " << c.dt;

    // At 20 frames a second a held pointer raises a spacing of 12 by 2 a frame up to 50.
    auto* obj = engine::SceneObject::Create("hits");
    auto* hits = obj->AddComponent<engine::PaintScreenHit>();
    hits->SetInterval(12);
    obj->AddComponent<DinamicInterval>();
    Step(1, 0.05f);
    engine::InputSimulator::TouchDown(0, {10, 10});
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(hits->Interval(), 14);
    Step(30, 0.05f);
    EXPECT_FLOAT_EQ(hits->Interval(), 50);
    engine::InputSimulator::TouchUp(0);
}

TEST_F(PainterTest, PanelsSlideAQuarterScreenAwayAndBackToTheirFirstRestingPlace)
{
    AnimationTween::posToolsX.reset();
    AnimationTween::posButton.reset();
    MakeScreen();
    SettleIn();
    auto* t = toolsPanel->GetTransform();
    auto* b = buttonsPanel->GetTransform();
    engine::InputSimulator::TouchDown(0, {300, 300});
    Step(30);
    EXPECT_FALSE(surface->isUIVisible);
    EXPECT_NEAR(t->LocalPosition().x, 450 + 270, 1e-3f);
    EXPECT_NEAR(b->LocalPosition().x, -450 - 270, 1e-3f);
    engine::InputSimulator::TouchUp(0);
    Step(30);
    EXPECT_TRUE(surface->isUIVisible);
    EXPECT_NEAR(t->LocalPosition().x, 450, 1e-3f);
    EXPECT_EQ(log->Count("hide"), 1);
    EXPECT_EQ(log->Count("show"), 1);
    // The resting places stay what the first closing read.
    t->SetLocalPosition({400, 0, 0});
    AnimationTween::MoveToolsCloset(t);
    Step(30);
    EXPECT_NEAR(t->LocalPosition().x, 450 + 270, 1e-3f);
    AnimationTween::posToolsX.reset();
    AnimationTween::posButton.reset();
}

TEST_F(PainterTest, BoardFittingShrinksGrowsAndStopsWhereTheEdgeNeverMoves)
{
    auto* camera = engine::test::MakeMainCamera({0, 0, -10}, 5);
    auto* texture = new std::shared_ptr<engine::Texture2D>(std::make_shared<engine::Texture2D>(100, 100));
    auto make = [&](const PaintBookProfile& book, float worldSize) {
        auto* obj = engine::SceneObject::Create("board");
        auto* sr = obj->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::Sprite::Create(*texture, engine::Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100.0f / worldSize));
        auto* fit = obj->AddComponent<BoardSizeHelper>();
        fit->profile = &book;
        fit->_cameraMain = camera;
        return fit;
    };
    // Inside the screen: the shrinking fit leaves scale 1.
    auto* inside = make(OnePictureBook(), 2);
    inside->Fit();
    EXPECT_EQ(inside->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    // Wider than the screen: x shrinks until the corner is on it; a sprite's z scale never moves
    // the corner, but the z pass has nothing to do.
    auto* wide = make(OnePictureBook(), 8);
    wide->Fit();
    const float cornerX = camera->WorldToScreenPoint(wide->GetComponent<engine::Renderer>()->GetBounds().Max()).x;
    EXPECT_LE(cornerX, float(kW));
    EXPECT_GT(cornerX, float(kW) - 2);
    // Growing a board whose height never follows its z scale: the pass is bounded.
    auto* grow = make(GalleryBook(), 0.5f);
    grow->Fit();
    EXPECT_GE(camera->WorldToScreenPoint(grow->GetComponent<engine::Renderer>()->GetBounds().Max()).x, float(kW) - 1);
    EXPECT_EQ(log->Count("[BoardSizeHelper] the board's edge does not follow its scale; fitting stops"), 1);
    delete texture;
}

// The colouring book fits its board only when a saved picture is put back: from scale 1 it
// shrinks or grows on every axis until the right edge meets the screen's, then shrinks its
// height alone into the screen.
TEST_F(PainterTest, TheColouringBooksBoardMeetsTheRightEdgeAndKeepsItsHeightInTheScreen)
{
    auto* camera = engine::test::MakeMainCamera({0, 0, -10}, 5);
    auto square = std::make_shared<engine::Texture2D>(100, 100);
    auto tall = std::make_shared<engine::Texture2D>(100, 400);
    struct Case {
        const char* name;
        float worldWidth; // the board's width at scale 1
        bool tall;        // four times as high as wide: the height pass has to shrink it
    };
    for (Case c : {Case{"wider than the screen", 8, false}, Case{"narrower than the screen", 2, false},
                   Case{"taller than the screen once wide enough", 2, true}}) {
        SCOPED_TRACE(c.name);
        auto* scaler = engine::SceneObject::Create("Scaler");
        auto* board = engine::SceneObject::Create("board", scaler->GetTransform());
        auto* sr = board->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::Sprite::Create(c.tall ? tall : square, engine::Rect(0, 0, 100, c.tall ? 400.0f : 100.0f),
                                             {0.5f, 0.5f}, 100.0f / c.worldWidth));
        auto* fit = engine::SceneObject::Create("fit")->AddComponent<BoardSizeHelper>();
        fit->profile = &ColoringPageBook();
        fit->_cameraMain = camera;
        fit->scaleObjectBoard = scaler->GetTransform();
        fit->renderer = sr;
        scaler->GetTransform()->SetLocalScale({3, 3, 3});
        Step();
        EXPECT_EQ(scaler->GetTransform()->LocalScale(), engine::Vector3(3, 3, 3)) << "no fit when the scene starts";
        fit->UpdateSize();
        const auto corner = camera->WorldToScreenPoint(sr->GetBounds().Max());
        EXPECT_NEAR(corner.x, float(kW), 1.0f);
        const auto scale = scaler->GetTransform()->LocalScale();
        EXPECT_NEAR(scale.x, float(kW) / float(kH) * 10 / c.worldWidth, 1e-3f);
        if (c.tall) {
            EXPECT_NEAR(corner.y, float(kH), 1.0f);
            EXPECT_LT(scale.y, scale.x);
        } else {
            EXPECT_LE(corner.y, float(kH));
            EXPECT_FLOAT_EQ(scale.y, scale.x);
        }
        engine::Object::DestroyImmediate(fit->GetSceneObject());
        engine::Object::DestroyImmediate(scaler);
    }
}

// A stroke's end leaves its burst for a second: the colouring book's in front of the picture,
// carried by the camera; the drawing book's just before the board, timed by the surface.
TEST_F(PainterTest, TheStrokesBurstSitsWhereItsBookPutsItForOneSecond)
{
    auto* camera = engine::test::MakeMainCamera({0, 0, -10}, 5);
    for (const PaintBookProfile* book : {&ColoringPageBook(), &OnePictureBook()}) {
        const bool onCamera = book == &ColoringPageBook();
        SCOPED_TRACE(onCamera ? "colouring book" : "drawing book");
        auto* blueprint = engine::SceneObject::Create("Burst");
        blueprint->SetActive(false);
        auto* surface = engine::SceneObject::Create("Surface")->AddComponent<DisplayParticles>();
        surface->profile = book;
        surface->particle = blueprint;
        surface->cam = camera;
        engine::InputSimulator::MouseMove({float(kW) / 2, float(kH) / 2});
        Step();
        surface->ButtonUp();
        EXPECT_TRUE(log->Contains("Up"));
        ASSERT_EQ(camera->GetTransform()->ChildCount(), onCamera ? 1 : 0);
        engine::Ref<engine::SceneObject> burst =
            onCamera ? camera->GetTransform()->GetChild(0)->GetSceneObject() : engine::SceneObject::Find("Burst(Clone)");
        ASSERT_TRUE(burst);
        EXPECT_NEAR(burst->GetTransform()->Position().z, onCamera ? -2.0f : -0.1f, 1e-4f);
        EXPECT_NEAR(surface->mousePos.z, onCamera ? -2.0f : -0.1f, 1e-4f);
        Step(55);
        EXPECT_TRUE(burst);
        Step(10);
        EXPECT_FALSE(burst) << "gone after a second";
        log->Clear();
    }
}

} // namespace
} // namespace GameContents::PaintBook::test

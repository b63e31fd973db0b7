// Colour by number in the frame loop: the strip's spacing, one button per colour with its count,
// taps that colour, shake or pass through clear pixels, the next colour and the one finish.
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/DefaultGameController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/HintController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/InfiniteScroll.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/PieceImage.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/Register.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/ScrollContent.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/UIColorButton.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <cmath>

namespace GameContents::Plumtide_coloring_b44f1ed6::test {
namespace {

// Builds a small game by hand: four pieces, a strip with a button template, a hint hand and the
// controller. MakeGame wires it, Begin runs the opening, and TapWorld plays a finger. Tests call
// MakeGame and then Begin before they look for buttons, because the buttons come from the
// controller and not from the fixture.
class ColoringTest : public CountingKit::test::CountingKitTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the registrations below need its engine. The fixed
        // resolution keeps the spacing and the tap positions the same on every machine: three
        // colours at height 1080 give 360, held to 200.
        CountingKitTest::SetUp();
        engine::RegisterRender(engine->GetRegistry());
        engine::RegisterPhysics(engine->GetRegistry());
        Register(engine->GetRegistry());
        engine::Screen::SetResolution(1920, 1080);
    }
    // A piece of colour `id` at (x, y), 2 units wide, nearer the camera for a smaller z; its picture
    // is clear in its left quarter.
    PieceImage* Piece(const std::string& name, int id, float x, float y, float z)
    {
        auto* obj = engine::SceneObject::Create(name, picture);
        obj->GetTransform()->SetPosition({x, y, z});
        obj->GetTransform()->SetLocalScale({2, 2, 1});
        obj->AddComponent<engine::MeshFilter>();
        obj->AddComponent<engine::MeshRenderer>();
        obj->AddComponent<engine::MeshCollider>();
        auto shape = std::make_shared<engine::Texture2D>(8, 8);
        // Two of the eight pixel columns are clear. On a piece 2 units wide that is the first 0.5
        // unit, so a piece centred at x = -1.5 is clear from -2.5 to -2 and solid from there to
        // -0.5.
        for (int py = 0; py < 8; ++py)
            for (int px = 0; px < 8; ++px) shape->SetPixel(px, py, engine::Color(1, 1, 1, px < 2 ? 0.0f : 1.0f));
        // The object is inactive while PieceImage is added, so shape and data are in place before
        // the piece goes live.
        obj->SetActive(false);
        auto* piece = obj->AddComponent<PieceImage>();
        piece->shape = shape;
        piece->data.id = id;
        piece->data.color = id == 1 ? engine::Color::Red() : id == 2 ? engine::Color::Green() : engine::Color::Blue();
        obj->SetActive(true);
        engine::SceneObject::Create("mark", obj->GetTransform())->GetTransform()->SetPosition({x, y, z - 0.1f});
        return piece;
    }
    // Pieces: A(1) and C(1) apart, B(2) in front of C's left edge, D(3).
    void MakeGame()
    {
        camera = engine::test::MakeMainCamera({0, 0, -10}, 5);
        picture = engine::SceneObject::Create("Picture")->GetTransform();
        // C spans -3.5 to -1.5 and B spans -2.5 to -0.5 at a smaller z, so they overlap from -2.5
        // to -1.5 with B in front. The tests for clear pixels depend on this overlap. A and D
        // stand free of the others.
        pieces = {Piece("A", 1, -6, 0, 0), Piece("C", 1, -2.5f, 0, 0), Piece("B", 2, -1.5f, 0, -1), Piece("D", 3, 5, 0, 0)};

        MakeCanvas();
        auto* stripRect = Rect("Strip", canvas, {0, 0}, {200, 1080});
        auto* content = Rect("Content", stripRect, {0, 0}, {200, 1000});
        auto* scrollContent = content->GetSceneObject()->AddComponent<ScrollContent>();
        auto* view = stripRect->GetSceneObject()->AddComponent<engine::ScrollRect>();
        view->SetContent(content);
        strip = stripRect->GetSceneObject()->AddComponent<InfiniteScroll>();
        strip->scrollContent = scrollContent;

        auto* templateRect = Rect("ColourButton", canvas, {0, 0}, {150, 150});
        templateRect->GetSceneObject()->AddComponent<engine::Image>();
        templateRect->GetSceneObject()->AddComponent<engine::Button>();
        auto* button = templateRect->GetSceneObject()->AddComponent<UIColorButton>();
        auto* container = Rect("Images", templateRect, {0, 0}, {150, 150});
        button->animationContainer = container;
        auto image = [&](const char* name) {
            auto* r = Rect(name, container, {0, 0}, {100, 100});
            auto* i = r->GetSceneObject()->AddComponent<engine::Image>();
            // The images cover the button, so they are taken out of raycasting to leave the press
            // to the button's own image.
            i->SetRaycastTarget(false);
            return i;
        };
        button->selected = image("Selected");
        button->colorImage = image("Colour");
        button->colorOutline = image("Outline");
        button->colorEnd = image("End");
        button->hintImage = image("Hint");
        button->itemActionSounds.select = Clip("select", 0.1f);
        button->itemActionSounds.fill = Clip("fill", 0.1f);
        button->itemActionSounds.wrong = Clip("wrong", 0.3f);
        // The template stays inactive: it serves as the pattern for the colour buttons and should
        // not appear as one itself.
        templateRect->GetSceneObject()->SetActive(false);
        strip->_uiColorButtonBlueprint = templateRect->GetSceneObject();

        auto* hintObj = engine::SceneObject::Create("Hint");
        hintObj->SetActive(false);
        hint = hintObj->AddComponent<HintController>();
        hand = engine::SceneObject::Create("Hand");
        hand->SetActive(false);
        hint->_cursor = hand;

        auto* gameObj = engine::SceneObject::Create("Game");
        // Inactive until its fields are filled, so that the controller starts with the camera,
        // strip, picture, hint and sounds already set.
        gameObj->SetActive(false);
        game = gameObj->AddComponent<DefaultGameController>();
        game->_mainCamera = camera;
        game->infiniteScroll = strip;
        game->_rootPaint = picture;
        game->_hintController = hint;
        hint->_defaultGameController = game;
        game->startSounds = {Clip("intro", 0.5f), Clip("task", 1)};
        game->endSounds = {Clip("well_done", 0.5f)};
        gameObj->SetActive(true);
    }
    // Past the start voices, the strip's slide and the first choice.
    void Begin() { Step(150); }
    void TapWorld(float x, float y)
    {
        // Pieces are placed in world units but touches arrive in screen pixels, hence the
        // conversion. A frame runs after the press and another after the release so that the input
        // is seen as two separate events; one tap therefore takes two frames.
        auto screen = camera->WorldToScreenPoint({x, y, 0});
        engine::InputSimulator::TouchDown(0, {screen.x, screen.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // Looks a button up by colour id, not by position in the list, and gives null for an id that
    // no button carries.
    UIColorButton* ButtonOf(int id) const
    {
        for (auto& b : game->ListUIColorButton())
            if (b->colorData.id == id) return b.Get();
        return nullptr;
    }

    engine::Camera* camera = nullptr;
    engine::Transform* picture = nullptr;
    std::vector<PieceImage*> pieces;
    InfiniteScroll* strip = nullptr;
    HintController* hint = nullptr;
    engine::SceneObject* hand = nullptr;
    DefaultGameController* game = nullptr;
};

TEST_F(ColoringTest, TheSpacingFollowsTheScreenHeightAndTheColourCount)
{
    struct Case {
        int height, children;
        float spacing;
    };
    // The cases cover both formulas and both limits: 200/4 is 50, raised to 60; 8% of 1000 is 80,
    // kept; 8% of 3000 is 240, held to 200; 8% of 500 is 40, raised to 60.
    const Case cases[] = {{1000, 3, 200}, {200, 4, 60}, {1000, 5, 80}, {1080, 1, 200}, {3000, 9, 200}, {500, 6, 60}};
    for (auto c : cases) EXPECT_FLOAT_EQ(ScrollContent::SpacingFor(c.height, c.children), c.spacing) << c.height << "/" << c.children;
}

TEST_F(ColoringTest, OneButtonPerColourCountsItsPiecesAndTheFirstIsChosen)
{
    MakeGame();
    Begin();
    ASSERT_EQ(game->ListUIColorButton().size(), 3u);
    EXPECT_EQ(game->ListUIColorButton()[0]->colorData.id, 1) << "in the order the colours first occur";
    // A and C share colour 1, which makes its count 2, while B and D are alone in theirs.
    EXPECT_EQ(ButtonOf(1)->count, 2);
    EXPECT_EQ(ButtonOf(2)->count, 1);
    EXPECT_EQ(ButtonOf(3)->count, 1);
    EXPECT_EQ(game->SelectUIColorButton(), ButtonOf(1));
    EXPECT_TRUE(game->_isInitGame);
    EXPECT_TRUE(hint->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub->Count("showRepeat"), 1);
}

// The glide to a chosen colour lands level with the strip and lets the strip scroll again: its
// last step goes only the rest of the way, where whole steps would swing past the colour for ever.
TEST_F(ColoringTest, TheGlideToAChosenColourLandsOnItAndTurnsTheStripBackOn)
{
    MakeGame();
    Begin();
    auto* content = strip->scrollContent->GetTransform();
    // The nudge of 7 moves the content off its resting place, so that the distance to the target
    // is not a whole number of glide steps. The two assertions on the remainder check this before
    // the glide is tested, since an even distance would prove nothing about the last, shorter
    // step.
    content->SetLocalPosition(content->LocalPosition() + engine::Vector3(0, 7, 0));
    auto* target = ButtonOf(3);
    const float step = InfiniteScroll::GlideStep();
    const float before = strip->GetTransform()->Position().y - target->GetTransform()->Position().y;
    const float rest = std::fmod(std::fabs(before), step);
    ASSERT_GT(rest, 1.0f) << "not a whole number of steps away";
    ASSERT_LT(rest, step - 1.0f);
    strip->OnAutoScroll(target);
    int frames = 0;
    // The strip is switched off during the glide, so its return marks the landing. The cap of 120
    // frames turns a glide that does not end into a failed check instead of a hang.
    while (!strip->scrollRect->Enabled() && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 120) << "the glide ends";
    EXPECT_LT(std::fabs(strip->GetTransform()->Position().y - target->GetTransform()->Position().y), 1.0f);
}

TEST_F(ColoringTest, TapsColourPiecesOfTheChosenColourAndPassThroughClearPixels)
{
    MakeGame();
    Begin();
    TapWorld(-6, 0);
    EXPECT_TRUE(pieces[0]->isFill);
    EXPECT_EQ(ButtonOf(1)->count, 1);
    // B's left quarter is clear: the tap there reaches C behind it.
    TapWorld(-2.2f, 0);
    // The tap at -2.2 lies in B's clear stretch from -2.5 to -2 and in C's solid part, which
    // starts at -3. B must stay uncoloured although it is in front.
    EXPECT_FALSE(pieces[2]->isFill);
    EXPECT_TRUE(pieces[1]->isFill);
    // Colouring takes time, so the material is compared after 70 frames and not straight after the
    // tap.
    Step(70);
    EXPECT_EQ(pieces[1]->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor(), engine::Color::Red());
    // Colour 1 used up: the next colour with pieces left is chosen.
    EXPECT_EQ(ButtonOf(1)->count, 0);
    EXPECT_NE(game->SelectUIColorButton(), ButtonOf(1));
    EXPECT_GT(game->SelectUIColorButton()->count, 0);
}

TEST_F(ColoringTest, AWrongTapShakesOnceAndASecondDuringTheShakeDoesNothing)
{
    MakeGame();
    Begin();
    TapWorld(5, 0); // colour 3 while 1 is chosen
    // A tap takes two frames and the shake about thirty, so this second tap falls well inside the
    // first shake.
    TapWorld(5, 0);
    EXPECT_EQ(ButtonOf(1)->WrongShakes(), 1);
    // Sixty frames let the shake finish, so that the next wrong tap can count. The first tap on A
    // then colours it, and the second hits a finished piece and brings the count to 2; colour 1
    // stays chosen because C is still left.
    Step(60);
    TapWorld(-6, 0);
    TapWorld(-6, 0); // coloured already
    EXPECT_EQ(ButtonOf(1)->WrongShakes(), 2);
    EXPECT_FALSE(pieces[3]->isFill);
}

TEST_F(ColoringTest, ThePictureCompleteRaisesTheFinishOnceAfterTheEndVoice)
{
    MakeGame();
    Begin();
    // Four pieces need four taps, and the spare passes cover moments when no piece is on offer
    // yet. The limit of 8 ends the loop even if the finish is not raised.
    for (int guard = 0; guard < 8 && hub->Count("finish") == 0; ++guard) {
        PieceImage* next = game->GetSelectPiece();
        if (!next) {
            Step(30);
            continue;
        }
        const auto at = next->GetTransform()->Position();
        // Aiming 0.4 left of the centre hits the solid part of the wanted piece. For C that is
        // -2.9, right of its clear strip and left of B's edge at -2.5; for B it is -1.9, just past
        // its clear strip.
        TapWorld(at.x - 0.4f, at.y);
        Step(30);
    }
    for (auto* piece : pieces) EXPECT_TRUE(piece->isFill) << piece->GetSceneObject()->Name();
    EXPECT_TRUE(game->_isEndGame);
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
    // A tap after the end must not raise the finish a second time.
    TapWorld(5, 0);
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(ColoringTest, TheHandShowsOverAPieceOfTheChosenColourAfterEightIdleSeconds)
{
    MakeGame();
    Begin();
    EXPECT_EQ(hint->HintsShown(), 0);
    // With the 150 frames of Begin this makes 490, a little over eight seconds since the start,
    // and still no hand: the idle time counts from later than the first frame. The next 200 frames
    // carry it past the limit once, but not twice.
    Step(int(8 * 60) - 140);
    EXPECT_EQ(hint->HintsShown(), 0);
    Step(200);
    EXPECT_EQ(hint->HintsShown(), 1);
    EXPECT_NEAR(hand->GetTransform()->Position().x, -6, 1e-4f) << "over the first piece of colour 1";
}

} // namespace
} // namespace GameContents::Plumtide_coloring_b44f1ed6::test

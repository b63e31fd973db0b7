// Fill the shape, made in code and stepped in the frame loop with simulated touches and a
// recording hub.
#include "GameContents/games/coloring/Coloring_fill_the_shape/AudioControllerForThisGame.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/CreateEmptyPoints.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/GameController.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/Palette.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/Register.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/WrongSound.h"

#include "GameContents/kits/paint_book/DinamicInterval.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/testing/MainCamera.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameContents::Coloring_fill_the_shape::test {
namespace {

using engine::Color;
using engine::InputSimulator;
using engine::Vector2Int;

constexpr int kShape = 460;   // the shape's sprite, in pixels (4.6 world units)
constexpr int kSurface = 512; // its surface

// A shape sprite: opaque but for the see-through pixels given.
std::shared_ptr<engine::Sprite> ShapeSprite(const std::vector<Vector2Int>& seeThrough, int size = kShape)
{
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    std::vector<Color> pixels(size_t(size) * size_t(size), Color{0, 0, 0, 1});
    texture->SetPixels(pixels);
    for (auto p : seeThrough) texture->SetPixel(p.x, p.y, Color{1, 1, 1, 0});
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect(0, 0, float(size), float(size)), {0.5f, 0.5f}, 100);
}

// 37 see-through grid points away from the corners: two rows of 18 and one more.
std::vector<Vector2Int> ThirtySevenPoints()
{
    std::vector<Vector2Int> out;
    for (int y : {200, 220})
        for (int x = 100; x <= 440; x += 20) out.push_back({x, y});
    out.push_back({100, 240});
    return out;
}

class FillTheShapeTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine);
        Register(engine->GetRegistry());
        engine::Screen::SetResolution(1000, 1000); // 100 pixels per world unit
        engine::test::MakeMainCamera({0, 0, -10}, 5);
    }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    static int Frames(float seconds) { return int(seconds / kFrame + 0.5f); }

    // A game of `rounds` rounds' data (each shape with `seeThrough` points) and five pots.
    template <class Controller = GameController>
    Controller* Build(int rounds, const std::vector<Vector2Int>& seeThrough, int surface = kSurface)
    {
        root = engine::SceneObject::Create("Scene");
        auto* obj = engine::SceneObject::Create("Game", root->GetTransform());
        audio = obj->AddComponent<AudioControllerForThisGame>();
        audio->intro = Clip("intro", 1.0f);
        audio->outro = Clip("outro", 0.5f);
        audio->wrong = Clip("wrong", 0.2f);
        audio->getColor = Clip("getColor", 0.2f);
        auto* game = obj->AddComponent<Controller>();
        game->roundCount = rounds;
        auto* bgObj = engine::SceneObject::Create("bg", root->GetTransform());
        bgObj->AddComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0.5f});
        game->bg = bgObj;
        auto* deskObj = engine::SceneObject::Create("desk", root->GetTransform());
        deskObj->AddComponent<engine::SpriteRenderer>();
        game->desk = deskObj;
        auto* marker = engine::SceneObject::Create("Marker", root->GetTransform());
        marker->SetActive(false);
        for (int i = 0; i < rounds; ++i) {
            game->colors.push_back(Color{0.1f * float(i), 0.5f, 0.9f, 1});
            audio->roundTasks.push_back(Clip("task", 0.3f));
            auto* paint = engine::SceneObject::Create("Paint" + std::to_string(i), root->GetTransform());
            paint->AddComponent<engine::SpriteRenderer>()->SetSprite(ShapeSprite({}));
            paint->AddComponent<engine::BoxCollider>()->SetSize({4.6f, 4.6f, 0.01f});
            auto* surfaceTex = paint->AddComponent<engine::PaintableTexture>();
            surfaceTex->SetSize(surface, surface);
            surfaceTex->SetStartColor({1, 1, 1, 0});
            surfaceTex->Clear(); // it woke white when added
            game->paintables.emplace_back(surfaceTex);
            auto* stencil = engine::SceneObject::Create("Stencil" + std::to_string(i), root->GetTransform());
            stencil->GetTransform()->SetPosition({0, 0, -1});
            stencil->AddComponent<engine::SpriteRenderer>()->SetSprite(ShapeSprite({}, 54));
            game->stencils.emplace_back(stencil->AddComponent<engine::PaintableTexture>());
            game->sprites.push_back(ShapeSprite({}, 64));
            auto* holder = engine::SceneObject::Create("Points" + std::to_string(i), root->GetTransform());
            holder->SetActive(false);
            auto* holderRenderer = holder->AddComponent<engine::SpriteRenderer>();
            holderRenderer->SetSprite(ShapeSprite(seeThrough));
            holderRenderer->SetSize({0, 0}); // as a scene gives it: the sprite's own size
            auto* sample = holder->AddComponent<CreateEmptyPoints>();
            sample->sprite = ShapeSprite(seeThrough);
            sample->blueprint = marker;
            sample->controller = game;
            game->points.emplace_back(holder);
            auto* shape = engine::SceneObject::Create("Shape" + std::to_string(i), root->GetTransform());
            shape->AddComponent<engine::SpriteRenderer>();
            game->mainSprites.emplace_back(shape);
        }
        auto* pots = engine::SceneObject::Create("Palette", root->GetTransform());
        palette = pots->AddComponent<Palette>();
        palette->controller = game;
        for (int i = 0; i < 5; ++i) {
            auto* pot = engine::SceneObject::Create("Pot" + std::to_string(i), pots->GetTransform());
            pot->AddComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
            auto* item = pot->AddComponent<ItemPalette>();
            auto* blob = engine::SceneObject::Create("Blob", pot->GetTransform());
            item->mainSprite = blob->AddComponent<engine::SpriteRenderer>();
            item->mainSprite->SetColor(i < rounds ? game->colors[size_t(i)] : Color{1, 1, 1, 1});
            auto* glare = engine::SceneObject::Create("Glare", pot->GetTransform());
            item->glareSprite = glare->AddComponent<engine::SpriteRenderer>();
            palette->palettes.emplace_back(item);
        }
        game->palette = palette;
        for (int i = 0; i < 2; ++i) {
            auto* brushObj = engine::SceneObject::Create("Brush" + std::to_string(i), root->GetTransform());
            auto* brush = brushObj->AddComponent<engine::PaintSphere>();
            brush->SetRadius(i == 0 ? 0.6f : 0.3f);
            brush->SetHardness(1e6f);
            brushObj->AddComponent<engine::PaintScreenHit>();
            game->brushes.emplace_back(brushObj);
        }
        controller = game;
        return game;
    }
    // Steps on until the round has set up and its task voice ended.
    void UntilPainting(int round)
    {
        ASSERT_TRUE(StepUntil([&] { return controller->_round == round && !controller->waitScale && !controller->isDown; }, 2000))
            << "round " << round;
    }
    void Release(engine::Vector2 at = {950, 950}) // off the shape: paints nothing
    {
        InputSimulator::TouchDown(0, at);
        Step(1);
        InputSimulator::TouchUp(0);
        Step(1);
    }
    // Paints the surface of the round at the given sample points (as a stroke would).
    void PaintAt(int round, const std::vector<Vector2Int>& poses)
    {
        auto& surface = controller->paintables[size_t(round)]->Current();
        for (auto p : poses) {
            auto at = CreateEmptyPoints::SurfacePixel(p);
            surface->SetPixel(at.x, at.y, {1, 0, 0, 1});
        }
        surface->Apply();
    }

    // Takes the game away, for the next case of a table.
    void Reset()
    {
        if (root) engine::Object::Destroy(root);
        root = nullptr;
        Step(1);
        log->Clear();
    }
    static bool Playing(const engine::AudioClipPtr& clip)
    {
        auto sound = engine::SoundManager::GetUISoundAudio(clip);
        return sound && sound->IsPlaying();
    }

    engine::SceneObject* root = nullptr;
    AudioControllerForThisGame* audio = nullptr;
    Palette* palette = nullptr;
    GameController* controller = nullptr;
    HubTesting::HubRecorder hub;
};

TEST_F(FillTheShapeTest, SamplePointsSkipTheCornersAndOpaquePixelsAndMapOntoTheSurface)
{
    auto sprite = ShapeSprite({{0, 0}, {20, 0}, {200, 0}, {440, 440}, {220, 220}, {0, 220}});
    // The corners (below a tenth or above nine tenths of both sides) are skipped even when clear.
    const std::vector<Vector2Int> expected{{200, 0}, {0, 220}, {220, 220}};
    EXPECT_EQ(CreateEmptyPoints::SamplePoints(*sprite->GetTexture()), expected);
    struct Case {
        Vector2Int pose, pixel;
    } cases[] = {{{0, 0}, {0, 0}}, {{20, 40}, {22, 44}}, {{440, 440}, {489, 489}}, {{460, 100}, {511, 111}}};
    for (auto c : cases) EXPECT_EQ(CreateEmptyPoints::SurfacePixel(c.pose), c.pixel) << c.pose.x << "," << c.pose.y;

    // Off the read-back copy a point counts unpainted; faint paint does not count.
    engine::Texture2D small(100, 100);
    std::vector<Color> clear(100 * 100, Color{1, 1, 1, 0});
    small.SetPixels(clear);
    small.SetPixel(22, 22, {1, 0, 0, 0.5f});
    small.SetPixel(44, 44, {1, 0, 0, 0.05f});
    small.Apply();
    EXPECT_EQ(CreateEmptyPoints::CountPainted({{20, 20}, {40, 40}, {200, 200}, {440, 0}}, small), 1);
}

// The coverage check runs on releases only: with 37 markers the round ends at 34 painted; a shape
// without see-through pixels ends at the first release after its set-up.
TEST_F(FillTheShapeTest, CoverageEndsTheRoundAtNineTenthsOnARelease)
{
    struct Case {
        const char* name;
        std::vector<Vector2Int> seeThrough;
        int painted; // painted before the last release
        int releasesBefore; // releases (each with one more painted point) that must not end it
    } cases[] = {{"thirty-seven", ThirtySevenPoints(), 34, 1}, {"none", {}, 0, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto* game = Build(2, c.seeThrough);
        UntilPainting(0);
        auto* sample = game->points[0]->GetComponent<CreateEmptyPoints>();
        ASSERT_EQ(sample->total, int(c.seeThrough.size()));
        EXPECT_TRUE(log->Contains(std::to_string(c.seeThrough.size() / 10)));
        if (c.releasesBefore) {
            // Markers stand over their points, the sprite's size about the holder.
            const auto first = sample->points[0]->LocalPosition();
            EXPECT_NEAR(first.x, 1.0f - 2.3f, 1e-4f);
            EXPECT_NEAR(first.y, 2.0f - 2.3f, 1e-4f);
            PaintAt(0, {c.seeThrough.begin(), c.seeThrough.begin() + 33});
            Step(10); // painting alone checks nothing
            Release();
            EXPECT_FALSE(sample->isAvailable) << "33 of 37 is below nine tenths";
            EXPECT_TRUE(log->Contains("Points progress: 1"));
            PaintAt(0, {c.seeThrough[33]});
            Step(10);
            EXPECT_FALSE(sample->isAvailable) << "no release, no check";
        }
        Release();
        EXPECT_TRUE(sample->isAvailable);
        EXPECT_TRUE(game->isOnTreshold);
        EXPECT_EQ(log->Count("Paint all"), 1);
        EXPECT_TRUE(game->IsBlocked());
        EXPECT_EQ(game->MainBrush()->GetColor(), (Color{0, 0, 0, 1})) << "the next press switches the brushes off";
        // The coloured shape fades in, the outline drops, and the next round begins.
        ASSERT_TRUE(StepUntil([&] { return game->_round == 1; }, Frames(2.5f)));
        EXPECT_FALSE(game->paintables[0]->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(game->stencils[0]->GetSceneObject()->ActiveSelf());
        EXPECT_NEAR(game->stencils[0]->GetTransform()->Position().y, -12, 1e-3f);
        EXPECT_NEAR(game->mainSprites[0]->GetComponent<engine::SpriteRenderer>()->GetColor().a, 1, 1e-4f);
    }
}

// A stroke with the round's colour paints the shape through the screen hit; another colour
// switches the brushes off at the press and paints nothing.
TEST_F(FillTheShapeTest, OnlyTheRoundsColourPaintsAndTheDragCoversTheShape)
{
    std::vector<Vector2Int> middle{{200, 220}, {220, 220}, {240, 220}, {260, 220}};
    auto* game = Build(1, middle);
    UntilPainting(0);
    EXPECT_EQ(game->MainBrush()->GetColor(), game->colors[0]);
    const Color bright{0, 0.65f, 0.9f * 1.3f, 1};
    const auto second = game->SecondaryBrush()->GetColor();
    EXPECT_NEAR(second.b, bright.b, 1e-5f) << "brightened above 1 as it comes";
    EXPECT_NEAR(second.g, bright.g, 1e-5f);

    // Pot 1 carries another colour: the press switches the brushes off.
    palette->paletteColors.push_back({1, 0, 0, 1});
    palette->Choose(palette->Pot(1));
    EXPECT_EQ(game->MainBrush()->GetColor(), (Color{1, 0, 0, 1}));
    InputSimulator::Drag({480, 520}, {540, 520}, 6);
    Step(10); // the drag's frames
    EXPECT_FALSE(game->canDraw);
    EXPECT_FALSE(game->points[0]->GetComponent<CreateEmptyPoints>()->isAvailable);
    auto copy = game->paintables[0]->GetReadableCopy();
    EXPECT_EQ(CreateEmptyPoints::CountPainted(middle, *copy), 0) << "another colour paints nothing";

    palette->Choose(palette->Pot(0));
    InputSimulator::Drag({470, 520}, {560, 520}, 8);
    Step(12);
    EXPECT_TRUE(log->Contains("Paint all"));
    copy = game->paintables[0]->GetReadableCopy();
    EXPECT_EQ(CreateEmptyPoints::CountPainted(middle, *copy), 4);
    // One round's data: the game ends after it and finishes once, 5 s after its end.
    ASSERT_TRUE(StepUntil([&] { return game->isOver; }, Frames(3)));
    EXPECT_TRUE(log->Contains("[Coloring_fill_the_shape] round 1 has no colour; playing 1 of 5 rounds"));
    EXPECT_TRUE(log->Contains("End;"));
    ASSERT_TRUE(StepUntil([&] { return hub.Count("finish") > 0; }, Frames(5.2f)));
    EXPECT_FALSE(game->desk->ActiveSelf());
    Step(Frames(2));
    EXPECT_EQ(hub.Count("finish"), 1);
}

TEST_F(FillTheShapeTest, BrushColoursFollowTheRoundAndThePots)
{
    struct Case {
        Color main, secondary;
        bool white;
    } cases[] = {{{1, 1, 1, 1}, {0.95f, 0.95f, 0.95f, 1}, true},
                 {{0.5f, 0.2f, 1, 0.5f}, {0.65f, 0.26f, 1.3f, 1}, false},
                 {{0, 0, 0, 1}, {0, 0, 0, 1}, false}};
    for (auto& c : cases) {
        log->Clear();
        auto s = SecondaryColor(c.main);
        EXPECT_NEAR(s.r, c.secondary.r, 1e-5f);
        EXPECT_NEAR(s.g, c.secondary.g, 1e-5f);
        EXPECT_NEAR(s.b, c.secondary.b, 1e-5f);
        EXPECT_EQ(s.a, 1);
        EXPECT_EQ(log->Contains("white"), c.white);
    }
    EXPECT_TRUE(SameColor({0.5f, 0.5f, 0.5f, 1}, {0.500001f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(SameColor({0.5f, 0.5f, 0.5f, 1}, {0.5001f, 0.5f, 0.5f, 1}));

    auto* game = Build(3, {});
    game->colors[2] = {1, 1, 1, 1};
    UntilPainting(0);
    palette->paletteColors = game->colors;
    // A tap while blocked changes nothing.
    game->isBlocked = true;
    palette->Choose(palette->Pot(1));
    EXPECT_EQ(game->MainBrush()->GetColor(), game->colors[0]);
    game->isBlocked = false;
    // A used pot (its blob faded out) still gives its colour, without sound or outline.
    palette->Pot(1)->MainSprite()->SetColor({1, 1, 1, 0});
    palette->Choose(palette->Pot(1));
    EXPECT_EQ(game->MainBrush()->GetColor(), game->colors[1]);
    Step(10);
    EXPECT_EQ(palette->Pot(1)->OutlineSprite()->GetColor().a, 0);
    EXPECT_FALSE(Playing(audio->getColor));
    palette->Choose(palette->Pot(2));
    EXPECT_EQ(game->SecondaryBrush()->GetColor(), (Color{0.95f, 0.95f, 0.95f, 1}));
    Step(10);
    EXPECT_EQ(palette->Pot(2)->OutlineSprite()->GetColor().a, 1);
    EXPECT_TRUE(Playing(audio->getColor));
    // A pot past the colours sets nothing; after round 4 pot i stands for colour i + 5.
    palette->Choose(palette->Pot(4));
    EXPECT_EQ(game->MainBrush()->GetColor(), (Color{1, 1, 1, 1}));
    game->_round = 5;
    palette->paletteColors.resize(7, Color{0.2f, 0.3f, 0.4f, 1});
    palette->Choose(palette->Pot(1));
    EXPECT_EQ(game->MainBrush()->GetColor(), (Color{0.2f, 0.3f, 0.4f, 1}));
}

TEST_F(FillTheShapeTest, ATapOnThePictureWithAnotherColourSoundsWrong)
{
    auto* game = Build(2, {});
    UntilPainting(0);
    auto* picture = engine::SceneObject::Create(WrongSound::kPictureName);
    auto* other = engine::SceneObject::Create("frame");
    auto* wrongTap = picture->AddComponent<WrongSound>();
    wrongTap->controller = game;
    struct Case {
        int pot;
        engine::SceneObject* under;
        bool sounds;
    } cases[] = {{0, picture, false}, {1, other, false}, {1, picture, true}};
    for (auto& c : cases) {
        engine::SoundManager::StopAllUISounds();
        Step(1);
        palette->Choose(palette->Pot(c.pot));
        wrongTap->Check(c.under);
        EXPECT_EQ(Playing(game->wrong), c.sounds) << c.pot << c.under->Name();
    }
}

// The task voices of rounds 1 to 4 are waited for by the introduction's length; the repeat
// press replays the task and listens again once it has played.
TEST_F(FillTheShapeTest, TaskVoicesWaitTheIntroductionsLengthAndTheRepeatReplays)
{
    auto* game = Build(3, {});
    audio->intro = Clip("intro", 2.0f);
    UntilPainting(0);
    const int firstEnd = hub.FrameOf("hideMegafone");
    EXPECT_NEAR(firstEnd - hub.FrameOf("showMegafone"), Frames(4), 3) << "intro, then the first task as long again";
    Release();
    ASSERT_TRUE(StepUntil([&] { return game->_round == 1; }, Frames(3)));
    const int start = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hub.Count("hideMegafone") == 2; }, Frames(3)));
    EXPECT_NEAR(engine::Time::FrameCount() - start, Frames(2), 3) << "the introduction's length, not the task's 0.3 s";

    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub.Count("showMegafone"), 3);
    GameEventManager::TriggerButtonRepetitionClick(); // not listening while it replays
    EXPECT_EQ(hub.Count("showMegafone"), 3);
    Step(Frames(0.4f));
    EXPECT_EQ(hub.Count("hideMegafone"), 3);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub.Count("showMegafone"), 4);
    Step(Frames(0.4f));

    // A replay while the next round's task voice runs: neither wait cuts the other short.
    Release();
    ASSERT_TRUE(StepUntil([&] { return game->_round == 2; }, Frames(3)));
    const int hidden = hub.Count("hideMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(0.4f));
    EXPECT_EQ(hub.Count("hideMegafone"), hidden + 1) << "the replay's end";
    EXPECT_TRUE(game->isDown) << "the task voice still runs";
    Step(Frames(1.7f));
    EXPECT_EQ(hub.Count("hideMegafone"), hidden + 2) << "the task voice's end";
    EXPECT_FALSE(game->isDown);
}

TEST_F(FillTheShapeTest, TheHintHandComesAfterEightIdleSeconds)
{
    auto* game = Build(1, {{200, 220}});
    auto* hand = engine::SceneObject::Create("Hand");
    hand->SetActive(false);
    game->_cursor = hand;
    auto* a = engine::SceneObject::Create("A");
    a->GetTransform()->SetPosition({1, 1, 0});
    auto* b = engine::SceneObject::Create("B");
    b->GetTransform()->SetPosition({2, -1, 0});
    game->hintPoints = {a->GetTransform(), b->GetTransform()};
    UntilPainting(0);
    Step(Frames(7.8f));
    EXPECT_FALSE(hand->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return hand->ActiveSelf(); }, Frames(0.5f)));
    EXPECT_TRUE(log->Contains("cursor"));
    EXPECT_EQ(hand->GetTransform()->Position().z, -1);
    Step(Frames(1.25f + 3.5f + 0.1f));
    EXPECT_NEAR(hand->GetTransform()->Position().x, 2, 1e-3f) << "seven loops end at the second point";
    ASSERT_TRUE(StepUntil([&] { return !hand->ActiveSelf(); }, Frames(0.5f)));
    // A press hides the hand at once.
    Step(Frames(8.1f));
    ASSERT_TRUE(hand->ActiveSelf());
    InputSimulator::TouchDown(0, {900, 900});
    Step(1);
    EXPECT_FALSE(hand->ActiveSelf());
    InputSimulator::TouchUp(0);
    Step(1);
}

// Seven rounds on five pots: from the sixth round the first pots take the later colours, the
// pots are open during the task voices, and the game finishes once.
TEST_F(FillTheShapeTest, TheSetNumberOfRoundsReusesThePalette)
{
    auto* game = Build<CustomGameControllerWith8>(7, {});
    for (int round = 0; round < 7; ++round) {
        ASSERT_TRUE(StepUntil([&] { return game->_round == round && !game->waitScale; }, Frames(6))) << round;
        if (round > 0) { EXPECT_FALSE(game->IsBlocked()) << "open during the task voice"; }
        EXPECT_TRUE(log->Contains("Now Round: " + std::to_string(round)));
        if (round == 5) {
            Step(10);
            EXPECT_EQ(palette->Pot(0)->MainSprite()->GetColor(), game->colors[5]);
            EXPECT_EQ(palette->Pot(1)->MainSprite()->GetColor(), game->colors[6]);
            EXPECT_EQ(palette->Pot(2)->MainSprite()->GetColor().a, 0) << "a used pot stays faded";
        }
        Step(1);
        Release();
        EXPECT_EQ(log->Count("Paint all"), round + 1) << "the first release ends a round without markers";
    }
    ASSERT_TRUE(StepUntil([&] { return game->isOver; }, Frames(3)));
    EXPECT_NEAR(game->stencils[6]->GetTransform()->Position().y, -10, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return hub.Count("finish") > 0; }, Frames(5.2f)));
    Step(Frames(1));
    EXPECT_EQ(hub.Count("finish"), 1);
}

// Short lists, too few pots for the rounds and surfaces smaller than their shapes end the game
// before the round that lacks them.
TEST_F(FillTheShapeTest, DataShortOfTheRoundsPlaysTheRoundsItCovers)
{
    struct Case {
        const char* name;
        int rounds, roundCount, surface;
        const char* line;
        int playable;
    } cases[] = {{"too many rounds for the pots", 11, 11, kSurface, "round 10 has no pot; playing 10 of 11", 10},
                 {"a short list", 6, 8, kSurface, "round 6 has no colour; playing 6 of 8", 6},
                 {"a small surface", 2, 2, 400, "round 0 has no surface as large as its shape; playing 0 of 2", 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto* game = Build<CustomGameControllerWith8>(c.rounds, {}, c.surface);
        game->roundCount = c.roundCount;
        Step(2);
        EXPECT_EQ(game->PlayableRounds(), c.playable);
        EXPECT_TRUE(log->Contains(c.line)) << c.line;
    }
    // With no round to play the game ends at once and finishes.
    ASSERT_TRUE(StepUntil([&] { return hub.Count("finish") == 1; }, Frames(7)));
}

TEST_F(FillTheShapeTest, TheHitSpacingFollowsTheFrameTimeWhileHeldBetweenTenAndTwentyFive)
{
    auto* obj = engine::SceneObject::Create("Brush");
    auto* hits = obj->AddComponent<engine::PaintScreenHit>();
    auto* component = engine->GetRegistry().CreateComponent(kTypePrefix + ".DinamicInterval", *obj);
    auto* interval = dynamic_cast<PaintBook::DinamicInterval*>(component);
    ASSERT_TRUE(interval);
    EXPECT_EQ(interval->_minInterval, 10);
    EXPECT_EQ(interval->_maxInterval, 25);
    Step(1);
    struct Case {
        float start, dt, end;
    } cases[] = {{11, 0.02f, 10}, {10, 0.02f, 10}, {24, 0.12f, 34}, {34, 0.12f, 34}, {20, 0.06f, 24},
                 {20, 0.045f, 22}, {20, 0.04f, 20}, {25, 0.045f, 25}};
    // Without a touch the spacing never changes.
    hits->SetInterval(17);
    Step(3, 0.2f);
    EXPECT_EQ(hits->Interval(), 17);
    InputSimulator::TouchDown(0, {10, 10});
    Step(1);
    for (auto c : cases) {
        hits->SetInterval(c.start);
        Step(1, c.dt);
        EXPECT_EQ(hits->Interval(), c.end) << c.start << " at " << c.dt;
    }
    InputSimulator::TouchUp(0);
    Step(1);
}

} // namespace
} // namespace GameContents::Coloring_fill_the_shape::test

// The sort-by-colour and colour drag steps through the frame loop: the holes' row, the pieces'
// pop-in and drops, the pair ends, the shapes-and-colours fill and the colour pairs' voices.
#include "GameContents/kits/sort_by_color/tests/SortByColorTestScene.h"

#include "GameContents/kits/sort_by_color/Color6GamePair.h"
#include "GameContents/kits/sort_by_color/SortByColorController.h"
#include "GameContents/kits/sort_by_color/SortByColorOnceActions.h"
#include "GameContents/kits/sort_by_color/SortByColorType7GamePair.h"

#include "GameContents/kits/toolkit/steps/RandomSoundElement.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"

#include <gmock/gmock.h>
#include <set>

namespace GameContents::SortByColor::test {
namespace {

// Expected x of each hole, centred on zero: hole i of n stands at (i - (n - 1) / 2) * 550, so with
// four holes the first is at -1.5 * 550 = -825.
struct HoleRow {
    int holes;
    std::vector<float> x;
};

class SortByColorTest : public SortByColorSceneTest {
protected:
    // The quick timings turn into whole frames at 60 a second: 0.3 s for a hole is 18 frames, 0.2
    // s for a piece 12, the 100 ms gap 6 and the 200 ms delay 12. The step counts below are built
    // from these, so a change there moves them all.
    SortByColorGamePair* MakePair() { return MakeQuickPair<SortByColorGamePair>("Pair"); }
    SortByColorController* MakeController(SortByColorGamePair* pair)
    {
        return MakePairStep<SortByColorController>("SortByColorController", pair);
    }
};

TEST_F(SortByColorTest, HolesRiseInARow550ApartAndPiecesBecomeDraggableAfterTheirPopIn)
{
    for (const HoleRow& row : std::vector<HoleRow>{{3, {-550, 0, 550}}, {4, {-825, -275, 275, 825}}}) {
        SCOPED_TRACE(row.holes);
        // Each row needs an empty scene, since Hole() and Draggable() read only the first child of
        // the holders. The first pass therefore drops the scene that the fixture has just set up.
        TearDown();
        SetUp();
        auto* pair = MakePair();
        Groups(*pair, {{Pair("A", row.holes)}});
        Start(Runner({MakeController(pair)}));
        Step(60 + 2); // the step's first second
        ASSERT_TRUE(log->Contains("Init SortByColorController"));
        for (int i = 0; i < row.holes; ++i) {
            // x already has its final value before the rise, and the same check after it shows
            // that only height and scale are animated.
            EXPECT_NEAR(Hole(i)->LocalPosition().x, row.x[size_t(i)], 1e-3f);
            EXPECT_EQ(Draggable(i)->Parent()->LocalScale(), engine::Vector3::Zero());
        }
        // The last hole waits for its turn where all start.
        EXPECT_EQ(Hole(row.holes - 1)->LocalPosition(), engine::Vector3(row.x.back(), -400, 0));
        EXPECT_NEAR(Hole(row.holes - 1)->LocalScale().x, 0.3f, 1e-5f);
        EXPECT_NEAR(Hole(0)->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 1.0f, 1e-3f);
        EXPECT_NEAR(Hole(0)->GetSceneObject()->GetComponent<engine::Image>()->Color().r, 1.0f, 1e-3f)
            << "the holes are made white";
        EXPECT_NEAR(Hole(0)->GetSceneObject()->GetComponent<engine::Image>()->Color().g, 1.0f, 1e-3f);
        // The wait grows by one 6-frame gap per hole: 50 frames for three holes, 56 for four. It
        // must end after the last hole has landed and the first piece has popped in, but before
        // the last piece has, or one of the two dragger checks below fails.
        Step(6 * row.holes + 12 + 20);
        for (int i = 0; i < row.holes; ++i) {
            EXPECT_NEAR(Hole(i)->LocalPosition().x, row.x[size_t(i)], 1e-3f);
            EXPECT_NEAR(Hole(i)->LocalPosition().y, 400, 1e-3f);
            EXPECT_NEAR(Hole(i)->LocalScale().x, 1, 1e-3f);
        }
        // Pair() creates every dragger disabled, so an enabled one here was switched on by the
        // running step.
        auto draggable = [&](int k) { return Draggable(k)->GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>()->Enabled(); };
        EXPECT_TRUE(draggable(0));
        EXPECT_FALSE(draggable(row.holes - 1)) << "the last piece is still popping in";
        Step(6 * row.holes + 12);
        EXPECT_TRUE(draggable(row.holes - 1));
    }
}

TEST_F(SortByColorTest, RightDropsEndThePairAndTheLastPairEndsTheStep)
{
    auto* pair = MakePair();
    pair->tasksStart = {Clip("start0", 0.1f)};
    Groups(*pair, {{Pair("A", 2), Pair("B", 1)}});
    auto* voice = context->Add<Toolkit::PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
    (void)voice;
    auto* runner = Runner({MakeController(pair)});
    Start(runner);
    // One second of lead-in, then 80 frames for two holes and two pieces to finish, because a
    // piece can't be dragged until its dragger is enabled.
    Step(60 + 80);
    // The second piece goes first, so the pair can't depend on drops coming in order. Only the
    // draggable moves to the hole; its piece parent stays behind, which keeps the index of the
    // other piece valid for the next drop.
    DropOn(1, 1);
    EXPECT_EQ(Draggable(1), nullptr) << "the dropped piece now lies under its hole";
    EXPECT_EQ(Hole(1)->GetChild(0)->Name(), "ADraggable1");
    DropOn(0, 0);
    // Both pieces of A are placed, but B is still to come, so the end of a pair alone must not
    // finish the runner.
    EXPECT_FALSE(runner->IsFinished());
    // The terms add up to 180 frames, three seconds.
    Step(30 + 20 + 6 + 20 + 12 + 12 + 80); // the pair's end, then the next pair comes in
    ASSERT_NE(Draggable(0), nullptr);
    // Draggable() looks under the first child of the objects holder, so B's name here means that
    // A's pieces no longer come first there.
    EXPECT_EQ(Draggable(0)->Name(), "BDraggable0");
    EXPECT_EQ(pair->CurrentPair(), 1);
    DropOn(0, 0);
    ASSERT_TRUE(StepUntil([&] { return runner->IsFinished(); }, 200));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains("EndGameLevel"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(SortByColorTest, APieceWithForceNextEndsThePairWhateverTheCount)
{
    auto* pair = MakePair();
    Groups(*pair, {{Pair("A", 3), Pair("B", 1)}});
    auto* runner = Runner({MakeController(pair)});
    Start(runner);
    Step(60 + 90);
    // The flag is set on the live component once the pair is in play and before the drop. Two of
    // the three pieces stay unplaced, so a count of right drops could not have ended the pair.
    Draggable(2)->GetSceneObject()->GetComponent<SortByColorType1ElementActivator>()->useForceNext = true;
    DropOn(2, 2);
    Step(30 + 20 + 6 * 3 + 30 + 12);
    EXPECT_EQ(pair->CurrentPair(), 1) << "one drop of three";
}

// Notes the stages a cloud is asked to show and hide.
class RecordingCloud : public Toolkit::BaseCloudController {
public:
    // Kept in call order, as "show 0" or "hide 0", so that a test can check the sequence as well
    // as the indices.
    std::vector<std::string> calls;
    void Show(int index) override { calls.push_back("show " + std::to_string(index)); }
    void Hide(int index) override { calls.push_back("hide " + std::to_string(index)); }
};

TEST_F(SortByColorTest, AStageEndCanRaiseTheRegisteredBlockerAndClearTheDragLayerAfterItsWait)
{
    // Both passes build the same scene and differ only in the two stage-end options, so the pass
    // without them shows that the effects come from the options.
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "blocker and clearing" : "neither");
        TearDown();
        SetUp();
        Toolkit::ToolkitProfile profile;
        // On in both passes, which leaves stageEndClearsZOrder as the only difference in the
        // clearing.
        profile.pairs.clearZOrder = true;
        // The fixture's context is replaced before anything of the pair is built, because Pair()
        // and MakePair() add their components through it. The blueprint from SetUp came from the
        // former context, so it is made again below.
        context = RegisterModule(profile, "Ends.");
        RegisterFamily(engine->GetRegistry(), context, "Ends.",
                       {.stageEndShowsBlocker = marked, .stageEndClearsZOrder = marked});
        blueprint = context->Add<SortByColorHandler>(engine::SceneObject::Create("EndsBlueprint"));
        auto* blocker = engine::SceneObject::Create("Blocker");
        context->Add<Toolkit::BlockerTag>(blocker);
        auto* layer = engine::SceneObject::CreateWith<engine::RectTransform>("DragLayer");
        context->Add<Toolkit::ZOrderHandler>(layer);
        auto* leftover = engine::SceneObject::CreateWith<engine::RectTransform>("Leftover", layer->GetTransform());
        leftover->AddComponent<engine::Image>();
        // The raw pointer would dangle once the layer is cleared; the reference can still be asked
        // whether the object exists.
        engine::Ref<engine::SceneObject> leftoverRef(leftover);
        Step(1);
        // Hidden before the stage starts, so that an active blocker later on can only mean that it
        // was raised.
        blocker->SetActive(false);
        auto* pair = MakePair();
        auto* cloud = context->Add<RecordingCloud>(engine::SceneObject::Create("Cloud"));
        pair->cloudController = cloud;
        Groups(*pair, {{Pair("A", 1), Pair("B", 1)}});
        Start(Runner({MakeController(pair)}, 0, 1, context.get()));
        Step(60 + 80);
        EXPECT_THAT(cloud->calls, ::testing::ElementsAre("show 0"));
        DropOn(0, 0);
        EXPECT_THAT(cloud->calls, ::testing::ElementsAre("show 0", "hide 0"));
        EXPECT_EQ(blocker->ActiveSelf(), marked) << "raised as the stage ends";
        // DropOn() has already run 12 frames after the drag, so this check falls 32 frames after
        // it and the next one 47. The clearing has to happen between the two.
        Step(20);
        EXPECT_TRUE(bool(leftoverRef)) << "the layer is cleared only after the wait";
        Step(15);
        EXPECT_EQ(bool(leftoverRef), !marked);
        EXPECT_EQ(blocker->ActiveSelf(), marked) << "this game does not lower it";
    }
}

// A sprite per name, told apart by identity.
std::shared_ptr<engine::Sprite> Picture(const std::string& name)
{
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4});
    sprite->SetName(name);
    return sprite;
}

struct Type7Fixture {
    engine::SceneObject* holeObject;
    engine::SceneObject* right;
    std::vector<engine::SceneObject*> wrong;
};

// Builds a piece in two layers: the object's own image is for the shape, and the image of its
// first child holds the colour. Without a colour the fill starts with a null sprite, as the wrong
// pieces do before Init.
engine::SceneObject* WithImages(const std::string& name, std::shared_ptr<engine::Sprite> colour = nullptr)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    obj->AddComponent<engine::Image>();
    auto* fill = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Fill", obj->GetTransform());
    fill->AddComponent<engine::Image>()->SetSprite(std::move(colour));
    return obj;
}

TEST_F(SortByColorTest, EachShapeHoleGetsItsRightPieceAndThreeWrongOnes)
{
    auto* pair = context->Add<SortByColorType7GamePair>(engine::SceneObject::Create("Type7"));
    std::vector<std::shared_ptr<engine::Sprite>> shapes, outlines, colours;
    for (int i = 0; i < 4; ++i) {
        shapes.push_back(Picture("shape" + std::to_string(i)));
        outlines.push_back(Picture("outline" + std::to_string(i)));
        colours.push_back(Picture("colour" + std::to_string(i)));
    }
    pair->shapes = shapes;
    pair->holeShapes = outlines;
    pair->colors = colours;
    for (int k = 0; k < 4; ++k) {
        PuzzleSetting setting;
        auto* hole = engine::SceneObject::Create("Hole" + std::to_string(k));
        // The order of the children matters: the shadow is child 0 and the outline child 1, and
        // the check below reads the outline by that index.
        engine::SceneObject::CreateWith<engine::RectTransform>("Shadow", hole->GetTransform())->AddComponent<engine::Image>();
        engine::SceneObject::CreateWith<engine::RectTransform>("Outline", hole->GetTransform())->AddComponent<engine::Image>();
        setting.Hole = hole;
        setting.RightPuzzle = WithImages("Right" + std::to_string(k), colours[size_t(k)]);
        for (int w = 0; w < 3; ++w) setting.WrongPuzzles.emplace_back(WithImages("Wrong" + std::to_string(k) + std::to_string(w)));
        pair->puzzleSettings.push_back(setting);
    }
    // Fixed seeds make the random fill repeatable. Init runs again on the same pair each time, so
    // it must also replace the sprites left by the seed before.
    for (uint32_t seed : {1u, 2u, 3u, 9u}) {
        engine::Random::InitState(seed);
        pair->Init(holes, objects, nullptr);
        std::set<engine::Sprite*> usedShapes;
        for (int k = 0; k < 4; ++k) {
            const PuzzleSetting& s = pair->puzzleSettings[size_t(k)];
            // Returns the shape first and the colour second, matching the two layers made by
            // WithImages().
            auto sprites = [](engine::SceneObject* o) {
                return std::make_pair(o->GetComponent<engine::Image>()->GetSprite(),
                                      o->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>()->GetSprite());
            };
            const auto [shape, colour] = sprites(s.RightPuzzle.Get());
            EXPECT_EQ(colour, colours[size_t(k)]) << "the right piece keeps its authored colour";
            usedShapes.insert(shape.get());
            // A sprite that is not in the list gives i = 4, and the assertion then stops the test
            // before outlines[i] is read out of range.
            const size_t i = size_t(std::find(shapes.begin(), shapes.end(), shape) - shapes.begin());
            ASSERT_LT(i, 4u);
            EXPECT_EQ(s.Hole->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>()->GetSprite(),
                      outlines[i])
                << "the hole's outline is its shape's";
            // The three wrong pieces cover each way to miss. For shape 2 and colour 0, with 1 and
            // 3 drawn as the others, they are shape 2 in colour 3, shape 1 in colour 0 and shape 1
            // in colour 3.
            const auto w0 = sprites(s.WrongPuzzles[0].Get());
            const auto w1 = sprites(s.WrongPuzzles[1].Get());
            const auto w2 = sprites(s.WrongPuzzles[2].Get());
            EXPECT_EQ(w0.first, shape);
            EXPECT_NE(w0.second, colour);
            EXPECT_NE(w1.first, shape);
            EXPECT_EQ(w1.second, colour);
            EXPECT_NE(w2.first, shape);
            EXPECT_NE(w2.second, colour);
            EXPECT_EQ(w1.first, w2.first) << "one other shape and one other colour per hole";
            EXPECT_EQ(w0.second, w2.second);
        }
        EXPECT_EQ(usedShapes.size(), 4u) << "every hole a shape of its own";
    }
}

TEST_F(SortByColorTest, ShapesOrColoursWithNoOtherSpriteAreDrawnABoundedNumberOfTimes)
{
    auto* pair = context->Add<SortByColorType7GamePair>(engine::SceneObject::Create("Type7"));
    auto only = Picture("only");
    // Both entries are the same sprite, so no draw can find a different one. A redraw without a
    // limit would never return, and the test would hang instead of failing.
    pair->shapes = {only, only};
    pair->colors = {only};
    PuzzleSetting setting;
    setting.Hole = engine::SceneObject::Create("Hole");
    setting.RightPuzzle = WithImages("Right", only);
    for (int w = 0; w < 3; ++w) setting.WrongPuzzles.emplace_back(WithImages("Wrong" + std::to_string(w)));
    // Three settings against two shape entries: Init cannot give each hole its own shape and must
    // report it. The settings share one hole and its pieces, which is enough here as only the log
    // is checked.
    pair->puzzleSettings = {setting, setting, setting};
    pair->InnerInit(setting, 0);
    EXPECT_TRUE(log->Contains("shapes hold no other sprite"));
    EXPECT_TRUE(log->Contains("colors hold no other sprite"));
    pair->Init(holes, objects, nullptr);
    EXPECT_TRUE(log->Contains("3 holes for 2 shapes"));
}

TEST_F(SortByColorTest, TheShapeEffectFadesOutlinePieceAndShadowThenTheMaskHidesItsGraphic)
{
    auto* hole = engine::SceneObject::CreateWith<engine::RectTransform>("Hole");
    engine::SceneObject::CreateWith<engine::RectTransform>("Back", hole->GetTransform())->AddComponent<engine::Image>();
    auto* outline = engine::SceneObject::CreateWith<engine::RectTransform>("Outline", hole->GetTransform())
                        ->AddComponent<engine::Image>();
    // The piece is a child of the hole, next to the outline, as it is after a right drop.
    auto* piece = engine::SceneObject::CreateWith<engine::RectTransform>("Piece", hole->GetTransform());
    auto* image = piece->AddComponent<engine::Image>();
    auto* shadow = piece->AddComponent<engine::Shadow>();
    auto* mask = piece->AddComponent<engine::Mask>();
    // Turned on first, so that finding it off at the end shows the effect's work.
    mask->SetShowMaskGraphic(true);
    auto* effect = context->Add<SortByColorType7OnceAction>(piece);
    effect->duration = 0.5f;
    EXPECT_EQ(effect->targetGraphic.Get(), image) << "taken from its own object";
    effect->Activate();
    // The 0.5 s effect takes 30 frames: 20 frames in, the shadow is still visible and the mask
    // graphic must still show; 12 more pass the end with two to spare.
    Step(20);
    EXPECT_TRUE(mask->ShowMaskGraphic());
    EXPECT_GT(shadow->EffectColor().a, 0.0f);
    Step(12);
    EXPECT_NEAR(outline->Color().a, 0.0f, 1e-3f);
    EXPECT_NEAR(image->Color().a, 0.0f, 1e-3f);
    EXPECT_NEAR(shadow->EffectColor().a, 0.0f, 1e-3f);
    EXPECT_FALSE(mask->ShowMaskGraphic());
}

TEST_F(SortByColorTest, TheDropEffectsRunTheirOwnTimesFromWhereThePartStands)
{
    struct Case {
        const char* name;
        float duration;
        int frames;
        float scale, y, alpha; // at `frames`
    };
    // Scale and alpha use -1 for "under way", which works as neither can end below zero. The sink
    // does end below zero, at -100, so y is judged by the frame count instead: it is compared with
    // the table only from frame 18, which is 0.3 s. The fourth row shows that the duration
    // stretches only the shrinking: halfway through its second the part has already sunk fully.
    for (const Case& c : std::vector<Case>{{"snaps, then sinks and fades", 0, 1, 0.35f, 0, -1},
                                           {"sunk at 0.3 s, fading", 0, 18, 0.35f, -100, -1},
                                           {"faded at 0.8 s", 0, 50, 0.35f, -100, 0},
                                           {"shrinks over its duration", 1.0f, 30, -1, -100, -1},
                                           {"again from the end: stays", 0, 100, 0.35f, -100, 0}}) {
        SCOPED_TRACE(c.name);
        auto* part = engine::SceneObject::CreateWith<engine::RectTransform>("Part");
        auto* image = part->AddComponent<engine::Image>();
        auto* effect = context->Add<SortByColorOnceAction>(part);
        effect->duration = c.duration;
        effect->Activate();
        // The last case activates the effect a second time after it has finished. A sink measured
        // from the new position would end at -200; the table expects -100.
        if (c.frames > 50) {
            Step(50);
            effect->Activate();
            Step(c.frames - 50);
        } else {
            Step(c.frames);
        }
        const float scale = part->GetTransform()->LocalScale().x;
        // A negative value in the table: the tween is still under way.
        const float y = part->GetTransform()->LocalPosition().y;
        const float alpha = image->Color().a;
        if (c.scale >= 0) {
            EXPECT_NEAR(scale, c.scale, 1e-3f);
        } else {
            EXPECT_GT(scale, 0.35f + 1e-3f) << "still shrinking";
        }
        if (c.frames >= 18) {
            EXPECT_NEAR(y, c.y, 1e-2f);
        } else {
            EXPECT_GT(y, -100.0f + 1e-2f) << "still sinking";
        }
        if (c.alpha >= 0) {
            EXPECT_NEAR(alpha, c.alpha, 1e-3f);
        } else {
            EXPECT_GT(alpha, 0.0f) << "still fading";
        }
        // Each case starts with a part of its own at the origin and full scale.
        engine::Object::DestroyImmediate(part);
    }
    // The move-only effect goes 100 units down and stays in sight.
    auto* part = engine::SceneObject::CreateWith<engine::RectTransform>("Moved");
    auto* image = part->AddComponent<engine::Image>();
    auto* move = context->Add<SortByColorNoHideOnceAction>(part);
    move->duration = 0.2f;
    move->Activate();
    // 0.2 s is 12 frames, so the move is over with two to spare. Scale and alpha are checked
    // because the other drop effect changes both.
    Step(14);
    EXPECT_EQ(part->GetTransform()->LocalPosition(), engine::Vector3(0, -100, 0));
    EXPECT_EQ(part->GetTransform()->LocalScale(), engine::Vector3::One());
    EXPECT_NEAR(image->Color().a, 1.0f, 1e-3f);
}

class Color6Test : public SortByColorSceneTest {
protected:
    Color6Controller* MakeStep6(Color6GamePair* pair) { return MakePairStep<Color6Controller>("Color6Controller", pair); }
    Color6GamePair* MakePair6() { return MakeQuickPair<Color6GamePair>("Color6"); }
};

TEST_F(Color6Test, ThePairAppearsAfterItsVoiceAndAComplimentPrecedesAPairBeyondTheVoices)
{
    auto* help = context->Add<Toolkit::PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
    auto* compliments = context->Add<Toolkit::RandomSoundElement>(engine::SceneObject::Create("Compliments"));
    compliments->clips = {Clip("compliment", 0.5f)};
    help->randomCompliment = compliments;
    auto* pair = MakePair6();
    // One voice for two pairs: pair 0 has its own clip, while pair 1 lies past the end of the list
    // and gets the compliment.
    pair->tasks = {Clip("task0", 0.5f)};
    Groups(*pair, {{Pair("A", 1), Pair("B", 1)}});
    auto* runner = Runner({MakeStep6(pair)});
    Start(runner);
    Step(2);
    EXPECT_EQ(holes->ChildCount(), 0) << "nothing is laid out while the voice plays";
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    // With the 2 frames above this makes 32, just past the 30 frames of the 0.5 s clip, so the
    // pair has been laid out by now.
    Step(30);
    ASSERT_EQ(holes->ChildCount(), 1);
    auto* image = Hole(0)->GetSceneObject()->GetComponent<engine::Image>();
    EXPECT_NEAR(image->Color().r, 1.0f, 1e-3f);
    EXPECT_NEAR(image->Color().g, 0.0f, 1e-3f) << "the hidden holes keep their tint";
    EXPECT_TRUE(log->Contains("Init Color6Controller"));
    Step(6 + 12 + 12 + 6);
    DropOn(0, 0);
    Step(30 + 20 + 6 + 12);
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "pair 1 has no voice: a compliment comes first";
    // The pair index moves on before the new pair is laid out, so it already reads 1 while A's
    // hole is still in the holder.
    EXPECT_EQ(pair->CurrentPair(), 1);
    EXPECT_EQ(Hole(0)->Name(), "AHole0") << "B waits for the compliment";
    // Longer than the whole 30-frame compliment, so B must be in place whenever within the wait
    // above the clip began.
    Step(40);
    EXPECT_EQ(Hole(0)->Name(), "BHole0");
    (void)runner;
}

TEST_F(Color6Test, WithoutAVoiceQueueThePairStartsSilentlyWithALogLine)
{
    auto* pair = MakePair6();
    pair->tasks = {Clip("task0", 0.5f)};
    Groups(*pair, {{Pair("A", 1)}});
    auto* runner = Runner({MakeStep6(pair)});
    Start(runner);
    // No PlayerHelp is added in this test. The same 0.5 s clip would hold the pair back for 30
    // frames, so a hole after only 2 shows that the wait is skipped, and the drop below that the
    // step can still be finished.
    Step(2);
    EXPECT_TRUE(log->Contains("no voice queue in the scene"));
    ASSERT_EQ(holes->ChildCount(), 1);
    Step(6 + 12 + 12 + 12);
    DropOn(0, 0);
    ASSERT_TRUE(StepUntil([&] { return runner->IsFinished(); }, 200));
}

} // namespace
} // namespace GameContents::SortByColor::test

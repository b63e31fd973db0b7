// The episode game played through the frame loop: three episodes of four stages, each stage's
// target tapped on its button.
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"

#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

#include <map>

namespace GameContents::FindAMatch::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::KitTest;

using Toolkit::test::RecordingSound;

// Use() makes the module, Game() builds a template step on it, and Play() starts a runner and
// returns the running copy. PlayAll() then taps the targets while StepUntil() notes curtains and
// arrivals. The copy goes away with the finish, but the characters and images it refers to are
// shared with the template, so end states are read through the template.
class EpisodeGameTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        canvas = MakeTapCanvas();
        // A default module for the tests that don't care about the form. A test with its own
        // settings calls Use() again before Game(), which builds its components on the current
        // module.
        Use(EpisodeSettings{});
    }

    // The module the game runs in: the kit's reference profile with the given episode form.
    void Use(EpisodeSettings settings)
    {
        // A fresh recorder for each module, so sound->played holds nothing from an earlier one.
        sound = std::make_shared<RecordingSound>();
        ToolkitProfile profile;
        profile.sound = sound;
        profile.families.Set(settings);
        // The counter gives each call its own prefix, "Episode0." then "Episode1.", so a second
        // module in the same test doesn't collide with the first in the registry.
        const std::string prefix = "Episode" + std::to_string(modules++) + ".";
        module = RegisterModule(std::move(profile), prefix);
        RegisterFamily(engine->GetRegistry(), module, prefix);
    }

    engine::SceneObject* UiObject(const std::string& name, engine::Transform* parent, engine::Vector2 at)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas->GetTransform());
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {60, 60});
        return obj;
    }

    // A character whose entry i is a half-second animation with the clip "eI".
    DynamicAnimationController* Character(const std::string& name)
    {
        auto* obj = UiObject(name, nullptr, {0, 300});
        // Replaces the position given above, so the character starts at y 600. The one that leaves
        // at the end is expected at -600.
        obj->GetTransform()->SetLocalPosition({0, 600, 0});
        // Starts hidden: StepUntil() takes the first frame in which the object is active as the
        // character's arrival.
        obj->SetActive(false);
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto* controller = module->Add<DynamicAnimationController>(obj);
        // Nine entries, 0 to 8, with the same animation; only the clip names "e0" to "e8" tell
        // them apart in the recorded sounds.
        for (int i = 0; i < 9; ++i) controller->animations.push_back({"tap", 0, false, Clip("e" + std::to_string(i), 0.05f)});
        return controller;
    }

    // Three episodes of four stages with twelve targets in a row below them.
    FindMatch7Logic* Game(int episodeCount = 3)
    {
        auto* step = MakeStep<FindMatch7Logic>("FindMatch7Logic", module.get());
        auto* cloudObj = UiObject("Cloud", nullptr, {0, 250});
        step->cloud = cloudObj->GetTransform();
        step->cloudImage = cloudObj->AddComponent<engine::Image>();
        // The pictures that are mere decoration take no touches, here and below, so they can't
        // catch a tap meant for a target.
        step->cloudImage->SetRaycastTarget(false);
        step->podiumImage = UiObject("Podium", nullptr, {300, 250})->AddComponent<engine::Image>();
        step->podiumImage->SetRaycastTarget(false);
        step->loading = UiObject("Loading", nullptr, {0, 0})->AddComponent<engine::Image>();
        step->loading->SetRaycastTarget(false);
        // Fully transparent, which StepUntil() reads as the curtain being down.
        step->loading->SetColor(engine::Color(0, 0, 0, 0));
        step->empty = std::make_shared<engine::Sprite>();
        auto* blueprint = module->Add<FindMatch7Handler>(engine::SceneObject::Create("HandlerBlueprint"));
        blueprint->answerType = AnimationUtility::TypeOfWrongAnswer::Slide;
        blueprint->animValue = 10;
        blueprint->duration = 0.2f;
        blueprint->loops = 1;
        for (int e = 0; e < episodeCount; ++e) {
            FindMatch7Logic::FindMatch7Episode episode;
            episode.character = Character("Character" + std::to_string(e));
            for (int s = 0; s < 4; ++s) {
                FindMatch7Logic::FindMatch7Stage stage;
                auto* holder = UiObject("Stage" + std::to_string(e) + "." + std::to_string(s), nullptr, {0, 100});
                // Six pictures form three pairs, c with c + 3: the first three stand at x -250,
                // -150 and -50, their partners at 50, 150 and 250.
                for (int c = 0; c < 6; ++c)
                    UiObject("Picture" + std::to_string(c), holder->GetTransform(), {-250.0f + 100.0f * float(c), 0})
                        ->AddComponent<engine::Image>()
                        ->SetRaycastTarget(false);
                // PlayAll() waits for this object to become active, so it must start hidden.
                holder->SetActive(false);
                stage.Holder = holder->GetTransform();
                stage.bubble = std::make_shared<engine::Sprite>();
                stage.podium = std::make_shared<engine::Sprite>();
                episode.stages.push_back(stage);
            }
            step->episodes.push_back(episode);
        }
        // Four targets per episode: k / 4 gives the episode, so target 5 belongs to episode 1.
        // Twelve of them run from x -440 to 440, 80 apart and 60 wide, so they don't overlap.
        for (int k = 0; k < 4 * episodeCount; ++k) {
            auto* obj = UiObject("Target" + std::to_string(k), nullptr, {-440.0f + 80.0f * float(k), -300});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::Button>();
            auto* target = module->Add<FindMatch7TapAction>(obj);
            target->character = step->episodes[size_t(k / 4)].character;
            target->indexOfAction = 8;
            target->indexOfIdle = 0;
            // Inactive while the tap component is added, so that its blueprint is already set when
            // the component first becomes active.
            obj->SetActive(false);
            module->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
            obj->SetActive(true);
            step->tapActions.emplace_back(target);
        }
        return step;
    }

    FindMatch7Logic* Play(FindMatch7Logic* templ)
    {
        auto* runner = Runner({templ}, 0, 1, module.get());
        // Taken before the start, as the arrival of the first character is measured from here.
        startFrame = Frame();
        Start(runner);
        Step(2);
        // The runner plays a copy of the template, made within the two frames above. Progress such
        // as current changes in this copy, not in the template.
        return runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch7Logic>();
    }

    void Tap(engine::Component* item)
    {
        engine::Vector2 point;
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(item->GetSceneObject(), point));
        // Only sets the tap up; the caller has to step frames for it to be handled.
        engine::InputSimulator::Tap(point);
    }

    // Steps one frame at a time until `done`, watching the curtain and the characters.
    void StepUntil(const std::function<bool()>& done, int limit, FindMatch7Logic* step)
    {
        // The condition is tested before each frame, so one that already holds steps nothing.
        // Reaching the limit is no failure by itself; callers check the state they need
        // afterwards.
        for (int i = 0; i < limit && !done(); ++i) {
            Step(1);
            if (!step || !step->loading) continue;
            const bool up = step->loading->Color().a > 0.5f;
            // Counts only the change from down to up, so a curtain that stays up for many frames
            // counts once.
            if (up && !curtainUp) ++curtains;
            curtainUp = up;
            for (size_t e = 0; e < step->episodes.size(); ++e) {
                auto* obj = step->episodes[e].character->GetSceneObject();
                // Keeps the first sighting only: a character that is hidden and shown again keeps
                // its first frame.
                if (obj->ActiveSelf() && !arrived.contains(int(e))) arrived[int(e)] = Frame();
            }
        }
    }

    // Plays every item: waits for the asked item's lock to end, taps it, goes on.
    void PlayAll(FindMatch7Logic* step)
    {
        for (int k = 0; k < step->actionsLength; ++k) {
            // Once the stage's pictures are in.
            auto* holder = step->episodes[size_t(k / 4)].stages[size_t(k % 4)].Holder->GetSceneObject();
            // 900 frames are 15 s, enough for a change of episode with its curtain. If the
            // pictures still haven't come, the assertions below stop the play.
            StepUntil([&] { return holder->ActiveSelf(); }, 900, step);
            StepUntil([&] { return false; }, 30, step);
            ASSERT_EQ(step->current, k);
            // The fatal assertions leave only this helper, so callers test HasFatalFailure()
            // before going on.
            ASSERT_FALSE(module->tap.blocked);
            tappedAt[k] = Frame();
            Tap(step->tapActions[size_t(k)].Get());
            // For the last item the condition holds at once and no frame passes. The running copy
            // disappears at the finish, so the caller must step on from here without touching it.
            StepUntil([&] { return step->current > k || hub->Count("finish") > 0 || k == step->actionsLength - 1; }, 200, step);
        }
    }

    engine::SceneObject* canvas = nullptr;
    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<ModuleContext> module;
    int modules = 0;
    int startFrame = 0;
    int curtains = 0;
    bool curtainUp = false;
    std::map<int, int> arrived, tappedAt;
};

TEST_F(EpisodeGameTest, TwelveItemsInThreeEpisodesWithCurtainsAfterTheFourthAndEighthOnly)
{
    auto* game = Game();
    auto* step = Play(game);
    PlayAll(step);
    ASSERT_FALSE(HasFatalFailure());
    // The template is passed, not the copy, which ends during these frames. Its loading image is
    // the same scene object, so a curtain after the twelfth item would still be counted.
    StepUntil([] { return false; }, 200, game);
    EXPECT_EQ(curtains, 2);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("!!!!!!!!!!!!!!!!!!!!!!!!!"), 1) << "the twelfth item's stage end, instead of a curtain";
    auto& episodes = game->episodes; // the step's copy is gone with the step
    EXPECT_FALSE(episodes[0].character->GetSceneObject()->ActiveSelf()) << "hidden behind the first curtain";
    EXPECT_FALSE(episodes[1].character->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(episodes[2].character->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(episodes[2].character->GetTransform()->LocalPosition().y, -600.0f, 1.0f) << "the last one leaves downwards";
    // The first episode starts after its stage lock alone; later ones wait 1.5 s more.
    EXPECT_NEAR(arrived[0] - startFrame, 30, 4);
    // Counted from the tap on the first episode's fourth item, index 3: at least 30 + 90 = 120
    // frames until the second character shows up.
    EXPECT_GE(arrived[1] - tappedAt[3], 30 + 90);
}

TEST_F(EpisodeGameTest, AWrongTapMakesTheCurrentCharacterReactAndKeepsTheAskedItem)
{
    auto* step = Play(Game(1));
    // Runs past the greeting, so that the first item is being asked and taps are taken.
    StepUntil([&] { return Frame() > 400; }, 500, step);
    // The greeting plays "e7" as well; left in the list, it would be mistaken for a reaction.
    sound->played.clear();
    // Item 0 is being asked, so item 2 is a wrong answer.
    Tap(step->tapActions[2].Get());
    Step(3);
    EXPECT_EQ(step->current, 0);
    std::vector<std::string> reactions;
    for (auto& name : sound->played)
        if (name == "e6" || name == "e7") reactions.push_back(name);
    // One wrong tap gives both reactions, in this order.
    EXPECT_EQ(reactions, (std::vector<std::string>{"e6", "e7"}));
}

struct GreetingCase {
    const char* name;
    EpisodeSettings settings;
    std::vector<std::string> greeting;
    bool leaves;
};

class EpisodeFormTest : public EpisodeGameTest, public ::testing::WithParamInterface<GreetingCase> {};

TEST_P(EpisodeFormTest, TheGreetingAndTheEndFollowTheModulesForm)
{
    // Replaces the module from SetUp() and must come before Game(), or the step would be built on
    // the default form.
    Use(GetParam().settings);
    auto* game = Game(1);
    auto* step = Play(game);
    StepUntil([&] { return Frame() > 400; }, 500, step);
    std::vector<std::string> greeting;
    for (auto& name : sound->played)
        if (name.size() == 2 && name[0] == 'e') greeting.push_back(name);
    EXPECT_EQ(greeting, GetParam().greeting);
    PlayAll(step);
    ASSERT_FALSE(HasFatalFailure());
    // PlayAll() returns right after the last tap, so the whole stage end, the finish and any
    // leaving happen in these frames.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    auto* character = game->episodes[0].character->GetTransform();
    // Comparing the two truth values checks both forms: a character that should stay fails if it
    // has sunk, one that should leave fails if it has not.
    EXPECT_EQ(character->LocalPosition().y < -100.0f, GetParam().leaves);
    EXPECT_EQ(game->podiumImage->Color().a < 0.5f, GetParam().leaves) << game->podiumImage->Color().a << "the podium fades only when it leaves";
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(
    Forms, EpisodeFormTest,
    ::testing::Values(GreetingCase{"Walking", EpisodeSettings{}, {"e5", "e0", "e1", "e1", "e2", "e7"}, true},
                      GreetingCase{"Staying", EpisodeSettings{false, false}, {"e0", "e5", "e1", "e1", "e2"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EpisodeGameTest, ShuffleMovesEachPairOfPicturesAsAWhole)
{
    // Shuffle() is called on the template itself; no runner is needed.
    auto* step = Game(1);
    for (int seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(uint32_t(seed));
        auto* holder = step->episodes[0].stages[0].Holder.Get();
        std::vector<engine::Vector3> before;
        // Read anew for each seed, because every shuffle starts from the places the previous one
        // left.
        for (auto* child : holder->Children()) before.push_back(child->Position());
        step->Shuffle();
        for (int c = 0; c < 3; ++c) {
            const auto at = holder->GetChild(c)->Position();
            int from = -1;
            for (int a = 0; a < 3; ++a)
                if ((before[size_t(a)] - at).Magnitude() < 1e-3f) from = a;
            ASSERT_NE(from, -1) << "seed " << seed;
            // If child 0 now stands where child 1 was, its partner 3 must stand where 4 was: x
            // -250 becomes -150 and 50 becomes 150.
            EXPECT_LT((holder->GetChild(c + 3)->Position() - before[size_t(from + 3)]).Magnitude(), 1e-3f)
                << "seed " << seed << " pair " << c;
        }
        // Still six after repeated shuffles, so the list isn't growing with each call.
        EXPECT_EQ(step->episodes[0].stages[0].Images.size(), 6u);
    }
}

TEST_F(EpisodeGameTest, TheAskingOrderIsDrawnBeforeThePicturesAreMixed)
{
    auto* game = Game();
    // Set on the template before Play(), so that the running copy has it from the start.
    game->shuffleRequired = true;
    engine::Random::InitState(11);
    const std::vector<int> expected = Toolkit::GameUtility::CreatingArrayWithShuffledIndices(12);
    // Seeding again lets the game draw the same numbers as the line above. If the pictures were
    // mixed first, they would use up some of them and the order would differ. Anything random has
    // to stay out of the gap between here and the start.
    engine::Random::InitState(11);
    auto* step = Play(game);
    EXPECT_EQ(step->indeces, expected);
}

} // namespace
} // namespace GameContents::FindAMatch::test

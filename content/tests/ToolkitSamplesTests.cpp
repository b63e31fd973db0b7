// The kit's sample games, each opened under the in-game canvas from the packed content folder by
// file URL and played by its own fixture script through the app's player, as `velmora --game ID
// --input` does.
#include "content/tests/SampleFixture.h"
#include "content/games/toolkit_drag_pairs/module/SamplePieceActivator.h"

#include "GameContents/kits/toolkit/hints/HandHint.h"
#include "GameContents/kits/toolkit/runner/GameLogic.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;

class ToolkitSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ToolkitSampleTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam();
    bool hintShot = false;
    PlayFixture(id, true, nullptr, 2400, [&] {
        if (!hintShot) hintShot = ShootTheHintHand(id + "-hint.png");
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(), "Assets/GameContents/Toolkit/" + id + "/Scenes/Main.kern");

    if (id == "toolkit_steps") {
        // The last step faded the star it grew and the moon that wandered.
        for (auto* name : {"Star", "Moon"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            EXPECT_NEAR(object->GetComponent<engine::Image>()->Color().a, 0.0f, 1e-3f) << name;
        }
        EXPECT_NEAR(engine::SceneObject::Find("Star")->GetTransform()->LocalScale().x, 1.5f, 1e-3f);
    }
    if (id == "toolkit_centred_tap") {
        // The fixture waits before its first press, long enough for the hand to show the item.
        auto* hand = engine::SceneObject::FindObjectOfType<GameContents::Toolkit::HandHint>();
        ASSERT_TRUE(hand);
        EXPECT_GE(hand->ShowingsStarted(), 1);
        EXPECT_TRUE(hintShot) << "the hint hand never showed whole";
    }
    if (id == "toolkit_drag_pairs") {
        // Every piece was dropped right once, the wrong drop on the grey slot activating nothing.
        using Activator = GameContents::ToolkitDragPairs::SamplePieceActivator;
        auto pieces = engine::SceneObject::FindObjectsOfType<Activator>();
        ASSERT_EQ(pieces.size(), 1u) << "the last pair's piece is laid out; the first pair's are gone";
        EXPECT_EQ(pieces[0]->Activations(), 1);
        EXPECT_EQ(log->Count("Pair 0.1"), 1);
    }

    ExpectNoSecondFinish();
}

// Ends a game without the hub's finish, counting.
class CountingFinish : public GameContents::Toolkit::RunnerFinish {
public:
    mutable int ends = 0;
    void End(GameContents::Toolkit::GameLogic&, const std::function<void()>&) const override { ++ends; }
};

class ToolkitTwoProfilesTest : public ToolkitSampleTest {};

TEST_F(ToolkitTwoProfilesTest, TheStepSampleRunsUnderASecondProfileBesideItsOwnWithTheirStateApart)
{
    namespace Kit = GameContents::Toolkit;
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    const fs::path fixture = engine::testing::SourceDir() / "content/games/toolkit_steps/play.input";
    CommandLine options = CommandLine::Parse(
        {"--game", "toolkit_steps", "--input", fixture.string(), "--cdn-url", "file://" + server.string()});
    launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;
    Kit::GameLogic* own = nullptr;
    for (int counted = 0; counted < 600 && !own;) {
        if (StepCounted()) ++counted;
        own = engine::SceneObject::FindObjectOfType<Kit::GameLogic>();
    }
    ASSERT_TRUE(own) << "the packed scene did not load";

    // A second module's copy of the same runner, made as soon as the packed one runs.
    auto finish = std::make_shared<CountingFinish>();
    Kit::ToolkitProfile second;
    second.name = "second";
    second.runnerStartLogLine = "== second runner ==";
    second.runnerFinish = finish;
    auto context = Kit::ModuleContext::Create(second);
    engine::SceneObject* copy = context->InstantiateOwned(own->GetSceneObject(), nullptr);
    ASSERT_TRUE(copy);
    auto* other = copy->GetComponent<Kit::GameLogic>();
    other->holder = engine::SceneObject::Create("SecondHolder")->GetTransform();

    std::optional<int> status;
    for (int counted = 0; counted < 2400 && (!status || finish->ends == 0);) {
        if (StepCounted()) ++counted;
        if (!status) status = launcher->ExitStatus();
    }
    ASSERT_EQ(status, 0) << launcher->Player()->Failure() << " / " << GameFailure();
    EXPECT_EQ(finish->ends, 1) << "the second runner ended through its own profile";
    EXPECT_EQ(FinishFrames().size(), 1u) << "only the packed module's end reached the hub";
    EXPECT_EQ(log->Count("GameComplete"), 1);
    EXPECT_EQ(log->Count("== second runner =="), 2);
    EXPECT_TRUE(own->IsFinished());
    EXPECT_NE(&own->Context(), context.get());
    // The copies of the steps belong to the second module: its voices went to its own hooks,
    // which no voice queue hears, so its repeat clip stays empty while the packed one's is set.
    auto* queue = engine::SceneObject::FindObjectOfType<Kit::PlayerHelp>();
    ASSERT_TRUE(queue);
    EXPECT_TRUE(queue->Context().voice.lastClip.lock());
    EXPECT_FALSE(context->voice.lastClip.lock());
    auto* holder = other->holder.Get();
    ASSERT_TRUE(holder);
    for (auto* step : holder->Children())
        for (auto* c : step->GetSceneObject()->GetComponents<Kit::ToolkitBehaviour>())
            EXPECT_EQ(&c->Context(), context.get()) << step->GetSceneObject()->Name();
}

INSTANTIATE_TEST_SUITE_P(Samples, ToolkitSampleTest,
                         ::testing::Values("toolkit_steps", "toolkit_centred_tap", "toolkit_drag_pairs"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Velmora::Cli::test

/*
 * Drives the overlay that covers the screen during scene loads and checks what a player would
 * notice: its opacity, its colour, the active scene and whether input is blocked. The fixture
 * registers the scenes and loads Intro, and most tests then start a transition as a routine on a
 * Host object. Nothing moves until the test steps frames, so checks made before a Step see only
 * what the starting call did at once. The overlay outlives scene loads while an ordinary Host goes
 * away with its scene, which decides where hosts are created, replaced or kept.
 */
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

#include <vector>

namespace uikit_test {
namespace {

using PelloMi::OriginColorToFade;
using PelloMi::SceneTransition;

class SceneTransitionTest : public UiKitTest {
protected:
    // Scenes are registered before LoadScene asks for one by name. The host is created last so
    // that it belongs to Intro; created earlier, it would be lost in the load.
    void SetUp() override
    {
        UiKitTest::SetUp();
        RegisterScene("Intro");
        RegisterScene("Menu");
        RegisterScene("Extra", false);
        engine::SceneManager::LoadScene("Intro");
        host = engine::SceneObject::Create("Caller")->AddComponent<Host>();
    }
    // Uses EXPECT rather than ASSERT because gtest's fatal checks need a function that returns
    // void. A null overlay is therefore reported here but still returned to the caller.
    SceneTransition* Transition()
    {
        auto* transition = SceneTransition::_instance();
        EXPECT_NE(transition, nullptr);
        return transition;
    }
    float Alpha() { return SceneTransition::_instance()->imageForTransition()->Color().a; }

    // Dangles once a plain load has removed the scene it was made in, so a test that needs it
    // afterwards creates a new one or keeps the old one across loads.
    Host* host = nullptr;
};

// One record for each fade callback. A target of 1 is the fade to opaque and 0 the fade to clear;
// time is absolute engine time, from which the test subtracts its own start.
struct FadeEvent {
    bool started;
    float target;
    double time;
};

TEST_F(SceneTransitionTest, FadeTimelineOfOneSecondLoad)
{
    auto* transition = Transition();
    Step(1); // the overlay starts
    std::vector<FadeEvent> events;
    transition->FadeStarted().Add([&](float to) { events.push_back({true, to, engine::Time::TimeSinceStart()}); });
    transition->FadeEnded().Add([&](float to) { events.push_back({false, to, engine::Time::TimeSinceStart()}); });

    // Taken before the routine starts, so that all later times count from the call itself.
    const double t0 = engine::Time::TimeSinceStart();
    host->StartRoutine(transition->LoadSceneAsyncWithTransition("Menu", 1.0f));
    // Checked with no frame in between: input has to be blocked by the call, not from the next
    // frame on.
    EXPECT_TRUE(transition->IsInputBlocked());

    // -1 stands for "not seen yet", so each moment is noted only on the first frame that shows it.
    double opaqueAt = -1, loadedAt = -1, clearAt = -1, releasedAt = -1;
    bool blockedUntilRelease = true;
    // The frame limit ends the loop if input is never given back; releasedAt then stays negative
    // and the assertion below fails instead of the test hanging.
    for (int frame = 0; frame < 120 && releasedAt < 0; ++frame) {
        Step(1);
        const double now = engine::Time::TimeSinceStart() - t0;
        if (opaqueAt < 0 && Alpha() >= 1.0f) opaqueAt = now;
        if (loadedAt < 0 && ActiveSceneName() == "Menu") loadedAt = now;
        // Waits for the load first, because the overlay can also be clear before the fade in
        // begins.
        if (loadedAt >= 0 && clearAt < 0 && Alpha() <= 0.0f) clearAt = now;
        if (!transition->IsInputBlocked()) releasedAt = now;
        else if (releasedAt >= 0) blockedUntilRelease = false;
    }
    // States are sampled once a frame, so a moment can be seen up to one frame late; the tiny
    // extra absorbs rounding.
    const double frame = kFrame + 1e-6;
    // Each fade takes a quarter of the duration passed in: 1.0 gives 0.25 s to opaque and 0.25 s
    // back to clear.
    EXPECT_NEAR(opaqueAt, 0.25, frame);
    ASSERT_GT(loadedAt, opaqueAt);
    // Both ends of this span are sampled, so the error can reach two frames.
    EXPECT_NEAR(clearAt - loadedAt, 0.25, 2 * frame);
    ASSERT_GT(releasedAt, 0);
    EXPECT_TRUE(blockedUntilRelease);

    // Fatal, since the lines below index four entries: start and end of the fade to 1, then start
    // and end of the fade to 0.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_TRUE(events[0].started);
    EXPECT_EQ(events[0].target, 1.0f);
    EXPECT_FALSE(events[1].started);
    EXPECT_EQ(events[1].target, 1.0f);
    EXPECT_TRUE(events[2].started);
    EXPECT_EQ(events[2].target, 0.0f);
    EXPECT_FALSE(events[3].started);
    EXPECT_EQ(events[3].target, 0.0f);
    // FadeEnded follows the fade by a frame; the load happens between the two fades.
    EXPECT_NEAR(events[1].time - t0, opaqueAt + kFrame, frame);
    // Equality is allowed because the end of the fade and the load may fall on the same frame.
    EXPECT_LE(events[1].time - t0, loadedAt);
    EXPECT_GE(events[2].time - t0, loadedAt);
    EXPECT_NEAR(events[3].time - t0, clearAt + kFrame, frame);
    EXPECT_LE(events[3].time - t0, releasedAt);

    EXPECT_EQ(transition->previouSceneName, "Intro");
    EXPECT_EQ(SceneTransition::_instance(), transition); // survived the load
}

TEST_F(SceneTransitionTest, OneOverlayNamedAndDrawnOnTop)
{
    auto* first = SceneTransition::_instance();
    auto* second = SceneTransition::_instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetSceneObject()->Name(), SceneTransition::ControllerName);
    // No blueprint is packed here, so the overlay falls back to its built-in form and warns with
    // the blueprint's name.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SceneTransitionCanvas"));
    // The overlay notes the active scene when it starts, so previouSceneName is read only after a
    // frame.
    Step(1);
    EXPECT_EQ(first->GetComponent<engine::Canvas>()->SortingOrder(), 9999);
    EXPECT_EQ(first->previouSceneName, "Intro");
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<SceneTransition>().size(), 1u);
    // A plain load replaces the scene without the overlay's help; getting the same pointer back
    // shows that it was carried over and not rebuilt.
    engine::SceneManager::LoadScene("Menu");
    Step(1);
    EXPECT_EQ(SceneTransition::_instance(), first);
}

TEST_F(SceneTransitionTest, OriginColourSetsTheOverlayAtStart)
{
    struct Case {
        OriginColorToFade mode;
        engine::Color custom;
        engine::Color expected;
    };
    // Black and White start with zero alpha whatever the custom colour is, while Custom is taken
    // as given, alpha included: 0.5 stays 0.5 and the overlay is visible from the start.
    for (const Case& c : {Case{OriginColorToFade::Black, {}, {0, 0, 0, 0}}, Case{OriginColorToFade::White, {}, {1, 1, 1, 0}},
                          Case{OriginColorToFade::Custom, {0.2f, 0.4f, 0.6f, 0.5f}, {0.2f, 0.4f, 0.6f, 0.5f}}}) {
        // Makes a fresh overlay for each case instead of going through _instance(), because the
        // origin colour is applied once, at start. The mode therefore has to be set before the
        // Step.
        auto* transition = SceneTransition::CreateFromBlueprint();
        transition->originColorToFade = c.mode;
        transition->originColor = c.custom;
        Step(1);
        EXPECT_EQ(transition->imageForTransition()->Color(), c.expected) << int(c.mode);
        // Removed at once, so that the next case does not run beside the overlay of this one.
        engine::Object::DestroyImmediate(transition->GetSceneObject());
    }
}

TEST_F(SceneTransitionTest, NoColourFadesThroughWhiteAndAGivenColourIsKept)
{
    auto* transition = Transition();
    // Black is chosen on purpose: the white found below can then come only from the load call and
    // not from the starting colour.
    transition->originColorToFade = OriginColorToFade::Black;
    Step(1);
    host->StartRoutine(transition->LoadSceneAsyncWithTransition("Menu", 1.0f));
    Step(20);
    engine::Color c = transition->imageForTransition()->Color();
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 1.0f);
    EXPECT_EQ(c.b, 1.0f);
    // Lets the first transition finish, so that the second does not overlap it.
    StepUntil([&] { return !transition->IsInputBlocked(); });

    // The earlier host went away with Intro, so the second load needs one from the Menu scene.
    host = engine::SceneObject::Create("Caller")->AddComponent<Host>();
    host->StartRoutine(transition->LoadSceneAsyncWithTransition("Intro", 1.0f, engine::Color(1, 0, 0, 1)));
    Step(20);
    c = transition->imageForTransition()->Color();
    // Alpha depends on the frame being sampled, so it is forced to 1 and only red, green and blue
    // are compared.
    EXPECT_EQ(c.WithAlpha(1), engine::Color(1, 0, 0, 1));
}

TEST_F(SceneTransitionTest, TransparentPlainLoadNeverShowsTheOverlay)
{
    auto* transition = Transition();
    Step(1);
    const double t0 = engine::Time::TimeSinceStart();
    // Needs no host: the call returns at once and the transition carries on by itself as frames
    // are stepped.
    transition->LoadSceneWithTransition("Menu", true, 1.0f);
    EXPECT_TRUE(transition->IsInputBlocked());
    double loadedAt = -1, releasedAt = -1;
    float maxAlpha = 0;
    for (int i = 0; i < 120 && releasedAt < 0; ++i) {
        Step(1);
        // Keeps the peak, since an overlay that flashed for a single frame would be clear again by
        // the end.
        maxAlpha = std::max(maxAlpha, Alpha());
        const double now = engine::Time::TimeSinceStart() - t0;
        if (loadedAt < 0 && ActiveSceneName() == "Menu") loadedAt = now;
        if (!transition->IsInputBlocked()) releasedAt = now;
    }
    EXPECT_EQ(maxAlpha, 0.0f);
    // With no fades to wait for, the load comes at half the duration and input returns at its end:
    // 0.5 s and 1.0 s for a duration of 1.0.
    EXPECT_NEAR(loadedAt, 0.5, 2 * kFrame);
    EXPECT_NEAR(releasedAt, 1.0, 2 * kFrame);
    EXPECT_EQ(transition->previouSceneName, "Intro");
}

TEST_F(SceneTransitionTest, TransitionInLeavesTheScreenCoveredUntilTransitionOut)
{
    auto* transition = Transition();
    Step(1);
    // The callback comes from the routine of the caller, which must outlive the old scene.
    engine::Object::KeepAcrossSceneLoads(host->GetSceneObject());
    bool ended = false;
    host->StartRoutine(transition->LoadSceneAsyncTransitionIn("Menu", 1.0f, false, [&] { ended = true; }));
    StepUntil([&] { return ended; }, 200);
    ASSERT_TRUE(ended);
    // Waits well past the callback to show that the cover and the input block do not end by
    // themselves.
    Step(60);
    EXPECT_EQ(ActiveSceneName(), "Menu");
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(transition->IsInputBlocked());
    EXPECT_EQ(transition->previouSceneName, "Intro"); // from the start, not from this load
    // With the save flag false the scene name is not logged;
    // SaveBackRemembersTheSceneAndLogsTheName covers the true case.
    EXPECT_FALSE(log->Contains("Menu"));

    // A different host runs the second half, so the covered state must live in the overlay and not
    // in the caller that faded in.
    auto* newHost = engine::SceneObject::Create("NewSceneHost")->AddComponent<Host>();
    bool out = false;
    newHost->StartRoutine(transition->TransitionOut(1.0f, [&] { out = true; }));
    // Already logged before any Step, because a routine runs up to its first wait as soon as it is
    // started.
    EXPECT_TRUE(log->Contains("fading out white"));
    Step(20);
    EXPECT_TRUE(transition->IsInputBlocked());
    StepUntil([&] { return out; }, 100);
    EXPECT_TRUE(out);
    EXPECT_FALSE(transition->IsInputBlocked());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(log->Contains("faded out"));
}

TEST_F(SceneTransitionTest, SaveBackRemembersTheSceneAndLogsTheName)
{
    auto* transition = Transition();
    Step(1);
    // Leaves Intro without a transition, so previouSceneName still holds Intro from the start.
    // Only the save flag can turn it into Menu, the scene being left.
    engine::SceneManager::LoadScene("Menu");
    Step(1);
    host = engine::SceneObject::Create("Caller")->AddComponent<Host>();
    engine::Object::KeepAcrossSceneLoads(host->GetSceneObject());
    bool ended = false;
    host->StartRoutine(transition->LoadSceneAsyncTransitionIn("Intro", 1.0f, true, [&] { ended = true; }));
    StepUntil([&] { return ended; }, 200);
    EXPECT_EQ(transition->previouSceneName, "Menu");
    EXPECT_TRUE(log->Contains("Intro"));
}

TEST_F(SceneTransitionTest, AdditiveLoadAndUnloadCallBackAfterTheFade)
{
    auto* transition = Transition();
    Step(1);
    bool loaded = false;
    host->StartRoutine(transition->LoadAdditiveSceneAsyncWithTransition("Extra", 1.0f, std::nullopt, [&] { loaded = true; }));
    StepUntil([&] { return loaded; }, 200);
    ASSERT_TRUE(loaded);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Extra"), nullptr);
    // An additive load leaves Intro active and alive, so the host survives without being kept and
    // can run the unload as well.
    EXPECT_EQ(ActiveSceneName(), "Intro");
    EXPECT_FALSE(transition->IsInputBlocked());

    bool unloaded = false;
    host->StartRoutine(transition->UnloadAdditiveSceneAsyncWithTransition("Extra", 1.0f, std::nullopt, [&] { unloaded = true; }));
    StepUntil([&] { return unloaded; }, 200);
    ASSERT_TRUE(unloaded);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Extra"), nullptr);
}

TEST_F(SceneTransitionTest, CallbackDoesNotComeWhenTheCallerIsGone)
{
    auto* transition = Transition();
    Step(1);
    bool called = false;
    host->StartRoutine(transition->LoadAdditiveSceneAsyncWithTransition("Extra", 1.0f, std::nullopt, [&] { called = true; }));
    // A few frames in, the transition is still under way. The host's routine ends with the host,
    // and the long run afterwards gives a stray callback time to show up.
    Step(5);
    engine::Object::Destroy(host->GetSceneObject());
    Step(120);
    EXPECT_FALSE(called);
}

TEST_F(SceneTransitionTest, UnknownSceneStillGivesInputBack)
{
    auto* transition = Transition();
    Step(1);
    host->StartRoutine(transition->LoadSceneAsyncWithTransition("Nowhere", 1.0f));
    // The load fails, yet the sequence has to run to its end; otherwise a wrong scene name would
    // leave the player behind a blocked, covered screen.
    EXPECT_TRUE(StepUntil([&] { return !transition->IsInputBlocked(); }, 200));
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(ActiveSceneName(), "Intro");
}

TEST_F(SceneTransitionTest, FadeInOutBlocksForOneSecond)
{
    auto* transition = Transition();
    Step(1);
    host->StartRoutine(transition->TransitionFadeInOut());
    // The checks fall at frames 29, 55 and 65 after the start: covered, fading out but still
    // blocked, and finally clear with input returned.
    Step(29);
    EXPECT_TRUE(transition->IsInputBlocked());
    EXPECT_GT(Alpha(), 0.99f);
    Step(26);
    EXPECT_TRUE(transition->IsInputBlocked());
    EXPECT_LT(Alpha(), 1.0f);
    Step(10);
    EXPECT_FALSE(transition->IsInputBlocked());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(SceneTransitionTest, TransitionSoundPlaysWhenPackedAndWarnsOnceWhenNot)
{
    auto* silent = Transition();
    EXPECT_EQ(log->Count("There's no scene_transition sound in Resources folder. It's ok if it's done intentionally."), 1);
    silent->PlayTransitionSound();
    EXPECT_EQ(engine::SoundManager::AudioCount(), 0);
    // The sound is looked up when the overlay is created, so this one has to go before the sound
    // is added; _instance() then builds a new overlay that finds it.
    engine::Object::DestroyImmediate(silent->GetSceneObject());

    AddSound(SceneTransition::SoundName);
    auto* transition = SceneTransition::_instance();
    ASSERT_NE(transition->SoundTransition(), nullptr);
    transition->PlayTransitionSound();
    EXPECT_NE(engine::SoundManager::GetUISoundAudio(transition->SoundTransition()), nullptr);
}

TEST_F(SceneTransitionTest, PackedBlueprintIsUsedWhenPresent)
{
    engine::RegisterUi(engine->GetRegistry());
    // An earlier registration may already have added RectTransform, so it is added only when
    // absent.
    if (!engine->GetRegistry().FindTransform(std::type_index(typeid(engine::RectTransform))))
        engine->GetRegistry().RegisterTransform<engine::RectTransform>("RectTransform");
    PelloMi::RegisterInterfaceKitTypes(engine->GetRegistry());
    // Has to be written before the first _instance() call, which is when the blueprint is looked
    // for. The types are registered above so that the names in the JSON can be resolved.
    ASSERT_TRUE(engine::Files::WriteAtomic(resources / "SceneTransitionCanvas.prefab.json", R"({"objects": [
        {"id": "root", "name": "SceneTransitionCanvas", "transform": {"type": "RectTransform"},
         "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                        {"type": "SceneTransition", "fields": {"originColorToFade": 0}}]},
        {"id": "image", "name": "Image", "parent": "root", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image", "fields": {"_raycastTarget": false}}]}]})"));
    auto* transition = SceneTransition::_instance();
    ASSERT_NE(transition, nullptr);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "built-in overlay"));
    EXPECT_EQ(transition->GetSceneObject()->Name(), SceneTransition::ControllerName);
    EXPECT_EQ(transition->originColorToFade, OriginColorToFade::Black);
    // The Image sits on a child object, so the overlay has to find it below its own root.
    ASSERT_NE(transition->imageForTransition(), nullptr);
    Step(1);
    EXPECT_EQ(transition->imageForTransition()->Color(), engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(transition->IsInputBlocked());
}

} // namespace
} // namespace uikit_test

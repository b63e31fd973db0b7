// The kit's forms that the tracing games carry: the blinds and the listeners a hide calls, the
// pool that makes effects from a template and parks them, the guarded task voice, the touch
// reader's drags and its press that also moves.
#include "GameContents/kits/tap_kit/Creator.h"
#include "GameContents/kits/tap_kit/Entity.h"
#include "GameContents/kits/tap_kit/InputController.h"
#include "GameContents/kits/tap_kit/TaskVoice.h"
#include "GameContents/kits/tap_kit/UIController.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace GameContents::TapKit::test {
namespace {

// Exercises the kit's parts one by one without loading a game: each is made in code, driven by
// stepping frames and checked through its state or the listeners it calls. Host is a behaviour
// with no work of its own. It runs a function given by the test in its Update, which is how the
// touch reader gets polled in step with the simulated input, and it also serves as the behaviour
// handed to the task voice. The fixture supplies the screen, the interface types and a canvas with
// events.
class Host : public engine::Behaviour {
public:
    const char* TypeName() const override { return "Host"; }
    // Runs in the frame's Update, where a reader polls.
    std::function<void()> each;

protected:
    void Update() override
    {
        if (each) each();
    }
};

class TracingFormsTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The size is set before the canvas is made, so the canvas never sees another resolution.
        engine::Screen::SetResolution(1920, 1080);
        engine::RegisterUi(engine->GetRegistry());
        canvas = engine::test::OverlayCanvasWithEvents();
        Step();
    }
    engine::Image* ImageAt(const std::string& name, engine::Vector3 at, engine::Vector2 size, bool raycast)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas);
        auto* image = obj->AddComponent<engine::Image>();
        image->SetRaycastTarget(raycast);
        // The cast holds because the object was created with a RectTransform as its transform.
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta(size);
        obj->GetTransform()->SetPosition(at);
        return image;
    }
    engine::Transform* canvas = nullptr;
};

TEST_F(TracingFormsTest, TheBlindsCallTheHideListenersHeldAtTheCallAndEveryClosingOpens)
{
    // A size other than the fixture's 1920 x 1080 shows that the blinds take the current screen.
    // The image starts at 10 x 10, centred at 720, 540, and adding the controller stretches it to
    // 1440 x 1080.
    engine::Screen::SetResolution(1440, 1080);
    auto* image = ImageAt("Blinds", {720, 540, 0}, {10, 10}, false);
    image->SetColor({0, 0, 0, 1});
    auto* ui = image->GetSceneObject()->AddComponent<UIController>();
    EXPECT_EQ(static_cast<engine::RectTransform*>(image->GetTransform())->SizeDelta(), (engine::Vector2{1440, 1080}));
    std::vector<std::string> calls;
    ui->OnHide.Add([&] { calls.push_back("early"); });
    ui->HideBlinds();
    // Added after HideBlinds but before any frame runs: the listeners are fixed at the call, not
    // when the fade ends.
    ui->OnHide.Add([&] { calls.push_back("late"); });
    Step(30);
    EXPECT_EQ(calls, std::vector<std::string>{"early"}) << "a listener added after the call waits for the next hide";
    EXPECT_FLOAT_EQ(image->Color().a, 0);
    float atShow = -1;
    // The alpha is noted inside the listener because the blinds open again afterwards, and a later
    // reading would find 0.
    ui->OnShow.Add([&] {
        calls.push_back("shown");
        atShow = image->Color().a;
    });
    ui->ShowBlinds();
    Step(26);
    EXPECT_EQ(calls.back(), "shown");
    EXPECT_FLOAT_EQ(atShow, 1) << "OnShow comes with the blinds closed";
    Step(30);
    EXPECT_FLOAT_EQ(image->Color().a, 0) << "the blinds opened again";
    // One call in all: none from the first hide, one from the opening that followed ShowBlinds.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late"), 1);
}

TEST_F(TracingFormsTest, ThePoolMakesEffectsFromTheTemplateAndParksThoseHandedBack)
{
    auto* model = engine::SceneObject::CreateWith<engine::RectTransform>("Splash");
    auto blastTemplate = engine::Prefab::FromObject(model);
    // The model is destroyed at once, so the pool has only the prefab to make effects from.
    engine::Object::DestroyImmediate(model);
    Creator<Entity> pool;
    auto* first = pool.GetBlast(blastTemplate, canvas);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent(), canvas);
    pool.TakeItBack(first, kParkPoint);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Position(), (engine::Vector3{5000, 0, 0}));
    EXPECT_EQ(pool.GetBlast(blastTemplate, canvas), first) << "the parked one is shown again";
    // The first effect is in use again and nothing is parked, so the pool has to make another.
    auto* second = pool.GetBlast(blastTemplate, canvas);
    EXPECT_NE(second, first);
    // Without a park point the effect is handed back where it stands, and it can still be reused,
    // as the next call shows.
    pool.TakeItBack(second, std::nullopt);
    EXPECT_NE(second->GetTransform()->Position(), (engine::Vector3{5000, 0, 0})) << "the road game's pool leaves it there";
    // A parked effect is given out before the template is needed, so a null template does no harm
    // here.
    EXPECT_EQ(pool.GetBlast(nullptr, canvas), second);
    EXPECT_EQ(pool.GetBlast(nullptr, canvas), nullptr) << "no template and an empty pool: none";
}

TEST_F(TracingFormsTest, AGuardedTaskVoiceIsNotStartedAgainWhileItPlays)
{
    HubTesting::HubRecorder hub;
    auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    // 1000 samples at 1000 a second make one second: the voice still plays after the first 10
    // steps and has ended after 60 more.
    auto clip = engine::AudioClip::Create("task", 1000, 1, 1000);
    int ended = 0;
    TaskVoice voice(host, [&] { return clip; }, [&] { ++ended; });
    voice.guardPlayingVoice = true;
    voice.PlayTask();
    const int first = voice.id;
    EXPECT_NE(first, TaskVoice::kNoVoice);
    Step(10);
    voice.PlayTask();
    EXPECT_EQ(voice.id, first) << "the voice that plays goes on";
    // The guard stops only a second voice; the hub still gets its message for each of the two
    // calls.
    EXPECT_EQ(hub.Count("showMegafone"), 2);
    Step(60);
    EXPECT_EQ(ended, 1) << "its end brings the button back once";
    EXPECT_EQ(voice.id, TaskVoice::kNoVoice);
    EXPECT_TRUE(voice.Subscribed());
    voice.keepSubscription = true;
    voice.PlayTask();
    EXPECT_TRUE(voice.Subscribed()) << "the word game keeps its subscription";
    // The earlier voice has ended, so the guard lets a new one start, under a new id.
    EXPECT_NE(voice.id, first);
}

TEST_F(TracingFormsTest, TheTouchReaderReportsDragsAndAPressThatAlsoMoves)
{
    // A raycast target over the whole screen, so that the presses below land on the interface
    // wherever they are.
    ImageAt("Field", {960, 540, 0}, {1920, 1080}, true);
    InputController input;
    std::vector<std::string> seen;
    input.OnTap.Add([&](engine::Vector3) { seen.push_back("tap"); });
    input.OnDrag.Add([&](engine::Vector3) { seen.push_back("drag"); });
    auto* host = engine::SceneObject::Create("Poller")->AddComponent<Host>();
    host->each = [&] { input.Update(); };
    engine::InputSimulator::TouchDown(0, {500, 500});
    Step();
    engine::InputSimulator::TouchMove(0, {520, 500});
    Step();
    engine::InputSimulator::TouchUp(0);
    Step(2);
    // The press gives the tap and the move gives the drag; lifting the finger adds nothing, even
    // with a frame to spare.
    EXPECT_EQ(seen, (std::vector<std::string>{"tap", "drag"}));

    // The override records the phases and does not call the base, so the test sees what the reader
    // detects before any listener is involved.
    struct Reader : InputController {
        std::vector<engine::TouchPhase> phases;
        void CheckTouch(engine::Vector3, engine::TouchPhase phase, int) override { phases.push_back(phase); }
    } reader;
    reader.pressAlsoMoves = true;
    host->each = [&] { reader.Update(); };
    // The pointer is placed before the button goes down and stays still afterwards, so the Moved
    // below comes from pressAlsoMoves and not from real movement.
    engine::InputSimulator::MouseMove({400, 400});
    engine::InputSimulator::MouseDown(0);
    Step();
    EXPECT_EQ(reader.phases, (std::vector<engine::TouchPhase>{engine::TouchPhase::Began, engine::TouchPhase::Moved}));
    engine::InputSimulator::MouseUp(0);
    Step();
    EXPECT_EQ(reader.phases.back(), engine::TouchPhase::Ended);
    // The host outlives this body, while its function refers to the local reader, so it is cleared
    // before the reader goes.
    host->each = nullptr;
}

} // namespace
} // namespace GameContents::TapKit::test

// The controller base in the frame loop: its music, its end sound, the hub events and the sound
// calls that test what the sound manager already plays, and the world-space drag's snap.
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"
#include "GameContents/kits/game_controller_base/DragAndDropSystem.h"
#include "GameContents/kits/game_controller_base/DragAndDropUIAsyncSystem.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/async/Delay.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

namespace GameContents::GameControllerKit::test {
namespace {

// The counting kit's fixture: silent clips of known lengths and a hub recorder.
class GameControllerBaseTest : public CountingKit::test::CountingKitTest {
protected:
    // Runs a routine on a helper behaviour; `done` turns true when it ends.
    struct Runner : engine::Behaviour {};
    void Run(engine::Routine routine, bool& done)
    {
        auto* runner = engine::SceneObject::Create("runner")->AddComponent<Runner>();
        runner->StartRoutine([](engine::Routine r, bool* d) -> engine::Routine {
            co_await std::move(r);
            *d = true;
        }(std::move(routine), &done));
    }
};

TEST_F(GameControllerBaseTest, TheMusicPlaysWhileTheControllerLivesAndIsNotRestarted)
{
    auto music = Clip("music", 2);
    const int first = AudioClipExtensions::PlayMusicIfNotPlaying(music, 1, true, false);
    Step(30);
    auto* obj = engine::SceneObject::Create("Game");
    auto* game = obj->AddComponent<GameControllerBase>();
    game->gameSounds.gameBackgroundMusic = music;
    Step();
    EXPECT_EQ(GameControllerBase::Instance(), game);
    auto audio = engine::SoundManager::GetMusicAudio(music);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->AudioID(), first) << "the music already playing goes on";
    EXPECT_TRUE(audio->IsPlaying());
    engine::Object::Destroy(obj);
    Step();
    EXPECT_EQ(GameControllerBase::Instance(), nullptr);
    EXPECT_TRUE(audio->Stopping() || !audio->IsPlaying()) << "the destruction stops the music";
}

TEST_F(GameControllerBaseTest, TheEndAndBackBecomeTheHubsFinishAndBack)
{
    struct Backs {
        void Count() { ++n; }
        int n = 0;
    } backs;
    GameEventManager::OnButtonBackClick().Add(&backs, &Backs::Count);
    auto* game = engine::SceneObject::Create("Game")->AddComponent<GameControllerBase>();
    Step();
    game->EndGameHandler();
    game->BackButtonClick();
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(backs.n, 1);
    GameEventManager::OnButtonBackClick().Remove(&backs, &Backs::Count);
}

TEST_F(GameControllerBaseTest, SoundCallsKeepOrAddCopiesAndMissingClipsPlayNothing)
{
    auto clip = Clip("select", 1);
    const int a = AudioClipExtensions::PlaySoundIfNotPlaying(clip, 1, false);
    Step(10);
    EXPECT_EQ(AudioClipExtensions::PlaySoundIfNotPlaying(clip, 1, false), a) << "the playing one is kept";
    const int b = AudioClipExtensions::PlaySound(clip, 1, false);
    EXPECT_NE(b, a) << "a second copy";
    EXPECT_TRUE(engine::SoundManager::IsPlaying(a));
    EXPECT_TRUE(engine::SoundManager::IsPlaying(b));
    EXPECT_EQ(AudioClipExtensions::PlaySound(nullptr, 1, false), -1);
    EXPECT_EQ(AudioClipExtensions::PlayMusicIfNotPlaying(nullptr, 1, true, false), -1);

    bool missingDone = false, soundDone = false;
    Run(AudioClipExtensions::PlaySoundAsync(nullptr, 1, false), missingDone);
    Run(AudioClipExtensions::PlaySoundAsync(Clip("voice", 0.5f), 1, false), soundDone);
    Step();
    EXPECT_TRUE(missingDone) << "a missing clip completes at once";
    EXPECT_FALSE(soundDone);
    Step(40);
    EXPECT_TRUE(soundDone);
    AudioClipExtensions::Stop(clip);
}

TEST_F(GameControllerBaseTest, TheEndSoundIsAwaitedAndMissingOnesEndAtOnce)
{
    auto* game = engine::SceneObject::Create("Game")->AddComponent<GameControllerBase>();
    Step();
    bool none = false;
    Run(game->PlayEndGameSoundAsync(), none);
    Step();
    EXPECT_TRUE(none);
    game->gameSounds.endGameSound = Clip("end", 0.5f);
    bool end = false;
    Run(game->PlayEndGameSoundAsync(), end);
    Step(10);
    EXPECT_FALSE(end);
    Step(40);
    EXPECT_TRUE(end);
}

// The music routine ends in the first frame the music no longer plays, at once without a clip;
// the stop that tells reports only a clip that was playing.
TEST_F(GameControllerBaseTest, MusicIsAwaitedAndAStopTellsWhetherItPlayed)
{
    bool missing = false, music = false;
    auto song = Clip("song", 0.5f);
    Run(AudioClipExtensions::PlayMusicAsync(nullptr, 1, false), missing);
    Run(AudioClipExtensions::PlayMusicAsync(song, 1, false), music);
    Step();
    EXPECT_TRUE(missing);
    EXPECT_FALSE(music);
    ASSERT_TRUE(engine::SoundManager::GetMusicAudio(song));
    EXPECT_FALSE(engine::SoundManager::GetMusicAudio(song)->Persist());
    Step(40);
    EXPECT_TRUE(music);

    EXPECT_FALSE(AudioClipExtensions::StopReturn(nullptr));
    EXPECT_FALSE(AudioClipExtensions::StopReturn(song)) << "it has ended";
    EXPECT_FALSE(AudioClipExtensions::StopReturn(Clip("never", 1))) << "never played";
    auto sound = Clip("sound", 1);
    const int id = AudioClipExtensions::PlaySound(sound, 1, false);
    Step();
    EXPECT_TRUE(AudioClipExtensions::StopReturn(sound));
    EXPECT_FALSE(engine::SoundManager::IsPlaying(id));
    EXPECT_FALSE(AudioClipExtensions::StopReturn(sound));
}

// A world-space piece dragged over its fitting slot: an orthographic camera 10 units high over
// a 1920 x 1080 screen, the scene's controller recording the landings.
class WorldDragTest : public GameControllerBaseTest {
protected:
    struct Landings : GameControllerBase {
        std::vector<engine::SceneObject*> landed;
        void RemoveCurrentObject(engine::SceneObject* item) override { landed.push_back(item); }
    };

    void SetUp() override
    {
        GameControllerBaseTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        cam->AddComponent<engine::Physics2DRaycaster>();
        auto* events = engine::SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        game = engine::SceneObject::Create("Game")->AddComponent<Landings>();
        game->_mainCamera = camera;
        Step();
    }
    NumberDragCondition* Place(const char* name, engine::Vector3 at, EntityType type, int number, float size = 1)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        obj->AddComponent<engine::BoxCollider2D>()->SetSize({size, size});
        auto* c = obj->AddComponent<NumberDragCondition>();
        c->entityType = type;
        c->number = number;
        return c;
    }
    engine::Vector2 ScreenOf(engine::Vector3 world) const
    {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector3 FingerWorld() const
    {
        auto p = camera->ScreenToWorldPoint(engine::Input::MousePosition());
        p.z = 0;
        return p;
    }
    void MoveFinger(engine::Vector3 world)
    {
        engine::InputSimulator::TouchMove(0, ScreenOf(world));
        Step();
    }

    engine::Camera* camera = nullptr;
    Landings* game = nullptr;
};

// The slot takes the piece in the hand only within `distanceToCenterForSnap` (0.1) of its
// centre: at 0.15 the piece stays on the finger; at 0.09 it lands, its drag ended at once, so
// the finger that goes on and lifts elsewhere no longer carries it off or sends it back.
TEST_F(WorldDragTest, AFittingSlotTakesTheDraggedPieceOnlyNearItsCentre)
{
    auto* piece = Place("Piece", {-4, 0, 0}, EntityType::Item, 1);
    piece->GetSceneObject()->AddComponent<MoveAnimationControllerBase>();
    auto* drag = piece->GetSceneObject()->AddComponent<DragAndDropSystem>();
    drag->destroySelf = false; // the drag stays, so only its cancelling keeps it from the finger
    // Wide enough that the finger, which leads the piece by the drag's offset, is over it.
    Place("Slot", {2, 0, 0}, EntityType::Slot, 1, 2);
    auto* t = piece->GetTransform();
    Step();
    engine::InputSimulator::TouchDown(0, ScreenOf({-4, 0, 0}));
    Step();
    for (int i = 1; i <= 10; ++i) MoveFinger({-4 + 0.4f * float(i), 0, 0});
    ASSERT_TRUE(drag->IsDragging());
    Step(90); // the piece catches up with the finger
    MoveFinger({0.1f, 0, 0});
    const engine::Vector3 offset = t->Position() - FingerWorld();
    ASSERT_LT(offset.Magnitude(), 0.8f);

    const engine::Vector3 slot{2, 0, 0};
    MoveFinger(slot + engine::Vector3{0.15f, 0, 0} - offset);
    EXPECT_NEAR(t->Position().x, 2.15f, 0.005f) << "on the finger";
    Step(40); // longer than a landing move
    EXPECT_TRUE(game->landed.empty()) << "0.15 from the centre: still in the hand";
    EXPECT_NEAR(t->Position().x, 2.15f, 0.005f);
    EXPECT_TRUE(drag->IsDragging());

    MoveFinger(slot + engine::Vector3{0.09f, 0, 0} - offset);
    for (int i = 1; i <= 10; ++i) MoveFinger(slot + engine::Vector3{0.3f * float(i), 2, 0});
    engine::InputSimulator::TouchUp(0);
    Step(40);
    ASSERT_EQ(game->landed.size(), 1u) << "0.09 from the centre: the slot takes it";
    EXPECT_EQ(game->landed[0], piece->GetSceneObject());
    EXPECT_NEAR(t->Position().x, 2, 1e-3) << "landed on the slot, not on the finger nor back home";
    EXPECT_NEAR(t->Position().y, 0, 1e-3);
    EXPECT_FALSE(drag->IsDragging());
}

// The coding form is the scene's live controller from its creation; the plain one from its start.
TEST_F(GameControllerBaseTest, TheCreationFormIsLiveBeforeItStarts)
{
    for (bool atCreation : {false, true}) {
        SCOPED_TRACE(atCreation ? "at creation" : "at start");
        auto* obj = engine::SceneObject::Create("Game");
        obj->SetActive(false);
        auto* game = obj->AddComponent<GameControllerBase>();
        game->registersAtCreation = atCreation;
        obj->SetActive(true);
        EXPECT_EQ(GameControllerBase::Instance(), atCreation ? game : nullptr);
        Step();
        EXPECT_EQ(GameControllerBase::Instance(), game);
        engine::Object::Destroy(obj);
        Step();
        EXPECT_EQ(GameControllerBase::Instance(), nullptr);
    }
}

// Drop animations that last until the test lets them end, and record what the drag asked.
struct HeldAnimations : engine::Behaviour, IAsyncDropAnimations {
    std::vector<std::string> asked;
    bool released = false;
    bool sentHome = false;
    engine::Task<> Hold()
    {
        auto held = engine::Tasks::WaitUntil([this] { return released; });
        co_await held;
    }
    void OnItemTouched() override { asked.push_back("touched"); }
    engine::Task<> OnBeginDrag(engine::PointerEventData&) override
    {
        asked.push_back("begin");
        co_return;
    }
    engine::Task<bool> OnPointerClick(engine::PointerEventData&) override
    {
        asked.push_back("tap");
        co_return sentHome;
    }
    engine::Task<> StartExecuteRightActionAnimation(engine::Ref<engine::Transform>) override
    {
        asked.push_back("right");
        return Hold();
    }
    engine::Task<> StartExecuteWrongActionAnimation(engine::Vector3, engine::Ref<engine::Transform>) override
    {
        asked.push_back("wrong");
        return Hold();
    }
    engine::Task<> StartExecuteMissActionAnimation(engine::Vector3) override
    {
        asked.push_back("miss");
        return Hold();
    }
};

// The canvas form: its drop awaits the piece's animations, the piece stays in its drag until
// they end, a right drop then leaves the piece without its drag, and a locked piece refuses
// drags and taps but still hears a press.
TEST_F(WorldDragTest, TheCanvasDragEndsItsDropWhenItsAwaitedAnimationsEnd)
{
    auto* piece = Place("Card", {0, 0, 0}, EntityType::Item, 1);
    auto* graphic = piece->GetSceneObject()->AddComponent<engine::Image>();
    auto* animations = piece->GetSceneObject()->AddComponent<HeldAnimations>();
    auto* drag = piece->GetSceneObject()->AddComponent<DragAndDropUIAsyncSystem>();
    auto* wrongSlot = Place("Two", {3, 0, 0}, EntityType::Slot, 2);
    auto* rightSlot = Place("One", {-3, 0, 0}, EntityType::Slot, 1);
    Step();
    engine::PointerEventData e(nullptr);
    e.pointerDrag = piece->GetSceneObject();

    struct Case {
        engine::SceneObject* over;
        const char* animation;
    };
    for (const Case& c : {Case{nullptr, "miss"}, Case{wrongSlot->GetSceneObject(), "wrong"}}) {
        SCOPED_TRACE(c.animation);
        animations->released = false;
        drag->OnBeginDrag(e);
        Step();
        EXPECT_EQ(DragAndDropUIAsyncSystem::CurrentDraggingObject(), drag);
        EXPECT_FALSE(graphic->RaycastTarget());
        e.pointerCurrentRaycast.sceneObject = c.over;
        drag->OnEndDrag(e);
        Step(5);
        EXPECT_EQ(animations->asked.back(), c.animation);
        EXPECT_TRUE(drag->IsDragging()) << "the drop lasts while its animation plays";
        animations->released = true;
        Step(2);
        EXPECT_FALSE(drag->IsDragging());
        EXPECT_TRUE(graphic->RaycastTarget());
        EXPECT_EQ(DragAndDropUIAsyncSystem::CurrentDraggingObject(), nullptr);
    }

    drag->locked = true;
    e.pointerDrag = piece->GetSceneObject();
    drag->OnBeginDrag(e);
    EXPECT_EQ(e.pointerDrag.Get(), nullptr) << "a locked piece refuses the drag";
    drag->OnPointerClick(e);
    drag->OnPointerDown(e);
    Step();
    EXPECT_EQ(animations->asked.back(), "touched") << "no tap while locked, but the press is heard";
    drag->locked = false;

    animations->released = false;
    e.pointerDrag = piece->GetSceneObject();
    drag->OnBeginDrag(e);
    Step();
    e.pointerCurrentRaycast.sceneObject = rightSlot->GetSceneObject();
    drag->OnEndDrag(e);
    Step(5);
    EXPECT_EQ(animations->asked.back(), "right");
    EXPECT_NE(piece->GetSceneObject()->GetComponent<DragAndDropUIAsyncSystem>(), nullptr);
    animations->released = true;
    Step(2);
    EXPECT_EQ(piece->GetSceneObject()->GetComponent<DragAndDropUIAsyncSystem>(), nullptr) << "landed: the drag leaves";
    EXPECT_FALSE(graphic->RaycastTarget());
}

} // namespace
} // namespace GameContents::GameControllerKit::test

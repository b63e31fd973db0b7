// The sorting game in the frame loop: the bring-in of the next element after every placement, the
// return from a far release, and the closing voice that waits for a replayed task voice.
#include "GameContents/games/sort_by_silhouette/LantorixManagement_sort_by_silhouette_46f9fe37/Register.h"
#include "GameContents/games/sort_by_silhouette/LantorixManagement_sort_by_silhouette_46f9fe37/SortGame.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/ui/PointerEventData.h"

namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Builds a scenario by hand and drives it frame by frame. A test calls Elements first and ToPlay
// second, because the scenario starts running when ToPlay activates it.
class SortGameTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        auto* obj = Node("Scenario", {0, 0, 0});
        // Inactive while the fields are filled in, so that Start does not run on a half-built
        // scenario.
        obj->SetActive(false);
        scenario = obj->AddComponent<SortGameScenario>();
        scenario->_audioSource = obj->AddComponent<engine::AudioSource>();
        scenario->introAudio = TestClip("intro", 0.5f);
        scenario->taskAudio = TestClip("task", 0.5f);
        scenario->outroAudio = TestClip("outro", 0.5f);
        scenario->_graphicRaycaster = raycaster;
        scenario->delay = 1.0f;
        scenario->lastSib = Node("Top", {0, 0, 0})->GetTransform();
        // The starter gets no parts and no bar, which shrinks the opening to its fixed 2 s wait
        // and a direct call of StartDelayedGame.
        auto* starter = Node("Starter", {0, 0, 0})->AddComponent<StarterScriptMarrowin>();
        starter->_sortGameScenario = scenario;
        scenario->_marrowin = starter;
        // Input starts off, so the check in ToPlay proves that the round turned it on.
        raycaster->SetEnabled(false);
    }

    // Element i: its silhouette at (200 i + 200, 800), its spot at (200 i + 200, 200); the first
    // `first` elements are on the screen from the start.
    void Elements(int count, int first)
    {
        // For example, element 2 has its silhouette at (600, 800) and its spot at (600, 200), and
        // is itself created below them at (600, -300).
        for (int i = 0; i < count; ++i) {
            const float x = 200.0f * float(i) + 200;
            auto* overlayObj = Node("Silhouette" + std::to_string(i), {x, 800, 0});
            auto* overlay = overlayObj->AddComponent<SortFadeElmnt>();
            overlay->id = i;
            overlay->canvasGroup = overlayObj->AddComponent<engine::CanvasGroup>();
            scenario->_puzzleFadeElmnts.emplace_back(overlay);
            auto* spot = Node("Place" + std::to_string(i), {x, 200, 0});
            spot->SetActive(false);
            auto* obj = Node("Element" + std::to_string(i), {x, -300, 0});
            obj->SetActive(false);
            auto* e = obj->AddComponent<SortElmnt>();
            e->id = i;
            e->puzzleGameScenario = scenario;
            e->_audioSource = obj->AddComponent<engine::AudioSource>();
            e->rightAudioClip = TestClip("right", 0.25f);
            e->place = spot->GetTransform();
            // With Elements(5, 2), elements 0 and 1 begin on the screen and 2 to 4 wait to be
            // brought in.
            e->isFirstElmnts = i < first;
            scenario->_puzzleElmnts.emplace_back(e);
            // Activated last, when the id, the place and the scenario are already set.
            if (e->isFirstElmnts) obj->SetActive(true);
        }
    }

    SortElmnt* E(int i) { return static_cast<SortElmnt*>(scenario->_puzzleElmnts[std::size_t(i)].Get()); }

    // Press, move straight onto the silhouette and one more drag event: the snap.
    void Place(int i)
    {
        auto* e = E(i);
        const auto p = e->GetTransform()->Position();
        const auto s = scenario->_puzzleFadeElmnts[std::size_t(i)]->GetTransform()->Position();
        engine::PointerEventData ev(nullptr);
        // The press lands on the element's own position, so the drag carries no offset between
        // pointer and element.
        ev.position = {p.x, p.y};
        e->OnPointerDown(ev);
        ev.position = {s.x, s.y};
        e->OnDrag(ev);
        // No release follows: the placement has to come from the dragging alone.
        e->OnDrag(ev);
    }

    // Opening voice, opening (2 s), task voice, round start.
    void ToPlay()
    {
        scenario->GetSceneObject()->SetActive(true);
        // The 0.5 s intro fits inside the 2 s opening, then the task voice takes 0.5 s, so the
        // round is due at about 2.5 s and 0.7 s are spare.
        Step(Frames(3.2f));
        ASSERT_TRUE(raycaster->Enabled()) << "input comes with the round";
    }

    int Active() const
    {
        int n = 0;
        for (auto& e : scenario->_puzzleElmnts) n += e->GetSceneObject()->ActiveSelf();
        return n;
    }

    SortGameScenario* scenario = nullptr;
};

TEST_F(SortGameTest, EveryPlacementBringsInTheNextUnshownElementUntilAllArePlacedThenItFinishes)
{
    HubCounter hub;
    Elements(5, 2);
    ToPlay();
    EXPECT_EQ(E(0)->GetTransform()->Position(), engine::Vector3(200, 200, 0)) << "first elements start on their spots";
    EXPECT_EQ(Active(), 2);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(E(i)->GetSceneObject()->ActiveSelf());
        Place(i);
        EXPECT_TRUE(E(i)->isOnPlace);
        EXPECT_FALSE(raycaster->Enabled()) << "off while the element lands";
        Step(Frames(0.3f));
        EXPECT_FLOAT_EQ(scenario->_puzzleFadeElmnts[std::size_t(i)]->canvasGroup->Alpha(), 1.0f);
        // The sound lasts 0.25 s, so 0.6 s after the placement it is over.
        Step(Frames(0.3f));
        EXPECT_FALSE(E(i)->GetSceneObject()->ActiveSelf()) << "hidden when its sound has ended";
        Step(Frames(1.0f));
        // Two elements stay on the screen while there are enough left. After placement 0 these are
        // 1 and 2, after placement 3 only element 4, and after placement 4 none.
        EXPECT_EQ(Active(), std::min(2, 4 - i));
        if (i + 2 < 5) {
            EXPECT_TRUE(E(i + 2)->GetSceneObject()->ActiveSelf()) << "brought in";
            EXPECT_EQ(E(i + 2)->GetTransform()->Position(), engine::Vector3(200.0f * float(i + 2) + 200, 200, 0));
        }
        // Not checked after the last placement, since no further element follows it and EndRound
        // turns input off.
        if (i < 4) { EXPECT_TRUE(raycaster->Enabled()); }
    }
    for (auto& [index, shown] : scenario->objectsStateDictionary) EXPECT_TRUE(shown) << index;
    // Closing voice 0.5 s, the pause in EndRound 1.0 s and the delay 1.0 s add up to 2.5 s. The
    // 2.9 s here come on top of the 1.6 s already stepped in the last pass.
    Step(Frames(0.7f + 1.0f + 1.2f));
    EXPECT_EQ(hub.finishes, 1);
    // Two more seconds show that the finish is not sent a second time.
    Step(Frames(2.0f));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(SortGameTest, AFarReleaseSlidesBackAndAReleaseOnTheSpotGivesInputBackAtOnce)
{
    Elements(1, 1);
    ToPlay();
    auto* e = E(0);
    engine::PointerEventData ev(nullptr);
    ev.position = {200, 200};
    e->OnPointerDown(ev);
    // At (200, 400) the element is still 400 units below its silhouette at (200, 800), so the
    // release has to send it back.
    ev.position = {200, 400};
    e->OnDrag(ev);
    e->OnPointerUp(ev);
    EXPECT_TRUE(e->cantDrag);
    EXPECT_FALSE(raycaster->Enabled());
    // The slide back must be over within this time, and only then are dragging and input given
    // back.
    Step(Frames(0.55f));
    EXPECT_EQ(e->GetTransform()->Position(), engine::Vector3(200, 200, 0));
    EXPECT_FALSE(e->cantDrag);
    EXPECT_TRUE(raycaster->Enabled());
    ev.position = {200, 200};
    e->OnPointerDown(ev);
    // Moves 50 units away and returns before the release, so there is no distance left to slide
    // and input must not be switched off.
    ev.position = {200, 250};
    e->OnDrag(ev);
    ev.position = {200, 200};
    e->OnDrag(ev);
    e->OnPointerUp(ev);
    EXPECT_FALSE(e->cantDrag) << "already on its spot";
    EXPECT_TRUE(raycaster->Enabled());
}

TEST_F(SortGameTest, TheClosingVoiceWaitsForAReplayedTaskVoiceAndTheGameStillFinishes)
{
    HubCounter hub;
    Elements(1, 1);
    ToPlay();
    // The only element, so this placement also calls for the closing voice.
    Place(0);
    Step(Frames(0.3f)); // landed; its sound is playing
    // The replay is accepted because PlayHelp looks at the scenario's own audio source, while the
    // element has a separate one for its sound.
    GameEventManager::TriggerButtonRepetitionClick();
    ASSERT_TRUE(scenario->isAudioPlaying) << "the replayed task voice runs";
    // Replay 0.5 s, closing voice 0.5 s, pause 1.0 s and delay 1.0 s make 3.0 s, with 0.2 s spare.
    // If the closing voice were dropped instead of waiting, EndRound would not run and no finish
    // would be counted.
    Step(Frames(0.5f + 0.5f + 1.0f + 1.2f));
    EXPECT_EQ(hub.finishes, 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37::test

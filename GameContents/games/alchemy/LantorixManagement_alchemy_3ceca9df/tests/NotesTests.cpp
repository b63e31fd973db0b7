// The note scene in the frame loop: music and the task voice before any note, the pictures drawn
// from both sets without repeats, the canvas reopened before the flight out, and sixteen taps
// that fill the bar exactly, the notes leaving and one finish.
#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Music9.h"
#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Register.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"

#include <set>

namespace GameContents::LantorixManagement_alchemy_3ceca9df::Music9::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// Makes a blank 4 by 4 sprite whose name is its identity in the tests; the prefix "single" or
// "double" records the set it belongs to.
std::shared_ptr<engine::Sprite> Picture(const std::string& name)
{
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
    sprite->SetName(name);
    return sprite;
}

// Wires a four-slot note scene with four pictures, so one pass through the pictures matches one
// round of the slots. Nothing plays until a test calls Begin.
class NotesTest : public LantorixKit::test::ModuleTest {
protected:
    NotesTest() : ModuleTest(&Register) {}

    void SetUp() override
    {
        ModuleTest::SetUp();
        auto* soundsObj = Node("Sounds", {0, 0, 0});
        // Kept inactive so that the clips below are in place before the sounds start.
        soundsObj->SetActive(false);
        sounds = soundsObj->AddComponent<Sounds>();
        sounds->intro = TestClip("intro", 1);
        sounds->outro = TestClip("outro", 1);
        sounds->noteSoudnsSingle = {TestClip("s1", 0.2f), TestClip("s2", 0.2f)};
        sounds->noteSoudnsDouble = {TestClip("d1", 0.2f)};
        spawner = Node("Spawner", {0, 0, 0})->AddComponent<NoteSpawner>();
        auto* noteObj = Node("Note", {0, 0, 0});
        noteObj->AddComponent<engine::Image>();
        noteObj->AddComponent<engine::Button>();
        auto* note = noteObj->AddComponent<NoteObject>();
        note->_image = noteObj->GetComponent<engine::Image>();
        note->_delay = 0.3f;
        // An inactive template: Waiting counts active notes under the Notes parent, and this one
        // is neither.
        noteObj->SetActive(false);
        spawner->noteBlueprint = note;
        spawner->notesParent = Node("Notes", {0, 0, 0})->GetTransform();
        spawner->_graphicRaycaster = raycaster;
        spawner->_singleNoteSprites = {Picture("single1"), Picture("single2")};
        spawner->_doubleNoteSprites = {Picture("double1"), Picture("double2")};
        // The slots stand at x 300, 600, 900 and 1200, with y 1200 for coming and going and y 700
        // for waiting.
        for (int i = 0; i < 4; ++i) {
            spawner->spawnPoints.emplace_back(Node("Spawn" + std::to_string(i), {300.0f * float(i + 1), 1200, 0})->GetTransform());
            spawner->notesTarget.emplace_back(Node("Place" + std::to_string(i), {300.0f * float(i + 1), 700, 0})->GetTransform());
        }
        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->SetActive(false);
        game = gameObj->AddComponent<GameScController_Music9>();
        game->_sounds = sounds;
        game->_noteSpawner = spawner;
        game->_slider = Node("Bar", {960, 1200, 0})->AddComponent<engine::Slider>();
        game->sliderPoses = {Node("BarIn", {960, 1000, 0})->GetTransform(), Node("BarOut", {960, 1200, 0})->GetTransform()};
        spawner->_gameScController = game;
        game->helper9 = Hand<LantorixKit::Helper9>();
    }
    // Counts a note as waiting when it is active and within 1 of the landing height of 700, so
    // notes still flying in or out are left out.
    std::vector<NoteObject*> Waiting()
    {
        std::vector<NoteObject*> out;
        for (auto* child : spawner->notesParent->Children()) {
            auto* n = child->GetSceneObject()->GetComponent<NoteObject>();
            if (n && child->GetSceneObject()->ActiveSelf() && std::abs(child->Position().y - 700) < 1) out.push_back(n);
        }
        return out;
    }
    void Begin()
    {
        // The sounds are switched on first, because the controller asks them for music and voice
        // as soon as it starts.
        sounds->GetSceneObject()->SetActive(true);
        game->GetSceneObject()->SetActive(true);
    }
    Sounds* sounds = nullptr;
    NoteSpawner* spawner = nullptr;
    GameScController_Music9* game = nullptr;
};

TEST_F(NotesTest, NotesComeAfterTheTaskVoiceEachPictureOnceAPass)
{
    Begin();
    // The intro lasts one second, so at 0.9 it is still playing and no note may exist.
    Step(Frames(0.9f));
    EXPECT_TRUE(sounds->IsIntroPlaying());
    EXPECT_EQ(spawner->Spawned(), 0);
    // Goes 0.2 seconds on, past the end of the voice, and then gives the bar, the staggered spawns
    // and the last landing their time.
    Step(Frames(0.2f) + Frames(1.05f) + Frames(2.2f) + Frames(1.1f));
    auto notes = Waiting();
    ASSERT_EQ(notes.size(), 4u);
    std::set<std::string> shown;
    // The set drops duplicates, so a size of 4 proves that the four notes show four different
    // pictures.
    for (auto* n : notes) shown.insert(n->_image->GetSprite()->Name());
    EXPECT_EQ(shown.size(), 4u) << "the first four show each picture once";
    // Searching with rfind at position 0 is a starts-with test: "single1" gives 0 and true,
    // "double1" gives npos and false.
    for (auto* n : notes) EXPECT_EQ(n->_isSingle, n->_image->GetSprite()->Name().rfind("single", 0) == 0);
    notes[0]->Tap();
    EXPECT_FALSE(raycaster->Enabled());
    // Just one frame past the note's delay of 0.3 seconds, when its one-second flight has barely
    // begun.
    Step(Frames(0.3f) + 1);
    EXPECT_TRUE(raycaster->Enabled()) << "open again before the flight out";
}

TEST_F(NotesTest, SixteenTapsFillTheBarExactlyAndTheSceneEndsOnce)
{
    HubCounter hub;
    Begin();
    Step(Frames(1.1f) + Frames(1.05f) + Frames(2.2f) + Frames(1.1f));
    for (int t = 0; t < 16; ++t) {
        auto notes = Waiting();
        ASSERT_FALSE(notes.empty()) << t;
        notes.front()->Tap();
        // In 2.45 seconds pass the delay of 0.3, the flight out of 1 and the arrival of the next
        // note.
        Step(Frames(0.35f) + Frames(1.05f) + Frames(1.05f));
    }
    // Sixteen steps of 0.0625 make exactly 1.
    EXPECT_FLOAT_EQ(game->_slider->Value(), 1.0f);
    EXPECT_TRUE(game->cantSpawn);
    // The outro takes one second and the pause after it another, while the last turn ran 2.45
    // seconds, so the finish may or may not have come by now.
    EXPECT_TRUE(sounds->IsOutroPlaying() || hub.finishes == 1);
    Step(Frames(2.5f));
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(hub.finishes, 1);
}

// A new note is put under its parent with the spawn point's world position as its local one.
TEST_F(NotesTest, ANewNoteTakesItsSpawnPointsPositionAsItsLocalPlaceUnderItsParent)
{
    spawner->notesParent->SetPosition({100, 0, 0});
    Begin();
    // Looks at the note right after it is made, while it is still within 10 of its starting point.
    ASSERT_TRUE(StepUntil([&] { return spawner->Spawned() >= 1; }, Frames(3)));
    auto* note = spawner->notesParent->GetChild(0);
    EXPECT_NEAR(note->LocalPosition().x, 300, 10) << "the spawn point's x, as a local x";
    EXPECT_NEAR(note->LocalPosition().y, 1200, 10);
    EXPECT_NEAR(note->Position().x, 400, 10) << "so it starts 100 to the right of the spawn point";
}

// A tapped note on its way out does not answer the call to leave: it ends its own flight out
// and refills its slot once, while the others fly home.
TEST_F(NotesTest, ATappedNoteOnItsWayOutIgnoresTheCallToLeaveAndRefillsItsSlotOnce)
{
    Begin();
    Step(Frames(1.1f) + Frames(1.05f) + Frames(2.2f) + Frames(1.1f));
    auto notes = Waiting();
    ASSERT_EQ(notes.size(), 4u);
    // Counts the calls to leave; the listener holds it by reference.
    int calls = 0;
    spawner->finish().Add([&calls] { ++calls; });
    // A Ref turns false when its object is destroyed, so the note can be tested after its end,
    // which a plain pointer would not allow.
    engine::Ref<NoteObject> tapped(notes[0]);
    tapped->Tap();
    Step(Frames(0.3f) + Frames(0.5f)); // half way out
    ASSERT_TRUE(tapped);
    // Puts the scene in its closing state by hand, without filling the bar, so that the next spawn
    // request becomes the call to leave.
    game->cantSpawn = true;
    spawner->SpawnById(1); // the call to leave
    EXPECT_EQ(calls, 1);
    // The flight had half a second left; 0.55 seconds carry it past the end.
    Step(Frames(0.55f));
    EXPECT_FALSE(tapped) << "gone at the end of its own flight out";
    // Each refill calls the others home afresh, so they leave one after another.
    ASSERT_TRUE(StepUntil([&] { return spawner->notesParent->ChildCount() == 0; }, Frames(5)));
    // One direct call, one from the tapped note's refill and three from the other notes make 5.
    EXPECT_EQ(calls, 5) << "the call once, then one refill per note";
}

} // namespace
} // namespace GameContents::LantorixManagement_alchemy_3ceca9df::Music9::test

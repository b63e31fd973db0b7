// The farm introduction in the frame loop: the animals appear, each task line asks, a tap chooses
// any animal not yet presented, the teacher presents it on the card by the lines' lengths, and
// after the last round the master's goodbye ends the lesson once.
#include "GameContents/games/introduction/LantorixManagement_introduction_4edff116/FarmLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_4edff116/Register.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"

namespace GameContents::LantorixManagement_introduction_4edff116 {
namespace {

using LantorixKit::test::TestClip;
using PresentedLessonKit::test::Animations;

constexpr int kItems = 3;

class FarmTest : public PresentedLessonKit::test::LessonTest {
protected:
    FarmTest() : LessonTest(Register) {}
    engine::SkeletonGraphic* Rig(const std::string& name, engine::Transform* parent, const std::string& animations)
    {
        return FacedRig(name, parent, {"idle", "wow", "heart"}, animations);
    }
    // The lesson asleep until Begin(): no introduction lines, so the game starts as the teacher
    // leaves (4 s); task lines 1 s; name 1 s, second 0.5 s, third 0.5 s, object 0.4 s.
    void Build()
    {
        auto* masterObj = Node("Master", {0, 0, 0});
        masterObj->SetActive(false);
        master = masterObj->AddComponent<PresentedLessonKit::FarmMasterScenario>();
        master->_audioSource = masterObj->AddComponent<engine::AudioSource>();
        master->outroAudioClips = {TestClip("bye", 2.0f)};
        PresentedLessonKit::test::NameMasterScenarioSteps(master);

        auto* teacherObj = Node("Teacher", {0, 0, 0});
        teacherObj->AddComponent<engine::AudioSource>();
        teacher = teacherObj->AddComponent<PresentedLessonKit::FarmTeacherElmnt>();
        teacher->flipAudio = TestClip("flip", 0.2f);
        teacher->_rigVisual = Rig("TeacherRig", teacherObj->GetTransform(),
                                  Animations({{"appear", 0.5f}, {"flip", 0.5f}, {"talk", 1}, {"toExit", 0.5f}, {"exit", 1},
                                              {"toMiddle", 0.5f}, {"idle", 1}, {"present", 1}}));
        master->teacher = teacher;

        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->AddComponent<engine::AudioSource>();
        game = gameObj->AddComponent<FarmIntroductionGameScenario>();
        game->farmTeacherElmnt = teacher;
        game->farmMasterScenario = master;
        game->teacherTalkAnimationName = "present";
        game->_graphicRaycaster = raycaster;
        auto* cardObj = Node("Card", {0, -800, 0});
        card = cardObj->AddComponent<FarmCardElmnt>();
        card->pic = Node("Pic", {0, 0, 0}, cardObj->GetTransform())->AddComponent<engine::Image>();
        card->itemCanvas = Node("Extra", {0, 0, 0}, cardObj->GetTransform())->AddComponent<engine::CanvasGroup>();
        card->itemCanvas->SetAlpha(0);
        game->farmCardElmnt = card;
        game->upPos = Node("Up", {0, 0, 0})->GetTransform();
        game->downPos = Node("Down", {0, -800, 0})->GetTransform();
        for (int i = 0; i < kItems; ++i) {
            const auto n = std::to_string(i);
            auto* itemObj = Node("Animal" + n, {float(300 * i), 0, 0});
            auto* item = itemObj->AddComponent<SelectableFarmElmnt>();
            item->id = i;
            item->farmIntroductionGameScenario = game;
            item->_btn = itemObj->AddComponent<engine::Button>();
            item->RigVisual = Rig("AnimalRig" + n, itemObj->GetTransform(), Animations({{"idle", 1}}));
            auto c = item->RigVisual->Color();
            c.a = 0;
            item->RigVisual->SetColor(c);
            item->HelperPointerq = Hand<LantorixKit::HelperPointerq>(itemObj->GetTransform());
            game->_selectableFruitElmnt.emplace_back(item);
            game->tasksAudio.push_back(TestClip("task" + n, 1.0f));
            game->fruitsAudio.push_back(TestClip("name" + n, 1.0f));
            game->itGoesAudio.push_back(TestClip("second" + n, 0.5f));
            game->itemsAudio.push_back(TestClip("third" + n, 0.5f));
            game->objectAudios.push_back(TestClip("object" + n, 0.4f));
        }
        master->game = game;
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(master); }
    SelectableFarmElmnt* Item(int i) { return game->_selectableFruitElmnt[size_t(i)].Get(); }
    // Waits for the round's task line to end: the child may choose.

    PresentedLessonKit::FarmMasterScenario* master = nullptr;
    PresentedLessonKit::FarmTeacherElmnt* teacher = nullptr;
    FarmIntroductionGameScenario* game = nullptr;
    FarmCardElmnt* card = nullptr;
};

// Three rounds chosen out of order: each round speaks its own task line; the hand points at the
// first animal not yet presented and every hand stops at a choice; the chosen animal fades out
// and goes; the goodbye follows the last round and the finish comes once.
TEST_F(FarmTest, ThreeRoundsInAnyOrderThenTheGoodbyeAndOneFinish)
{
    Build();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return game->_audioSource && game->_audioSource->IsPlaying(); }, Frames(6)));
    EXPECT_EQ(game->lastAudio, game->tasksAudio[0]);
    Step(Frames(1.0f));
    EXPECT_NEAR(Item(2)->RigVisual->Color().a, 1.0f, 1e-3f) << "the animals have appeared";
    UntilChoosable();
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    EXPECT_TRUE(Item(0)->HelperPointerq->playHelp) << "the first animal not yet presented";
    EXPECT_FALSE(Item(1)->HelperPointerq->playHelp);

    const int order[] = {1, 0, 2};
    for (int round = 0; round < kItems; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 0) {
            UntilChoosable();
            EXPECT_EQ(game->lastAudio, game->tasksAudio[size_t(round)]) << "round i asks with its own line";
            // The hand of the first animal not yet presented.
            for (int i = 0; i < kItems; ++i)
                if (!Item(i)->isDone) {
                    EXPECT_TRUE(Item(i)->HelperPointerq->playHelp);
                    break;
                }
        }
        auto* chosen = Item(order[round]);
        chosen->Play();
        EXPECT_FALSE(chosen->_btn->Interactable());
        EXPECT_TRUE(chosen->isDone);
        EXPECT_FALSE(raycaster->Enabled());
        for (int i = 0; i < kItems; ++i) EXPECT_FALSE(Item(i)->HelperPointerq->playHelp) << "every hand stops";
        Step(Frames(0.6f));
        EXPECT_FALSE(chosen->GetSceneObject()->ActiveSelf()) << "faded out and gone";
        EXPECT_NEAR(card->GetTransform()->Position().y, game->upPos->Position().y, 300.0f);
        EXPECT_EQ(game->iteration, round);
    }
    EXPECT_FALSE(hub->Count("finish"));
    // The last presentation: 1 s in, name 1 s, second 0.5 s, third 0.5 s, 1 s; then the goodbye
    // (delay 1 s, the 2 s line begun with the flip): the finish 3 s after it began.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(12)));
    EXPECT_EQ(game->iteration, kItems);
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(1));
    EXPECT_FALSE(game->_audioSource->IsPlaying()) << "the repeat listener left with the last round";
}

struct PresentationCase {
    const char* what;
    bool isAbout;
    bool isProduct;
    std::vector<std::string> teacherLines; // clip names the teacher speaks, in order
    float length;                          // from the tap to the card's way down
};

// What the teacher says for one animal and how long it takes, by the two flags.
TEST_F(FarmTest, ThePresentationFollowsTheLinesByTheFlags)
{
    const PresentationCase cases[] = {
        {"neither: 1 s after the third line", false, false, {"name0", "second0", "third0"}, 1 + 1 + 0.5f + 0.5f + 1},
        {"about: the object line after the third", true, false, {"name0", "second0", "third0", "object0"},
         1 + 1 + 0.5f + 0.5f + 0.4f + 1},
        {"product: the extra picture, the object line, 1 s", false, true, {"name0", "second0", "third0", "object0"},
         1 + 1 + 0.5f + 0.5f + 0.5f + 0.4f + 1},
        {"both: the object line twice", true, true, {"name0", "second0", "third0", "object0", "object0"},
         1 + 1 + 0.5f + 0.5f + 0.4f + 0.5f + 0.4f + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hub->entries.clear();
        Build();
        game->isAbout = c.isAbout;
        game->isProduct = c.isProduct;
        std::vector<std::string> spoken;
        engine::AudioClip* last = nullptr;
        Begin();
        UntilChoosable();
        Item(0)->Play();
        const float tapped = Now();
        bool extraShown = false;
        ASSERT_TRUE(StepUntil([&] {
            // A new one-shot on the teacher's source: the clip it now plays.
            auto shots = teacher->_audioSource->PlayingOneShots();
            auto* playing = shots.empty() ? nullptr : shots.back().get();
            if (playing && playing != last) spoken.push_back(playing->Name());
            last = playing;
            extraShown = extraShown || card->itemCanvas->Alpha() > 0.5f;
            return game->iteration == 1;
        }, Frames(10)));
        EXPECT_EQ(spoken, c.teacherLines);
        EXPECT_NEAR(Now() - tapped, c.length, 0.05f);
        EXPECT_EQ(extraShown, c.isProduct);
        EXPECT_EQ(card->itemCanvas->Alpha(), 0.0f) << "hidden at once as the card goes down";
        engine::Object::Destroy(master->GetSceneObject());
        engine::Object::Destroy(game->GetSceneObject());
        Step();
    }
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_4edff116

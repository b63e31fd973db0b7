// The letters and words lesson in the frame loop with simulated taps: the teacher's chain, the
// cards chosen out of order, spelling with a wrong letter that resets the word, the repeat
// press in both stages, a card without letters, and the goodbye that ends the lesson once.
#include "GameContents/games/introduction/LantorixManagment_introduction_9b43a8ea/LettersLesson.h"
#include "GameContents/games/introduction/LantorixManagment_introduction_9b43a8ea/Register.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"

namespace GameContents::LantorixManagment_introduction_9b43a8ea {
namespace {

using LantorixKit::test::TestClip;
using PresentedLessonKit::test::Animations;

class LettersTest : public PresentedLessonKit::test::LessonTest {
protected:
    LettersTest() : LessonTest(Register) {}
    // Two teacher lines of 1 s, task lines of 1 s, every card line 0.5 s; cards of `sizes`
    // letters in a row.
    void Build(std::vector<int> sizes)
    {
        auto* lessonObj = Node("Lesson", {0, 0, 0});
        lessonObj->SetActive(false);
        lesson = lessonObj->AddComponent<LetterGameEventHandler>();
        lesson->raycaster = raycaster;
        auto* sfxObj = Node("Sfx", {0, 0, 0});
        auto* sfx = sfxObj->AddComponent<LettersSfxPlayer>();
        sfx->audioSource = sfxObj->AddComponent<engine::AudioSource>();
        sfx->flipAudio = TestClip("flip", 0.2f);
        sfx->appearAudio = TestClip("appear", 0.1f);

        auto* teacherObj = Node("Teacher", {960, 540, 0});
        teacher = teacherObj->AddComponent<TeacherAnimationState>();
        teacher->sfxPlayer = sfx;
        teacher->teacherAudio = teacherObj->AddComponent<engine::AudioSource>();
        teacher->lines = {TestClip("hi", 1), TestClip("intro", 1)};
        teacher->rounds = {TestClip("task0", 1), TestClip("task1", 1)};
        teacher->outro = TestClip("bye", 2);
        teacher->animator = rig = SkeletonRig("TeacherRig", teacherObj->GetTransform(),
            R"({"skeleton": {}, "bones": [{"name": "root"}], "slots": [{"name": "emotions", "bone": "root", "attachment": "idle"}],
                "skins": [{"name": "default", "attachments": {"emotions": {"idle": {"width": 4, "height": 4},
                  "greeting": {"width": 4, "height": 4}, "emphasis": {"width": 4, "height": 4}, "hearts": {"width": 4, "height": 4}}}}],
                "animations": {)" +
                Animations({{"flip", 0.5f}, {"talk1", 1}, {"idle", 1}, {"to_corner", 0.5f}, {"out_corner", 0.5f},
                            {"in_corner", 0.5f}, {"to_middle", 0.5f}}) + "}}");
        lesson->teacher = teacher;
        helper = Hand<LantorixKit::LetterGameHelper>();
        lesson->helper = helper;

        auto* center = Node("Center", {960, 600, 0});
        auto* bottom = Node("Bottom", {960, 150, 0});
        for (std::size_t w = 0; w < sizes.size(); ++w) {
            const auto wn = std::to_string(w);
            auto* button = Tile("Card" + wn, {float(500 + 450 * w), 600, 0});
            auto* wordObj = button->GetSceneObject();
            auto* word = wordObj->AddComponent<WordHandler>();
            word->button = button;
            word->audioSource = wordObj->AddComponent<engine::AudioSource>();
            word->center = center->GetTransform();
            word->bottom = bottom->GetTransform();
            auto* phrase = Node("Phrase" + wn, {960, 900, 0});
            phrase->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
            phrase->GetTransform()->SetLocalScale({0, 0, 0});
            word->phrase = phrase->GetTransform();
            word->sfxPlayer = sfx;
            word->tapAudio = TestClip("tap", 0.1f);
            for (auto* clip : {&word->finalAudio, &word->wordAudio, &word->aboutAudio, &word->phraseAudio, &word->lettersAudio})
                *clip = TestClip("line", 0.5f);
            word->wrongAudio = TestClip("wrong", 0.3f);
            word->compliments = {TestClip("well", 0.5f)};
            word->Index = int(w);
            for (int l = 0; l < sizes[w]; ++l) {
                auto* tile = Tile("Letter" + wn + "_" + std::to_string(l), {float(300 + 200 * l + 40 * w), -300, 0});
                // Enabled once its fields are set, as a scene document does.
                tile->GetSceneObject()->SetActive(false);
                auto* letter = tile->GetSceneObject()->AddComponent<LetterHandler>();
                letter->button = tile;
                letter->image = tile->GetSceneObject()->GetComponent<engine::Image>();
                letter->audioSource = tile->GetSceneObject()->AddComponent<engine::AudioSource>();
                letter->letterAudio = TestClip("letter", 0.3f);
                letter->index = l;
                letter->defaultColor = {0.2f, 0.4f, 0.9f, 1};
                letter->image->SetColor(letter->defaultColor);
                word->letters.emplace_back(letter);
                tile->GetSceneObject()->SetActive(true);
            }
            wordObj->SetActive(false);
            lesson->words.emplace_back(word);
            words.push_back(word);
        }
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(lesson); }
    void UntilInput() { ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(20))); }
    void Tap(const std::string& name)
    {
        ASSERT_TRUE(engine::InputSimulator::TapOn(name));
        Step(4);
    }
    std::string Face() const
    {
        auto* a = rig->GetSkeleton()->FindSlot("emotions")->GetAttachment();
        return a ? a->name : "";
    }
    // Spells word `w` in order, each letter after the last one's sound.
    void Spell(int w)
    {
        for (std::size_t l = 0; l < words[std::size_t(w)]->letters.size(); ++l) {
            UntilInput();
            Tap(words[std::size_t(w)]->letters[l]->GetSceneObject()->Name());
        }
    }

    LetterGameEventHandler* lesson = nullptr;
    TeacherAnimationState* teacher = nullptr;
    engine::SkeletonGraphic* rig = nullptr;
    LantorixKit::LetterGameHelper* helper = nullptr;
    std::vector<WordHandler*> words;
};

// The teacher greets, introduces with emphasis and leaves without the megaphone; the second
// card is chosen first and the hand waits on its own letters; a wrong letter sets the spelling
// back; both words are spelled; the goodbye's line ends the lesson once and the teacher idles.
TEST_F(LettersTest, TwoWordsSpelledOutOfOrderToOneFinish)
{
    Build({2, 2});
    Begin();
    Step(Frames(1.05f));
    EXPECT_EQ(On(rig, 0), "flip");
    Step(Frames(0.6f));
    EXPECT_EQ(On(rig, 0), "talk1");
    EXPECT_EQ(Face(), "greeting");
    Step(Frames(1.0f));
    EXPECT_EQ(Face(), "emphasis");
    EXPECT_EQ(hub->Count("showMegafone"), 0) << "the teacher's own lines show no megaphone";
    UntilInput();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the task line does";
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_EQ(teacher->currentTask, 1);

    Tap("Card1");
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(lesson->inWorld);
    UntilInput();
    EXPECT_NEAR(helper->GetTransform()->Position().x, words[1]->letters[0]->GetTransform()->Position().x, 0.5f)
        << "the hand stays on the chosen card's letters";
    EXPECT_NEAR(words[1]->letters[0]->GetTransform()->Position().y, 600, 1) << "risen to the letters' line";

    Tap("Letter1_1");
    EXPECT_EQ(words[1]->currentLetter, 0);
    EXPECT_TRUE(raycaster->Enabled()) << "a wrong letter leaves input on";
    Spell(1);
    EXPECT_EQ(words[1]->letters[0]->image->Color(), (engine::Color{1, 1, 1, 1}));
    ASSERT_TRUE(StepUntil([&] { return lesson->currentWord == 1; }, Frames(10)));
    EXPECT_FALSE(words[1]->IsActive);
    EXPECT_NEAR(words[1]->letters[1]->GetTransform()->Position().y, 150, 1) << "dropped to the bottom";

    UntilInput();
    EXPECT_TRUE(lesson->inWorld);
    Tap("Card1");
    EXPECT_TRUE(lesson->inWorld) << "a spelled card cannot be chosen again";
    Tap("Card0");
    Spell(0);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(12)));
    Step(2);
    EXPECT_EQ(On(rig, 0), "idle");
    EXPECT_EQ(Face(), "hearts");
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A word's small picture shows as its letters come, stays through a wrong letter, and gives way
// to the phrase once the word is spelt.
TEST_F(LettersTest, AWordsClueShowsWhileItsLettersAreSpelt)
{
    Build({2});
    auto* clue = Node("Clue0", {960, 800, 0});
    clue->SetActive(false);
    words[0]->clue = clue;
    Begin();
    UntilInput();
    EXPECT_FALSE(clue->ActiveSelf()) << "not while the cards wait";
    Tap("Card0");
    UntilInput();
    EXPECT_TRUE(clue->ActiveSelf()) << "with its letters";
    Tap("Letter0_1");
    EXPECT_EQ(words[0]->currentLetter, 0);
    EXPECT_TRUE(clue->ActiveSelf()) << "a wrong letter keeps it";
    Spell(0);
    auto* phrase = words[0]->phrase->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(StepUntil([&] { return phrase->Alpha() > 0; }, Frames(10)));
    EXPECT_FALSE(clue->ActiveSelf()) << "the phrase takes its place";
}

// Out of order at any point: every letter gets its colour and interactivity back and the
// spelling starts again at the first letter.
TEST_F(LettersTest, AWrongLetterResetsTheWord)
{
    Build({3});
    Begin();
    UntilInput();
    Tap("Card0");
    UntilInput();
    Tap("Letter0_0");
    UntilInput();
    EXPECT_EQ(words[0]->currentLetter, 1);
    EXPECT_TRUE(words[0]->letters[0]->isClicked);
    Tap("Letter0_2");
    EXPECT_EQ(words[0]->currentLetter, 0);
    for (const auto& letter : words[0]->letters) {
        EXPECT_FALSE(letter->isClicked);
        EXPECT_TRUE(letter->button->Interactable());
        EXPECT_EQ(letter->image->Color(), letter->defaultColor);
    }
    Step(Frames(1));
    EXPECT_EQ(log->Count("WordHandler: "), 0);
    Spell(0);
    ASSERT_TRUE(StepUntil([&] { return lesson->currentWord == 1; }, Frames(10)));
}

// The repeat press replays the round's task line, also in the last round after the index has
// wrapped; in the letter stage it replays the spelling line.
TEST_F(LettersTest, TheRepeatPressReplaysTheCurrentLines)
{
    Build({1, 1});
    Begin();
    UntilInput();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(teacher->teacherAudio->IsPlaying());
    Step(Frames(1.2f));
    Tap("Card0");
    UntilInput();
    EXPECT_FALSE(words[0]->audioSource->IsPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(words[0]->audioSource->IsPlaying()) << "the spelling line again";
    EXPECT_FALSE(teacher->teacherAudio->IsPlaying());
    Step(Frames(0.6f));
    Spell(0);
    UntilInput();
    EXPECT_EQ(teacher->currentTask, 0) << "wrapped after the last task line";
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(teacher->teacherAudio->IsPlaying()) << "the second task line, not the first";
}

// A card without letters is named in the log and goes from its description straight to the
// word, the phrase and the praise; the lesson goes on.
TEST_F(LettersTest, ACardWithoutLettersIsLoggedAndSkipsItsSpelling)
{
    Build({0, 1});
    Begin();
    ASSERT_TRUE(StepUntil([&] { return log->Count("has no letters") > 0; }, Frames(12)));
    UntilInput();
    Tap("Card0");
    ASSERT_TRUE(StepUntil([&] { return lesson->currentWord == 1; }, Frames(10)));
    EXPECT_EQ(log->Count("WordHandler: Card0 has no letters"), 1);
    UntilInput();
    Tap("Card1");
    Spell(1);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(12)));
}

} // namespace
} // namespace GameContents::LantorixManagment_introduction_9b43a8ea

/*
 * Drives the letter lesson in a small scene built in code, with short sounds and times and with
 * blueprints of known size. The fixture sets up the canvas, settings, sounds and resources;
 * helpers add the presenter, the word demo and the game. One test plays the lesson from start to
 * finish, the other two check the object's size and the building of words. Expected places follow
 * from the canvas scale of 0.0125 world units per canvas unit.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/GameMain.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Register.h"

#include "GameContents/kits/introduction_kit/core/Register.h"
#include "GameContents/kits/introduction_kit/tests/Presenter.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "protocol/testing/HubRecorder.h"

#include <cmath>
#include <memory>

namespace GameContents::QuillonCompany_introduction_1838223d::test {
namespace {

using LessonTemplate::Layout;
using LessonTemplate::SoundsSpec;
using LessonTemplate::VoiceOver;

// A tiny skeleton whose animation and event names have to match the strings set in Presenter().
// The flip lasts 0.3 seconds and sends "mid" at 0.2, so the event falls inside the animation.
constexpr const char* kPresenter = R"({
  "skeleton": {"width": 100, "height": 100}, "bones": [{"name": "root"}],
  "slots": [{"name": "emotions", "bone": "root", "attachment": "idle"}],
  "skins": [{"name": "default", "attachments": {"emotions": {"idle": {"width": 10, "height": 10},
    "hearts": {"width": 10, "height": 10}}}}],
  "events": {"mid": {}},
  "animations": {
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "talk": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 3}]}}},
    "flip": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}},
             "events": [{"time": 0.2, "name": "mid"}]},
    "to_corner": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 0}]}}},
    "to_middle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 0}]}}},
    "out_corner": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 0}]}}}
  }})";

// Holds what several tests share. SetUp builds it anew for each test, so a test may change the
// resources freely.
class LetterLessonTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Comes after the base class's SetUp, which provides `engine`. Both registrations are
        // needed: the module's own components, and those of the kit the presenter comes from.
        Register(engine->GetRegistry());
        IntroductionKit::Register(engine->GetRegistry());
        engine::Screen::SetResolution(1000, 800);
        camera->SetOrthographicSize(5);
        canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        Rect(canvas)->SetSizeDelta({1000, 800});
        // As a canvas on the camera shows it: 800 canvas units are the 10 world units in view.
        canvas->GetTransform()->SetLocalScale({0.0125f, 0.0125f, 1});
        layout = Make<Layout>("Layout");
        layout->CanvasRt = Rect(canvas);
        // Both containers are children of the canvas, so sizes and offsets given in canvas units
        // are scaled along with it.
        layout->CentralCont = Child("Central", canvas, {0, 0}, {1000, 400})->GetTransform();
        layout->UpperCont = Child("Upper", canvas, {0, 250}, {1000, 200})->GetTransform();
        layout->HLGMain = Row("MainRow", {0, 0});
        layout->HLGWord = Row("WordRow", {0, 250});

        // Made asleep, filled and then woken, so that nothing running on waking sees half-set
        // fields. The sounds, the sound manager and the game are handled the same way.
        auto settings = MakeAsleep<Settings>("Settings");
        settings->Game = std::make_shared<GameSettings>();
        settings->Game->_mainLettersMoveApartTime = 0.3f;
        settings->LetterBig = std::make_shared<LetterBigSettings>();
        settings->LetterBig->_fadeInTime = 0.2f;
        settings->LetterBig->_blackoutTime = 0.2f;
        settings->LetterBig->_zoomHalfTime = 0.3f;
        settings->LetterBig->_zoomPerc = 1.2f;
        settings->LetterBig->_blackedColor = {0.2f, 0.2f, 0.2f, 1};
        settings->LetterSmall = std::make_shared<LetterSmallSettings>();
        settings->LetterSmall->_fadeInTime = 0.2f;
        settings->LetterSmall->_fadeOutTime = 0.2f;
        settings->ObjectForLetter = std::make_shared<SettingsObjectForLetter>();
        settings->ObjectForLetter->_appearZoomTime = 0.2f;
        settings->LetterForWord = std::make_shared<LetterForWordSettings>();
        settings->LetterForWord->_zoomTime = 0.1f;
        settings->LetterForWord->_zoomPerc = 1.3f;
        settings->LetterForWord->_fadeTime = 0.1f;
        // Blue, against the red _colorForDemo given in Word(), so a letter's colour tells whether
        // it has been zoomed yet.
        settings->LetterForWord->_defaultColor = {0, 0, 1, 1};
        Wake(settings);

        spec = std::make_shared<SoundsSpec>();
        // The clips have names of their own because Hears() finds a moment of the lesson by the
        // name of the clip being played.
        spec->_introList = {Clip("intro0", 0.3f)};
        spec->voieLettercapital = Clip("capital", 0.3f);
        spec->voiceLetterSmall = Clip("small", 0.4f);
        spec->voiceLetterForObject = Clip("for_object", 0.3f);
        spec->voiceLetter = Clip("letter", 0.2f);
        spec->voiceObject = Clip("object_word", 0.4f);
        spec->finishClip1 = Clip("finish1", 0.2f);
        auto gen = std::make_shared<LessonTemplate::SoundsGen>();
        gen->_changeEmotion = Clip("flip", 0.1f);
        gen->_appearSmallLetter = Clip("small_in", 0.1f);
        gen->_finishSound = Clip("word_done", 0.1f);
        auto* sounds = MakeAsleep<LessonTemplate::Sounds>("Sounds");
        sounds->G = gen;
        sounds->S = spec;
        Wake(sounds);
        auto* manager = MakeAsleep<LessonTemplate::SoundManager>("SoundManager");
        manager->_efXSource = manager->GetSceneObject()->AddComponent<engine::AudioSource>();
        Wake(manager);
        voice = Make<VoiceOver>("VoiceOver");
        hub = std::make_unique<HubTesting::HubRecorder>();

        resources = std::make_shared<SceneObjectResources>();
        // B stands before A on purpose of the lookup: a search that just took the first entry
        // would give the wrong capital letter.
        resources->_bigLetterList = {Blueprint<LetterBig>("BigB", LetterType::B, {200, 200}),
                                     Blueprint<LetterBig>("BigA", LetterType::A, {200, 200})};
        resources->_smallLetterList = {Blueprint<LetterSmall>("SmallA", LetterType::A, {100, 120}, -40)};
        // Three times as wide as the small letter's 100 units, so the object has to be narrowed.
        resources->_objectForLetterList = {Blueprint<ObjectForLetter>("Apple", LetterType::A, {300, 150})};
        // The marks differ from letter to letter (-50 here, -20 to -40 below), so letters merely
        // centred on their slots would not share a baseline.
        resources->_bigLetterForWordList = {Blueprint<LetterForWord>("WordA", LetterType::A, {80, 100}, -50)};
        // There is one "p" blueprint for both letters p of "Apple", so the same blueprint is
        // instantiated twice. The small a is there as well, which lets a test tell it from the
        // capital one.
        resources->_smallLetterForWordList = {Blueprint<LetterForWord>("Wordp", LetterType::P, {60, 80}, -20),
                                              Blueprint<LetterForWord>("Wordl", LetterType::L, {40, 100}, -40),
                                              Blueprint<LetterForWord>("Worde", LetterType::E, {60, 60}, -30),
                                              Blueprint<LetterForWord>("Worda", LetterType::A, {60, 60}, -30)};
    }
    // The recorder goes first, while what the base class set up still exists.
    void TearDown() override
    {
        hub.reset();
        LessonTest::TearDown();
    }

    // An unchecked cast: it holds for objects made with CreateWith<RectTransform>, but not for
    // plain ones such as the "WordDemo" object.
    static engine::RectTransform* Rect(engine::SceneObject* o) { return static_cast<engine::RectTransform*>(o->GetTransform()); }
    static engine::SceneObject* Child(const std::string& name, engine::SceneObject* parent, engine::Vector2 pos,
                                      engine::Vector2 size)
    {
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        o->GetTransform()->SetParent(parent->GetTransform(), false);
        Rect(o)->SetAnchoredPosition(pos);
        Rect(o)->SetSizeDelta(size);
        return o;
    }
    // The layout group is added before the helper, so it is already on the object when the helper
    // arrives.
    LessonTemplate::HLGHelper* Row(const std::string& name, engine::Vector2 pos)
    {
        auto* o = Child(name, canvas, pos, {900, 200});
        o->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20);
        return o->AddComponent<LessonTemplate::HLGHelper>();
    }
    // A blueprint of a piece standing for `type`, with a baseline mark `pivotY` below its centre.
    template <class T>
    std::shared_ptr<engine::Prefab> Blueprint(const std::string& name, LetterType type, engine::Vector2 size,
                                              float pivotY = 0)
    {
        // Inside the fixture the name Blueprint means this function and hides the alias from
        // SceneObjectResources.h, hence the return type written out in full.
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        Rect(o)->SetSizeDelta(size);
        auto* piece = o->AddComponent<T>();
        piece->_myImage = o->AddComponent<engine::Image>();
        piece->_myLetterType = type;
        // Chosen at compile time: pieces with a fakePivot member get a mark, the others skip the
        // block. LetterBig, for one, has none, and `pivotY` is then ignored.
        if constexpr (requires { piece->fakePivot; }) {
            auto* mark = engine::SceneObject::CreateWith<engine::RectTransform>("Baseline");
            mark->GetTransform()->SetParent(o->GetTransform(), false);
            Rect(mark)->SetAnchoredPosition({0, pivotY});
            piece->fakePivot = Rect(mark);
        }
        if constexpr (requires { piece->_myWord; }) piece->_myWord = "Apple";
        auto prefab = engine::Prefab::FromObject(o);
        // The object was just the pattern for the prefab. Left in the scene, it would be found
        // along with the real pieces.
        engine::Object::DestroyImmediate(o);
        return prefab;
    }
    IntroductionKit::Character* Presenter()
    {
        auto* c = IntroductionKit::test::TestPresenter(engine::SkeletonData::FromJson(kPresenter, "presenter"),
                                                       canvas->GetTransform());
        c->_toCornerAN = "to_corner";
        c->_toMiddleAN = "to_middle";
        c->_outCornerAN = "out_corner";
        c->_flipMidEvent = "mid";
        c->_moveToCenterMoves = false;
        return c;
    }
    // Returns a word demo with its line demo attached, and with separate settings for showing and
    // hiding.
    WordDemo* Word()
    {
        auto* o = engine::SceneObject::Create("WordDemo");
        auto* line = o->AddComponent<LessonTemplate::LineAppearDemo>();
        line->_copySettingsOnInitialize = line->_activateBySettings = line->_pauseOnlyAboveZero = true;
        line->_hidePlace = Child("WordHide", canvas, {0, 500}, {10, 10})->GetTransform();
        line->_showSettings = std::make_shared<LessonTemplate::LineAppearDemoSettings>();
        line->_showSettings->verticalCount = 1;
        line->_showSettings->moveTime = 0.3f;
        // A copy of the object, not of the pointer, made once the count and move time are set. It
        // takes these over, and the delay added next leaves the show settings as they are.
        line->_hideSettings = std::make_shared<LessonTemplate::LineAppearDemoSettings>(*line->_showSettings);
        line->_hideSettings->delayBetweenElementsMove = 0.1f;
        auto* word = o->AddComponent<WordDemo>();
        word->lineAppearDemo = line;
        word->_colorForDemo = {1, 0, 0, 1};
        return word;
    }
    // Adds a complete game for the letter A. `lastLetter` picks which letter of the word is zoomed
    // before the word is read.
    GameMain* Game(bool lastLetter = false)
    {
        auto* game = MakeAsleep<GameMain>("GameMain");
        game->SceneObjectResources = resources;
        game->_letterTypeForGame = LetterType::A;
        game->_character = Presenter();
        game->_wordDemo = Word();
        game->_useLastLetterBeforeWordRead = lastLetter;
        // Gets no animator, so ShowDemo logs an error and finishes at once; the lesson test looks
        // for that message.
        auto* leaving = Make<ObjectDisappearDemo>("ObjectDisappearDemo");
        leaving->LeftRt = Rect(Child("Left", canvas, {-300, 0}, {10, 10}));
        leaving->RightRt = Rect(Child("Right", canvas, {300, 0}, {10, 10}));
        game->_objectDisappearDemo = leaving;
        Wake(game);
        return game;
    }
    // Searches the audio sources in the scene, so it does not matter which of them plays the clip.
    bool Hears(const std::string& name) const
    {
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == name) return true;
        return false;
    }

    engine::SceneObject* canvas = nullptr;
    Layout* layout = nullptr;
    VoiceOver* voice = nullptr;
    std::shared_ptr<SoundsSpec> spec;
    std::shared_ptr<SceneObjectResources> resources;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// Leaves alpha out, which lets a faded letter still be compared by its colour.
bool SameColor(engine::Color a, engine::Color b)
{
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
}

TEST_F(LetterLessonTest, TheLessonShowsTheLettersTheObjectAndReadsTheWordToOneFinish)
{
    // Plays the lesson once for each setting of the flag. The trace names the pass in which a
    // check failed.
    for (bool lastLetter : {false, true}) {
        SCOPED_TRACE(lastLetter ? "the last letter zooms with the letter voice" : "the first letter does");
        auto* game = Game(lastLetter);
        Step();
        ASSERT_TRUE(game->_letterBig);
        EXPECT_EQ(game->_letterBig->MyLetterType(), LetterType::A) << "the blueprint of the scene's letter";
        EXPECT_FALSE(game->_letterBig->GetSceneObject()->ActiveSelf()) << "made hidden";
        EXPECT_FALSE(voice->ShowHintButtonAfterMegaphone);

        ASSERT_TRUE(StepUntil([&] { return Hears("small"); }, 600));
        Step(40);
        auto* big = game->_letterBig.Get();
        auto* small = game->_smallLetter.Get();
        // The small letter's baseline on the capital letter's lower edge: 200 canvas units high
        // capital, mark 40 below the small letter's centre; 100 canvas units are 1.25 world units.
        const float offset = CountOffsetRelativeToBigLetter(*big, *small);
        // In numbers: the capital's lower edge is 100 units or 1.25 below its centre, and the
        // small letter's centre is 40 units or 0.5 above its own mark, which gives -0.75.
        EXPECT_NEAR(offset, -1.25f + 0.5f, 1e-3);
        EXPECT_NEAR(small->GetTransform()->Position().y - big->GetTransform()->Position().y, offset, 1e-3);
        EXPECT_LT(big->GetTransform()->Position().x, small->GetTransform()->Position().x) << "side by side";

        ASSERT_TRUE(StepUntil([&] { return Hears("object_word"); }, 900));
        auto& letters = game->_wordDemo->_letterForWordList;
        ASSERT_EQ(letters.size(), 5u) << "A, p, p, l, e";
        // "Apple" has five letters, so the last one is index 4.
        const std::size_t zoomed = lastLetter ? 4 : 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto c = letters[i]->_myImage->Color();
            // While the word is being read, one letter has the final red and the others still show
            // the default blue.
            EXPECT_TRUE(SameColor(c, i == zoomed ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1})) << i;
            EXPECT_EQ(letters[i]->GetTransform()->Parent()->GetSceneObject()->Name(), "Upper");
        }
        // One baseline: each letter's mark, at its place, at the same height (the marks lie
        // 50, 20, 20, 40 and 30 canvas units below the letters' centres).
        auto markAtPlace = [&](std::size_t i) {
            auto* aligner = engine::SceneObject::Find("aligner_go_" + std::to_string(i));
            EXPECT_TRUE(aligner) << i;
            // Worked out from the aligner and the mark's offset, so a zoomed letter does not
            // change the result. For the first letter the offset is -50 * 0.0125 = -0.625.
            return aligner ? aligner->GetTransform()->Position().y + letters[i]->fakePivot->AnchoredPosition().y * 0.0125f : 0;
        };
        for (std::size_t i = 1; i < letters.size(); ++i) EXPECT_NEAR(markAtPlace(i), markAtPlace(0), 1e-4) << i;
        EXPECT_NEAR(engine::SceneObject::Find("aligner_go_0")->GetTransform()->Position().y,
                    layout->HLGWord->_transList[0]->Position().y, 1e-5)
            << "the first letter's place is its slot";
        // The object is narrowed to the small letter's width, keeping its proportions.
        auto objectSize = game->_objectForLetter->Rt()->GetRect();
        // The width goes from 300 to 100, a third, so the height of 150 becomes 50.
        EXPECT_NEAR(objectSize.width, 100, 1e-3);
        EXPECT_NEAR(objectSize.height, 50, 1e-3);

        ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 900));
        // By the finish the remaining letters have been zoomed too, so the whole word is red.
        for (auto& l : letters) EXPECT_TRUE(SameColor(l->_myImage->Color(), {1, 0, 0, 1})) << "read: " << l->Name();
        // Alpha needs a check of its own, because SameColor does not look at it.
        for (auto& l : letters) EXPECT_NEAR(l->_myImage->Color().a, 0, 1e-3) << "faded: " << l->Name();
        EXPECT_EQ(hub->Count("showRepeat"), 0);
        EXPECT_GE(hub->Count("hideMegafone"), 1);
        EXPECT_TRUE(log->Contains("ObjectDisappearDemo: no animator"));
        // Runs on for a while, so that a second "finish" sent late would be counted.
        Step(60);
        EXPECT_EQ(hub->Count("finish"), 1);
        engine::Object::Destroy(game->GetSceneObject());
        // The next pass counts from zero; with the old entries kept, its wait for "finish" would
        // end at once.
        hub->entries.clear();
        Step();
    }
}

// Checks the size rule by calling CreateAndSetObjectForLetter directly.
TEST_F(LetterLessonTest, AWideObjectIsNarrowedToTheSmallLetterAndANarrowOneKeepsItsSize)
{
    struct Case {
        engine::Vector2 size;
        bool dontAdjust;
        engine::Vector2 expected;
    };
    // Stays asleep, so the lesson does not start and the test alone decides what is created.
    auto* game = MakeAsleep<GameMain>("GameMain");
    game->SceneObjectResources = resources;
    // The small letter is 100 wide. An object of 300 shrinks to it and one of 80 stays, though at
    // 160 it is taller than the letter's 120; the last case shows the flag turning the rule off.
    for (auto c : {Case{{300, 150}, false, {100, 50}}, Case{{80, 160}, false, {80, 160}},
                   Case{{300, 150}, true, {300, 150}}}) {
        resources->_objectForLetterList = {Blueprint<ObjectForLetter>("Object", LetterType::A, c.size)};
        // Has to exist before the object is made, as its width is the limit.
        game->_smallLetter = resources->GetSmallLetterInstance(LetterType::A, layout->CentralCont.Get());
        game->_dontAdjustObjectForLetterSize = c.dontAdjust;
        game->CreateAndSetObjectForLetter({1, 2, 0});
        auto size = game->_objectForLetter->Rt()->GetRect();
        EXPECT_NEAR(size.width, c.expected.x, 1e-3);
        EXPECT_NEAR(size.height, c.expected.y, 1e-3);
        EXPECT_NEAR(game->_objectForLetter->GetTransform()->Position().x, 1, 1e-4);
        EXPECT_FALSE(game->_objectForLetter->GetSceneObject()->ActiveSelf());
    }
}

// Builds words through the word demo alone, with no presenter or lesson around it.
TEST_F(LetterLessonTest, AWordInLowerCaseAndAOneLetterWordFindTheirLetters)
{
    auto* game = MakeAsleep<GameMain>("GameMain");
    game->SceneObjectResources = resources;
    // WordDemo reaches the blueprints through GameMain::Inst(), so a game holding the resources
    // has to be awake.
    Wake(game);
    auto* word = Word();
    Step();
    struct Case {
        std::string word;
        std::vector<LetterType> letters;
    };
    // Covers a lower-case word, a word of one letter, and "a1", whose digit is dropped with a log
    // entry so that one letter remains.
    for (const auto& c : {Case{"apple", {LetterType::A, LetterType::P, LetterType::P, LetterType::L, LetterType::E}},
                          Case{"A", {LetterType::A}}, Case{"a1", {LetterType::A}}}) {
        bool done = false;
        // The callback refers to a local of this turn of the loop, so the turn has to wait for it
        // before going on.
        word->CreateWordDemo(c.word, [&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }, 120)) << c.word;
        ASSERT_EQ(word->_letterForWordList.size(), c.letters.size()) << c.word;
        for (std::size_t i = 0; i < c.letters.size(); ++i)
            EXPECT_EQ(word->_letterForWordList[i]->MyLetterType(), c.letters[i]) << c.word << i;
        if (c.letters.size() == 1) EXPECT_EQ(word->GetFirstLetter(true), word->GetFirstLetter(false)) << c.word;
        else EXPECT_NE(word->GetFirstLetter(true), word->GetFirstLetter(false)) << c.word;
        // The row follows the word's length, so it also has to shrink from five slots to one.
        EXPECT_EQ(layout->HLGWord->_transList.size(), c.letters.size());
        Step();
    }
    EXPECT_TRUE(log->Contains("'1' of the word \"a1\" is no letter A to Z"));
    // The last word began with a small a, yet its letter comes from "WordA" and not "Worda".
    // Comparing just the start of the name allows for anything added to an instance's name.
    EXPECT_EQ(word->_letterForWordList.front()->Name().rfind("WordA", 0), 0u) << "the first from the capital list";
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_1838223d::test

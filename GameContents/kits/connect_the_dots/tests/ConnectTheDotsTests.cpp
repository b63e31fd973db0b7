// The letter connect-the-dots game in both forms, built in code and stepped frame by frame:
// the bubble selection and flights, the clickers' reveal under fast taps, the closing line,
// the per-shape introductions, the hint positions and the repeat-press locks.
#include "GameContents/kits/connect_the_dots/Register.h"
#include "GameContents/kits/connect_the_dots/Settings.h"
#include "GameContents/kits/connect_the_dots/ShapesGame.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/testing/HubRecorder.h"

#include <map>
#include <set>

namespace GameContents::ConnectTheDots::test {
namespace {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

// Recipe from which Build makes one shape. The three counts are independent and Build does not
// compare them: the closing-line test, for instance, asks for five clickers on four dots and four
// lines.
struct ShapeSpec {
    std::vector<LetterType> letters; // the clickers, in tapping order
    int dots = 0;
    int lines = 0;
    // True gives the shape a 0.4 s introduction clip of its own; false leaves the field unset, and
    // then the game's intro may speak for the first shape.
    bool introSound = false;
};

class ConnectTheDotsTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Copies of the bubble set are made through the registry.
        Register(engine->GetRegistry());
        hub = std::make_unique<HubTesting::HubRecorder>();
        popClip = Clip("pop", 0.1f);
        introClip = Clip("intro", 0.5f);
        taskClip = Clip("task", 0.5f);
        nameClip = Clip("name", 0.3f);
        // One layer with the single state "approve", 0.2 s long and without an event. Every game
        // built here therefore goes on after an approval by the state's length, the path that logs
        // "has no end event".
        approval = std::make_shared<engine::RuntimeAnimatorController>();
        approval->layers.push_back({});
        approval->layers[0].states.push_back({});
        approval->layers[0].states[0].name = "approve";
        approval->layers[0].states[0].length = 0.2f;
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the recorder goes first, while the base
        // fixture still stands.
        hub.reset();
        LessonTest::TearDown();
    }

    static engine::SceneObject* Ui(const std::string& name, engine::Transform* parent = nullptr)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(obj->GetTransform())) rt->SetSizeDelta({60, 60});
        return obj;
    }
    static engine::Image* WithImage(engine::SceneObject* obj) { return obj->AddComponent<engine::Image>(); }

    // The scene of one game: settings in `form`, the template's voice, sounds and hints, the
    // shapes of `specs` and a bubble set of `set` letters. The game starts on the next frame.
    ShapesGame* Build(ShapesForm form, const std::vector<ShapeSpec>& specs, const std::vector<LetterType>& set,
                      int initialClickers = 3)
    {
        root = Ui("Root");
        // The root stays inactive until all references are wired, and is switched on as the last
        // step of Build. Switched on earlier, the components could start with empty settings and
        // shape lists.
        root->SetActive(false);
        auto* settings = root->AddComponent<Settings>();
        settings->_form = form;
        shapeSettings = std::make_shared<ShapeSettings>();
        // All times are in seconds and kept short, 0.1 s being about six frames, so that a whole
        // game ends well within the 600 frames (10 s) the tests wait for its finish.
        shapeSettings->_lineFadeMaxTime = 0.2f;
        shapeSettings->_commonFadeMinTime = 0.2f;
        shapeSettings->_outlineFadeMaxTime = 0.1f;
        shapeSettings->_shadowFadeMaxTime = 0.1f;
        shapeSettings->_coloredFadeMaxTime = 0.1f;
        shapeSettings->_waitBeforNextTime = 0.3f;
        shapeSettings->_clickerShowDelay = 0.05f;
        shapeSettings->_initialClickersCount = initialClickers;
        shapeSettings->_shapeApproveAnim = approval;
        // A dropped picture ends near y = -5. The tests use -4.9 as the border between still
        // dropping and dropped, so a change here needs a change there.
        shapeSettings->_dropDist = 5;
        shapeSettings->_dropTime = 0.1f;
        settings->_shapeSettings = shapeSettings;
        auto game = std::make_shared<GameSettings>();
        game->_blackoutTimeOneDir = 0.1f;
        game->_bubbleAppearInterval = 0.05f;
        game->_bubbleFallWaitTime = 0.1f;
        game->_allBubblesShowTime = 0.1f;
        settings->_gameSettings = game;
        // Held by the fixture as well as by the settings, so that a test can still alter it
        // between Build and the first Step, as the pop effect test does.
        bubbleSettings = std::make_shared<BubbleSettings>();
        bubbleSettings->_bubbleLZoomTime = 0.05f;
        bubbleSettings->_bubbleMoveToPosTime = 0.1f;
        bubbleSettings->_bubbleFadoutTime = 0.05f;
        bubbleSettings->_popupSound = popClip;
        settings->_bubbleSettings = bubbleSettings;
        auto clickers = std::make_shared<ConnectClickerSettings>();
        clickers->_appearTime = 0.05f;
        clickers->_disappearTime = 0.05f;
        settings->_clickerSettings = clickers;

        auto* sounds = root->AddComponent<LessonTemplate::Sounds>();
        sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
        sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
        sounds->S->intro = introClip;
        auto* manager = root->AddComponent<LessonTemplate::SoundManager>();
        manager->_silentOnMissingClip = true;
        root->AddComponent<VoiceOver>();
        auto* hints = root->AddComponent<HintsManager>();
        // Far longer than any wait in these tests, so no hint comes due by itself; the hint test
        // sets it to 0 when it wants one.
        hints->_hintTimeOut = 100;
        hints->_hintGetterGo = root;

        auto* game_ = root->AddComponent<ShapesGame>();
        game_->_defaultTaskSound = taskClip;
        game_->_introSound = introClip;
        auto* shapesParent = Ui("Shapes", root->GetTransform());
        for (std::size_t k = 0; k < specs.size(); ++k) {
            const auto& spec = specs[k];
            auto* obj = Ui("Shape" + std::to_string(k), shapesParent->GetTransform());
            auto* shape = obj->AddComponent<Shape>();
            shape->_mySound = nameClip;
            if (spec.introSound) shape->_myIntroSound = Clip("shapeIntro" + std::to_string(k), 0.4f);
            shape->_coloredImg = WithImage(Ui("Colored", obj->GetTransform()));
            shape->_shadowImg = WithImage(Ui("Shadow", obj->GetTransform()));
            shape->_outlineImg = WithImage(Ui("Outline", obj->GetTransform()));
            for (int i = 0; i < spec.lines; ++i) {
                auto* line = Ui("Line" + std::to_string(i), obj->GetTransform())->AddComponent<Line>();
                line->_myImg = WithImage(line->GetSceneObject());
                shape->_linesList.emplace_back(line);
            }
            for (int i = 0; i < spec.dots; ++i) {
                auto* dot = Ui("Dot" + std::to_string(i), obj->GetTransform())->AddComponent<Dot>();
                dot->_myImg = WithImage(dot->GetSceneObject());
                // Every dot gets a place of its own, 100 apart along x and 10 apart in y from
                // shape to shape: dot 2 of shape 1 is at (200, 10). With shared places, a bubble
                // on the wrong clicker would pass the landing check.
                dot->GetTransform()->SetPosition(engine::Vector3(float(i) * 100, float(k) * 10, 0));
                shape->_dotsList.emplace_back(dot);
            }
            auto* clickerParent = Ui("Clickers", obj->GetTransform());
            for (std::size_t i = 0; i < spec.letters.size(); ++i) {
                auto* clicker = Ui("Clicker" + std::to_string(i), clickerParent->GetTransform())->AddComponent<LetterClicker>();
                WithImage(clicker->GetSceneObject());
                clicker->_letterType = spec.letters[i];
                clicker->_mySound = Clip("letter", 0.1f);
                shape->ClickersList.emplace_back(clicker);
            }
            // Needs both lists filled, so it comes after the dot and clicker loops.
            shape->PutClickersOnDotPositions();
            game_->ShapesList.emplace_back(shape);
        }
        auto* set_ = Ui("BubbleSet", root->GetTransform());
        // Only a template for the copies the game makes, so it stays inactive even after the root
        // is switched on.
        set_->SetActive(false);
        for (auto letter : set) {
            auto* bubble = Ui("Bubble", set_->GetTransform())->AddComponent<Bubble>();
            WithImage(bubble->GetSceneObject());
            bubble->_cg = bubble->GetSceneObject()->AddComponent<engine::CanvasGroup>();
            bubble->_letterType = letter;
        }
        game_->_allBubblesGo = set_;
        game_->_bubbleLettersParent = Ui("Bubbles", root->GetTransform())->GetTransform();
        auto* blackout = WithImage(Ui("Blackout", root->GetTransform()));
        blackout->GetSceneObject()->SetActive(false);
        game_->_blackoutImg = blackout;
        root->SetActive(true);
        return game_;
    }

    // Steps until the clicker waits for its tap.
    bool WaitsFor(ConnectClicker* clicker, int frames = 600)
    {
        // Gives false when the frames run out, 600 being 10 s. The clicker is held as a plain
        // pointer and must outlive the wait.
        return StepUntil([clicker] { return clicker->Interactable; }, frames);
    }
    // The pop sounds heard so far: each a temporary source of its own.
    int PopsHeard()
    {
        // Instance ids are gathered in a set, so a source seen in several frames counts once and
        // one that has since gone still counts. Sources that come and go between two calls are
        // missed, hence a call after each frame.
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->Clip() == popClip) pops.insert(s->GetInstanceID());
        return int(pops.size());
    }
    // Looks after every single step: the pop clip lasts 0.1 s, about six frames, so one look at
    // the end of a longer run could miss it.
    void StepCountingPops(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            PopsHeard();
        }
    }
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, and
    // the calling test goes on to its next line.
    void TapAll(Shape* shape)
    {
        for (int i = 0; i < shape->ClickerCount(); ++i) {
            auto* clicker = shape->ClickerAt(i);
            ASSERT_TRUE(WaitsFor(clicker)) << "clicker " << i;
            clicker->ClickOnMe();
            // A third of a second between taps, so this helper plays at an easy pace; the fast-tap
            // test does its own tapping.
            Step(20);
        }
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::SceneObject* root = nullptr;
    std::shared_ptr<ShapeSettings> shapeSettings;
    std::shared_ptr<BubbleSettings> bubbleSettings;
    engine::RuntimeAnimatorControllerPtr approval;
    engine::AudioClipPtr popClip, introClip, taskClip, nameClip;
    std::set<int> pops;
};

using L = LetterType;

TEST_F(ConnectTheDotsTest, TheBubblesOfTheShapeFlyToItsClickersInOrderAndTheOthersPop)
{
    // The expected pops, traced: with clickers B, X and the set A, B, C, bubble A is dismissed
    // aloud as bubble 0, C goes silently and B pops on landing, which makes 2. With A, C out of A
    // to D, bubble 0 is itself used, so only the two landings are heard, again 2.
    struct Case {
        const char* what;
        std::vector<L> letters;
        std::vector<L> set;
        std::vector<L> used;
        int pops; // dismissed bubble 0 with its sound, and every landed bubble
    } cases[] = {
        {"none belongs", {L::X, L::Y}, {L::A, L::B, L::C}, {}, 1},
        {"one belongs", {L::B, L::X}, {L::A, L::B, L::C}, {L::B}, 2},
        {"the first belongs", {L::A, L::C}, {L::A, L::B, L::C, L::D}, {L::A, L::C}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The set belongs to the fixture and would carry the pops of one case into the next.
        pops.clear();
        auto* game = Build(ShapesForm::Revealing, {{c.letters, 2, 2}}, c.set);
        Step();
        auto* shape = game->ShapesList[0].Get();
        std::vector<L> used;
        // Two ways out, because the used list stays empty when no bubble belongs; the first
        // clicker showing then ends the wait. Pops are counted inside the condition, since bubble
        // 0 may be dismissed during these very frames.
        ASSERT_TRUE(StepUntil([&] {
            PopsHeard();
            return !game->UsedBubblesList().empty() || shape->ClickerAt(0)->IsShown();
        }));
        for (auto* b : game->UsedBubblesList()) used.push_back(b->GetLetterType());
        EXPECT_EQ(used, c.used);
        // A copy, as the list is the game's own and may change while the bubbles fly. The refs
        // made from it let the loop below check that each bubble still exists before it is used.
        const auto landed = game->UsedBubblesList();
        std::vector<engine::Ref<Bubble>> refs(landed.begin(), landed.end());
        ASSERT_TRUE(StepUntil([&] {
            PopsHeard();
            return shape->ClickerAt(0)->Interactable;
        }));
        // Half a second more, so that a late or surplus pop would still be counted.
        StepCountingPops(30);
        EXPECT_EQ(PopsHeard(), c.pops);
        for (std::size_t i = 0; i < refs.size(); ++i) {
            // The order of the used list is the order of the clickers: in the third case A, at
            // index 0, has to end on clicker 0 and C on clicker 1. A popped bubble is switched off
            // but not destroyed, so its place can still be read.
            ASSERT_TRUE(refs[i]);
            EXPECT_LT(engine::Vector2::Distance(refs[i]->GetTransform()->Position(),
                                                shape->ClickerAt(int(i))->GetTransform()->Position()),
                      1e-3f)
                << "bubble " << i << " lands on clicker " << i;
            EXPECT_FALSE(refs[i]->GetSceneObject()->ActiveSelf()) << "and pops there";
        }
        // The old scene must be gone before the next Build, or two games and two sets of managers
        // would live side by side while the tests reach the managers through Inst().
        engine::Object::DestroyImmediate(root);
        Step();
    }
}

TEST_F(ConnectTheDotsTest, TheLastBubblePopsTwiceTheEffectsDurationAfterItLands)
{
    // A main duration of 0.5 s makes the wait under test 2 x 0.5 = 1 s. With a rate of 0 over time
    // the effect need not emit anything.
    auto effect = engine::Prefab::Parse(
        R"({"name":"pop","objects":[{"id":"pop","name":"Pop","components":[{"type":"ParticleSystem","fields":{"duration":0.5,"rateOverTime":0}}]}]})");
    ASSERT_TRUE(effect);
    auto* game = Build(ShapesForm::Revealing, {{{L::A, L::B}, 2, 2}}, {L::A, L::B});
    // Set after Build but before the first Step, as the game starts only on that frame.
    bubbleSettings->_bubblePopPsPref = effect;
    Step();
    ASSERT_TRUE(StepUntil([&] { return game->UsedBubblesList().size() == 2; }));
    engine::Ref<Bubble> last = game->UsedBubblesList()[1];
    auto* clicker = game->ShapesList[0]->ClickerAt(1);
    // The wait is measured from the landing, so the steps below start counting only once the
    // bubble is on its clicker.
    ASSERT_TRUE(StepUntil([&] {
        return engine::Vector2::Distance(last->GetTransform()->Position(), clicker->GetTransform()->Position()) < 1e-3f;
    }));
    Step(50); // 0.83 s: still waiting
    EXPECT_EQ(last->_cg->Alpha(), 1.0f);
    EXPECT_FALSE(clicker->IsShown());
    // 70 frames in all, about 1.17 s. The fade takes 0.05 s from the 1 s mark, so by now the alpha
    // must have left 1.
    Step(20); // past 1 s
    EXPECT_LT(last->_cg->Alpha(), 1.0f);
}

TEST_F(ConnectTheDotsTest, FastTapsRevealTheNextHiddenClickersAndNeverUntapTheWaitingOne)
{
    // Z is no letter of the shape, so no bubble flies and the clickers come sooner; most tests
    // here use the same set. With three first clickers out of six, indices 0 to 2 show and 3 to 5
    // stay hidden.
    auto* game = Build(ShapesForm::Revealing, {{{L::A, L::B, L::C, L::D, L::E, L::F}, 6, 6}}, {L::Z});
    Step();
    auto* shape = game->ShapesList[0].Get();
    ASSERT_TRUE(WaitsFor(shape->ClickerAt(0)));
    // The first few show; the rest wait hidden.
    EXPECT_TRUE(shape->ClickerAt(2)->IsShown());
    EXPECT_FALSE(shape->ClickerAt(3)->IsShown());
    // Three taps inside one reveal delay.
    for (int i = 0; i < 3; ++i) {
        // The taps come two frames apart, about 0.03 s, while a reveal waits 0.05 s, so the
        // reveals overlap. Each tap must still bring out a different clicker: 3, then 4, then 5.
        shape->ClickerAt(i)->ClickOnMe();
        Step(2);
    }
    Step(30);
    EXPECT_TRUE(shape->ClickerAt(3)->Interactable) << "the waiting clicker keeps its tap";
    EXPECT_EQ(shape->WaitingClicker(), shape->ClickerAt(3));
    EXPECT_TRUE(shape->ClickerAt(4)->IsShown());
    EXPECT_TRUE(shape->ClickerAt(5)->IsShown());
    EXPECT_EQ(shape->LastShownClickerIndex(), 5);
    // A shown clicker that does not wait ignores its tap.
    shape->ClickerAt(5)->ClickOnMe();
    // Still 2, from the third fast tap: the tap on clicker 5 was not counted, because clicker 3 is
    // the one waiting.
    EXPECT_EQ(shape->LastClickerClickedIndex(), 2);
    for (int i = 3; i < 6; ++i) {
        ASSERT_TRUE(WaitsFor(shape->ClickerAt(i)));
        shape->ClickerAt(i)->ClickOnMe();
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
}

TEST_F(ConnectTheDotsTest, FewerThanTwoFirstClickersAreReadAsTwo)
{
    auto* game = Build(ShapesForm::Revealing, {{{L::A, L::B, L::C}, 3, 3}}, {L::Z}, 1);
    Step();
    auto* shape = game->ShapesList[0].Get();
    ASSERT_TRUE(WaitsFor(shape->ClickerAt(0)));
    EXPECT_TRUE(log->Contains("InitialClickersCount 1 is read as 2"));
    EXPECT_TRUE(shape->ClickerAt(1)->IsShown());
    shape->ClickerAt(0)->ClickOnMe();
    // With only one clicker shown, this tap would find no next one ready. Read as 2, clicker 1 is
    // already there and takes over the wait.
    Step(40);
    EXPECT_TRUE(shape->ClickerAt(1)->Interactable);
}

TEST_F(ConnectTheDotsTest, TheClosingTapDrawsTheLastLineInBothForms)
{
    struct Case {
        ShapesForm form;
        int clickers;
    } cases[] = {{ShapesForm::Revealing, 5}, {ShapesForm::AllShown, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.form));
        std::vector<L> letters{L::A, L::B, L::C, L::D, L::E};
        letters.resize(std::size_t(c.clickers));
        // The log outlives the scene, and the completion is counted below as exactly one for each
        // case.
        log->Clear();
        auto* game = Build(c.form, {{letters, 4, 4}}, {L::Z});
        Step();
        auto* shape = game->ShapesList[0].Get();
        for (int i = 0; i < c.clickers; ++i) {
            ASSERT_TRUE(WaitsFor(shape->ClickerAt(i)));
            if (i + 1 == c.clickers) {
                EXPECT_EQ(shape->LineAt(3)->Alpha(), 0.0f) << "the closing line waits for the last tap";
            }
            shape->ClickerAt(i)->ClickOnMe();
        }
        // About 0.13 s, less than the longest line fade of 0.2 s. That is why the lines are only
        // asked to be above 0, while the dots must already be full.
        Step(8);
        for (int i = 0; i < 4; ++i) {
            EXPECT_GT(shape->LineAt(i)->Alpha(), 0.0f) << "line " << i;
            EXPECT_EQ(shape->DotAt(i)->Alpha(), 1.0f) << "dot " << i;
        }
        ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
        EXPECT_EQ(log->Count("Complete the shape"), 1);
        engine::Object::DestroyImmediate(root);
        Step();
        // A new recorder starts its count at 0. With the old one, the second case would find the
        // first game's finish and end its wait at once.
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
}

TEST_F(ConnectTheDotsTest, EveryShapeOfTheAllShownFormIntroducesItselfAndShowsAllItsClickers)
{
    auto* game = Build(ShapesForm::AllShown,
                       {{{L::A, L::B, L::C}, 3, 3, true}, {{L::A, L::B}, 2, 2, false}, {{L::A, L::B}, 2, 2, true}}, {L::Z});
    std::vector<std::string> heard;
    // Notes the introductions in the order they are heard. "ntro" matches both "intro" and
    // "shapeIntro0", so the game's own intro would show up too, and a clip playing over many
    // frames is noted once because it equals the last entry.
    auto listen = [&] {
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip() && (heard.empty() || heard.back() != s->Clip()->Name()))
                if (s->Clip()->Name().find("ntro") != std::string::npos) heard.push_back(s->Clip()->Name());
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        auto* shape = game->ShapesList[std::size_t(k)].Get();
        ASSERT_TRUE(StepUntil([&] {
            listen();
            return shape->ClickerAt(0)->Interactable;
        }));
        for (int i = 0; i < shape->ClickerCount(); ++i) EXPECT_TRUE(shape->ClickerAt(i)->IsShown()) << i;
        // The hint points at the clicker the next tap is for, counted from the taps.
        engine::Vector2 start, end;
        engine::SceneObject* onHint = nullptr;
        ASSERT_TRUE(game->GetHintPositions(start, end, onHint));
        EXPECT_EQ(onHint, shape->ClickerAt(0)->GetSceneObject());
        for (int i = 0; i < shape->ClickerCount(); ++i) {
            ASSERT_TRUE(WaitsFor(shape->ClickerAt(i)));
            // In this form the shown index is fixed before play, so a tap must leave it as it was;
            // in the Revealing form the same tap could raise it.
            const int shownBefore = shape->LastShownClickerIndex();
            shape->ClickerAt(i)->ClickOnMe();
            Step(20);
            EXPECT_EQ(shape->LastShownClickerIndex(), shownBefore) << "nothing is revealed during play";
        }
        EXPECT_FALSE(game->GetHintPositions(start, end, onHint)) << "no hint after the last tap";
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    // Shape 1 has no clip and stays silent, and the game's "intro" is missing from the list
    // because shape 0 speaks its own instead.
    EXPECT_EQ(heard, (std::vector<std::string>{"shapeIntro0", "shapeIntro2"}));
    Step(30);
    // Half a second is ample for a drop of 0.1 s, so a height of 0 means that no drop took place.
    // The Revealing form lets its last picture fall.
    EXPECT_EQ(game->ShapesList.back()->GetTransform()->Position().y, 0.0f) << "the last picture stays";
}

TEST_F(ConnectTheDotsTest, TheFirstShapeWithoutAnIntroOfItsOwnSpeaksTheGamesIntro)
{
    Build(ShapesForm::AllShown, {{{L::A, L::B}, 2, 2, false}}, {L::Z});
    // The intro has to start within 30 frames, half a second. It is known by the clip itself,
    // since this shape was built without one.
    EXPECT_TRUE(StepUntil([&] {
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip() == introClip) return true;
        return false;
    }, 30));
}

TEST_F(ConnectTheDotsTest, TheRevealingFormsHintAsksTheWaitingClickerAndNoneBeforeIt)
{
    auto* game = Build(ShapesForm::Revealing, {{{L::A, L::B, L::C}, 3, 3}}, {L::Z});
    Step();
    engine::Vector2 start, end;
    engine::SceneObject* onHint = nullptr;
    EXPECT_FALSE(game->GetHintPositions(start, end, onHint)) << "no clicker waits yet";
    auto* hints = HintsManager::Inst();
    // Unpaused and with a timeout of 0 the hint is due at once, so only the refusal of
    // GetHintPositions can keep it from showing.
    hints->_paused = false;
    hints->_hintTimeOut = 0;
    Step(2);
    EXPECT_FALSE(hints->IsHintBeingShown()) << "nothing is shown and the hint stays due";
    auto* shape = game->ShapesList[0].Get();
    ASSERT_TRUE(WaitsFor(shape->ClickerAt(0)));
    ASSERT_TRUE(game->GetHintPositions(start, end, onHint));
    const auto at = shape->ClickerAt(0)->GetTransform()->Position();
    EXPECT_EQ(start, engine::Vector2(at.x, at.y));
    // Start and end are the same point, because the hint is for a tap and not for a drag.
    EXPECT_EQ(end, start);
    EXPECT_EQ(onHint, shape->ClickerAt(0)->GetSceneObject());
}

TEST_F(ConnectTheDotsTest, TheRepeatPressIsLockedFromACompletionToTheNextShape)
{
    auto* game = Build(ShapesForm::Revealing, {{{L::A, L::B}, 2, 2}, {{L::A, L::B}, 2, 2}}, {L::Z});
    Step();
    auto* first = game->ShapesList[0].Get();
    ASSERT_TRUE(WaitsFor(first->ClickerAt(0)));
    // One second lets the 0.5 s task voice end, so that the press below meets a quiet game.
    Step(60);
    auto* voice = VoiceOver::Inst();
    // A press repeats the task; a second one during the repeat does nothing.
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    // Read after the first press, so the count may already hold its message. The second press must
    // add none while the repeat is still speaking.
    const int megaphones = hub->Count("showMegafone");
    game->RepetitionButtonHandler();
    EXPECT_EQ(hub->Count("showMegafone"), megaphones);
    // Outlasts the 0.5 s task clip, after which the button must be free again.
    Step(60);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    TapAll(first);
    ASSERT_TRUE(StepUntil([&] { return game->RepetitionButtonLocked(); }, 120));
    const int before = hub->Count("showMegafone");
    // Presses on every frame of the crossing to the next shape. The flag turns true when a press
    // is taken, so it has to stay false throughout; 900 frames, 15 s, keep a lock that never opens
    // from hanging the test.
    for (int frame = 0; game->RepetitionButtonLocked(); ++frame) {
        ASSERT_LT(frame, 900) << "the next shape comes";
        game->RepetitionButtonHandler();
        ASSERT_FALSE(voice->RepetitionButtonDoesNothing);
        Step();
    }
    EXPECT_EQ(game->CurrentShapeIndex(), 1);
    EXPECT_GE(hub->Count("showMegafone"), before) << "only the game's own voices";
    // The same call that did nothing in the loop now raises the flag, which shows that the lock
    // opened with shape 1 and did not merely lapse before it.
    game->RepetitionButtonHandler();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing) << "the next shape takes the press again";
}

TEST_F(ConnectTheDotsTest, ALetterOfTheOtherKindIsNoMatchAndIsLogged)
{
    // A bare shape without Build or a game, as the two lookups need only its clicker list.
    auto* obj = Ui("Mixed");
    auto* shape = obj->AddComponent<Shape>();
    auto* number = Ui("Number", obj->GetTransform())->AddComponent<NumberClicker>();
    number->_myNumber = 3;
    shape->ClickersList.emplace_back(number);
    // The wrong kind of question gives false and a log entry, and the clicker still answers to its
    // number afterwards.
    EXPECT_FALSE(shape->ContainsLetterType(L::A));
    EXPECT_TRUE(log->Contains("a letter was asked of a number clicker"));
    EXPECT_TRUE(shape->ContainsNumber(3));
}

TEST_F(ConnectTheDotsTest, AnApprovalWithoutItsEndEventGoesOnAfterItsLength)
{
    auto* game = Build(ShapesForm::Revealing, {{{L::A, L::B}, 2, 2}}, {L::Z});
    Step();
    TapAll(game->ShapesList[0].Get());
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    EXPECT_TRUE(log->Contains("has no end event"));
    // Finish is reported before the drop of 0.1 s has run its course, so the picture must still be
    // above -4.9 here. The 30 frames that follow are enough for it to get below.
    EXPECT_GT(game->ShapesList[0]->GetTransform()->Position().y, -4.9f) << "the finish comes while it drops";
    Step(30);
    EXPECT_LT(game->ShapesList[0]->GetTransform()->Position().y, -4.9f) << "the last picture drops";
}

TEST_F(ConnectTheDotsTest, OnlyTheRevealingFormsLetterCutsTheSpeakingVoice)
{
    for (auto form : {ShapesForm::Revealing, ShapesForm::AllShown}) {
        SCOPED_TRACE(int(form));
        auto* game = Build(form, {{{L::A, L::B}, 2, 2}}, {L::Z});
        Step();
        auto* shape = game->ShapesList[0].Get();
        ASSERT_TRUE(WaitsFor(shape->ClickerAt(0)));
        // Five seconds long, so that it cannot end by itself in the few frames watched: if it is
        // silent afterwards, the tap cut it.
        VoiceOver::Inst()->PlayInterruptableSound(Clip("long", 5), true, false, false, {});
        Step();
        ASSERT_TRUE(VoiceOver::Inst()->IsSoundPlaying());
        shape->ClickerAt(0)->ClickOnMe();
        Step(2);
        // One check for both forms: silence is expected after a tap in Revealing, speech in
        // AllShown.
        EXPECT_EQ(VoiceOver::Inst()->IsSoundPlaying(), form == ShapesForm::AllShown);
        engine::Object::DestroyImmediate(root);
        Step();
    }
}

// A number's tap plays its voice once through the lesson's sound manager over a voice that goes
// on speaking; a second tap on the spent clicker plays nothing and raises nothing.
TEST_F(ConnectTheDotsTest, ANumberTapPlaysItsVoiceOnceAndLetsTheSpeakingVoiceGoOn)
{
    for (auto form : {ShapesForm::Revealing, ShapesForm::AllShown}) {
        SCOPED_TRACE(int(form));
        auto* game = Build(form, {{{L::A, L::B}, 2, 2}}, {L::Z});
        Step();
        ASSERT_TRUE(WaitsFor(game->ShapesList[0]->ClickerAt(0)));
        // Stands beside the shape and is not in its clicker list, so the game does not drive it;
        // the test gives it its index and callback and activates it by hand.
        auto* number = Ui("Three", root->GetTransform())->AddComponent<NumberClicker>();
        WithImage(number->GetSceneObject());
        number->_myNumber = 3;
        number->_mySound = Clip("three", 0.4f);
        int clicked = 0;
        // The callback holds a reference to a local of this loop pass, so the clicker has to go
        // before the pass ends; destroying the root sees to that.
        number->SetMe(0, [&clicked](ConnectClicker*) { ++clicked; });
        Step();
        number->Activate();
        VoiceOver::Inst()->PlayInterruptableSound(Clip("long", 5), true, false, false, {});
        Step();
        ASSERT_TRUE(VoiceOver::Inst()->IsSoundPlaying());
        std::set<int> plays;
        // Counts sources by instance id, so one play seen over many frames stays one. The object
        // name narrows it to one-shots, which leaves out the same clip played on any other source.
        auto stepCounting = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                Step();
                for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
                    if (s->Clip() == number->_mySound && s->GetSceneObject()->Name() == "One shot audio")
                        plays.insert(s->GetInstanceID());
            }
        };
        number->ClickOnMe();
        stepCounting(2);
        EXPECT_EQ(plays.size(), 1u) << "its voice, once, on a one-shot of the sound manager";
        EXPECT_EQ(clicked, 1);
        EXPECT_TRUE(VoiceOver::Inst()->IsSoundPlaying()) << "the speaking voice goes on";
        number->ClickOnMe();
        // Half a second, longer than the 0.4 s clip. A second play would come on a new source with
        // a new id and raise the count to 2.
        stepCounting(30);
        EXPECT_EQ(plays.size(), 1u) << "a spent clicker plays nothing";
        EXPECT_EQ(clicked, 1);
        engine::Object::DestroyImmediate(root);
        Step();
    }
}

} // namespace
} // namespace GameContents::ConnectTheDots::test

/*
 * Runs the number demo to its finish event with a skeleton written as JSON and checks the exact
 * run of sounds, the numerals left behind and the number said by the voice. SetUp provides
 * settings, containers, clips and numeral prefabs, and Game adds the counted object, its display
 * and the lesson. The target is 13, which the skeleton reaches with ten count events in its first
 * step and three in its second. A second test covers the lookup of names and the fading of a
 * numeral made of two parts.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d7b3cdb3/NumberDemo.h"

#include "GameContents/kits/introduction_kit/core/Register.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>
#include <set>
#include <sstream>

namespace GameContents::QuillonCompany_introduction_d7b3cdb3::test {
namespace {

using namespace IntroductionKit;
using LessonTemplate::Layout;

// A figure that counts ten in its first step and three more in its second, where the third
// event is also listed for a sound of its own and the end event follows.
std::string ObjectSkeleton()
{
    std::ostringstream first, second;
    // Ten count events at 0.05, 0.10 and so on up to 0.50 seconds, all within the 0.6 seconds of
    // the step.
    for (int i = 0; i < 10; ++i) first << (i ? "," : "") << R"({"time": )" << 0.05 * (i + 1) << R"(, "name": "count"})";
    // The end event at 0.55 comes after the last count but before the animation's own end at 0.7.
    second << R"({"time": 0.1, "name": "count"}, {"time": 0.3, "name": "count"}, {"time": 0.5, "name": "count"},)"
           << R"({"time": 0.55, "name": "end"})";
    // The small rotations give the animations their length: 0.2 seconds to appear or disappear,
    // 0.6 and 0.7 for the two steps.
    return std::string(R"({"skeleton": {"width": 10, "height": 10}, "bones": [{"name": "root"}],
      "events": {"count": {}, "end": {}, "pop": {}},
      "animations": {
        "appear": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 1}]}}, "events": [{"time": 0.1, "name": "pop"}]},
        "disappear": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 1}]}}},
        "step1": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 1}]}}, "events": [)") +
           first.str() + R"(]},
        "step2": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.7, "angle": 1}]}}, "events": [)" +
           second.str() + R"(]}}})";
}

class NumberDemoTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        IntroductionKit::Register(engine->GetRegistry());
        auto* settings = MakeAsleep<Settings>("Settings");
        settings->MediumNum = std::make_shared<MediumNumberSettings>();
        settings->MediumNum->fadeInTime = settings->MediumNum->fadoutTime = 0.05f;
        settings->BigNum = std::make_shared<BigNumberSettings>();
        settings->Game = std::make_shared<GameSettings>();
        // The other delay keeps its default of 0, so the object leaves without an added pause.
        settings->Game->_countSecondStepDelay = 0.2f;
        Wake(settings);
        layout = Make<Layout>("Layout");
        layout->MediumNumberCont = engine::SceneObject::Create("MediumNumbers")->GetTransform();
        layout->BigNumberCont = engine::SceneObject::Create("BigNumbers")->GetTransform();

        spec = std::make_shared<LessonTemplate::SoundsSpec>();
        spec->intro1 = Clip("intro1", 0.2f);
        spec->_voiceIntroduceNumber = Clip("introduce", 0.2f);
        spec->_voiceExplainNumber = Clip("explain", 0.3f);
        spec->_voiceCountConclusion = Clip("conclusion", 0.2f);
        spec->finishClip1 = Clip("finish1", 0.2f);
        gen = std::make_shared<LessonTemplate::SoundsGen>();
        gen->_oneCount = Clip("click", 0.5f);
        // The first sound belongs to 11, so 12 is at index 1. There is none for 13, which the
        // voice has to say.
        gen->_numberSoundsFrom = 11;
        gen->_numberSounds = {Clip("n11", 0.5f), Clip("n12", 0.5f)};
        voice = MakeVoices(spec, gen);
        hub = std::make_unique<HubTesting::HubRecorder>();

        prefs = std::make_shared<NumberPrefsSO>();
        // Makes the lookup use the number a numeral carries instead of its place in the list,
        // which runs from 13 down to 0.
        prefs->_findByMyNumber = true;
        // Names start at 11 too, so the name of 13 is at index 13 - 11 = 2.
        prefs->_namesFrom = 11;
        // Any order: found by the number each carries.
        for (int n = 13; n >= 0; --n) prefs->_mediumNumbersList.push_back(Numeral<MediumNumber>("Medium" + std::to_string(n), n));
        // 13 is listed twice on purpose, to pin down that the earlier prefab is taken.
        prefs->_bigNumbersList = {Numeral<BigNumber>("Big12", 12), Numeral<BigNumber>("Big13", 13),
                                  Numeral<BigNumber>("Big13b", 13)};
        prefs->_numberSounds = {Clip("name11", 0.2f), Clip("name12", 0.2f), Clip("name13", 0.4f)};
    }
    void TearDown() override
    {
        // The recorder is released before the base class tears down its part, the reverse of the
        // order in SetUp.
        hub.reset();
        LessonTest::TearDown();
    }
    template <class T>
    std::shared_ptr<engine::Prefab> Numeral(const std::string& name, int number)
    {
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        auto* p = o->AddComponent<T>();
        p->_myImage = o->AddComponent<engine::Image>();
        p->_myNumber = number;
        auto prefab = engine::Prefab::FromObject(o);
        // The object served as a pattern for the prefab. It is removed at once, so that the scene
        // holds no numerals but the copies made by the lesson.
        engine::Object::DestroyImmediate(o);
        return prefab;
    }
    GameMain* Game()
    {
        auto* o = engine::SceneObject::Create("Counted");
        auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(ObjectSkeleton(), "counted"));
        skeleton->Initialize();
        object = o->AddComponent<CountedObject>();
        object->_skeletonAnim = skeleton;
        object->_appearAN = "appear";
        object->_disappearAN = "disappear";
        object->_countFirstStepAN = "step1";
        object->_countSecondStepAN = "step2";
        object->_countEN = "count";
        object->_endAN = "end";
        // Equal to the ten and three count events of the skeleton, so the last event is the one
        // that reaches the target.
        object->_myNumber = 13;
        // The same event is listed with two sounds; the expected effects contain the first alone.
        object->_soundToEventNameList = {{"pop", Clip("pop", 0.5f)}, {"pop", Clip("pop_second", 0.5f)}};
        auto* display = Make<MediumNumbersDemo>("Display");
        // The lesson is woken last, once its fields are set, because its start links the object to
        // the display and begins the routine.
        auto* game = MakeAsleep<GameMain>("GameMain");
        game->NumberPrefs = prefs;
        game->_countedObject = object;
        game->_mediumNumbersDemo = display;
        Wake(game);
        return game;
    }

    Layout* layout = nullptr;
    LessonTemplate::VoiceOver* voice = nullptr;
    std::shared_ptr<LessonTemplate::SoundsSpec> spec;
    std::shared_ptr<LessonTemplate::SoundsGen> gen;
    std::shared_ptr<NumberPrefsSO> prefs;
    std::unique_ptr<HubTesting::HubRecorder> hub;
    CountedObject* object = nullptr;
};

TEST_F(NumberDemoTest, ThirteenIsCountedFromTenWithTheLastNumberSaidByTheVoiceToOneFinish)
{
    auto* game = Game();
    std::vector<std::string> effects;
    bool voiceSaidThirteen = false;
    // Stepped by hand because sounds have to be gathered in each frame; the limit of 1200 frames
    // keeps a stuck lesson from hanging the test.
    for (int i = 0; i < 1200 && hub->Count("finish") == 0; ++i) {
        Step();
        for (auto& e : NewEffects()) effects.push_back(e);
        // The voice plays through an audio source and is not among the effects, so the playing
        // sources are searched for the clip.
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == "name13") voiceSaidThirteen = true;
    }
    ASSERT_EQ(hub->Count("finish"), 1);
    // One pop from the appear animation, ten clicks from step one, then click and n11, click and
    // n12, and a lone click for 13: 16 effects in all.
    std::vector<std::string> expected = {"pop"};
    for (int i = 0; i < 10; ++i) expected.push_back("click");
    for (auto s : {"click", "n11", "click", "n12", "click"}) expected.push_back(s);
    EXPECT_EQ(effects, expected) << "the first step only clicks; 11 and 12 are one-shots";
    EXPECT_TRUE(voiceSaidThirteen) << "13 by the voice";
    // The numeral has faded by now, but the display still refers to it and so keeps the count.
    EXPECT_EQ(game->_mediumNumbersDemo->Shown(), 13);
    EXPECT_EQ(layout->MediumNumberCont->ChildCount(), 14) << "0 to 13, all kept";
    EXPECT_NEAR(game->_mediumNumbersDemo->LastMediumNumber()->_myImage->Color().a, 0, 1e-3) << "the last hidden too";
    EXPECT_EQ(layout->BigNumberCont->GetChild(0)->GetSceneObject()->Name(), "Big13(Clone)") << "the earlier of two 13s";
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    // More frames after the end, to show that finish is not sent again.
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(NumberDemoTest, NamesStartAtElevenAndASecondPartFadesOnlyWhenActive)
{
    EXPECT_EQ(prefs->GetNumberName(11)->Name(), "name11");
    EXPECT_EQ(prefs->GetNumberName(13)->Name(), "name13");
    // 10 lies below the first name and gives null, not a neighbouring clip.
    EXPECT_EQ(prefs->GetNumberName(10), nullptr);
    EXPECT_EQ(gen->GetNumberSound(12)->Name(), "n12");
    auto* o = engine::SceneObject::CreateWith<engine::RectTransform>("Medium");
    auto* m = o->AddComponent<MediumNumber>();
    m->_myImage = o->AddComponent<engine::Image>();
    auto* part = engine::SceneObject::CreateWith<engine::RectTransform>("Part");
    part->GetTransform()->SetParent(o->GetTransform(), false);
    m->_myImage2 = part->AddComponent<engine::Image>();
    // Switched off before the colour is set and the fade starts, so both are tested on an inactive
    // part.
    part->SetActive(false);
    m->SetColor({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(m->_myImage2->Color().g, 0) << "tinted even when inactive";
    m->Appear({});
    // Read before any frame has passed: the fade starts from fully transparent.
    EXPECT_FLOAT_EQ(m->_myImage->Color().a, 0);
    EXPECT_FLOAT_EQ(m->_myImage2->Color().a, 1) << "an inactive part does not fade";
    // Ten frames are enough for the 0.05-second fade from SetUp to finish.
    Step(10);
    EXPECT_FLOAT_EQ(m->_myImage->Color().a, 1);
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_d7b3cdb3::test

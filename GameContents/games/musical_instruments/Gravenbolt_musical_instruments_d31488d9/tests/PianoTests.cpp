// The piano with drifting notes in a scene made in code: a touched key sounds its note and
// flashes once while its picture stays; a finger sliding along the keys sounds each; the
// background notes set off one at a time every 2.5 s to 4 s while one is free, cross in 12 s
// and come back to the queue.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/BgTunesRunner.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/Piano.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d31488d9/Register.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_d31488d9::test {
namespace {

class NotesPianoTest : public InstrumentKit::test::InstrumentModuleScene<&kTypePrefix, &Register> {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        canvas = MakeCanvas();
    }
    // Three keys 200 px wide across the screen's middle, each with a flash skeleton.
    void MakePiano()
    {
        auto* root = SleepingRoot(canvas);
        piano = root->AddComponent<Piano>();
        for (int i = 0; i < 3; ++i) {
            auto* obj = Ui("Key" + std::to_string(i), root->GetTransform(), {-200.0f + 200.0f * float(i), 0}, {200, 300});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::AudioSource>();
            piano->tuneButtons.emplace_back(Made<PianoTuneButton>("PianoTuneButton", *obj));
            piano->keyDefStates.push_back(SpriteOf("key" + std::to_string(i)));
            piano->sounds.push_back(Clip("note" + std::to_string(i), 2));
            auto* flash = MakeHand("Flash" + std::to_string(i));
            flash->SetRaycastTarget(false);
            piano->visualFX.emplace_back(flash);
        }
        auto* hint = MakeHint<HintTapController>(root->GetTransform());
        hint->targetPositions = {piano->tuneButtons[0]->GetTransform()};
        piano->hintTapController = hint;
        root->SetActive(true);
        Step(1, kDt);
    }
    static std::string Playing(engine::SkeletonGraphic* skeleton)
    {
        auto entry = skeleton->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "none";
    }

    engine::Transform* canvas = nullptr;
    Piano* piano = nullptr;
};

TEST_F(NotesPianoTest, ATouchSoundsTheKeyAndFlashesItOnceWhileItsPictureStays)
{
    MakePiano();
    auto* key = piano->tuneButtons[1].Get();
    EXPECT_EQ(key->keyImage->GetSprite(), piano->keyDefStates[1]);
    engine::InputSimulator::TouchDown(1, {800, 500});
    Step(1, kDt);
    EXPECT_EQ(key->keyImage->GetSprite(), piano->keyDefStates[1]) << "the same picture when touched";
    EXPECT_TRUE(key->audioSource->IsPlaying());
    EXPECT_EQ(key->audioSource->Clip(), piano->sounds[1]);
    EXPECT_EQ(Playing(piano->visualFX[1].Get()), "tap");
    EXPECT_FALSE(piano->visualFX[1]->GetAnimationState()->GetCurrent(0)->Loop());
    EXPECT_EQ(Playing(piano->visualFX[0].Get()), "none");
    engine::InputSimulator::TouchMove(1, {1000, 500});
    Step(1, kDt);
    engine::InputSimulator::TouchMove(1, {600, 500});
    Step(1, kDt);
    engine::InputSimulator::TouchUp(1);
    for (auto& k : piano->tuneButtons) EXPECT_TRUE(k->audioSource->IsPlaying()) << "the slide sounded every key";
    EXPECT_EQ(Playing(piano->visualFX[0].Get()), "tap");
    EXPECT_EQ(Playing(piano->visualFX[2].Get()), "tap");
}

TEST_F(NotesPianoTest, BackgroundNotesSetOffWhileOneIsFreeAndComeBackAfterTheirCrossing)
{
    auto* bg = Ui("Background", canvas, {}, {1000, 600});
    bg->SetActive(false);
    auto* runner = Made<BgTunesRunner>("BgTunesRunner", *bg);
    runner->bgImageTr = static_cast<engine::RectTransform*>(bg->GetTransform());
    std::vector<engine::RectTransform*> notes;
    for (int i = 0; i < 2; ++i) {
        notes.push_back(static_cast<engine::RectTransform*>(Ui("Note" + std::to_string(i), bg->GetTransform(), {}, {50, 80})->GetTransform()));
        runner->bgTunes.emplace_back(notes.back());
    }
    bg->SetActive(true);
    Step(1, kDt);
    EXPECT_EQ(runner->leftDownPos, (engine::Vector2{-550, -300}));
    EXPECT_EQ(runner->rightTopPos, (engine::Vector2{550, 300}));
    auto moving = [&](int i) { return notes[size_t(i)]->AnchoredPosition().x < 549.0f; };
    // Times the second note set off, and the first again.
    float t = kDt, secondAt = -1, againAt = -1;
    bool firstGone = false;
    for (; t < 30; t += kDt) {
        const float before = notes[0]->AnchoredPosition().x;
        Step(1, kDt);
        if (secondAt < 0 && moving(1)) secondAt = t;
        EXPECT_GE(notes[0]->AnchoredPosition().y, -300);
        EXPECT_LE(notes[0]->AnchoredPosition().y, 300);
        if (notes[0]->AnchoredPosition().x <= -549.9f) firstGone = true;
        if (firstGone && notes[0]->AnchoredPosition().x > before) {
            againAt = t;
            break;
        }
    }
    EXPECT_TRUE(moving(1));
    EXPECT_GE(secondAt, 2.5f);
    EXPECT_LE(secondAt, 4.25f);
    EXPECT_TRUE(firstGone) << "the first note reached the left edge";
    // Back in the queue after 12 s, it waits for the next try: one pause after the last one.
    EXPECT_GE(againAt, 12.0f);
    EXPECT_LE(againAt, 12.0f + 4.0f + 4.25f);
    EXPECT_LE(runner->queue.size(), 1u) << "the first back is the first to go again";
}

// A flash list shorter than the keys, and a runner without notes: said, and nothing read past
// an end.
TEST_F(NotesPianoTest, MissingFlashesAndNotesAreSaid)
{
    MakePiano();
    piano->visualFX.pop_back();
    engine::InputSimulator::TouchDown(1, {1000, 500});
    Step(1, kDt);
    engine::InputSimulator::TouchUp(1);
    EXPECT_TRUE(piano->tuneButtons[2]->audioSource->IsPlaying()) << "the key still sounds";
    EXPECT_TRUE(log->Contains("[Piano] no flash for key 2"));

    auto* bg = Ui("Background", canvas, {}, {1000, 600});
    bg->SetActive(false);
    auto* runner = Made<BgTunesRunner>("BgTunesRunner", *bg);
    runner->bgImageTr = static_cast<engine::RectTransform*>(bg->GetTransform());
    bg->SetActive(true);
    Step(40, kDt);
    EXPECT_TRUE(log->Contains("[BgTunesRunner] no background or no notes"));
    EXPECT_TRUE(runner->queue.empty());
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_d31488d9::test

/*
 * Runs the letter lesson as a chain of coroutines. Start creates both letters hidden and starts
 * MainCrtn, which plays the intro, drives the steps in order and hands over to FinishCrtn;
 * SmallLetterDemoCrtn runs beside it for one step. The steps are joined by shared flags: a voice
 * line or an animation sets its flag from a completion callback, and a loop looks at the flags
 * once a frame. Where a piece is absent, its flag has to be set directly, or the loop would wait
 * for good.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/GameMain.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_introduction_1838223d {

using IntroductionKit::Emotion;
using LessonTemplate::Layout;
using LessonTemplate::RectList;
using LessonTemplate::Sounds;
using LessonTemplate::SoundManager;
using LessonTemplate::VoiceOver;

using namespace IntroductionKit::Steps;

namespace {

// Takes a pointer to a SoundsGen getter, so the null checks on the sound holder are written once.
// The clip is null when the holder or its G is absent.
engine::AudioClipPtr GenClip(const engine::AudioClipPtr& (LessonTemplate::SoundsGen::*get)() const)
{
    auto* sounds = Sounds::Inst();
    return sounds && sounds->G ? (sounds->G.get()->*get)() : nullptr;
}

// A slot that is out of range or empty is logged and gives the zero vector, so the caller still
// gets a position and the lesson carries on.
engine::Vector3 SlotPosition(LessonTemplate::HLGHelper* row, int index)
{
    if (!row || index >= int(row->_transList.size()) || !row->_transList[std::size_t(index)]) {
        engine::Log::Error("GameMain: the main row has no slot " + std::to_string(index));
        return {};
    }
    return row->_transList[std::size_t(index)]->Position();
}
} // namespace

// Takes the capital's position as its centre, so half its height leads to the lower edge; the
// small letter's pivot offset is then subtracted. With a world height of 4 and a pivot at -0.5 the
// result is -2 + 0.5 = -1.5. Callers add it to a y coordinate, so a negative value means lower.
float CountOffsetRelativeToBigLetter(LetterBig& big, LetterSmall& small)
{
    auto* layout = Layout::Inst();
    if (!layout || !layout->CanvasRt || !big.Rt()) return 0;
    // Rect sizes and anchored positions are in canvas units, while the result is added to world
    // positions.
    auto toWorld = [&](float y) {
        return LessonTemplate::ExtensionMethods::CanvasToWorldDist(*layout->CanvasRt, {0, y}, layout->MainCamera.Get()).y;
    };
    const float p = toWorld(small.fakePivot ? small.fakePivot->AnchoredPosition().y : 0.0f);
    const float h = toWorld(big.Rt()->GetRect().height);
    return -h / 2 - p;
}

// The letters and _sounds must be in place before the routine runs: without both letters MainCrtn
// goes straight to its end, and the voice lines are looked up in _sounds.
void GameMain::Start()
{
    InitializeStuff();
    CreateBigLetterForGame();
    CreateSmallLetterForGame();
    auto* sounds = Sounds::Inst();
    _sounds = sounds ? sounds->S : nullptr;
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    StartRoutine(MainCrtn());
}

void GameMain::InitializeStuff()
{
    auto* settings = Settings::Inst();
    Se = settings ? settings->Game : nullptr;
}

// The instance stays inactive until its Appear turns it on, which keeps it out of sight during the
// greeting. Without resources or a layout _letterBig is left unset, and MainCrtn tests for that.
void GameMain::CreateBigLetterForGame()
{
    auto* layout = Layout::Inst();
    if (!SceneObjectResources || !layout) return;
    _letterBig = SceneObjectResources->GetBigLetterInstance(_letterTypeForGame, layout->CentralCont.Get());
    if (_letterBig) _letterBig->GetSceneObject()->SetActive(false);
}

void GameMain::CreateSmallLetterForGame()
{
    auto* layout = Layout::Inst();
    if (!SceneObjectResources || !layout) return;
    _smallLetter = SceneObjectResources->GetSmallLetterInstance(_letterTypeForGame, layout->CentralCont.Get());
    if (_smallLetter) _smallLetter->GetSceneObject()->SetActive(false);
}

// The object is created only when its step comes, because its place is a row slot read at that
// moment. It stays inactive until Appear, so the move and the resize are not seen.
void GameMain::CreateAndSetObjectForLetter(engine::Vector3 position)
{
    auto* layout = Layout::Inst();
    if (!SceneObjectResources || !layout) return;
    _objectForLetter = SceneObjectResources->GetObjectForLetterInstance(_letterTypeForGame, layout->CentralCont.Get());
    if (!_objectForLetter) return;
    _objectForLetter->GetSceneObject()->SetActive(false);
    _objectForLetter->GetTransform()->SetPosition(position);
    AdjustObjectForLetter();
}

// Shrinks the object to the small letter's width and keeps its proportions; it never enlarges. An
// object of 300 by 200 beside a letter 150 wide gets k = 0.5 and becomes 150 by 100.
void GameMain::AdjustObjectForLetter()
{
    if (_dontAdjustObjectForLetterSize || !_objectForLetter || !_smallLetter) return;
    auto* layout = Layout::Inst();
    auto* hlg = layout && layout->HLGMain ? layout->HLGMain->HLG() : nullptr;
    const float g = hlg ? hlg->Spacing() : 0.0f;
    auto* rt = _objectForLetter->Rt();
    const auto size = rt->GetRect();
    const float w = size.width, s = _smallLetter->Rt()->GetRect().width;
    // The spacing stands on both sides, so the size changes only when the object is wider than the
    // letter. The test for w <= 0 also protects the division below.
    if (w <= 0 || !(w / 2 + g > s / 2 + g)) return;
    const float k = s / w;
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w * k);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.height * k);
}

// Not a coroutine itself: it looks up the three clips and returns the kit's routine for MainCrtn
// to await.
engine::Routine GameMain::IntroCrtn()
{
    auto intro = [this](int i) { return _sounds ? _sounds->GetIntroSound(i) : nullptr; };
    return IntroToCorner(_character, intro(0), intro(1), intro(2), Emotion::Hearts, Emotion::Question, CornerMove::Move);
}

engine::Routine GameMain::MainCrtn()
{
    co_await IntroCrtn();
    auto* layout = Layout::Inst();
    auto* mainRow = layout ? layout->HLGMain.Get() : nullptr;
    engine::Ref<IntroductionKit::Character> character = _character;
    engine::Ref<LetterBig> big = _letterBig;
    // Even without its pieces the lesson must reach FinishCrtn, since that is where the finish
    // event is raised.
    if (!big || !_smallLetter || !mainRow) {
        engine::Log::Error("GameMain: no capital or small letter, or no main row; the lesson goes to its end");
        StartRoutine(FinishCrtn());
        co_return;
    }
    // Named, not a braced list: GCC 12 cannot keep a list's array across the wait.
    LessonTemplate::RectList letters{big->Rt()};
    co_await mainRow->SetElementsFrameLongCrtn(std::move(letters), true, true, {});
    mainRow->PositionElementsToSlots({big->Rt()}, false);

    // The callbacks hold the flags by value as shared handles. Voice and fade may end in either
    // order; the loop leaves only when busy is false and voiceDone is true.
    auto voiceDone = NewFlag();
    auto busy = NewFlag(true);
    if (character) character->Talk(0);
    PlayVoice(_sounds ? _sounds->voieLettercapital : nullptr, true, [voiceDone, character] {
        *voiceDone = true;
        if (character) character->SetIdle();
    });
    big->Appear(Set(busy, false));
    while (*busy || !*voiceDone) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1.0f};

    *busy = true;
    *voiceDone = false;
    // With no character nothing would clear busy, hence the direct reset.
    if (character) character->HideFromCorner(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};

    PlayVoice(_sounds ? _sounds->voiceLetterSmall : nullptr, true, [voiceDone, character] {
        *voiceDone = true;
        if (character) character->SetIdle();
    });
    // Started, not awaited, so the small letter comes in while the voice line plays and the
    // capital darkens. The loop below watches the voice line only.
    StartRoutine(SmallLetterDemoCrtn());
    big->Blackout({});
    while (!*voiceDone) co_await engine::NextFrame{};

    *voiceDone = false;
    auto objectShown = NewFlag();
    *busy = true;
    big->ApperWithBlackoutCancelling(Set(busy, false));
    PlayVoice(_sounds ? _sounds->voiceLetterForObject : nullptr, true, Set(voiceDone));
    while (*busy) co_await engine::NextFrame{};

    // Slot 1 is where the small letter was moved, so the object takes its place as it fades out.
    // The resize reads the small letter's width, so that letter must still exist here.
    CreateAndSetObjectForLetter(SlotPosition(mainRow, 1));
    if (_smallLetter) _smallLetter->Fade({});
    if (_objectForLetter) _objectForLetter->Appear(Set(objectShown));
    else *objectShown = true;
    if (_wordDemo && _objectForLetter) _wordDemo->CreateWordDemo(_objectForLetter->MyWord(), {});
    while (!*voiceDone || !*objectShown) co_await engine::NextFrame{};

    // The letter's sound is played twice, with one zoom per pass. A pass ends only when both sound
    // and zoom are done, so the second zoom starts from the letter's resting scale.
    for (int time = 0; time < 2; ++time) {
        auto zoomed = NewFlag();
        *voiceDone = false;
        PlayVoice(_sounds ? _sounds->voiceLetter : nullptr, false, Set(voiceDone));
        auto* letter = _wordDemo ? _wordDemo->GetFirstLetter(_useLastLetterBeforeWordRead) : nullptr;
        if (letter) letter->Zoom(Set(zoomed));
        else *zoomed = true;
        while (!*zoomed || !*voiceDone) co_await engine::NextFrame{};
    }

    auto wordShown = NewFlag();
    *voiceDone = false;
    if (_wordDemo) _wordDemo->ShowLetterDemo(Set(wordShown));
    else *wordShown = true;
    PlayVoice(_sounds ? _sounds->voiceObject : nullptr, false, Set(voiceDone));
    while (!*wordShown || !*voiceDone) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.5f};

    if (auto* manager = SoundManager::Inst()) manager->PlaySingle(GenClip(&LessonTemplate::SoundsGen::FinishSound));
    // The letters start to hide here, but the flag is not checked until the loop after ShowDemo,
    // so the big pieces can begin to leave while the word is still going.
    auto wordHidden = NewFlag();
    if (_wordDemo) _wordDemo->HideLetters(Set(wordHidden));
    else *wordHidden = true;
    co_await engine::WaitForSeconds{0.5f};

    auto left = NewFlag();
    if (_objectDisappearDemo)
        _objectDisappearDemo->ShowDemo(big->GetTransform(), _objectForLetter ? _objectForLetter->GetTransform() : nullptr,
                                       Set(left));
    else *left = true;
    while (!*left || !*wordHidden) co_await engine::NextFrame{};
    StartRoutine(FinishCrtn());
}

// The small letter starts at the capital's x, lowered by the offset, and the two then move apart
// to slots 0 and 1.
engine::Routine GameMain::SmallLetterDemoCrtn()
{
    auto busy = NewFlag(true);
    auto* layout = Layout::Inst();
    auto* mainRow = layout ? layout->HLGMain.Get() : nullptr;
    engine::Ref<LetterBig> big = _letterBig;
    engine::Ref<LetterSmall> small = _smallLetter;
    if (!big || !small || !mainRow) co_return;
    const float offset = CountOffsetRelativeToBigLetter(*big, *small);
    auto bigAt = big->GetTransform()->Position();
    small->GetTransform()->SetPosition({bigAt.x, bigAt.y + offset, bigAt.z});
    LessonTemplate::RectList letters{big->Rt(), small->Rt()};
    co_await mainRow->SetElementsFrameLongCrtn(std::move(letters), true, false, {});
    // Frames have passed during the wait, so both references are tested again before use.
    if (!big || !small) co_return;
    small->Appear({});
    if (auto* manager = SoundManager::Inst())
        manager->PlaySingle(GenClip(&LessonTemplate::SoundsGen::AppearSmallLetter));
    const float time = Se ? Se->MainLettersMoveApartTime() : 0.0f;
    const auto ease = Se ? Se->MainLettersMoveApartEase() : engine::Ease::Unset;
    engine::DOMove(big->GetTransform(), SlotPosition(mainRow, 0), time).SetEase(ease);
    // Slots are read after the row has taken both letters. The offset is added again to keep the
    // small letter on the same line as at its start: slot y 1 with offset -1.5 gives -0.5.
    auto slot1 = SlotPosition(mainRow, 1);
    engine::DOMove(small->GetTransform(), {slot1.x, slot1.y + offset, slot1.z}, time).SetEase(ease).OnComplete(Set(busy, false));
    while (*busy) co_await engine::NextFrame{};
}

// The finish event comes last, after the goodbye and a half-second pause, so the closing is not
// cut short.
engine::Routine GameMain::FinishCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    co_await GoodbyeInCenter(character, _sounds, Emotion::Stars, Emotion::Hearts, Emotion::Greetings);
    if (character) character->SetIdle();
    co_await engine::WaitForSeconds{0.5f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillonCompany_introduction_1838223d

/*
 * Runs a matching round in three stages: a narrated introduction, a task phase in which picture
 * cards are dragged onto number cards, and a closing voice with a fanfare. CardGame::Start parks
 * the cards and launches GameStartCotask, which presents them in turn, shuffles the pictures and
 * only then opens pointer input. From there the events of the drag component drive play: the
 * PictureCard handlers play sounds and, after a correct snap, pass the pair to
 * CardGame::SetAnswer, which counts it and calls EndGame on the last one. The routine, the
 * handlers and SetAnswer share one hint timer, so a pause made in one place is often ended in
 * another.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_24750a89/NumbersGame.h"

#include "GameContents/kits/flash_cards_base/InteractionSettings.h"
#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuillonCompany_flash_cards_24750a89 {

using FlashCardsBase::MIS;
using FlashCardsBase::SIS;
using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

namespace {
HintsManager* Hints() { return HintsManager::Inst(); }
// Without a manager the result is an empty clip, and callers go on with it as they would with a
// real one, both for playing and for timing their waits.
engine::AudioClipPtr Common(ECommonSound type)
{
    auto* manager = CSManager::Inst();
    if (!manager) {
        engine::Log::Error(std::string("CSManager: no manager for the sound ") + CommonSoundName(type));
        return {};
    }
    return manager->GetSoundByEnum(type);
}
void PlayThroughManager(const engine::AudioClipPtr& clip)
{
    if (auto* manager = LessonTemplate::SoundManager::instance()) manager->PlaySound(clip);
}
// Needs a non-null manager. It neither pauses nor unpauses: OnSelectHandler pauses before calling
// it, and the end of the zoom in CardGame::SetAnswer unpauses after it.
void HintToZeroNotReady(HintsManager* hints)
{
    hints->ResetHintTimer();
    hints->_hintIsReady = false;
}
} // namespace

// The names serve the log lines. A value outside the enum falls through to the question mark, and
// a new enumerator needs its own case here or it is logged that way too.
const char* CommonSoundName(ECommonSound type)
{
    switch (type) {
    case ECommonSound::Approve: return "Approve";
    case ECommonSound::Disaprove: return "Disaprove";
    case ECommonSound::Select: return "Select";
    case ECommonSound::Intro: return "Intro";
    case ECommonSound::PutCard: return "PutCard";
    case ECommonSound::Task: return "Task";
    case ECommonSound::End: return "End";
    case ECommonSound::Fanfars: return "Fanfars";
    }
    return "?";
}

engine::AudioClipPtr CSManager::GetSoundByEnum(ECommonSound type) const
{
    for (const auto& entry : CSL)
        if (entry.TypeE() == type) return entry.Clip();
    engine::Log::Error(std::string("Sound of this type not added to system! (") + CommonSoundName(type) + ")");
    return {};
}

// --- NumberCard ---

void NumberCard::Highlight()
{
    auto* settings = SIS::Instance();
    if (auto* image = _highlightImage.Get(); image && settings)
        engine::DOFade(image, settings->_highlightedAlpha, settings->_highlightTime);
}

// Fades over the same _highlightTime as Highlight. GameStartCotask counts on this when it takes
// that time off the picture's voice.
void NumberCard::Unhighlight()
{
    auto* settings = SIS::Instance();
    if (auto* image = _highlightImage.Get(); image && settings)
        engine::DOFade(image, settings->_unhighlightedAlpha, settings->_highlightTime);
}

engine::SceneObject* NumberCard::MySceneObject() const { return GetSceneObject(); }

engine::Vector2 NumberCard::SnapPosition() const
{
    const auto p = GetTransform()->Position();
    return {p.x, p.y};
}

// --- PictureCard ---

engine::SceneObject* PictureCard::MySceneObject() const { return GetSceneObject(); }

// The cast also turns a null target, or one that is not a NumberCard, into a plain mismatch. The
// second argument is ignored because the card compares its own number.
bool PictureCard::CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable*)
{
    auto* number = dynamic_cast<NumberCard*>(ca);
    return number && number->GetNumberType() == _numberType;
}

void PictureCard::Start()
{
    // A reference that is already set wins; the component on the same object is only the fallback.
    if (!InMo) InMo = GetComponent<LessonTemplate::InteractorMovable>();
    auto* inMo = InMo.Get();
    if (!inMo) {
        engine::Log::Error("PictureCard " + GetSceneObject()->Name() + ": no InteractorMovable; the card cannot be dragged");
        return;
    }
    // The drag's times and eases are the scene's MIS.
    auto se = std::make_shared<LessonTemplate::InteractableMovableSettings>();
    // Without a MIS in the scene the freshly made settings keep their own defaults, and the card
    // can still be dragged.
    if (auto* mis = MIS::Inst()) {
        se->_initialPositionTime = mis->_initalPositioningTime;
        se->_initialPosEase = mis->_returnEase;
        se->_moveToPosSpeed = mis->_returnSpeed;
        se->_moveToPosEase = mis->_returnEase;
        se->_snapTime = mis->_snapTime;
        se->_snapEase = mis->_snapEase;
    }
    // The card is passed twice because it is both the thing being checked and the comparer that
    // decides the match.
    inMo->Initialize(this, this, se);
    inMo->OnSelect.Add(this, &PictureCard::OnSelectHandler);
    inMo->OnBeginSnap.Add(this, &PictureCard::OnBeginSnapHandler);
    inMo->OnEndSnap.Add(this, &PictureCard::OnEndSnapHandler);
    inMo->OnMovedToInitialPosition.Add(this, &PictureCard::OnEndMoveToPositionHandler);
    // Set only once all four handlers are attached, so OnDestroy removes nothing when Start never
    // ran or returned early for want of a mover.
    _subscribed = true;
}

void PictureCard::OnDestroy()
{
    auto* inMo = InMo.Get();
    if (!_subscribed || !inMo) return;
    inMo->OnSelect.Remove(this, &PictureCard::OnSelectHandler);
    inMo->OnBeginSnap.Remove(this, &PictureCard::OnBeginSnapHandler);
    inMo->OnEndSnap.Remove(this, &PictureCard::OnEndSnapHandler);
    inMo->OnMovedToInitialPosition.Remove(this, &PictureCard::OnEndMoveToPositionHandler);
    _subscribed = false;
}

// Picking a card up stops the hint timer and starts its count afresh. Before the task voice has
// ended the timer is still paused from CardGame::Start, so there is nothing to do.
void PictureCard::OnSelectHandler()
{
    auto* game = CardGame::Inst();
    auto* hints = Hints();
    if (!game || !game->TaskSoundPlayed || !hints) return;
    hints->PauseHintTimer();
    HintToZeroNotReady(hints);
}

// Sounds at the start of the snap, while the card is still moving; the approval and the counting
// wait for OnEndSnapHandler.
void PictureCard::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    PlayThroughManager(Common(isCorrect ? ECommonSound::PutCard : ECommonSound::Disaprove));
}

void PictureCard::OnEndSnapHandler(LessonTemplate::ICheckableAgainst* c, bool isTrue)
{
    auto* game = CardGame::Inst();
    if (!isTrue) {
        // A refused card gives the timer back only after the task voice; until then
        // GameStartCotask decides when hints begin.
        if (game && game->TaskSoundPlayed)
            if (auto* hints = Hints()) hints->UnpauseHintTimer();
        return;
    }
    // After a right answer the timer stays paused until the zoom in CardGame::SetAnswer has
    // finished, and for good if it was the last answer.
    if (auto* hints = Hints()) {
        hints->HideHintBeingShown();
        hints->PauseHintTimer();
    }
    PlayThroughManager(Common(ECommonSound::Approve));
    // A number card gone while the card flew to it leaves the card where it landed.
    if (auto* number = dynamic_cast<NumberCard*>(c)) SetAnswer(number);
}

// Counterpart of OnSelectHandler: a card that has returned to its place lets the hint timer run
// again.
void PictureCard::OnEndMoveToPositionHandler()
{
    auto* game = CardGame::Inst();
    if (game && game->TaskSoundPlayed)
        if (auto* hints = Hints()) hints->UnpauseHintTimer();
}

void PictureCard::SetAnswer(NumberCard* c)
{
    engine::Log::Info("set answer");
    // As a child of the number card, the picture shrinks and disappears with it when
    // CardGame::SetAnswer scales the number to zero and deactivates it.
    GetTransform()->SetParent(c->GetTransform(), true);
    if (auto* game = CardGame::Inst()) game->SetAnswer(this, c);
}

// --- CardGame ---

void CardGame::SetRaycaster(bool on)
{
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(on);
}

// Input and hints are shut off first, and the canvas is updated before any grid cell's position is
// read. Both Initialize methods must come before the routine, which moves the cards from the
// places they set.
void CardGame::Start()
{
    ListenToRepeat();
    SetRaycaster(false);
    if (auto* hints = Hints()) hints->PauseHintTimer();
    engine::Canvas::ForceUpdateCanvases();
    InitializePictures();
    InitializeNumbers();
    StartRoutine(GameStartCotask());
}

engine::Transform* CardGame::PictureCell(int i) const
{
    auto* grid = _picturesGrid.Get();
    if (!grid) return nullptr;
    // Cells are filled row by row: with a width of 3, card 5 gets column 2, row 1. The lower bound
    // of 1 keeps an empty grid from causing a division by zero.
    const int w = std::max(grid->Width(), 1);
    return grid->GetGridRtOn(i % w, i / w);
}

void CardGame::InitializePictures()
{
    auto* layout = Layout::Inst();
    const float y = layout && layout->BottomInstRt ? layout->BottomInstRt->Position().y : 0.0f;
    for (size_t i = 0; i < PictureCards.size(); ++i) {
        auto* card = PictureCards[i].Get();
        auto* cell = dynamic_cast<engine::RectTransform*>(PictureCell(int(i)));
        if (!card || !cell) {
            engine::Log::Error("CardGame: picture card " + std::to_string(i) + " has no card or no cell; skipped");
            continue;
        }
        // The card takes its x from the cell and its y from the bottom start point, so it waits
        // straight below its place. With a cell at x 560 and a start point at y -200 it waits at
        // (560, -200). Without a start point y is 0.
        card->GetTransform()->SetPosition({cell->Position().x, y, 0});
        if (auto* inMo = card->InMo.Get()) {
            inMo->MyBasePosRt = cell;
            // Stays off until GameStartCotask has shuffled the cards, in addition to the disabled
            // raycaster.
            inMo->SetInteractable(false);
        }
    }
}

// Mirrors InitializePictures with the top start point, but skips a missing card or cell without a
// log line. The number demo in GameStartCotask then brings the cards in.
void CardGame::InitializeNumbers()
{
    auto* layout = Layout::Inst();
    auto* grid = _numbersGrid.Get();
    const float y = layout && layout->TopInstRt ? layout->TopInstRt->Position().y : 0.0f;
    const int w = grid ? std::max(grid->Width(), 1) : 1;
    for (size_t i = 0; i < NumberCards.size(); ++i) {
        auto* card = NumberCards[i].Get();
        auto* cell = grid ? grid->GetGridRtOn(int(i) % w, int(i) / w) : nullptr;
        if (card && cell) card->GetTransform()->SetPosition({cell->Position().x, y, 0});
    }
}

engine::Routine CardGame::GameStartCotask()
{
    auto* sis = SIS::Instance();
    if (auto* demo = _numbersDemo.Get()) {
        // Settings already present on the demo are kept; only the move time and ease are
        // overwritten, and only when SIS exists.
        if (!demo->Se) demo->Se = std::make_shared<LessonTemplate::SettingsLineAppearDemo>();
        if (sis) {
            demo->Se->SetMoveTime(sis->_appearTime);
            demo->Se->SetMoveEase(sis->_appearEase);
        }
        std::vector<engine::Transform*> list;
        for (auto& n : NumberCards)
            if (n) list.push_back(n->GetTransform());
        auto* layout = Layout::Inst();
        demo->ShowDemo(list, layout ? layout->TopInstRt.Get() : nullptr, {});
    }
    GameEventManager::TriggerShowIconMegafone();
    const auto intro = Common(ECommonSound::Intro);
    PlayThroughManager(intro);
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};

    for (size_t i = 0; i < NumberCards.size(); ++i) {
        // A Ref rather than a raw pointer, because the card may be destroyed during the wait; it
        // is tested again before the fade back.
        engine::Ref<NumberCard> number = NumberCards[i];
        if (!number) continue;
        number->Highlight();
        PlayThroughManager(number->MySound());
        co_await engine::WaitForSeconds{engine::ClipSeconds(number->MySound())};
        if (number) number->Unhighlight();
    }

    const float highlight = sis ? sis->_highlightTime : 0.0f;
    for (size_t i = 0; i < PictureCards.size(); ++i) {
        engine::Ref<PictureCard> picture = PictureCards[i];
        // Pairing is by index, not by number type, so both lists must be in matching order for the
        // right number to light up. A picture beyond the end of the number list is shown without
        // one.
        engine::Ref<NumberCard> number = i < NumberCards.size() ? NumberCards[i] : engine::Ref<NumberCard>{};
        if (!picture) continue;
        if (auto* inMo = picture->InMo.Get()) inMo->MoveOnMyInitialPosition();
        PlayThroughManager(picture->MySound());
        if (number) number->Highlight();
        // The fade back overlaps the end of the voice: a 1.0 s clip and a 0.3 s highlight wait 0.7
        // s and then 0.3 s, 1.0 s in all. A 0.2 s clip would give -0.1 s, so the first wait is
        // clamped to 0 and the step lasts 0.3 s.
        co_await engine::WaitForSeconds{std::max(0.0f, engine::ClipSeconds(picture->MySound()) - highlight)};
        if (number) number->Unhighlight();
        co_await engine::WaitForSeconds{highlight};
    }

    co_await engine::WaitForSeconds{0.8f};

    const auto task = Common(ECommonSound::Task);
    if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(task, true, false, false, {});
    // Reorders the member list itself, so from here on an index says which cell a picture has and
    // no longer which number it belongs to. It has to come after the paired introduction above.
    LessonTemplate::ExtensionMethods::Shuffle(PictureCards);
    for (size_t i = 0; i < PictureCards.size(); ++i) {
        auto* card = PictureCards[i].Get();
        auto* cell = dynamic_cast<engine::RectTransform*>(PictureCell(int(i)));
        auto* inMo = card ? card->InMo.Get() : nullptr;
        if (!inMo || !cell) continue;
        // The new cell must be set before the move, which is meant to take the card to its
        // shuffled place.
        inMo->MyBasePosRt = cell;
        inMo->SetInteractable(true);
        inMo->MoveOnMyPosition();
    }
    // Cards can be dragged while the task voice is still playing. That is why the handlers test
    // TaskSoundPlayed before they touch the hint timer.
    SetRaycaster(true);
    co_await engine::WaitForSeconds{engine::ClipSeconds(task)};

    TaskSoundPlayed = true;
    GameEventManager::TriggerShowButtonRepetition();
    // A card picked up during the voice may still be held. The timer then stays paused, and the
    // handlers release it once the card has been refused, has returned or has been answered.
    const bool held = std::any_of(PictureCards.begin(), PictureCards.end(), [](const engine::Ref<PictureCard>& c) {
        return c && c->InMo && c->InMo->IsBeingHold();
    });
    if (!held)
        if (auto* hints = Hints()) hints->UnpauseHintTimer();
}

void CardGame::SetAnswer(PictureCard* pc, NumberCard* nc)
{
    if (auto* hints = Hints()) hints->PauseHintTimer();
    // The index starts at -1, so with three pictures the answers give 0, 1 and 2, and 2 >= 3 - 1
    // marks the last.
    ++_correctAnswerIndex;
    if (_correctAnswerPsPref)
        if (auto* burst = _correctAnswerPsPref->Instantiate()) {
            burst->GetTransform()->SetPosition(pc->GetTransform()->Position());
            burst->SetActive(true);
        }
    const bool last = _correctAnswerIndex >= int(PictureCards.size()) - 1;
    // The delay equals the two zoom steps below: at 0.25 s a side the closing voice starts after
    // 0.5 s, when the card has vanished.
    if (last) EndGame(2 * _zoomOneSideTime);
    nc->SetIsDone(true);
    auto* t = nc->GetTransform();
    engine::Ref<NumberCard> number = nc;
    auto sequence = engine::Tweens::Sequence();
    // The target is worked out now from the current scale: scale 1 with a factor of 1.2 grows to
    // 1.2 and then shrinks to 0.
    sequence.Append(engine::DOScale(t, t->LocalScale() * _zoomCorrectAnswer, _zoomOneSideTime).SetEase(engine::Ease::InSine));
    sequence.Append(engine::DOScale(t, 0.0f, _zoomOneSideTime));
    // The number card stays active, and so eligible for GetHintPositions, until this runs; hints
    // remain paused for the same span. After the last answer the timer is left alone so that no
    // hint starts during the ending.
    sequence.AppendCallback([number, last] {
        if (!last)
            if (auto* hints = Hints()) {
                HintToZeroNotReady(hints);
                hints->UnpauseHintTimer();
            }
        if (auto* n = number.Get()) n->GetSceneObject()->SetActive(false);
    });
}

// Locks the repeat button at once, then plays the closing voice after the delay and the fanfare
// after that voice. Finish is triggered as the fanfare starts, without waiting for it to end. The
// delayed calls capture nothing and look up their managers when they run, so they don't depend on
// this object still existing.
void CardGame::EndGame(float delay)
{
    RepetitionButtonLocked = true;
    if (auto* hints = Hints()) hints->PauseHintTimer();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    engine::Tweens::DelayedCall(delay, [] {
        const auto end = Common(ECommonSound::End);
        if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(end, true, false, false, {});
        engine::Tweens::DelayedCall(engine::ClipSeconds(end), [] {
            const auto fanfare = Common(ECommonSound::Fanfars);
            if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(fanfare, false, false, false, {});
            GameEventManager::TriggerFinish();
        }, false);
    }, false);
}

void CardGame::OnRepetitionClickHandler() { FlashCardsBase::PressRepetition(RepetitionButtonLocked); }

// Only the first number card still active is considered. With One answered and hidden, the hint
// leads from a picture of Two to the number Two, starting where the picture is now. Among several
// fitting pictures the first in the shuffled order is taken. The positions are written only when
// the result is true.
bool CardGame::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    for (auto& n : NumberCards) {
        auto* number = n.Get();
        if (!number || !number->GetSceneObject()->ActiveSelf()) continue;
        for (auto& p : PictureCards)
            if (p && p->GetNumberType() == number->GetNumberType()) {
                const auto s = p->GetTransform()->Position();
                const auto e = number->GetTransform()->Position();
                startPos = {s.x, s.y};
                endPos = {e.x, e.y};
                return true;
            }
        // No picture card for the first number in play: no hint.
        return false;
    }
    return false;
}

} // namespace GameContents::QuillonCompany_flash_cards_24750a89

#include "GameContents/kits/phonics/Letters.h"

#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/phonics/GeneralSounds.h"
#include "GameContents/kits/phonics/LetterGame.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace GameContents::Phonics {

using LessonTemplate::HintsManager;
using LessonTemplate::SoundManager;

namespace {

engine::Vector2 XY(engine::Vector3 p) { return {p.x, p.y}; }

// The flip sound of the card's flipper as each flip begins.
void WireFlipSounds(LessonTemplate::CardFlipper* flipper)
{
    if (!flipper) return;
    engine::Ref<LessonTemplate::CardFlipper> f = flipper;
    auto play = [f] {
        if (f) SoundManager::Play(f->FlipSound());
    };
    flipper->OnBeginFlipOnFront = play;
    flipper->OnBeginFlipOnBack = play;
}

LessonTemplate::CardFlipper* FlipperOf(const engine::Behaviour& card, const engine::Ref<LessonTemplate::CardFlipper>& set)
{
    if (set) return set.Get();
    return card.GetSceneObject()->GetComponent<LessonTemplate::CardFlipper>();
}

} // namespace

// --- LetterCard ---

engine::Vector2 LetterCard::SnapPosition() const { return XY(GetTransform()->Position()); }

LessonTemplate::IFlipper* LetterCard::Flipper() const { return FlipperOf(*this, _flipper); }

// --- LetterStill ---

void LetterStill::Start()
{
    if (auto* s = Settings::Inst()) Se = s->LSSettings;
    if (_button) _button->OnClick().AddListener(this, &LetterStill::PlaySoundOnClick);
    WireFlipSounds(FlipperOf(*this, _flipper));
}

engine::Transform* LetterStill::FrontFace() const
{
    auto* flipper = FlipperOf(*this, _flipper);
    if (flipper && flipper->FrontImg()) return flipper->FrontImg()->GetTransform();
    return GetTransform();
}

void LetterStill::SetFlipper(LessonTemplate::IFlipper*) { throw std::logic_error("LetterStill: the flipper is not set from outside"); }

void LetterStill::PlaySoundOnClick()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimer();
    StartRoutine(PlayMySoundCrtn());
}

engine::Routine LetterStill::PlayMySoundCrtn()
{
    if (_mySoundIsPlaying) co_return;
    _mySoundIsPlaying = true;
    SoundManager::Play(myPhoneticSound);
    co_await engine::WaitForSeconds{engine::ClipSeconds(myPhoneticSound)};
    _mySoundIsPlaying = false;
}

void LetterStill::Highlight(Callback callback)
{
    const float time = Se ? Se->_highlightTime : 0.0f;
    const float mult = Se ? Se->_highlightScaleMult : 1.0f;
    auto seq = engine::Sequence::Create();
    seq.Append(engine::DOScale(GetTransform(), mult, time * 0.5f));
    seq.Append(engine::DOScale(GetTransform(), 1.0f, time * 0.5f));
    seq.SetEase(Se ? Se->_hihlightEase : engine::Ease::Unset);
    seq.OnComplete([callback] {
        if (callback) callback();
    });
}

// --- LetterQuestion ---

void LetterQuestion::Start()
{
    if (_button) _button->OnClick().AddListener(this, &LetterQuestion::PlaySoundOnClick);
    WireFlipSounds(FlipperOf(*this, _flipper));
}

void LetterQuestion::SetFlipper(LessonTemplate::IFlipper*) { throw std::logic_error("LetterQuestion: the flipper is not set from outside"); }

void LetterQuestion::PlaySoundOnClick() { SoundManager::Play(myPhoneticSound); }

// --- LetterMovable ---

void LetterMovable::Awake()
{
    InMo = GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
    RegisterMethod("AppearAnimationFinished", [this] { AppearAnimationFinished(); });
}

void LetterMovable::OnDestroy()
{
    if (_subscribed && InMo) LessonTemplate::WirePieceHandlers(*InMo, this, false);
}

void LetterMovable::Inialize(LessonTemplate::ISnapMatchComparer* comparer)
{
    auto* settings = Settings::Inst();
    if (!InMo) InMo = GetSceneObject()->GetComponent<LessonTemplate::InteractorMovable>();
    if (!InMo) {
        engine::Log::Error("LetterMovable: " + GetSceneObject()->Name() + " has no InteractorMovable");
        return;
    }
    InMo->Initialize(this, comparer, settings ? settings->InMoSettings : nullptr);
    Se = settings ? settings->LMSettings : nullptr;
    if (!_subscribed) LessonTemplate::WirePieceHandlers(*InMo, this, true);
    _subscribed = true;
}

void LetterMovable::Activate(Callback callback)
{
    GetSceneObject()->SetActive(true);
    _appearFinishCallback = std::move(callback);
    auto* animator = GetSceneObject()->GetComponent<engine::Animator>();
    if (!animator || !Se || !Se->_appearAnimCntr) {
        // Without an appear animation the choice is there at once.
        AppearAnimationFinished();
        return;
    }
    animator->SetRuntimeAnimatorController(Se->_appearAnimCntr);
    animator->SetEnabled(true);
}

void LetterMovable::AppearAnimationFinished()
{
    if (auto* animator = GetSceneObject()->GetComponent<engine::Animator>()) {
        auto* settings = Settings::Inst();
        if (settings && settings->InMoSettings) animator->SetRuntimeAnimatorController(settings->InMoSettings->_incorrectAnimContr);
        animator->SetEnabled(false);
    }
    if (auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({0, 0});
    }
    if (auto* game = LetterGame::Inst()) GetTransform()->SetParent(game->AskForLMParent(), true);
    auto callback = std::move(_appearFinishCallback);
    _appearFinishCallback = nullptr;
    if (callback) callback();
}

engine::Routine LetterMovable::PlayMySoundCrtn()
{
    if (_mySoundIsPlaying) co_return;
    _mySoundIsPlaying = true;
    SoundManager::Play(myPhoneticSound);
    co_await engine::WaitForSeconds{engine::ClipSeconds(myPhoneticSound)};
    _mySoundIsPlaying = false;
}

namespace {
bool WholeWord()
{
    auto* game = LetterGame::Inst();
    return game && game->_form == PhonicsForm::WholeWord;
}
} // namespace

void LetterMovable::OnSeletHandler()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    PlayGeneral(&LessonTemplate::SoundsGen::_select);
    // The whole-word form's letters say nothing when picked up.
    if (!WholeWord()) StartRoutine(PlayMySoundCrtn());
    const float scale = Se ? Se->_selectScale : 1.0f;
    const float time = Se ? Se->_selectTime : 0.0f;
    const auto ease = Se ? Se->_selectEase : engine::Ease::Unset;
    engine::Ref<LetterMovable> self = this;
    engine::DOScale(GetTransform(), scale, time * 0.5f).SetEase(ease).OnComplete([self, time, ease] {
        if (self) engine::DOScale(self->GetTransform(), 1.0f, time).SetEase(ease);
    });
}

void LetterMovable::OnBeginMoveToInitialPositionHandler()
{
    auto* game = LetterGame::Inst();
    if (WholeWord()) {
        if (game && game->IntroSoundPlayed())
            if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
        return;
    }
    if (game) game->SetUserInteraction(true);
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

void LetterMovable::OnMovedToInitialPositionHandler()
{
    if (!WholeWord()) return;
    if (auto* game = LetterGame::Inst()) game->SetUserInteraction(true);
}

void LetterMovable::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect)
{
    if (auto* game = LetterGame::Inst()) game->SetUserInteraction(false);
    if (WholeWord()) {
        // Taken at once, so that no other letter can match the card meanwhile.
        if (isCorrect && ca) ca->SetIsDone(true);
        return;
    }
    if (isCorrect) PlayGeneral(&LessonTemplate::SoundsGen::_objectPut);
}

void LetterMovable::OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect)
{
    if (WholeWord()) {
        auto* game = LetterGame::Inst();
        if (game && !game->IsLastAnswerIfDone()) {
            game->SetUserInteraction(true);
            if (game->IntroSoundPlayed())
                if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
        }
        if (!isCorrect) {
            PlayGeneral(&LessonTemplate::SoundsGen::_disapprove);
            return;
        }
        if (auto* hints = HintsManager::Inst()) hints->HideHintBeingShown();
        if (game) game->CheckInterruptRepetitionOnCorrect();
        auto* card = dynamic_cast<LetterStill*>(ca);
        if (card) {
            GetTransform()->SetParent(card->FrontFace(), true);
            GetTransform()->SetAsLastSibling();
        }
        GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        StartRoutine(PlaceOnCardCrtn(card));
        return;
    }
    if (!isCorrect) {
        PlayGeneral(&LessonTemplate::SoundsGen::_disapprove);
        return;
    }
    auto* game = LetterGame::Inst();
    if (game) game->SetUserInteraction(true);
    if (auto* hints = HintsManager::Inst()) hints->HideHintBeingShown();
    auto* question = dynamic_cast<LetterQuestion*>(ca);
    if (question && question->FrontImg) {
        GetTransform()->SetParent(question->FrontImg->GetTransform(), true);
        GetTransform()->SetAsLastSibling();
    }
    if (game) game->CorrectAnswerFound(question, this);
}

engine::Routine LetterMovable::PlaceOnCardCrtn(LetterStill* card)
{
    engine::Ref<LetterStill> keep = card;
    SoundManager::Play(_mySound);
    co_await engine::WaitForSeconds{engine::ClipSeconds(_mySound)};
    if (auto* game = LetterGame::Inst()) game->CorrectAnswerFound(keep.Get());
}

// --- Dashable ---

void Dashable::Start()
{
    if (auto* s = Settings::Inst()) Se = s->DashableSettings;
    if (_iconImage) _iconImage->SetColor(_inactiveColor);
}

void Dashable::ColorToActive()
{
    if (!Se)
        if (auto* s = Settings::Inst()) Se = s->DashableSettings;
    if (!_iconImage) return;
    engine::DOColor(_iconImage.Get(), _activeColor, Se ? Se->_coloringTime : 0.0f)
        .SetEase(Se ? Se->_coloringEase : engine::Ease::Unset);
}

void Dashable::Disappear()
{
    auto* group = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
    engine::DOFade(group, 0.0f, Se ? Se->_fadeTime : 0.0f);
}

} // namespace GameContents::Phonics

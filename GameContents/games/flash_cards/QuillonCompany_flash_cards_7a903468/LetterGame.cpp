/*
 * Runs a drag game in which picture cards are put, one after another, onto the letter card of the
 * same letter type. CardGame shuffles both sets, lets two demos lay them out, and then opens one
 * picture card at a time. On release a picture asks its CardPutChecker for the nearest touching
 * letter: a match snaps on and calls MoveNextStep, while a miss or a wrong letter sends the card
 * back to MyPosRt. The hint timer is paused and resumed along this path. Delayed callbacks hold an
 * engine::Ref and look it up again, because the component may be gone by then.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/LetterGame.h"

#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuillonCompany_flash_cards_7a903468 {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

namespace {
HintsManager* Hints() { return HintsManager::Inst(); }
// Drops z, so that distances and hint points are measured in the plane of the cards.
engine::Vector2 Planar(const engine::Transform* t)
{
    const auto p = t->Position();
    return {p.x, p.y};
}
// Path for effects such as flip, select and approve; an unset clip is skipped, so callers need no
// check of their own.
void PlayPackage(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}
// Path for spoken letters and words, through the lesson kit's manager; nothing sounds when the
// scene has none.
void PlayThroughManager(const engine::AudioClipPtr& clip)
{
    if (auto* manager = LessonTemplate::SoundManager::instance()) manager->PlaySound(clip);
}
void HintCountToZero()
{
    if (auto* hints = Hints()) hints->ResetHintTimer();
}
} // namespace

void FlippedCard::StartedFlipOnFront()
{
    if (auto* settings = CardPictureSettings::Inst()) PlayPackage(settings->_flipSound);
}

// --- CardLetter ---

void CardLetter::Tint(engine::Color to)
{
    for (auto* image : {_myImage.Get(), _myIcon.Get()})
        if (image) engine::DOColor(image, to, _highlightDuration);
}

void CardLetter::Highlight() { Tint(_myHighlightColor); }
// White is the neutral tint, so the images show their own colours again; one that was set up with
// another colour would not get it back.
void CardLetter::Unhighlight() { Tint(engine::Color::White()); }

void CardLetter::OnPointerDown(engine::PointerEventData&) { Highlight(); }

void CardLetter::OnPointerUp(engine::PointerEventData&)
{
    Unhighlight();
    // Before the task sound has played, the hint timer is still held by CardGame::Start and must
    // not be touched.
    if (auto* game = CardGame::Inst(); game && game->TaskSoundPlayed) HintCountToZero();
    // A second tap during the letter's sound still removes the highlight and resets the hint, but
    // starts no second sound until the clip's length has passed.
    if (!_letterSoundPlayingAllowed) return;
    _letterSoundPlayingAllowed = false;
    PlayThroughManager(_myLetterSound);
    engine::Ref<CardLetter> self = this;
    engine::Tweens::DelayedCall(engine::ClipSeconds(_myLetterSound), [self] {
        if (auto* card = self.Get()) card->_letterSoundPlayingAllowed = true;
    }, false);
}

// --- CardPutChecker ---

void CardPutChecker::OnTriggerEnter2D(engine::Collider2D* other)
{
    auto* letter = other ? other->GetSceneObject()->GetComponent<CardLetter>() : nullptr;
    if (!letter) return;
    // Keeps each letter in the list once, even if the trigger reports it again.
    for (auto& l : _touchingLettersList)
        if (l.Get() == letter) return;
    _touchingLettersList.emplace_back(letter);
}

void CardPutChecker::OnTriggerExit2D(engine::Collider2D* other)
{
    auto* letter = other ? other->GetSceneObject()->GetComponent<CardLetter>() : nullptr;
    // Also drops references whose letter is gone. If the other collider is no letter, the pointer
    // is null and only such dead entries match.
    std::erase_if(_touchingLettersList, [letter](const engine::Ref<CardLetter>& l) { return !l || l.Get() == letter; });
}

// Touching alone is not enough: the picture's own position must also lie within the letter's
// rectangle.
bool CardPutChecker::AreDistanceConstraintsMet(CardLetter* cl) const
{
    auto* rt = cl ? dynamic_cast<engine::RectTransform*>(cl->GetTransform()) : nullptr;
    if (!rt) return false;
    engine::Vector3 at = GetTransform()->Position();
    if (auto* camera = engine::Camera::Main(); camera && engine::Canvas::CanvasOf(rt) &&
                                                !engine::Canvas::CanvasOf(rt)->IsScreenSpace())
        at = camera->WorldToScreenPoint(at);
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Smallest and largest corner values give an upright box, so a rotated letter is tested with
    // the larger box around it. Edges count as inside: with x from 100 to 340, 340 passes and 341
    // does not.
    const float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float maxX = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float minY = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return at.x >= minX && at.x <= maxX && at.y >= minY && at.y <= maxY;
}

// Gives false, false and null when the card is off target. isOnPosition can be true with isCorrect
// false, which is the wrong-letter case; clToSnapOn is set whenever isOnPosition is.
void CardPutChecker::CheckLetterTouch(bool& isOnPosition, bool& isCorrect, CardLetter*& clToSnapOn)
{
    isOnPosition = false;
    isCorrect = false;
    clToSnapOn = nullptr;
    // Dead references must go first, because the comparison below follows each entry without a
    // check.
    std::erase_if(_touchingLettersList, [](const engine::Ref<CardLetter>& l) { return !l; });
    if (_touchingLettersList.empty()) return;
    const auto me = Planar(GetTransform());
    auto nearest = std::min_element(_touchingLettersList.begin(), _touchingLettersList.end(), [me](const auto& a, const auto& b) {
        return engine::Vector2::Distance(Planar(a->GetTransform()), me) < engine::Vector2::Distance(Planar(b->GetTransform()), me);
    });
    auto* letter = nearest->Get();
    // Only the nearest letter is tried; if the position is outside its box, a farther touching
    // letter is not considered.
    if (!AreDistanceConstraintsMet(letter)) return;
    isOnPosition = true;
    clToSnapOn = letter;
    auto* picture = GetComponent<CardPicture>();
    isCorrect = picture && picture->GetLetterType() == letter->GetLetterType();
}

// --- CardPicture ---

void CardPicture::Awake()
{
    // Snap starts the refusal animation and then leaves the rest to this call by name. Without it
    // the card would not go back to its place.
    RegisterMethod("IncorrectAnimFinished", [this] { IncorrectAnimFinished(); });
}

void CardPicture::Start()
{
    _myMover = GetComponent<LessonTemplate::ShapeMover>();
    _myChecker = GetComponent<CardPutChecker>();
    _myAnimator = GetComponent<engine::Animator>();
    if (_myMover) _myMover->UseOffset = true;
}

void CardPicture::CheckPlaySoundIfCompleted()
{
    if (!IsCompleted || _soundIsPlaying) return;
    _soundIsPlaying = true;
    PlayThroughManager(_myWordSound);
    engine::Ref<CardPicture> self = this;
    engine::Tweens::DelayedCall(engine::ClipSeconds(_myWordSound), [self] {
        if (auto* card = self.Get()) card->_soundIsPlaying = false;
    }, false);
}

void CardPicture::OnPointerDown(engine::PointerEventData&)
{
    // Stands before the guard because a finished card is no longer Interactable, yet a press on it
    // still says its word.
    CheckPlaySoundIfCompleted();
    // Interactable means that the card's turn has come; _allowSelection is false from a release
    // until the card has settled in its place again.
    if (!Interactable || !_allowSelection) return;
    IsBeingHold = true;
    if (auto* mover = _myMover.Get()) mover->SetAllowMovement(true);
    // During the task sound the timer is left alone; the callback in CardGame::Start looks at
    // IsBeingHold instead and keeps it paused for a held card.
    if (auto* game = CardGame::Inst(); game && game->TaskSoundPlayed)
        if (auto* hints = Hints()) hints->ResetHintTimerAndPause();
    Select();
}

void CardPicture::Select()
{
    auto* settings = CardPictureSettings::Inst();
    if (settings) PlayPackage(settings->_selectSound);
    if (auto* manager = LessonTemplate::SoundManager::instance()) manager->PlaySingle(_myWordSound);
    const float time = settings ? settings->_zoomTime : 0.0f;
    auto* t = GetTransform();
    engine::Ref<CardPicture> self = this;
    // Kept in a member so that a wrong drop can stop the zoom and rotation before the refusal
    // animation.
    _selectSequence = engine::Tweens::Sequence();
    _selectSequence.Append(engine::DOScale(t, 1.0f, time));
    _selectSequence.Join(engine::DORotate(t, {0, 0, 0}, time).OnComplete([self] {
        auto* card = self.Get();
        // A quick, correct drop can come before this tween ends; the finished card then leaves the
        // hint state to the next step.
        if (card && !card->IsCompleted)
            if (auto* hints = Hints()) hints->SetShowAllowedIfReady(false);
    }));
}

void CardPicture::OnPointerUp(engine::PointerEventData&)
{
    // A release counts only after an accepted press, so one without IsBeingHold changes nothing.
    if (!Interactable || !_allowSelection || !IsBeingHold) return;
    IsBeingHold = false;
    if (auto* mover = _myMover.Get()) mover->SetAllowMovement(false);
    // Closed before the drop is judged, so the card can't be picked up while it flies. Deselect
    // opens it again after a miss; after a correct drop it stays closed.
    _allowSelection = false;
    bool on = false, correct = false;
    CardLetter* target = nullptr;
    if (auto* checker = _myChecker.Get()) checker->CheckLetterTouch(on, correct, target);
    if (!on) MoveOnMyPosition();
    else Snap(correct, target);
}

void CardPicture::Snap(bool isCorrect, CardLetter* cl)
{
    if (auto* hints = Hints()) hints->PauseHintTimer();
    if (isCorrect) {
        // Set at once and not on arrival, so that the end of the Select tween already sees a
        // finished card. cl is not null here, as a correct result comes with its letter.
        IsCompleted = true;
        if (auto* hints = Hints()) hints->HideHintBeingShown(nullptr);
        auto* settings = CardPictureSettings::Inst();
        engine::Ref<CardPicture> self = this;
        engine::DOMove(GetTransform(), cl->GetTransform()->Position(), settings ? settings->_snapTime : 0.0f).OnComplete([self] {
            if (auto* card = self.Get()) card->SetAsAnswer();
        });
        return;
    }
    _selectSequence.Kill();
    if (auto* game = CardGame::Inst()) PlayPackage(game->_disapproveSound);
    if (auto* animator = _myAnimator.Get()) {
        animator->SetEnabled(true);
        animator->Play("shapeIncorrect");
    } else {
        // Without the refusal animation the card goes straight back.
        IncorrectAnimFinished();
    }
}

// Also the direct way back when there is no animator. The animator is switched off first, so that
// the move home is left to the tween.
void CardPicture::IncorrectAnimFinished()
{
    if (auto* animator = _myAnimator.Get()) animator->SetEnabled(false);
    MoveOnMyPosition();
}

void CardPicture::MoveOnMyPosition()
{
    _allowSelection = false;
    auto* place = MyPosRt.Get();
    auto* settings = CardPictureSettings::Inst();
    // A speed of zero or less would break the division below, so 1000 takes its place; at that
    // speed a way of 500 lasts 0.5 s.
    const float speed = settings && settings->_returnSpeed > 0 ? settings->_returnSpeed : 1000.0f;
    const float time = place ? engine::Vector2::Distance(Planar(GetTransform()), Planar(place)) / speed : 0.0f;
    engine::Ref<CardPicture> self = this;
    // Without a place the card moves to where it already is in zero time, so that the completion
    // still runs and the card can be selected again.
    engine::DOMove(GetTransform(), place ? place->Position() : GetTransform()->Position(), time).OnComplete([self] {
        auto* card = self.Get();
        if (!card) return;
        if (auto* hints = Hints()) hints->UnpauseHintTimer();
        card->Deselect();
        if (auto* hints = Hints()) hints->SetShowAllowedIfReady(true);
    });
}

// Brings back the resting scale and the tilt of the card's place. Only the end of the rotation
// allows a new selection, so a press during it is ignored.
void CardPicture::Deselect()
{
    auto* settings = CardPictureSettings::Inst();
    const float mult = settings ? settings->_zoomMult : 1.0f;
    const float time = settings ? settings->_zoomTime : 0.0f;
    engine::DOScale(GetTransform(), mult, time);
    engine::Ref<CardPicture> self = this;
    const auto to = MyPosRt ? MyPosRt->EulerAngles() : engine::Vector3{};
    engine::DORotate(GetTransform(), to, time).OnComplete([self] {
        if (auto* card = self.Get()) card->_allowSelection = true;
    });
}

void CardPicture::SetAsAnswer()
{
    IsCompleted = true;
    if (auto* game = CardGame::Inst()) PlayPackage(game->_approveSound);
    if (auto* cg = _answerCg.Get()) {
        cg->GetSceneObject()->SetActive(true);
        // Made transparent after it is switched on, so that the answer fades in from nothing.
        cg->SetAlpha(0);
        engine::DOFade(cg, 1.0f, CardPictureSettings::Inst() ? CardPictureSettings::Inst()->_fadeTime : 0.0f);
    }
    Interactable = false;
    // Siblings are drawn in order, so the first one lies behind the others and can't cover the
    // cards still to be played.
    GetTransform()->SetAsFirstSibling();
    if (auto* game = CardGame::Inst()) game->MoveNextStep();
}

// --- demos ---

void LetterCardsDemo::ShowDemo(std::function<void()> finishCallback)
{
    _demoFinishedCallback = std::move(finishCallback);
    auto* game = CardGame::Inst();
    auto* grid = GridHelper.Get();
    if (game && grid)
        for (size_t i = 0; i < game->LetterCards.size(); ++i) {
            auto* card = game->LetterCards[i].Get();
            // At least 1, since the width divides the index: with a width of 4, card 5 goes to
            // column 1 of row 1.
            const int w = std::max(grid->Width(), 1);
            auto* cell = grid->GetGridRtOn(int(i) % w, int(i) / w);
            if (!card || !cell) continue;
            card->GetTransform()->SetPosition(cell->Position());
            if (card->CardFlipper()) card->CardFlipper()->FlipOnBackInstant();
            if (auto* cg = card->CanvasGroup.Get()) {
                cg->SetAlpha(0);
                engine::DOFade(cg, 1.0f, _fadeInDuration);
            }
        }
    // Started even without a game or grid, because the callback at its end is what lets the game
    // go on.
    StartRoutine(TurnUpCrtn());
}

engine::Routine LetterCardsDemo::TurnUpCrtn()
{
    co_await engine::WaitForSeconds{_allFlipStartDelay};
    const int w = GridHelper ? GridHelper->Width() : 0;
    // Only rows 0 and 1 turn up.
    StartRoutine(FlipLineOfCard(0, w - 1));
    co_await engine::WaitForSeconds{_lineFlipStartDelay};
    co_await FlipLineOfCard(w, 2 * w - 1);
    if (_demoFinishedCallback) _demoFinishedCallback();
}

engine::Routine LetterCardsDemo::FlipLineOfCard(int fromIndex, int toIndexIncluded)
{
    auto* game = CardGame::Inst();
    for (int k = fromIndex; game && k <= toIndexIncluded; ++k) {
        if (k < int(game->LetterCards.size()))
            if (auto* card = game->LetterCards[size_t(k)].Get(); card && card->CardFlipper()) card->CardFlipper()->FlipOnFront({});
        // Waits for a missing card too, which keeps the rhythm of the row.
        co_await engine::WaitForSeconds{_flipOneCardDelay};
    }
}

void PictureCardsDemo::ShowDemo(std::function<void()> finishCallback)
{
    _demoFinishCallback = std::move(finishCallback);
    StartRoutine(DemoCrnt());
}

// Gathers all picture cards, face down, at the last stack place and then deals them out, card i to
// place i, so the shuffled order becomes the order in the stack.
engine::Routine PictureCardsDemo::DemoCrnt()
{
    auto* game = CardGame::Inst();
    auto* stack = Stack.Get();
    if (!game || !stack || stack->StackPositions.empty()) {
        // The callback still runs, so the game starts; the cards get no MyPosRt, which means no
        // hints, and a missed drop leaves the card where it was released.
        engine::Log::Error("PictureCardsDemo: no game or no stack places; the cards stay where they are");
        if (_demoFinishCallback) _demoFinishCallback();
        co_return;
    }
    const float zoom = CardPictureSettings::Inst() ? CardPictureSettings::Inst()->_zoomMult : 1.0f;
    auto* gather = stack->StackPositions.back().Get();
    for (auto& c : game->PictureCards) {
        auto* card = c.Get();
        if (!card) continue;
        card->SetInteractable(false);
        if (card->CardFlipper()) card->CardFlipper()->FlipOnBackInstant();
        // Sets the resting size. From scale 1 and a _zoomMult of 0.8 the card rests at 0.8, Select
        // brings it to 1 and Deselect back to 0.8.
        card->GetTransform()->SetLocalScale(card->GetTransform()->LocalScale() * zoom);
        if (gather) {
            engine::DOMove(card->GetTransform(), gather->Position(), _initalAllPositioningTime);
            engine::DORotate(card->GetTransform(), gather->EulerAngles(), _initalAllPositioningTime);
        }
    }
    // The extra 0.1 s lets the gathering tweens end before new ones move the same cards.
    co_await engine::WaitForSeconds{_initalAllPositioningTime + 0.1f};
    co_await engine::NextFrame{};
    const int n = int(game->PictureCards.size());
    for (int i = 0; i < n; ++i) {
        auto* card = game->PictureCards[size_t(i)].Get();
        auto* place = i < int(stack->StackPositions.size()) ? stack->StackPositions[size_t(i)].Get() : nullptr;
        if (card && place) {
            // Puts the card that is played first on top: with four cards, card 0 gets index 3 and
            // card 3 gets index 0.
            card->GetTransform()->SetSiblingIndex(n - 1 - i);
            const auto p = place->Position();
            engine::DOMove(card->GetTransform(), {p.x, p.y, 0}, _initalSinglePositioningTime);
            engine::DORotate(card->GetTransform(), place->EulerAngles(), _initalSinglePositioningTime);
            // The card's home from here on, used for the way back and as the start of the hint.
            // Cards beyond the last stack place get none and stay where they were gathered.
            card->MyPosRt = place;
        }
        co_await engine::WaitForSeconds{_intervalCardPositioning};
    }
    co_await engine::WaitForSeconds{_initalAllPositioningTime};
    if (_demoFinishCallback) _demoFinishCallback();
}

// --- CardGame ---

void CardGame::SetRaycaster(bool on)
{
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(on);
}

void CardGame::Start()
{
    SetRaycaster(false);
    LetterSoundPlayingAllowed = true;
    // The demo started by InitializeGame reads cell positions at once, so the layout has to be up
    // to date before it.
    engine::Canvas::ForceUpdateCanvases();
    InitializeGame();
    if (auto* hints = Hints()) hints->PauseHintTimer();
    auto* voice = VoiceOver::Inst();
    if (voice) voice->PlayInterruptableSound(_introSound, true, false, true, {});
    engine::Ref<CardGame> self = this;
    auto sequence = engine::Tweens::Sequence();
    // Timed by the clip's length and not by the voice, so input opens even when there is no
    // VoiceOver.
    sequence.AppendInterval(engine::ClipSeconds(_introSound));
    sequence.AppendCallback([self] {
        auto* game = self.Get();
        if (!game) return;
        game->SetRaycaster(true);
        auto done = [self] {
            auto* g = self.Get();
            if (!g) return;
            g->TaskSoundPlayed = true;
            auto* hints = Hints();
            if (!hints) return;
            hints->SetShowAllowedIfReady(true);
            // A card picked up during the task sound keeps the timer paused; it runs again when
            // that card has returned or the next one is opened.
            const bool held = std::any_of(g->PictureCards.begin(), g->PictureCards.end(),
                                          [](const engine::Ref<CardPicture>& c) { return c && c->IsBeingHold; });
            if (!held) hints->UnpauseHintTimer();
        };
        if (auto* v = VoiceOver::Inst()) v->PlayInterruptableSound(game->_taskSound, true, false, false, done);
        else done();
    });
    ListenToRepeat();
}

void CardGame::InitializeGame()
{
    // The order of PictureCards is also the order of play. Both lists are shuffled on their own,
    // so equal indices don't match and pairs are found by letter type.
    LessonTemplate::ExtensionMethods::Shuffle(PictureCards);
    LessonTemplate::ExtensionMethods::Shuffle(LetterCards);
    engine::Ref<CardGame> self = this;
    auto afterLetters = [self] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* demo = game->_pictureCardsDemo.Get()) {
            // Must be set before the routine starts, as the early exit in DemoCrnt calls it
            // without waiting.
            demo->_demoFinishCallback = [self] {
                if (auto* g = self.Get()) g->ActualGameStart();
            };
            demo->StartRoutine(demo->DemoCrnt());
        }
    };
    if (auto* demo = _letterCardsDemo.Get()) demo->ShowDemo(afterLetters);
    else afterLetters();
}

void CardGame::ActualGameStart()
{
    engine::Log::Info("now game can be started");
    if (PictureCards.empty() || !PictureCards[0] || !PictureCards[0]->CardFlipper()) return;
    engine::Ref<CardPicture> first = PictureCards[0];
    // The demo made every picture card non-interactable; only the first is opened here, once its
    // turn to the front is done.
    PictureCards[0]->CardFlipper()->FlipOnFront([first] {
        if (auto* card = first.Get()) card->SetInteractable(true);
    });
}

void CardGame::MoveNextStep()
{
    ++CurrentCardIndex;
    // With three cards, the third answer raises the index from 2 to 3 and the game ends.
    if (CurrentCardIndex >= int(PictureCards.size())) {
        EndGame();
        return;
    }
    auto* card = PictureCards[size_t(CurrentCardIndex)].Get();
    if (!card) return;
    if (card->CardFlipper()) card->CardFlipper()->FlipOnFront({});
    auto* flips = LessonTemplate::CardFlipSettings::Inst();
    const float half = flips && flips->P ? flips->P->_rotateTime : 0.0f;
    engine::Ref<CardPicture> ref = card;
    // Snap paused the hint timer, and after a correct drop this is where it starts again, from
    // zero, together with the new card. Without flip settings the delay is 0.
    engine::Tweens::DelayedCall(half, [ref] {
        if (auto* hints = Hints()) {
            hints->ResetHintTimer();
            hints->SetShowAllowedIfReady(true);
            hints->UnpauseHintTimer();
        }
        if (auto* c = ref.Get()) c->SetInteractable(true);
    }, false);
}

void CardGame::EndGame()
{
    // Input and repetition are closed first, so that nothing can interrupt the outro before the
    // finish is sent.
    SetRaycaster(false);
    RepetitionButtonLocked = true;
    if (auto* hints = Hints()) hints->PauseHintTimer();
    if (auto* voice = VoiceOver::Inst()) {
        voice->ShowHintButtonAfterMegaphone = false;
        voice->PlayInterruptableSound(_outroSound, true, false, false, {});
    }
    // The clip is copied, so the fanfare and the finish event don't depend on this game object
    // still being there.
    auto fanfare = _fanfarsSound;
    engine::Tweens::DelayedCall(engine::ClipSeconds(_outroSound), [fanfare] {
        PlayPackage(fanfare);
        GameEventManager::TriggerFinish();
    }, false);
}

void CardGame::RepetitionSoundHandler() { FlashCardsBase::PressRepetition(RepetitionButtonLocked, _taskSound); }

// Points from the current card's home, not from where it is now, to the first letter card of the
// same type. objectOnHint is null in every case.
bool CardGame::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    // After the last answer the index equals the number of cards, so a late request gets no hint.
    if (CurrentCardIndex < 0 || CurrentCardIndex >= int(PictureCards.size())) return false;
    auto* card = PictureCards[size_t(CurrentCardIndex)].Get();
    if (!card || !card->MyPosRt) return false;
    for (auto& letter : LetterCards)
        if (letter && letter->GetLetterType() == card->GetLetterType()) {
            startPos = Planar(card->MyPosRt.Get());
            endPos = Planar(letter->GetTransform());
            return true;
        }
    // No letter card for the card in play: no hint.
    return false;
}

} // namespace GameContents::QuillonCompany_flash_cards_7a903468

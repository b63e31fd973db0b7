/*
 * Stages the moves and sounds of the letter, the cards and the gift boxes, and chooses which
 * letters the cards show in an iteration. The moves are chains of timed tweens: each step starts
 * the next from its completion callback, so the calls return at once and the action runs on
 * afterwards. ButtonController holds these chains, and PresentationCardController runs two of them
 * over a row of cards with growing delays. GiftBoxController draws a random box, follows its
 * skeleton animations and takes the box out of the caller's list after the tap. ButtonActivator
 * resets the marks on cards and entries before it deals, because its choice rests on those marks.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_32b45f58/GiftHelpers.h"

#include "GameContents/kits/listen_and_show_base/CursorController.h"
#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::JorvanStellmark_listen_and_show_32b45f58 {

namespace R = ListenAndShow::Recipes;

namespace {
// Local height, so the offsets added to it below are in the parent's units.
float Y(engine::SceneObject* o) { return o->GetTransform()->LocalPosition().y; }
engine::SceneObject* ObjectOf(engine::Image* image) { return image ? image->GetSceneObject() : nullptr; }
} // namespace

ButtonController::ButtonController(engine::AudioSource* audioSourceObjects, engine::AudioClipPtr appearObject,
                                   engine::AudioClipPtr hideObject, engine::AudioClipPtr right, engine::AudioClipPtr wrong,
                                   engine::Vector3 centrPosition)
    : _audioSourceObjects(audioSourceObjects), _appearObject(std::move(appearObject)), _hideObject(std::move(hideObject)),
      _right(std::move(right)), _wrong(std::move(wrong)), _centrPosition(centrPosition)
{
}

// Brings the letter up at the centre position, growing to 1.3 of its scale while it fades in over
// 1.5 s. The alpha and the scale are taken to zero first, so that the letter does not flash at
// full size when it is activated.
void ButtonController::AppearLetter(engine::Image* image, float delay)
{
    auto* o = ObjectOf(image);
    if (!o) return;
    o->GetTransform()->SetPosition(_centrPosition);
    R::Fade(o, 0.0f, 0.01f);
    engine::DOScale(o->GetTransform(), 0.0f, 0.01f);
    engine::Ref<engine::SceneObject> self(o);
    // A fade from 0 to 0 changes nothing to see: it serves as the timer for `delay`.
    R::Fade(o, 0.0f, delay, [self] {
        self->SetActive(true);
        R::Fade(self.Get(), 1.0f, 1.5f);
        engine::DOScale(self->GetTransform(), 1.3f, 1.5f);
    });
}

void ButtonController::LiftUpLetter(engine::Image* image, float delay)
{
    auto* o = ObjectOf(image);
    if (!o) return;
    engine::Ref<engine::SceneObject> self(o);
    // The height is read when the delay ends, not at the call, so the 230 units are added to
    // wherever the letter is by then.
    R::HoldOver(o, delay, [self] { R::MoveToHeight(self.Get(), Y(self.Get()) + 230.0f, 0.5f); });
}

// A short dip before the flight up and out. Both targets are counted from the height at the call:
// from y = 0 the letter goes to -100, then to 1500, and is deactivated there.
void ButtonController::DisappearLetter(engine::Image* image)
{
    auto* o = ObjectOf(image);
    if (!o) return;
    const float y = Y(o);
    engine::Ref<engine::SceneObject> self(o);
    // The callbacks hold copies of the source and the clip instead of `this`, so the chain does
    // not need the controller once it has started. The other delayed moves with a sound do the
    // same.
    engine::Ref<engine::AudioSource> source(_audioSourceObjects);
    auto hide = _hideObject;
    R::MoveToHeight(o, y - 100.0f, 0.3f, [self, source, hide, y] {
        R::PlayOnce(source.Get(), hide);
        R::MoveToHeight(self.Get(), y + 1500.0f, 0.3f, [self] { self->SetActive(false); });
    });
}

void ButtonController::AppearPlayCardObject(engine::SceneObject* object, float delay)
{
    if (!object) return;
    const float y = Y(object);
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> source(_audioSourceObjects);
    auto appear = _appearObject;
    R::MoveToHeight(object, y - 1500.0f, 0.01f);
    // A move to the height the card already has: it only waits out `delay` below.
    R::MoveToHeight(object, y - 1500.0f, delay, [self, source, appear, y] {
        self->SetActive(true);
        R::MoveToHeight(self.Get(), y + 80.0f, 0.8f, [self, source, appear, y] {
            R::PlayOnce(source.Get(), appear);
            R::MoveToHeight(self.Get(), y, 0.3f);
        });
    });
}

// The reverse of AppearPlayCardObject: up by 100, then the sound and the fall to 1500 below. The
// resting height is taken at the call, before the delay, so the card must not be moving then.
void ButtonController::DisappearPlayCardObject(engine::SceneObject* object, float delay)
{
    if (!object) return;
    const float y = Y(object);
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> source(_audioSourceObjects);
    auto hide = _hideObject;
    R::HoldOver(object, delay, [self, source, hide, y] {
        R::MoveToHeight(self.Get(), y + 100.0f, 0.3f, [self, source, hide, y] {
            R::PlayOnce(source.Get(), hide);
            R::MoveToHeight(self.Get(), y - 1500.0f, 1.0f, [self, y] {
                self->SetActive(false);
                // Back to the resting height once hidden, so the jump is not seen and the next
                // appearance reads the right y.
                R::MoveToHeight(self.Get(), y, 0.01f);
            });
        });
    });
}

void ButtonController::WrongObject(engine::SceneObject* object)
{
    if (!object) return;
    R::PlayOnce(_audioSourceObjects.Get(), _wrong);
    R::Wobble(object, 0.1f, 0.1f);
}

void ButtonController::RightObject() { R::PlayOnce(_audioSourceObjects.Get(), _right); }

// Slides the card up by 200 while it fades in. It is activated only after the 0.01 s move down,
// and stays transparent through `delay`, so it is not seen at its resting place too early.
void ButtonController::AppearCardObject(engine::SceneObject* object, float delay)
{
    if (!object) return;
    const float y = Y(object);
    object->SetActive(false);
    R::Fade(object, 0.0f, 0.01f);
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> source(_audioSourceObjects);
    auto appear = _appearObject;
    R::MoveToHeight(object, y - 200.0f, 0.01f, [self, source, appear, y, delay] {
        self->SetActive(true);
        R::MoveToHeight(self.Get(), y - 200.0f, delay, [self, source, appear, y] {
            R::PlayOnce(source.Get(), appear);
            R::MoveToHeight(self.Get(), y, 0.3f);
            R::Fade(self.Get(), 1.0f, 0.3f);
        });
    });
}

// Sound, fall and fade start together after `delay`. The hidden card then takes `delay` seconds
// more to return to y: with 0.25 it is back 0.25 + 0.3 + 0.25 = 0.8 s after the call, and an
// appearance started sooner would take a wrong resting height.
void ButtonController::DisappearCardObject(engine::SceneObject* object, float delay)
{
    if (!object) return;
    const float y = Y(object);
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> source(_audioSourceObjects);
    auto hide = _hideObject;
    R::HoldOver(object, delay, [self, source, hide, y, delay] {
        R::PlayOnce(source.Get(), hide);
        R::MoveToHeight(self.Get(), y - 200.0f, 0.3f);
        R::Fade(self.Get(), 0.0f, 0.3f, [self, y, delay] {
            self->SetActive(false);
            R::MoveToHeight(self.Get(), y, delay);
        });
    });
}

// The list of boxes is held by reference and shrinks as boxes are used, so it must outlive this
// object. The cursor controller may be null.
GiftBoxController::GiftBoxController(std::vector<engine::Ref<engine::SceneObject>>& giftBoxes,
                                     engine::Ref<engine::Button> giftBtn, engine::AudioSource* audioSource,
                                     engine::AudioClipPtr boxAppear, engine::AudioClipPtr boxShake,
                                     engine::AudioClipPtr boxTap, ListenAndShow::CursorController* cursorController)
    : _giftBoxes(giftBoxes), _giftBtn(std::move(giftBtn)), _audioSource(audioSource), _boxAppear(std::move(boxAppear)),
      _boxShake(std::move(boxShake)), _boxTap(std::move(boxTap)), _cursorController(cursorController)
{
}

// When the rig, its state or the animation is absent, `then` runs at once, inside this call, so
// the game goes on without the animation.
void GiftBoxController::Play(const std::string& animation, bool loop, std::function<void()> then)
{
    auto* rig = _skeletonGraphic.Get();
    const engine::SkeletonClip* clip =
        rig && rig->GetSkeletonData() ? rig->GetSkeletonData()->FindAnimation(animation) : nullptr;
    if (!clip || !rig->GetAnimationState()) {
        engine::Log::Warning("[GiftBoxController] the box has no animation \"" + animation + "\"");
        if (then) then();
        return;
    }
    auto entry = rig->GetAnimationState()->SetAnimation(0, clip, loop);
    if (!then) return;
    // The number makes an older handler void when a newer Play with a `then` has begun. If the
    // appearance is run 1 and the box is tapped twice, the taps are runs 2 and 3: the handler of
    // run 2 finds 3 in _run and returns, so one box is removed, not two.
    const int run = ++_run;
    auto done = std::make_shared<bool>(false);
    entry->OnComplete().Add([this, run, done, then = std::move(then)](engine::TrackEntry*) {
        // Each handler runs once: the next animation takes the track.
        if (*done || run != _run) return;
        *done = true;
        // The flag is set before this call because `then` may itself start another animation
        // through Play.
        then();
    });
}

bool GiftBoxController::AppearGiftBoxOnScreen()
{
    // Empty references go first, so the index drawn below points at an existing box.
    std::erase_if(_giftBoxes, [](const engine::Ref<engine::SceneObject>& b) { return !b; });
    if (_giftBoxes.empty()) {
        engine::Log::Warning("[GiftBoxController] no gift box is left");
        return false;
    }
    _currentIndex = engine::Random::Range(0, int(_giftBoxes.size()));
    auto* box = _giftBoxes[size_t(_currentIndex)].Get();
    box->SetActive(true);
    auto* gift = box->GetComponent<BoxGift>();
    // A box without a BoxGift leaves the rig null and the names empty; Play then logs a warning
    // and continues at once.
    _skeletonGraphic = gift ? gift->RigVisual : engine::Ref<engine::SkeletonGraphic>();
    _idleAnimation = gift ? gift->IdleAnimation : std::string();
    _appearAnimation = gift ? gift->AppearAnimation : std::string();
    _tapAnimation = gift ? gift->TapAnimation : std::string();
    R::PlayOnce(_audioSource.Get(), _boxAppear);
    Play(_appearAnimation, false, [this] {
        // The idle loop has no `then`, so it leaves _run as it is.
        Play(_idleAnimation, true, {});
        if (_giftBtn) _giftBtn->GetSceneObject()->SetActive(true);
        if (_cursorController) _cursorController->RestoreHint();
    });
    return true;
}

void GiftBoxController::TapOnGiftBox()
{
    R::PlayOnce(_audioSource.Get(), _boxShake);
    R::PlayOnce(_audioSource.Get(), _boxTap);
    // Kept by value for the callback, which runs when the tap animation ends. It is -1 when no box
    // is up, and the range check then skips the removal.
    const int index = _currentIndex;
    Play(_tapAnimation, false, [this, index] {
        if (index >= 0 && index < int(_giftBoxes.size())) {
            // Hidden before the erase, which drops the list's reference to the box.
            if (auto* box = _giftBoxes[size_t(index)].Get()) box->SetActive(false);
            _giftBoxes.erase(_giftBoxes.begin() + index);
        }
        _currentIndex = -1;
        if (_cursorController) _cursorController->StopHintAndReset();
    });
}

// The card list is kept by reference and the controller as a plain pointer; both must outlive this
// object.
PresentationCardController::PresentationCardController(ButtonController* buttonController,
                                                       const std::vector<engine::Ref<engine::Image>>& cards)
    : _buttonController(buttonController), _presentationCardsList(cards)
{
}

// Cards come one after another, 0.25 s apart, the first after 0.25 s. An empty place in the list
// keeps its time slot.
void PresentationCardController::AppearCards()
{
    for (size_t i = 0; i < _presentationCardsList.size(); ++i)
        if (auto* card = _presentationCardsList[i].Get())
            _buttonController->AppearCardObject(card->GetSceneObject(), 0.25f * float(i + 1));
}

// Last card first: of three cards, index 2 leaves after 0.25 s, index 1 after 0.5 s and index 0
// after 0.75 s.
void PresentationCardController::DissappearCards()
{
    const size_t n = _presentationCardsList.size();
    for (size_t k = 0; k < n; ++k)
        if (auto* card = _presentationCardsList[n - 1 - k].Get())
            _buttonController->DisappearCardObject(card->GetSceneObject(), 0.25f * float(k + 1));
}

ButtonActivator::ButtonActivator(ConfigList& objectConfigList, const std::vector<engine::Ref<BtnScript>>& gameButtons,
                                 engine::Ref<engine::Image> taskObject)
    : _objectConfigList(objectConfigList), _gameButtons(gameButtons), _taskObject(std::move(taskObject))
{
}

void ButtonActivator::ClearAllValues()
{
    // From index 1: the first iteration's entry keeps its mark for the game.
    for (size_t i = 1; i < _objectConfigList.size(); ++i)
        if (_objectConfigList[i]) _objectConfigList[i]->ObjectGame().IsUsed = false;
    for (auto& card : _gameButtons) {
        if (!card) continue;
        card->IsRight = false;
        card->IsUsed = false;
        if (card->FinalImage) card->FinalImage->GetSceneObject()->SetActive(false);
    }
}

// Iterations count from 1, so iteration 2 takes entry 1. With four entries and three cards, if
// entry 0 is still marked from iteration 1 and the draw gives card 2, the loop below puts entry 2
// on card 0 and entry 3 on card 1.
void ButtonActivator::ActivateButtons(int currentOperation)
{
    ClearAllValues();
    const int at = currentOperation - 1;
    if (at < 0 || at >= int(_objectConfigList.size()) || !_objectConfigList[size_t(at)] || _gameButtons.empty()) {
        engine::Log::Warning("[ButtonActivator] no letter entry or card for iteration " + std::to_string(currentOperation));
        return;
    }
    auto& e = _objectConfigList[size_t(at)]->ObjectGame();
    // Marks both the card and the entry, which keeps the searches below from choosing either
    // again.
    auto put = [](BtnScript* card, ObjectFromGame& entry) {
        if (card->FirstImage) card->FirstImage->SetSprite(entry.LetterSpriteObject);
        if (card->FinalImage) card->FinalImage->SetSprite(entry.LetterSpriteObjectFull);
        card->IsUsed = true;
        entry.IsUsed = true;
    };
    auto* right = _gameButtons[size_t(engine::Random::Range(0, int(_gameButtons.size())))].Get();
    if (right) {
        put(right, e);
        right->IsRight = true;
    }
    if (_taskObject) _taskObject->SetSprite(e.LetterSprite);
    // Two distractors, each the first free entry on the first free card, so their order follows
    // the lists; only the right card's place is random. When either runs out, the remaining cards
    // keep their earlier pictures.
    for (int k = 0; k < 2; ++k) {
        BtnScript* card = nullptr;
        for (auto& c : _gameButtons)
            if (c && !c->IsUsed) {
                card = c.Get();
                break;
            }
        ObjectFromGame* entry = nullptr;
        for (auto& c : _objectConfigList)
            if (c && !c->ObjectGame().IsUsed) {
                entry = &c->ObjectGame();
                break;
            }
        if (!card || !entry) {
            engine::Log::Warning("[ButtonActivator] too few cards or entries for the distractors");
            break;
        }
        put(card, *entry);
    }
}

} // namespace GameContents::JorvanStellmark_listen_and_show_32b45f58

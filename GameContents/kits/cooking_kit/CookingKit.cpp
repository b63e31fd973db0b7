/*
 * Carries an ingredient from its plate into the food: a press raises the shared drag event,
 * dragging follows the finger, and a release tweens the item either into the open slot or back to
 * where it was picked up. The slot then grows the food picture and opens its next sibling, raising
 * NextState, or raises NextFood when no sibling follows. The mixing-box form branches off in the
 * pointer handlers and hands its piece to a MixTarget instead. Items, slots and the sound player
 * find each other by scene searches and static events. Tween callbacks hold Ref handles and test
 * them, since their objects can be destroyed before the tween ends.
 */
#include "GameContents/kits/cooking_kit/CookingKit.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace GameContents::CookingKit {

// These are class-wide, so one raise reaches the handlers of every subscribed object and not just
// the item under the finger.
engine::Event<> DragAndDropItem::drag;
engine::Event<> DragAndDropItem::dragStop;
engine::Event<> DropSlot::NextFood;
engine::Event<> DropSlot::NextState;
engine::Event<> MixTarget::Mixing;
engine::Event<> MixTarget::NextFood;
engine::Event<> MixTarget::NextState;

namespace {
LessonTemplate::HintsManager* Hints()
{
    return LessonTemplate::HintsManager::Inst();
}
} // namespace

// This and UnpauseHints silently do nothing when there is no hints manager, so items and slots can
// call them without a check.
void ResetAndPauseHints()
{
    if (auto* hints = Hints()) hints->ResetHintTimerAndPause();
}

void UnpauseHints()
{
    if (auto* hints = Hints()) hints->UnpauseHintTimer();
}

// AudioPlayer -----------------------------------------------------------------------------------

void AudioPlayer::Start()
{
    // Start rebuilds the pool from the children, so entries from before are dropped first.
    audioSourcesPool.clear();
    // Sources count as free while their objects are inactive, so the search has to take in
    // inactive children too.
    for (auto* source : GetSceneObject()->GetComponentsInChildren<engine::AudioSource>(true))
        audioSourcesPool.emplace_back(source);
    // The background keeps the source it takes: no DisableAfter is started for it, so its object
    // stays active and PlayClip cannot pick it. The source is taken even when bg is null; only the
    // playing is skipped.
    if (auto* source = GetPooledObject()) {
        source->SetClip(bg);
        source->SetLoop(true);
        if (bg) source->Play();
    }
}

// An active object marks its source as busy, so whoever takes one must see that the object is
// switched off again or the source is lost to the pool. With three pooled sources, one held by the
// background and two playing, the next clip makes a fourth, which then stays in the pool for
// reuse.
engine::AudioSource* AudioPlayer::GetPooledObject()
{
    for (auto& ref : audioSourcesPool) {
        auto* source = ref.Get();
        // A source destroyed since Start leaves an empty Ref behind, which is passed over.
        if (source && !source->GetSceneObject()->ActiveSelf()) {
            source->GetSceneObject()->SetActive(true);
            return source;
        }
    }
    auto* templ = soundSource.Get();
    if (!templ) {
        engine::Log::Warning("[AudioPlayer] no sound source to copy: the clip is not played");
        return nullptr;
    }
    auto* copy = engine::Instantiate(templ, GetTransform());
    if (!copy) {
        engine::Log::Warning("[AudioPlayer] the sound source could not be copied: the clip is not played");
        return nullptr;
    }
    copy->GetSceneObject()->SetActive(true);
    audioSourcesPool.emplace_back(copy);
    return copy;
}

void AudioPlayer::PlayClip(const engine::AudioClipPtr& clip, float volume)
{
    // The log comes before the null check, so a missing clip still shows up as "null".
    if (form != KitForm::MixingBox) engine::Log::Info(clip ? clip->Name() : std::string("null"));
    if (!clip) return;
    auto* source = GetPooledObject();
    if (!source) return;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    // The source counts as busy for the clip's length and is then handed back by deactivating its
    // object. The routine holds a Ref, as the object may be destroyed during the wait.
    StartRoutine(DisableAfter(clip->Length(), engine::Ref<engine::SceneObject>(source->GetSceneObject())));
}

engine::Routine AudioPlayer::DisableAfter(float timer, engine::Ref<engine::SceneObject> obj)
{
    co_await engine::WaitForSeconds{timer};
    if (obj) obj->SetActive(false);
}

// DragAndDropItem -------------------------------------------------------------------------------

DragAndDropItem::~DragAndDropItem()
{
    Unsubscribe();
}

void DragAndDropItem::OnDisable()
{
    Unsubscribe();
}

void DragAndDropItem::OnDestroy()
{
    Unsubscribe();
}

// Reached from the destructor, OnDisable, OnDestroy and both Init methods; the flag turns the
// repeated calls into no-ops. Only an Init subscribes again, so an item that was disabled and
// enabled hears none of the shared events until then.
void DragAndDropItem::Unsubscribe()
{
    if (!_subscribed) return;
    drag.Remove(this, &DragAndDropItem::dragBegin);
    dragStop.Remove(this, &DragAndDropItem::dragStopf);
    MixTarget::Mixing.Remove(this, &DragAndDropItem::mixing);
    _subscribed = false;
}

// Here the visible piece is on the first child and the object's own image is the pointer target;
// in the ingredient Init one image does both. Only this Init listens to Mixing.
void DragAndDropItem::Init(const std::shared_ptr<engine::Sprite>& piece)
{
    startPoint = GetTransform()->Position();
    startParent = GetTransform()->Parent();
    select = piece;
    audioPlayer = engine::SceneObject::FindObjectOfType<AudioPlayer>();
    image = nullptr;
    if (GetTransform()->ChildCount() > 0) image = GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
    imageBig = GetSceneObject()->GetComponent<engine::Image>();
    if (image) image->SetSprite(select);
    else engine::Log::Warning("[DragAndDropItem] " + GetSceneObject()->Name() + " has no child image for its piece");
    // Dropping old subscriptions first keeps a second Init from registering each handler twice.
    Unsubscribe();
    drag.Add(this, &DragAndDropItem::dragBegin);
    dragStop.Add(this, &DragAndDropItem::dragStopf);
    MixTarget::Mixing.Add(this, &DragAndDropItem::mixing);
    _subscribed = true;
}

void DragAndDropItem::MixPress(const engine::PointerEventData& eventData)
{
    // A piece that is falling, or was disabled by mixing(), can no longer be picked up.
    if (!IsActiveAndEnabled() || _falling) return;
    ResetAndPauseHints();
    startparent = GetTransform()->Parent();
    if (auto* player = audioPlayer.Get()) player->PlayClip(sellect, 1);
    drag.Raise();
    GetTransform()->SetPosition({eventData.position.x, eventData.position.y, 0});
    if (image) {
        image->GetTransform()->SetLocalScale({0.45f, 0.45f, 0.45f});
        image->SetSprite(select);
        image->SetColor(engine::Color::White());
    }
    targetMixer = engine::SceneObject::FindObjectOfType<MixTarget>();
    // With its own target off, the held piece does not hide the mixer from the pointer, and the
    // release needs the mixer in the hovered list.
    if (imageBig) imageBig->SetRaycastTarget(false);
    startPoint = GetTransform()->Position();
}

void DragAndDropItem::MixRelease(const engine::PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || _falling) return;
    UnpauseHints();
    if (auto* player = audioPlayer.Get()) player->PlayClip(decline, 1);
    if (auto* mixer = targetMixer.Get()) {
        for (const auto& hovered : eventData.hovered)
            if (hovered.Get() == mixer->GetSceneObject()) {
                // After this call the mixer's Drop decides what becomes of the piece: here it
                // neither falls nor raises dragStop.
                mixer->Drop(*this);
                return;
            }
    }
    Fall();
}

// The flag makes this run once per piece, as both a release and the start of a mixing can ask for
// it.
void DragAndDropItem::Fall()
{
    if (_falling) return;
    _falling = true;
    auto* mixer = targetMixer.Get();
    if (!mixer) mixer = engine::SceneObject::FindObjectOfType<MixTarget>();
    // With no mixer or no pointDown the target is the present height, so the piece stays put, but
    // the tween still completes and the clean-up runs. With pointDown at y 120, a piece let go at
    // y 500 drops to 120 within returnTime.
    const float y = mixer && mixer->pointDown ? mixer->pointDown->Position().y : GetTransform()->Position().y;
    engine::Ref<DragAndDropItem> self(this);
    engine::DOMoveY(GetTransform(), y, returnTime).OnComplete([self] {
        // Raised outside the self test: the other pieces need their pointer targets back even if
        // this one is already gone.
        dragStop.Raise();
        if (self) engine::Object::Destroy(self->GetSceneObject());
    });
}

void DragAndDropItem::mixing()
{
    // A target that is already off tells that a drag is under way, and such a piece falls. The
    // test must stay ahead of the next line, which switches the target off and would make every
    // piece look held.
    if (imageBig && !imageBig->RaycastTarget()) Fall();
    if (imageBig) imageBig->SetRaycastTarget(false);
    // Once disabled, the piece fails the IsActiveAndEnabled tests in the press, drag and release
    // paths.
    SetEnabled(false);
}

void DragAndDropItem::ResetItem()
{
    if (image) image->SetSprite(nullptr);
    GetSceneObject()->SetActive(false);
    GetTransform()->SetLocalScale({0, 0, 0});
}

void DragAndDropItem::Init(const Ingredient& value)
{
    ingredient = value;
    audioPlayer = engine::SceneObject::FindObjectOfType<AudioPlayer>();
    image = GetSceneObject()->GetComponent<engine::Image>();
    if (image) image->SetSprite(ingredient.DefaultImg);
    Unsubscribe();
    drag.Add(this, &DragAndDropItem::dragBegin);
    dragStop.Add(this, &DragAndDropItem::dragStopf);
    _subscribed = true;
}

// The pressed item is subscribed as well, so its own picture stops catching the pointer and the
// slot below it can appear in the hovered list.
void DragAndDropItem::dragBegin()
{
    auto* target = form == KitForm::MixingBox ? imageBig.Get() : image.Get();
    if (target) target->SetRaycastTarget(false);
}

// Raised after a return to the plate or a fall, not after a correct placement. The items left on
// the other plates then stay off until FoodManager clears the plates and puts new ones there.
void DragAndDropItem::dragStopf()
{
    auto* target = form == KitForm::MixingBox ? imageBig.Get() : image.Get();
    if (target) target->SetRaycastTarget(true);
}

void DragAndDropItem::OnPointerDown(engine::PointerEventData& eventData)
{
    if (form == KitForm::MixingBox) {
        MixPress(eventData);
        return;
    }
    // Once snapped, the item belongs to its flight into the slot, so presses on it are ignored.
    if (form == KitForm::Snapped && _snapped) return;
    if (form == KitForm::Reference) ResetAndPauseHints();
    if (auto* hand = engine::SceneObject::FindObjectOfType<CountingKit::HintTimer>()) hand->timerIsRunning = false;
    drag.Raise();
    // Must be read before the item moves under the canvas, or a returning item would be put back
    // on the canvas instead of its plate.
    startparent = GetTransform()->Parent();
    if (auto* canvas = engine::SceneObject::FindObjectOfType<engine::Canvas>())
        GetTransform()->SetParent(canvas->GetTransform(), true);
    else engine::Log::Warning("[DragAndDropItem] no canvas in the scene: the item stays on its plate");
    if (form == KitForm::Reference) {
        auto pulse = engine::Sequence::Create();
        pulse.Append(engine::DOScale(GetTransform(), 1.05f, 0.1f)).Append(engine::DOScale(GetTransform(), 1.0f, 0.1f));
    } else {
        // The handle is kept so that a new press or a correct placement can stop the pulse. The
        // completion step stores the second half in the same handle, so Kill reaches whichever
        // half is running.
        _selectScaleTween.Kill();
        engine::Ref<DragAndDropItem> self(this);
        _selectScaleTween = engine::DOScale(GetTransform(), 1.05f, 0.1f).OnComplete([self] {
            if (self) self->_selectScaleTween = engine::DOScale(self->GetTransform(), 1.0f, 0.1f);
        });
    }
    if (image) image->SetSprite(ingredient.SelectImg);
    targetSlot = DropSlot::OpenSlot();
    // The drag event has switched every item off already in the containers form.
    if (image && form != KitForm::Containers) image->SetRaycastTarget(false);
    // Taken after the change of parent, which keeps the world position, so this is still the spot
    // on the plate that a failed drop flies back to.
    startPoint = GetTransform()->Position();
    if (auto* player = audioPlayer.Get()) player->PlayClip(sellect, 1);
}

void DragAndDropItem::OnDrag(engine::PointerEventData& eventData)
{
    if (form == KitForm::MixingBox) {
        if (IsActiveAndEnabled() && !_falling) GetTransform()->SetPosition({eventData.position.x, eventData.position.y, 0});
        return;
    }
    if (form == KitForm::Snapped) {
        if (_snapped) return;
        GetTransform()->SetPosition({eventData.position.x, eventData.position.y, 0});
        if (CheckIsInSlot(eventData)) {
            // Set before the flight starts: drag events go on arriving while the finger moves, and
            // each would otherwise start another flight and another Drop. The release checks the
            // flag as well.
            _snapped = true;
            if (auto* tutorial = engine::SceneObject::FindObjectOfType<Tutorial>()) tutorial->InitHint();
            ActForCorrectPlacement();
        }
        return;
    }
    if (form == KitForm::Containers) {
        // Sits on the slot inside the radius, on the finger outside it; no automatic release.
        auto* slot = targetSlot.Get();
        // The radius grows with the screen: at a height of 1000 it is 60. A finger at (330, 440)
        // is 50 away from a slot at (300, 400), so the item sits on the slot; at (360, 480) it is
        // 100 away and the item follows the finger.
        const float radius = float(engine::Screen::Height()) * 0.06f;
        if (slot) {
            const engine::Vector3 s = slot->GetTransform()->Position();
            if (std::hypot(s.x - eventData.position.x, s.y - eventData.position.y) < radius) {
                GetTransform()->SetPosition(s);
                return;
            }
        }
        GetTransform()->SetPosition({eventData.position.x, eventData.position.y, 0});
        return;
    }
    // A value above 5 means the automatic release below has fired, so further drag events leave
    // the item to its flight.
    if (dragStopTimer > 5) return;
    auto* slot = targetSlot.Get();
    auto* tr = GetTransform();
    const engine::Vector3 here = tr->Position();
    const float radius = float(engine::Screen::Height()) * 0.06f;
    if (slot) {
        const engine::Vector3 s = slot->GetTransform()->Position();
        const float d = std::hypot(s.x - eventData.position.x, s.y - eventData.position.y);
        if (d < radius) {
            tr->SetPosition(s);
            // Counts how long the finger rests near the slot. With 0.02 s per event the sum runs
            // 0.02, 0.04, 0.06; the third passes 0.05, the added 6 lifts it to 6.06, and the item
            // is released while the finger is still down.
            dragStopTimer += engine::Time::DeltaTime();
            if (dragStopTimer > 0.05f && dragStopTimer < 5) {
                dragStopTimer += 6;
                Release(eventData);
            }
            return;
        }
    }
    // Each event covers a share of the remaining way. At 1/60 s the share is 0.5, so the item
    // halves its distance to the finger; from 1/30 s upwards it is 1 and the item lands on it. The
    // clamp prevents overshoot on long frames, and z fades to 0 by the same share.
    const float t = std::clamp(engine::Time::DeltaTime() * 30.0f, 0.0f, 1.0f);
    tr->SetPosition({here.x + (eventData.position.x - here.x) * t, here.y + (eventData.position.y - here.y) * t,
                     here.z * (1 - t)});
    // Leaving the radius starts the count afresh, so brief passes over the slot do not add up to a
    // release.
    dragStopTimer = 0;
}

void DragAndDropItem::OnPointerUp(engine::PointerEventData& eventData)
{
    Release(eventData);
}

void DragAndDropItem::Release(const engine::PointerEventData& eventData)
{
    if (form == KitForm::MixingBox) {
        MixRelease(eventData);
        return;
    }
    if (form == KitForm::Snapped) {
        if (_snapped) return;
        if (auto* tutorial = engine::SceneObject::FindObjectOfType<Tutorial>()) tutorial->InitHint();
        // The picture is not set back: a returning item keeps showing its held picture.
        if (auto* player = audioPlayer.Get()) player->PlayClip(decline, 1);
        // Covers a finger that is over the slot when lifted although no drag event has snapped the
        // item.
        if (CheckIsInSlot(eventData)) ActForCorrectPlacement();
        else ActForIncorrectPlacement();
        return;
    }
    if (form == KitForm::Containers) {
        ReleaseIntoContainers(eventData);
        return;
    }
    UnpauseHints();
    // An automatic release is followed by the real lifting of the finger, which comes through here
    // again. The flag keeps that second call from starting another flight.
    if (drop) return;
    if (auto* player = audioPlayer.Get()) player->PlayClip(decline, 1);
    if (image) image->SetSprite(ingredient.DefaultImg);
    for (const auto& hovered : eventData.hovered) {
        // The slot found at the press may be gone by now, so an empty Ref is looked up again.
        if (!targetSlot) targetSlot = DropSlot::OpenSlot();
        auto* slot = targetSlot.Get();
        if (!slot || hovered.Get() != slot->GetSceneObject()) continue;
        drop = true;
        FlyInto(slot);
        return;
    }
    engine::Ref<DragAndDropItem> self(this);
    // The other items stay untouchable until the return ends, because incorrectlyPlacement is what
    // raises dragStop.
    engine::DOMove(GetTransform(), startPoint, returnTime).OnComplete([self] {
        if (self) self->incorrectlyPlacement();
    });
}

void DragAndDropItem::ReleaseIntoContainers(const engine::PointerEventData& eventData)
{
    if (auto* tutorial = engine::SceneObject::FindObjectOfType<Tutorial>()) tutorial->InitHint();
    if (auto* player = audioPlayer.Get()) player->PlayClip(decline, 1);
    if (image) image->SetSprite(ingredient.DefaultImg);
    if (!targetSlot) targetSlot = DropSlot::OpenSlot();
    auto* slot = targetSlot.Get();
    bool over = false;
    // With no open slot this stays false, so the item returns to its plate.
    for (const auto& hovered : eventData.hovered) over = over || (slot && hovered.Get() == slot->GetSceneObject());
    engine::Ref<DragAndDropItem> self(this);
    if (!over) {
        engine::DOMove(GetTransform(), startPoint, returnTime).OnComplete([self] {
            if (self) self->incorrectlyPlacement();
        });
        return;
    }
    engine::Ref<DropSlot> target(slot);
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOMove(GetTransform(), slot->GetTransform()->Position(), moveTime));
    if (auto* plate = startparent.Get()) sequence.Append(engine::DOScale(plate, 0.0f, scaleTime));
    // The item flies first, then shrinks together with its plate, and only then does the slot get
    // the picture. With the default times, Drop comes after 0.3 + 0.3 = 0.6 s.
    auto shrink = engine::DOScale(GetTransform(), 0.0f, scaleTime).OnComplete([self, target] {
        if (self && target) target->Drop(self->ingredient.InFoodImg);
    });
    // Join runs the shrinking beside the plate's tween. Without a plate the last tween would be
    // the flight, so the shrinking is appended to keep it after the arrival.
    if (startparent) sequence.Join(shrink);
    else sequence.Append(shrink);
    sequence.SetEase(engine::Ease::InCubic);
}

bool DragAndDropItem::CheckIsInSlot(const engine::PointerEventData& eventData)
{
    if (!targetSlot) targetSlot = DropSlot::OpenSlot();
    auto* slot = targetSlot.Get();
    if (!slot) return false;
    for (const auto& hovered : eventData.hovered)
        if (hovered.Get() == slot->GetSceneObject()) return true;
    return false;
}

void DragAndDropItem::ActForCorrectPlacement()
{
    // A pulse still scaling towards 1.0 would work against the shrinking in FlyInto.
    _selectScaleTween.Kill();
    if (auto* slot = targetSlot.Get()) FlyInto(slot);
}

void DragAndDropItem::FlyInto(DropSlot* slot)
{
    engine::Ref<DragAndDropItem> self(this);
    engine::Ref<DropSlot> target(slot);
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOMove(GetTransform(), slot->GetTransform()->Position(), moveTime));
    // Flight and shrinking run side by side, and Drop hangs on the end of the shrinking. A
    // scaleTime shorter than moveTime would therefore fill the slot before the item gets there.
    sequence.Join(engine::DOScale(GetTransform(), 0.0f, scaleTime).OnComplete([self, target] {
        if (self && target) target->Drop(self->ingredient.InFoodImg);
    }));
    sequence.SetEase(engine::Ease::InCubic);
}

void DragAndDropItem::ActForIncorrectPlacement()
{
    engine::Ref<DragAndDropItem> self(this);
    engine::DOMove(GetTransform(), startPoint, returnTime).OnComplete([self] {
        if (self) self->incorrectlyPlacement();
    });
}

void DragAndDropItem::incorrectlyPlacement()
{
    // The order differs by form: here the item is back on its plate before the listeners are told,
    // while in the other forms they are told first.
    if (form == KitForm::Containers) {
        GetTransform()->SetParent(startparent.Get(), true);
        dragStop.Raise();
        return;
    }
    dragStop.Raise();
    GetTransform()->SetParent(startparent.Get(), true);
}

// DropSlot --------------------------------------------------------------------------------------

DropSlot* DropSlot::OpenSlot()
{
    // Counts on activateNextDropSlot disabling each finished slot; otherwise a filled layer could
    // be returned ahead of the open one.
    for (auto* slot : engine::SceneObject::FindObjectsOfType<DropSlot>())
        if (slot->IsActiveAndEnabled()) return slot;
    return nullptr;
}

engine::Transform* DropSlot::GetSuitableTransformContainer(const std::shared_ptr<engine::Sprite>& sprite) const
{
    // Pictures match by shared pointer, not by content, so the entry must hold the very same
    // sprite object as the ingredient. A matching entry whose container is gone is passed over and
    // the search goes on.
    for (const auto& entry : _spriteToContainerList)
        if (entry.sprite == sprite && entry.container) return entry.container.Get();
    if (auto* generic = _genericContainer.Get()) return generic;
    return GetTransform();
}

void DropSlot::OnEnable()
{
    audioPlayer = engine::SceneObject::FindObjectOfType<AudioPlayer>();
    // The containers form turns nothing; the others turn the open slot as it opens.
    if (rotateRandomZ && form != KitForm::Containers) {
        // The turn is added to the present angle: z 90 with a draw of 45 gives 135. The x and y
        // angles are kept.
        auto e = GetTransform()->LocalEulerAngles();
        GetTransform()->SetLocalEulerAngles({e.x, e.y, e.z + float(engine::Random::Range(0, 360))});
    }
}

// Collects the pictures, turns them where the form wants it, then grows them one after another.
// The next layer opens only when the whole sequence has ended.
void DropSlot::Drop(const std::shared_ptr<engine::Sprite>& sprite)
{
    const bool containers = form == KitForm::Containers;
    if (form == KitForm::Reference) ResetAndPauseHints();
    auto sequence = engine::Sequence::Create();
    auto* own = GetSceneObject()->GetComponent<engine::Image>();
    auto* holder = containers ? GetSuitableTransformContainer(sprite) : GetTransform();
    if (containers) holder->GetSceneObject()->SetActive(true);
    std::vector<engine::Image*> images;
    if (own) images.push_back(own);
    // The search can return the slot's own image too, so it is filtered out to keep it from being
    // listed twice.
    for (auto* im : holder->GetSceneObject()->GetComponentsInChildren<engine::Image>(true))
        if (im != own) images.push_back(im);
    engine::Ref<DropSlot> self(this);
    for (auto* im : images) {
        if (rotateRandomZ && !containers) {
            auto e = im->GetTransform()->LocalEulerAngles();
            im->GetTransform()->SetLocalEulerAngles({e.x, e.y, e.z + float(engine::Random::Range(0, 360))});
        }
        // The slot's own image may be turned but is not given the ingredient's picture or scaled.
        if (im == own) continue;
        im->SetEnabled(true);
        im->GetSceneObject()->SetActive(true);
        im->GetTransform()->SetLocalScale({0, 0, 0});
        im->SetSprite(sprite);
        im->SetColor(engine::Color::White());
        // Appended, not joined: three pictures with a scaleTime of 3 take 9 s, with the placing
        // sound after each.
        sequence.Append(engine::DOScale(im->GetTransform(), 1.0f, scaleTime).OnComplete([self] {
            if (self && self->audioPlayer) self->audioPlayer->PlayClip(self->placeIngredient, 0.8f);
        }));
    }
    sequence.SetEase(engine::Ease::InCubic);
    sequence.OnComplete([self] {
        if (self) self->activateNextDropSlot();
    });
}

// Sibling order is layer order, and every sibling counts, whether it is a slot or not. Of four
// siblings, index 2 activates index 3 and raises NextState, while index 3 fails 3 < 3 and raises
// NextFood. Without a parent the count is 1 and the food is complete.
void DropSlot::activateNextDropSlot()
{
    auto* parent = GetTransform()->Parent();
    const int count = parent ? parent->ChildCount() : 1;
    const int index = GetTransform()->GetSiblingIndex();
    engine::Log::Info(std::to_string(count) + " " + std::to_string(index));
    if (parent && index < count - 1) {
        parent->GetChild(index + 1)->GetSceneObject()->SetActive(true);
        NextState.Raise();
    } else {
        NextFood.Raise();
    }
    // Takes this slot out of OpenSlot's search. The raise above comes first, but FoodManager
    // refills the plates only after its clearing tween, when the next layer is the one found.
    SetEnabled(false);
}

// Tutorial --------------------------------------------------------------------------------------

void Tutorial::OnEnable()
{
    InitHint();
}

// Passes itself on as the callback, so the hand is started again each time StartHint calls back.
// The loop ends when the Tutorial is gone. Items also call this after a snap or a release to start
// the hand anew.
void Tutorial::InitHint()
{
    auto* hand = engine::SceneObject::FindObjectOfType<CountingKit::HintDragController>();
    if (!hand) {
        engine::Log::Warning("[Tutorial] no HintController in the scene: no idle hand");
        return;
    }
    engine::Ref<Tutorial> self(this);
    hand->StartHint([self] {
        if (self) self->InitHint();
    });
}

} // namespace GameContents::CookingKit

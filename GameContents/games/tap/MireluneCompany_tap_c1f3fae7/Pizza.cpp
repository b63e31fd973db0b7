/*
 * Runs the rolling and topping steps of a pizza game, turning touches, trigger contacts and drops
 * into events, and spreading the slower parts over routines. StartRolling brings in the dough, the
 * pin and the lower mark; hits on the marks go to ArrowHit, whose onRolled leads through the
 * scene's wiring to Pizza::Roll. GetIngredient copies a topping template and subscribes the dough
 * and the hint to it. A drop close by or a contact then leads to AddIngredient, which plays the
 * matching look before it raises OnTaskComplete. The _isActive flag decides which pieces respond,
 * so it has to be cleared before a topping is handed over.
 */
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/Pizza.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace GameContents::MireluneCompany_tap_c1f3fae7::TapType10 {

using TappableKit::AudioMng;

std::span<const engine::EnumName> EnumNames(EntityType)
{
    // Static, because the returned span only points at the table and has to outlive the call.
    static constexpr engine::EnumName names[] = {
        {EntityType::Default, "Default"}, {EntityType::RollingPin, "RollingPin"}, {EntityType::ArrowUp, "ArrowUp"},
        {EntityType::ArrowDown, "ArrowDown"}, {EntityType::Sauce, "Sauce"},      {EntityType::Cheese, "Cheese"},
        {EntityType::Pepper, "Pepper"},   {EntityType::Salami, "Salami"},         {EntityType::Olives, "Olives"}};
    return names;
}

namespace {
void PlaySound(const engine::AudioClipPtr& clip)
{
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(clip, 1);
}

// A sound half a second after a piece shows up, on the piece.
void PlayDelayed(engine::Behaviour* owner, const engine::AudioClipPtr& clip)
{
    if (auto* audio = AudioMng::Instance()) owner->StartRoutine(audio->PlayClipCotask(clip, 1, 0.5f));
}

void SetTrigger(const engine::Ref<engine::Animator>& anim, const char* name)
{
    if (anim) anim->SetTrigger(name);
}
void SetBool(const engine::Ref<engine::Animator>& anim, const char* name, bool value)
{
    if (anim) anim->SetBool(name, value);
}
} // namespace

// Interactable ------------------------------------------------------------------------------

engine::Canvas* Interactable::GetCanvas()
{
    if (!canvas) canvas = GetSceneObject()->GetComponentInParent<engine::Canvas>();
    return canvas.Get();
}

engine::RectTransform* Interactable::GetRect()
{
    // The cast leaves null on a transform that is no RectTransform, and the drag handlers then
    // move nothing.
    if (!myRect) myRect = dynamic_cast<engine::RectTransform*>(GetTransform());
    return myRect.Get();
}

float Interactable::CanvasScale()
{
    auto* c = GetCanvas();
    // Falls back to 1 without a canvas or with a scale of zero, so callers can divide by the
    // result.
    return c && c->ScaleFactor() != 0 ? c->ScaleFactor() : 1.0f;
}

void Interactable::Appear()
{
    _isActive = true;
    _beingDragged = false;
    SetTrigger(anim, "Appear");
    SetBool(anim, "Idle", true);
}

void Interactable::Disappear()
{
    _isActive = false;
    _beingDragged = false;
    SetTrigger(anim, "Disappear");
}

void Interactable::OnPointerDown(engine::PointerEventData&)
{
    // A second press while the piece is held is ignored, so the click sound and the animator flags
    // are set once per pick-up.
    if (!_isActive || _beingDragged) return;
    _beingDragged = true;
    PlaySound(clickClip);
    SetBool(anim, "Dragged", true);
    SetBool(anim, "Idle", false);
}

void Interactable::OnDrag(engine::PointerEventData& eventData)
{
    if (!_isActive) return;
    auto* rect = GetRect();
    if (!rect) return;
    // The pointer moves in screen pixels, the anchored position in canvas units: at a scale of 2,
    // a delta of 10 moves the piece by 5.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + eventData.delta * (1 / CanvasScale()));
}

void Interactable::OnPointerUp(engine::PointerEventData&)
{
    // Disappear clears both flags, so a release that comes after the piece has gone leaves the
    // animator alone.
    if (!_isActive || !_beingDragged) return;
    _beingDragged = false;
    SetBool(anim, "Dragged", false);
    SetBool(anim, "Idle", true);
}

// RollingPin --------------------------------------------------------------------------------

void RollingPin::Appear()
{
    Interactable::Appear();
    if (!cursor) return;
    const auto at = GetTransform()->Position();
    // Start and end are the same point: the rolling hint is shown in place on the pin.
    cursor->SetCurrentHint(at, at);
    cursor->_isRolling = true;
    cursor->Enable(true);
}

void RollingPin::OnDrag(engine::PointerEventData& eventData)
{
    if (!_isActive) return;
    auto* rect = GetRect();
    if (!canvasRect)
        if (auto* c = GetCanvas()) canvasRect = dynamic_cast<engine::RectTransform*>(c->GetTransform());
    // Only y changes. On a canvas 1000 high y must stay between -500 and 500: from 400 a move of
    // 100 is dropped whole, not shortened, while one of 50 gives 450.
    if (rect && canvasRect) {
        const float h = canvasRect->GetRect().height;
        auto anchored = rect->AnchoredPosition();
        const float y = anchored.y + eventData.delta.y / CanvasScale();
        // Strictly inside the canvas; a move that would reach its edge is dropped.
        if (y > -h / 2 && y < h / 2) rect->SetAnchoredPosition({anchored.x, y});
    }
    if (cursor) cursor->Reset();
}

// RollingArrow ------------------------------------------------------------------------------

void RollingArrow::Appear()
{
    _isActive = true;
    SetBool(anim, "Show", true);
}

void RollingArrow::Disappear()
{
    _isActive = false;
    SetBool(anim, "Show", false);
}

void RollingArrow::OnTriggerEnter2D(engine::Collider2D*)
{
    // A hidden mark can still be touched by the pin on its way back; the flag keeps that contact
    // out of the count.
    if (_isActive) OnHit.Invoke(entityType);
}

// RollingProcess ----------------------------------------------------------------------------

engine::Routine RollingProcess::StartRolling()
{
    if (pizza) pizza->Appear();
    co_await engine::WaitForSeconds{1.0f};
    if (rollingPin) rollingPin->Appear();
    co_await engine::WaitForSeconds{1.0f};
    if (arrowDown) arrowDown->Appear();
}

void RollingProcess::ArrowHit(EntityType type)
{
    // Counted before the comparisons below: with maxHits at 8, the seventh hit still brings up the
    // other mark and the eighth brings up none.
    ++currHit;
    if (type == EntityType::ArrowDown) {
        if (arrowDown) arrowDown->Disappear();
        if (currHit < maxHits && arrowUp) arrowUp->Appear();
    } else if (type == EntityType::ArrowUp) {
        if (arrowUp) arrowUp->Disappear();
        if (currHit < maxHits && arrowDown) arrowDown->Appear();
    }
    // With 8 hits this fires at 4 and 8, which gives the dough its two stages.
    if (currHit % 4 == 0) onRolled.Invoke();
    if (currHit >= maxHits && rollingPin) rollingPin->Disappear();
}

// AddedIngredient ---------------------------------------------------------------------------

engine::Routine AddedIngredient::Add() const
{
    // A copy: the record's lists stay as they are while the pieces show.
    const auto pieces = anim;
    const auto clips = addClips;
    const float wait = waitTime;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (auto* piece = pieces[i].Get()) piece->Play();
        if (i < clips.size()) PlaySound(clips[i]);
        // The wait follows the last piece too, and a null piece still takes its turn: two pieces
        // at 0.1 s make the caller wait 0.2 s.
        co_await engine::WaitForSeconds{wait};
    }
}

// Pizza -------------------------------------------------------------------------------------

void Pizza::Appear()
{
    SetTrigger(anim, "Appear");
    PlayDelayed(this, appearSound);
}

void Pizza::Roll()
{
    ++stage;
    ChangeSize(stage);
    // With maxStage at 2, the first roll only changes the size; the second shows the big dough and
    // completes the task.
    if (stage >= maxStage) StartRoutine(OnTaskComplete.Invoke());
}

void Pizza::ChangeSize(int n)
{
    if (n == 1) {
        SetTrigger(anim, "Mid");
        PlaySound(rollSound);
    } else if (n == 2) {
        SetTrigger(anim, "Big");
        PlaySound(rollSound);
    }
}

void Pizza::CheckDrop(Ingredient* ingredient)
{
    if (!ingredient) return;
    // The comparison is strict: at exactly 350 from the dough's centre the topping flies back.
    if ((ingredient->GetTransform()->Position() - GetTransform()->Position()).Magnitude() < distance) {
        // Cleared before the routine starts, so a trigger contact with the same topping fails the
        // IsActive check and doesn't add it twice.
        ingredient->Deactivate();
        StartRoutine(AddIngredient(ingredient));
    } else {
        // The topping stays active during the flight, so touching the dough on the way home still
        // adds it.
        ingredient->StartRoutine(ingredient->MoveToNest());
    }
}

void Pizza::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other) return;
    auto* ingredient = other->GetSceneObject()->GetComponent<Ingredient>();
    // A topping still held by the finger counts as well; AddIngredient then ends the drag, and the
    // later release raises no drop.
    if (ingredient && ingredient->IsActive()) StartRoutine(AddIngredient(ingredient));
}

engine::Routine Pizza::AddIngredient(Ingredient* added)
{
    engine::Ref<Ingredient> ingredient(added);
    if (!ingredient) co_return;
    ingredient->Deactivate();
    ingredient->Disappear();
    // Read before the first wait, so the topping itself isn't needed while its look plays.
    const EntityType type = ingredient->GetEntityType();
    // Several records of one type play one after another; with no matching record the task
    // completes without a wait.
    for (size_t i = 0; i < addedIngredients.size(); ++i)
        if (addedIngredients[i].entityType == type) co_await addedIngredients[i].Add();
    auto next = OnTaskComplete.Invoke();
    if (next.Valid()) co_await std::move(next);
}

// Ingredient --------------------------------------------------------------------------------

void Ingredient::OnPointerDown(engine::PointerEventData& eventData)
{
    Interactable::OnPointerDown(eventData);
    OnIngredientClicked.Raise();
}

void Ingredient::OnPointerUp(engine::PointerEventData& eventData)
{
    // Tested before the base call, which clears the flag. Without it, letting go of a topping the
    // dough has already taken would raise a drop.
    if (!_beingDragged) return;
    Interactable::OnPointerUp(eventData);
    OnIngredientDropped.Raise(this);
}

void Ingredient::Appear()
{
    Interactable::Appear();
    PlayDelayed(this, appearSound);
}

engine::Routine Ingredient::MoveToNest()
{
    auto* t = GetTransform();
    const float length = curve.EndTime();
    float p = 0;
    // Picked up again, or added to the dough on the way (no longer active): the flight ends.
    while (!_beingDragged && _isActive) {
        if (p >= 1) break;
        // A curve whose last key is at 0 has no flight to make: home at once.
        if (length <= 0) {
            t->SetPosition(nest);
            break;
        }
        // p runs from 0 to 1 over the curve's end time in seconds, and the curve is read at p.
        p += engine::Time::DeltaTime() / length;
        const float c = std::clamp(curve.Evaluate(p), 0.0f, 1.0f);
        const auto at = t->Position();
        // Moves by a share of the distance still left, not of the whole path: 500 away with c at
        // 0.2 leaves 400, then 320. At c = 1 it lands exactly on the nest.
        t->SetPosition(at + (nest - at) * c);
        co_yield nullptr;
    }
}

// IngredientsSpawn --------------------------------------------------------------------------

void IngredientsSpawn::Appear()
{
    if (anim) anim->Play();
}

void IngredientsSpawn::ResetHint()
{
    if (cursor) cursor->Reset();
}

engine::Routine IngredientsSpawn::GetIngredient()
{
    if (spawnOrder.empty()) co_return;
    const engine::Vector3 at = spawnPoint ? spawnPoint->Position() : GetTransform()->Position();
    auto* blueprint = spawnOrder.front().Get();
    // Taken off the list before the copy is made, so a template that fails below isn't tried
    // again.
    spawnOrder.erase(spawnOrder.begin());
    auto* copy = blueprint ? engine::Instantiate(blueprint, at, engine::Quaternion::Identity(), GetTransform()) : nullptr;
    auto* ingredient = copy ? copy->GetComponent<Ingredient>() : nullptr;
    if (!ingredient) {
        engine::Log::Warning("[IngredientsSpawn] a topping template has no ingredient; nothing is shown");
        if (copy) engine::Object::Destroy(copy);
        co_return;
    }
    copy->SetActive(true);
    copy->GetTransform()->SetPosition(at);
    ingredient->SetNest(at);
    // The listeners are added before the topping appears and can be touched.
    if (pizza) ingredient->OnIngredientDropped.Add(pizza.Get(), &Pizza::CheckDrop);
    ingredient->OnIngredientClicked.Add(this, &IngredientsSpawn::ResetHint);
    ingredient->Appear();
    if (cursor) {
        cursor->SetCurrentHint(at, pizza ? pizza->GetTransform()->Position() : at);
        // The pin's step shares this cursor and leaves the flag set; it has to be cleared for the
        // hand to show the drag.
        cursor->_isRolling = false;
        cursor->Enable(true);
    }
    co_yield nullptr;
}

} // namespace GameContents::MireluneCompany_tap_c1f3fae7::TapType10

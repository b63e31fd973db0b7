/*
 * Moves a bee toward pressed flowers or along behind a drag, and keeps clouds drifting in a loop.
 * A flower looks its bee up by object name at the start; on a press it gives the bee its own
 * position, plays a sound through the voice helper and removes itself. A drag takes another path,
 * from the play area to a delayed jump without any turn.
 */
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless20.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::QuenCompany_tap_86df2bc6::Endless20 {

void Bee::Start()
{
    if (auto* g = bee.Get())
        if (auto* state = g->GetAnimationState()) state->SetAnimation(0, "idle", true);
}

// Tracks 1 and 2 play over the idle loop on track 0, so a sideways and a vertical turn can run
// together. From (960, 540) to (1400, 300) the bee plays "flip_right" and "down"; an equal
// coordinate starts no turn on that axis.
void Bee::BeeAttack(engine::Vector3 input)
{
    const auto p = GetTransform()->Position();
    if (auto* state = bee ? bee->GetAnimationState() : nullptr) {
        if (input.x > p.x) state->SetAnimation(1, "flip_right", false);
        else if (input.x < p.x) state->SetAnimation(1, "flip_left", false);
        if (input.y > p.y) state->SetAnimation(2, "up", false);
        else if (input.y < p.y) state->SetAnimation(2, "down", false);
    }
    engine::DOMove(GetTransform(), input, time);
    if (auto* s = _audioSource.Get(); s && beeAttack) s->PlayOneShot(beeAttack);
}

void Bee::DelayedMove(engine::Vector2 pos) { StartRoutine(DelayedMoveCotask(pos)); }

// `pos` is taken by value, so the routine keeps its own copy over the wait. Each drag event starts
// its own routine, so the bee repeats the finger's path 0.1 s late.
engine::Routine Bee::DelayedMoveCotask(engine::Vector2 pos)
{
    co_await engine::WaitForSeconds{0.1f};
    GetTransform()->SetPosition({pos.x, pos.y, 0});
}

void TracerMove::OnDrag(engine::PointerEventData& eventData)
{
    if (auto* b = _bee.Get()) b->DelayedMove(eventData.position);
}

void Cloud::Update()
{
    auto* t = GetTransform();
    t->SetPosition(t->Position() + t->Right() * (0.8f * engine::Time::DeltaTime()));
}

void CloudBoulder::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other) return;
    auto* t = other->GetTransform();
    const auto p = t->Position();
    // Only x changes, so a cloud keeps its height and depth from round to round.
    t->SetPosition({kStartOver, p.y, p.z});
}

} // namespace GameContents::QuenCompany_tap_86df2bc6::Endless20

namespace GameContents::QuenCompany_tap_86df2bc6::VoiceOverRelated {

void Flower::Start()
{
    // `dee` is not among the serialized fields; it is set by this exact object name, so renaming
    // the bee's object breaks the link.
    auto* obj = engine::SceneObject::Find("RigVisual (bee)");
    dee = obj ? obj->GetComponent<Endless20::Bee>() : nullptr;
    if (!dee) engine::Log::Warning("[Flower] no bee named \"RigVisual (bee)\"; a press only plays its sound");
}

void Flower::OnPointerDown(engine::PointerEventData&)
{
    auto* t = GetTransform();
    if (t->Position().y < kLowLine)
        if (auto* collider = GetSceneObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // The position is passed as a value, so the bee's flight goes on after the flower is gone.
    if (auto* b = dee.Get()) b->BeeAttack(t->Position());
    if (auto* voice = LessonTemplate::VoiceOver::Inst(); voice && !dinkSounds.empty()) {
        // The index has to stay below the size: with 3 sounds, r is 0, 1 or 2. An empty list never
        // gets here.
        const int r = engine::Random::Range(0, int(dinkSounds.size()));
        voice->PlayInterruptableSound(dinkSounds[std::size_t(r)], false, true, false, nullptr);
    }
    engine::Object::Destroy(GetSceneObject(), 0.18f);
}

} // namespace GameContents::QuenCompany_tap_86df2bc6::VoiceOverRelated

/*
 * Sends tappable elements drifting across the scene, each carrying the index of one dance. The
 * spawner's Start stops earlier sound, checks the scene data and launches a routine that makes one
 * element per complete lane in every wave. Init gives the copy its index, picture and end point; a
 * tap reaches Pop, which passes the index back to the spawner to set the character's animation. An
 * element ends in Vanish, after its drift or its shrink, whichever finishes first.
 */
#include "GameContents/games/dancing/LantorixManagement_dancing_5193d6dd/PopElements.h"

#include "engine/anim/AnimationState.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace GameContents::LantorixManagement_dancing_5193d6dd {

void PopElmnt::Init(PopElmntsSpawner* spawner, int number, engine::Transform* target)
{
    if (auto* image = img.Get()) {
        if (number >= 0 && size_t(number) < sprites.size()) image->SetSprite(sprites[size_t(number)]);
        else engine::Log::Warning("[PopElmnt] no picture for dance " + std::to_string(number));
    }
    parent = spawner;
    currentAnimationId = number;
    if (!target) return;
    // The element can be popped and destroyed long before its 50 s drift ends, so the callback
    // holds a Ref, which turns empty then, and not a bare pointer.
    engine::Ref<PopElmnt> self(this);
    engine::DOMove(GetTransform(), target->Position(), DRIFT_DURATION).OnComplete([self] {
        if (auto* element = self.Get()) element->Vanish();
    });
}

void PopElmnt::Vanish()
{
    GetSceneObject()->SetActive(false);
    engine::Object::Destroy(GetSceneObject());
}

void PopElmnt::Pop()
{
    if (auto* source = _audioSource.Get(); source && _audioClipLeft) source->PlayOneShot(_audioClipLeft);
    // Drifting elements can outlive the spawner, so a late tap still sounds and shrinks but sets
    // no dance.
    if (auto* spawner = parent.Get()) spawner->PlayAnimation(currentAnimationId);
    engine::Ref<PopElmnt> self(this);
    engine::DOScale(GetTransform(), 0.0f, POP_DURATION).OnComplete([self] {
        if (auto* element = self.Get()) element->Vanish();
    });
}

int PopElmntsSpawner::Lanes() const
{
    int lanes = 0;
    // Counting stops at the first incomplete lane: if lane 0 lacks a target the result is 0, even
    // when lane 1 is complete.
    while (lanes < PAIR && size_t(lanes) < spawnPoints.size() && size_t(lanes) < targets.size() &&
           spawnPoints[size_t(lanes)] && targets[size_t(lanes)])
        ++lanes;
    return lanes;
}

void PopElmntsSpawner::Start()
{
    // Whatever played when the scene opened stops; the toy is heard alone.
    engine::SoundManager::StopAll();
    if (animationsName.empty() || !_popElmntBlueprint) {
        engine::Log::Warning("[PopElmntsSpawner] no dances or no element template: nothing drifts");
        return;
    }
    if (Lanes() < PAIR)
        engine::Log::Warning("[PopElmntsSpawner] " + std::to_string(Lanes()) +
                             " complete drift lanes instead of two: elements come only on those");
    StartRoutine(SpawnBubble());
}

void PopElmntsSpawner::OnDestroy()
{
    cantSpawn = true;
    StopAllRoutines();
}

void PopElmntsSpawner::Spawn(int lane)
{
    auto* blueprint = _popElmntBlueprint.Get();
    if (!blueprint) return;
    // Start does not launch the routine for an empty dance list, so there is at least one index to
    // draw.
    const int number = engine::Random::Range(0, int(animationsName.size()));
    auto* start = spawnPoints[size_t(lane)].Get();
    auto* copy = engine::Instantiate(blueprint->GetSceneObject(), start->Position(), engine::Quaternion::Identity(),
                                     GetTransform());
    if (!copy) return;
    // The template may be inactive in the scene, and its copy has to be switched on to be seen.
    copy->SetActive(true);
    if (auto* element = copy->GetComponent<PopElmnt>()) element->Init(this, number, targets[size_t(lane)].Get());
}

engine::Routine PopElmntsSpawner::SpawnBubble()
{
    while (!cantSpawn) {
        // Lanes are counted anew for every wave, so Spawn is only given indices whose points exist
        // at that moment.
        const int lanes = Lanes();
        for (int lane = 0; lane < lanes; ++lane) Spawn(lane);
        co_await engine::WaitForSeconds{SPAWN_INTERVAL};
    }
}

void PopElmntsSpawner::PlayAnimation(int number)
{
    if (number < 0 || size_t(number) >= animationsName.size()) {
        engine::Log::Warning("[PopElmntsSpawner] no dance " + std::to_string(number));
        return;
    }
    auto* rig = characterRigVisual.Get();
    if (auto* state = rig ? rig->GetAnimationState() : nullptr) state->SetAnimation(0, animationsName[size_t(number)], true);
}

} // namespace GameContents::LantorixManagement_dancing_5193d6dd

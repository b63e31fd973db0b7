/*
 * Runs one doll: its slides between a hidden and a shown position, its skeleton animations and its
 * sounds. Movements such as the tap share track 0 with the idle loop, while clothes go on a track
 * per body part, so putting on a piece does not cut a movement short. The movement players return
 * the clip's length and store the end time that IsMoveAnimationIsPlaying compares with the clock.
 * Single sounds go through PlayAudio, which remembers the last one to stop it later, and timed
 * ones are played by a routine.
 */
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/Doll.h"

#include "GameContents/kits/color_sort_kit/RandomItem.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace GameContents::VashmereCompany_dress_up_e196be0e {

namespace {
// GetItems returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<engine::Ref<Item>> kNoItems;
}

void Doll::Start()
{
    if (auto* rig = _skeletonGraphic.Get(); rig && rig->GetAnimationState() && !_idleAnimationName.empty())
        rig->GetAnimationState()->SetAnimation(0, _idleAnimationName, true);
    // Every item is given all three slots, whichever part it belongs to.
    std::vector<engine::Ref<engine::SceneObject>> slots{pantsSlot, shirtSlot, bootsSlot};
    for (auto* list : {&pantsItems, &shirtsItems, &bootItems})
        for (auto& item : *list)
            if (item) item->Setup(slots);
}

void Doll::OnPointerClick(engine::PointerEventData&) { OnClick.Raise(this); }

void Doll::Show(float time) { Slide(_hiddenPosition.Get(), _shownPosition.Get(), time); }

void Doll::Hide(float time) { Slide(_shownPosition.Get(), _hiddenPosition.Get(), time); }

void Doll::Slide(engine::Transform* from, engine::Transform* to, float time)
{
    // A slide still under way would go on writing the position, so it is ended before the jump or
    // the new slide.
    _moveTween.Kill();
    if (time <= 0) {
        if (to) GetTransform()->SetPosition(to->Position());
        return;
    }
    // The slide starts at the `from` end and not where the doll stands, so a Hide during a Show
    // begins at the shown position.
    _moveTween = Move(from, to, time);
}

// The caller keeps the returned handle: StopMoving ends only the tween that Slide stored in
// _moveTween.
engine::TweenHandle Doll::Move(engine::Transform* from, engine::Transform* to, float time)
{
    engine::Ref<engine::Transform> a(from), b(to), self(GetTransform());
    // The getter and the setter outlive this call, so they share the progress through a pointer
    // they both own.
    auto value = std::make_shared<float>(0.0f);
    return engine::Tweens::To([value] { return *value; },
                              [value, a, b, self](float v) {
                                  *value = v;
                                  if (!a || !b || !self) return;
                                  // Both ends read anew each step: they may move.
                                  const auto p = a->Position(), q = b->Position();
                                  // Progress 0.25 between x = 0 and x = 8 gives x = 2; the clamp
                                  // keeps the doll between the two ends.
                                  self->SetPosition(p + (q - p) * std::clamp(v, 0.0f, 1.0f));
                              },
                              1.0f, time)
        .SetTarget(GetTransform());
}

void Doll::StopMoving() { _moveTween.Kill(); }

engine::SceneObject* Doll::GetSlot(BodyPart bodyPart) const
{
    switch (bodyPart) {
    case BodyPart::Pants: return pantsSlot.Get();
    case BodyPart::Shirt: return shirtSlot.Get();
    case BodyPart::Boots: return bootsSlot.Get();
    }
    engine::Log::Warning("[Doll] not implemented: " + NameOf(bodyPart));
    return nullptr;
}

const std::vector<engine::Ref<Item>>& Doll::GetItems(BodyPart bodyPart) const
{
    switch (bodyPart) {
    case BodyPart::Pants: return pantsItems;
    case BodyPart::Shirt: return shirtsItems;
    case BodyPart::Boots: return bootItems;
    }
    engine::Log::Warning("[Doll] not implemented: " + NameOf(bodyPart));
    return kNoItems;
}

// Puts on the clothes of a part by playing its animation once, on a track of its own.
void Doll::SetCloses(BodyPart bodyPart)
{
    const std::string* animation = nullptr;
    switch (bodyPart) {
    case BodyPart::Pants: animation = &_pantsAnimation; break;
    case BodyPart::Shirt: animation = &_shirtAnimation; break;
    case BodyPart::Boots: animation = &_bootsAnimation; break;
    }
    if (!animation) {
        engine::Log::Warning("[Doll] not implemented: " + NameOf(bodyPart));
        return;
    }
    auto* rig = _skeletonGraphic.Get();
    // Pants, shirt and boots (0, 1, 2) go on tracks 1, 2 and 3. The added 1 leaves track 0 to the
    // movements, and a new shirt does not replace the pants.
    if (rig && rig->GetAnimationState() && rig->GetSkeletonData() && rig->GetSkeletonData()->FindAnimation(*animation))
        rig->GetAnimationState()->SetAnimation(int(bodyPart) + 1, *animation, false);
    else
        engine::Log::Warning("[Doll] " + GetSceneObject()->Name() + " has no animation \"" + *animation + "\"");
}

float Doll::PlayMovementAnimation(const std::string& animation)
{
    float duration = 0.0f;
    auto* rig = _skeletonGraphic.Get();
    const engine::SkeletonClip* clip =
        rig && rig->GetSkeletonData() ? rig->GetSkeletonData()->FindAnimation(animation) : nullptr;
    if (clip && rig->GetAnimationState()) {
        rig->GetAnimationState()->SetAnimation(s_movementsTrack, clip, false);
        // The clip has just replaced the idle loop on this track, so the idle is queued to follow
        // it.
        if (!_idleAnimationName.empty()) rig->GetAnimationState()->AddAnimation(s_movementsTrack, _idleAnimationName, true, 0);
        duration = clip->Duration();
    } else {
        engine::Log::Warning("[Doll] " + GetSceneObject()->Name() + " has no animation \"" + animation + "\"");
    }
    // Also set when the clip is missing, with duration 0, so callers that wait for the movement do
    // not hang. A clip of 1.5 s started at 10 s counts as playing up to and including 11.5 s.
    _moveAnimEndTime = engine::Time::TimeSinceStart() + duration;
    return duration;
}

bool Doll::IsMoveAnimationIsPlaying() const { return _moveAnimEndTime >= engine::Time::TimeSinceStart(); }

std::string Doll::AnimationOn(int track) const
{
    auto* rig = _skeletonGraphic.Get();
    if (!rig || !rig->GetAnimationState()) return {};
    auto entry = rig->GetAnimationState()->GetCurrent(track);
    return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
}

void Doll::StopPreviousAudio()
{
    if (_previousAudio) _previousAudio->Stop();
}

// A null clip starts nothing but still stops the previous sound and clears the handle.
void Doll::PlayAudio(const engine::AudioClipPtr& clip)
{
    engine::AudioPtr audio;
    if (clip) audio = engine::SoundManager::GetSoundAudio(engine::SoundManager::PlaySound(clip));
    StopPreviousAudio();
    _previousAudio = audio;
}

float Doll::PlayCorrect()
{
    PlayAudio(ColorSortKit::RandomItem(_correctSoudns));
    return PlayMovementAnimation(_correctAnimation);
}

float Doll::PlayWrong()
{
    PlayAudio(ColorSortKit::RandomItem(_wrongSoudns));
    return PlayMovementAnimation(_wrongAnimation);
}

float Doll::PlayFun()
{
    // The timed sounds do not pass through _previousAudio, so only a sound begun by PlayAudio is
    // stopped here.
    StopPreviousAudio();
    PlaySounds(_completeAnimationSounds);
    return PlayMovementAnimation(_funAnimation);
}

float Doll::PlayTap()
{
    StopPreviousAudio();
    PlaySounds(_tapAnimationSounds);
    return PlayMovementAnimation(_tapAnimation);
}

void Doll::PlaySounds(const std::vector<AnimationSound>& animationSounds)
{
    // One schedule runs at a time: a new one ends the old, along with its sounds not yet started.
    StopRoutine(_animationSoundsCotask);
    _animationSoundsCotask = StartRoutine(AnimationSounds(animationSounds));
}

// The list is taken by value: the routine outlives the caller's reference, and the isPlayed marks
// must not reach the doll's own lists, or a second tap would be silent.
engine::Routine Doll::AnimationSounds(std::vector<AnimationSound> list)
{
    float elapsed = 0.0f;
    size_t played = 0;
    for (;;) {
        if (played >= list.size()) co_return;
        for (auto& entry : list) {
            // Entries may stand in any order, as the whole list is scanned each frame. With frames
            // of 0.2 s, a sound at 0.5 s starts when elapsed reaches 0.6.
            if (entry.isPlayed || entry.time > elapsed) continue;
            if (auto clip = ColorSortKit::RandomItem(entry.clips)) engine::SoundManager::PlaySound(clip);
            // Marked even when no clip was found, so that an entry without clips cannot keep the
            // routine running.
            entry.isPlayed = true;
            ++played;
        }
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
}

} // namespace GameContents::VashmereCompany_dress_up_e196be0e

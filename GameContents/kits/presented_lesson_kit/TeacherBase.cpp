/*
 * Runs a teacher's greeting and return as chains of spoken steps, each pairing a voice line with a
 * flip and a looping animation. Two signals drive them: the end of a line raises
 * OnTeacherAudioEnded, which starts the next step, while animation completions start the loops and
 * the moves through the corner. PlayAnimation rebuilds the rig's state and drops pending
 * completions, so WhenComplete has to follow the animation it waits for. The chain table picks
 * faces and branches, and a line counter decides which line may hide the megaphone.
 */
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"
#include "GameContents/kits/presented_lesson_kit/RigTracks.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PresentedLessonKit {

TeacherChain TeacherChain::Directions()
{
    // A step starts from the face the one before it left: the introduction from greeting, the exit
    // on stars, the goodbye from like. The praise starts from idle, the face Show uses when
    // returnFace is unset. Lowercase members are faces and capitalised ones body animations, so
    // idle and Idle are not interchangeable.
    TeacherChain c;
    c.greeting = {&TeacherBase::idle, &TeacherBase::greeting, &TeacherBase::Talk1};
    c.introduction = {&TeacherBase::greeting, &TeacherBase::stars, &TeacherBase::Talk1};
    c.hideFace = &TeacherBase::stars;
    c.compliment = {&TeacherBase::idle, &TeacherBase::like, &TeacherBase::Talk1};
    c.goodbye = {&TeacherBase::like, &TeacherBase::greeting, &TeacherBase::Idle};
    return c;
}

void TeacherBase::PlayAnimation(const std::string& animName, const std::string& emotion, bool loop)
{
    auto* rig = animator.Get();
    if (!rig) return;
    PlayRebuilt(rig, animName, loop);
    if (auto* skeleton = rig->GetSkeleton(); skeleton && !emotion.empty()) skeleton->SetAttachment(slotName, emotion);
}

engine::Routine TeacherBase::DoFlip(std::string start, std::string change)
{
    FlipSound();
    PlayAnimation(Flip, start, false);
    co_await engine::WaitForSeconds{0.36f};
    // The rig and skeleton are looked up again because either may have changed during the wait;
    // PlayAnimation rebuilds the skeleton.
    if (auto* rig = animator.Get())
        if (auto* skeleton = rig->GetSkeleton(); skeleton && !change.empty()) skeleton->SetAttachment(slotName, change);
}

engine::Routine TeacherBase::PlayTeacherAudio(engine::AudioClipPtr audioClip) { return Line(std::move(audioClip), 0); }

engine::Routine TeacherBase::Line(engine::AudioClipPtr audioClip, int megaphoneOwner)
{
    if (teacherAudio && audioClip) teacherAudio->PlayOneShot(audioClip);
    // A missing line still ends in a later frame, so the step that follows it is in place.
    if (!audioClip) co_yield nullptr;
    while (IsPlaying()) co_yield nullptr;
    while (HoldsLineEnd()) co_yield nullptr;
    // Only the spoken line that showed the megaphone hides it.
    if (isMegafonActive && megaphoneOwner != 0 && megaphoneOwner == _megaphoneOwner) {
        GameEventManager::TriggerHideIconMegafone();
        isMegafonActive = false;
        _megaphoneOwner = 0;
    }
    OnTeacherAudioEnded.Raise();
}

void TeacherBase::WhenComplete(std::function<void()> then)
{
    if (!WhenRigCompletes(animator.Get(), std::move(then)))
        engine::Log::Warning("TeacherBase: " + GetSceneObject()->Name() + " has no skeleton; its chain stops here");
}

// The flip and the line start together, but only the line's end leads to the next step. If it ends
// before the flip does, the next step's rebuild drops the pending completion, so the old talk
// cannot start over the new flip.
void TeacherBase::Spoken(engine::AudioClipPtr clip, const SpokenStep& step, void (TeacherBase::*next)(), bool goodbye)
{
    if (!clip) engine::Log::Warning("TeacherBase: " + GetSceneObject()->Name() + " lacks a spoken line; it goes on silent");
    int owner = 0;
    if (chain.megaphone) {
        owner = ++_spokenLines;
        GameEventManager::TriggerShowIconMegafone();
        isMegafonActive = true;
        _megaphoneOwner = owner;
    }
    StartRoutine(Line(clip, owner));
    StartRoutine(DoFlip(this->*step.from, this->*step.to));
    engine::Ref<TeacherBase> self = this;
    // Copied by value because the completion runs after this call has returned; the Ref tells it
    // whether the teacher still exists.
    const std::string then = this->*step.then, face = this->*step.to;
    WhenComplete([self, then, face, goodbye] {
        auto* teacher = self.Get();
        if (!teacher) return;
        teacher->PlayAnimation(then, face, true);
        // Added after the loop has started, since the rebuild would drop it. It fires on each turn
        // of the loop, so listeners must expect OnOutroEnded more than once.
        if (goodbye && teacher->chain.end == GoodbyeEnd::EveryIdleLoop)
            teacher->WhenComplete([self] {
                if (auto* t = self.Get()) t->OnOutroEnded.Raise();
            });
    });
    // All lines of this teacher share the event, so each handler removes itself first; left in
    // place, it would run its step again after a later line.
    if (next) OnTeacherAudioEnded.Add(this, next);
    if (goodbye && chain.end == GoodbyeEnd::IdleWhenSilent) OnTeacherAudioEnded.Add(this, &TeacherBase::GoodbyeIdle);
}

void TeacherBase::GoodbyeIdle()
{
    OnTeacherAudioEnded.Remove(this, &TeacherBase::GoodbyeIdle);
    PlayAnimation(Idle, chain.goodbye.to ? this->*chain.goodbye.to : std::string(), true);
    OnOutroEnded.Raise();
}

void TeacherBase::FlipSound() { Sfx(&DirectionSfxPlayer::Flip); }

void TeacherBase::PlayLineWithMegaphone(const std::vector<engine::AudioClipPtr>& clips, std::size_t index)
{
    if (index >= clips.size() || !clips[index])
        engine::Log::Warning("TeacherBase: " + GetSceneObject()->Name() + " has no line " + std::to_string(index) +
                             " of its list; it ends at once");
    const int owner = ++_spokenLines;
    StartRoutine(Line(index < clips.size() ? clips[index] : nullptr, owner));
    GameEventManager::TriggerShowIconMegafone();
    isMegafonActive = true;
    _megaphoneOwner = owner;
}

void TeacherBase::SayHi()
{
    // Entries 0 and 1 of lines belong to the greeting and the introduction; the derived teachers'
    // task lines start at 2.
    Spoken(lines.empty() ? nullptr : lines[0], chain.greeting, &TeacherBase::Intro, false);
}

void TeacherBase::Intro()
{
    OnTeacherAudioEnded.Remove(this, &TeacherBase::Intro);
    Spoken(lines.size() > 1 ? lines[1] : nullptr, chain.introduction, &TeacherBase::Hide, false);
}

void TeacherBase::Hide()
{
    OnTeacherAudioEnded.Remove(this, &TeacherBase::Hide);
    const std::string face = chain.hideFace ? this->*chain.hideFace : std::string();
    PlayAnimation(ToCorner, face, false);
    engine::Ref<TeacherBase> self = this;
    // OnIntroEnded needs both animations to complete, ToCorner and then OutCorner. Without a rig
    // the chain ends here, even though the spoken steps before it went on by sound alone.
    WhenComplete([self, face] {
        auto* teacher = self.Get();
        if (!teacher) return;
        teacher->PlayAnimation(teacher->OutCorner, face, false);
        teacher->WhenComplete([self] {
            if (auto* t = self.Get()) t->OnIntroEnded.Raise();
        });
    });
}

void TeacherBase::Show()
{
    // An unset returnFace falls back to idle, whereas an unset hideFace in Hide sets no
    // attachment.
    const std::string face = chain.returnFace ? this->*chain.returnFace : idle;
    engine::Ref<TeacherBase> self = this;
    if (!chain.returnThroughCorner) {
        PlayAnimation(ToMiddle, face, false);
        WhenComplete([self] {
            auto* t = self.Get();
            if (!t) return;
            if (t->chain.praise) t->Compliment();
            else t->Outro();
        });
        return;
    }
    PlayAnimation(InCorner, face, false);
    WhenComplete([self, face] {
        auto* teacher = self.Get();
        if (!teacher) return;
        teacher->PlayAnimation(teacher->ToMiddle, face, false);
        teacher->WhenComplete([self] {
            auto* t = self.Get();
            if (!t) return;
            if (t->chain.praise) t->Compliment();
            else t->Outro();
        });
    });
}

void TeacherBase::Compliment() { Spoken(compliment, chain.compliment, &TeacherBase::Outro, false); }

void TeacherBase::Outro()
{
    OnTeacherAudioEnded.Remove(this, &TeacherBase::Outro);
    // No next step is given: chain.end alone decides what follows the goodbye.
    Spoken(outro, chain.goodbye, nullptr, true);
}

void TeacherBase::Stop()
{
    // A line still waiting in Line sees the silence as its normal end and raises
    // OnTeacherAudioEnded, so stopping the voice moves a running chain on to its next step.
    if (teacherAudio) teacherAudio->Stop();
}

bool TeacherBase::IsPlaying() const { return teacherAudio && teacherAudio->IsPlaying(); }

void TeacherBase::PlayLine(const std::vector<engine::AudioClipPtr>& clips, std::size_t index)
{
    if (index >= clips.size() || !clips[index])
        engine::Log::Warning("TeacherBase: " + GetSceneObject()->Name() + " has no line " + std::to_string(index) +
                             " of its list; it ends at once");
    StartRoutine(PlayTeacherAudio(index < clips.size() ? clips[index] : nullptr));
}

void TeacherBase::PlayLineIfSilent(const std::vector<engine::AudioClipPtr>& clips, std::size_t index)
{
    // The request is dropped, not queued, and raises no end event of its own.
    if (IsPlaying()) return;
    PlayLine(clips, index);
}

} // namespace GameContents::PresentedLessonKit

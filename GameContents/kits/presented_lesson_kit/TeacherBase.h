#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace GameContents::PresentedLessonKit {

class TeacherBase;

// One of the teacher's editor-set names (an emotion or a body animation).
using TeacherName = std::string TeacherBase::*;

// A spoken step of the teacher: a flip from one face to another, then an animation looping
// with the second face while the line plays.
struct SpokenStep {
    TeacherName from;
    TeacherName to;
    TeacherName then;
};

// How the goodbye ends the teacher's part.
enum class GoodbyeEnd {
    EveryIdleLoop, // `OnOutroEnded` at the end of every loop of the goodbye's animation
    None,          // nothing is raised; the lesson ends by its own steps
    IdleWhenSilent // once the goodbye's line has ended: `Idle` looping with the goodbye's face,
                   // then `OnOutroEnded`, once
};

// The teacher's two chains as a table: the faces of each spoken step, whether the spoken steps
// show the megaphone, whether the return goes through the praise, and how the goodbye ends. The
// lessons of the family differ only by these rows.
struct TeacherChain {
    SpokenStep greeting;
    SpokenStep introduction;
    TeacherName hideFace = nullptr;
    bool megaphone = true;
    bool praise = true;
    SpokenStep compliment;
    SpokenStep goodbye;
    GoodbyeEnd end = GoodbyeEnd::EveryIdleLoop;
    // The return comes in by the corner (`InCorner`, then `ToMiddle`), or straight to the middle.
    bool returnThroughCorner = true;
    // The face of the return's animations.
    TeacherName returnFace = nullptr;

    // The directions lessons' teacher.
    static TeacherChain Directions();
};

// The teacher of the teacher-state lessons: its face and body animations on one skeleton, its
// voice lines on one source, and the two chains it runs by itself once started: the greeting
// (`SayHi`) through the introduction to leaving by the corner (`OnIntroEnded`), and the return
// (`Show`) through the praise to the goodbye (`OnOutroEnded`).
class TeacherBase : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> animator;
    engine::Ref<engine::AudioSource> teacherAudio;
    engine::AudioClipPtr compliment;
    engine::AudioClipPtr outro;
    std::vector<engine::AudioClipPtr> lines;
    std::vector<engine::AudioClipPtr> rounds;
    std::string slotName = "emotions";
    std::string emphasis = "emphasis", greeting = "greeting", hearts = "hearts", idle = "idle", like = "like",
                question = "question", stars = "stars";
    std::string Appear = "appear", Flip = "flip", Idle = "idle", InCorner = "in_corner", OutCorner = "out_corner",
                PosCenter = "position_center", PosCorner = "position_corner",
                PosOutOfCorner = "position_out_of_corner", Talk1 = "talk1", Talk2 = "talk2", Talk3 = "talk3",
                ToCorner = "to_corner", ToMiddle = "to_middle";
    engine::Event<> OnTeacherAudioEnded;
    engine::Event<> OnIntroEnded;
    engine::Event<> OnOutroEnded;
    bool isMegafonActive = false;

    TeacherChain chain = TeacherChain::Directions();

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator)("teacherAudio", teacherAudio)("compliment", compliment)("outro", outro)("lines", lines)(
            "rounds", rounds)("slotName", slotName)("emphasis", emphasis)("greeting", greeting)("hearts", hearts)(
            "idle", idle)("like", like)("question", question)("stars", stars)("Appear", Appear)("Flip", Flip)(
            "Idle", Idle)("InCorner", InCorner)("OutCorner", OutCorner)("PosCenter", PosCenter)(
            "PosCorner", PosCorner)("PosOutOfCorner", PosOutOfCorner)("Talk1", Talk1)("Talk2", Talk2)(
            "Talk3", Talk3)("ToCorner", ToCorner)("ToMiddle", ToMiddle)("isMegafonActive", isMegafonActive);
    }

    // Clears the tracks and rebuilds the skeleton and its state (every completion listener added
    // before goes), starts `animName` on track 0 and shows `emotion` on the face slot.
    void PlayAnimation(const std::string& animName, const std::string& emotion, bool loop);
    // The flip sound and animation at once, the second face 0.36 s later.
    engine::Routine DoFlip(std::string start, std::string change);
    // A line on the teacher's voice; `OnTeacherAudioEnded` when the voice has fallen silent.
    engine::Routine PlayTeacherAudio(engine::AudioClipPtr audioClip);

    void SayHi();
    void Intro();
    void Hide();
    void Show();
    void Compliment();
    void Outro();

    void Stop();
    bool IsPlaying() const;

protected:
    // Line `index` of `clips` begun on the teacher; a missing one is logged and ends at once.
    void PlayLine(const std::vector<engine::AudioClipPtr>& clips, std::size_t index);
    // The same, only while the teacher is silent.
    void PlayLineIfSilent(const std::vector<engine::AudioClipPtr>& clips, std::size_t index);
    // Runs `then` when an animation of the current state completes (each time, for a loop).
    void WhenComplete(std::function<void()> then);
    // Line `index` of `clips` begun with the megaphone shown; the line hides it when it ends.
    void PlayLineWithMegaphone(const std::vector<engine::AudioClipPtr>& clips, std::size_t index);
    // The flip's sound; the directions lessons' player by default.
    virtual void FlipSound();
    // A line that has fallen silent still waits while this holds (the clock's shuffles).
    virtual bool HoldsLineEnd() const { return false; }

private:
    engine::Routine Line(engine::AudioClipPtr audioClip, int megaphoneOwner);
    void Spoken(engine::AudioClipPtr clip, const SpokenStep& step, void (TeacherBase::*next)(), bool goodbye);
    void GoodbyeIdle();
    // The spoken line that showed the megaphone; 0 when none did.
    int _megaphoneOwner = 0;
    int _spokenLines = 0;
};

// The hands lesson's teacher: the task lines by number.
class DirectionTeacherState : public TeacherBase {
public:
    int currentTask = 0;

    template <class V>
    void Fields(V& v)
    {
        TeacherBase::Fields(v);
        v("currentTask", currentTask);
    }

    void StartTask() { PlayLine(lines, 2); }
    void LeftHand() { PlayLine(lines, 3); }
    void RightHand() { PlayLine(lines, 4); }
    void PlayTask() { PlayLineIfSilent(rounds, std::size_t(currentTask < 0 ? 0 : currentTask)); }
    void NextTask() { ++currentTask; }
};

// The box lesson's teacher.
class BoxGameTeacher : public TeacherBase {
public:
    void Box() { PlayLine(lines, 2); }
    void BearOut() { PlayLine(lines, 3); }
    void BearIn() { PlayLine(lines, 4); }
    void MiniGame() { PlayLine(lines, 5); }
    void Round1() { PlayLine(rounds, 0); }
    void Round2() { PlayLine(rounds, 1); }
};

// The hamster lesson's teacher.
class HamsterGameTeacher : public TeacherBase {
public:
    void Hamster() { PlayLine(lines, 2); }
    void Front() { PlayLine(lines, 3); }
    void Behind() { PlayLine(lines, 4); }
    void StartMiniGame() { PlayLine(lines, 5); }
};

// The lift lesson's teacher; its task lines wait for silence.
class LiftGameTeacher : public TeacherBase {
public:
    void Gnom() { PlayLine(lines, 2); }
    void GnomUp() { PlayLine(lines, 3); }
    void GnomDown() { PlayLine(lines, 4); }
    void GnomEnd() { PlayLine(lines, 5); }
    void Round1() { PlayLineIfSilent(rounds, 0); }
    void Round2() { PlayLineIfSilent(rounds, 1); }
};

// The house lesson's teacher.
class HouseGameTeacher : public TeacherBase {
public:
    void Tree() { PlayLine(lines, 2); }
    void TreeClose() { PlayLine(lines, 3); }
    void Car() { PlayLine(lines, 4); }
    void CarClose() { PlayLine(lines, 5); }
    void MiniGame() { PlayLine(lines, 6); }
};

} // namespace GameContents::PresentedLessonKit

#pragma once
#include "GameContents/kits/toolkit/animation/AnimationUtility.h"
#include "GameContents/kits/toolkit/tap/BaseTapAction.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Toolkit {

// Decides whether a tap is right and gives the feedback. Returns false when the caller may
// release the tap lock at once.
class BaseTapHandler : public ToolkitBehaviour {
public:
    virtual bool Interaction(BaseTapAction* gameAction, Callback unblocking) = 0;

protected:
    // The item is solved: its hint goes and the hints hold while it reacts.
    void RemoveTarget(BaseTapAction* gameAction);
    void EndOfAction(const Callback& unblocking);
};

// The handlers with the wrong-answer shake and clip. The standard one keeps the lock until
// the reaction or the shake ends; the multiple one frees it at once, so other items can be
// tapped meanwhile. Each kind has its own right and wrong events.
class FeedbackTapHandler : public BaseTapHandler {
public:
    AnimationUtility::TypeOfWrongAnswer answerType = AnimationUtility::TypeOfWrongAnswer::None;
    float animValue = 0;
    float duration = 0;
    int loops = 0;
    engine::AudioClipPtr wrong;

    template <class V>
    void Fields(V& v)
    {
        v("answerType", answerType)("animValue", animValue)("duration", duration)("loops", loops)("wrong", wrong);
    }

    bool Interaction(BaseTapAction* gameAction, Callback unblocking) override;
    // A handler whose item was solved stays reachable, disabled: a later tap on that item is a
    // wrong tap.
    bool IsRemoved() const { return !Enabled(); }
    // The sound id of the wrong clip this handler started last; kNoWrongClip before its first.
    static constexpr int kNoWrongClip = -1111;
    int WrongClipId() const { return _wrongClipId; }

protected:
    virtual bool FreesLockAtOnce() const = 0;
    virtual engine::Event<>& RightEvent() = 0;
    virtual engine::Event<>& WrongEvent() = 0;

private:
    std::unique_ptr<AnimationUtility> _animationUtility;
    int _wrongClipId = kNoWrongClip;
};

class StandartTapHandler : public FeedbackTapHandler {
public:
    bool Interaction(BaseTapAction* gameAction, Callback unblocking) override;

protected:
    bool FreesLockAtOnce() const override { return false; }
    engine::Event<>& RightEvent() override { return Context().tap.standardRight; }
    engine::Event<>& WrongEvent() override { return Context().tap.standardWrong; }
};

class MultipleTapHandler final : public FeedbackTapHandler {
protected:
    bool FreesLockAtOnce() const override { return true; }
    engine::Event<>& RightEvent() override { return Context().tap.multipleRight; }
    engine::Event<>& WrongEvent() override { return Context().tap.multipleWrong; }
};

} // namespace GameContents::Toolkit

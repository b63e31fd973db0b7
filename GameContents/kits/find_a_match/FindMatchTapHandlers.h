#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/animation/AnimationUtility.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"

#include <memory>

namespace GameContents::FindAMatch {

// The family's tap handlers: the kit's standard right tap and shake, with the hints left
// running while a tap is checked, and a hook per variant before a right tap and for a wrong one.
class FindMatchTapHandler : public Toolkit::FeedbackTapHandler {
public:
    template <class V>
    void Fields(V& v)
    {
        FeedbackTapHandler::Fields(v);
    }

    bool Interaction(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;

protected:
    bool FreesLockAtOnce() const override { return false; }
    engine::Event<>& RightEvent() override;
    engine::Event<>& WrongEvent() override;

    virtual void BeforeRight(Toolkit::BaseTapAction*) {}
    // Returns whether the lock stays until `unblocking` runs.
    virtual bool Wrong(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking);
    // The wrong event and clip, and a shake of `target` that runs `after` when it ends.
    void WrongFeedback(engine::SceneObject* target, Toolkit::Callback after);

private:
    bool Standard(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking, bool right);
    std::unique_ptr<Toolkit::AnimationUtility> _shake;
};

// Where the modules' copies of FindMatch6Handler differ.
struct FindMatch6Settings {
    // The handler writes "!!!!!!!!!!!!Interaction" as it takes a tap.
    bool logLine = true;
};

// Found items go behind the others; a wrong tap frees the lock at once, so other items can be
// tapped while it shakes.
class FindMatch6Handler final : public FindMatchTapHandler {
public:
    bool Interaction(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;

protected:
    void BeforeRight(Toolkit::BaseTapAction* gameAction) override;
    bool Wrong(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;
};

// A wrong tap shakes the item's first child.
class FindMatch2_21_Handler final : public FindMatchTapHandler {
protected:
    bool Wrong(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;
};

class FindMatch2_34_Handler final : public FindMatchTapHandler {};

// A wrong tap makes the character shake its head before the lock is freed.
class FindTheMatch2Handler final : public FindMatchTapHandler {
public:
    engine::Ref<Toolkit::DynamicAnimationController> character;

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapHandler::Fields(v);
        v("character", character);
    }

protected:
    bool Wrong(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;
};

// A door: every tap opens it; a found item closes it again after its reaction, a wrong one
// after its shake.
class FindMatch5Handler final : public FindMatchTapHandler {
public:
    engine::AudioClipPtr doorClose;
    engine::AudioClipPtr doorOpen;
    engine::Ref<Toolkit::DynamicAnimationController> character;

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapHandler::Fields(v);
        v("doorClose", doorClose)("doorOpen", doorOpen)("character", character);
    }

    bool Interaction(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;

protected:
    bool Wrong(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;

private:
    void Close(engine::Transform* door);
};

} // namespace GameContents::FindAMatch

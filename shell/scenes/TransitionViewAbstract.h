/*
 * Show and Hide hand the subclass's OnShow and OnHide to the shared gating, each with its own
 * flag, and raise their finished event only when that reports a completed fade. A call that finds
 * its own kind running waits and raises nothing.
 */
#pragma once
#include "shell/scenes/ITransition.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Velmora::Scenes {

// A cover that lives in one scene and fades by the means of its subclass. It starts hidden.
class TransitionViewAbstract : public engine::Behaviour, public ITransition {
public:
    engine::EventAccessor<> OnShowFinished() override { return engine::EventAccessor<>(_onShowFinished); }
    engine::EventAccessor<> OnHideFinished() override { return engine::EventAccessor<>(_onHideFinished); }
    // Either flag counts, so a repeated Show also waits for a running Hide to end.
    bool IsInProgress() const override { return _isShowInProgress || _isHideInProgress; }
    engine::Task<> Show(engine::CancellationToken token, float duration) override;
    engine::Task<> Hide(engine::CancellationToken token, float duration) override;

protected:
    // `duration` arrives as the caller gave it; Awake passes 0 to OnHide.
    virtual engine::Task<> OnShow(engine::CancellationToken token, float duration) = 0;
    virtual engine::Task<> OnHide(engine::CancellationToken token, float duration) = 0;

    void Awake() override;

private:
    engine::Event<> _onShowFinished;
    engine::Event<> _onHideFinished;
    bool _isShowInProgress = false;
    bool _isHideInProgress = false;
};

} // namespace Velmora::Scenes

#pragma once
#include "shell/services/TagSet.h"

#include "engine/core/Behaviour.h"

namespace Velmora::Internet {

class ITimeScaleController {
public:
    virtual ~ITimeScaleController() = default;
    virtual void AddPauseRequest(const SwitchTag& tag) = 0;
    virtual void RemovePauseRequest(const SwitchTag& tag) = 0;
};

// Stops the game clock while any pause request is held or the system has the app paused.
class TimeScaleController : public engine::Behaviour, public ITimeScaleController {
public:
    bool IsGamePaused() const { return _isGamePaused; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    void AddPauseRequest(const SwitchTag& tag) override;
    void RemovePauseRequest(const SwitchTag& tag) override;
    void ResumeGame();
    void PauseClock();

    bool _isGamePaused = false;
    bool _isScreenLocked = false;
    TagSet _pauseRequests;
};

} // namespace Velmora::Internet

#pragma once
#include "shell/services/ScreenBlocker.h"

#include <memory>
#include <utility>

namespace Velmora {

// Holds a show request of the screen blocker while it lives, so that the request ends with
// the awaited call whatever its outcome, also when the call throws.
class ScreenBlockRequest {
public:
    ScreenBlockRequest(std::shared_ptr<IScreenBlocker> blocker, SwitchTag tag)
        : _blocker(std::move(blocker)), _tag(std::move(tag))
    {
        if (!_blocker) return;
        // The app's blocker is a behaviour owned by its scene object, which can be destroyed
        // before the awaited call ends (the app quitting while a dialog waits): the handle
        // tells, and a gone blocker is left alone.
        _owner = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(_blocker.get()));
        _blocker->AddShowRequest(_tag);
    }
    ~ScreenBlockRequest() { Release(); }
    ScreenBlockRequest(const ScreenBlockRequest&) = delete;
    ScreenBlockRequest& operator=(const ScreenBlockRequest&) = delete;

    void Release()
    {
        auto blocker = std::exchange(_blocker, nullptr);
        if (!blocker || _owner.IsDestroyed()) return;
        blocker->RemoveShowRequest(_tag);
    }

private:
    std::shared_ptr<IScreenBlocker> _blocker;
    engine::Ref<engine::Object> _owner;
    SwitchTag _tag;
};

} // namespace Velmora

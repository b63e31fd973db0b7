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
        if (_blocker) _blocker->AddShowRequest(_tag);
    }
    ~ScreenBlockRequest() { Release(); }
    ScreenBlockRequest(const ScreenBlockRequest&) = delete;
    ScreenBlockRequest& operator=(const ScreenBlockRequest&) = delete;

    void Release()
    {
        if (auto blocker = std::exchange(_blocker, nullptr)) blocker->RemoveShowRequest(_tag);
    }

private:
    std::shared_ptr<IScreenBlocker> _blocker;
    SwitchTag _tag;
};

} // namespace Velmora

#pragma once
#include "engine/platform/Notification.h"

#include <memory>

namespace engine {

// A request for the permission to show notifications; its status leaves RequestPending once
// the user (or the platform) has answered. Copies share the request.
class NotificationPermissionRequest {
public:
    struct State {
        NotificationPermissionStatus status = NotificationPermissionStatus::RequestPending;
    };

    NotificationPermissionRequest() : _state(std::make_shared<State>()) {}
    explicit NotificationPermissionRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}

    NotificationPermissionStatus Status() const { return _state->status; }
    bool IsPending() const { return Status() == NotificationPermissionStatus::RequestPending; }

private:
    std::shared_ptr<State> _state;
};

} // namespace engine

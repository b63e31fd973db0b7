#pragma once
#include "engine/async/Task.h"

#include <string>

namespace Velmora::Native {

// Shows messages to the parent one at a time, as the system's own alerts.
class INativeDialogService {
public:
    virtual ~INativeDialogService() = default;
    // Completes when this message's alert has been closed (the first caller of a run of
    // queued messages: once the whole run, gaps included, is over).
    virtual engine::Task<> ShowMessageAsync(const std::string& title, const std::string& message,
                                            const std::string& buttonText) = 0;
};

} // namespace Velmora::Native

/*
 * Switches the blocking object on with the first show request and off when the last one is
 * removed, leaving the counting to the tag set.
 */
#include "shell/services/ScreenBlocker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

namespace Velmora {

void ScreenBlocker::SetBlockActive(bool active)
{
    if (!_blocker) {
        engine::Log::Error("Cannot block the screen - _blocker is null");
        return;
    }
    _blocker->SetActive(active);
}

void ScreenBlocker::AddShowRequest(const SwitchTag& tag)
{
    // Tested before Add, since afterwards the set is no longer empty.
    if (_showRequests.Empty()) {
        engine::Log::Info("Screen blocked");
        SetBlockActive(true);
    }
    _showRequests.Add(tag);
    engine::Log::Info("ScreenBlocker.AddShowRequest " + tag.ToString());
}

void ScreenBlocker::RemoveShowRequest(const SwitchTag& tag)
{
    // Remove returns true when it empties the set, so an unknown tag, or one of two held tags,
    // leaves the screen blocked.
    if (_showRequests.Remove(tag)) {
        engine::Log::Info("Screen unblocked");
        SetBlockActive(false);
    }
    engine::Log::Info("ScreenBlocker.RemoveShowRequest " + tag.ToString());
}

} // namespace Velmora

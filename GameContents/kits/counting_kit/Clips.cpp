/*
 * Measures and looks up clips in a scene's lists; a bad index gives 0 s or null.
 */
#include "GameContents/kits/counting_kit/Clips.h"

#include "engine/core/Log.h"

namespace GameContents::CountingKit {

float LengthOf(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }

float LengthOf(const ClipList& list, int index)
{
    if (index < 0 || index >= int(list.size())) return 0.0f;
    return LengthOf(list[size_t(index)]);
}

const engine::AudioClipPtr* ClipAt(const ClipList& list, int index, const std::string& owner, const char* listName)
{
    // The returned address points into `list` itself, so it must not be kept past a change to that
    // vector.
    if (index >= 0 && index < int(list.size()) && list[size_t(index)]) return &list[size_t(index)];
    engine::Log::Warning("[" + owner + "] " + listName + " has no clip at " + std::to_string(index) +
                         "; nothing played");
    return nullptr;
}

} // namespace GameContents::CountingKit

#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

namespace GameContents::FindAMatch {

// The cloud of the cloud tap games, which shows the asked item's picture. Its two forms: the
// whole cloud grows with each picture and shrinks when the item is found; or the cloud's frame
// stays once grown and only the picture inside it comes and goes, each time with its clip.
class TapCloud {
public:
    // Raises the load-cloud event, then puts `icon()` into `picture` at its native size and grows
    // the cloud; `icon` (none when no item is asked) is called after the event. The
    // staying form also plays `clipAppear` first and grows the picture with the cloud. Returns
    // the cloud's growing tween (invalid without a cloud).
    static engine::Tween Load(Toolkit::ModuleContext& context, bool whole, const engine::AudioClipPtr& clipAppear,
                              const std::function<std::shared_ptr<engine::Sprite>()>& icon, engine::Transform* cloud,
                              engine::Image* picture, float duration);
    // Shrinks the whole cloud, or (staying form) plays `clipDisappear` and shrinks the picture only.
    static void Hide(Toolkit::ModuleContext& context, bool whole, const engine::AudioClipPtr& clipDisappear,
                     engine::Transform* cloud, engine::Image* picture, float duration);
};

} // namespace GameContents::FindAMatch

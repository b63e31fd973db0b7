#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/toolkit/pairs/HandlerWithActivator.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"

#include <utility>

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

// A sort-by-type piece: it says its sound as it arrives, and on a right drop it settles into its
// slot at `finalSibling`, ends the stage and fades out for good.
class SortByType7ElementActivator : public Toolkit::ToolkitBehaviour, public Toolkit::IGameElementActivator {
public:
    engine::Ref<engine::Image> targetGraphic; // the piece's own image when unset
    int finalSibling = 0;
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("targetGraphic", targetGraphic)("finalSibling", finalSibling)("clip", clip);
    }

    const engine::AudioClipPtr& Clip() const { return clip; }
    void UpdateTargetGraphic(const std::shared_ptr<void>& picture) override;
    void EnableElement() override;
    void Activate() override;
    // Takes the piece's own image as its target graphic at its picture's size, and gives the
    // slot the piece's size.
    void UpdateImageSize();

    const std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>& HintTargetPair() const
    {
        return hintTarget;
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>> hintTarget;
    engine::Ref<Toolkit::DraggerWithTarget> dragger;
};

} // namespace GameContents::Drumhollow_sort_by_type_6f160486

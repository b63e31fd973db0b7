#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace GameContents::Quest_drag_to_target_e54f403b {

// A slot that takes items of its kind; a sled slot rides on the sled and keeps its item from
// stage to stage.
class TargetItem : public engine::Behaviour {
public:
    static constexpr float kDockTime = 0.3f;

    int id = 0;
    bool filled = false;
    engine::Ref<engine::Transform> targetTransform;
    bool isSleg = false;
    bool blockPosition = false;
    std::vector<engine::AudioClipPtr> audioClips;
    engine::Ref<engine::Transform> childrenTransform;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("targetTransform", targetTransform)("isSleg", isSleg)("blockPosition", blockPosition)(
            "audioClips", audioClips);
    }

    int ID() const { return id; }
    bool Filled() const { return filled; }
    void SetFilled(bool value) { filled = value; }
    // Where placed items go; the slot's own transform when the scene names none.
    engine::Transform* TargetTransform() const;
    bool IsSleg() const { return isSleg; }
    void FillIn(engine::RectTransform* item);

protected:
    void Update() override;
};

} // namespace GameContents::Quest_drag_to_target_e54f403b

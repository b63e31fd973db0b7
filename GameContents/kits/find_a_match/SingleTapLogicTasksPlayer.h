#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::FindAMatch {

// Says one voice per item a cloud step brings in, in order, while it is enabled.
class SingleTapLogicTasksPlayer : public Toolkit::ToolkitBehaviour {
public:
    std::vector<engine::AudioClipPtr> tasks;
    int i = 0; // the next clip

    template <class V>
    void Fields(V& v)
    {
        v("tasks", tasks)("i", i);
    }

    void Play();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameContents::FindAMatch

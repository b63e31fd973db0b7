#pragma once
#include "GameContents/kits/washing_kit/layers/Dirt.h"

#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include <vector>

namespace GameContents::WashingKit {

// Carries a list of the scene's dirt pieces; the pieces that count are those of the dirt manager.
class GameMain : public LessonTemplate::SceneSingleton<GameMain> {
public:
    std::vector<engine::Ref<Dirt>> _dirtList;
    template <class V>
    void Fields(V& v)
    {
        v("_dirtList", _dirtList);
    }
};

} // namespace GameContents::WashingKit

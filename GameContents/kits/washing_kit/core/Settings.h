#pragma once
#include "GameContents/kits/washing_kit/layers/FoamSettings.h"

#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include <memory>

namespace GameContents::WashingKit {

// The scene's foam settings, reached by every foam.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<FoamSettings> Foam;
    template <class V>
    void Fields(V& v)
    {
        v("Foam", Foam);
    }
};

} // namespace GameContents::WashingKit

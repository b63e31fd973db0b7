#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace GameContents::LessonTemplate {

// A full-screen panel over the lesson: faded to black and back between levels, and kept at
// zero opacity as a sheet that swallows touches while the lesson animates or speaks.
class BlackoutPanel : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::CanvasGroup> cg;
    float _blackoutTime = 0;
    // Newer copies let a positive `overrideTime` set the length of the return fade.
    bool _returnHonoursOverrideTime = false;

    template <class V>
    void Fields(V& v)
    {
        v("cg", cg)("_blackoutTime", _blackoutTime)("_returnHonoursOverrideTime", _returnHonoursOverrideTime);
    }

    void SetBlockRaycastsInvisible(bool isTrue);
    // Shows the panel and sets whether it swallows touches, leaving its opacity as it is.
    void SetBlockRaycasts(bool isTrue);
    void Blackout(Callback finishCallback = {}, float overrideTime = -1);
    void Return(Callback finishCallback = {}, float overrideTime = -1);
    void BlackoutAndReturn(Callback finishCallback, Callback halfCallback, float overrideTime = -1);
    void BlackoutAndReturn(Callback finishCallback, float overrideTime = -1);

private:
    bool HasGroup(const char* operation) const;
};

} // namespace GameContents::LessonTemplate

#pragma once
#include "shell/screens/ScreenManager.h"

#include "engine/core/Ref.h"
#include "engine/di/SceneInstaller.h"

namespace Velmora::Analytics {

// The parents' menu scene's bindings: the shelf's analytics sender and the scene's screen stack.
class ParentalMenuInstaller : public engine::di::SceneInstaller {
public:
    engine::Ref<ScreenMgr::ScreenManager> _screenManager;

    void InstallBindings(engine::di::Container& container) override;

    template <class V>
    void Fields(V& v)
    {
        v("_screenManager", _screenManager);
    }
};

} // namespace Velmora::Analytics

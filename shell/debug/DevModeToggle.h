#pragma once
#include "shell/settings/AppSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine { class Toggle; }

namespace Velmora::Debug {

// A developer-screen toggle for the app settings' development switch (not stored).
class DevModeToggle : public engine::MonoBehaviour, public engine::di::IInjectable {
public:
    engine::Ref<engine::Toggle> _toggle;
    std::shared_ptr<AppSettings> _appSettings;

    void Inject(engine::di::Container& container) override;
    template <class V> void Fields(V& v) { v("_toggle", _toggle); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggle(bool on);
};

} // namespace Velmora::Debug

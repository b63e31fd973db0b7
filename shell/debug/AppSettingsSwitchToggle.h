#pragma once
#include "shell/settings/AppSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine { class Toggle; }

namespace Velmora::Debug {

// A developer-screen toggle bound to one switch of the app settings (not stored): it shows the
// switch when it starts and writes every change back.
class AppSettingsSwitchToggle : public engine::Behaviour, public engine::di::IInjectable {
public:
    engine::Ref<engine::Toggle> _toggle;
    std::shared_ptr<AppSettings> _appSettings;

    void Inject(engine::di::Container& container) override;
    template <class V> void Fields(V& v) { v("_toggle", _toggle); }

protected:
    AppSettingsSwitchToggle(bool AppSettings::*setting, const char* name) : _setting(setting), _name(name) {}
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggle(bool on);

    bool AppSettings::*_setting;
    const char* _name;
};

} // namespace Velmora::Debug

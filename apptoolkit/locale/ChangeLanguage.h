#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class Text;
} // namespace engine

namespace PelloMi {

// A development drop-down of the localization's languages, kept once across scenes; choosing
// one makes it current.
class ChangeLanguage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Dropdown> _dropdown;

    // Makes the language shown in `_label` current.
    void PressLanguage();
    static ChangeLanguage* Instance() { return _instance.Get(); }

    const char* TypeName() const override { return "ChangeLanguage"; }
    template <class V> void Fields(V& v) { v("_label", _label)("_dropdown", _dropdown); }

protected:
    void Start() override;

private:
    void OnValueChanged(int value);

    static inline engine::Ref<ChangeLanguage> _instance;
};

} // namespace PelloMi

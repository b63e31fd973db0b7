#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

// At most one of its toggles is on; with switch-off not allowed, exactly one once any is.
class ToggleGroup : public UIBehaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the others off (with their callbacks when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    // With switch-off not allowed and none on, turns the first on; more than one on keeps the first.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> Toggles() const;

    template <class V>
    void Fields(V& v)
    {
        v("_allowSwitchOff", _allowSwitchOff);
    }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine

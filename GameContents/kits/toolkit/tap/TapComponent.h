#pragma once
#include "GameContents/kits/toolkit/tap/BaseTapAction.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"

namespace GameContents::Toolkit {

// A tap item's input: turns a click into a tap, through the item's own handler copy, under the
// module's tap lock.
class TapComponent : public ToolkitBehaviour {
public:
    engine::Ref<BaseTapHandler> HandlerBlueprint;

    template <class V>
    void Fields(V& v)
    {
        v("HandlerBlueprint", HandlerBlueprint);
    }

    void Click();
    static void SetBlocked(ModuleContext& context, bool value) { context.tap.blocked = value; }
    // The same lock through an item, for scenes that wire it.
    void SetBlocked(bool value) { Context().tap.blocked = value; }
    BaseTapHandler* GetBaseHandler() const { return _handler.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<BaseTapHandler> _handler;
    engine::Ref<BaseTapAction> _myAction;
};

} // namespace GameContents::Toolkit

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class CanvasGroup;
}

namespace Velmora::Parents {

class TabAccount;

// A sub-screen of the account tab: its panel's canvas group, which the tab's navigation fades,
// and the reset to its closed state that the tab calls each time it opens.
class AccountScreen : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<TabAccount> _tabAccount;

    virtual void Reset() { GetSceneObject()->SetActive(false); }

protected:
    template <class V>
    void ScreenFields(V& v)
    {
        v("canvasGroup", canvasGroup)("_tabAccount", _tabAccount);
    }
};

} // namespace Velmora::Parents

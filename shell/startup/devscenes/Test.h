#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Accordion.h"

namespace Velmora::DevScenes {

// A developer experiment: writes which fold of the accordion on its object was opened.
class Test : public engine::Behaviour {
public:
    engine::Ref<engine::Accordion> accordion;

    const char* TypeName() const override { return "Test"; }
    template <class V>
    void Fields(V& v)
    {
        v("accordion", accordion);
    }

protected:
    void Start() override { OnEnable(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Logs "You selected Label" and the item's number counted from 1.
    void OnItemSelected(int index);
    engine::Ref<engine::Accordion> _listening;
};

} // namespace Velmora::DevScenes

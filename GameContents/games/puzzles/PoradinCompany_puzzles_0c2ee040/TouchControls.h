#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

class GameController;

// A strip's input: a mostly sideways swipe, or an arrow, turns its carousel one step. The strip
// is locked while it moves and for good once it matches.
class TouchControls : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    engine::Ref<GameController> gameController;
    std::string _namePool;
    bool interactable = false;
    bool matched = false;

    template <class V>
    void Fields(V& v)
    {
        v("gameController", gameController)("_namePool", _namePool);
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void ArrowLeftButton(const std::string& namePool);
    void ArrowRightButton(const std::string& namePool);
    // Free again, unless the strip has matched.
    void SetBool() { interactable = !matched; }

protected:
    void Start() override { interactable = false; }

private:
    void Switch(const std::string& namePool, const char* side);
};

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040

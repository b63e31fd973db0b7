#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::Coloring_fill_the_shape {

class GameController;

// On the picture: a tap on "bg-picture" with another colour on the brush plays the wrong sound.
class WrongSound : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static inline const char* const kPictureName = "bg-picture";

    engine::Ref<GameController> controller;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller);
    }

    void OnPointerDown(engine::PointerEventData& event) override;
    // The tap's check, for the object under the pointer.
    void Check(const engine::SceneObject* under);
};

} // namespace GameContents::Coloring_fill_the_shape

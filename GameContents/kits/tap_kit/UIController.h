#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace GameContents::TapKit {

// The blinds: a full-screen image that darkens over the game and clears again. Every closing is
// followed by an opening. A game either sets `_blinds` in its scene or adds the component at run
// time to the image's own object (then `_blinds` is that image).
class UIController : public engine::Behaviour {
public:
    static constexpr float kDuration = 0.4f;

    engine::Ref<engine::Image> _blinds;
    // Sized on Start instead of on Awake (for a component added at run time after its scene woke).
    bool sizeOnStart = false;

    engine::Event<> OnHide;
    engine::Event<> OnShow;

    UIController();
    const char* TypeName() const override { return "UIController"; }

    template <class V>
    void Fields(V& v)
    {
        v("_blinds", _blinds);
    }

    // Clears the blinds (0.4 s); then the OnHide listeners that were there at the call.
    void HideBlinds();
    // Darkens the blinds (0.4 s); then OnShow, and the blinds clear again.
    void ShowBlinds();
    // The image: `_blinds`, or this object's own.
    engine::Image* Blinds();

protected:
    void Awake() override;
    void Start() override;

private:
    void Size();
};

} // namespace GameContents::TapKit

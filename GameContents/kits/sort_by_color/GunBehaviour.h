#pragma once
#include "GameContents/kits/sort_by_color/ZumaPieces.h"

#include "GameContents/kits/toolkit/drag/AbstractDragger.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::SortByColor {

// The shooter's gun: turns towards the finger and fires a copy of its loaded ball, which then
// reloads. The scene's pointer events call LookAtMouse, Fire and SetLookOut. Where the module's
// pieces take interface pointer events, the gun does too: the finger that pressed its own
// object aims it while held and fires on release.
class GunBehaviour : public Toolkit::AbstractDragger,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
public:
    engine::Ref<engine::Transform> ballHolder;
    engine::Ref<BallBehaviour> ballBlueprint; // the loaded ball; template of every shot
    float length = 0;                         // flight distance, world units
    engine::AudioClipPtr loading, strike;
    engine::Vector3 ballBlueprintAtStartLoad{1, -100, 0};
    engine::Vector3 ballBlueprintLoaded{1, 40, 0};
    engine::Vector3 ballBlueprintInAStrike{1, 180, 0};
    float delay = 0;
    float loadingTime = 0;
    float fireTime = 0;
    float movingTime = 0;
    bool canFire = false;
    bool lookOut = false;
    // The reload was started once (modules whose gun reloads only at its first ball and after shots).
    bool initialized = false;

    template <class V>
    void Fields(V& v)
    {
        v("ballHolder", ballHolder)("ballBlueprint", ballBlueprint)("length", length)("loading", loading)(
            "strike", strike)("ballBlueprintAtStartLoad", ballBlueprintAtStartLoad)(
            "ballBlueprintLoaded", ballBlueprintLoaded)("ballBlueprintInAStrike", ballBlueprintInAStrike)(
            "delay", delay)("loadingTime", loadingTime)("fireTime", fireTime)("movingTime", movingTime)(
            "lookOut", lookOut);
    }

    // Starts a reload of the ball it holds; where the gun reloads once, only the first time.
    void Init() override;
    // Does nothing: the gun stays as it is.
    void Disable() override;
    void LookAtMouse();
    void Fire();
    void SetLookOut(bool value) { lookOut = value; }
    void LoadBall(const Ball& ball);
    engine::Routine Reloading();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The module's pieces (and so the gun) take interface pointer events.
    bool TakesPointerEvents() { return UsesUiPointer(); }

private:
    engine::RoutineHandle _reload;
};

// The scene's pointer binding of a gun, on an area that covers the play field (and does not turn
// with the gun): a press or drag on it turns the gun towards the finger, the release fires. On
// its collider, or, where the module's pieces take interface pointer events, by those: then the
// gun holds the finger that pressed the area as its own.
class GunPointerInput : public Toolkit::ToolkitBehaviour,
                        public engine::IMouseHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler {
public:
    engine::Ref<GunBehaviour> gun;

    template <class V>
    void Fields(V& v)
    {
        v("gun", gun);
    }

    void OnMouseDown() override
    {
        if (gun && !gun->TakesPointerEvents()) gun->LookAtMouse();
    }
    void OnMouseDrag() override
    {
        if (gun && !gun->TakesPointerEvents()) gun->LookAtMouse();
    }
    void OnMouseUp() override
    {
        if (gun && !gun->TakesPointerEvents()) gun->Fire();
    }
    void OnPointerDown(engine::PointerEventData& eventData) override
    {
        if (gun) gun->OnPointerDown(eventData);
    }
    void OnDrag(engine::PointerEventData& eventData) override
    {
        if (gun) gun->OnDrag(eventData);
    }
    void OnPointerUp(engine::PointerEventData& eventData) override
    {
        if (gun) gun->OnPointerUp(eventData);
    }
};

} // namespace GameContents::SortByColor

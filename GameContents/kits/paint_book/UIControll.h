#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::PaintBook {

class Load;
class Manager;
class SaveLoadManager;

// The touch surface over the board: a press on it switches the main brush on and slides the
// tool panels away; lifting the finger on it brings them back with a burst of particles.
class UIControll : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    engine::Ref<engine::SceneObject> userInterTools;
    engine::Ref<engine::SceneObject> userInterButton;
    bool isUIVisible = true;
    engine::Ref<Manager> manager;
    engine::Ref<SaveLoadManager> saveLoadManager;
    engine::Ref<Load> load; // the colouring page's, in place of the save manager
    const PaintBookProfile* profile = &OnePictureBook();
    bool scrollingList = false; // the scrolling-list family's surface does not answer the pointer leaving

    template <class V>
    void Fields(V& v)
    {
        v("userInterTools", userInterTools)("userInterButton", userInterButton)("saveLoadManager", saveLoadManager)("load", load);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // True when the surface is the first interface object at a screen point.
    bool IsTopAt(engine::Vector2 point) const;

protected:
    void Start() override;

private:
    void HidePanels();
    void ShowPanels();
    // Whether a press or release on `hit` is a stroke on the picture, as the book reads it.
    bool Paints(const engine::SceneObject* hit) const;
};

} // namespace GameContents::PaintBook

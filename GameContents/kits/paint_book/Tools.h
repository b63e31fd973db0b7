/*
 * Declares the button component that passes clicks and presses on to the shared tool state and to
 * the list of brushes.
 */
#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::PaintBook {

class AudioControllerForThisGame;
class Manager;
class ToolsManager;

// A tool button (id 0: the palette; 1-7: the painting tools).
class Tools : public engine::Behaviour, public engine::IPointerClickHandler, public engine::IPointerDownHandler {
public:
    // Read without a null check on presses and brush changes, so it must always point to a
    // profile.
    const PaintBookProfile* profile = &OnePictureBook();
    bool scrollingList = false; // the scrolling-list family's eraser keeps the colour tool
    // Also the index into the click handler's table; a click with an id outside 0 to 7 is ignored.
    int id = 0;
    engine::Ref<ToolsManager> toolsManager;
    engine::Ref<Manager> manager;
    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<AudioControllerForThisGame> audioManager;
    float brushSizeBig = 0.015f;
    float brushSizeMin = 0.006f;

    // Hands the visitor these four fields by name; the others keep their defaults unless code sets
    // them.
    template <class V>
    void Fields(V& v)
    {
        v("id", id)("toolsManager", toolsManager)("arrow", arrow)("audioManager", audioManager);
    }

    void ToolActive();
    void UpdateBrushes(int index);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

} // namespace GameContents::PaintBook

/*
 * Declares the tappable object of both scenes, with one class serving the two designs. Its
 * references lead to its own shelf picture, the shared sound and hint controllers and the scene's
 * controller, which in turn reads IsPressed to choose hint targets. The design decides which
 * fields are visited and how a find looks.
 */
#pragma once
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/SceneDesign.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <span>

namespace GameContents::TaskelCompany_puzzles_b25aabac {

class OceanController;

// An object to find (`OceanTap` or `FarmTap`): a release on it finds it once; its shelf
// picture takes its colour and size, and it fades away or shows its outline.
class OceanTap : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    enum class SearchObjectType { Hidable = 0, Showable = 1 };
    // Seconds taken by each tween of a find, so picture and object finish together.
    static constexpr float kFound = 0.5f;

    // Must be set before Fields is called, which branches on it.
    SceneDesign design = SceneDesign::Ocean;
    SearchObjectType _myType = SearchObjectType::Hidable;
    // The picture of this one object on the shelf, not the shelf the controller moves.
    engine::Ref<engine::Image> shelf;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<OceanController> gameController;
    engine::Ref<CountingKit::HintTapController> hintController;
    // Starts false; the farm's controller turns it on after the opening voice, while an ocean
    // object can take it from its fields.
    bool interactable = false;
    engine::Vector3 newScale{1, 1, 1};
    engine::Color newColor = engine::Color::White();
    // May be null, in which case a Showable find changes nothing on the object itself.
    engine::Ref<engine::Image> _myShowableOutline;
    bool isPressed = false;

    template <class V>
    void Fields(V& v)
    {
        v("shelf", shelf)("soundController", soundController)("gameController", gameController)(
            "hintController", hintController)("interactable", interactable)("newScale", newScale)("newColor", newColor);
        // Farm objects have no type or outline field, so these two keep their defaults.
        if (design == SceneDesign::Farm) return;
        v("_myType", _myType)("_myShowableOutline", _myShowableOutline);
    }

    bool IsPressed() const { return isPressed; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void VisualizeAsFoundAsHidable();
    void VisualizeAsFoundAsShowable();

    // A press does nothing; the find happens on release.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

inline std::span<const engine::EnumName> EnumNames(OceanTap::SearchObjectType)
{
    // Static, so the returned span stays valid after the call. A new enum value needs its row
    // here.
    static constexpr engine::EnumName names[] = {{OceanTap::SearchObjectType::Hidable, "Hidable"},
                                                 {OceanTap::SearchObjectType::Showable, "Showable"}};
    return names;
}

} // namespace GameContents::TaskelCompany_puzzles_b25aabac

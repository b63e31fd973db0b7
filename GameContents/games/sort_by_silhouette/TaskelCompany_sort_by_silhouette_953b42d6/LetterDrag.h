#pragma once
#include "GameContents/kits/counting_kit/CanvasDragItem.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

class LetterController;

// A letter card: straightened and enlarged while pressed, carried at the offset it was grasped,
// taken by the gap of its id as it enters; let go elsewhere it goes home, let go over a gap it
// does not fit it shakes home and rests a while. At rest it leans a little.
class LetterDrag : public CountingKit::CanvasDragItem {
public:
    static constexpr float kLean = 8.783f;        // degrees about the view axis at rest
    static constexpr float kHomeSeconds = 0.5f;   // the flight home and its lock

    engine::Ref<LetterController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Vector3 oldScale{1, 1, 1};
    engine::Vector3 newScale{1, 1, 1};
    engine::Vector3 rotation{0, 0, kLean};
    float yPosition = 0;
    bool unScale = false;
    float seconds = 0.1f;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("gameController", gameController)("soundController", soundController)("hintController",
                                                                                             hintController)(
            "newScale", newScale)("yPosition", yPosition);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void CarryBegins() override { unScale = false; }
    // Carried at the offset it was grasped, in the canvas plane.
    void Carry(engine::PointerEventData& eventData) override;
    void Dropped() override;

private:
    void ResetHintCountdown() const;
    void TurnOnInteractable(float delay);
};

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6

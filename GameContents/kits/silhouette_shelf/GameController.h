#pragma once
// The silhouette shelf game: pictures rise onto a shelf and are dragged onto their silhouettes
// elsewhere on the screen. Near the silhouette whose name holds the picture's name the picture
// snaps on and the silhouette fades; on another it wiggles and slides back to its slot; away
// from every silhouette it slides back at once. One form plays three pictures; the others play
// a second batch that rises into the emptied slots.
#include "GameContents/kits/fill_the_row_base/DropRules.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::SilhouetteShelf {

enum class ShelfForm {
    ThreeItems, // three pictures, each with its border and shadow
    TwoBatches, // three, then the rest into the emptied slots; no task voice in the opening
    Ocean,      // three, then the rest; no border, no shadow, every picture its own slot
};

// The items' pointer events reach the controller through the hierarchy: they sit under it.
class GameController : public FillTheRowBase::DragRowController {
public:
    static constexpr float kDropShare = 0.15f; // of the visible height
    static constexpr float kPlacedScale = 0.934f;

    engine::AudioClipPtr bgMusic, putSound, getSound, wrongSound, appearSound, intro, task, outro;
    Objects _gameItems;
    std::vector<engine::Ref<engine::Transform>> _shelfPositions;
    Objects _silhouettes;
    ObjectRef _shelf;
    float _scale = 0.834f;
    std::vector<float> _scales;
    int _endRound = 2;
    int _round = -1;
    ObjectRef _dragItem;
    bool _isDrag = false;
    engine::Vector2 mousePosition;
    engine::Vector2 _initialPosition;

    template <class V>
    void Fields(V& v)
    {
        v("bgMusic", bgMusic)("putSound", putSound)("getSound", getSound)("wrongSound", wrongSound)(
            "appearSound", appearSound)("intro", intro)("task", task)("outro", outro)("eventSystem", _eventSystem)(
            "_gameItems", _gameItems)("_shelfPositions", _shelfPositions)("_silhouettes", _silhouettes)(
            "_shelf", _shelf)("_scale", _scale)("_endRound", _endRound);
    }

    void SetForm(ShelfForm form);
    ShelfForm Form() const { return _form; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void ListSetup();
    void OnTap(engine::Transform* item, float scale, float yRotation);
    void CheckDistance();
    void Put(engine::SceneObject* silhouette);
    void ActionWrong(engine::Transform* item, engine::Vector2 start, float scale);
    void MoveBack(engine::Transform* item, engine::Vector2 position, float scale);
    void OnRepeat() override;

    // The slot an item slides back to: its own for a first-batch item and, in the forms with a
    // second batch, the slot it rose into.
    engine::Vector2 SlotOf(size_t itemIndex) const;
    bool Finished() const { return _finished; }

protected:
    void Start() override;

private:
    engine::Routine RoundSetup();
    engine::Routine NextRound();
    engine::Routine EndRound(ObjectRef silhouette, ObjectRef placed);
    engine::Routine Closing();
    void Timer(float seconds, std::function<void()> then);
    void CheckScene() const;
    size_t FirstBatch() const;
    bool HasBorder() const { return _form != ShelfForm::Ocean; }

    ShelfForm _form = ShelfForm::ThreeItems;
    bool _finished = false;
};

} // namespace GameContents::SilhouetteShelf

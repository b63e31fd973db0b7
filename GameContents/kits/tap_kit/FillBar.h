#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/core/Event.h"

namespace GameContents::TapKit {

// The progress bar that fills: its view's child 1 is the fill, scaled across as hits come in.
// The bar reports full at the end of its fill tween. The burst game's bar logs each count and
// its last hit stops the sound effects playing then (music goes on); the whack game's is quiet.
class FillBar : public Entity {
public:
    // Hidden, the fill at zero width.
    FillBar(engine::SceneObject* view, int max, bool quiet = false);

    const int MAX;
    int Count = 0;
    engine::Event<> OnComplete;

    void Increase();
    // Drops in from `position` to where it stands (0.5 s, out-back), shown first.
    void MoveFrom(engine::Vector3 position);
    // Leaves to `position` (0.5 s, in-back).
    void MoveTo(engine::Vector3 position, std::function<void()> callback) override;
    void PutOnTop();
    // Behind the field's items: sibling index 1.
    void PutUnder();
    engine::Transform* Fill() const;

private:
    bool _quiet = false;
};

} // namespace GameContents::TapKit

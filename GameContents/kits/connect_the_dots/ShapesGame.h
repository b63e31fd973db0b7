#pragma once
#include "GameContents/kits/connect_the_dots/Bubble.h"
#include "GameContents/kits/connect_the_dots/DotsGame.h"
#include "GameContents/kits/connect_the_dots/Shape.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace GameContents::ConnectTheDots {

// The letter connect-the-dots game: shape after shape in scene order, each opened by its
// bubble set, tapped clicker by clicker, then coloured, named and crossed to the next behind
// the blackout; after the last the game reports its end once.
class ShapesGame : public DotsGame<ShapesGame, Shape> {
public:
    engine::Ref<engine::SceneObject> _allBubblesGo;
    engine::Ref<engine::Transform> _bubbleLettersParent;
    engine::AudioClipPtr _introSound;

    template <class V>
    void Fields(V& v)
    {
        DotsGame::Fields(v);
        v("_allBubblesGo", _allBubblesGo)("_bubbleLettersParent", _bubbleLettersParent)("_introSound", _introSound);
    }

    const std::vector<Bubble*>& BubblesArr() const { return _bubblesArr; }
    const std::vector<Bubble*>& UsedBubblesList() const { return _usedBubblesList; }
    engine::SceneObject* BubbleGoInst() const { return _bubbleGoInst.Get(); }

    // No hint while no clicker waits: nothing is shown and the hint stays due.
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void ShapeCompleted();
    void PlayTaskSoundOfShapeInitially();

    engine::Routine InitializeGameCrnt();
    engine::Routine BubbleAppearCrnt(std::function<void()> completeAction);
    engine::Routine ShowShape(bool firstShow);
    void InitializeShapes();
    void InitializeLetterBubbles();

private:
    bool Revealing() const;
    bool BelongsToShape(Bubble* bubble, const Shape& shape) const;
    void SpeakTaskThenReleaseHints();
    void Finish();

    std::vector<Bubble*> _bubblesArr, _usedBubblesList;
    engine::Ref<engine::SceneObject> _bubbleGoInst;
};

} // namespace GameContents::ConnectTheDots

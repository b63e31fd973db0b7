#pragma once
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

class GameController;

// The catch game's item sounds.
struct ItemSound {
    engine::AudioClipPtr getClip, fillClip;
    float volume = 1.0f;
    template <class V>
    void Fields(V& v)
    {
        v("getClip", getClip)("fillClip", fillClip)("volume", volume);
    }
};

// A circling item: a finger that lands on it or slides onto it sends it into the target, where
// it fades and counts; it is caught once.
class Item : public engine::Behaviour, public engine::IPointerEnterHandler {
public:
    ItemSound itemSound;
    engine::Ref<PuzzleKit::AudioPlayer> audioPlayer;
    engine::Ref<engine::SceneObject> center;
    engine::Ref<GameController> gameController;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool interactable = true;

    template <class V>
    void Fields(V& v)
    {
        v("itemSound", itemSound)("audioPlayer", audioPlayer)("center", center)("gameController", gameController);
    }

    void OnPointerEnter(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Catch();
};

} // namespace GameContents::PoradinCompany_puzzles_7c563b06

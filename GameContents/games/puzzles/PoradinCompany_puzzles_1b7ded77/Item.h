#pragma once
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>
#include <vector>

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

class GameController;

// The rotate puzzle's piece sounds.
struct ItemSound {
    engine::AudioClipPtr flip1Clip, flip2Clip, rightClip;
    float volume = 1.0f;
    template <class V>
    void Fields(V& v)
    {
        v("flip1Clip", flip1Clip)("flip2Clip", flip2Clip)("rightClip", rightClip)("volume", volume);
    }
};

// A square of the picture: a tap turns it a quarter clockwise. The piece counts its quarter
// turns and always turns to exactly that many quarters, so a tap and a scramble turn that
// overlap still leave it on a quarter and the upright test stays exact.
class Item : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float DURATION_ROTATION = 0.5f;
    static constexpr int kMiddle = 4;
    static constexpr float kRightScale = 0.95f;
    static constexpr float kWrongScale = 0.75f;

    ItemSound itemSound;
    engine::Ref<GameController> gameController;
    engine::Ref<PuzzleKit::AudioPlayer> audioPlayer;
    bool interactable = false;
    bool continueOrStop = false;
    bool sizeBig = false;
    int id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("itemSound", itemSound);
    }

    void Init(GameController* controller, PuzzleKit::AudioPlayer* player, int index, bool continueOrStopValue,
              bool sizeBigValue);
    void ItemInteractable() { interactable = true; }
    // `count` quarter turns, each after a 0.5 s wait.
    engine::Sequence ItemRotationRandom(engine::Transform* itemTransform, int count);
    void CheckItem();
    engine::Sequence WinAnimation();
    void OnPointerDown(engine::PointerEventData& eventData) override;

    // Quarter turns clockwise from upright, 0 to 3.
    int Quarters() const { return _quarters; }
    bool Upright() const { return _quarters == 0; }

private:
    // One more quarter; `done` runs once the piece stands exactly on it.
    void Turn(std::function<void()> done);
    int _quarters = 0;
    bool _tapped = false;
    engine::Tween _turn;
    std::vector<std::function<void()>> _waiting; // what the turns still under way run when done
};

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77

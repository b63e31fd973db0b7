#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

namespace GameContents::OblasterCompany_coding_3f1286d3 {

// The coding games' controller on the game-controller base: music at half volume, the camera
// under the name the scenes give it, and the task voice replayed on the repeat button with the
// megaphone shown while it plays and the idle hand paused.
class GameControllerBase : public GameControllerKit::GameControllerBase {
public:
    GameControllerBase()
    {
        musicVolume = 0.5f;
        registersAtCreation = true;
    }

    static GameControllerBase* Instance();

    template <class V>
    void Fields(V& v)
    {
        GameControllerKit::GameControllerBase::Fields(v);
        v("cameraMain", _mainCamera);
    }

    // The voice the repeat button replays; none in the base.
    virtual engine::AudioClipPtr TaskLevelSound() const { return nullptr; }
    void OnRepetitionClicked();
    // Plays the voice with the megaphone shown; repeat presses are ignored until it has ended.
    engine::Routine PlayTaskSound(engine::AudioClipPtr sound);
    // The awaitable form; a missing clip completes at once and changes nothing.
    static engine::Task<> PlayTaskSoundAsync(engine::AudioClipPtr sound, bool showRepeatBBtnAfter);

protected:
    void OnGameStart() override;
    void OnGameDestroy() override;
    virtual void OnCodingStart() {}
    virtual void OnCodingDestroy() {}

private:
    CountingKit::RepeatSubscription _repeat{this, &GameControllerBase::OnRepetitionClicked};
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3

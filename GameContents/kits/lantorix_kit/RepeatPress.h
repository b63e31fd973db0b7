#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "protocol/GameEventManager.h"

#include <functional>

namespace GameContents::LantorixKit {

// A game's handler on the hub's repetition press, on it at most once: the games leave the press
// while their own voice plays and come back when it ends.
template <class Game>
class RepeatPress {
public:
    RepeatPress(Game* game, void (Game::*handler)()) : _game(game), _handler(handler) {}
    RepeatPress(const RepeatPress&) = delete;
    RepeatPress& operator=(const RepeatPress&) = delete;

    void Listen(bool on)
    {
        if (on == _on) return;
        if (on) GameEventManager::OnButtonRepetitionClick().Add(_game, _handler);
        else GameEventManager::OnButtonRepetitionClick().Remove(_game, _handler);
        _on = on;
    }
    bool On() const { return _on; }

private:
    Game* _game;
    void (Game::*_handler)();
    bool _on = false;
};

// The studio's repetition voice: `clip` once on `source` over whatever sounds, the button hidden
// and the megaphone shown for the clip's length; then `heardAgain` (the game listens to the press
// again), the megaphone hidden and the button shown.
inline engine::Routine PlayRepeatVoice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip,
                                       std::function<void()> heardAgain)
{
    if (auto* s = source.Get(); s && clip) s->PlayOneShot(clip);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    if (heardAgain) heardAgain();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

} // namespace GameContents::LantorixKit

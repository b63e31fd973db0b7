#pragma once
#include "GameContents/kits/catch_base/CatchModule.h"
#include "GameContents/kits/catch_base/Settings.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::CatchBase {

class Stage;
class RigboneProvider;

namespace detail {
void StartTransport(RigboneProvider* transport);
void PlayMusic(const engine::AudioClipPtr& music);
// Reports the game's end to the shell once the stage's game has ended well; an error is logged.
engine::Routine AwaitGame(engine::Task<> game);
void NoStage();
} // namespace detail

// A catch scene's entry over the stage and settings it plays: starts the transport, the
// background, the music and the stage, and reports the game's end to the shell. The race plays
// its own stage and settings through it.
template <class StageT, class SettingsT>
class BasicRoot : public engine::Behaviour {
public:
    std::shared_ptr<SettingsT> settings;
    engine::Ref<StageT> stage;
    std::vector<engine::Ref<engine::Image>> bg;
    engine::Ref<RigboneProvider> transport;

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings)("stage", stage)("bg", bg)("transport", transport);
    }

    void Game()
    {
        auto* s = stage.Get();
        if (!s || !settings) return detail::NoStage();
        StartRoutine(detail::AwaitGame(s->StartGame(settings)));
    }

protected:
    void Start() override
    {
        detail::StartTransport(transport.Get());
        for (auto& image : bg)
            if (auto* i = image.Get(); i && settings) i->SetSprite(settings->itemBg);
        if (settings && settings->music) detail::PlayMusic(settings->music);
        Game();
    }
};

// The catch kit's own scene entry: the shared random source reseeded as the scene wakes.
class Root : public BasicRoot<Stage, Settings> {
public:
    // The module this root belongs to (set by the module's registration).
    std::shared_ptr<CatchModule> module = std::make_shared<CatchModule>();

    // Plays `clip` as the module's one voice with the megaphone shown: completes at once with no
    // clip or while the module's last voice still plays (unless the module's form lets voices
    // overlap), else after the clip's length; hides the megaphone at the end when asked.
    static engine::Task<> PlayClip(std::shared_ptr<CatchModule> module, engine::AudioClipPtr clip, bool needOffMegafone);

protected:
    void Awake() override;
};

// Made where the stage is complete (Root.cpp).
extern template class BasicRoot<Stage, Settings>;

} // namespace GameContents::CatchBase

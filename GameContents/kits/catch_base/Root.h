#pragma once
#include "GameContents/kits/catch_base/CatchModule.h"
#include "GameContents/kits/catch_base/Settings.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::CatchBase {

class Stage;
class RigboneProvider;

// The catch scene's entry: starts the transport, the background, the music and the stage, and
// reports the game's end to the shell.
class Root : public engine::Behaviour {
public:
    std::shared_ptr<Settings> settings;
    engine::Ref<Stage> stage;
    std::vector<engine::Ref<engine::Image>> bg;
    engine::Ref<RigboneProvider> transport;
    // The module this root belongs to (set by the module's registration).
    std::shared_ptr<CatchModule> module = std::make_shared<CatchModule>();

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings)("stage", stage)("bg", bg)("transport", transport);
    }

    // Plays `clip` as the module's one voice with the megaphone shown: completes at once with no
    // clip or while the module's last voice still plays (unless the module's form lets voices
    // overlap), else after the clip's length; hides the megaphone at the end when asked.
    static engine::Task<> PlayClip(std::shared_ptr<CatchModule> module, engine::AudioClipPtr clip, bool needOffMegafone);

    void Game();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace GameContents::CatchBase

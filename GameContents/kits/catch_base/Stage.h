#pragma once
#include "GameContents/kits/catch_base/CatchModule.h"
#include "GameContents/kits/catch_base/Settings.h"
#include "GameContents/kits/catch_base/StageGame.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace GameContents::CatchBase {

class HintController;
class Item;
class Mover;
class Pool;
class Progress;
class RigboneProvider;
class TapZone;

// The catch game: the transport glides toward the touched point, items come in from the right
// and are caught when the transport comes near; when the bar is full the praise plays and the
// game is done. Distances are reference pixels of a 1920-wide screen times `scale`.
class Stage : public engine::Behaviour {
public:
    engine::Ref<TapZone> slotView;
    engine::Ref<Mover> mover;
    engine::Ref<Progress> progress;
    engine::Ref<Pool> itemPool;
    engine::Ref<RigboneProvider> transport;
    float offsetBoard = 250;
    std::shared_ptr<Settings> _settings;
    engine::Ref<HintController> hint;
    bool startGame = false;
    bool action = false;
    std::vector<engine::Ref<Item>> items;
    float scale = 1;
    engine::Vector3 target;
    engine::CancellationTokenSource tokenSource;
    // The module this stage belongs to (set by the module's registration).
    std::shared_ptr<CatchModule> module = std::make_shared<CatchModule>();

    template <class V>
    void Fields(V& v)
    {
        v("slotView", slotView)("mover", mover)("progress", progress)("itemPool", itemPool)("transport", transport)(
            "offsetBoard", offsetBoard)("hint", hint);
    }

    // Runs the whole stage; completes after the praise.
    engine::Task<> StartGame(std::shared_ptr<Settings> settings);
    void End();

    // The catches counted so far (the bar's value, or the count kept without a bar).
    int Caught() const { return _caught; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine StartStageAsync(engine::CancellationToken game);
    engine::Routine Routine(engine::CancellationToken token);
    void OnTap(engine::Vector2 p);
    void Repetition();
    float W() const;
    float H() const;

    StageGame _game;
    int _startSoundId = -1;
    int _caught = 0;
    CountingKit::RepeatSubscription _repeat{this, &Stage::Repetition};
    bool _tapAdded = false;
};

} // namespace GameContents::CatchBase

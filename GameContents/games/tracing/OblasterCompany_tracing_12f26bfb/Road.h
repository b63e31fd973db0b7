#pragma once
#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/RoadData.h"

#include "GameContents/kits/tap_kit/KeyedLoader.h"
#include "GameContents/kits/tap_kit/Entity.h"
#include "GameContents/kits/tap_kit/Hint.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "protocol/GameTemplateData.h"

#include <vector>

namespace engine {
class SkeletonGraphic;
class TrackEntry;
} // namespace engine

namespace GameContents::OblasterCompany_tracing_12f26bfb {

// Loads the road game's two configurations at once, then its voices (the second character's
// cheer only with a second road).
class Loader : public TapKit::KeyedLoader<MiniGameConfig, CommonData, RoadGameData> {
public:
    explicit Loader(const GameTemplateData& templateData);
};

// A road's character: jumps from tile to tile, cheers at the end, shakes at a wrong tile.
class Character : public TapKit::Entity {
public:
    Character(engine::SceneObject* view, engine::AudioClipPtr move, engine::AudioClipPtr joy);
    ~Character() override;

    engine::Event<> OnJoy;

    // Faces the target, plays "move", and after 0.2 s moves there in 0.5 s; then `callback`.
    void Jump(engine::Vector3 position, std::function<void()> callback);
    void Enjoy();
    void WrongMove();
    void Vanish();
    void Destroy() override;

private:
    engine::SkeletonGraphic* Graphic() const;
    void Idle();

    engine::AudioClipPtr _joy;
    engine::AudioClipPtr _move;
    engine::Sequence _jump;
    [[maybe_unused]] bool _joyListening = false;
};

// One tile of a road with its item picture and the overlay that lights it or flashes wrong.
class Tile : public TapKit::Entity {
public:
    Tile(engine::SceneObject* view, std::shared_ptr<CommonData> data);
    ~Tile() override;

    void AddContent(const std::shared_ptr<engine::Sprite>& sprite);
    void Tap();
    void WrongTap();
    void WrongTapEnd();
    void ChangeView(const std::shared_ptr<engine::Sprite>& sprite);
    void Collect();
    void Destroy() override;
    bool OnTaped() const { return onTaped; }
    bool IsActive() const { return _isActive; }
    engine::SceneObject* Overlay() const { return _activeView.Get(); }
    engine::SceneObject* Content() const { return _item.Get(); }

private:
    bool IsCorner() const;

    std::shared_ptr<CommonData> _data;
    engine::Ref<engine::SceneObject> _item;
    engine::Ref<engine::SceneObject> _activeView;
    bool _isActive = false;
    engine::Tween _currentTween;
    bool onTaped = false;
};

// The hand: taps at the next tile of road 1 and releases.
class Hint : public TapKit::Hint {
public:
    explicit Hint(engine::SkeletonGraphic* cursor) : TapKit::Hint(cursor, Settings{kFadeOut, true, false}) {}
    using TapKit::Hint::Show;
    void Show(engine::Vector3 position);
};

class GameController;

// The press reader on every tile object.
class Item : public engine::Behaviour,
             public engine::IPointerDownHandler,
             public engine::IPointerMoveHandler,
             public engine::IPointerUpHandler {
public:
    const char* TypeName() const override { return "Item"; }
    template <class V>
    void Fields(V&)
    {
    }
    GameController* controller() const;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::OblasterCompany_tracing_12f26bfb

#pragma once
// The controller the studio's row, comparison and odd-one-out games stand on: the input switch,
// the clips of the game's sound table, the hub's repeat press, the view's extents and the
// pointer's world point, each kept the one way all these games keep them.
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class SceneObject;
class PointerEventData;
} // namespace engine

namespace GameContents::FillTheRowBase {

class RowController : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using Objects = std::vector<ObjectRef>;

    // The input event system's object, switched by EnableTouch.
    engine::Ref<engine::SceneObject> _eventSystem;
    engine::Ref<NamedSoundTable::AudioManagerInGame> _audioManager;
    // The camera measured by MeasureView: the one set, else the scene's first, then kept.
    engine::Ref<engine::Camera> _cam;
    float _width = 0, _height = 0;

    // The hub's repeat press (the handler is added with _repeat.Subscribe()).
    virtual void OnRepeat() = 0;
    void EnableTouch(bool isActive);
    bool RepeatSubscribed() const { return _repeat.Subscribed(); }
    float GetAnimationTime(engine::Vector3 a, engine::Vector3 b) const;

protected:
    // The handler goes with the controller: a scene left any other way than by the hub's back or
    // finish would otherwise leave a dead handler on the hub.
    void OnDestroy() override;
    void MeasureView();
    // The usual opening: the repeat press's handler added, the sound table's "bgMusic" looping
    // and the view measured.
    void OpenWithMusic();
    // The sound table's clip of that name; none without a table.
    engine::AudioClipPtr Named(const std::string& name) const;
    // The pointer's point in the world through _cam (the screen point without one), at depth 0.
    engine::Vector3 PointerWorld(const engine::PointerEventData& eventData) const;
    // The task voice again on the repeat press: the handler off, the button hidden and the
    // megaphone shown while `clip` plays (on the sound table's voice channel, or as an interface
    // sound); after its length (a step on the controller's object, cancelled with its steps) the
    // megaphone hides, the button shows and the handler is back.
    void ReplayTask(const engine::AudioClipPtr& clip, bool onSoundTable = false);
    // A round's voices on the sound table: `intro`, then `task`, each waited out; then the
    // megaphone hides and the button shows.
    engine::Routine SpeakIntroThenTask(engine::AudioClipPtr intro, engine::AudioClipPtr task);
    // The wrong-drop wobble of `piece`, then `back` with it, while the controller and the piece live.
    void WobbleThenBack(engine::SceneObject* piece, std::function<void(engine::SceneObject*)> back);

    CountingKit::RepeatSubscription _repeat{this, &RowController::OnRepeat};
};

// The form whose pieces (its children) are dragged: their presses, drags and releases reach it.
class DragRowController : public RowController,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {};

} // namespace GameContents::FillTheRowBase

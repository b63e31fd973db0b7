#pragma once
#include "GameContents/kits/instrument_kit/TuneBtnInputListener.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::InstrumentKit {

// What makes a key sound.
enum class KeySounding {
    // A pointer going down on the key.
    Down,
    // A pointer entering the key: a touch landing on it or a finger sliding onto it.
    Enter,
    // Both: a touch landing on the key strikes it twice.
    EnterAndDown,
    // A mouse press on the key's world collider (the key is no interface piece).
    ColliderDown,
};

// What the key's skeleton does when struck.
enum class KeyTap {
    None,
    // "tap" once; nothing follows.
    Tap,
    // "idle" looping from the start; a strike plays "tap", and "idle" loops again after it.
    TapThenIdle,
};

// Where a key's note plays.
enum class KeySource {
    // The audio source on the key itself, restarted from the beginning.
    Own,
    // A new sound of the sound manager at every strike, so quick strikes layer the note.
    SoundManager,
    // None: the owner plays the note when it hears of the strike.
    None,
};

// One key, pad or string of an instrument: it sounds its note when touched and tells its
// owner. The instruments differ only in their settings.
class TuneKey : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler,
                public engine::IMouseHandler {
public:
    // Marker on the key showing that it is the one to press.
    engine::Ref<engine::RectTransform> redDot;
    int KeyIndex = -1;
    engine::Event<TuneKey*> OnTunePlayed;
    // Raised when a touch strikes the key, before it sounds: the owner may choose its clip now.
    engine::Event<TuneKey*> OnStringTouched;
    engine::Ref<engine::Image> keyImage;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr currentAudioClip;

    // Pictures at rest and while touched; none leaves the image as it is.
    std::shared_ptr<engine::Sprite> defaultState;
    std::shared_ptr<engine::Sprite> pressedState;
    // The pad's or bell's skeleton, on the interface or in the world.
    engine::Ref<engine::SkeletonGraphic> drumAnim;
    engine::Ref<engine::SkeletonAnimation> worldAnim;
    // The string's glow: lit at every strike, fading out and narrowing for the clip's length.
    engine::Ref<engine::Image> playingImage;
    // Set while the key is locked after sounding.
    bool blocked = false;
    // Another object that hears the pointer for this key (the key's touch area); the key
    // answers its enter and exit as its own.
    engine::Ref<TuneBtnInputListener> inputListener;

    KeySounding sounding = KeySounding::Down;
    KeySource source = KeySource::Own;
    // The key takes its source and image when its object starts instead of by Init.
    bool initOnStart = false;
    KeyTap tap = KeyTap::None;
    // Seconds the key stays silent after sounding; 0: never locked.
    float lockSeconds = 0;
    // The skeleton is a world one.
    bool worldSkeleton = false;
    // The pressed picture shows while touched and the rest picture when the pointer leaves.
    bool showsPressed = false;
    // Only the input listener's enter and exit reach the key; a finger on the key's own object
    // (or on a child of it, which the event system also tells the key of) is not heard.
    bool heardOnlyThroughListener = false;

    template <class V>
    void Fields(V& v)
    {
        v("redDot", redDot)("currentAudioClip", currentAudioClip)("audioClip", currentAudioClip)(
            "defaultState", defaultState)("pressedState", pressedState)("playingImage", playingImage)(
            "inputListener", inputListener);
        if (worldSkeleton) v("drumAnim", worldAnim);
        else v("drumAnim", drumAnim);
    }

    // Stores the index, takes the key's own audio source and image and listens to its input
    // listener.
    void Init(int tuneIndex);
    void ChangeAudioClip(engine::AudioClipPtr clip) { currentAudioClip = std::move(clip); }
    void PlayTune();
    void EnableRedDot(bool enable);
    // Whether the key's image takes touches.
    void EnableInteraction(bool enable);
    void EnableKey(bool enable)
    {
        EnableRedDot(enable);
        EnableInteraction(enable);
    }

    void SetSprites(std::shared_ptr<engine::Sprite> defState, std::shared_ptr<engine::Sprite> pressed);
    int TuneIndex() const { return KeyIndex; }
    int Index() const { return KeyIndex; }

    ~TuneKey() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnMouseDown() override;
    // The pointer entering or leaving the key's touch area.
    void OnPointerEnterCallback();
    void OnPointerExitCallback();

protected:
    void Start() override;

private:
    void TakeOwnPieces();
    void Touched();
    void Glow();
    engine::AnimationState* Skeleton() const;
    void AnimCompleted(engine::TrackEntry* entry);
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    void ListenTo(TuneBtnInputListener* listener);
    engine::Ref<TuneBtnInputListener> _heard;
    engine::Tween _glowFade;
    engine::Tween _glowScale;
    float _lockedUntil = 0;
    float _clock = 0;

    void Update() override;
};

// What an instrument does for its keys at start: each key takes its index, its pictures at rest
// and pressed and its note, and `onPlayed` hears its strikes. Lists shorter than the keys are
// logged once under `owner`, and the keys past them keep what they have.
void SetUpKeys(const std::vector<engine::Ref<TuneKey>>& keys, const std::vector<std::shared_ptr<engine::Sprite>>& rest,
               const std::vector<std::shared_ptr<engine::Sprite>>& pressed, const std::vector<engine::AudioClipPtr>& sounds,
               const std::function<void(TuneKey*)>& onPlayed, const std::string& owner);

// Each key present takes its index and is handed to `each` with it; a missing one is logged as
// "[Game] <what> <index> is missing" and skipped.
void InitKeys(const std::vector<engine::Ref<TuneKey>>& keys, const std::string& what,
              const std::function<void(size_t, TuneKey*)>& each);

// Stops what `source` plays and starts `clip` on it from the beginning; no clip leaves it silent.
void Restart(engine::AudioSource* source, const engine::AudioClipPtr& clip);

} // namespace GameContents::InstrumentKit

#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::InstrumentKit {

// What makes a key sound.
enum class KeySounding {
    // A pointer going down on the key.
    Down,
};

// Where a key's note plays.
enum class KeySource {
    // The audio source on the key itself, restarted from the beginning.
    Own,
};

// One key, pad or string of an instrument: it sounds its note when touched and tells its
// owner. The instruments differ only in their settings.
class TuneKey : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    // Marker on the key showing that it is the one to press.
    engine::Ref<engine::RectTransform> redDot;
    int KeyIndex = -1;
    engine::Event<TuneKey*> OnTunePlayed;
    engine::Ref<engine::Image> keyImage;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr currentAudioClip;

    KeySounding sounding = KeySounding::Down;
    KeySource source = KeySource::Own;

    template <class V>
    void Fields(V& v)
    {
        v("redDot", redDot)("currentAudioClip", currentAudioClip);
    }

    // Stores the index and takes the key's own audio source and image.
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

    void OnPointerDown(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::InstrumentKit

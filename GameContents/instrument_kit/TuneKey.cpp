/*
 * Turns a press on a key into a note and a notice to its owner: the pointer handler leads to
 * PlayTune, which goes through the references that Init fetched.
 */
#include "GameContents/instrument_kit/TuneKey.h"

#include "engine/core/SceneObject.h"

namespace GameContents::InstrumentKit {

void TuneKey::Init(int tuneIndex)
{
    KeyIndex = tuneIndex;
    audioSource = GetComponent<engine::AudioSource>();
    keyImage = GetComponent<engine::Image>();
}

void TuneKey::PlayTune()
{
    if (source == KeySource::Own) {
        if (auto* s = audioSource.Get()) {
            s->Stop();
            s->SetClip(currentAudioClip);
            if (currentAudioClip) s->Play();
        }
    }
    // Raised even when no source or clip is set, so listeners hear of a silent key too.
    OnTunePlayed.Raise(this);
}

void TuneKey::EnableRedDot(bool enable)
{
    if (auto* dot = redDot.Get()) dot->GetSceneObject()->SetActive(enable);
}

void TuneKey::EnableInteraction(bool enable)
{
    if (auto* image = keyImage.Get()) image->SetRaycastTarget(enable);
}

void TuneKey::OnPointerDown(engine::PointerEventData&)
{
    if (sounding == KeySounding::Down) PlayTune();
}

} // namespace GameContents::InstrumentKit

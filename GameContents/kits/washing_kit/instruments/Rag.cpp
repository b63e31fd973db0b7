/*
 * Runs the wiping of a brushable layer from start to end. Once the rag has faded in, the layer
 * listens to input and reports its ratio here; at the threshold the layer stops listening, fades,
 * and the washed object is told that all is brushed. Leaving drops the subscription.
 */
#include "GameContents/kits/washing_kit/instruments/Rag.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

#include "engine/core/SceneObject.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Rag::Appear(std::function<void()> finishCallback)
{
    WashingSound::PlayEffect(WashingSound::GenClip(&SoundsGen::Appearance));
    GetSceneObject()->SetActive(true);
    engine::Ref<Rag> self = this;
    FadeGraphic(_myImage.Get(), 0, 1, _fadeTime, [self, finishCallback] {
        if (!self) return;
        self->_usable = true;
        if (finishCallback) finishCallback();
        // The callback may have destroyed the rag, so it is tested again before the layer is
        // touched.
        if (!self || !self->_brushableImage) return;
        self->_brushableImage->SetListenToInput(true);
        // The flag keeps a second Appear from adding the handler twice.
        if (!self->_subscribed) {
            self->_brushableImage->OnRatioChanged.Add(self.Get(), &Rag::BrushRatioChanged);
            self->_subscribed = true;
        }
    });
}

void Rag::TurnOnEventTrigger()
{
    Press({.sound = WaitableSoundType::RagSound},
          _overrideSound ? _overrideSound : WashingSound::GenClip(&SoundsGen::RagSound));
}

void Rag::TurnOffEventTrigger() { Release({.sound = WaitableSoundType::RagSound}); }

void Rag::BrushRatioChanged(float progress)
{
    // With the default 0.9, a ratio of 0.89 returns here and 0.9 goes on.
    if (progress < _progressTheshold || !_brushableImage) return;
    _brushableImage->SetListenToInput(false);
    engine::Ref<Rag> self = this;
    // The layer's present alpha is handed over, or 1 when it has no image.
    _brushableImage->Fade(0, _brushableImage->_myImage ? _brushableImage->_myImage->Color().a : 1, _fadeTime, [self] {
        if (!self) return;
        // The object set in the scene wins; the shared instance is the fallback.
        auto* washed = self->_washedObject ? self->_washedObject.Get() : WashedObject::Inst();
        if (washed) washed->AllBrushed();
    });
}

void Rag::Fade(std::function<void()> finishCallback)
{
    engine::Ref<Rag> self = this;
    FadeByGraphic(_myImage.Get(), WaitableSoundType::RagSound, _fadeTime, [self, finishCallback] {
        if (self) self->Unsubscribe();
        if (finishCallback) finishCallback();
    });
}

void Rag::Unsubscribe()
{
    // The layer may outlive the rag in the scene's end: it must not call a rag that is gone.
    if (_subscribed && _brushableImage) _brushableImage->OnRatioChanged.Remove(this, &Rag::BrushRatioChanged);
    _subscribed = false;
}

} // namespace GameContents::WashingKit

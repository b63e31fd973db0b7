/*
 * Carries a tap game from loading to clean-up around the rules its subclass supplies. StartLoading
 * makes the voice and the loader, whose completion calls LoadHandler; Update then steps the touch
 * reader while there is one, and the idle timer leads to ShowHint. Once CloseShared has set the
 * clean-up flag, the timer cannot be restarted and enabling no longer subscribes the voice.
 */
#include "GameContents/kits/tap_kit/TapGame.h"

#include "GameContents/kits/tap_kit/Release.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::TapKit {

bool TapGame::StartLoading(Loader::Form form, const std::string& canvasName, std::function<engine::AudioClipPtr()> voiceClip)
{
    // A game without a task voice (the cauldron) has no repeat button to listen to.
    if (voiceClip)
        _voice = std::make_unique<TaskVoice>(this, std::move(voiceClip), [this] {
            // The idle time counts from the end of the voice, not from its start.
            if (HasHintTarget()) RestartHintTimer();
        });
    if (!_templateData) {
        engine::Log::Error("[GameController] no template data: the game cannot load its content");
        return false;
    }
    _loader = std::make_unique<Loader>(*_templateData, form);
    _loader->OnComplete.Add([this] { LoadHandler(); });
    if (auto* canvas = engine::SceneObject::Find(canvasName)) _canvas = canvas->GetTransform();
    return true;
}

void TapGame::OnEnable()
{
    if (_voice && !_cleaned) _voice->Subscribe();
}

void TapGame::OnDisable()
{
    if (_voice) _voice->Unsubscribe();
    engine::SoundManager::StopAll();
}

void TapGame::Update()
{
    if (_input) _input->Update();
}

void TapGame::OnDestroy()
{
    if (_hintDelay.IsActive()) _hintDelay.Kill();
    if (_loader) _loader->Dispose();
}

void TapGame::RestartHintTimer()
{
    if (_cleaned) return;
    // Keeps one timer at most: a restart after 5 seconds moves the hint to 13 seconds after the
    // first start.
    if (_hintDelay.IsActive()) _hintDelay.Kill();
    _hintDelay = engine::Sequence::Create();
    _hintDelay.AppendInterval(HINT_DELAY).AppendCallback([this] { ShowHint(); }).SetLink(GetSceneObject());
}

void TapGame::MakeHint(const std::shared_ptr<engine::Prefab>& cursor)
{
    // Null is passed down the chain, so a missing template and a copy without a skeleton both end
    // in the one warning.
    auto* made = cursor ? cursor->Instantiate(_canvas.Get()) : nullptr;
    auto* graphic = made ? made->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    if (graphic) _hint = std::make_unique<Hint>(graphic);
    else engine::Log::Warning("[GameController] the common asset has no hint hand; no hint is shown");
}

void TapGame::CloseShared()
{
    // Set first, so a RestartHintTimer call during the steps below starts nothing.
    _cleaned = true;
    if (_voice) _voice->Close();
    if (_hintDelay.IsActive()) _hintDelay.Kill();
    TapKit::Release(_hint);
    _input.reset();
}

// The pointers come by reference, so the caller's own end up null.
void TapGame::ReleaseData(std::unique_ptr<FillBar>& bar, std::shared_ptr<CommonData>& common,
                          std::shared_ptr<MiniGameData>& data)
{
    if (bar) bar->Destroy();
    bar.reset();
    common.reset();
    if (data) data->Destroy();
    if (_loader) _loader->Destroy();
    data.reset();
    _canvas = nullptr;
}

void TapGame::Play(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}

} // namespace GameContents::TapKit

/*
 * Gives a row game its opening, voice replay and pointer conversion, mostly by handing the
 * controller's own fields to the kit's free functions. The repeat handler ties these together:
 * OpenWithMusic adds it, ReplayTask takes it off while the voice runs and puts it back, and
 * OnDestroy removes it. PointerWorld depends on the camera, which MeasureView fills in when none
 * was set.
 */
#include "GameContents/kits/fill_the_row_base/RowController.h"

#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::FillTheRowBase {

void RowController::EnableTouch(bool isActive) { FillTheRowBase::EnableTouch(_eventSystem.Get(), isActive); }

float RowController::GetAnimationTime(engine::Vector3 a, engine::Vector3 b) const
{
    return FillTheRowBase::GetAnimationTime(a, b);
}

void RowController::OnDestroy() { _repeat.Unsubscribe(); }

void RowController::MeasureView()
{
    const ViewExtents view = GetScreenToWorldCoordinates(_cam.Get());
    // Filled only when none was set, so later measurements and PointerWorld go through the same
    // camera.
    if (!_cam) _cam = view.camera;
    _width = view.width;
    _height = view.height;
}

void RowController::OpenWithMusic()
{
    _repeat.Subscribe();
    if (auto* audio = _audioManager.Get()) audio->PlayMusic(Named("bgMusic"));
    MeasureView();
}

engine::AudioClipPtr RowController::Named(const std::string& name) const
{
    auto* audio = _audioManager.Get();
    return audio ? audio->ClipNamed(name) : nullptr;
}

engine::Vector3 RowController::PointerWorld(const engine::PointerEventData& eventData) const
{
    engine::Vector3 world{eventData.position.x, eventData.position.y, 0};
    if (auto* camera = _cam.Get()) world = camera->ScreenToWorldPoint(world);
    world.z = 0;
    return world;
}

void RowController::ReplayTask(const engine::AudioClipPtr& clip, bool onSoundTable)
{
    // Off before the voice starts, so a second press cannot start a replay on top of this one.
    _repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (!onSoundTable) {
        engine::SoundManager::PlayUISound(clip);
    } else if (auto* audio = _audioManager.Get()) {
        audio->PlayVoice(clip);
    }
    // The step can come due after the controller is gone, so it goes through a Ref and does
    // nothing then.
    engine::Ref<RowController> self = this;
    DelayedStepToOrigin(GetTransform(), engine::ClipSeconds(clip), [self] {
        if (!self) return;
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        self->_repeat.Subscribe();
    });
}

// The clips are taken by value because the routine must hold them across its waits. The sound
// table is fetched again after the first wait, as it may have gone by then; without one the waits
// still run.
engine::Routine RowController::SpeakIntroThenTask(engine::AudioClipPtr intro, engine::AudioClipPtr task)
{
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(intro);
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(task);
    co_await engine::WaitForSeconds{engine::ClipSeconds(task)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

void RowController::WobbleThenBack(engine::SceneObject* piece, std::function<void(engine::SceneObject*)> back)
{
    if (!piece) return;
    engine::Ref<RowController> self = this;
    engine::Ref<engine::SceneObject> held = piece;
    Wobble(piece->GetTransform(), [self, held, back = std::move(back)] {
        if (self && held) back(held.Get());
    });
}

} // namespace GameContents::FillTheRowBase

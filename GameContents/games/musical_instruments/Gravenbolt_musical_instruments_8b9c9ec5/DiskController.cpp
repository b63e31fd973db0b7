/*
 * Turns a disk slowly and, on a press, plays one of several clips chosen by the angle of the touch
 * around the disk's centre. The press sets isTouching, which halts the turning and blocks further
 * presses while one tween rocks the disk and another counts out the clip's length. When the count
 * ends, the rocking is killed and Update turns the disk on from the angle it has then.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DiskController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5 {

int DiskController::SectorOf(engine::Vector2 centre, engine::Vector2 point, int n)
{
    if (n <= 0) return -1;
    // atan2 gives -180 to 180 degrees; the shift makes it 0 to 360, with 0 at the left, 90 below,
    // 180 at the right and 270 above.
    const double angle = std::atan2(double(point.y - centre.y), double(point.x - centre.x)) * 180.0 / std::numbers::pi + 180.0;
    // Whole degrees per sector; at least one, so that more than 360 clips cannot divide by 0.
    const int width = std::max(1, 360 / n);
    // With 8 clips a sector is 45 degrees wide, so a touch straight above, at 270, gives sector 6.
    // With 7 clips the width is 51, and 358 degrees gives 7, which the clamp brings back to 6.
    const int sector = int(std::floor(angle / double(width)));
    return std::clamp(sector, 0, n - 1);
}

void DiskController::Start() { audioSource = GetComponent<engine::AudioSource>(); }

DiskController::~DiskController()
{
    // The rocking loops without end, so it has to be stopped here if the disk goes while it rocks.
    _rocking.Kill();
    _timer.Kill();
}

void DiskController::Update()
{
    if (isTouching) return;
    auto* disk = diskTransform.Get();
    if (!disk) return;
    auto euler = disk->EulerAngles();
    // Scaled by the frame time, so the speed does not depend on the frame rate: a 0.05 s frame
    // turns the disk by half a degree.
    euler.z += TURN_SPEED * engine::Time::DeltaTime();
    disk->SetEulerAngles(euler);
}

void DiskController::OnPointerDown(engine::PointerEventData&)
{
    if (isTouching) return;
    if (auto* hint = hintController.Get()) hint->ResetTimer();
    auto* disk = diskTransform.Get();
    auto* cam = camera.Get();
    // This check and the next return before isTouching is set; otherwise the disk would stand
    // still with no timer to release it.
    if (!disk || !cam) {
        engine::Log::Warning("[DiskController] no disk or camera: the press plays nothing");
        return;
    }
    const int n = int(sounds.size());
    if (n == 0) {
        engine::Log::Warning("[DiskController] the disk has no clips");
        return;
    }
    const auto pointer = engine::Input::MousePosition();
    const auto world = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    const auto centre = disk->Position();
    const int sector = SectorOf({centre.x, centre.y}, {world.x, world.y}, n);
    const auto& clip = sounds[size_t(sector)];
    if (auto* source = audioSource.Get(); source && clip) {
        source->Stop();
        source->SetClip(clip);
        source->Play();
    }

    isTouching = true;
    engine::DOKill(disk);
    auto rocked = disk->LocalEulerAngles();
    rocked.z -= ROCK_ANGLE;
    // Swings between the angle at the press and 12 degrees less, 0.13 s each way: from 50 to 38
    // and back.
    _rocking = engine::DOLocalRotate(disk, rocked, ROCK_DURATION)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Yoyo);
    auto* own = GetTransform();
    _timer.Kill();
    engine::Ref<DiskController> self(this);
    // The clip's length, timed by a tween that changes nothing.
    _timer = engine::DOScale(own, own->LocalScale(), engine::ClipSeconds(clip)).OnComplete([self] {
        if (auto* d = self.Get()) d->StopRocking();
    });
}

void DiskController::StopRocking()
{
    _rocking.Kill();
    isTouching = false;
}

} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5

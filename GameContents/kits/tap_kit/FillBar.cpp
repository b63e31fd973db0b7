/*
 * Counts hits up to a maximum and shows their share as the x scale of the fill. Increase counts
 * and starts the tween, whose end raises OnComplete on the last hit.
 */
#include "GameContents/kits/tap_kit/FillBar.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::TapKit {

FillBar::FillBar(engine::SceneObject* view, int max, bool quiet) : Entity(view), MAX(max), _quiet(quiet)
{
    Withdraw();
    if (auto* fill = Fill()) fill->SetLocalScale({0, 1, 1});
}

engine::Transform* FillBar::Fill() const
{
    auto* t = ViewTransform();
    return t && t->ChildCount() > 1 ? t->GetChild(1) : nullptr;
}

void FillBar::Increase()
{
    // Hits beyond MAX change nothing, so completion is not raised again.
    if (Count >= MAX) return;
    ++Count;
    const bool full = Count == MAX;
    if (!_quiet) {
        engine::Log::Info(std::to_string(Count));
        if (full) engine::SoundManager::StopAllSounds();
    }
    auto* fill = Fill();
    if (!fill) {
        // Without a fill there is no tween to wait for, so the last hit reports at once.
        if (full) OnComplete.Raise();
        return;
    }
    // With MAX 5 the second hit scales to 0.4; the casts keep integer division from giving 0.
    auto tween = engine::DOScaleX(fill, float(Count) / float(MAX), 0.15f).SetEase(engine::Ease::Linear);
    if (full) tween.OnComplete([this] { OnComplete.Raise(); });
}

void FillBar::MoveFrom(engine::Vector3 position)
{
    if (auto* view = View()) view->SetActive(true);
    DropFrom(position);
}

void FillBar::MoveTo(engine::Vector3 position, std::function<void()> callback) { LeaveTo(position, std::move(callback)); }

void FillBar::PutOnTop()
{
    if (auto* t = ViewTransform()) t->SetAsLastSibling();
}

void FillBar::PutUnder()
{
    if (auto* t = ViewTransform()) t->SetSiblingIndex(1);
}

} // namespace GameContents::TapKit

/*
 * Moves the parts of the menu train and fades carousel titles. While enabled, Train listens to
 * MiniUpdateMenu's shared event and starts the floating of each part announced there; Up and Down
 * then start each other without end. The wheels and the title fade are instead recomputed in
 * Update from current positions.
 */
#include "shell/oldmenus/MenuAnimations.h"

#include "shell/oldmenus/MiniUpdateMenu.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

#include <cmath>

namespace Velmora {

void FloatingVagon::Init(int i)
{
    // With a duration of 0.3, phase 1 starts 0.3 s late, just as phase 0 reaches its top and
    // turns. This overwrites any delay set before.
    delay = duration * float(i);
    engine::Ref<FloatingVagon> self(this);
    auto sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(delay).AppendCallback([self] {
        // The callbacks go through a Ref and test it, so one that runs after the part is gone does
        // nothing.
        if (auto* part = self.Get()) part->Up();
    });
    sequence.SetLink(this);
}

void FloatingVagon::Up()
{
    engine::Ref<FloatingVagon> self(this);
    // A part resting at 0 with shift 10 first rises 10 units; every later stroke covers 20, in the
    // same duration.
    engine::DOLocalMoveY(GetTransform(), startPosition + shift, duration).SetLink(this).OnComplete([self] {
        if (auto* part = self.Get()) part->Down();
    });
}

void FloatingVagon::Down()
{
    engine::Ref<FloatingVagon> self(this);
    engine::DOLocalMoveY(GetTransform(), startPosition - shift, duration).SetLink(this).OnComplete([self] {
        if (auto* part = self.Get()) part->Up();
    });
}

void Train::OnEnable()
{
    i = 0;
    // Keeps the handler from being added twice.
    if (_listening) return;
    MiniUpdateMenu::AddedTrailer().Add(this, &Train::AddTrailer);
    _listening = true;
}

void Train::OnDisable()
{
    if (!_listening) return;
    MiniUpdateMenu::AddedTrailer().Remove(this, &Train::AddTrailer);
    _listening = false;
}

void Train::AddTrailer(engine::Transform* obj)
{
    engine::Log::Info("!AddTrailer");
    if (!obj) return;
    auto* part = obj->GetSceneObject()->GetComponentInChildren<FloatingVagon>(true);
    // Returns before the counter moves, so a part that cannot float does not disturb the
    // alternation.
    if (!part) return;
    part->Init(i % 2);
    ++i;
}

void VagonWheels::Update()
{
    const float worldX = GetTransform()->Position().x;
    // x is the last position applied, so tiny moves add up until they pass the threshold.
    if (std::fabs(worldX - x) < 0.0001f) return;
    // The angle comes from the absolute position and cannot drift: speed 10 at x 3 gives 30
    // degrees.
    GetTransform()->SetEulerAngles({0, 0, worldX * speed});
    x = worldX;
}

engine::Vector2 AnimationFadeTitleMainMenu::DisplacementFromCenter(int index) const
{
    auto* snap = plinnet.Get();
    auto* scroll = snap ? snap->GetScrollRect() : nullptr;
    auto* content = scroll ? scroll->Content() : nullptr;
    auto* viewport = scroll ? scroll->ViewRect() : nullptr;
    auto* panel = index >= 0 && index < int(panels.size()) ? panels[size_t(index)].Get() : nullptr;
    // A missing reference or bad index counts as centred.
    if (!content || !viewport || !panel) return {};
    engine::Vector2 view = viewport->GetRect().Size();
    engine::Vector2 anchor = content->AnchorMin();
    return panel->AnchoredPosition() + content->AnchoredPosition() -
           engine::Vector2(view.x * (0.5f - anchor.x), view.y * (0.5f - anchor.y));
}

float AnimationFadeTitleMainMenu::DisplacementValue(int index) const
{
    engine::Vector2 d = DisplacementFromCenter(index);
    auto* snap = plinnet.Get();
    // Free movement gives a distance that is never negative; the other modes keep the sign, so the
    // curve can treat the two sides differently.
    if (snap && snap->GetMovementType() == engine::ScrollSnap::MovementType::Free) return d.Magnitude();
    return snap && snap->GetMovementAxis() == engine::ScrollSnap::MovementAxis::Vertical ? d.y : d.x;
}

void AnimationFadeTitleMainMenu::OnTransitionEffects()
{
    for (int i = 0; i < int(panels.size()); ++i) {
        if (i >= int(panelCanvasGroup.size())) {
            engine::Log::Warning("AnimationFadeTitleMainMenu: panel " + std::to_string(i) + " has no title to fade");
            return;
        }
        if (auto* group = panelCanvasGroup[size_t(i)].Get()) group->SetAlpha(GetValue(DisplacementValue(i)));
    }
}

} // namespace Velmora

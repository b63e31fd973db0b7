/*
 * Runs one gift-box cycle, from activation to the moment the object switches itself off. Enabling
 * picks a skeleton, fades the backdrop in and loops the idle animation. A tap starts one tween
 * sequence that fades the box, grows the holder and moves it to its goal. Completion resets the
 * holder, shows the target and clears the tap flag, so that the next activation can start over.
 */
#include "shell/rewards/UIBoxReward.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Velmora::Rewards {

void UIBoxReward::Awake()
{
    if (boxButton) {
        boxButton->OnClick().AddListener(this, &UIBoxReward::ShowObject);
        _wired = true;
    }
}

void UIBoxReward::OnDestroy()
{
    if (_wired && boxButton) boxButton->OnClick().RemoveListener(this, &UIBoxReward::ShowObject);
}

void UIBoxReward::Start()
{
    if (rootObject) _defaultScaleRootObject = rootObject->GetTransform()->LocalScale();
    _started = true;
}

void UIBoxReward::OnEnable()
{
    // With an empty list the skeleton already assigned stays in use.
    if (!rigbonesBox.empty()) _rigVisualBox = rigbonesBox[size_t(engine::Random::Range(0, int(rigbonesBox.size())))];
    if (auto* backdrop = bg.Get()) {
        backdrop->SetColor(engine::Color(0, 0, 0, 0));
        engine::DOFade(backdrop, 0.8f, 1.0f);
    }
    if (auto* rig = _rigVisualBox.Get()) {
        box = rig->GetSceneObject()->GetComponent<engine::CanvasGroup>();
        // ShowObject fades this group to 0, so a box used before has to be made opaque again.
        if (auto* group = box.Get()) group->SetAlpha(1.0f);
        rig->GetSceneObject()->SetActive(true);
    }
    PlayBox(idleAnim, true);
}

void UIBoxReward::PlayBox(const std::string& second, bool loop)
{
    auto* rig = _rigVisualBox.Get();
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (!state) return;
    // Track 0 loops the background while track 1 carries the changing animation, so a tap replaces
    // idle without stopping the background.
    state->SetAnimation(0, bgAnim, true);
    state->SetAnimation(1, second, loop);
}

void UIBoxReward::ShowObject()
{
    if (_isSelect) return;
    _isSelect = true;
    PlayBox(tapAnim, false);

    engine::Sequence sequence = engine::Tweens::Sequence();
    if (auto* holder = rootObject.Get()) {
        engine::Transform* t = holder->GetTransform();
        // The current scale is read before it is zeroed, because it is the size the holder grows
        // back to.
        const engine::Vector3 scale = t->LocalScale();
        t->SetLocalScale(engine::Vector3(0, 0, 0));
        sequence.Append(engine::DOScale(t, scale, 0.5f).SetDelay(1.0f));
        if (auto* group = box.Get()) sequence.Join(engine::DOFade(group, 0.0f, 1.0f));
        if (auto* holderGroup = holder->GetComponent<engine::CanvasGroup>()) {
            const float alpha = holderGroup->Alpha();
            holderGroup->SetAlpha(0.0f);
            sequence.Join(engine::DOFade(holderGroup, alpha, 1.0f));
        }
        if (auto* backdrop = bg.Get()) sequence.Join(engine::DOFade(backdrop, 0.0f, 1.0f));
        // Without a target the goal is the holder's own position, so the move leads nowhere but
        // the sequence still runs to its end.
        const engine::Vector3 goal = rewardObjectInScene ? rewardObjectInScene->Position() : t->Position();
        sequence.Append(engine::DOMove(t, goal, 1.0f).SetDelay(1.0f));
        sequence.Join(engine::DOScale(t, 1.0f, 1.0f));
    }
    sequence.OnComplete([self = engine::Ref<UIBoxReward>(this)] {
        if (auto* me = self.Get()) me->OnSequenceComplete();
    });
    sequence.SetLink(GetSceneObject());
}

void UIBoxReward::OnSequenceComplete()
{
    if (auto* holder = rootObject.Get()) {
        engine::Transform* t = holder->GetTransform();
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
        // The flight ends at scale 1, and the next ShowObject takes the scale it finds as its
        // goal, so the one saved in Start is put back.
        t->SetLocalScale(_defaultScaleRootObject);
        holder->SetActive(false);
        if (t->ChildCount() > 0) engine::Object::Destroy(t->GetChild(0)->GetSceneObject());
    }
    if (auto* rig = _rigVisualBox.Get()) rig->GetSceneObject()->SetActive(false);
    if (auto* target = rewardObjectInScene.Get()) target->GetSceneObject()->SetActive(true);
    GetSceneObject()->SetActive(false);
    _isSelect = false;
}

} // namespace Velmora::Rewards

#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

void FindMatch13ElementActivator::Awake()
{
    if (!targetGraphic) targetGraphic = GetSceneObject()->GetComponent<engine::Image>();
}

bool FindMatch13ElementActivator::OffersHint()
{
    return _isTrueObject || !Context().Profile().families.Get<FindMatch13Settings>().onlyTrueObjectsHint;
}

void FindMatch13ElementActivator::Activate()
{
    Toolkit::ModuleContext& context = Context();
    context.hints.Wait(true);
    engine::Transform* self = GetTransform();
    // The drag component and its drop handler copy go with the drop.
    auto* own = Dragger();
    engine::Transform* target = own ? own->Retire() : nullptr;
    if (target) {
        self->SetParent(target, true);
        self->SetAsLastSibling();
    }
    context.pairs.ForceNextPair.Raise();
    engine::DOScale(self, 0.35f, duration);
    if (targetGraphic) engine::DOFade(targetGraphic.Get(), 0.0f, 0.4f);
    if (activation) engine::DOFade(activation.Get(), 1.0f, 0.4f);
    context.hints.Wait(false);
    engine::Object::Destroy(this);
}

} // namespace GameContents::FindAMatch

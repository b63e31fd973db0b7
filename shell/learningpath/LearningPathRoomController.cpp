/*
 * Start-up and tap behaviour for the objects of a room's scene. A tap on a room object first runs
 * the base class's animation, sound and click event, then passes a non-empty event name to the
 * path controller. The two Start methods fit the content of a wide room and blank one skeleton
 * slot.
 */
#include "shell/learningpath/LearningPathRoomController.h"

#include "shell/learningpath/LearningPathController.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

#include <sstream>

namespace Velmora {

void UIObjectLearningPath::OnPointerClick(engine::PointerEventData& eventData)
{
    UIClickPlayRigboneAnimation::OnPointerClick(eventData);
    if (!eventName.empty()) LearningPathController::TriggerFinish(eventName);
}

void LearningPathRoomController::Start()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    const float width = rect ? rect->GetRect().width : 0.0f;
    std::ostringstream line;
    line << "LearningPathRoomController width: " << width;
    engine::Log::Info(line.str());
    // The limit itself does not count as wide: at 2349 nothing is added, at 2350 the first child
    // gets a fitter. A root without a RectTransform has width 0 here and is left alone.
    if (width <= SafeAreaWidth || GetTransform()->ChildCount() == 0) return;
    auto* first = GetTransform()->GetChild(0)->GetSceneObject();
    auto* fitter = first->AddComponent<engine::SafeAreaFitter>();
    fitter->SetIgnoreTop(true);
    fitter->SetIgnoreBottom(true);
    fitter->Apply(true);
}

void HideSlotRigbone::Start()
{
    if (nameSlot.empty()) return;
    auto* graphic = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
    if (!graphic || !graphic->GetSkeleton()) return;
    if (auto* slot = graphic->GetSkeleton()->FindSlot(nameSlot)) slot->SetAttachment(nullptr);
}

} // namespace Velmora

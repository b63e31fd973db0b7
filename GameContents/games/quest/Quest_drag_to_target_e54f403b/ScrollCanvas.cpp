/*
 * Lays stage panels out in a row from left to right and slides the row so that another panel comes
 * into view. Init sets the row's left edge, SetupStage appends a copy of a blueprint at currentX,
 * and MoveNextStage gives the remaining panels new places. These methods share currentX, the
 * running right edge of the row, so Init has to come before the first SetupStage.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/ScrollCanvas.h"

#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Stage.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"

#include <string>

namespace GameContents::Quest_drag_to_target_e54f403b {

void ScrollCanvas::Init()
{
    canvasRectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    canvasWidth = canvasRectTransform ? canvasRectTransform->GetRect().width : 0.0f;
    // canvasWidth cancels out, leaving minus half of backgroundWidth: 2772 gives -1386, so a first
    // panel of that width is centred at 0.
    currentX = -(canvasWidth / 2 + (backgroundWidth - canvasWidth) / 2);
    currentStep = 0;
}

void ScrollCanvas::SetupStage(engine::SceneObject* blueprint)
{
    if (!blueprint) {
        engine::Log::Warning("[ScrollCanvas] no stage blueprint: no panel set up");
        return;
    }
    ++currentStep;
    auto* parent = parentStages ? parentStages.Get() : GetTransform();
    auto* panel = engine::Instantiate(blueprint, parent);
    panel->SetName(std::to_string(currentStep));
    panel->SetActive(true);
    panel->GetTransform()->SetAsFirstSibling();
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->GetTransform());
    if (!rect) {
        engine::Log::Warning("[ScrollCanvas] the stage " + blueprint->Name() + " is not a rectangle: it is not placed");
        // The empty entry keeps the indexes in step with the panels set up.
        panels.emplace_back(nullptr);
        return;
    }
    const float width = rect->GetRect().width;
    rect->SetAnchoredPosition({currentX + width / 2, 0});
    currentX += width;
    panels.emplace_back(rect);
}

void ScrollCanvas::MoveNextStage(bool bringLastIntoView)
{
    engine::SoundManager::PlaySound(snow);
    const bool drop = currentStep >= kDropFromStep || (bringLastIntoView && panels.size() > 2);
    if (bringLastIntoView && currentStep < kDropFromStep && drop)
        engine::Log::Warning("[ScrollCanvas] three stages in all: the oldest panel goes so that the last comes into view");
    if (drop && !panels.empty()) {
        // An empty entry has no object to destroy but still leaves the list below.
        if (auto* oldest = panels.front().Get()) engine::Object::Destroy(oldest->GetSceneObject());
        panels.erase(panels.begin());
    }
    // Comes to -1.5 times backgroundWidth: with 1920 the row starts at -2880, which centres panel
    // 0 at -1920 and panel 1 at 0.
    currentX = canvasWidth / 2 - 2 * backgroundWidth + (backgroundWidth - canvasWidth) / 2;
    for (auto& p : panels) {
        auto* panel = p.Get();
        if (!panel) continue;
        const float width = panel->GetRect().width;
        engine::DOAnchorPos(panel, engine::Vector2(currentX + width / 2, 0), float(speedMove)).SetLink(panel->GetSceneObject());
        currentX += width;
    }
    StartRoutine(Sliding());
}

engine::Routine ScrollCanvas::Sliding()
{
    co_await engine::WaitForSecondsRealtime{kReadyDelay};
    // Raised 3.5 s in, before the default 5 s slide is over; the sounds stop 1.5 s later, as it
    // ends.
    OnEndMoveCanvas.Raise();
    co_await engine::WaitForSecondsRealtime{kSoundsDelay};
    engine::SoundManager::StopAllSounds();
}

Stage* ScrollCanvas::GetCurrentStage(int index)
{
    engine::RectTransform* panel = index >= 0 && size_t(index) < panels.size() ? panels[size_t(index)].Get() : nullptr;
    Stage* stage = panel ? panel->GetSceneObject()->GetComponent<Stage>() : nullptr;
    if (!stage)
        engine::Log::Warning("[ScrollCanvas] no stage on panel " + std::to_string(index) + " of " +
                             std::to_string(panels.size()));
    return stage;
}

} // namespace GameContents::Quest_drag_to_target_e54f403b

/*
 * Makes the canvas group on the layout's own object transparent at start, if _hideOnStart asks for
 * it.
 */
#include "GameContents/kits/lesson_template/core/Layout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::LessonTemplate {

void Layout::Start()
{
    if (!_hideOnStart) return;
    if (auto* group = GetSceneObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}

} // namespace GameContents::LessonTemplate

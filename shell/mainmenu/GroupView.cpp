/*
 * Shows a row's title and icon and switches its canvas on and off. Show replaces the title
 * subscription and activates the object, while visibility goes through the nearest canvas, found
 * on first use.
 */
#include "shell/mainmenu/GroupView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Localization.h"

namespace Velmora::Navigation::MainMenu {

void GroupView::Show(std::shared_ptr<GroupInfo> info)
{
    _disposables.Clear();
    _groupInfo = info;
    if (info && info->Title) {
        // The callback captures the text reference, not this, and checks it at each value.
        engine::Ref<engine::Text> title = _title;
        // A row's title is a key of the app's texts ("menu.best_games") or a text to show as it is.
        _disposables.Add(info->Title->Subscribe([title](const std::string& text) {
            if (auto* t = title.Get()) t->SetText(engine::Localization::Instance().TranslateOrKey(text));
        }));
    }
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(info ? info->Icon : nullptr);
        icon->SetNativeSize();
    }
    GetSceneObject()->SetActive(true);
}

engine::Canvas* GroupView::GetCanvas()
{
    // Searched for only while no canvas is cached; the search includes this object itself and
    // stops at the first hit.
    if (!_canvas) {
        for (auto* t = GetSceneObject()->GetTransform(); t && !_canvas; t = t->Parent())
            if (auto* c = t->GetSceneObject()->GetComponent<engine::Canvas>()) _canvas = c;
    }
    return _canvas.Get();
}

bool GroupView::IsVisible()
{
    auto* canvas = GetCanvas();
    return canvas && canvas->Enabled();
}

void GroupView::SetIsVisible(bool visible)
{
    if (auto* canvas = GetCanvas()) canvas->SetEnabled(visible);
}

} // namespace Velmora::Navigation::MainMenu

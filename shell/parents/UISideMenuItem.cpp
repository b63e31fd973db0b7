/*
 * Switches one menu entry between selected and normal: the title turns bold or plain, and the
 * entry's tab panel fades in or out and is switched on or off with it.
 */
#include "shell/parents/UISideMenuItem.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Velmora::Parents {

engine::Button* UISideMenuItem::Button() const
{
    if (auto* button = _button.Get()) return button;
    return GetComponent<engine::Button>();
}

void UISideMenuItem::SetState(State newState)
{
    // Selecting the current entry again must not restart its fade from transparent.
    if (state == newState) return;
    state = newState;
    const bool select = newState == State::Select;
    if (auto* title = _title.Get()) title->SetFontStyle(select ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
    auto* panel = tab.Get();
    if (!panel) return;
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    // The fade needs a canvas group, so a panel without one gets it on first use.
    if (!group) group = panel->AddComponent<engine::CanvasGroup>();
    // A fade still running from a quick earlier switch must not finish over this one.
    engine::DOKill(group);
    engine::Ref<engine::SceneObject> target(panel);
    engine::Ref<engine::CanvasGroup> fade(group);
    auto tween = engine::DOFade(group, select ? 1.0f : 0.0f, FadeSeconds)
                     .SetEase(select ? engine::Ease::InExpo : engine::Ease::OutExpo)
                     .OnStart([target, fade, select] {
                         if (auto* g = fade.Get()) g->SetAlpha(select ? 0.0f : 1.0f);
                         if (auto* t = target.Get()) t->SetActive(true);
                     });
    // Only a hidden panel is switched off, and only after the fade, so that the fade-out can be
    // seen.
    if (!select)
        tween.OnComplete([target] {
            if (auto* t = target.Get()) t->SetActive(false);
        });
}

} // namespace Velmora::Parents

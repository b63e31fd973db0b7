/*
 * Keeps the enabled variants of an engine in one list, so they can all be applied at once. Each
 * also applies itself on enabling and again in Update when the tags version differs from the one
 * it saw.
 */
#include "shell/layout/LayoutVariants.h"

#include "shell/layout/LayoutScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Velmora::UI {

namespace {
struct LiveLayoutVariants {
    std::vector<engine::Ref<LayoutVariants>> live;
};
LiveLayoutVariants& Live() { return engine::Engine::Current().Service<LiveLayoutVariants>(); }
} // namespace

void LayoutVariants::OnEnable()
{
    Live().live.emplace_back(this);
    Apply();
}

void LayoutVariants::OnDisable()
{
    auto& live = Live().live;
    live.erase(std::remove_if(live.begin(), live.end(), [this](const engine::Ref<LayoutVariants>& r) {
                   // Entries whose object is gone are dropped along with this one.
                   return !r || r.Get() == this;
               }),
               live.end());
}

void LayoutVariants::Update()
{
    if (_seenVersion != LayoutScreen::TagsVersion()) Apply();
}

void LayoutVariants::Apply()
{
    // Recorded before the search, so tags without a matching variant aren't searched for again
    // every frame.
    _seenVersion = LayoutScreen::TagsVersion();
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    // Tag order wins over variant order: tags A, B with variants B, A apply A.
    for (const auto& tag : LayoutScreen::ScreenTags())
        for (const auto& variant : variants)
            if (variant.tag == tag) {
                rect->SetAnchors(variant.anchorMin, variant.anchorMax);
                rect->SetAnchoredPosition(variant.anchoredPosition);
                rect->SetSizeDelta(variant.sizeDelta);
                _appliedTag = tag;
                return;
            }
}

void LayoutVariants::ApplyAll()
{
    // Loops over a copy, because enabling or disabling a variant changes the list.
    auto live = Live().live;
    for (auto& ref : live)
        if (auto* variants = ref.Get()) variants->Apply();
}

} // namespace Velmora::UI

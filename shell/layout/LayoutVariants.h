#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace Velmora::UI {

// Layout variants of one interface rect, each bound to a screen tag: the variant of the first
// active tag it has is applied when the tags change (or at once through LayoutScreen::ForceUpdate).
// Without a variant for the active tags the rect keeps its layout.
class LayoutVariants : public engine::Behaviour {
public:
    struct Variant {
        std::string tag;
        engine::Vector2 anchorMin{0.5f, 0.5f};
        engine::Vector2 anchorMax{0.5f, 0.5f};
        engine::Vector2 anchoredPosition{0, 0};
        engine::Vector2 sizeDelta{100, 100};

        template <class V>
        void Fields(V& v)
        {
            v("tag", tag)("anchorMin", anchorMin)("anchorMax", anchorMax)("anchoredPosition", anchoredPosition)(
                "sizeDelta", sizeDelta);
        }
    };

    std::vector<Variant> variants;

    // The tag of the variant applied last; empty when none applied.
    const std::string& AppliedTag() const { return _appliedTag; }
    void Apply();
    static void ApplyAll();

    const char* TypeName() const override { return "LayoutVariants"; }
    template <class V>
    void Fields(V& v)
    {
        v("variants", variants);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int _seenVersion = -1;
    std::string _appliedTag;
};

} // namespace Velmora::UI

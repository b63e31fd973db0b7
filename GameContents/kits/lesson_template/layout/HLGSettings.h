#pragma once
#include "GameContents/kits/lesson_template/layout/SlotRow.h"

#include <memory>
#include <vector>

namespace GameContents::LessonTemplate {

// Which row template serves how many elements.
class HLGSettings {
public:
    struct LayoutToCount {
        int _elementCountFrom = 0;
        int _elementCountToIncl = 0;
        engine::Ref<HLGHelper> LayoutGroupHelper;

        int ElementCountFrom() const { return _elementCountFrom; }
        void SetElementCountFrom(int v) { _elementCountFrom = v; }
        int ElementCountToIncl() const { return _elementCountToIncl; }
        void SetElementCountToIncl(int v) { _elementCountToIncl = v; }

        template <class V>
        void Fields(V& v)
        {
            v("_elementCountFrom", _elementCountFrom)("_elementCountToIncl", _elementCountToIncl)(
                "LayoutGroupHelper", LayoutGroupHelper);
        }
    };

    std::vector<LayoutToCount> _layoutToCountList;

    template <class V>
    void Fields(V& v)
    {
        v("_layoutToCountList", _layoutToCountList);
    }

    // The template (not a copy) of the last entry whose range holds the count; null with
    // "No horizontal layout group defined for <n> number of elements" in the log otherwise.
    HLGHelper* GetLayoutGroupInstanceFor(int numberOfElements) const;
    // The same rule; the name the phonics games call it by.
    HLGHelper* GetLayoutGroupFor(int numberOfElements) const { return GetLayoutGroupInstanceFor(numberOfElements); }
};

class HLGGetter : public engine::Behaviour {
public:
    std::shared_ptr<HLGSettings> _hlgSettings;
    // Rows whose templates lie in the scene, which a settings asset cannot name; read when no
    // asset is set.
    std::vector<HLGSettings::LayoutToCount> _sceneLayoutToCountList;

    template <class V>
    void Fields(V& v)
    {
        v("_hlgSettings", _hlgSettings)("_sceneLayoutToCountList", _sceneLayoutToCountList);
    }

    // The asset, or the scene's rows as one; null (logged) with neither.
    const HLGSettings* Settings() const;

    // A fresh, unparented copy of the chosen template; null when there is none.
    HLGHelper* GetInstanceFor(int elementCount) const;

private:
    mutable std::shared_ptr<HLGSettings> _sceneSettings;
};

// The scene component form of the chooser: its own rows, the same rule.
class HorizontalLayoutGroupGetter : public engine::Behaviour {
public:
    std::vector<HLGSettings::LayoutToCount> _layoutToCountList;

    template <class V>
    void Fields(V& v)
    {
        v("_layoutToCountList", _layoutToCountList);
    }

    // The template (not a copy) the rows choose; null (logged) for an uncovered count.
    HLGHelper* GetLayoutGroupFor(int numberOfElements) const;
};

} // namespace GameContents::LessonTemplate

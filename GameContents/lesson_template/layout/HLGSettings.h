#pragma once
#include "GameContents/lesson_template/layout/SlotRow.h"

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
};

class HLGGetter : public engine::Behaviour {
public:
    std::shared_ptr<HLGSettings> _hlgSettings;

    template <class V>
    void Fields(V& v)
    {
        v("_hlgSettings", _hlgSettings);
    }

    // A fresh, unparented copy of the chosen template; null when there is none.
    HLGHelper* GetInstanceFor(int elementCount) const;
};

} // namespace GameContents::LessonTemplate

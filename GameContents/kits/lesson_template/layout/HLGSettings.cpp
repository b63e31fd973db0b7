/*
 * Picks a row template by the number of elements it has to hold, from ranges inclusive at both
 * ends. The two getter components feed their own rows into the same chooser; HLGGetter prefers a
 * settings asset and returns a copy, while the other returns the template itself.
 */
#include "GameContents/kits/lesson_template/layout/HLGSettings.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace GameContents::LessonTemplate {

HLGHelper* HLGSettings::GetLayoutGroupInstanceFor(int numberOfElements) const
{
    HLGHelper* result = nullptr;
    // The search does not stop at a match: with ranges 1 to 3 and 3 to 5, a count of 3 gets the
    // second template.
    for (const auto& entry : _layoutToCountList)
        if (entry.ElementCountFrom() <= numberOfElements && numberOfElements <= entry.ElementCountToIncl())
            result = entry.LayoutGroupHelper.Get();
    if (!result)
        engine::Log::Error("No horizontal layout group defined for " + std::to_string(numberOfElements) +
                           " number of elements");
    return result;
}

const HLGSettings* HLGGetter::Settings() const
{
    if (_hlgSettings) return _hlgSettings.get();
    if (_sceneLayoutToCountList.empty()) {
        engine::Log::Error("HLGGetter " + GetSceneObject()->Name() + ": no _hlgSettings set");
        return nullptr;
    }
    if (!_sceneSettings) _sceneSettings = std::make_shared<HLGSettings>();
    // Copied on each call, so edits to the scene's rows take effect. The component owns the object
    // behind the returned pointer.
    _sceneSettings->_layoutToCountList = _sceneLayoutToCountList;
    return _sceneSettings.get();
}

HLGHelper* HLGGetter::GetInstanceFor(int elementCount) const
{
    auto* settings = Settings();
    if (!settings) return nullptr;
    auto* chosen = settings->GetLayoutGroupInstanceFor(elementCount);
    return chosen ? engine::Instantiate(chosen) : nullptr;
}

HLGHelper* HorizontalLayoutGroupGetter::GetLayoutGroupFor(int numberOfElements) const
{
    HLGSettings rows;
    rows._layoutToCountList = _layoutToCountList;
    return rows.GetLayoutGroupInstanceFor(numberOfElements);
}

} // namespace GameContents::LessonTemplate

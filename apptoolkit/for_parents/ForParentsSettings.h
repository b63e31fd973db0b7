#pragma once
#include "apptoolkit/for_parents/PageData.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "engine/input/Screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

enum class ThematicMode { Halloween = 0, Christmas = 1, Carnival = 2, StPatrick = 3 };

// Where the screen may auto-rotate while the pages are open.
struct ForParentsSceneOrientation {
    bool OrientationLeft = true;
    bool OrientationRight = true;
    bool OrientationTop = true;
    bool OrientationBottom = true;

    template <class V>
    void Fields(V& v)
    {
        v("OrientationLeft", OrientationLeft)("OrientationRight", OrientationRight)("OrientationTop", OrientationTop)(
            "OrientationBottom", OrientationBottom);
    }
};

// The pages' configuration, packed under "ForParentsSettings".
struct ForParentsSettings {
    static constexpr const char* ResourceName = "ForParentsSettings";

    // Empty: the pages' path on the maker's services host.
    std::string _forParentsUrl;
    std::string FileName = "metadata.json";
    std::shared_ptr<PageData> ActivePage;
    std::vector<std::shared_ptr<PageData>> HiddenPages;
    bool HasMusicSwitch = true;
    bool HasSFXSwitch = false;
    bool HasThematicModeToggle = false;
    int ThematicMode = int(ForParents::ThematicMode::Halloween);
    bool HasOrientationButtons = false;
    bool _hasOwnOrientation = false;
    ForParentsSceneOrientation _forParentsSceneOrientation;

    // Ends with "/".
    std::string ForParentsUrl() const
    {
        if (_forParentsUrl.empty()) return PelloMi::ServiceAddresses::ParentsPages();
        return _forParentsUrl.back() == '/' ? _forParentsUrl : _forParentsUrl + "/";
    }
    bool IsHidden(const std::shared_ptr<PageData>& page) const;
    // "Halloween mode" ... by ThematicMode; "Thematic mode" for any other value.
    std::string GetThematicToggleLabel() const;

    // With own orientation on: keeps the flags and orientation in force and applies the pages'
    // own; ResetOrientation puts the kept ones back.
    void ApplyOrientation();
    void ResetOrientation();

    template <class V>
    void Fields(V& v)
    {
        v("_forParentsUrl", _forParentsUrl)("FileName", FileName)("HasMusicSwitch", HasMusicSwitch)(
            "HasSFXSwitch", HasSFXSwitch)("HasThematicModeToggle", HasThematicModeToggle)("ThematicMode", ThematicMode)(
            "HasOrientationButtons", HasOrientationButtons)("_hasOwnOrientation", _hasOwnOrientation)(
            "_forParentsSceneOrientation", _forParentsSceneOrientation);
    }

private:
    // What was in force before the pages applied their own.
    struct SavedOrientation {
        bool left = true, right = true, portrait = true, upsideDown = true;
        engine::ScreenOrientation orientation = engine::ScreenOrientation::AutoRotation;
    };
    std::optional<SavedOrientation> _saved;
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents

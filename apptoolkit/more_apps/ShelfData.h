#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace PelloMi::MoreApps {

// The data of the shelf of the maker's other apps. The start-up component only adds it to a
// new object "[Shelf Data Controller]"; once started, the component registers itself as the
// one instance (unless every shelf item is downloaded already), keeps itself across scene
// loads, loads its configuration, prepares the folder "shelf" under the persistent data folder
// and fetches the shelf metadata of the current language. That work comes with the shelf.
class ShelfData : public engine::Behaviour {
public:
    static constexpr const char* ControllerName = "[Shelf Data Controller]";

    // One app of the shelf documents.
    struct ShelfItemInfo {
        std::string bundleId;
        std::string title;
        std::string description;
        std::string featured_title;
        std::string featured_description;
        std::string icon;
        std::string banner;
        std::string url;
        int serverDefinedScore = 0;
        int score = 0;
        std::vector<std::string> countries;
    };

    // The registered instance.
    static inline engine::Ref<ShelfData> _instance;

    // Every entry this object loaded, in document order.
    std::vector<ShelfItemInfo> _listOfShelfItems;

    // The store address of this app itself (its entry among the loaded ones), or "".
    std::string GetCurrentAppStoreUrl() const;

    const char* TypeName() const override { return "ShelfData"; }
    template <class V> void Fields(V&) {}
};

} // namespace PelloMi::MoreApps

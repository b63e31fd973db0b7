#pragma once
#include "engine/core/Behaviour.h"

namespace PelloMi::MoreApps {

// The data of the shelf of the maker's other apps. The start-up component only adds it to a
// new object "[Shelf Data Controller]"; once started, the component registers itself as the
// one instance (unless every shelf item is downloaded already), keeps itself across scene
// loads, loads its configuration, prepares the folder "shelf" under the persistent data folder
// and fetches the shelf metadata of the current language. That work comes with the shelf.
class ShelfData : public engine::Behaviour {
public:
    static constexpr const char* ControllerName = "[Shelf Data Controller]";

    const char* TypeName() const override { return "ShelfData"; }
    template <class V> void Fields(V&) {}
};

} // namespace PelloMi::MoreApps

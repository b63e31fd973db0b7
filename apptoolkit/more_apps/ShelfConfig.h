#pragma once
#include <string>

namespace PelloMi::MoreApps {

// The shelf's settings, packed under "ShelfConfig": the base address of the shelf's documents.
struct ShelfConfig {
    static constexpr const char* ResourceName = "ShelfConfig";

    // Ends in "/"; empty: the shelf path on the maker's services host.
    std::string _shelfURL;

    std::string ShelfURL() const;

    template <class V> void Fields(V& v) { v("_shelfURL", _shelfURL); }
};

} // namespace PelloMi::MoreApps

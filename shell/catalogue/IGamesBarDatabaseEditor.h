#pragma once
#include "shell/catalogue/CategoryBar.h"

namespace Velmora {

// What the editor tools change in the menu's bars.
class IGamesBarDatabaseEditor {
public:
    virtual ~IGamesBarDatabaseEditor() = default;
    // Appends a bar; the page lists built before keep their contents.
    virtual void AddBar(CategoryBar bar) = 0;
};

} // namespace Velmora

#pragma once
#include "shell/catalogue/MenuIds.h"

#include <string>

namespace Velmora {

// The pack of the main menu the child opened, and the page each game belongs to.
class ICategoryService {
public:
    virtual ~ICategoryService() = default;
    virtual CategoryIDs CurrentCategory() const = 0;
    // NONE while the main menu itself is shown.
    virtual SubCategoryIDs CurrentSubCategory() const = 0;
    // Opens the pack: the category scene, or for the learning path its map once its content
    // is complete (else a reload of that content).
    virtual void Select(CategoryIDs categoryID, SubCategoryIDs subCategoryID) = 0;
    virtual void Reset() = 0;
    // The first page listing the game; L2 when none does.
    virtual SubCategoryIDs GetSubCategoryID(const std::string& gameId) const = 0;
};

} // namespace Velmora

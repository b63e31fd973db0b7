/*
 * Declares the service that holds the current category selection in memory and maps games to
 * subcategories. The container builds it from the listed dependencies and offers it under both
 * interfaces; the map is filled by Initialize, not by the constructor.
 */
#pragma once
#include "shell/games/ICategoryService.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <map>
#include <memory>
#include <string>

namespace Velmora {

namespace Analytics {
class IEventsCustom;
}
class GamesBarDatabase;
class IThemesService;
class ILearningPathLoader;
class ISceneLoader;
class SaveUserData;

class CategoryService final : public ICategoryService, public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Deps<Analytics::IEventsCustom, IThemesService, GamesBarDatabase, SaveUserData,
                                          ILearningPathLoader, ISceneLoader>;
    using Interfaces = engine::di::Contracts<ICategoryService, engine::di::IInitializable>;

    // The parameters follow the order of Dependencies, so a change to one list belongs in the
    // other as well.
    CategoryService(std::shared_ptr<Analytics::IEventsCustom> analytcsCustom, std::shared_ptr<IThemesService> themesService,
                    std::shared_ptr<GamesBarDatabase> gamesBarDatabase, std::shared_ptr<SaveUserData> saveUserData,
                    std::shared_ptr<ILearningPathLoader> learningPathLoader, std::shared_ptr<ISceneLoader> sceneLoader);

    // Maps every listed game to its first page.
    void Initialize() override;

    CategoryIDs CurrentCategory() const override { return _currentCategory; }
    SubCategoryIDs CurrentSubCategory() const override { return _currentSubCategory; }
    void Select(CategoryIDs categoryID, SubCategoryIDs subCategoryID) override;
    void Reset() override;
    // Gives a fallback for an unknown id instead of failing, so callers cannot tell from the
    // result whether the game is listed.
    SubCategoryIDs GetSubCategoryID(const std::string& gameId) const override;

private:
    CategoryIDs _currentCategory = CategoryIDs::L;
    // NONE holds until the first Select and again after Reset.
    SubCategoryIDs _currentSubCategory = SubCategoryIDs::NONE;
    std::shared_ptr<Analytics::IEventsCustom> _analytcsCustom;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<GamesBarDatabase> _gamesBarDatabase;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<ILearningPathLoader> _learningPathLoader;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    // Built once from the page lists and unaffected by Select and Reset.
    std::map<std::string, SubCategoryIDs> _gameIdToSubcategoryId;
};

} // namespace Velmora

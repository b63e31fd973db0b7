/*
 * Keeps the selected category pair and opens the scene that belongs to it, and answers which
 * subcategory a game belongs to. Select records the choice, reports it and then asks for the
 * scene; the lookup relies on the map that Initialize fills from the games bar pages.
 */
#include "shell/games/CategoryService.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/ILearningPathLoader.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/analytics/IEventsCustom.h"

#include "engine/core/Log.h"

namespace Velmora {

CategoryService::CategoryService(std::shared_ptr<Analytics::IEventsCustom> analytcsCustom,
                                 std::shared_ptr<IThemesService> themesService,
                                 std::shared_ptr<GamesBarDatabase> gamesBarDatabase,
                                 std::shared_ptr<SaveUserData> saveUserData,
                                 std::shared_ptr<ILearningPathLoader> learningPathLoader,
                                 std::shared_ptr<ISceneLoader> sceneLoader)
    : _analytcsCustom(std::move(analytcsCustom)), _themesService(std::move(themesService)),
      _gamesBarDatabase(std::move(gamesBarDatabase)), _saveUserData(std::move(saveUserData)),
      _learningPathLoader(std::move(learningPathLoader)), _sceneLoader(std::move(sceneLoader))
{
}

void CategoryService::Initialize()
{
    // try_emplace keeps the entry already there, so a game listed on several pages stays with the
    // first one in iteration order.
    for (const auto& [subCategory, page] : _gamesBarDatabase->PageBySubCategory())
        for (const auto& game : page.GameDatas) _gameIdToSubcategoryId.try_emplace(game.gameId, subCategory);
}

void CategoryService::Select(CategoryIDs categoryID, SubCategoryIDs subCategoryID)
{
    // Stored before a scene is requested, so whatever the new scene reads from the getters is
    // already the new pair.
    _currentCategory = categoryID;
    _currentSubCategory = subCategoryID;
    const std::string category = ToString(categoryID);
    const std::string subCategory = ToString(subCategoryID);
    engine::Log::Info("[CategoryService] category: " + category);
    engine::Log::Info("[CategoryService] sub category: " + subCategory);
    _analytcsCustom->LogEvent("open_scene", "mainmenu", _gamesBarDatabase->GetCategoryName(category),
                              _gamesBarDatabase->GetSubCategoryName(subCategory));
    _saveUserData->SetCurrentRoomId(subCategory);
    // P1 has a scene of its own, which opens only once the learning path is loaded. Otherwise this
    // call just asks for a reload and changes no scene.
    if (subCategoryID != SubCategoryIDs::P1)
        _sceneLoader->LoadWithTransition(SceneId::Category);
    else if (_learningPathLoader->IsLoadedSuccessfully())
        _sceneLoader->LoadWithTransition(SceneId::LearningPathMap);
    else
        _learningPathLoader->Reload();
}

void CategoryService::Reset()
{
    // The same values the fields start with; the map of games is kept.
    _currentCategory = CategoryIDs::L;
    _currentSubCategory = SubCategoryIDs::NONE;
}

SubCategoryIDs CategoryService::GetSubCategoryID(const std::string& gameId) const
{
    // An id on no page falls back to L2, as does every id before Initialize has run.
    auto found = _gameIdToSubcategoryId.find(gameId);
    return found == _gameIdToSubcategoryId.end() ? SubCategoryIDs::L2 : found->second;
}

} // namespace Velmora

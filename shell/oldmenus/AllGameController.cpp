/*
 * Fills a grid with one tile per pack, either for all packs or for those with games in the chosen
 * age group, and remembers the filter and the scroll position in the preferences. Start and the
 * dropdown both lead to one of two build routines, which add tiles through AddTile, wait briefly
 * and then let Scrolling glide to the stored position. A click on a tile stores the position for
 * the next visit. The tiles listed in packs carry a handler back to this controller, so clearing
 * the grid and destroying the controller both detach it first.
 */
#include "shell/oldmenus/AllGameController.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/oldmenus/MenuTransition.h"
#include "shell/oldmenus/PackBlueprintsAllGames.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Velmora {

namespace {

std::string PackLower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

void AllGameController::Inject(engine::di::Container& container) { _saveUserData = container.TryResolve<SaveUserData>(); }

void AllGameController::Start()
{
    if (_saveUserData) {
        _saveUserData->currentTypeRoom = TypeRoom::None;
        _saveUserData->saveProgressGame = true;
    }
    if (auto* back = _backButton.Get()) back->OnClick().AddListener(this, &AllGameController::OnBack);
    MenuTransition::FadeOut(*this);
    // A stored filter is replayed through the dropdown handler. It equals the preference it is
    // compared with there, so the saved scroll position survives. Without a stored filter, 0 is
    // written and every pack is built.
    if (engine::Preferences::HasKey(SortAgeKey)) {
        const int stored = engine::Preferences::GetInt(SortAgeKey);
        InputDropDownMenu(stored);
        // Without notify, because a change event would call InputDropDownMenu again and rebuild
        // the grid just started.
        if (auto* menu = dropdown.Get()) menu->SetValueWithoutNotify(stored);
    } else {
        engine::Preferences::SetInt(SortAgeKey, 0);
        engine::Preferences::Save();
        StartRoutine(CreateAllPackBlueprints());
    }
}

void AllGameController::OnDestroy()
{
    for (auto& ref : packs)
        if (auto* tile = ref.Get()) tile->onClickEvent.Remove(this, &AllGameController::SaveScroll);
}

void AllGameController::InputDropDownMenu(int value)
{
    // A new filter starts at the top.
    if (value != engine::Preferences::GetInt(SortAgeKey, 0))
        engine::Preferences::SetFloat(ScrollKey, 1.0f);
    // Written after the comparison above, which would otherwise always find the two values equal
    // and never reset the scroll.
    engine::Preferences::SetInt(SortAgeKey, value);
    engine::Preferences::Save();
    ClearBlueprint();
    // Filter 0 means all packs; 1 to 4 map to the zero-based age groups, so filter 4 builds from
    // categories[3]. Any other value leaves the grid empty.
    if (value == 0) StartRoutine(CreateAllPackBlueprints());
    else if (value >= 1 && value <= 4) StartRoutine(CreatePackBlueprints(value - 1));
}

void AllGameController::ClearBlueprint()
{
    // Tiles that no longer exist give null and are skipped. Emptying the list afterwards lets the
    // next build start from nothing.
    for (auto& ref : packs)
        if (auto* tile = ref.Get()) {
            tile->onClickEvent.Remove(this, &AllGameController::SaveScroll);
            engine::Object::Destroy(tile->GetSceneObject());
        }
    packs.clear();
}

// Copies the template under content and returns the new tile, or null if the template or its
// component is missing. The caller fills in the games, since the two builders choose them
// differently.
PackBlueprintsAllGames* AllGameController::AddTile(std::shared_ptr<engine::Sprite> picture, const std::string& title,
                                                   const RoomAllGamesData& pack)
{
    auto* blueprint = blueprints.Get();
    if (!blueprint) return nullptr;
    auto* copy = engine::Instantiate(blueprint->GetSceneObject(), content ? content->GetTransform() : nullptr);
    // The scene keeps its template inactive, so the copy has to be switched on.
    copy->SetActive(true);
    auto* tile = copy->GetComponent<PackBlueprintsAllGames>();
    if (!tile) return nullptr;
    // Without a picture the copy keeps the sprite of the template.
    if (picture)
        if (auto* image = tile->Image()) image->SetSprite(std::move(picture));
    if (auto* text = tile->Text()) text->SetText(title);
    tile->packId = pack.packId;
    tile->onClickEvent.Add(this, &AllGameController::SaveScroll);
    packs.emplace_back(tile);
    return tile;
}

engine::Routine AllGameController::CreateAllPackBlueprints()
{
    // Titles, packs and sprites are matched by index. A missing sprite still gives a tile, but the
    // first title without a pack ends the loop, so later titles get none.
    for (size_t i = 0; i < namePakc.size(); ++i) {
        if (i >= datas.size() || !datas[i]) {
            engine::Log::Error("AllGameController: pack " + std::to_string(i) + " has a title but no games");
            break;
        }
        auto picture = i < spriteList.size() ? spriteList[i] : nullptr;
        if (auto* tile = AddTile(picture, namePakc[i], *datas[i])) tile->games = datas[i]->games;
    }
    co_await engine::WaitForSeconds{BuildDelaySeconds};
    Scrolling();
}

engine::Routine AllGameController::CreatePackBlueprints(int c)
{
    if (c < 0 || c >= int(categories.size()) || !categories[size_t(c)]) {
        engine::Log::Error("AllGameController: no age group " + std::to_string(c));
        co_return;
    }
    const auto& age = categories[size_t(c)]->games;
    for (const auto& pack : datas) {
        if (!pack) continue;
        // Keeps the pack's own order of games. An id listed twice in the age group would add its
        // game twice, so those ids need to be distinct.
        std::vector<GameDataRoomAllGames> selected;
        for (const auto& game : pack->games)
            for (const auto& suitable : age)
                if (suitable.gameId == game.gameId) selected.push_back(game);
        // A pack with nothing for this age gets no tile.
        if (selected.empty()) continue;
        std::shared_ptr<engine::Sprite> picture;
        // Indexes are of no use once packs are skipped, so the sprite is found by name, ignoring
        // case: "Books" fits the pack id "books". If several fit, the last one wins.
        for (const auto& sprite : spriteList)
            if (sprite && PackLower(sprite->Name()) == PackLower(pack->packId)) picture = sprite;
        if (auto* tile = AddTile(picture, pack->packId, *pack)) tile->games = std::move(selected);
    }
    co_await engine::WaitForSeconds{BuildDelaySeconds};
    Scrolling();
}

// With no stored position the view is left where it is and the top, 1, is recorded. This also
// creates the key that SaveScroll looks for before it stores a real position.
void AllGameController::Scrolling()
{
    if (engine::Preferences::HasKey(ScrollKey)) {
        StartRoutine(ScrollCotask(engine::Preferences::GetFloat(ScrollKey)));
        return;
    }
    engine::Preferences::SetFloat(ScrollKey, 1.0f);
    engine::Preferences::Save();
}

engine::Routine AllGameController::ScrollCotask(float endScrollPos)
{
    auto* view = scrollRect.Get();
    if (!view) co_return;
    const float start = view->VerticalNormalizedPosition();
    float elapsed = 0;
    while (elapsed < ScrollSeconds) {
        elapsed += engine::Time::DeltaTime();
        // Moves linearly from where the view stands: from 1.0 to 0.4, after 0.25 of the 0.5
        // seconds, t is 0.5 and the position 0.7. The cap at 1 stops a long frame from
        // overshooting.
        const float t = std::min(1.0f, elapsed / ScrollSeconds);
        // Fetched anew each frame, as the view may be gone after a wait.
        if (auto* v = scrollRect.Get()) v->SetVerticalNormalizedPosition(start + (endScrollPos - start) * t);
        co_await engine::NextFrame{};
    }
    // Sets the exact target, free of rounding from the interpolation.
    if (auto* v = scrollRect.Get()) v->SetVerticalNormalizedPosition(endScrollPos);
}

void AllGameController::SaveScroll()
{
    // Falls back to the top when there is no scroll view.
    const float position = scrollRect ? scrollRect->VerticalNormalizedPosition() : 1.0f;
    engine::Preferences::SetFloat(ScrollKey, engine::Preferences::HasKey(ScrollKey) ? position : 1.0f);
    engine::Preferences::Save();
}

void AllGameController::OnBack() { MenuTransition::ChangeScene(*this, _sceneMainMenu.BuildIndex()); }

} // namespace Velmora

/*
 * Builds a game menu shaped as a train: a locomotive and one wagon per game, laid out in a scroll
 * view. StartMenu picks the list, and Show completes the records, gives them their click callback
 * and creates the parts. The intro then slides the train in and hands over to the tap sequence,
 * which moves it to the first wagon. StartMenu turns touch off, the end of the tap sequence turns
 * it on, and loading a game turns it off again. Once the train is built, OnEnable refreshes its
 * tiles instead of building anew.
 */
#include "shell/oldmenus/MiniUpdateMenu.h"

#include "shell/gamelists/GameListRecords.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/games/IGamesService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/gameitem/NewGameLabels.h"
#include "shell/gameitem/UIGameItem.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cctype>
#include <cmath>

namespace Velmora {

namespace {

UIGameItem* TileOf(engine::SceneObject* obj)
{
    return obj ? obj->GetComponentInChildren<UIGameItem>(true) : nullptr;
}

void PlayTrainSound(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}

} // namespace

// ---------------------------------------------------------------- locomotive and wagon

void HeadItem::Start()
{
    if (auto* rig = rigbone.Get(); rig && rig->GetAnimationState() && !idleAnimation.empty())
        rig->GetAnimationState()->SetAnimation(1, idleAnimation, true);
}

engine::Routine HeadItem::PlayTapAnimation()
{
    engine::Log::Info("tapAnimation: " + tapAnimation);
    auto* rig = rigbone.Get();
    if (!rig || !rig->GetAnimationState() || !rig->GetSkeletonData()) co_return;
    rig->GetAnimationState()->SetAnimation(1, tapAnimation, false);
    // Queued behind the tap on the same track, so idling resumes when the tap animation ends.
    if (!idleAnimation.empty()) rig->GetAnimationState()->AddAnimation(1, idleAnimation, true, 0);
    // Lasts as long as the tap animation, because OnTapTrain waits for this routine before it
    // moves the train. Without a usable rig the routine ends at once and the train moves without
    // it.
    co_await engine::WaitForSeconds{rig->GetSkeletonData()->AnimationDuration(tapAnimation)};
}

// The three moves add up to zero (0.2 - 0.4 + 0.2) over 1 s, so the endless loop does not drift.
// They are relative and blendable, which lets them combine with other movement of the wagon.
void TrailItem::AnimateTrailor()
{
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOBlendableLocalMoveBy(GetTransform(), {0, 0.2f, 0}, 0.25f))
        .Append(engine::DOBlendableLocalMoveBy(GetTransform(), {0, -0.4f, 0}, 0.5f))
        .Append(engine::DOBlendableLocalMoveBy(GetTransform(), {0, 0.2f, 0}, 0.25f).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetLink(this);
}

void TrailItem::OnPointerClick(engine::PointerEventData&)
{
    auto* owner = miniUpdate.Get();
    auto* menu = owner ? owner->GetComponent<MiniUpdateMenu>() : nullptr;
    // Letting go after a drag must not open a game. Clicked has no such test, and
    // MiniUpdateMenu::OnItemClicked calls it directly.
    if (menu && menu->IsDraged) return;
    engine::Log::Info("Click");
    Clicked();
}

void TrailItem::Clicked()
{
    auto* owner = miniUpdate.Get();
    if (auto* menu = owner ? owner->GetComponent<MiniUpdateMenu>() : nullptr)
        if (auto* picture = image.Get()) menu->OnTappedScrollView(picture, true);
    // The tile is opened even when there is no menu or picture to scroll to.
    if (UIGameItem* tile = TileOf(GetSceneObject())) tile->OnClick();
}

// ---------------------------------------------------------------- the train

engine::Event<engine::Transform*>& MiniUpdateMenu::AddedTrailer()
{
    // One event shared by all menus, created on first use. A listener hears the parts of every
    // menu and has to remove itself, as Train does when disabled.
    static engine::Event<engine::Transform*> event;
    return event;
}

void MiniUpdateMenu::Inject(engine::di::Container& container)
{
    _gameLoder = container.TryResolve<IGameLoader>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _themesService = container.TryResolve<IThemesService>();
    _gamesService = container.TryResolve<IGamesService>();
    // Only the address is kept, so the container must outlive this menu's use of it.
    _diContainer = &container;
}

void MiniUpdateMenu::Start() { StartRoutine(StartMenu()); }

engine::Routine MiniUpdateMenu::StartMenu()
{
    SetTouchEnabled(false);
    if (_saveUserData && roomEndlessData) _saveUserData->SetCurrentRoomId(roomEndlessData->roomId);
    if (showAllGames) {
        while (_gameLoder && !_gameLoder->IsInitialized()) co_await engine::NextFrame{};
        // Copied only after the loader reports that it is initialized; without a loader there is
        // no wait.
        std::vector<GameData> all;
        if (_gamesDatabase)
            for (const auto& [id, game] : _gamesDatabase->Games()) all.push_back(game);
        Show(all);
    } else if (showOnStart && roomEndlessData && !roomEndlessData->games.empty()) {
        Show(GetIds(roomEndlessData->games));
    }
    // There is no wait between Show and this point, and OnTapTrain follows the intro's wait, so
    // its scroll sound is set in time.
    scrollShortAC = shortMoveSound;
    scrollLongAC = longMoveSound;
}

std::vector<GameData> MiniUpdateMenu::GetIds(const std::vector<GameDataEndless>& ids) const
{
    auto newGames = _themesService ? _themesService->NewGamesEndlessData() : nullptr;
    std::vector<GameData> records;
    for (const auto& entry : ids) {
        GameData record;
        // Only the id and the new mark are filled in here; Show passes the list through
        // BuildRecords for the rest.
        record.gameId = entry.gameId;
        record.isNew = ListsNewGame(newGames, entry.gameId);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<GameData> MiniUpdateMenu::BuildRecords(const std::vector<GameData>& gameIDs) const
{
    auto records = GameListRecords::Build(_gamesDatabase.get(), _saveUserData.get(), gameIDs, GameListFlags::NewKeyAndMark);
    // A game completed in the train's room is never new.
    for (auto& record : records) record.isNew = record.isNew && !record.passed;
    return records;
}

void MiniUpdateMenu::Show(const std::vector<GameData>& gameIDs)
{
    // The unprocessed list is kept so that OnEnable can build fresh records from it.
    _gameIDs = gameIDs;
    auto records = BuildRecords(gameIDs);
    // Must come before CreateMenuItem, which copies the records into wagons and tiles: the copies
    // need the click callback. No wagons exist on the first build, so the scroll to the current
    // game has an effect only on later calls.
    UpdateList(records);
    CreateMenuItem(records);
}

void MiniUpdateMenu::UpdateList(std::vector<GameData>& items)
{
    const std::string current = _gamesService ? _gamesService->CurrentGameId() : std::string();
    for (auto& record : items) {
        // Captures this menu, so a record must not be clicked after the menu is gone.
        record.onClick = [this](const GameData& game) { OnClick(game); };
        if (current.empty() || record.gameId != current) continue;
        for (auto& wagon : menuTrailers)
            if (auto* trail = wagon.Get(); trail && trail->gameData.gameId == current)
                if (auto* picture = trail->image.Get()) OnTappedScrollView(picture, true);
    }
}

void MiniUpdateMenu::CreateMenuItem(const std::vector<GameData>& items)
{
    auto* headTemplate = menuItemsHead.Get();
    auto* wagonTemplate = menuItem.Get();
    if (!headTemplate || !wagonTemplate) {
        engine::Log::Error("MiniUpdateMenu: the locomotive or the wagon template is missing");
        return;
    }
    auto* head = engine::Instantiate(headTemplate, GetTransform());
    // From here on the field holds the live locomotive instead of the template, and OnTapTrain
    // animates this one.
    menuItemsHead = head;
    head->SetActive(true);
    // Raised part by part in train order, because Train gives out its two phases by order of
    // arrival.
    AddedTrailer().Raise(head->GetTransform());
    std::vector<engine::SceneObject*> train{head};
    for (const auto& record : items) {
        auto* wagon = engine::Instantiate(wagonTemplate, GetTransform());
        auto* trail = wagon->GetComponent<TrailItem>();
        if (trail) {
            trail->gameData = record;
            trail->miniUpdate = GetSceneObject();
            menuTrailers.push_back(trail);
        }
        wagon->SetActive(true);
        AddedTrailer().Raise(wagon->GetTransform());
        if (auto* tileTransform = wagon->GetTransform()->Find(TileChild)) {
            auto* tileObject = tileTransform->GetSceneObject();
            // Injected before the record is shown, so that the tile has its services when it fills
            // itself.
            if (_diContainer) _diContainer->InjectSceneObject(tileObject);
            // OnEnable pairs these objects with the records by position, so they must be added in
            // record order.
            gameDatas.push_back(tileObject);
            if (UIGameItem* tile = TileOf(tileObject)) tile->ScrollCellContent(record);
        }
        train.push_back(wagon);
    }
    menuItems.clear();
    for (auto* part : train) menuItems.push_back(part);
    CreateScrollView(train, 0);
    const int n = int(train.size());
    // Parts nearer the front draw over those behind them: with 4 parts the locomotive gets 105 and
    // the last wagon 102.
    for (int k = 0; k < n; ++k)
        if (auto* canvas = train[size_t(k)]->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(101 + n - k);
    // Lets OnEnable refresh the tiles, which it must not try before they exist.
    _built = true;
    StartRoutine(IntroAnimation());
}

engine::Routine MiniUpdateMenu::IntroAnimation()
{
    auto* content = scrollRect.Get();
    if (content) {
        // The position the layout gave is where the slide ends. The content is put one screen
        // width to the right of it first: on a screen 1920 wide, an end of 0 starts at 1920.
        engine::Vector2 end = content->AnchoredPosition();
        PlayTrainSound(startMoveSound);
        content->SetAnchoredPosition({end.x + float(engine::Screen::Width()), end.y});
        engine::DOAnchorPos(content, end, IntroSeconds).SetEase(engine::Ease::OutSine);
    }
    StartRoutine(AnimateTrailors());
    co_await engine::WaitForSeconds{IntroSeconds};
    RestartTapSequence();
}

engine::Routine MiniUpdateMenu::AnimateTrailors()
{
    for (size_t i = 0; i < menuTrailers.size(); i += 2)
        if (auto* trail = menuTrailers[i].Get()) trail->AnimateTrailor();
    // Half of the 1 s bobbing cycle, so neighbouring wagons move in opposite directions.
    co_await engine::WaitForSeconds{0.5f};
    for (size_t i = 1; i < menuTrailers.size(); i += 2)
        if (auto* trail = menuTrailers[i].Get()) trail->AnimateTrailor();
}

void MiniUpdateMenu::RestartTapSequence()
{
    // Two sequences at once would both move the train, and the older one would turn touch on while
    // the newer was still running.
    if (tapTrainCotask.IsRunning()) StopRoutine(tapTrainCotask);
    tapTrainCotask = StartRoutine(OnTapTrain());
}

engine::Routine MiniUpdateMenu::OnTapTrain()
{
    SetTouchEnabled(false);
    PlayTrainSound(startMoveSound);
    PlayTrainSound(tapSound);
    auto* head = menuItemsHead.Get();
    if (auto* headItem = head ? head->GetComponent<HeadItem>() : nullptr) {
        auto run = StartRoutine(headItem->PlayTapAnimation());
        while (run.IsRunning()) co_await engine::NextFrame{};
    }
    // A train without wagons has nowhere to move to.
    if (menuItems.size() > 1) {
        // Entry 0 is the locomotive, so 1 is the first wagon.
        ScrollTo(menuItems[1].Get(), true, 1.5f);
        PlayTrainSound(scrollLongAC);
    }
    co_await engine::WaitForSeconds{1.0f};
    SetTouchEnabled(true);
}

void MiniUpdateMenu::ScrollTo(engine::SceneObject* menuItemGO, bool withAnimation, float speedMove)
{
    if (!menuItemGO) return;
    MoveToMenu(menuItemGO->GetTransform(), withAnimation, speedMove);
}

void MiniUpdateMenu::MoveToMenu(engine::Transform* menuItemTr, bool withAnimation, float moveSpeed)
{
    auto* content = scrollRect.Get();
    auto* item = dynamic_cast<engine::RectTransform*>(menuItemTr);
    if (!content || !item) return;
    // A move still running would compete with the new one for the content's position.
    engine::Tweens::KillTarget(content);
    nearestObjectInCenter = menuItemTr;
    // The distance is a divisor below, so zero is replaced by 1.
    const float step = distanceBtwContents != 0 ? distanceBtwContents : 1.0f;
    if (orientation == Orientation::Horizontal) {
        engine::Vector2 target(-item->AnchoredPosition().x, 0);
        // The time grows with the distance: an item at x 600 with a step of 300 and moveSpeed 1.5
        // takes 2 * 1.5 = 3 s.
        if (withAnimation) engine::DOAnchorPos(content, target, item->AnchoredPosition().x / step * moveSpeed);
        else content->SetAnchoredPosition(target);
    } else {
        engine::Vector2 target(content->AnchoredPosition().x, -item->AnchoredPosition().y);
        // moveSpeed is not used on this axis; each step takes 0.6 s. fabs keeps the time positive
        // for items below the origin: y -600 with a step of 300 gives 1.2 s.
        if (withAnimation) engine::DOAnchorPos(content, target, std::fabs(item->AnchoredPosition().y / step * 0.6f));
        else content->SetAnchoredPosition(target);
    }
}

void MiniUpdateMenu::OnItemClicked(engine::SceneObject* clicked)
{
    if (!clicked) return;
    // The locomotive has no game to open; a tap on it replays the tap sequence.
    if (!menuItems.empty() && clicked == menuItems[0].Get()) {
        RestartTapSequence();
        return;
    }
    if (auto* trail = clicked->GetComponent<TrailItem>()) trail->Clicked();
}

void MiniUpdateMenu::OnClick(const GameData& gameData)
{
    // Turned off before loading starts, so a second tap cannot request another game. The load is
    // not awaited.
    SetTouchEnabled(false);
    if (_gameLoder) _gameLoder->LoadGame(gameData, false).Forget();
}

void MiniUpdateMenu::OnEnable()
{
    if (!_built) return;
    SetTouchEnabled(true);
    // Built again from the kept list, since completion and new marks may have changed while the
    // menu was disabled.
    auto records = BuildRecords(_gameIDs);
    for (size_t i = 0; i < records.size() && i < gameDatas.size(); ++i)
        if (UIGameItem* tile = TileOf(gameDatas[i].Get())) tile->ScrollCellContent(records[i]);
    UpdateList(records);
}

} // namespace Velmora

/*
 * Drives the map on which a learning-path room is chosen. Start picks the tile of the saved story,
 * fills the right panel from it, places the user's pin and subscribes to the tiles. A tile click
 * makes that tile currentRoomData and goes through Select, which a language change also uses to
 * refresh the texts. If nextRoom was set, the pin travels to the next unfinished room and selects
 * it on arrival by raising the same click event. OnPlay hands the selection to
 * LearningPathController through its static fields and then loads the room scene.
 */
#include "shell/learningpath/LearningPathMapController.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/scenes/IThemesService.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/gamelists/ScrollRectExtensions.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/UIRoomMap.h"
#include "shell/learningpath/ImageDOCrossfade.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/SceneId.h"

#include "apptoolkit/transition/SceneTransition.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Localization.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Velmora {

namespace {

std::string MapLocalized(const std::string& key)
{
    return engine::Localization::Instance().TranslateOrKey(key);
}

std::string WithoutSpaces(std::string text)
{
    // std::remove_if moves the kept characters to the front and returns their new end; erase cuts
    // off the rest. The text is a copy, so the caller's string is untouched.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

} // namespace

void LearningPathMapController::Inject(engine::di::Container& container)
{
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _avatarDatabase = container.TryResolve<AvatarDatabase>();
    _themesService = container.TryResolve<IThemesService>();
    _sceneLoader = container.TryResolve<ISceneLoader>();
}

// Story ids count from 1 and tiles from 0, and the clamp keeps stray ids on the map: with five
// tiles, story 3 gives index 2, story 0 gives 0 and story 9 gives 4. The result can still be null
// when that slot is empty.
UIRoomMap* LearningPathMapController::CurrentTile() const
{
    if (rooms.empty()) return nullptr;
    int story = _saveUserData ? _saveUserData->CurrentStoryId() : 0;
    int index = std::clamp(story - 1, 0, int(rooms.size()) - 1);
    return rooms[size_t(index)].Get();
}

void LearningPathMapController::Start()
{
    PelloMi::SceneTransition::_instance();
    if (auto* back = _backButton.Get()) back->OnClick().AddListener(this, &LearningPathMapController::OnBack);
    if (auto* play = _buttonPlay.Get()) play->OnClick().AddListener(this, &LearningPathMapController::OnPlay);

    UIRoomMap* current = CurrentTile();
    for (auto& room : rooms)
        if (auto* tile = room.Get()) tile->InitTile();
    if (!current) {
        engine::Log::Error("LearningPathMapController: the map has no room tiles");
        return;
    }
    // Has to be set before Select, which writes the progress to the currentRoomData tile.
    currentRoomData = current;
    if (_saveUserData && current->roomLearningData) {
        _saveUserData->SetCurrentLearningRoomId(current->roomLearningData->roomId);
        _saveUserData->SetCurrentRoomId(current->roomLearningData->roomId);
    }
    Select(current, true);
    current->Select();
    if (auto* view = scrollRect.Get())
        ScrollRectExtensions::ScrollToCenter(view, static_cast<engine::RectTransform*>(current->GetTransform()),
                                             ScrollRectExtensions::Axis::Horizontal);

    auto profile = _userProfilesService ? _userProfilesService->Current() : nullptr;
    if (auto* pin = userAvatartPin.Get()) {
        if (profile && _avatarDatabase)
            pin->SetSprite(_avatarDatabase->GetAvatar(profile->avatar.value_or(""), AvatarTypes::CircleMax));
        // Without the child's avatar the pin shows nothing rather than an empty white square.
        if (!pin->GetSprite()) pin->SetEnabled(false);
    }

    // The subscription must be in place before the pin moves, because the end of its flight
    // selects the next room by raising onClick.
    for (auto& room : rooms) {
        auto* tile = room.Get();
        if (!tile) continue;
        tile->SetProgressForImageOnly(tile->RoomProgress());
        tile->onClick.Add(this, &LearningPathMapController::OnTileClicked);
    }
    SetPin(current);

    if (_saveUserData && _saveUserData->nextRoom) {
        // Cleared even when no unfinished room follows, so the move is not tried again on the next
        // visit to the map.
        _saveUserData->nextRoom = false;
        if (UIRoomMap* next = NextRoom(current)) StartRoutine(MovePinLater(current, next));
    }
    if (auto* transition = PelloMi::SceneTransition::_instance()) StartRoutine(transition->TransitionOut(TransitionSeconds));
}

// Takes Refs instead of pointers because the tiles may be destroyed during the delay; the pin
// moves only if both are still there.
engine::Routine LearningPathMapController::MovePinLater(engine::Ref<UIRoomMap> current, engine::Ref<UIRoomMap> next)
{
    co_await engine::WaitForSecondsRealtime{PinMoveDelaySeconds};
    if (current.Get() && next.Get()) SetPinNext(current.Get(), next.Get());
}

void LearningPathMapController::OnEnable()
{
    // The flag pairs each Add with one Remove, so repeated enabling cannot make the handler run
    // twice per change.
    if (_listeningLanguage) return;
    engine::Localization::Instance().OnLanguageChanged().Add(this, &LearningPathMapController::OnLanguageChanged);
    _listeningLanguage = true;
}

void LearningPathMapController::OnDisable()
{
    if (!_listeningLanguage) return;
    engine::Localization::Instance().OnLanguageChanged().Remove(this, &LearningPathMapController::OnLanguageChanged);
    _listeningLanguage = false;
}

void LearningPathMapController::OnLanguageChanged(const std::string&) { OnLocalize(); }

void LearningPathMapController::OnLocalize()
{
    // Passes false because a new language changes the texts but not the picture, so no crossfade
    // is started.
    if (auto* selected = currentRoomData.Get()) Select(selected, false);
}

void LearningPathMapController::SwitchLanguage()
{
    auto& localization = engine::Localization::Instance();
    // Switches between two languages: any current language other than Russian leads to Russian.
    localization.SetCurrentLanguage(localization.CurrentLanguage() == "Russian" ? "English" : "Russian");
}

void LearningPathMapController::OnTileClicked(UIRoomMap* pressed)
{
    // The old tile is deselected before currentRoomData is overwritten, since afterwards it could
    // no longer be reached from here.
    if (auto* selected = currentRoomData.Get()) selected->Deselect();
    currentRoomData = pressed;
    Select(pressed, true);
}

// Fills the right panel. A room without data leaves the panel as it was. Callers make room the
// current tile first, so the progress read from room is written back to that same tile.
void LearningPathMapController::Select(UIRoomMap* room, bool changeImage)
{
    if (!room || !room->roomLearningData) return;
    if (auto* selected = currentRoomData.Get()) selected->SetProgress(room->RoomProgress());
    const auto& data = *room->roomLearningData;
    if (auto* title = rightPanelTitle.Get()) title->SetText(MapLocalized(data.title));
    if (auto* topics = rightPanelTopics.Get()) {
        std::string text;
        // Topics are one translated text with a topic per line. Each line gets TopicPrefix and a
        // line break, so a text of two lines becomes two prefixed entries. An empty key is not
        // translated and gives an empty text.
        std::istringstream lines(data.topics.empty() ? std::string() : MapLocalized(data.topics));
        std::string line;
        while (std::getline(lines, line)) text += std::string(TopicPrefix) + line + "\n";
        topics->SetText(text);
    }
    if (changeImage)
        if (auto* icon = rightPanelIcon.Get()) {
            // Stops a crossfade still running on the icon, so quick clicks on several tiles do not
            // leave two tweens working on the same image.
            engine::Tweens::KillTarget(icon);
            ImageDOCrossfade::DOCrossfadeImage(icon, data.icon, CrossfadeSeconds);
        }
}

// Places the pin at once, without animation. It is inactive while its parent and position change
// and reappears already above the tile.
void LearningPathMapController::SetPin(UIRoomMap* room)
{
    auto* pin = pinUser.Get();
    if (!pin || !room) return;
    pin->GetSceneObject()->SetActive(false);
    pin->SetParent(room->GetTransform(), false);
    pin->SetAnchoredPosition({0, PinHeight});
    pin->GetSceneObject()->SetActive(true);
}

void LearningPathMapController::SetPinNext(UIRoomMap* current, UIRoomMap* next)
{
    auto* pin = pinUser.Get();
    if (!pin || !current || !next) return;
    pin->SetParent(current->GetTransform(), false);
    pin->SetAnchoredPosition({0, PinHeight});
    // Passing true keeps the pin's place on screen while its parent changes. Its anchored position
    // is now measured from the next tile, so the tween to (0, PinHeight) carries it from the
    // current tile to the next one.
    pin->SetParent(next->GetTransform(), true);
    engine::Ref<UIRoomMap> target(next);
    engine::DOAnchorPos(pin, engine::Vector2(0, PinHeight), PinMoveSeconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([target] {
            if (auto* tile = target.Get()) {
                // Raising onClick runs OnTileClicked, which deselects the old tile and fills the
                // panel; Select then marks the new tile itself.
                tile->onClick.Raise(tile);
                tile->Select();
            }
        });
}

// Looks only behind current in the order of rooms and returns the first tile with path games left.
// With current second and the third complete, the fourth is returned if unfinished. Null means
// that none follows, or that current is not in the list.
UIRoomMap* LearningPathMapController::NextRoom(UIRoomMap* current) const
{
    bool after = false;
    for (const auto& room : rooms) {
        auto* tile = room.Get();
        if (!tile) continue;
        if (tile == current) {
            after = true;
            continue;
        }
        if (after && tile->CompletedGames() < tile->PathGames()) return tile;
    }
    return nullptr;
}

void LearningPathMapController::OnPlay()
{
    UIRoomMap* selected = currentRoomData.Get();
    if (!selected || !selected->roomLearningData) return;
    auto profile = _userProfilesService ? _userProfilesService->Current() : nullptr;
    // Without a profile there is nobody to store the mark for.
    if (profile && _saveUserData) _saveUserData->SaveNewLable(profile->uuid.value_or(""), selected->idNewLableKey, false);
    // These statics carry the choice into the room scene, so they are set before the load starts.
    // A roomId of "Room 3" becomes "Room3", from which StoryNumber takes 3.
    LearningPathController::RoomName = WithoutSpaces(selected->roomLearningData->roomId);
    LearningPathController::RoomLearningData = selected->roomLearningData;
    if (_saveUserData) _saveUserData->SetCurrentStoryId(LearningPathController::StoryNumber(LearningPathController::RoomName));
    if (_sceneLoader) _sceneLoader->LoadWithTransition(SceneId::LearningPathRoom);
}

void LearningPathMapController::OnBack()
{
    if (auto* transition = PelloMi::SceneTransition::_instance(); transition && _themesService)
        StartRoutine(transition->LoadSceneAsyncWithTransition(_themesService->MainMenuScene().Name(), TransitionSeconds));
    if (_sceneLoader) _sceneLoader->LoadWithTransition(SceneId::Menu);
}

} // namespace Velmora

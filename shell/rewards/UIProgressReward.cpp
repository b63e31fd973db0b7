/*
 * Turns the number of completed story games into a bar position between two milestones. OnEnable
 * computes the values before and after the latest game, shows the first at once and stores both.
 * The bar moves only when OnCompleteShowAnimation, registered by name in Awake, is invoked and
 * tweens between the stored values. On the way OnEnable also writes the flags in the shared user
 * data.
 */
#include "shell/rewards/UIProgressReward.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/catalogue/RoomLearningData.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <stdexcept>

namespace Velmora::Rewards {

void UIProgressReward::Inject(engine::di::Container& container)
{
    // OnEnable cannot work without the user data and the rooms; the profile service and avatar
    // database serve only the picture, which is skipped if either is null.
    Construct(container.TryResolve<IUserProfilesService>(), container.TryResolve<AvatarDatabase>(),
              container.TryResolve<SaveUserData>(), container.TryResolve<RoomsDatabase>());
}

void UIProgressReward::Construct(std::shared_ptr<IUserProfilesService> userProfilesService,
                                 std::shared_ptr<AvatarDatabase> avatarDatabase,
                                 std::shared_ptr<SaveUserData> saveUserData, std::shared_ptr<RoomsDatabase> roomsDatabase)
{
    _userProfilesService = std::move(userProfilesService);
    _avatarDatabase = std::move(avatarDatabase);
    _saveUserData = std::move(saveUserData);
    _roomsDatabase = std::move(roomsDatabase);
}

void UIProgressReward::Awake() { RegisterMethod("OnCompleteShowAnimation", [this] { OnCompleteShowAnimation(); }); }

void UIProgressReward::SetProgress(float prevProgress, float currentProgress, bool animation)
{
    if (!progress) return;
    if (!animation) {
        progress->SetValue(currentProgress);
        return;
    }
    // The tween captures its own reference instead of this, and checks at every step that the
    // slider still exists.
    engine::Ref<engine::Slider> bar = progress;
    engine::Tweens::Float(prevProgress, currentProgress, 1.0f, [bar](float value) {
        if (auto* slider = bar.Get()) slider->SetValue(value);
    }).SetLink(GetSceneObject());
}

void UIProgressReward::OnCompleteShowAnimation() { SetProgress(progressCurrentValue.x, progressCurrentValue.y, true); }

void UIProgressReward::OnEnable()
{
    if (!_saveUserData || !_roomsDatabase) {
        engine::Log::Error("UIProgressReward: no user data or rooms were injected; the reward shows nothing");
        return;
    }
    const std::string roomId = _saveUserData->CurrentRoomId();
    RoomLearningData* room = nullptr;
    try {
        // An unknown id throws; it is caught here, so the bar, icons and user data stay as they
        // were.
        room = &_roomsDatabase->GetLearningRoom(roomId);
    } catch (const std::out_of_range&) {
        engine::Log::Error("UIProgressReward: no learning room \"" + roomId + "\"");
        return;
    }
    const auto& games = room->GetGamesWithoutEndless();
    const int total = int(games.size());
    const int count = _saveUserData->GetCountCompletedStoryGames(roomId, games);
    if (count == total) _saveUserData->endRoom = true;

    const auto milestones = room->GetEndlessGames();
    const RewardSegment segment = room->GetEndelssGameIndex(count);
    int a = 0, b = total;
    // A segment of {0, 0} means no milestone lies ahead. The bar then spans from the last
    // milestone to the end of the room: with the last at 6, 10 games and 8 completed, it goes from
    // 1/4 to 2/4.
    if (segment == RewardSegment{0, 0}) {
        if (giftIcon) giftIcon->SetActive(false);
        if (scrollIcon) scrollIcon->SetActive(true);
        a = milestones.empty() ? total : milestones.back().second;
    } else {
        a = segment.first;
        b = segment.second;
        if (count == segment.second) _saveUserData->indexReward = room->GetIndexReward(count);
    }
    // A room without milestones, or an empty segment, has no way to go: the bar is full.
    float start = 1.0f, end = 1.0f;
    if (b > a) {
        // One game less than the current count gives the old position. For segment {3, 6} and
        // count 5 the bar goes from 1/3 to 2/3; at count 6 it ends at 1 and indexReward is set
        // above.
        start = float(count - a - 1) / float(b - a);
        end = float(count - a) / float(b - a);
    }
    SetProgress(start, start, false);
    progressCurrentValue = {start, end};

    if (_userProfilesService && _avatarDatabase && userAvatartPin)
        if (auto profile = _userProfilesService->Current())
            // Without the child's picture the pin keeps the one it was made with.
            if (auto avatar = _avatarDatabase->GetAvatar(profile->avatar.value_or(""), AvatarTypes::CircleMax))
                userAvatartPin->SetSprite(std::move(avatar));
    _saveUserData->nextGame = true;
}

} // namespace Velmora::Rewards

/*
 * Draws one room's tile and answers presses on it. InitTile sets the resting look once: room
 * number, hidden highlight, "new" mark and background colour. The progress label has two uses:
 * SetProgress writes a percentage into it, while Deselect puts the room number back. Progress
 * itself is worked out from the saved games by RoomProgress and reaches the label and ring only
 * when a caller passes a share in.
 */
#include "shell/learningpath/UIRoomMap.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/RoomLearningData.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <stdexcept>

namespace Velmora {

void UIRoomMap::Inject(engine::di::Container& container)
{
    // Either service may be missing, so the methods below test both pointers before using them.
    _saveUserData = container.TryResolve<SaveUserData>();
    _userProfilesService = container.TryResolve<IUserProfilesService>();
}

std::string UIRoomMap::PercentText(float normalizeProgress)
{
    // nearbyint follows the current rounding mode, by default halves to even: 0.125 gives 12.5 and
    // "12%", while 0.375 gives 37.5 and "38%".
    return std::to_string(long(std::nearbyint(double(normalizeProgress) * 100.0))) + "%";
}

int UIRoomMap::PathGames() const
{
    return roomLearningData ? int(roomLearningData->GetGamesWithoutEndless().size()) : 0;
}

int UIRoomMap::CompletedGames() const
{
    if (!roomLearningData || !_saveUserData) return 0;
    return _saveUserData->GetCountCompletedStoryGames(roomLearningData->roomId,
                                                      roomLearningData->GetGamesWithoutEndless());
}

float UIRoomMap::RoomProgress() const
{
    int games = PathGames();
    // The test keeps a room without path games from dividing by zero. Three completed games of
    // eight give 0.375.
    return games > 0 ? float(CompletedGames()) / float(games) : 0.0f;
}

void UIRoomMap::InitTile()
{
    if (_initialized) return;
    _initialized = true;
    WriteRoomNumber();
    // Overwrites any key set through the fields, so the "new" mark is looked up by room id.
    if (roomLearningData) idNewLableKey = roomLearningData->roomId;
    if (auto* image = selectImage.Get()) {
        // Changes alpha alone, so the highlight keeps its tint for the later fades.
        engine::Color c = image->Color();
        c.a = 0;
        image->SetColor(c);
    }
    if (roomLearningData && roomLearningData->isNew) {
        // Without a profile nothing was stored for it: the room counts as new.
        auto profile = _userProfilesService ? _userProfilesService->Current() : nullptr;
        bool isNew = !profile || !_saveUserData || _saveUserData->CheckNewLabel(profile->uuid.value_or(""), idNewLableKey);
        if (auto* mark = newImage.Get()) mark->GetSceneObject()->SetActive(isNew);
    }
    for (auto& image : _background)
        if (auto* bg = image.Get()) bg->SetColor(availableBgColor);
}

void UIRoomMap::WriteRoomNumber()
{
    auto* label = progress.Get();
    if (!label || !roomLearningData) return;
    // A room id without a number throws here; the tile then shows an empty label and the map
    // carries on.
    try {
        label->SetText(std::to_string(roomLearningData->GetRoomId()));
    } catch (const std::exception&) {
        engine::Log::Error("UIRoomMap: the room id has no number: " + roomLearningData->roomId);
        label->SetText("");
    }
}

void UIRoomMap::SetProgress(float normalizeProgress)
{
    _normalizeProgress = normalizeProgress;
    if (auto* label = progress.Get()) label->SetText(PercentText(normalizeProgress));
    SetProgressForImageOnly(normalizeProgress);
}

void UIRoomMap::SetProgressForImageOnly(float normalizeProgress)
{
    // Leaves the label and the stored share untouched, so a tile can show its room number inside a
    // filled ring.
    if (auto* ring = progressImage.Get()) ring->SetFillAmount(normalizeProgress);
}

void UIRoomMap::PunchProgress()
{
    auto* label = progress.Get();
    if (!label) return;
    // Ends a punch still running on the label first, so that two quick presses don't animate the
    // same scale together.
    engine::Tweens::KillTarget(label->GetTransform(), true);
    engine::DOPunchScale(label->GetTransform(), {PunchScale, PunchScale, PunchScale}, SelectSeconds, 1, 0);
}

void UIRoomMap::Select()
{
    PunchProgress();
    if (auto* image = selectImage.Get()) engine::DOFade(image, 1.0f, SelectSeconds);
}

void UIRoomMap::Deselect()
{
    WriteRoomNumber();
    PunchProgress();
    if (auto* image = selectImage.Get()) engine::DOFade(image, 0.0f, SelectSeconds);
}

void UIRoomMap::OnPointerClick()
{
    // Listeners run before Select. If one of them deselects this very tile, the Select that
    // follows still leaves it highlighted.
    if (onClick.Count() > 0) onClick.Raise(this);
    Select();
}

} // namespace Velmora

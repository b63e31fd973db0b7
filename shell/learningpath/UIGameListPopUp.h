/*
 * Puts a set of games on screen from a Show until the next Close or ForceClose. The requested
 * games go in through Show, and Records gives back those that the list displays. OnOpen and
 * OnClose tell listeners where a showing starts and ends, and IsShow answers in between.
 */
#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/gamelists/GameListRecords.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class RecycledScrollList;
class TweenAnimation;
} // namespace engine

namespace Velmora {

class IGameLoader;
class IGamesDatabase;
class SaveUserData;

// A pop-up over the scene with a vertical recycled list of game tiles; closing it stops a
// running game load.
class UIGameListPopUp : public engine::Behaviour, public engine::di::IInjectable {
public:
    // The background catches pointers again once the opening has played.
    static constexpr float BlockDelaySeconds = 0.7f;

    engine::Ref<engine::Button> bgButton;
    engine::Ref<engine::TweenAnimation> coverAnimations;
    engine::Ref<engine::TweenAnimation> windowAnimations;
    engine::Ref<engine::TweenAnimation> buttonCloseAnimations;
    engine::Ref<engine::RecycledScrollList> rotalist;
    bool isResetSaveProgressGame = false;
    engine::UIEvent<> OnClose;
    engine::UIEvent<> OnOpen;
    // Replaced by Show even when the pop-up is already open; in that case the records stay as they
    // were and OnOpen isn't raised again.
    std::string currentRoom;

    void Inject(engine::di::Container& container) override;

    void Show(const std::vector<GameData>& gameIDs, const std::string& room);
    void Close();
    void ForceClose();
    bool IsShow() const { return _isShow; }
    // The tile records the list shows now.
    const std::vector<GameData>& Records() const { return _records; }

    // Each call on the visitor returns something callable, which is why the pairs chain. The
    // quoted names are the keys the visitor sees, so renaming a member here doesn't rename its
    // key.
    template <class V>
    void Fields(V& v)
    {
        v("bgButton", bgButton)("coverAnimations", coverAnimations)("windowAnimations", windowAnimations)(
            "buttonCloseAnimations", buttonCloseAnimations)("rotalist", rotalist)("isResetSaveProgressGame",
                                                                                  isResetSaveProgressGame)(
            "OnClose", OnClose)("OnOpen", OnOpen)("currentRoom", currentRoom);
    }

protected:
    void OnEnable() override;

private:
    void BuildRecords();
    void FillList(bool refill);
    void Restart(const char* id);
    void SetBlocking(bool blocking);
    void CloseWith(bool sound, bool hide);
    engine::Routine BlockLater();

    std::vector<GameData> _gameIDs;
    // Can be shorter than the requested list: an id that the catalogue lacks gets no record.
    std::vector<GameData> _records;
    bool _isShow = false;
    engine::RoutineHandle _blockLater;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<SaveUserData> _saveUserData;
    RecycledGameCells _cells;
};

} // namespace Velmora

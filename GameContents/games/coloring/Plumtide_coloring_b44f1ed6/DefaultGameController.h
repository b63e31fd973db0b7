#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
struct Ray;
class Transform;
} // namespace engine

namespace GameContents::Plumtide_coloring_b44f1ed6 {

class HintController;
class InfiniteScroll;
class PieceImage;
class UIColorButton;

// Colour by number: one button per colour of the picture in the strip; a tap on a piece of the
// chosen colour colours it; a used-up colour chooses the next; the last one ends the game.
class DefaultGameController : public GameControllerKit::GameControllerBase {
public:
    static constexpr float kHintIdle = 8.0f;

    engine::Ref<InfiniteScroll> infiniteScroll;
    engine::Ref<engine::Transform> _uiColorButtonContainer;
    engine::Ref<engine::Transform> _rootPaint;
    std::vector<engine::Ref<UIColorButton>> _listUIColorButton;
    engine::Ref<HintController> _hintController;
    engine::Ref<UIColorButton> _selectUIColorButton;
    int _countEndColors = 0;
    std::vector<engine::Ref<PieceImage>> _pieceImages;
    std::vector<engine::AudioClipPtr> startSounds;
    std::vector<engine::AudioClipPtr> endSounds;
    std::vector<std::function<void()>> onStartGame;
    bool _isInitGame = false;
    bool _isEndGame = false;

    template <class V>
    void Fields(V& v)
    {
        GameControllerBase::Fields(v);
        v("infiniteScroll", infiniteScroll)("_rootPaint", _rootPaint)("_hintController", _hintController)(
            "startSounds", startSounds)("endSounds", endSounds);
    }

    const std::vector<engine::Ref<UIColorButton>>& ListUIColorButton() const { return _listUIColorButton; }
    UIColorButton* SelectUIColorButton() const { return _selectUIColorButton.Get(); }

    engine::Routine PlayStartSound(std::vector<engine::AudioClipPtr> sounds);
    void Show();
    // The hit taken: the nearest along the ray whose picture is not clear there.
    std::optional<engine::RaycastHit> RaycastWithTransparency(const engine::Ray& ray);
    void OnClickPieceImage(PieceImage* piece);
    void OnClickColorButton(UIColorButton* button);
    void SelectButton(UIColorButton* button);
    void SelectNextButton();
    PieceImage* GetSelectPiece() const;
    void PlayTask();
    void EndGameHandler() override;

protected:
    void OnGameStart() override;
    void OnGameDestroy() override;
    void Update() override;

private:
    engine::Routine SceneStart();
    engine::Routine EndGame();
    engine::Routine TaskVoice(float seconds);
    void RestartHint();
    void StopHints();
    void AllowHints();
    void Choose(UIColorButton* button, bool scroll);
    CountingKit::RepeatSubscription _repeat{this, &DefaultGameController::PlayTask};
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6

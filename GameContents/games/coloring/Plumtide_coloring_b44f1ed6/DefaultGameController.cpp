/*
 * Runs a colouring picture from the opening voice to the finish. SceneStart parks the colour strip
 * off screen and plays the voice, then Show makes one button per colour id and counts the pieces
 * that need it. Update casts a ray on each press and calls OnClick on the piece it meets; the
 * listeners added in Show lead on to OnClickPieceImage. That fills a piece matching the selected
 * button and lowers the button's count, and once every button has reached zero the closing voice
 * plays. Presses are read only while _isInitGame is set and _isEndGame is not.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/DefaultGameController.h"

#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/HintController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/InfiniteScroll.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/PieceImage.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/ScrollContent.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/UIColorButton.h"
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::Plumtide_coloring_b44f1ed6 {

using GameControllerKit::AudioClipExtensions;

namespace {
constexpr float kStripSlide = 0.3f;
} // namespace

void DefaultGameController::OnGameStart() { StartRoutine(SceneStart()); }

void DefaultGameController::OnGameDestroy()
{
    _repeat.Unsubscribe();
}

engine::Routine DefaultGameController::SceneStart()
{
    if (!infiniteScroll) infiniteScroll = engine::SceneObject::FindObjectOfType<InfiniteScroll>();
    auto* strip = infiniteScroll.Get();
    // Without a strip the game stops here: no voice, no buttons and no repeat subscription.
    if (!strip) {
        engine::Log::Error("[DefaultGameController] no colour strip in the scene");
        co_return;
    }
    if (strip->scrollContent) _uiColorButtonContainer = strip->scrollContent->GetTransform();
    auto* t = strip->GetTransform();
    // Parked 500 units past the screen width before the voice starts, so on a 1920 wide screen it
    // waits at 2420 until Show slides it in.
    t->SetPosition({float(engine::Screen::Width()) + 500, t->Position().y, 0});
    co_await PlayStartSound(startSounds);
    Show();
    for (auto& f : onStartGame) f();
    GameEventManager::TriggerShowButtonRepetition();
    _repeat.Subscribe();
    AllowHints();
}

// The list is taken by value so that the routine owns its copy while suspended. The clips play one
// after another.
engine::Routine DefaultGameController::PlayStartSound(std::vector<engine::AudioClipPtr> sounds)
{
    GameEventManager::TriggerShowIconMegafone();
    for (auto& clip : sounds) co_await AudioClipExtensions::PlaySoundAsync(clip, 1, false);
    GameEventManager::TriggerHideIconMegafone();
}

void DefaultGameController::Show()
{
    auto* strip = infiniteScroll.Get();
    auto* blueprint = strip ? strip->_uiColorButtonBlueprint.Get() : nullptr;
    if (_rootPaint) {
        for (auto* piece : _rootPaint->GetSceneObject()->GetComponentsInChildren<PieceImage>()) {
            _pieceImages.push_back(piece);
            // An event is made only where none exists, so listeners already attached to the piece
            // are kept.
            if (!piece->onClick) piece->onClick = std::make_shared<PieceImageEvent>();
            engine::Ref<DefaultGameController> self = this;
            piece->onClick->AddListener([self](PieceImage* p) {
                if (self) self->OnClickPieceImage(p);
            });
            // The first piece of an id makes the button with a count of 1 and later ones add to
            // it: ids 3, 3 and 5 give two buttons with counts 2 and 1.
            auto found = std::find_if(_listUIColorButton.begin(), _listUIColorButton.end(),
                                      [piece](const engine::Ref<UIColorButton>& b) { return b && b->colorData.id == piece->data.id; });
            if (found != _listUIColorButton.end()) {
                ++(*found)->count;
                continue;
            }
            if (!blueprint) continue;
            auto* made = engine::Instantiate(blueprint, _uiColorButtonContainer.Get());
            auto* button = made->GetComponent<UIColorButton>();
            if (!button) continue;
            button->SetData(piece->data);
            button->count = 1;
            made->SetActive(true);
            if (!button->onClick) button->onClick = std::make_shared<UIColorButtonEvent>();
            button->onClick->AddListener([self](UIColorButton* b) {
                if (self) self->OnClickColorButton(b);
            });
            _listUIColorButton.push_back(button);
        }
    }
    for (auto& button : _listUIColorButton) button->Show(0);
    if (!strip) return;
    strip->Show();
    const engine::Rect safe = engine::Screen::SafeArea();
    auto* t = strip->GetTransform();
    engine::Ref<DefaultGameController> self = this;
    engine::DOMoveX(t, safe.x + safe.width, kStripSlide).OnComplete([self] {
        if (!self) return;
        // The Ref is passed as a parameter because a coroutine keeps its parameters in its own
        // frame, whereas a capture would vanish with this temporary lambda at the first wait.
        self->StartRoutine([](engine::Ref<DefaultGameController> game) -> engine::Routine {
            co_await engine::WaitForSeconds{0};
            if (game && !game->_listUIColorButton.empty()) game->OnClickColorButton(game->_listUIColorButton[0].Get());
        }(self));
        // Set only when the slide is over, so presses made while the strip is moving do not paint.
        self->_isInitGame = true;
        if (self->_hintController) self->_hintController->GetSceneObject()->SetActive(true);
    });
}

void DefaultGameController::Update()
{
    if (!engine::Input::GetMouseButtonDown(0) || !_isInitGame || _isEndGame) return;
    auto* camera = MainCamera();
    if (!camera) return;
    RaycastWithTransparency(camera->ScreenPointToRay(engine::Input::MousePosition()));
}

// Finds the nearest hit whose texture is not fully transparent at the touched point, clicking
// pieces on the way, and returns nothing when the ray passes through everything.
std::optional<engine::RaycastHit> DefaultGameController::RaycastWithTransparency(const engine::Ray& ray)
{
    auto hits = engine::Physics::RaycastAll(ray);
    // The loop stops at the first opaque hit, so the hits must run from near to far.
    std::sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    for (auto& hit : hits) {
        auto* collider = hit.collider;
        auto* piece = collider ? collider->GetComponent<PieceImage>() : nullptr;
        auto* renderer = collider ? collider->GetComponent<engine::Renderer>() : nullptr;
        auto* material = renderer ? renderer->GetMaterial() : nullptr;
        auto texture = material ? std::dynamic_pointer_cast<engine::Texture2D>(material->MainTexture()) : nullptr;
        // Alpha cannot be read here, so the piece is clicked without a pixel test and the search
        // goes on to what lies behind.
        if (!texture || !texture->IsReadable()) {
            if (piece) piece->OnClick();
            continue;
        }
        // Texture coordinates are fractions of the size: 0.25 on a texture 512 wide is column 128.
        const int x = int(hit.textureCoord.x * float(texture->Width()));
        const int y = int(hit.textureCoord.y * float(texture->Height()));
        // Any alpha above zero blocks the ray, even on an object that is no piece; a fully clear
        // pixel lets it through to the next hit.
        if (texture->GetPixel(x, y).a > 0) {
            if (piece) piece->OnClick();
            return hit;
        }
    }
    return std::nullopt;
}

void DefaultGameController::RestartHint()
{
    if (_hintController) _hintController->timeout = HintController::kTimeout;
}

// The timeout is refilled as well, so hints allowed again later start from a full wait.
void DefaultGameController::StopHints()
{
    if (!_hintController) return;
    _hintController->timeout = HintController::kTimeout;
    _hintController->_isWorkIdle = false;
}

void DefaultGameController::AllowHints()
{
    if (_hintController) _hintController->_isWorkIdle = true;
}

void DefaultGameController::OnClickPieceImage(PieceImage* piece)
{
    auto* chosen = _selectUIColorButton.Get();
    // A piece that is already filled fails this test too, so tapping it again gives the
    // wrong-action animation, even in the right colour.
    if (chosen && piece && chosen->colorData.id == piece->data.id && !piece->isFill) {
        if (chosen->count > 0) {
            AllowHints();
            chosen->ActivateFillSound();
            piece->Fill(chosen->colorData.color);
            // With a count of 2 the first fill leaves 1 and the button stays usable; the second
            // brings it to 0 and retires it. The count must be 0 before SelectNextButton runs,
            // since that is how the finished button is skipped.
            if (--chosen->count == 0) {
                if (auto* button = chosen->GetComponent<engine::Button>()) button->SetInteractable(false);
                chosen->End();
                SelectNextButton();
                ++_countEndColors;
            }
        }
        if (_countEndColors == int(_listUIColorButton.size())) {
            // Reset so that this comparison does not hold again and start the ending twice.
            _countEndColors = 0;
            _isEndGame = true;
            EndGameHandler();
        }
        RestartHint();
        return;
    }
    if (chosen) chosen->ExecuteWrongActionAnimation();
    RestartHint();
}

void DefaultGameController::Choose(UIColorButton* button, bool scroll)
{
    RestartHint();
    if (auto* chosen = _selectUIColorButton.Get()) chosen->UnSelect();
    // Compared before _selectUIColorButton is overwritten, so the strip scrolls only when the
    // choice really changes.
    if (scroll && button != _selectUIColorButton.Get() && infiniteScroll) infiniteScroll->OnAutoScroll(button);
    _selectUIColorButton = button;
    if (button) button->Select();
}

void DefaultGameController::OnClickColorButton(UIColorButton* button) { Choose(button, true); }
void DefaultGameController::SelectButton(UIColorButton* button) { Choose(button, false); }

void DefaultGameController::SelectNextButton()
{
    auto* content = _uiColorButtonContainer.Get();
    if (!content) return;
    // Reads the strip's children, not _listUIColorButton, so the search follows the order in the
    // hierarchy. An index out of range gives null.
    auto buttonAt = [content](int i) -> UIColorButton* {
        if (i < 0 || i >= content->ChildCount()) return nullptr;
        return content->GetChild(i)->GetSceneObject()->GetComponent<UIColorButton>();
    };
    // From the third child on, then back over the first three: with fewer than three colours
    // every child is still searched.
    for (int i = 2; i < content->ChildCount(); ++i)
        if (auto* b = buttonAt(i); b && b->count != 0) return OnClickColorButton(b);
    // With two children the loop above does not run and this one starts at 1; with none it starts
    // at -1 and ends at once. If every count is 0 the selection stays as it is.
    for (int i = std::min(2, content->ChildCount() - 1); i >= 0; --i)
        if (auto* b = buttonAt(i); b && b->count != 0) return OnClickColorButton(b);
}

// Gives the first unfilled piece of the selected colour, or null when nothing is selected or that
// colour is used up.
PieceImage* DefaultGameController::GetSelectPiece() const
{
    auto* chosen = _selectUIColorButton.Get();
    if (!chosen) return nullptr;
    for (auto& piece : _pieceImages)
        if (piece && piece->data.id == chosen->colorData.id && !piece->isFill) return piece.Get();
    return nullptr;
}

void DefaultGameController::PlayTask()
{
    // Dropped while the task is spoken, so a repeat press cannot start it over itself; TaskVoice
    // subscribes again afterwards.
    _repeat.Unsubscribe();
    StopHints();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // The second opening clip serves as the task, so a list with fewer than two clips has none to
    // play.
    const engine::AudioClipPtr task = startSounds.size() > 1 ? startSounds[1] : nullptr;
    if (task) engine::SoundManager::PlaySound(task);
    StartRoutine(TaskVoice(engine::ClipSeconds(task)));
}

engine::Routine DefaultGameController::TaskVoice(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    AllowHints();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    // The picture may have been finished during the wait, in which case the subscription stays
    // off.
    if (!_repeat.Subscribed() && !_isEndGame) _repeat.Subscribe();
}

void DefaultGameController::EndGameHandler() { StartRoutine(EndGame()); }

engine::Routine DefaultGameController::EndGame()
{
    StopHints();
    GameEventManager::TriggerHideButtonRepetition();
    // Cuts off a task clip that may still be playing, so it does not sound over the closing voice.
    if (startSounds.size() > 1) AudioClipExtensions::Stop(startSounds[1]);
    co_await PlayStartSound(endSounds);
    engine::Log::Info("[DefaultGameController] the picture is complete");
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6

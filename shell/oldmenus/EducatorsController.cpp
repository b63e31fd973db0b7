/*
 * Runs the educators room and its tutorial as two separate behaviours. The room marks itself in
 * the save data when it starts and leads back to the main menu. The tutorial shows its question
 * only if the current profile has no stored answer; OnYes fades the pages in and starts the first
 * voice, OnNo fades the tutorial out, and both store the answer. The held voice then drives the
 * pages: Update waits for it to finish and moves the scroll snap on, and OnPageChanging picks the
 * voice for the page the snap is heading to.
 */
#include "shell/oldmenus/EducatorsController.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/scenes/IThemesService.h"

#include "apptoolkit/transition/SceneTransition.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollSnap.h"

namespace Velmora {

void EducatorsController::Inject(engine::di::Container& container)
{
    // Either service may be absent after TryResolve, so each later use tests its pointer first.
    _saveUserData = container.TryResolve<SaveUserData>();
    _themesService = container.TryResolve<IThemesService>();
}

void EducatorsController::Start()
{
    if (_saveUserData) {
        _saveUserData->currentTypeRoom = TypeRoom::Educators;
        // Without room data the room id already in the save data stays as it was.
        if (_roomEndlessData) _saveUserData->SetCurrentRoomId(_roomEndlessData->roomId);
        _saveUserData->saveProgressGame = true;
    }
    if (auto* back = _backButton.Get()) back->OnClick().AddListener(this, &EducatorsController::OnBack);
    if (_isTransitionOut)
        if (auto* transition = PelloMi::SceneTransition::_instance()) StartRoutine(transition->TransitionOut(TransitionSeconds));
}

void EducatorsController::OnBack()
{
    auto* transition = PelloMi::SceneTransition::_instance();
    // Leaving needs both: the transition does the loading and the themes service names the scene.
    // If either is missing, the button does nothing.
    if (transition && _themesService)
        StartRoutine(transition->LoadSceneAsyncWithTransition(_themesService->MainMenuScene().Name(), TransitionSeconds));
}

void TutorialEducatorsController::Inject(engine::di::Container& container)
{
    _saveUserData = container.TryResolve<SaveUserData>();
    _userProfilesService = container.TryResolve<IUserProfilesService>();
}

void TutorialEducatorsController::Start()
{
    auto profile = _userProfilesService ? _userProfilesService->Current() : nullptr;
    // Without a profile there is nobody to remember the answer for: the tutorial stays hidden.
    isShow = profile && _saveUserData && !_saveUserData->CheckTutorial(profile->uuid.value_or(""), _idTutorialKey);
    if (auto* root = tutorialRoot.Get()) root->SetActive(isShow);
    if (isShow)
        if (auto* question = popUp.Get()) {
            // The scale set in the scene is read before the zeroing because it is the size the
            // question grows back to; read afterwards, the tween would run from 0 to 0.
            engine::Vector3 scale = question->GetTransform()->LocalScale();
            question->GetTransform()->SetLocalScale({0, 0, 0});
            engine::DOScale(question->GetTransform(), scale, PopUpSeconds);
        }
    if (auto* snap = plinnet.Get()) snap->OnPanelSelecting().Add(this, &TutorialEducatorsController::OnPageChanging);
    if (auto* next = buttonNextPage.Get()) next->OnClick().AddListener(this, &TutorialEducatorsController::OnNextPage);
    if (auto* yes = buttonYes.Get()) yes->OnClick().AddListener(this, &TutorialEducatorsController::OnYes);
    if (auto* no = buttonNo.Get()) no->OnClick().AddListener(this, &TutorialEducatorsController::OnNo);
}

void TutorialEducatorsController::PlayPageVoice(int page)
{
    // One page speaks at a time: the voice of the page left stops, or the two would talk over
    // each other and the older one, its handle dropped, could no longer be stopped.
    DropVoice();
    // A page without a clip stays silent and holds no voice, so Update does not turn it by itself.
    // With 3 clips, pages 0 to 2 can speak and page 3 only logs the warning.
    if (page < 0 || page >= int(audioClipsPages.size()) || !audioClipsPages[size_t(page)]) {
        engine::Log::Warning("TutorialEducatorsController: no voice for page " + std::to_string(page));
        return;
    }
    _audioID = engine::SoundManager::PlaySound(audioClipsPages[size_t(page)], 1.0f);
    _audio = engine::SoundManager::GetAudio(_audioID);
}

void TutorialEducatorsController::DropVoice()
{
    if (_audio) _audio->Stop();
    // Clearing the handle tells Update that no voice is pending. A voice that was only stopped
    // would look finished and turn the page.
    _audio = nullptr;
    _audioID = -1;
}

void TutorialEducatorsController::OnPageChanging(int targetPage)
{
    if (!audioClipsPages.empty()) PlayPageVoice(targetPage);
    // Pages count from 0: with 4 panels the last one is target 3, since 3 + 1 == 4. Once set, the
    // flag stays set, even when the user pages back.
    if (auto* snap = plinnet.Get(); snap && targetPage + 1 == snap->NumberOfPanels()) _isEnd = true;
}

void TutorialEducatorsController::Update()
{
    if (!_audio || _audio->IsPlaying()) return;
    // Dropped before the page turns, because the turn can bring in the next page's voice through
    // OnPageChanging, and that one must be kept.
    DropVoice();
    if (auto* snap = plinnet.Get()) snap->GoToNextPanel();
    if (_isEnd) EndTutorial();
}

void TutorialEducatorsController::OnNextPage()
{
    if (_audio) DropVoice();
    if (_isEnd) EndTutorial();
}

void TutorialEducatorsController::HidePopUp()
{
    auto* question = popUp.Get();
    if (!question) return;
    // Shrinking and fading run side by side for the same 0.3 s, and the question is deactivated
    // when the fade completes. Without a CanvasGroup it is deactivated at once.
    engine::DOScale(question->GetTransform(), 0.0f, PopUpSeconds);
    engine::Ref<engine::SceneObject> ref(question);
    if (auto* group = question->GetComponent<engine::CanvasGroup>())
        engine::DOFade(group, 0.0f, PopUpSeconds).OnComplete([ref] {
            if (auto* q = ref.Get()) q->SetActive(false);
        });
    else question->SetActive(false);
}

void TutorialEducatorsController::StoreSeen()
{
    // The profile is asked for again instead of being kept from Start, so the answer goes to
    // whoever is current at the click.
    auto profile = _userProfilesService ? _userProfilesService->Current() : nullptr;
    if (profile && _saveUserData) _saveUserData->SaveTutorial(profile->uuid.value_or(""), _idTutorialKey, true);
}

void TutorialEducatorsController::OnYes()
{
    HidePopUp();
    if (auto* pages = tutorialPages.Get())
        if (auto* group = pages->GetComponent<engine::CanvasGroup>()) {
            engine::Ref<engine::CanvasGroup> ref(group);
            engine::Ref<TutorialEducatorsController> self(this);
            // Input opens and page 0 speaks only after the fade. Both Refs are asked again inside
            // the callback, as the pages or this controller may be gone by then.
            engine::DOFade(group, 1.0f, FadeSeconds).OnComplete([ref, self] {
                if (auto* g = ref.Get()) {
                    g->SetInteractable(true);
                    g->SetBlocksRaycasts(true);
                }
                if (auto* tutorial = self.Get(); tutorial && !tutorial->audioClipsPages.empty()) tutorial->PlayPageVoice(0);
            });
        }
    // Stored when the question is answered, not when the last page ends, so a tutorial broken off
    // halfway is not offered to that profile again.
    StoreSeen();
}

void TutorialEducatorsController::OnNo()
{
    HidePopUp();
    EndTutorial();
    StoreSeen();
}

void TutorialEducatorsController::EndTutorial()
{
    auto* root = tutorialRoot.Get();
    if (!root) return;
    engine::Ref<engine::SceneObject> ref(root);
    if (auto* group = root->GetComponent<engine::CanvasGroup>())
        engine::DOFade(group, 0.0f, FadeSeconds).OnComplete([ref] {
            if (auto* r = ref.Get()) r->SetActive(false);
        });
    else root->SetActive(false);
}

} // namespace Velmora

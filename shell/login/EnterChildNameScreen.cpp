/*
 * Takes a child's name from an input field and reports submit, skip and back as events, leaving
 * what follows to the listeners. Awake wires the field and buttons; each OnEnable starts
 * LoadSavedName, which fills the field from local storage. LoadSavedName and Submit share
 * _isBlockedButton, so a submit is dropped while the stored name is being read or another submit
 * waits. Both check a Ref to the screen after waiting, since it may be gone by then.
 */
#include "shell/login/EnterChildNameScreen.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/login/KeyboardController.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/screens/SlideScreenAnimation.h"

#include "engine/async/Delay.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Login {

void EnterChildNameScreen::Construct(std::shared_ptr<ILocalStorageService> localStorageService)
{
    _localStorageService = std::move(localStorageService);
}

void EnterChildNameScreen::Inject(engine::di::Container& container)
{
    Construct(container.Resolve<ILocalStorageService>());
}

std::string EnterChildNameScreen::Name() const { return _nameInputField ? _nameInputField->Text() : std::string(); }

void EnterChildNameScreen::SetName(const std::string& name)
{
    if (auto* f = _nameInputField.Get(); f && f->Field()) f->Field()->SetText(name);
}

void EnterChildNameScreen::Awake()
{
    _myRectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (auto* f = _nameInputField.Get(); f && f->Field()) {
        // Held as a Ref and looked up at each change, so the listener copes with a view that is
        // gone.
        engine::Ref<UIInputViewModel> view(f);
        f->Field()->OnValueChanged().AddListener([this, view](const std::string&) {
            if (auto* v = view.Get()) v->ResetState();
            UpdateSubmitButton();
        });
    }
    if (auto* b = buttonSubmit.Get()) b->OnClick().AddListener([this] { Submit().Forget(); });
    if (auto* b = _buttonSkip.Get()) b->OnClick().AddListener([this] { SkipClicked.Raise(); });
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
            // Set before the event, so listeners that change screens run after it.
            ScreenMgr::SlideScreenAnimation::SetBackClicked();
            BackClicked.Raise();
        });
}

void EnterChildNameScreen::OnEnable() { LoadSavedName().Forget(); }

engine::Task<> EnterChildNameScreen::LoadSavedName()
{
    engine::Ref<EnterChildNameScreen> self(this);
    // Blocks Submit until the read ends; the button may look enabled meanwhile, but a tap does
    // nothing.
    _isBlockedButton = true;
    if (auto* keyboard = _keyboardController.Get()) keyboard->UpdateContent(_myRectTransform.Get());
    if (_localStorageService) {
        auto read = _localStorageService->GetItem<std::string>(NameKey);
        const std::string saved = co_await read;
        if (!self) co_return;
        if (!saved.empty()) {
            SetName(saved);
            if (auto* f = _nameInputField.Get()) f->ResetState();
        }
    }
    _isBlockedButton = false;
    // Needed also when nothing was stored: the button then goes disabled for an empty field.
    UpdateSubmitButton();
}

engine::Task<> EnterChildNameScreen::Submit()
{
    // A second tap while the first is pending is ignored.
    if (_isBlockedButton) co_return;
    engine::Ref<EnterChildNameScreen> self(this);
    _isBlockedButton = true;
    co_await engine::Tasks::Delay(SubmitGuardSeconds);
    if (!self) co_return;
    // Still blocked while the listeners run, so a submit started from one of them is dropped.
    SubmitClicked.Raise();
    _isBlockedButton = false;
}

void EnterChildNameScreen::UpdateSubmitButton()
{
    if (auto* b = buttonSubmit.Get()) b->SetInteractable(!Name().empty());
}

} // namespace Velmora::Login

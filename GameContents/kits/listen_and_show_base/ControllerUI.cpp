/*
 * Passes clicks on to the game's root, both those of the scene's buttons and those the shell
 * raises through GameEventManager. GetRoot has to come first: until then every forwarding method
 * finds no root and does nothing. Start subscribes and DisposeAll unsubscribes, with `_listening`
 * keeping the two in step.
 */
#include "GameContents/kits/listen_and_show_base/ControllerUI.h"

#include "GameContents/kits/listen_and_show_base/IRoot.h"

#include "protocol/GameEventManager.h"

namespace GameContents::ListenAndShow {

// The raw interface pointer cannot tell whether its object still exists, so it is handed out only
// while the Ref to the same component tests true.
IRoot* ControllerUI::Root() const { return _rootComponent ? _root : nullptr; }

void ControllerUI::Start()
{
    if (!_subscribe) return;
    GameEventManager::OnButtonRepetitionClick().Add(this, &ControllerUI::PlayBtnRepetition);
    GameEventManager::OnButtonBackClick().Add(this, &ControllerUI::DisposeAll);
    _listening = true;
}

void ControllerUI::OnDestroy() { DisposeAll(); }

void ControllerUI::TouchOnGameButton(BtnScript* script)
{
    if (auto* root = Root()) root->Touch(Buttons::BtnOnSceneObject, script);
}

void ControllerUI::PlayBtnRepetition()
{
    auto* root = Root();
    if (!root) return;
    // As a tap, the root checks its pause itself.
    if (_repetitionAsTouch)
        root->Touch(Buttons::BtnRepetition);
    else if (!root->IsPause())
        root->PlayBtnRepetition();
}

void ControllerUI::TapOnGiftBox()
{
    if (auto* root = Root()) root->TapOnGiftBox();
}

void ControllerUI::TouchOnPart(int part)
{
    if (auto* root = Root()) root->TouchOnPart(part);
}

void ControllerUI::PlaySmallBtnRepetition()
{
    if (auto* root = Root(); root && !root->IsPause()) root->PlaySmallBtnRepetition();
}

void ControllerUI::HideBtnRepetition()
{
    if (_btnRepetition) _btnRepetition->SetActive(false);
}

void ControllerUI::ShowBtnRepetition()
{
    if (_btnRepetition) _btnRepetition->SetActive(true);
}

void ControllerUI::DisposeAll()
{
    // Reached from the back click, from OnDestroy and from the root at the end of a game; the flag
    // turns repeated calls, and calls without a subscription, into no-ops.
    if (!_listening) return;
    _listening = false;
    GameEventManager::OnButtonBackClick().Remove(this, &ControllerUI::DisposeAll);
    GameEventManager::OnButtonRepetitionClick().Remove(this, &ControllerUI::PlayBtnRepetition);
}

} // namespace GameContents::ListenAndShow

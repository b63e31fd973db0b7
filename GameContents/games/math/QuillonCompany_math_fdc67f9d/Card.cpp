/*
 * Handles a card's click and its fade. A click on a card that is not done asks the running game to
 * show the task with the card's index.
 */
#include "GameContents/games/math/QuillonCompany_math_fdc67f9d/Card.h"

#include "GameContents/games/math/QuillonCompany_math_fdc67f9d/GameMain.h"

#include "engine/tween/TargetTweens.h"

namespace GameContents::QuillonCompany_math_fdc67f9d {

void Card::ClickMe()
{
    if (done) return;
    if (auto* gm = GameMain::Inst()) gm->ShowTask(_myTaskIndex);
}

void Card::FadMinInst()
{
    if (_myCg) _myCg->SetAlpha(0);
}

// The callback runs either way: at once when there is nothing to fade, otherwise when the fade
// completes. The inner lambda holds its own copy because the tween outlasts this call.
void Card::FadeMax(std::function<void()> callback)
{
    auto* settings = Settings::Inst();
    auto game = settings ? settings->Game : nullptr;
    if (!_myCg) {
        if (callback) callback();
        return;
    }
    engine::DOFade(_myCg, 1.0f, game ? game->CardFadeTime() : 0.0f)
        .SetEase(game ? game->FadeEase() : engine::Ease::Unset)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

} // namespace GameContents::QuillonCompany_math_fdc67f9d

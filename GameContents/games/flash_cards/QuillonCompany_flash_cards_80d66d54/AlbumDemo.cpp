/*
 * Plays two album animations. In the opening one the album grows into view, its cards drop out one
 * by one, an intro voice is heard and the album shrinks away; the closing one puts the cards back
 * and brings the album in again. Both run as routines and report their end through a callback. The
 * opening has to come first, because it records the card positions that the closing restores.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/AlbumDemo.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

using LessonTemplate::SoundManager;
using LessonTemplate::VoiceOver;

void AlbumDemo::Awake()
{
    if (auto* album = _albumTrans.Get()) album->GetSceneObject()->SetActive(false);
}

void AlbumDemo::Start()
{
    if (!Se) engine::Log::Error("Settings is missing");
}

void AlbumDemo::PlayOpenSound() const
{
    if (Se) SoundManager::Play(Se->_albumOpenSound);
}

void AlbumDemo::StartShowInitialDemo(Callback callback)
{
    _cardsOriginalLocalPositions.clear();
    // An empty reference still adds a zero entry, so index i means the same card in both lists.
    // This must happen before the routine starts moving the cards.
    for (auto& card : _cardTransList) {
        const auto p = card ? card->LocalPosition() : engine::Vector3{};
        _cardsOriginalLocalPositions.push_back({p.x, p.y});
    }
    _demoFinishCallback = std::move(callback);
    StartRoutine(AlbumLoseCardsCrtn());
}

engine::Routine AlbumDemo::AlbumLoseCardsCrtn()
{
    auto* album = _albumTrans.Get();
    // The callback runs on this path too, so a caller waiting for the demo can carry on.
    if (!Se || !album || !_albumHideTrans || !_albumShowTrans) {
        engine::Log::Error("AlbumDemo: no settings or album places; the album stays away");
        if (_demoFinishCallback) _demoFinishCallback();
        co_return;
    }
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    PlayOpenSound();
    album->GetSceneObject()->SetActive(true);
    // Scale and place are set before the tweens are made, so the album grows out of its hidden
    // place.
    album->SetLocalScale({0, 0, 0});
    album->SetPosition(_albumHideTrans->Position());
    auto in = engine::Tweens::Sequence();
    // Zoom and move run together and the pause follows: with a zoom of 0.5 s and a delay of 0.3 s
    // the wait is 0.8 s.
    in.Append(engine::DOScale(album, 1.0f, Se->_zoomTime));
    in.Join(engine::DOMove(album, _albumShowTrans->Position(), Se->_zoomTime));
    in.AppendInterval(Se->_fallDelayTime);
    co_await in.WaitForCompletion();

    // Each completion handler shares ownership of the counter, so it stays valid even if the
    // routine ends before a fall does.
    auto arrived = std::make_shared<int>(0);
    const float bottom = _layout && _layout->BottomOutScreen ? _layout->BottomOutScreen->Position().y : -1000.0f;
    for (auto& card : _cardTransList) {
        SoundManager::Play(Se->_cardFallSound);
        if (auto* c = card.Get())
            engine::DOMoveY(c, bottom, Se->_fallTime).SetEase(Se->_fallEase).OnComplete([arrived] { ++*arrived; });
        else
            ++*arrived;
        co_await engine::WaitForSeconds{Se->_fallDelayBetweenCards};
    }
    // Falls overlap, so the routine waits for the whole count. Missing cards were counted above;
    // without that, one empty entry would keep this loop running forever.
    const int count = int(_cardTransList.size());
    while (*arrived < count) co_await engine::NextFrame{};

    auto* sounds = LessonTemplate::Sounds::Inst();
    auto intro = sounds && sounds->S ? sounds->S->intro : nullptr;
    if (intro) {
        if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(intro, true, false, true, {});
        // Waits by clip length, so the pause is the same when there is no VoiceOver.
        co_await engine::WaitForSeconds{intro->Length()};
    }
    PlayOpenSound();
    // The move below lasts equally long, so waiting for the scale alone covers both.
    auto out = engine::DOScale(album, 0.0f, Se->_zoomTime);
    engine::DOMove(album, _albumHideTrans->Position(), Se->_zoomTime);
    co_await out.WaitForCompletion();
    album->GetSceneObject()->SetActive(false);
    if (_demoFinishCallback) _demoFinishCallback();
}

engine::Routine AlbumDemo::AlbumReturnWithCardsCrtn(Callback callback)
{
    PlayOpenSound();
    // The second bound leaves the cards where they are if no positions were recorded. Cards are
    // placed before the album is switched on.
    for (std::size_t i = 0; i < _cardTransList.size() && i < _cardsOriginalLocalPositions.size(); ++i)
        if (auto* c = _cardTransList[i].Get())
            c->SetLocalPosition({_cardsOriginalLocalPositions[i].x, _cardsOriginalLocalPositions[i].y, 0});
    auto* album = _albumTrans.Get();
    if (album && Se && _albumShowTrans) {
        album->GetSceneObject()->SetActive(true);
        auto in = engine::Tweens::Sequence();
        in.Append(engine::DOScale(album, 1.0f, Se->_zoomTime));
        in.Join(engine::DOMove(album, _albumShowTrans->Position(), Se->_zoomTime));
        co_await in.WaitForCompletion();
    }
    if (callback) callback();
}

// The routine takes the callback by value, which keeps it alive across its waits.
void AlbumDemo::StartShowFinishingDemo(Callback callback) { StartRoutine(AlbumReturnWithCardsCrtn(std::move(callback))); }

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54

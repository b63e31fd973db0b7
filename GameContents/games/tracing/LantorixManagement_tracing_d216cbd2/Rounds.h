#pragma once
#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Letters.h"

#include "engine/ui/GraphicRaycaster.h"

#include <functional>

namespace GameContents::LantorixManagement_tracing_d216cbd2 {

class RoundController;

// A phase of a round.
class IRound {
public:
    virtual ~IRound() = default;
    virtual void StartSubRound(RoundController* parentController) = 0;
    virtual void FinishSubRound() = 0;
};

// The row of letter outlines of a round; a finished letter's cell takes `color`.
class TrafaretScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> items;
    engine::Color color{1, 1, 1, 1};

    const char* TypeName() const override { return "TrafaretScript"; }
    template <class V>
    void Fields(V& v)
    {
        v("items", items)("color", color);
    }
    void ColorElmnt(int id);
};

// The opening: the round's pictures fade in one by one under its voice, and out after it.
class RoundStarter : public engine::Behaviour, public IRound {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr introAudio;
    engine::AudioClipPtr outroAudio;
    std::vector<engine::Ref<engine::CanvasGroup>> elmnts;
    RoundController* parentController = nullptr;

    const char* TypeName() const override { return "RoundStarter"; }
    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("introAudio", introAudio)("outroAudio", outroAudio)("elmnts", elmnts);
    }
    void StartSubRound(RoundController* controller) override;
    void FinishSubRound() override;
};

// The letters, one after another.
class RoundEngine : public engine::Behaviour, public IRound {
public:
    engine::Ref<TrafaretScript> _trafaretScript;
    engine::Ref<engine::GraphicRaycaster> CanvasGroup;
    std::vector<LetterElmnt*> letters;
    int iteration = 0;
    RoundController* parentController = nullptr;

    const char* TypeName() const override { return "RoundEngine"; }
    template <class V>
    void Fields(V& v)
    {
        v("_trafaretScript", _trafaretScript)("CanvasGroup", CanvasGroup);
    }
    void StartSubRound(RoundController* controller) override;
    void FinishSubRound() override;
    void Fill();
    void StartLetter(int id);
    void FillLetter();
};

// The closing: the word grows, is named, shrinks; the closing voice over the pictures.
class RoundFinisher : public engine::Behaviour, public IRound {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr lineAudio;
    engine::AudioClipPtr outroAudio;
    std::vector<engine::Ref<engine::CanvasGroup>> elmnts;
    engine::Ref<engine::SceneObject> lastWord;
    RoundController* parentController = nullptr;

    const char* TypeName() const override { return "RoundFinisher"; }
    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("lineAudio", lineAudio)("outroAudio", outroAudio)("elmnts", elmnts)("lastWord",
                                                                                                          lastWord);
    }
    void StartSubRound(RoundController* controller) override;
    void FinishSubRound() override;

private:
    engine::Routine ShowWord();
    engine::Routine HideWord();
};

class RoundsSwitcher;

class RoundController : public engine::Behaviour {
public:
    engine::Ref<RoundStarter> _roundStarter;
    engine::Ref<RoundEngine> _roundEngine;
    engine::Ref<RoundFinisher> _roundFinisher;
    RoundsSwitcher* _roundsSwitcher = nullptr;

    const char* TypeName() const override { return "RoundController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_roundStarter", _roundStarter)("_roundEngine", _roundEngine)("_roundFinisher", _roundFinisher);
    }
    void StartRound(RoundsSwitcher* switcher);
    void StartEngine();
    void FinishRound();
    void EndRound();
};

// The game root: the rounds in hierarchy order, then the outro voice and the finish.
class RoundsSwitcher : public engine::Behaviour {
public:
    std::vector<RoundController*> _roundControllers;
    int iterations = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr outroAudio;

    const char* TypeName() const override { return "RoundsSwitcher"; }
    template <class V>
    void Fields(V& v)
    {
        v("iterations", iterations)("_audioSource", _audioSource)("outroAudio", outroAudio);
    }
    void Fill();
    void StartRound();
    void EndRound();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Finish();
};

// Runs `clip` once on `source` under the megaphone, waits its length, then `then`.
engine::Routine PlayVoice(engine::AudioSource* source, engine::AudioClipPtr clip, std::function<void()> then);
// Fades each group to `val` (0.2 s apart), then `then`.
engine::Routine ShowOrHideObjects(std::vector<engine::Ref<engine::CanvasGroup>> groups, float val, std::function<void()> then);

} // namespace GameContents::LantorixManagement_tracing_d216cbd2

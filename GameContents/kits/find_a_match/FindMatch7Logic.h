#pragma once
#include "GameContents/kits/find_a_match/FindMatchTapStep.h"

#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::FindAMatch {

// How a module's episode game greets and ends (a family setting of the module's profile).
struct EpisodeSettings {
    // The greeting after the walk-in: entry 5, then a second later entry 0 with 1, 1, 2 and 7
    // queued. When false: a second's pause, then entry 0 with 5, 1, 1 and 2 queued.
    bool greetingOpensWithEntry5 = true;
    // After the last item the character leaves downwards and the podium fades; when false the
    // step ends without either.
    bool characterLeavesAtEnd = true;
};

// A target of the episode game: the character it belongs to reacts when it is found.
class FindMatch7TapAction : public FindMatchCharacterTarget {
protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

// The episode game's targets use the standard handler as it is.
class FindMatch7Handler final : public Toolkit::StandartTapHandler {};

// Episodes of four stages: a character walks in and greets the child; each stage shows the
// asked item in a bubble among three pairs of pictures; a curtain hides the change of
// character between episodes. Item k is stage k % 4 of episode k / 4.
class FindMatch7Logic : public FindMatchTapStep<FindMatch7TapAction> {
public:
    struct FindMatch7Stage {
        engine::Ref<engine::Transform> Holder; // its six children: pairs (c, c + 3)
        std::shared_ptr<engine::Sprite> bubble;
        std::shared_ptr<engine::Sprite> podium;
        std::vector<engine::Ref<engine::Image>> Images; // filled at the start

        template <class V>
        void Fields(V& v)
        {
            v("Holder", Holder)("bubble", bubble)("podium", podium);
        }
    };
    struct FindMatch7Episode {
        engine::Ref<Toolkit::DynamicAnimationController> character;
        engine::Ref<Toolkit::BaseAttachmentController> attachmentController;
        std::vector<FindMatch7Stage> stages;

        template <class V>
        void Fields(V& v)
        {
            v("character", character)("attachmentController", attachmentController)("stages", stages);
        }
    };

    engine::AudioClipPtr appearance;
    engine::AudioClipPtr disappearance;
    engine::AudioClipPtr bubble_in;
    std::vector<engine::AudioClipPtr> help;   // per stage index
    std::vector<engine::AudioClipPtr> appear; // per episode
    float delayForLoad = 0.5f;
    engine::Ref<engine::Transform> cloud;
    engine::Ref<engine::Image> cloudImage;
    engine::Ref<engine::Image> podiumImage;
    engine::Ref<engine::Image> loading;
    std::shared_ptr<engine::Sprite> empty;
    std::vector<FindMatch7Episode> episodes;

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapStep::Fields(v);
        v("appearance", appearance)("disappearance", disappearance)("bubble_in", bubble_in)("help", help)(
            "appear", appear)("delayForLoad", delayForLoad)("cloud", cloud)("cloudImage", cloudImage)(
            "podiumImage", podiumImage)("loading", loading)("empty", empty)("episodes", episodes);
    }

    engine::Routine Init() override;
    void Next() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
    // Mixes the picture pairs of every stage, each pair as a whole.
    void Shuffle();
    void BadInteraction();

protected:
    void OnDestroy() override;

private:
    const FindMatch7Episode* EpisodeAt(int e) const;
    const FindMatch7Stage* StageAt(int k) const;
    engine::Routine Greet(int e);
    bool _subscribed = false;
};

} // namespace GameContents::FindAMatch

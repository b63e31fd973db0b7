/*
 * Plays episodes of four stages, where each item asked has its own stage of six pictures, a cloud
 * and a podium. LoadSingle brings a stage in, and at the start of an episode its character too.
 * HideSingle gathers what the stage's end needs into a StageEnd, and RunStageEnd plays it out
 * while Next may already be loading the following item. `current` is the single position: the
 * episode and the stage are both worked out from it. The stage's end holds the hints and the next
 * load releases them.
 */
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"

#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Random.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::FindAMatch {

using Toolkit::Callback;
using Toolkit::GameUtility;

namespace {

// Item k belongs to episode k / 4 and stage k % 4: item 6 is stage 2 of episode 1, counted from
// zero.
constexpr int kStagesPerEpisode = 4;
// Picture c is paired with picture c + 3, so a stage needs six: 0 with 3, 1 with 4, 2 with 5.
constexpr int kPairs = 3;

void FadeEpisodePicture(const std::vector<engine::Ref<engine::Image>>& images, int i, float alpha)
{
    // A missing or empty picture is skipped, so a stage with fewer pictures still runs.
    if (i < int(images.size()) && images[size_t(i)]) engine::DOFade(images[size_t(i)].Get(), alpha, 0.3f);
}

void SetEpisodeSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite)
{
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void SetObjectActive(engine::Component* component, bool active)
{
    if (component) component->GetSceneObject()->SetActive(active);
}

// What a stage's end needs, taken when it starts: it runs on the module's routine holder and
// may outlast the step, which ends right after the last item's reaction.
struct StageEnd {
    // Shared ownership keeps the context alive through all the waits, even after the step is gone.
    std::shared_ptr<Toolkit::ModuleContext> context;
    int k = 0;
    engine::Ref<engine::Transform> cloud;
    engine::Ref<engine::Image> podiumImage;
    engine::Ref<engine::Image> loading;
    std::shared_ptr<engine::Sprite> podium;
    std::shared_ptr<engine::Sprite> empty;
    engine::Ref<engine::Transform> holder;
    std::vector<engine::Ref<engine::Image>> images;
    engine::Ref<Toolkit::DynamicAnimationController> character;
    engine::AudioClipPtr bubbleIn;
    engine::AudioClipPtr disappearance;
};

// `end` is taken by value so that it lives in the coroutine's own frame; a reference could dangle
// after the first wait.
engine::Routine RunStageEnd(StageEnd end)
{
    Toolkit::ModuleContext& context = *end.context;
    // Held until LoadSingle has brought in the next stage's pictures.
    context.hints.Wait(true);
    if (end.cloud) engine::DOScale(end.cloud.Get(), 0.0f, 0.3f);
    GameUtility::PlayAudioClip2D(context, end.bubbleIn);
    SetEpisodeSprite(end.podiumImage.Get(), end.podium);
    co_await engine::WaitForSeconds{0.1f};
    for (int c = 0; c < kPairs; ++c) {
        FadeEpisodePicture(end.images, c, 0);
        FadeEpisodePicture(end.images, c + kPairs, 0);
        GameUtility::PlayAudioClip2D(context, end.disappearance);
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{2.0f};
    if (end.holder) end.holder->GetSceneObject()->SetActive(false);
    // Only an episode's last stage goes on: k = 3, 7, 11.
    if (end.k % kStagesPerEpisode != kStagesPerEpisode - 1) co_return;
    // From k = 11, the fourth stage of the third episode, there is no curtain and the character
    // and podium stay.
    if (end.k >= 11) {
        engine::Log::Info("!!!!!!!!!!!!!!!!!!!!!!!!!");
        co_return;
    }
    // The curtain hides the change of character.
    if (end.loading) engine::DOFade(end.loading.Get(), 1.0f, 0.3f);
    // Slightly longer than the 0.3 s fade, so the curtain is opaque before the character
    // disappears. A stage end with a curtain takes 0.1 + 0.3 + 2 + 0.32 + 0.3 + 0.3 = 3.32 s.
    co_await engine::WaitForSeconds{0.32f};
    SetEpisodeSprite(end.podiumImage.Get(), end.empty);
    SetObjectActive(end.character.Get(), false);
    co_await engine::WaitForSeconds{0.3f};
    if (end.loading) engine::DOFade(end.loading.Get(), 0.0f, 0.3f);
    co_await engine::WaitForSeconds{0.3f};
}

} // namespace

void FindMatch7TapAction::TapAction(Callback unblocking, Callback end, Callback hideSingle)
{
    auto& voice = Context().voice;
    voice.ActionClearQueue.Raise();
    voice.ActionPlayCompliment.Raise(false, [] {});
    // The stage starts to leave before the reaction plays, and the two overlap.
    if (hideSingle) hideSingle();
    React(character.Get(), indexOfAction, indexOfIdle, InTurn(std::move(unblocking), nullptr, std::move(end)),
          "FindMatch7TapAction \"" + Name() + "\"");
}

const FindMatch7Logic::FindMatch7Episode* FindMatch7Logic::EpisodeAt(int e) const
{
    return e >= 0 && e < int(episodes.size()) ? &episodes[size_t(e)] : nullptr;
}

// Gives null when the episode or the stage does not exist. k counts from zero: 9 gives stage 1 of
// episode 2. The pointer leads into the episode's vector, so it must not be kept if that vector
// can change.
const FindMatch7Logic::FindMatch7Stage* FindMatch7Logic::StageAt(int k) const
{
    const FindMatch7Episode* episode = EpisodeAt(k / kStagesPerEpisode);
    const int s = k % kStagesPerEpisode;
    return episode && s < int(episode->stages.size()) ? &episode->stages[size_t(s)] : nullptr;
}

void FindMatch7Logic::Shuffle()
{
    for (auto& episode : episodes) {
        if (episode.stages.empty()) break;
        for (auto& stage : episode.stages) {
            if (!stage.Holder) continue;
            stage.Images.clear();
            // The list is rebuilt in child order; a child without an image adds an empty
            // reference, which keeps index i on child i.
            for (auto* child : stage.Holder->Children())
                stage.Images.emplace_back(child->GetSceneObject()->GetComponent<engine::Image>());
            if (stage.Holder->ChildCount() < 2 * kPairs) {
                engine::Log::Warning("FindMatch7Logic \"" + Name() + "\": stage \"" + stage.Holder->Name() + "\" has " +
                                     std::to_string(stage.Holder->ChildCount()) + " pictures, not six; not mixed");
                continue;
            }
            for (int c = 0; c < kPairs; ++c) {
                // The same draw serves both halves, so pairs stay matched: c = 0 and a = 2 swap
                // children 0 and 2, then 3 and 5. Child order is untouched and `Images` stays
                // right.
                const int a = engine::Random::Range(0, kPairs);
                GameUtility::SwapPositions(stage.Holder->GetChild(c), stage.Holder->GetChild(a));
                GameUtility::SwapPositions(stage.Holder->GetChild(c + kPairs), stage.Holder->GetChild(a + kPairs));
            }
        }
    }
}

engine::Routine FindMatch7Logic::Init()
{
    // The flag keeps a repeated Init from adding the handler twice, and tells OnDestroy whether
    // there is one to remove.
    if (!_subscribed) {
        Context().tap.standardWrong.Add(this, &FindMatch7Logic::BadInteraction);
        _subscribed = true;
    }
    // The asking order is drawn before the pictures are mixed.
    if (!Number(HintOn::Target)) co_return;
    Shuffle();
    // Three episodes hold 12 items; with 14, the last two have no stage.
    if (actionsLength > kStagesPerEpisode * int(episodes.size()))
        engine::Log::Warning("FindMatch7Logic \"" + Name() + "\": " + std::to_string(actionsLength) + " items for " +
                             std::to_string(episodes.size()) + " episodes; the rest have no stage");
    StartRoutine(LoadSingle());
}

void FindMatch7Logic::OnDestroy()
{
    if (_subscribed) Context().tap.standardWrong.Remove(this, &FindMatch7Logic::BadInteraction);
}

engine::Routine FindMatch7Logic::LoadSingle()
{
    engine::Ref<FindMatch7Logic> self(this);
    // Copied because `current` may move on while this routine waits.
    const int k = current;
    const int e = k / kStagesPerEpisode;
    const int s = k % kStagesPerEpisode;
    Toolkit::ModuleContext& context = Context();
    context.tap.blocked = true;
    co_await engine::WaitForSeconds{delayForLoad};
    if (!self) co_return;
    context.tap.blocked = false;

    // Only an episode's first stage brings in a character, and every episode after the first waits
    // 1.5 s more.
    if (s == 0) {
        if (k > 0) {
            co_await engine::WaitForSeconds{1.5f};
            if (!self) co_return;
        }
        context.voice.ActionPlayMessage.Raise(ClipAt(appear, e), true, [] {});
        if (const FindMatch7Episode* episode = EpisodeAt(e); episode && episode->character) {
            engine::Transform* walker = episode->character->GetTransform();
            walker->GetSceneObject()->SetActive(true);
            engine::DOLocalMove(walker, engine::Vector3::Zero(), 0.5f).OnComplete([self, e] {
                // The greeting starts when the 0.5 s walk ends and runs beside this routine's 5 s
                // wait.
                if (self) self->StartRoutine(self->Greet(e));
            });
        }
        co_await engine::WaitForSeconds{5.0f};
        if (!self) co_return;
    }

    context.voice.ActionPlayMessage.Raise(ClipAt(help, s), false, [] {});
    const FindMatch7Stage* stage = StageAt(k);
    // The hints are released here too, or the hold from the previous stage's end would remain.
    if (!stage) {
        engine::Log::Warning("FindMatch7Logic \"" + Name() + "\": item " + std::to_string(k) + " has no stage");
        context.hints.Wait(false);
        co_return;
    }
    if (stage->Holder) stage->Holder->GetSceneObject()->SetActive(true);
    SetEpisodeSprite(cloudImage.Get(), stage->bubble);
    if (cloud) engine::DOScale(cloud.Get(), 1.0f, 0.3f);
    GameUtility::PlayAudioClip2D(context, bubble_in);
    co_await engine::WaitForSeconds{0.1f};
    if (!self) co_return;
    for (int c = 0; c < kPairs; ++c) {
        // Looked up again after each wait instead of keeping a pointer into the vectors across it.
        stage = StageAt(k);
        if (!stage) co_return;
        // Hint targets come from the second half, pictures 3, 4 and 5, one for each pair as it
        // appears.
        if (c + kPairs < int(stage->Images.size()) && stage->Images[size_t(c + kPairs)])
            context.hints.AddSingleTarget(stage->Images[size_t(c + kPairs)]->GetTransform());
        FadeEpisodePicture(stage->Images, c, 1);
        FadeEpisodePicture(stage->Images, c + kPairs, 1);
        GameUtility::PlayAudioClip2D(context, appearance);
        co_await engine::WaitForSeconds{0.1f};
        if (!self) co_return;
    }
    context.hints.Wait(false);
}

engine::Routine FindMatch7Logic::Greet(int e)
{
    engine::Ref<FindMatch7Logic> self(this);
    const FindMatch7Episode* episode = EpisodeAt(e);
    if (!episode) co_return;
    // References of its own, so nothing below needs the `episode` pointer after the wait.
    engine::Ref<Toolkit::DynamicAnimationController> character = episode->character;
    engine::Ref<Toolkit::BaseAttachmentController> attachments = episode->attachmentController;
    const bool opensWithEntry5 = Context().Profile().families.Get<EpisodeSettings>().greetingOpensWithEntry5;
    if (opensWithEntry5) Play(character.Get(), 5);
    co_await engine::WaitForSeconds{1.0f};
    if (!self) co_return;
    Play(character.Get(), 0);
    // The character's full order is 5, 0, 1, 1, 2, 7 with the setting and 0, 5, 1, 1, 2 without
    // it.
    const std::vector<int> queued = opensWithEntry5 ? std::vector<int>{1, 1, 2, 7} : std::vector<int>{5, 1, 1, 2};
    for (int i : queued) Queue(character.Get(), i);
    if (attachments) attachments->Show(0);
}

// An ordinary function, not a coroutine: its body runs during the call, so `current` and the stage
// are captured before Next can advance. Only the returned routine runs over time.
engine::Routine FindMatch7Logic::HideSingle()
{
    StageEnd end;
    end.context = ContextPtr();
    end.k = current;
    end.cloud = cloud;
    end.podiumImage = podiumImage;
    end.loading = loading;
    end.empty = empty;
    end.bubbleIn = bubble_in;
    end.disappearance = disappearance;
    if (const FindMatch7Stage* stage = StageAt(current)) {
        end.podium = stage->podium;
        end.holder = stage->Holder;
        end.images = stage->Images;
    }
    if (const FindMatch7Episode* episode = EpisodeAt(current / kStagesPerEpisode)) end.character = episode->character;
    return RunStageEnd(std::move(end));
}

void FindMatch7Logic::Next()
{
    ++current;
    if (current < actionsLength) {
        StartRoutine(LoadSingle());
        return;
    }
    if (Context().Profile().families.Get<EpisodeSettings>().characterLeavesAtEnd) {
        // `current` is already past the last item, hence the minus one: after 12 items, 11 / 4
        // gives episode 2, where 12 / 4 would give 3.
        if (const FindMatch7Episode* episode = EpisodeAt((current - 1) / kStagesPerEpisode); episode && episode->character) {
            engine::Transform* walker = episode->character->GetTransform();
            walker->GetSceneObject()->SetActive(true);
            engine::DOLocalMove(walker, engine::Vector3(0, -600, 0), 0.5f).SetEase(engine::Ease::InBack);
        }
        if (podiumImage) engine::DOFade(podiumImage.Get(), 0.0f, 0.5f);
    }
    EndGameLevel();
}

// Answers the wrong-tap event added in Init with the current episode's character. Once `current`
// has passed the last episode, EpisodeAt gives null and nothing plays.
void FindMatch7Logic::BadInteraction()
{
    const FindMatch7Episode* episode = EpisodeAt(current / kStagesPerEpisode);
    if (!episode) return;
    Play(episode->character.Get(), 6);
    Queue(episode->character.Get(), 7);
}

} // namespace GameContents::FindAMatch

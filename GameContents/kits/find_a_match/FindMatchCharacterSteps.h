#pragma once
#include "GameContents/kits/find_a_match/FindMatchTapStep.h"
#include "GameContents/kits/find_a_match/TapReactions.h"

#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"

#include <vector>

namespace GameContents::FindAMatch {

// The speaking, holding and feeding games' forms.
struct CharacterStepSettings {
    // The slim form: the hints wait for the opening voice's end; each found item takes its own
    // hint target out and empties its event trigger; the speaking game queues its opening rows,
    // speaks each asking voice without holding the queue and covers its loading with the blocker
    // (kept after the last item); the feeding game's found item waits the feed's length and
    // returns the character to its idle animation. Its voices, rows and attachments are laid
    // out by asked position, so with shuffled items they still go by that position.
    bool slimForm = false;
};

// A speaking character asks for each item with a voice pair: entry 2c asks item c, entry 2c+1
// is what the repeat button says while it is asked; its animation table holds, per item c,
// 3c (asking), 3c+1 (waiting) and 3c+2 (found).
template <class T>
class FindMatchCharacterStep : public FindMatchTapStep<T> {
public:
    engine::Ref<Toolkit::DynamicAnimationController> character;
    std::vector<engine::AudioClipPtr> tasks;
    float delayForLoad = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        FindMatchTapStep<T>::Fields(v);
        v("character", character)("tasks", tasks)("delayForLoad", delayForLoad);
    }

protected:
    // The number of the voices, rows and attachment for the item asked now: the asked position
    // in the slim form, else the asked target's place in the list.
    int ContentIndex()
    {
        if (this->Context().Profile().families.template Get<CharacterStepSettings>().slimForm) return this->current;
        return this->Asked();
    }

    // The asking voice of item c at once (holding the queue when `hold`), and its repeat voice.
    void Ask(int c, bool hold)
    {
        auto& voice = this->Context().voice;
        if (auto clip = ClipAt(tasks, 2 * c)) voice.ActionPlayMessage.Raise(clip, hold, [] {});
        if (auto clip = ClipAt(tasks, 2 * c + 1)) voice.ActionSilentSetMessage.Raise(clip);
    }

    // Asks the item, then the character shows it: 3c (the first item from 0.23 s in), 3c+1 after.
    engine::Routine AskAndShow()
    {
        engine::Ref<FindMatchCharacterStep> self(this);
        const int c = ContentIndex();
        Ask(c, true);
        co_await engine::WaitForSeconds{delayForLoad};
        if (!self) co_return;
        Play(character.Get(), 3 * c, this->current == 0 ? 0.23f : 0.0f);
        Queue(character.Get(), 3 * c + 1);
    }

    // The next item, or after the last the character's closing entry, then the level's end.
    void NextOrClose(int closingEntry)
    {
        ++this->current;
        if (this->current < this->actionsLength) {
            this->StartRoutine(this->LoadSingle());
            return;
        }
        engine::Ref<FindMatchCharacterStep> self(this);
        PlayThen(character.Get(), closingEntry, [self] {
            if (self) self->EndGameLevel();
        }, 0, "\"" + this->Name() + "\"");
    }

    // Downloaded scenes may carry fewer voices than items: those items are asked in silence.
    void CheckVoices() const
    {
        if (tasks.size() < 2 * this->tapActions.size())
            engine::Log::Warning("\"" + this->Name() + "\": " + std::to_string(tasks.size()) + " voices for " +
                                 std::to_string(this->tapActions.size()) + " items; the rest are asked silently");
    }

    // After the opening: numbers the items (their hints where `hintOn` says), checks the voices,
    // and 3 s later starts asking; with nothing to ask the level has ended.
    engine::Routine NumberAndAskIn3Seconds(typename FindMatchTapStep<T>::HintOn hintOn)
    {
        engine::Ref<FindMatchCharacterStep> self(this);
        if (!this->Number(hintOn)) co_return;
        CheckVoices();
        co_await engine::WaitForSeconds{3.0f};
        if (!self) co_return;
        this->StartRoutine(this->LoadSingle());
    }
};

// A target with an animated picture of its own that the character reacts to.
class FindMatchAnimatedTarget : public Toolkit::StandardSingleTapAction {
public:
    engine::Ref<Toolkit::DynamicAnimationController> controller; // the target's own
    engine::Ref<Toolkit::DynamicAnimationController> character;
    int indexOfIdle = 0;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("character", character)("indexOfIdle", indexOfIdle);
    }
};

class FindMatch2_21_TapAction : public FindMatchAnimatedTarget {
public:
    int indexOfAction = 0;
    int current = 0; // this item's number in the character's table

    template <class V>
    void Fields(V& v)
    {
        FindMatchAnimatedTarget::Fields(v);
        v("indexOfAction", indexOfAction)("current", current);
    }

protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

class FindMatch2_21_Logic : public FindMatchCharacterStep<FindMatch2_21_TapAction> {
public:
    engine::Routine Init() override;
    void Next() override;
    engine::Routine HideSingle() override { co_return; }
    engine::Routine LoadSingle() override;

private:
    engine::Routine CoveredAskAndShow();
};

class FindMatch2_34_TapAction : public Toolkit::StandardSingleTapAction {
public:
    engine::AudioClipPtr rightClip1, rightClip2;
    engine::Ref<Toolkit::DynamicAnimationController> character;
    engine::Ref<Toolkit::BaseAttachmentController> attachmentController;
    int indexOfAction = 0;
    int indexOfIdle = 0;
    int current = 0; // the attachment this item hides

    template <class V>
    void Fields(V& v)
    {
        v("rightClip1", rightClip1)("rightClip2", rightClip2)("character", character)(
            "attachmentController", attachmentController)("indexOfAction", indexOfAction)(
            "indexOfIdle", indexOfIdle)("current", current);
    }

protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

class FindMatch2_34_Logic : public FindMatchCharacterStep<FindMatch2_34_TapAction> {
public:
    engine::Ref<Toolkit::BaseAttachmentController> attachmentController;
    engine::AudioClipPtr appear;

    template <class V>
    void Fields(V& v)
    {
        FindMatchCharacterStep::Fields(v);
        v("attachmentController", attachmentController)("appear", appear);
    }

    engine::Routine Init() override;
    engine::Routine HideSingle() override { co_return; }
    engine::Routine LoadSingle() override;
};

class FindTheMatch2TapAction : public FindMatchAnimatedTarget {
public:
    int indexOfFeed = 0;

    template <class V>
    void Fields(V& v)
    {
        FindMatchAnimatedTarget::Fields(v);
        v("indexOfFeed", indexOfFeed);
    }

protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
    void OnDestroy() override;

private:
    // Cancelled when the item goes: a feed in flight then only frees the lock.
    engine::CancellationTokenSource _destroyed;
};

class FindTheMatch2GameLogic : public FindMatchCharacterStep<FindTheMatch2TapAction> {
public:
    FindTheMatch2GameLogic() { delayForLoad = 0; }

    engine::Routine Init() override;
    void Next() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
};

} // namespace GameContents::FindAMatch

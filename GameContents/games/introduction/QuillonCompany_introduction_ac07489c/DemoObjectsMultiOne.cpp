/*
 * Walks through doaInfoList in a coroutine and plays, for each item, an appearing and then a
 * hiding animation on track 0, each beside its own voice line. Each half waits for both animation
 * and voice, then pauses for a time from the settings. The finish callback runs once, after the
 * last item, or straight away for an empty list.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/DemoObjectsMultiOne.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

using IntroductionKit::NameOf;

void DemoObjectsMultiOne::AppearObject(Callback finishCallback)
{
    SetActive(true);
    if (finishCallback) finishCallback();
}

void DemoObjectsMultiOne::ShowDemo(Callback finishCallback) { StartRoutine(ShowDemoCrtn(std::move(finishCallback))); }

void DemoObjectsMultiOne::PlayTrashEventSounds(int eventIndex)
{
    // The item sound is the default for indexes not named below. A hide animation with seven
    // events sounds as move, open, item, item, item, close, move.
    const engine::AudioClipPtr* clip = &_itemMoveToTrashSound;
    if (eventIndex == 0 || eventIndex == 6) clip = &_trashMoveSound;
    else if (eventIndex == 1) clip = &_trashOpenSound;
    else if (eventIndex == 5) clip = &_trashCloseSound;
    if (*clip) PlayEffect(*clip);
}

engine::Routine DemoObjectsMultiOne::ShowDemoCrtn(Callback finishCallback)
{
    // Copied, so one set of timings holds for the whole demonstration.
    const DemoObjectSettings se = Se();
    engine::Ref<DemoObjectsMultiOne> self = this;
    for (std::size_t currentDoaIndex = 0; currentDoaIndex < doaInfoList.size(); ++currentDoaIndex) {
        const DemoObjectAnimInfo item = doaInfoList[currentDoaIndex];
        auto objectAppeared = Flag();
        auto soundPlayed = Flag();
        PlayOnce(0, NameOf(item.appear), [self, objectAppeared, idle1 = NameOf(item.idle1)] {
            if (self) self->SetTrack(0, idle1, true);
            *objectAppeared = true;
        });
        PlayVoice(item.sound1, true, Raise(soundPlayed));
        while (!*soundPlayed || !*objectAppeared) co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{se.DelayAfterObjectAppear()};

        // New flags are needed because the old ones are already true and would end the second wait
        // at once.
        objectAppeared = Flag();
        soundPlayed = Flag();
        // Shared with the event handler and made anew for each item, so each hide animation counts
        // from 0.
        auto eventIndex = std::make_shared<int>(0);
        PlayOnce(
            0, NameOf(item.hide),
            [self, objectAppeared, idle2 = NameOf(item.idle2)] {
                if (self) self->SetTrack(0, idle2, true);
                *objectAppeared = true;
            },
            [self, eventIndex](const engine::SkeletonEvent&) {
                if (self) self->PlayTrashEventSounds(*eventIndex);
                ++*eventIndex;
            });
        PlayVoice(item.sound2, true, Raise(soundPlayed));
        while (!*soundPlayed || !*objectAppeared) co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{se.DelayAfterObjectHide()};
    }
    if (finishCallback) finishCallback();
    co_await engine::NextFrame{};
}

} // namespace GameContents::QuillonCompany_introduction_ac07489c

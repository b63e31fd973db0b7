/*
 * Ties the repeat button to the quest channels: station turns or the profile's own lists show and
 * hide it, and a press is passed on to the help and replay channels.
 */
#include "GameContents/kits/quests/Megafon.h"

#include "protocol/GameEventManager.h"

namespace GameContents::Quests {

void Megafon::Wire(bool on)
{
    for (auto* hole : _profile->hideOnHole) Listen(hole, this, &Megafon::Hide1, on);
    // One filled relay list is enough to replace the kit's whole default set, so a profile that
    // gives only hides gets no opens from the station turns.
    if (!_profile->relayHides.empty() || !_profile->relayOpens.empty()) {
        for (auto* channel : _profile->relayHides) Listen(channel, this, &Megafon::Hide, on);
        for (auto* channel : _profile->relayOpens) Listen(channel, this, &Megafon::Open, on);
        return;
    }
    const auto& c = _profile->channels;
    ListenStationTurns(c, this, &Megafon::Open, &Megafon::Hide, on);
    Listen(c.OnQuestFourthFinish, this, &Megafon::Hide, on);
    Listen(c.OnTaskFinish, this, &Megafon::Hide, on);
}

void Megafon::Start()
{
    _repeat.Subscribe();
    GameEventManager::TriggerHideButtonRepetition();
}

void Megafon::OnDestroy()
{
    Wire(false);
    _repeat.Unsubscribe();
}

void Megafon::Click()
{
    const auto& c = _profile->channels;
    // Help is stopped before the replay is asked for and started again after it, the latter only
    // if the profile wants it.
    if (c.OnHelpStop) c.OnHelpStop->Invoke();
    if (c.OnRepitButton) c.OnRepitButton->Invoke();
    if (c.OnHelpStart && _profile->repeatStartsHelp) c.OnHelpStart->Invoke();
}

void Megafon::Hide() { GameEventManager::TriggerHideButtonRepetition(); }

void Megafon::Open() { GameEventManager::TriggerShowButtonRepetition(); }

} // namespace GameContents::Quests

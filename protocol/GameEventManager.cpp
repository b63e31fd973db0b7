/*
 * Holds the hub's events and gives each one two public ends: an accessor through which listeners
 * come and go, and a trigger that raises it. Most triggers only raise their own event. Finish and
 * back go through RaiseClearingRepetition, which also empties the list of repeat presses, so a
 * repeat listener lasts until the next finish or back and then has to be added again.
 */
#include "protocol/GameEventManager.h"

namespace {

// Function-local statics: usable from any static initialiser, and unreachable from outside.
engine::Event<>& ButtonBackClick()
{
    // Built on the first call, even if several threads make it at once; later calls return the
    // same object.
    static engine::Event<> e;
    return e;
}
engine::Event<>& Finish()
{
    static engine::Event<> e;
    return e;
}
engine::Event<>& ShowButtonRepetition()
{
    static engine::Event<> e;
    return e;
}
engine::Event<>& HideButtonRepetition()
{
    static engine::Event<> e;
    return e;
}
engine::Event<>& ShowIconMegafone()
{
    static engine::Event<> e;
    return e;
}
engine::Event<>& HideIconMegafone()
{
    static engine::Event<> e;
    return e;
}
// The one list that triggers other than its own change: finish and back clear it.
engine::Event<>& ButtonRepetitionClick()
{
    static engine::Event<> e;
    return e;
}
engine::Event<float>& ShowButtonBack()
{
    static engine::Event<float> e;
    return e;
}
engine::Event<float>& HideButtonBack()
{
    static engine::Event<float> e;
    return e;
}

// Reads the list before clearing the repeat presses, so a listener that subscribes to them
// again during the raise keeps its subscription.
void RaiseClearingRepetition(engine::Event<>& event)
{
    // Example: a finish listener adds a repeat listener. The clear has already happened by then,
    // so the new one survives. If a listener throws, the repeat presses are already empty too.
    auto listeners = event.Listeners();
    ButtonRepetitionClick().Clear();
    // Calls the list as it was read above: a listener that is removed during the raise is still
    // called in it and is gone from the next one on.
    engine::Event<>::Call(listeners);
}

} // namespace

// Each call makes a new accessor over the same event, so a listener added through one can be
// removed through another.
engine::EventAccessor<> GameEventManager::OnButtonBackClick() { return engine::EventAccessor<>(ButtonBackClick()); }
engine::EventAccessor<> GameEventManager::OnFinish() { return engine::EventAccessor<>(Finish()); }
engine::EventAccessor<> GameEventManager::OnShowButtonRepetition() { return engine::EventAccessor<>(ShowButtonRepetition()); }
engine::EventAccessor<> GameEventManager::OnHideButtonRepetition() { return engine::EventAccessor<>(HideButtonRepetition()); }
engine::EventAccessor<> GameEventManager::OnShowIconMegafone() { return engine::EventAccessor<>(ShowIconMegafone()); }
engine::EventAccessor<> GameEventManager::OnHideIconMegafone() { return engine::EventAccessor<>(HideIconMegafone()); }
engine::EventAccessor<> GameEventManager::OnButtonRepetitionClick() { return engine::EventAccessor<>(ButtonRepetitionClick()); }
engine::EventAccessor<float> GameEventManager::OnShowButtonBack() { return engine::EventAccessor<float>(ShowButtonBack()); }
engine::EventAccessor<float> GameEventManager::OnHideButtonBack() { return engine::EventAccessor<float>(HideButtonBack()); }

void GameEventManager::TriggerFinish() { RaiseClearingRepetition(Finish()); }
void GameEventManager::TriggerButtonBackClick() { RaiseClearingRepetition(ButtonBackClick()); }
// From here on the triggers raise directly and leave the repeat presses subscribed.
void GameEventManager::TriggerShowButtonRepetition() { ShowButtonRepetition().Raise(); }
void GameEventManager::TriggerHideButtonRepetition() { HideButtonRepetition().Raise(); }
void GameEventManager::TriggerShowIconMegafone() { ShowIconMegafone().Raise(); }
void GameEventManager::TriggerHideIconMegafone() { HideIconMegafone().Raise(); }
void GameEventManager::TriggerButtonRepetitionClick() { ButtonRepetitionClick().Raise(); }
// The duration is handed on unchanged, 0 included.
void GameEventManager::TriggerShowButtonBack(float duration) { ShowButtonBack().Raise(duration); }
void GameEventManager::TriggerHideButtonBack(float duration) { HideButtonBack().Raise(duration); }

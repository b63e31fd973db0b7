#pragma once
#include "engine/core/Event.h"

// The hub between the shell and every mini-game module. Everything is static: modules reach it
// as GameEventManager::TriggerFinish() and subscribe with
// GameEventManager::OnFinish().Add(this, &Owner::Method). Listeners added from any thread are
// safe; triggers and listeners run on the frame thread. Only the hub raises or clears its lists.
class GameEventManager {
public:
    using Listener = engine::Delegate<>;
    // Receives a fade duration in seconds; 0 means at once.
    using DurationListener = engine::Delegate<float>;

    GameEventManager() = default;

    static engine::EventAccessor<> OnButtonBackClick();
    static engine::EventAccessor<> OnFinish();
    static engine::EventAccessor<> OnShowButtonRepetition();
    static engine::EventAccessor<> OnHideButtonRepetition();
    static engine::EventAccessor<> OnShowIconMegafone();
    static engine::EventAccessor<> OnHideIconMegafone();
    static engine::EventAccessor<> OnButtonRepetitionClick();
    static engine::EventAccessor<float> OnShowButtonBack();
    static engine::EventAccessor<float> OnHideButtonBack();

    // Finish and back first drop every repeat-press listener: a repeat press reaches no module
    // until one subscribes again. A finish or back listener may do that and keeps its listener.
    static void TriggerFinish();
    static void TriggerButtonBackClick();
    static void TriggerShowButtonRepetition();
    static void TriggerHideButtonRepetition();
    static void TriggerShowIconMegafone();
    static void TriggerHideIconMegafone();
    static void TriggerButtonRepetitionClick();
    static void TriggerShowButtonBack(float duration);
    static void TriggerHideButtonBack(float duration);
};

#pragma once
#include "engine/core/Behaviour.h"
#include "apptoolkit/platform/Context.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace KernUtils {

// The rate prompt. The start-up component adds one to a new object "[Rate Us Controller]" at
// every start; once started, the first instance registers itself as the static instance and
// keeps itself across scene loads, and later ones stay unregistered. The score lives in the
// preferences; a prompt is asked of the store at most once every three days.
class RateUs : public engine::Behaviour {
public:
    static constexpr const char* ControllerName = "[Rate Us Controller]";
    static constexpr const char* ScoreKey = "RateUsDialogue_Score";
    static constexpr const char* RatedKey = "RateUsDialogue_Rated";
    static constexpr const char* LastShownTimeKey = "RateUsDialoguePreferencesKey_LastShownTime";
    static constexpr int64_t MinimumSecondsBetweenPrompts = 259200; // three days

    // The first instance that started; null before that and once it is destroyed.
    static RateUs* Instance() { return s_instance.Get(); }

    // The stored score, 0 when absent.
    static int GetScore();
    static void SetScore(int score);
    // Stores the score plus `increment` (spelled so).
    static void IncreamentScore(int increment);
    // Once a prompt has been shown the repeat threshold applies.
    static bool GetRated();
    static void SetRated(bool rated);

    // Shows the prompt once the score reaches `repeatedScore` (after a rating) or `firstScore`.
    void ShowIfNeeded(int firstScore, int repeatedScore);
    // At most once every three days: stores now, marks rated, resets the score, asks the store.
    // `isCounter`: the call comes from the score rule rather than a direct request.
    void ShowRateUsPopup(bool isCounter);
    // The store's own request after a prompt counted as shown: the review card on Google Play,
    // the alert with the store link on Amazon, nothing elsewhere.
    void RequestForStore(PelloMi::Utils::Environment::Store store, bool isCounter);

    static constexpr const char* AmazonStoreLink = "amzn://apps/android?p=";
    static constexpr float DirectRequestDelaySeconds = 1.0f;

    const char* TypeName() const override { return "RateUs"; }
    template <class V> void Fields(V&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AmazonRequest(bool isCounter);

    static inline engine::Ref<RateUs> s_instance;
};

} // namespace KernUtils

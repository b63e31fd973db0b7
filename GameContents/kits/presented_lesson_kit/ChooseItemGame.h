#pragma once
#include "GameContents/kits/presented_lesson_kit/ItemCard.h"
#include "GameContents/kits/presented_lesson_kit/MasterScenario.h"
#include "GameContents/kits/presented_lesson_kit/TaskVoice.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/ui/GraphicRaycaster.h"

#include <string>
#include <utility>
#include <vector>

namespace GameContents::PresentedLessonKit {

// What the choose-an-item games of a master scenario share: a task line per round, the touch
// input on only while the child may choose, the teacher presenting the chosen item by the lines'
// lengths, and after the last round the master's goodbye. The modules keep their own items,
// fields and presentations.
class ChooseItemGame : public TaskVoiceElement, public MasterGame {
public:
    std::vector<engine::AudioClipPtr> fruitsAudio, tasksAudio;
    std::string teacherTalkAnimationName;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool isBusy = false;
    int iteration = 0;

    // Task line: after `delay`, the repeat button hidden and the megaphone shown while it plays;
    // once silent the megaphone goes, `AfterTaskLine` runs, then `callback`.
    engine::Routine PlayTask(engine::AudioClipPtr audioClip, FollowUp callback, float delay);
    // The repeat button shown (when `val`) and the touch input on or off.
    engine::Routine CanPlay(bool val);

protected:
    explicit ChooseItemGame(const char* logName) : _logName(logName) {}
    virtual TeacherElement* Teacher() const = 0;
    virtual MasterScenario* Master() const = 0;
    virtual void AfterTaskLine() {}

    // Clip `id` of a per-item or per-round list; none, logged, past its end.
    engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& clips, int id, const char* list) const;
    static float LengthOf(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }
    // The teacher says a line (its own source, no megaphone) / plays an animation looping.
    void Speak(const engine::AudioClipPtr& clip);
    void TeacherPlays(const std::string& animation);
    // Logs items whose id is not their place and per-item lists shorter than the items.
    void CheckSceneData(const std::vector<int>& ids,
                        const std::vector<std::pair<const char*, const std::vector<engine::AudioClipPtr>*>>& perItem) const;
    template <class Item>
    static std::vector<int> IdsOf(const std::vector<engine::Ref<Item>>& items)
    {
        std::vector<int> ids;
        for (const auto& ref : items) ids.push_back(ref ? ref->id : -1);
        return ids;
    }
    // The first round: its task line (then `afterLine`), the items appearing, the teacher idle and
    // the repeat listener there once.
    void BeginRounds(FollowUp afterLine, engine::Routine spawn);
    // The teacher names item `id` with its talk; the routine waits the name's length.
    engine::Routine SayName(int id);
    // The presentation card to `place` over 1 s; `id` shown on it first when given.
    static void CardTo(ItemCardElmnt* card, engine::Transform* place, int id = -1);
    // The presentation's opening: false (ignored) while one runs; else busy, the repeat button
    // hidden, the megaphone shown and the touch input off.
    bool OpenPresentation();
    // The round's task line after 1 s, or, after the last round, the goodbye.
    void NextRoundOrGoodbye(int items, FollowUp afterLine);
    void Log(const std::string& text) const;

private:
    engine::Routine AfterLine(FollowUp callback);
    const char* _logName;
};

} // namespace GameContents::PresentedLessonKit

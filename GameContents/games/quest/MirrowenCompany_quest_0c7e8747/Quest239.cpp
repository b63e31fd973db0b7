/*
 * Carries two tasks from start event to finish event. For the number code, both rows are dealt in
 * Start, the buttons open some seconds after the start event, and a finished first table leads on
 * to the second, which ends the task. The flying machine counts the parts taken and after the
 * third chains two delayed calls, Finish and FinishQuest. Hints and sound stops go out through
 * Events236 along the way.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest239.h"

#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using E = Events236;
using Quests::PlayOnce;

// --- number code

void Quest_1_239_Controller::Start()
{
    E::OnTask_1_Start236.AddListener(this, &Quest_1_239_Controller::ActivateButtons);
    DealRow(numbers, slots, nums);
    if (!nums.empty()) E::OnHelp238Task_1_color.Invoke(nums[0]);
    DealRow(numbers2, slots2, nums2);
    ListenButtons();
    SetAll(false);
}

void Quest_1_239_Controller::OnDestroy()
{
    E::OnTask_1_Start236.RemoveListener(this, &Quest_1_239_Controller::ActivateButtons);
}

void Quest_1_239_Controller::ActivateButtons()
{
    // Keeps a second start event during the wait from starting another routine: events at 0 and 3
    // seconds still open the buttons once, at 7.
    if (_live) return;
    _live = true;
    StartRoutine(Live());
}

engine::Routine Quest_1_239_Controller::Live()
{
    co_await engine::WaitForSeconds{kLive};
    E::OnTask_1_Start236.RemoveListener(this, &Quest_1_239_Controller::ActivateButtons);
    SetAll(true);
}

void Quest_1_239_Controller::CheckNum(int table, int k)
{
    E::OnHelp236Restart.Invoke();
    Check(table, k, "Quest_1_239_Controller", "number");
}

void Quest_1_239_Controller::Right(int table, engine::Button* button)
{
    auto t = Of(table);
    E::OnHelp236Task_1.Invoke();
    MarkPressed(button);
    // t.index is a pointer, so the step below advances the table's own place. With the row 3, 1,
    // 4, 2, a right press at index 0 makes it 1 and announces 1; at index 3 the table is done and
    // the index stays 3.
    if (*t.index == kRow - 1) {
        TableDone(table);
        return;
    }
    ++*t.index;
    PlayOnce(audioSource, yep);
    E::OnHelp238Task_1_color.Invoke((*t.row)[size_t(*t.index)]);
}

void Quest_1_239_Controller::Wrong(int table)
{
    auto t = Of(table);
    *t.index = 0;
    PlayOnce(audioSource, nope);
    // The table starts over from its first number, or announces 0 if the row is empty. Table 1
    // announces it before the pictures are reset, table 0 after.
    const int first = t.row->empty() ? 0 : (*t.row)[0];
    if (table == 1) E::OnHelp238Task_1_color.Invoke(first);
    ResetPictures(t);
    if (table == 0) E::OnHelp238Task_1_color.Invoke(first);
    Unlock(t);
}

void Quest_1_239_Controller::TableDone(int table)
{
    PlayOnce(audioSource, finish);
    E::OnHelp236Stop.Invoke();
    if (table == 0) {
        E::OnHelp236Restart.Invoke();
        MoveTables(kTableMove, true, [this] { SecondTable(); });
        return;
    }
    // Lets the closing move, and with it the end events, start only once.
    if (_done) return;
    _done = true;
    MoveTables(kTableMove, false, [this] {
        E::OnHelp236Task_1_finish.Invoke();
        E::OnTask_1_Finish236.Invoke();
        E::OnStopSound236.Invoke();
        PlayOnce(audioSource, cool);
    });
}

void Quest_1_239_Controller::SecondTable()
{
    E::OnHelp236Task_11.Invoke();
    // Start announced only the first row, so the second row's number goes out here; the range test
    // skips an empty row.
    if (index2 >= 0 && index2 < int(nums2.size())) E::OnHelp238Task_1_color.Invoke(nums2[size_t(index2)]);
    StartRoutine(SecondHint());
}

engine::Routine Quest_1_239_Controller::SecondHint()
{
    co_await engine::WaitForSeconds{kSecondHint};
    E::OnHelp236Task_1.Invoke();
}

// --- flying machine

Quest_2_239_Controller::Quest_2_239_Controller()
{
    // The delayed Invoke calls in Check and Finish use these names, so the strings must match.
    RegisterMethod("Finish", [this] { Finish(); });
    RegisterMethod("FinishQuest", [this] { FinishQuest(); });
}

void Quest_2_239_Controller::OnDestroy()
{
    Quests::Listen(&E::OnTask_2_Start236, this, &Quest_2_239_Controller::Unlock, false);
    DropParts();
}

void Quest_2_239_Controller::Part(const engine::Ref<engine::Button>& button, const engine::AudioClipPtr& clip,
                                  const std::string& anim, int track, int number)
{
    // A part that is refused causes no sound, animation, event or count.
    if (!TakePart(button.Get())) return;
    E::OnHelp236Restart.Invoke();
    PlayOnce(audioSource, clip);
    Quests::Animate(rigVisual, track, anim, false);
    E::OnHelp236Task_3_Breack.Invoke(number);
    E::OnHelp236Task_2.Invoke();
    Check();
}

void Quest_2_239_Controller::Check()
{
    PlayOnce(audioSource, tap);
    // check is 0, 1, then 2 as the three parts arrive, so the third one passes this test without
    // being counted.
    if (check > 1) {
        if (_closed) return;
        _closed = true;
        E::OnHelp236Task_2_fin.Invoke();
        E::OnHelp236Stop.Invoke();
        E::OnStopSound236.Invoke();
        Invoke("Finish", kFlyDelay);
        return;
    }
    ++check;
}

void Quest_2_239_Controller::Finish()
{
    PlayOnce(audioSource, fly);
    Quests::Animate(rigVisual, 3, flyAnim, false);
    // Comes 6 seconds after the flight starts, so the end event follows the third part by 8
    // seconds.
    Invoke("FinishQuest", kFinishDelay);
}

void Quest_2_239_Controller::FinishQuest()
{
    PlayOnce(audioSource, cool);
    E::OnTask_2_Finish236.Invoke();
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747

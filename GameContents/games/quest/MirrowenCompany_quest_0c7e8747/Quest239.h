/*
 * Declares the controllers of two tasks, a number code built on NumberTables and a flying machine
 * built on MachineParts. The bases supply the tables and the parts, and the controllers fill in
 * their virtual methods: Pressed, Right and Wrong for the code, Valve, Wing and Sail for the
 * machine. Start events of Events236 set both going, and their ends are reported there too.
 */
#pragma once
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/MachineParts.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/NumberTables.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// The number code: two tables, one after the other, each a row of four numbers in random order
// to press on four buttons in the row's order.
class Quest_1_239_Controller : public NumberTables {
public:
    static constexpr float kLive = 7.0f;
    static constexpr float kTableMove = 2.0f;
    static constexpr float kSecondHint = 8.0f;
    // Right takes index kRow - 1, that is 3, as the last place, so a dealt row must hold at least
    // four numbers.
    static constexpr int kRow = 4;

    engine::Ref<engine::Button> but_1, but_2, but_3, but_4;

    template <class V>
    void Fields(V& v)
    {
        // The names not declared in this class, such as papa1, numbers, slots and the second
        // table's but_01 to but_04, are inherited from NumberTables. _live and _done are left out
        // and start false.
        v("audioSource", audioSource)("yep", yep)("nope", nope)("finish", finish)("cool", cool)("but_1", but_1)(
            "but_2", but_2)("but_3", but_3)("but_4", but_4)("papa1", papa1)("numbers", numbers)("slots", slots)(
            "but_01", but_01)("but_02", but_02)("but_03", but_03)("but_04", but_04)("papa2", papa2)(
            "numbers2", numbers2)("slots2", slots2)("preset", preset)("reset", reset);
    }

    void ActivateButtons();
    // A press on the button of number k of a table (0 the first, 1 the second).
    void CheckNum(int table, int k);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Button*> FirstButtons() override { return {but_1.Get(), but_2.Get(), but_3.Get(), but_4.Get()}; }
    // Leads the base's press into CheckNum, so OnHelp236Restart is raised before the press is
    // judged, right or wrong.
    void Pressed(int table, int k) override { CheckNum(table, k); }
    void Right(int table, engine::Button* button) override;
    void Wrong(int table) override;
    void TableDone(int table);
    void SecondTable();
    engine::Routine Live();
    engine::Routine SecondHint();
    // Nothing sets _live or _done back to false, so a controller object opens its buttons and
    // closes its task only once.
    bool _live = false;
    bool _done = false;
};

// The flying machine: its valve, wing and sail are tapped in any order, each once; then it flies.
class Quest_2_239_Controller : public MachineParts {
public:
    Quest_2_239_Controller();

    static constexpr float kFlyDelay = 2.0f;
    static constexpr float kFinishDelay = 6.0f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tap, fly, cool, lamp, bag, ballon;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string valveAnim, wingAnim, sailAnim, flyAnim;
    // Goes up to 2 and no further: the third part finds 2 and ends the task instead of adding to
    // it.
    int check = 0;

    template <class V>
    void Fields(V& v)
    {
        v("valve", valve)("wing", wing)("sail", sail)("audioSource", audioSource)("tap", tap)("fly", fly)(
            "cool", cool)("lamp", lamp)("bag", bag)("ballon", ballon)("rigVisual", rigVisual)("valveAnim", valveAnim)(
            "wingAnim", wingAnim)("sailAnim", sailAnim)("flyAnim", flyAnim);
    }

    // Tracks 0, 1 and 2 keep the three parts' animations apart, which lets them overlap in any
    // order, and track 3 is used for the flight. The last argument is the number sent with
    // OnHelp236Task_3_Breack.
    void Valve() override { Part(valve, lamp, valveAnim, 0, 2); }
    void Wing() override { Part(wing, bag, wingAnim, 1, 0); }
    void Sail() override { Part(sail, ballon, sailAnim, 2, 1); }
    void Finish();
    void FinishQuest();

protected:
    void OnEnable() override { Quests::Listen(&Events236::OnTask_2_Start236, this, &Quest_2_239_Controller::Unlock, true); }
    void OnDisable() override { Quests::Listen(&Events236::OnTask_2_Start236, this, &Quest_2_239_Controller::Unlock, false); }
    void OnDestroy() override;

private:
    void Part(const engine::Ref<engine::Button>& button, const engine::AudioClipPtr& clip, const std::string& anim,
              int track, int number);
    void Check();
    bool _closed = false;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747

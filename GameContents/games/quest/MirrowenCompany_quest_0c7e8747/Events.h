/*
 * Holds the two sets of channels through which the dragon scenes' controllers, hints, buttons and
 * clouds reach each other without keeping references. A task runs through them in order: the
 * dragon's arrival raises the start, the start plays the voice, the voice is followed by the hint
 * request, and the finish sends the dragon on or plays the end voice. As inline statics they are
 * one object each for the whole program and outlive a scene, so a listener must be taken off when
 * its owner goes.
 */
#pragma once
#include "GameContents/kits/quests/Registration.h"

#include <vector>

namespace engine {
class SceneObject;
// A declaration is enough here, since `OnHelpTask_1_Start` passes just a pointer.
class Transform;
}

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using Quests::Registration;
// Declared without its definition because `OnTask_3_Eat` hands over a pointer and the bus does not
// look inside.
class Item_q3;

// The bus of the first dragon quest, and of every dragon scene's start and landscape scroll.
// Made once in this order and kept for the app's life, across scenes.
struct Events {
    // The later games' controllers raise this one too, so the clouds listen on a single bus for
    // all the dragon scenes.
    static inline Registration<> OnGameStart;
    static inline Registration<> OnGameOver;
    static inline Registration<> OnScrollMove;
    static inline Registration<> OnNextPath;
    static inline Registration<> OnRepit;
    static inline Registration<> OnStopSound;
    // Raised when the intro has fallen silent. It walks the dragon and shuts the megaphone; the
    // task itself begins with the next channel, on arrival.
    static inline Registration<> OnTask_1_Go;
    static inline Registration<> OnTask_1_Start;
    static inline Registration<float> OnTask_1_ClickPositionX;
    static inline Registration<> OnTask_1_UpPointerColumn;
    static inline Registration<> OnTask_1_ColumnDown;
    static inline Registration<> OnTask_1_Finish;
    static inline Registration<> OnTask_2_Start;
    static inline Registration<> OnTask_2_Change;
    // Retires the hint of the second task's first half. It is not among the dragon's walks, so the
    // dragon stays where it is.
    static inline Registration<> OnTask_21_Finish;
    // The second task as a whole ends here: the dragon walks on and the megaphone shuts.
    static inline Registration<> OnTask_22_Finish;
    static inline Registration<> OnTask_3_Start;
    static inline Registration<> OnTask_3_Apple_Spawn;
    static inline Registration<Item_q3*> OnTask_3_Eat;
    static inline Registration<> OnTask_3_Nope;
    // Plays the end voice and shuts the megaphone. The dragon does not walk on it.
    static inline Registration<> OnTask_3_Finish;
    static inline Registration<> OnHelpTask_1;
    static inline Registration<> OnHelpTask_21;
    static inline Registration<> OnHelpTask_22;
    static inline Registration<> OnHelpTask_3;
    static inline Registration<> OnHelpStart;
    static inline Registration<> OnHelpStop;
    static inline Registration<> OnHelpRestart;
    // A countdown running at this moment ends without showing the finger.
    static inline Registration<> OnHelpPauseOn;
    static inline Registration<> OnHelpPauseOff;

    // The channels without an argument, in declaration order.
    static std::vector<Registration<>*> Plain()
    {
        // Two channels are absent, the ones carrying a float and an `Item_q3*`: their types differ
        // from `Registration<>`, so their addresses cannot go in this list. The list is kept by
        // hand, so a new channel without an argument has to be added here as well.
        return {&OnGameStart, &OnGameOver, &OnScrollMove, &OnNextPath, &OnRepit, &OnStopSound, &OnTask_1_Go,
                &OnTask_1_Start, &OnTask_1_UpPointerColumn, &OnTask_1_ColumnDown, &OnTask_1_Finish,
                &OnTask_2_Start, &OnTask_2_Change, &OnTask_21_Finish, &OnTask_22_Finish, &OnTask_3_Start,
                &OnTask_3_Apple_Spawn, &OnTask_3_Nope, &OnTask_3_Finish, &OnHelpTask_1, &OnHelpTask_21,
                &OnHelpTask_22, &OnHelpTask_3, &OnHelpStart, &OnHelpStop, &OnHelpRestart, &OnHelpPauseOn,
                &OnHelpPauseOff};
    }
};

// The bus of the later dragon quests, made once in this order and kept across scenes. Its own
// scroll channel is never raised: the dragons scroll through `Events::OnScrollMove`.
struct Events236 {
    static inline Registration<> OnGameStart236;
    static inline Registration<> OnGameOver236;
    static inline Registration<> OnScrollMove;
    static inline Registration<> OnNextPath236;
    static inline Registration<> OnRepit236;
    static inline Registration<> OnStopSound236;
    static inline Registration<> OnQuest_1_Home;
    static inline Registration<> OnTask_1_Go236;
    static inline Registration<> OnTask_1_Start236;
    static inline Registration<> OnTask_1_Finish236;
    static inline Registration<> OnTask_2_Start236;
    static inline Registration<> OnQuest_2_Home;
    static inline Registration<> OnQuest_3_Home;
    static inline Registration<> OnTask_2_Finish236;
    static inline Registration<> OnTask_3_Start236;
    // Brings the end voice in the games with three tasks; with four tasks `OnTask_4_Finish239`
    // does that.
    static inline Registration<> OnTask_3_Finish236;
    static inline Registration<> OnTask_4_Start239;
    static inline Registration<> OnTask_4_Finish239;
    static inline Registration<> OnHelp236Task_1;
    static inline Registration<> OnHelp236Task_11;
    static inline Registration<> OnHelp236Task_12;
    static inline Registration<> OnHelp236Task_13;
    static inline Registration<> OnHelp236Task_14;
    static inline Registration<> OnHelp236Task_15;
    // Shared by two scenes: `Help238Controller` takes the value as an index into its colour
    // targets, and `Help239Controller` listens to it for its numbers.
    static inline Registration<int> OnHelp238Task_1_color;
    static inline Registration<engine::Transform*, int, bool> OnHelpTask_1_Start;
    static inline Registration<> OnHelp236Task_1_finish;
    static inline Registration<> OnHelp236Task_11_finish;
    static inline Registration<> OnHelp236Task_12_finish;
    static inline Registration<> OnHelp236Task_13_finish;
    static inline Registration<> OnHelp236Task_14_finish;
    static inline Registration<> OnHelp236Task_15_finish;
    static inline Registration<> OnHelp236Task_2;
    static inline Registration<int> OnHelp236Task_2_ball;
    static inline Registration<> OnHelp236Task_2_fin;
    static inline Registration<> OnHelp236Task_3;
    static inline Registration<> OnHelp239Task_3;
    static inline Registration<> OnHelp237Task_3;
    // Heard as the end of the third task's hints by both `Help237Controller` and
    // `Help238Controller`.
    static inline Registration<> OnHelp237Task_3_fin;
    // The listener decides what the number means: a card to strike off in `Help238Controller`, a
    // strip in `Help237Controller`, a machine part from 0 to 2 in `Help236Controller`.
    static inline Registration<int> OnHelp236Task_3_Breack;
    static inline Registration<int> OnHelp236Task_3_False;
    static inline Registration<int> OnHelp238Task_3_Two;
    static inline Registration<int> OnHelp238Task_3_One;
    static inline Registration<int> OnHelp238Task_3_TwoAdd;
    static inline Registration<int> OnHelp238Task_3_OneAdd;
    static inline Registration<> OnHelp236Start;
    static inline Registration<> OnHelp236Stop;
    static inline Registration<> OnHelp236Restart;
    static inline Registration<> OnHelp236PauseOn;
    static inline Registration<> OnHelp236PauseOff;

    // The channels without an argument, in declaration order.
    static std::vector<Registration<>*> Plain()
    {
        // The nine channels with arguments are left out because their types do not fit a list of
        // `Registration<>*`.
        return {&OnGameStart236, &OnGameOver236, &OnScrollMove, &OnNextPath236, &OnRepit236, &OnStopSound236,
                &OnQuest_1_Home, &OnTask_1_Go236, &OnTask_1_Start236, &OnTask_1_Finish236, &OnTask_2_Start236,
                &OnQuest_2_Home, &OnQuest_3_Home, &OnTask_2_Finish236, &OnTask_3_Start236, &OnTask_3_Finish236,
                &OnTask_4_Start239, &OnTask_4_Finish239, &OnHelp236Task_1, &OnHelp236Task_11, &OnHelp236Task_12,
                &OnHelp236Task_13, &OnHelp236Task_14, &OnHelp236Task_15, &OnHelp236Task_1_finish,
                &OnHelp236Task_11_finish, &OnHelp236Task_12_finish, &OnHelp236Task_13_finish,
                &OnHelp236Task_14_finish, &OnHelp236Task_15_finish, &OnHelp236Task_2, &OnHelp236Task_2_fin,
                &OnHelp236Task_3, &OnHelp239Task_3, &OnHelp237Task_3, &OnHelp237Task_3_fin, &OnHelp236Start,
                &OnHelp236Stop, &OnHelp236Restart, &OnHelp236PauseOn, &OnHelp236PauseOff};
    }
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747

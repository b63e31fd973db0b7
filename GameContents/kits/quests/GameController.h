#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameContents::Quests {

class Megafon;

// The quest's voices: the intro, the task voices with their hints scheduled after them, the
// replay on the repeat press, and the voice state mirrored to the shell in every frame.
class GameController : public WiredPiece {
public:
    explicit GameController(PonyQuestProfilePtr profile);

    engine::Ref<Megafon> _megafonScript;
    engine::AudioClipPtr into, task_1_1, task_2_1, task_3_1, task_3_2, task_3_3, task_3_4, end;
    // The fourth station's voices, for a profile whose table names them.
    engine::AudioClipPtr task_4_1, task_4_2, task_4_3;
    engine::Ref<engine::AudioSource> audioSource;
    int check = 0;
    bool repit = false;

    template <class V>
    void Fields(V& v)
    {
        v("_megafonScript", _megafonScript)("into", into)("task_1_1", task_1_1)("task_2_1", task_2_1)(
            "task_3_1", task_3_1)("task_3_2", task_3_2)("task_3_3", task_3_3)("task_3_4", task_3_4)("end", end)("audioSource", audioSource)(
            "task_4_1", task_4_1)("task_4_2", task_4_2)("task_4_3", task_4_3);
    }

    void FirstSoundCheck();
    void SoundCheck(int track);
    void Repit() { SoundCheck(check); }
    void Task2() { SoundCheck(1); }
    void Task31() { SoundCheck(2); }
    void Task32() { SoundCheck(3); }
    void Task33() { SoundCheck(4); }
    void Task34() { SoundCheck(5); }
    void Task41() { SoundCheck(5); }
    void Task42() { SoundCheck(6); }
    void Task43() { SoundCheck(7); }
    void StopSound1(engine::Transform*) { StopSound(); }
    void TaskEnd();
    void StopSound();
    void PlaySound();
    void BeeSound();
    // Raises the hint of the task voice numbered `index` (from 0).
    void Help(int index);
    void MegafonView();

    const engine::AudioClipPtr& Clip(VoiceClip clip) const;

protected:
    void Start() override;
    void Update() override { MegafonView(); }

private:
    void Wire(bool on) override;
    bool VoicePlaying() const;

    PonyQuestProfilePtr _profile;
};

} // namespace GameContents::Quests

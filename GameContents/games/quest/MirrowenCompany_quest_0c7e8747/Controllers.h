#pragma once
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// What a dragon scene's voice controller hears and asks for: the task starts that play the task
// voices, the channel of the end voice, the hint request after each task voice, and whether the
// idle countdown is restarted before it.
struct DragonVoiceForm {
    std::vector<Registration<>*> starts;
    Registration<>* endVoice = nullptr;
    std::vector<Registration<>*> hints;
    bool restartsHints = true;
    // The bus the controller talks on: the first game's own, or the later games'.
    Registration<>* go = &Events236::OnTask_1_Go236;
    Registration<>* repit = &Events236::OnRepit236;
    Registration<>* stopSound = &Events236::OnStopSound236;
    Registration<>* helpRestart = &Events236::OnHelp236Restart;
    Registration<>* helpStart = &Events236::OnHelp236Start;
};

// The voices of a dragon scene: the intro, which sends the dragon off once it has ended, a voice
// per task start that asks for its task's hint when it has played, and the end voice. The icon
// `megafon` shows while a voice plays.
class Game236Controller : public Quests::WiredPiece {
public:
    Game236Controller();

    engine::Ref<engine::SceneObject> megafon;
    engine::AudioClipPtr into, task_1_1, task_2_1, task_3_1, task_4_1, end;
    engine::Ref<engine::AudioSource> audioSource;
    int check = 0;
    bool repit = false;

    template <class V>
    void Fields(V& v)
    {
        v("megafon", megafon)("into", into)("task_1_1", task_1_1)("task_2_1", task_2_1)("task_3_1", task_3_1)(
            "task_4_1", task_4_1)("end", end)("audioSource", audioSource);
    }

    void Task1() { SoundCheck(0); }
    void Task2() { SoundCheck(1); }
    void Task3() { SoundCheck(2); }
    void Task4() { SoundCheck(3); }
    void TaskEnd() { SoundCheck(int(_form.starts.size())); }
    void Repit() { SoundCheck(check); }
    void StopSound();
    // Voice k < the number of tasks is task k + 1's, the next one the end voice.
    void SoundCheck(int voice);

protected:
    explicit Game236Controller(DragonVoiceForm form);
    void Start() override;
    void Update() override;

private:
    void Wire(bool on) override;
    void Help(size_t task);
    engine::AudioClipPtr Voice(int voice) const;
    DragonVoiceForm _form;
};

// The game controller of the first dragon quest, on its own bus.
class Game235Controller : public Game236Controller {
public:
    Game235Controller();
};

// The game controller of the dragon quest whose third task is the colour holes.
class Game237Controller : public Game236Controller {
public:
    Game237Controller();
};

// The game controller of the dragon quest with four tasks: its hint requests come without a
// restart, and the fourth task's voice asks for none.
class Game239Controller : public Game236Controller {
public:
    Game239Controller();
};

// What a dragon hears and raises: its walks, its arrivals (a null arrival raises nothing), its
// cheer, and the hint channels a press stops and, once it has played, starts again (the first
// game's dragon has none).
struct DragonForm {
    std::vector<Registration<>*> walks;
    std::vector<Registration<>*> arrivals;
    Registration<>* gameOver = nullptr;
    Registration<>* pressStop = nullptr;
    Registration<>* pressStart = nullptr;
};

// The walking dragon: it walks to its task position at the intro's end and at each task finish,
// scrolling the landscape as it goes, and on arrival starts the next task.
class Dragon236Controller : public Quests::WiredPiece, public engine::IPointerClickHandler {
public:
    Dragon236Controller();

    static constexpr float kIdleAfterClick = 1.3f;
    static constexpr float kClickPause = 1.7f;

    engine::Ref<engine::Transform> dragon;
    float speed = 1;
    engine::Ref<engine::Transform> taskPosition;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation, walkAnimation, happy, stars, click;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr yeah;
    int check = 0;
    bool isClicked = false;
    bool isMove = false;

    template <class V>
    void Fields(V& v)
    {
        v("dragon", dragon)("speed", speed)("taskPosition", taskPosition)("rigVisual", rigVisual)(
            "idleAnimation", idleAnimation)("walkAnimation", walkAnimation)("happy", happy)("stars", stars)(
            "click", click)("audioSource", audioSource)("yeah", yeah);
    }

    void Move();
    void GameOver();
    void ClickDragon();
    void OnPointerClick(engine::PointerEventData&) override { ClickDragon(); }

protected:
    explicit Dragon236Controller(DragonForm form);
    void Start() override;

private:
    void Wire(bool on) override;
    void Arrived();
    void ClickEnd();
    DragonForm _form;
};

// The dragon of the first quest, on its own bus: three stations, and a press that only plays.
class Dragon235Controller : public Dragon236Controller {
public:
    Dragon235Controller();
};

// The megaphone button of the dragon quests: a press replays the task voice; the button shuts at
// the channels of its form and opens at each task start. Each game's bus is a form.
class MegaphoneButton : public Quests::WiredPiece {
public:
    struct Form {
        std::vector<Registration<>*> hides, opens;
        // Raised in turn by a press.
        std::vector<Registration<>*> presses;
    };

    engine::Ref<engine::Button> button;

    void Click();
    void Hide() { Set(false); }
    void Open() { Set(true); }

protected:
    explicit MegaphoneButton(Form form) : _form(std::move(form)) {}

    void OnDestroy() override;
    void Start() override;

private:
    void Wire(bool on) override;
    void Set(bool open);
    Form _form;
    bool _bound = false;
};

// The later dragon quests' megaphone: shut while the dragon walks and during the last voice.
class Magafon236 : public MegaphoneButton {
public:
    Magafon236();
};

// The first dragon quest's megaphone, on its own bus.
class Megafon : public MegaphoneButton {
public:
    Megafon();
};

// A cloud crossing the sky from the game's start for as long as the scene lives, coming back at
// its start point a little higher or lower each time.
class CloudController : public Quests::WiredPiece {
public:
    CloudController();

    static constexpr float kDrift = 1.5f;

    engine::Ref<engine::RectTransform> startPoint, finishPoint;
    float speed = 10;
    float offset = 0;
    engine::Ref<engine::RectTransform> rectTransform;

    template <class V>
    void Fields(V& v)
    {
        v("startPoint", startPoint)("finishPoint", finishPoint)("speed", speed)("offset", offset);
    }

    void FlyClouds() { Invoke("Fly", offset); }
    void Fly();
    void Reset();

protected:
    void Start() override;

private:
    void Wire(bool on) override;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747

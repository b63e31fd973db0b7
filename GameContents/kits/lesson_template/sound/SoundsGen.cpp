/*
 * Picks clips from a lesson's voice and effect pools by position, at random, by praise word or by
 * spoken number. The SoundLists helpers do the shared work, and the asset's methods choose the
 * pool and pass a name for the log. A failed lookup logs an error and returns a null clip, so
 * callers must accept null. Shuffles, the last cheer drawn and the jump turn change the asset
 * itself, so everyone sharing it sees the effect.
 */
#include "GameContents/kits/lesson_template/sound/SoundsGen.h"

#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <string>

namespace GameContents::LessonTemplate {

namespace SoundLists {

engine::AudioClipPtr Wrapped(const ClipList& pool, int index, std::string_view poolName)
{
    // The check comes first because an empty pool has no position to wrap to.
    if (pool.empty()) {
        engine::Log::Error("Sounds: the pool " + std::string(poolName) + " is empty");
        return nullptr;
    }
    return pool[std::size_t(ExtensionMethods::GetCyclicIndex(index, int(pool.size())))];
}

engine::AudioClipPtr Random(const ClipList& pool, std::string_view poolName)
{
    if (pool.empty()) {
        engine::Log::Error("Sounds: the pool " + std::string(poolName) + " is empty");
        return nullptr;
    }
    // The size is passed as the upper bound, so the draw relies on Range leaving that bound out.
    return pool[std::size_t(engine::Random::Range(0, int(pool.size())))];
}

engine::AudioClipPtr ByEmotion(const std::vector<SoundToEmotion>& entries, EmotionSoundType est)
{
    // The first match wins, so later entries with the same word are not reached; a matching entry
    // whose clip is null returns null without a log line.
    for (const auto& e : entries)
        if (e.Est == est) return e.clip;
    engine::Log::Error("Sounds: no clip for the praise word " + std::to_string(int(est)));
    return nullptr;
}

} // namespace SoundLists

engine::AudioClipPtr SoundsGen::StarSound(int index) const
{
    if (index >= 0 && index < int(StarSounds.size())) return StarSounds[std::size_t(index)];
    engine::Log::Error("Sounds: no star sound " + std::to_string(index));
    return nullptr;
}

engine::AudioClipPtr SoundsGen::GetIntroSoundIndexNoRange(int index) const
{
    return SoundLists::Wrapped(_introSounds, index, "_introSounds");
}
engine::AudioClipPtr SoundsGen::GetTaskSounIndexNoRange(int index) const
{
    return SoundLists::Wrapped(_taskSounds, index, "_taskSounds");
}
engine::AudioClipPtr SoundsGen::GetOutroSoundIndexNoRange(int index) const
{
    return SoundLists::Wrapped(_outroSounds, index, "_outroSounds");
}
void SoundsGen::ShuffleIntroSounds() { ExtensionMethods::Shuffle(_introSounds); }
void SoundsGen::ShuffleTaskSounds() { ExtensionMethods::Shuffle(_taskSounds); }
void SoundsGen::ShuffleOutroSounds() { ExtensionMethods::Shuffle(_outroSounds); }
// The pools are reordered in place, so an index passed to the IndexNoRange getters may give
// another clip afterwards.
void SoundsGen::ShuffleSounds()
{
    ShuffleIntroSounds();
    ShuffleTaskSounds();
    ShuffleOutroSounds();
}

engine::AudioClipPtr SoundsGen::GetRandomIntroStart(SignType st) const
{
    // The pool is drawn first and the clip second, so clips are not equally likely across pools.
    // For Plus with ten universal clips and two for adding, each universal one has a chance of
    // 1/20 and each adding one 1/4.
    std::vector<const ClipList*> pools{&_introStartUni};
    if (st == SignType::Minus) pools.push_back(&_introStartSub);
    if (st == SignType::Plus) pools.push_back(&_introStartAdd);
    const auto* pool = pools[std::size_t(engine::Random::Range(0, int(pools.size())))];
    return SoundLists::Random(*pool, "of the introductions");
}

engine::AudioClipPtr SoundsGen::GetRandomTaskSound(SignType st, bool forEqualSign) const
{
    // For the equal sign the result pool is the sole candidate, whatever `st` is. Otherwise empty
    // pools are left out before the draw, so a sign without voices of its own falls back on the
    // universal ones.
    std::vector<const ClipList*> pools;
    if (!forEqualSign && !_taskUni.empty()) pools.push_back(&_taskUni);
    if (st == SignType::Minus && !forEqualSign && !_taskSub.empty()) pools.push_back(&_taskSub);
    if (st == SignType::Plus && !forEqualSign && !_taskAdd.empty()) pools.push_back(&_taskAdd);
    if (forEqualSign) pools.push_back(&_taskResult);
    if (pools.empty()) {
        engine::Log::Error("Sounds: no task voice fits the sign");
        return nullptr;
    }
    const auto* pool = pools[std::size_t(engine::Random::Range(0, int(pools.size())))];
    return SoundLists::Random(*pool, "of the task voices");
}

engine::AudioClipPtr SoundsGen::GetRandomFinishSound() const { return SoundLists::Random(_outroSounds, "_outroSounds"); }
engine::AudioClipPtr SoundsGen::GetRandomEmotion() const
{
    if (_emotions.empty()) return SoundLists::Random(_emotionSounds, "_emotionSounds");
    // Redrawing until the index differs would never end with one clip: it is the only choice.
    if (_emotions.size() == 1) {
        _prevEmotionIndex = 0;
        return _emotions.front();
    }
    // Starting from the previous index makes the loop draw at least once. At first that index is
    // -1, which no draw can return, so any clip may come; with two clips the calls then simply
    // alternate.
    int index = _prevEmotionIndex;
    while (index == _prevEmotionIndex) index = engine::Random::Range(0, int(_emotions.size()));
    _prevEmotionIndex = index;
    return _emotions[std::size_t(index)];
}

engine::AudioClipPtr SoundsGen::GetRandomEmotionOrCompliment() const
{
    return SoundLists::Random(_emotionSoundsList, "_emotionSoundsList");
}

void SoundsGen::RemoveNullsFromLists()
{
    // Erasing moves later clips forward. The number, star and ball touch lists are not included:
    // there a position stands for a number, star or step, and closing a gap would shift the rest.
    for (ClipList* list : {&_introStartUni, &_introStartSub, &_introStartAdd, &_introMiddleUni, &_introMiddleSub,
                           &_introMidAdd, &_taskUni, &_taskResult, &_taskSub, &_taskAdd, &_outroSounds})
        std::erase(*list, nullptr);
}

engine::AudioClipPtr SoundsGen::GetSoundByEmotion(EmotionSoundType est) const
{
    return SoundLists::ByEmotion(_soundsToEmotions, est);
}

engine::AudioClipPtr SoundsGen::GetNumberSound(int number) const
{
    // With the list starting at 1, number 5 reads entry 4; with it starting at 0, entry 5.
    const int index = number - _numberSoundsFrom;
    if (index < 0 || index >= int(_numberSounds.size())) {
        engine::Log::Error("Sounds: no spoken number " + std::to_string(number));
        return nullptr;
    }
    return _numberSounds[std::size_t(index)];
}

void SoundToEmotionCont::Shuffle() { ExtensionMethods::Shuffle(_soundsToEmotions); }

engine::AudioClipPtr SoundToEmotionCont::GetEmotionIndexNoRange(int index) const
{
    if (_soundsToEmotions.empty()) {
        engine::Log::Error("Sounds: the praise list is empty");
        return nullptr;
    }
    int count = int(_soundsToEmotions.size());
    int p = ExtensionMethods::GetCyclicIndex(index, count);
    // The step wraps too: in a list of four, a None at position 3 passes on to position 0.
    if (_soundsToEmotions[std::size_t(p)].Est == EmotionSoundType::None) p = ExtensionMethods::GetCyclicIndex(p + 1, count);
    return _soundsToEmotions[std::size_t(p)].clip;
}

engine::AudioClipPtr SoundToEmotionCont::GetSoundByEmotion(EmotionSoundType est) const
{
    return SoundLists::ByEmotion(_soundsToEmotions, est);
}

engine::AudioClipPtr SoundsGen::GetJumpSound()
{
    // The clip is taken before the turn advances, so the number goes 1, 2, 1: from 2, the sum 3
    // exceeds 2 and returns to 1.
    auto clip = _currentJumpSoundNumber == 1 ? jumpSound1 : jumpSound2;
    _currentJumpSoundNumber = _currentJumpSoundNumber + 1 > 2 ? 1 : _currentJumpSoundNumber + 1;
    return clip;
}

engine::AudioClipPtr SoundsGen::BallTouchSound(int step) const
{
    // Steps count from zero and do not wrap; the negative test must precede the cast to an
    // unsigned index.
    if (step < 0 || step >= int(ballTouchSounds.size())) {
        engine::Log::Error("Sounds: no ball touch sound for step " + std::to_string(step));
        return nullptr;
    }
    return ballTouchSounds[std::size_t(step)];
}

} // namespace GameContents::LessonTemplate

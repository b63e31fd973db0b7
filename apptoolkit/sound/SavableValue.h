/*
 * Holds one setting in memory and mirrors it to the preferences under a fixed key. The constructor
 * loads the stored text, decodes the Base64 and then the record, and falls back to the default,
 * writing it at once, if the key is missing or the text can't be read. Later changes go through
 * SetValue, which stores before it tells listeners.
 */
#pragma once
#include "apptoolkit/Base64.h"
#include "apptoolkit/sound/BoxedValueRecord.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <stdexcept>
#include <string>

namespace KernUtils::SoundManager::Audio {

// A bool or float setting that loads itself from the preferences when made and writes itself
// back (as Base64 of its boxed-value record) on every assignment.
template <class T>
class SavableValue {
public:
    SavableValue(std::string playerPrefsPath, T defaultValue)
        : _playerPrefsPath(std::move(playerPrefsPath)), _value(defaultValue), _prevValue(defaultValue)
    {
        if (_playerPrefsPath.empty()) throw std::invalid_argument("empty playerPrefsPath in savebleValue");
        Load(defaultValue);
    }

    const T& Value() const { return _value; }
    void SetValue(T value)
    {
        // Listeners run last, so they find the old value in PrevValue and the new one in Value.
        // Assigning an equal value saves and raises too.
        _prevValue = _value;
        _value = value;
        Save();
        _onChanged.Raise();
    }
    const T& PrevValue() const { return _prevValue; }
    engine::EventAccessor<> OnChanged() { return engine::EventAccessor<>(_onChanged); }
    const std::string& PlayerPrefsPath() const { return _playerPrefsPath; }

private:
    void Load(T defaultValue)
    {
        if (!engine::Preferences::HasKey(_playerPrefsPath)) {
            Save();
            return;
        }
        auto bytes = PelloMi::Base64Decode(engine::Preferences::GetString(_playerPrefsPath));
        std::optional<T> stored;
        if (bytes) {
            // The reader is chosen by T at compile time, so a float record under a bool setting
            // counts as unreadable.
            if constexpr (std::is_same_v<T, bool>) stored = ReadBoxedBool(*bytes);
            else stored = ReadBoxedFloat(*bytes);
        }
        if (stored) {
            _value = *stored;
            return;
        }
        // A damaged entry must not stop start-up: the default replaces it.
        engine::Log::Warning("SavableValue: stored value of " + _playerPrefsPath + " is unreadable, using the default");
        _value = defaultValue;
        Save();
    }
    void Save() { engine::Preferences::SetString(_playerPrefsPath, PelloMi::Base64Encode(WriteBoxed(_value))); }

    std::string _playerPrefsPath;
    T _value;
    // Equals the default until the first SetValue, even when Load found another value.
    T _prevValue;
    engine::Event<> _onChanged;
};

} // namespace KernUtils::SoundManager::Audio

#pragma once
#include "httx/Utils/Time.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Httx::Caches::Memory {

// One cached value with its time to live.
template <class T>
class Item {
public:
    Item(std::string key, T value, std::int32_t maxAge, std::int64_t createdAt)
        : _key(std::move(key)), _value(std::move(value)), _maxAge(maxAge), _createdAt(createdAt)
    {
    }
    Item(std::string key, T value, std::int32_t maxAge) : Item(std::move(key), std::move(value), maxAge, Utils::Time::UnixTime()) {}

    const std::string& Key() const { return _key; }
    const T& Value() const { return _value; }
    std::int32_t MaxAge() const { return _maxAge; }
    std::int64_t CreatedAt() const { return _createdAt; }
    // A time to live of 0 or less is expired at once.
    bool Expired() const { return Utils::Time::Since(_createdAt) >= _maxAge; }

private:
    std::string _key;
    T _value;
    std::int32_t _maxAge;
    std::int64_t _createdAt;
};

} // namespace Httx::Caches::Memory

/*
 * The contract for free-form events, from a bare message up to scene, category, subcategory and
 * game. All parameters are strings, so the number of arguments alone picks the overload and
 * swapped arguments still compile: keep to the declared order.
 */
#pragma once
#include <string>

namespace Velmora::Analytics {

class IEventsCustom {
public:
    virtual ~IEventsCustom() = default;
    virtual void LogEvent(const std::string& message) = 0;
    virtual void LogEvent(const std::string& nameEvent, const std::string& sceneID) = 0;
    virtual void LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& buttonID) = 0;
    virtual void LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& category,
                          const std::string& subcategory) = 0;
    virtual void LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& category,
                          const std::string& subcategory, const std::string& gameID) = 0;
};

} // namespace Velmora::Analytics

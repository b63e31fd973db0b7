#pragma once
#include "shell/accounts/onboarding/AgeRangeData.h"
#include "shell/catalogue/GameIconData.h"
#include "shell/catalogue/IDatabase.h"

#include "engine/di/Deps.h"

#include <string>
#include <vector>

namespace Velmora {

// The age ranges the onboarding offers, in display order.
class AgeRangeDatabaseScriptable final : public IDatabase<AgeRangeData> {
public:
    using Interfaces = engine::di::Contracts<IDatabase<AgeRangeData>>;

    std::vector<AgeRangeData> _data;
    const std::vector<AgeRangeData>& Values() const override { return _data; }

    template <class V>
    void Fields(V& v)
    {
        v("_data", _data);
    }
};

// The topics the onboarding offers, in display order.
class TopicsDatabaseScriptable final : public IDatabase<std::string> {
public:
    using Interfaces = engine::di::Contracts<IDatabase<std::string>>;

    std::vector<std::string> _data;
    const std::vector<std::string>& Values() const override { return _data; }

    template <class V>
    void Fields(V& v)
    {
        v("_data", _data);
    }
};

// The icons built into the app, by game id.
class GamesIconDatabaseScriptable final : public IDatabase<GameIconData> {
public:
    using Interfaces = engine::di::Contracts<IDatabase<GameIconData>>;

    std::vector<GameIconData> _data;
    const std::vector<GameIconData>& Values() const override { return _data; }
};

} // namespace Velmora

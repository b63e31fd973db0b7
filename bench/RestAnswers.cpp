// bench-deps: shell
// Reading a sign-in answer: the envelope, the account and its child profiles, each with a long
// record of completed games per room.
#include "shell/accounts/JsonCodec.h"
#include "shell/accounts/LoginRegisterResponse.h"

#include <benchmark/benchmark.h>

using namespace Velmora;

namespace {

// Builds one sign-in answer as JSON text and times reading it back in two ways, first with an
// untyped payload and then as the full account. The text is written once before the loop by the
// same codec that reads it, so the field names agree by construction. The games are then counted
// through each profile, which makes the loop visit the parsed lists.
std::string SignInAnswer(int profiles, int gamesPerProfile)
{
    LoginRegisterResponse data;
    data.uuid = "account-uuid";
    data.email = "parent@example.org";
    data.token = "token";
    data.settings = UserSettingsData{true, false};
    data.profiles.emplace();
    for (int p = 0; p < profiles; ++p) {
        Profile profile;
        profile.uuid = "profile-" + std::to_string(p);
        profile.name = "Child " + std::to_string(p);
        profile.birthdate = "05/14/2019";
        profile.avatar = "fox";
        profile.currentStoryId = 4;
        for (int s = 1; s <= 4; ++s) profile.stories.push_back(Story{s, 12});
        PackGamesMap packs;
        // Games are dealt round 40 packs: with 2000 games each pack holds 50, and games 0, 40 and
        // 80 all land in "pack_0".
        for (int g = 0; g < gamesPerProfile; ++g)
            packs["pack_" + std::to_string(g % 40)].push_back("game_" + std::to_string(g) + "_find_a_match");
        profile.SetPackGames(packs);
        data.profiles->push_back(std::move(profile));
    }
    GenericResponse<LoginRegisterResponse> envelope;
    envelope.data = std::move(data);
    return Json::Write(envelope);
}

void BM_ReadSignInAnswer(benchmark::State& state)
{
    const std::string answer = SignInAnswer(3, int(state.range(0)));
    for (auto _ : state) {
        auto untyped = Json::Read<GenericResponse<JsonObject>>(answer);
        auto envelope = Json::Read<GenericResponse<LoginRegisterResponse>>(answer);
        size_t games = 0;
        // Dereferenced without a check, which relies on SignInAnswer filling in the profiles even
        // when it is asked for none.
        for (const Profile& profile : *envelope.data->profiles)
            for (const auto& [room, list] : profile.PackGames()) games += list.size();
        benchmark::DoNotOptimize(untyped.status);
        benchmark::DoNotOptimize(games);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(answer.size()));
}
BENCHMARK(BM_ReadSignInAnswer)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

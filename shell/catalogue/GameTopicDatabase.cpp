/*
 * Lower-cases the requested id but not the map's keys, so a key must be stored in lower case to be
 * found.
 */
#include "shell/catalogue/GameTopicDatabase.h"

#include "shell/catalogue/CatalogueText.h"

namespace Velmora {

std::string GameTopicDatabase::TopicOf(const std::string& gameId) const
{
    auto found = gamesIdTopic.find(Catalogue::ToLower(gameId));
    return found == gamesIdTopic.end() ? std::string() : found->second;
}

} // namespace Velmora

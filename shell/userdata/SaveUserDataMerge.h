#pragma once
#include "shell/accounts/LocalData.h"
#include "shell/accounts/ProfileData.h"

namespace Velmora::SaveUserDataMerge {

// Another app on the same data folder may have written a save file since this one last did:
// `onDisk` is what the file holds now, `base` what this app last wrote (or read) there, and
// `mine` what it holds now. The result keeps what either changed since `base`: completed games
// and the completion record's games are added up (the record's lists keep repeats), story
// counts take the larger, and a value both changed takes this app's (the later writer's).
LocalData Merge(const LocalData& base, const LocalData& mine, const LocalData& onDisk);
ProfileData Merge(const ProfileData& base, const ProfileData& mine, const ProfileData& onDisk);

} // namespace Velmora::SaveUserDataMerge

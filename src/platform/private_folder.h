#pragma once

#include <string>

namespace glossator {

// Makes the folder and those above it that are missing (0700, this user's),
// then checks that no one else can reach into it: the folder must be this
// user's and not writable by group or others, and the one above it this
// user's or root's, writable by others only with the sticky bit (as /tmp).
// Throws PlatformError naming the folder and what is wrong with it.
void MakePrivateFolder(const std::string& path);

}  // namespace glossator

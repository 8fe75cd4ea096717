#pragma once
// stat(2) of a file the game reads again and again (templates, tables): the answer of the last
// call, while nothing changed in the file's folder or in an entry of a folder above it, as the
// kernel's folder watch (inotify) tells with one read for all files at once. A file written,
// moved, removed or given new times, or any folder on its path moved or removed, is looked at
// again. Without a watch (none left, no inotify) every call is a plain stat.
//
// Changes the kernel does not report are not seen until the file's folder changes: those made
// on a network file system by another machine, or through a shared mapping of the file.
#include <sys/stat.h>

#include <string>

namespace eng {

// True with the file's status, as ::stat gives it; false when stat fails.
bool WatchedStat(const std::string& path, struct stat& out);

}  // namespace eng

#ifndef TANGOCHO_TESTS_SITE_FILES_H_
#define TANGOCHO_TESTS_SITE_FILES_H_

#include <filesystem>
#include <map>
#include <string>

namespace tangocho_test {

// The regular files of a directory, by name, with their bytes.
using Site = std::map<std::string, std::string>;

// Every regular file directly in `dir` (links followed; directories,
// pipes and devices left out).
Site ReadSite(const std::filesystem::path& dir);

// Adds a test failure for every file of `dir` that is missing from
// `files`, absent from `dir` or different in a single byte.
void ExpectSite(const std::filesystem::path& dir, const Site& files);

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SITE_FILES_H_

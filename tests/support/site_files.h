#ifndef TANGOCHO_TESTS_SUPPORT_SITE_FILES_H_
#define TANGOCHO_TESTS_SUPPORT_SITE_FILES_H_

#include <filesystem>

#include "support/files.h"

namespace tangocho_test {

// Adds a test failure for every file of `dir` that is missing from
// `files`, absent from `dir` or different in a single byte.
void ExpectSite(const std::filesystem::path& dir, const Site& files);

// The same for a site read already (a folder of the memory disk).
void ExpectSite(const Site& site, const Site& files);

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_SITE_FILES_H_

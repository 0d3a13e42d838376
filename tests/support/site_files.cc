/*
 * Compares a site with the expected files by name in two passes, reporting every mismatch as a
 * non-fatal failure.
 */
#include "support/site_files.h"

#include <gtest/gtest.h>

namespace tangocho_test {

namespace fs = std::filesystem;

void ExpectSite(const fs::path& dir, const Site& files) {
  ExpectSite(ReadSite(dir), files);
}

void ExpectSite(const Site& site, const Site& files) {
  for (const auto& [name, bytes] : files) {
    auto found = site.find(name);
    if (found == site.end()) {
      ADD_FAILURE() << "missing " << name;
    } else {
      EXPECT_EQ(found->second, bytes) << "in " << name;
    }
  }
  // Names found only in `site` escape the loop above, which walks `files` alone.
  for (const auto& [name, bytes] : site) {
    EXPECT_TRUE(files.count(name)) << "unexpected file " << name;
  }
}

}  // namespace tangocho_test

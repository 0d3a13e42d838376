#ifndef TANGOCHO_CHECK_WARNING_COLLECTOR_H_
#define TANGOCHO_CHECK_WARNING_COLLECTOR_H_

#include <cstdint>
#include <string>
#include <vector>

#include "check/list_warnings.h"

namespace tangocho {

// Gathers warnings as the checks find them, in any order, and hands them
// out kind by kind, each kind in line order, keeping the first few of
// each kind and counting the rest.
class WarningCollector {
 public:
  void Add(WarningKind kind, uint32_t line, std::string text);
  // Everything added, sorted; the collector is empty afterwards.
  ListWarnings Take();

 private:
  std::vector<WarningGroup> groups_;
};

}  // namespace tangocho

#endif  // TANGOCHO_CHECK_WARNING_COLLECTOR_H_

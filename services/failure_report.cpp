/*
 * Passes on an outcome's exit code, first printing any failure.
 */
#include "services/failure_report.h"

#include <cstdio>

namespace vornula::services {

int report(const Outcome& outcome) {
  // The place, not the code, decides: null prints nothing.
  if (outcome.failure_place != nullptr)
    std::fprintf(stderr, "Runtime error %d at %s.\n", outcome.exit_code, outcome.failure_place);
  return outcome.exit_code;
}

}  // namespace vornula::services

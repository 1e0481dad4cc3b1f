/*
 * Runs the game on a transcript over standard input and output, and reports any failure on
 * standard error before handing back the exit code.
 */
#include "frontend.h"

#include <cstdio>
#include <unistd.h>

#include "transcript.h"

namespace vornula {

namespace {

int report(const Outcome& outcome) {
  if (outcome.failure_place != nullptr)
    std::fprintf(stderr, "Runtime error %d at %s.\n", outcome.exit_code, outcome.failure_place);
  return outcome.exit_code;
}

}  // namespace

int run_program(GameProgram program) {
  TranscriptPresenter transcript(STDIN_FILENO, STDOUT_FILENO);
  return report(run_game(transcript, program));
}

}  // namespace vornula

/*
 * Runs the program on a console of its own and turns GameEnd and ConsoleFailure into an exit code;
 * con.finish() follows either way.
 */
#include "console/run.h"

#include "console/game_end.h"

namespace vornula {

Outcome run_game(Backend& backend, GameProgram program, Language language) {
  Console con(backend, language);
  Outcome outcome;
  try {
    program(con);
  } catch (const GameEnd& end) {
    outcome.exit_code = end.exit_code;
  } catch (const ConsoleFailure& failure) {
    outcome.exit_code = failure.code;
    outcome.failure_place = failure.place;
  }
  try {
    con.finish();
  } catch (const ConsoleFailure& failure) {
    // The first failure is the one reported. After a normal GameEnd, a failure in finish replaces
    // the exit code too.
    if (outcome.failure_place == nullptr) {
      outcome.exit_code = failure.code;
      outcome.failure_place = failure.place;
    }
  }
  return outcome;
}

}  // namespace vornula

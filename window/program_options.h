// The options every program of the games answers before it starts:
// --help (a usage line naming the options) and --version.
#pragma once

namespace vornula {

// Answers `--help` or `--version` on standard output and returns 0; an
// unknown option or argument gets the usage line on standard error and 2;
// with no arguments it returns -1: the program goes on.
int answer_program_options(int argc, char** argv, const char* program, const char* version);

}  // namespace vornula

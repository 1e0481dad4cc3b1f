/*
 * Answers only a sole argument that matches exactly: a known option followed by anything else
 * falls through to the usage line and 2.
 */
#include "program_options.h"

#include <cstdio>
#include <cstring>

namespace vornula {

int answer_program_options(int argc, char** argv, const char* program, const char* version) {
  if (argc < 2) return -1;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::printf("usage: %s [--help] [--version]\n", program);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\n", program, version);
    return 0;
  }
  std::fprintf(stderr, "usage: %s [--help] [--version]\n", program);
  return 2;
}

}  // namespace vornula

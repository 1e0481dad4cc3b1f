/*
 * Passes ep2::play to program_main, whose result becomes the exit status.
 */
#include "game.h"
#include "program_main.h"

int main() { return vornula::front::program_main(ep2::play); }

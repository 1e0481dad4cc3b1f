/*
 * Runs ep1::play through program_main, whose result becomes the exit status.
 */
#include "program_main.h"
#include "game.h"

int main() { return vornula::front::program_main(ep1::play); }

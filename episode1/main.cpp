#include "frontend.h"
#include "game.h"

int main() { return vornula::run_program(ep1::play); }

// The start of a run: the title with its tones, the two introduction pages
// and the name. Their tones are heard whatever the sound switch says.
#pragma once

#include "game.h"

namespace ep1 {

void show_title(Game& g);
void show_rules(Game& g);
void show_story(Game& g);

}  // namespace ep1

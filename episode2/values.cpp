#include "episode2/game.h"

namespace ep2 {

namespace {

void save(common::Session& s) { save_command(game_of(s)); }
void load(common::Session& s) { load_command(game_of(s)); }
void pick_up(common::Session& s) { pick_up_command(game_of(s)); }
void inventory(common::Session& s) { inventory_command(game_of(s)); }

constexpr common::GlobalCommand kGlobalCommands[] = {
    common::sound_command, common::quit_command, save, load, pick_up, inventory,
};

}  // namespace

const common::EpisodeValues kValues = {
    .base_colour = vornula::colour::light_cyan,
    .after_divider_colour = vornula::colour::cyan,
    .pause_colour = vornula::colour::yellow,
    .sound_message_colour = vornula::colour::green,
    .quit_tone = {450, 500},
    .ending_tone = {40, 500},
    .click = {250, 50},
    .inventory_heading_colour = vornula::colour::light_cyan,
    .inventory_list_colour = vornula::colour::light_blue,
    // The typed name's light magenta stays in force after it.
    .name_entry = {.before = {150, 1500},
                   .prompt_colour = vornula::colour::light_cyan,
                   .default_name = "Duke Nukem 3D:n pelaaja",
                   .after = {600, 300},
                   .colour_after = vornula::colour::light_magenta},
    .global_commands = kGlobalCommands,
};

// A light blue line, the keys in light green on blue, the name and the
// place in brown, the title in light cyan on blue; the place's text is
// light cyan.
const PanelColours kPanelColours = {
    .divider = colour::light_blue,
    .keys = colour::light_green,
    .keys_band = colour::blue,
    .name_and_place = colour::brown,
    .title = colour::light_cyan,
    .title_band = colour::blue,
    .after = colour::light_cyan,
};

}  // namespace ep2

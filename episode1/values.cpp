#include "episode1/game.h"

namespace ep1 {

namespace {

void pick_up(common::Session& s) { pick_up_command(game_of(s)); }
void inventory(common::Session& s) { inventory_command(game_of(s)); }

constexpr common::GlobalCommand kGlobalCommands[] = {
    common::sound_command,
    common::quit_command,
    pick_up,
    inventory,
};

}  // namespace

const common::EpisodeValues kValues = {
    .base_colour = vornula::colour::cyan,
    .after_divider_colour = vornula::colour::cyan,
    .pause_colour = vornula::colour::light_red,
    .sound_message_colour = vornula::colour::yellow,
    .quit_tone = {100, 500},
    .ending_tone = {40, 500},
    .click = {50, 50},
    .inventory_heading_colour = vornula::colour::light_green,
    .inventory_list_colour = vornula::colour::light_red,
    .name_entry = {.before = {150, 300},
                   .prompt_colour = vornula::colour::white,
                   .default_name = "Doomin pelaaja",
                   .after = {500, 300},
                   .colour_after = vornula::colour::cyan},
    .global_commands = kGlobalCommands,
};

// A red line, the keys in light red on blue, the name in green, the place
// in yellow on a brown bar among brown shades, the title in light cyan on
// red; the place's text is cyan.
const PanelColours kPanelColours = {
    .divider = colour::red,
    .keys = colour::light_red,
    .keys_band = colour::blue,
    .name = colour::green,
    .shades = colour::brown,
    .place = colour::yellow,
    .place_bar = colour::brown,
    .title = colour::light_cyan,
    .title_band = colour::red,
    .after = colour::cyan,
};

}  // namespace ep1

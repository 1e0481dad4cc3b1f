#include "game.h"

namespace ep1 {

namespace {

void pick_up(vornula::Session& s) { pick_up_command(game_of(s)); }
void inventory(vornula::Session& s) { inventory_command(game_of(s)); }

constexpr vornula::GlobalCommand kGlobalCommands[] = {
    vornula::sound_command,
    vornula::quit_command,
    pick_up,
    inventory,
};

}  // namespace

const vornula::EpisodeValues kValues = {
    .base_colour = 3,
    .after_divider_colour = 3,
    .pause_colour = 12,
    .sound_message_colour = 14,
    .quit_tone = {100, 500},
    .ending_tone = {40, 500},
    .click = {50, 50},
    .global_commands = kGlobalCommands,
};

}  // namespace ep1

// The keys of whole games, from the title to the goal through every step
// of the puzzle chain: played by the tests and by the benchmarks.
#pragma once

#include <string>
#include <string_view>

namespace vornula::test::whole_game {

// The first game.
namespace episode1 {

// The rules' and the story's keys, then the name.
inline const std::string kIntro = "\n\nVille\n";

// Every step of the chain, from location 1. A message's key is Enter; "i"
// and a letter open an item's menu from the inventory.
// Laid out by hand: one step a row, each with its comment.
// clang-format off
inline const std::string kChain =
    "c"            // 1 → 2
    "a\np\n"       // the long branch noticed and cut
    "b"            // → 3
    "a\np\n"       // the diskette noticed and taken
    "cc"           // → 2 → 4
    "d\n"          // the teleporter found
    "b"            // → 5
    "p\n"          // the berries
    "ihd\n"        // chewed: the microchip
    "c"            // → 4
    "iib\n"        // the microchip installed
    "d\n"          // teleported to the cave, 8
    "a\np\n"       // the bottle of broth noticed and taken
    "ihe\n"        // the berries into the broth
    "ijc\n"        // drunk: strength and the empty bottle
    "c"            // → 4
    "bdb"          // → 5 → 6 → 7
    "a\n"          // the computer noticed
    "c\n"          // the storeroom door forced
    "d\n"          // the computer asks for a password
    "e"            // → 9
    "a\np\n"       // the climbing gear noticed and taken
    "ilc\n"        // the gear put on
    "bbccc"        // → 7 → 6 → 5 → 4 → 2
    "b"            // → 3
    "b\n"          // climbed up to 10
    "b"            // → 11
    "a\np\n"       // the spade noticed and taken
    "dccd"         // → 10 → 3 → 2 → 1
    "inb\n"        // dug: the flint
    "ccb"          // → 2 → 4 → 5
    "inb\n"        // dug: the money
    "ccb" "b\n"    // → 4 → 2 → 3, climbed to 10
    "bc"           // → 11 → 12
    "b"            // → 13
    "iob\n"        // the rod bought for 60
    "dc"           // → 12 → 14
    "iob\n"        // the scrap metal bought for 40
    "dd"           // → 12 → 15
    "a\n"          // the hand dryer noticed
    "imb\n"        // the branch dried
    "ischd\n"      // sparks from the metal light the branch
    "itcb\n"       // the empty bottle tied to the hook
    "be"           // → 12 → 11
    "b\n"          // into the cave by torchlight, 16
    "a\np\n"       // the key noticed and taken
    "bd"           // → 11 → 10
    "itb\n"        // the water fished up
    "ccd"          // → 3 → 2 → 1
    "iub\n"        // the door unlocked
    "b"            // → 17
    "be\n\n\n\n\n\n\n"  // Pauli asks for water
    "ivb\n\n\n\n\n\n"   // the water for the password
    "d" "ccbdb"    // → 1 → 2 → 4 → 5 → 6 → 7
    "igb\n\n\n\n\n\n";  // the diskette's program: the soda
// clang-format on

}  // namespace episode1

// The second game.
namespace episode2 {

// The rules page, the story page and the default name.
inline const std::string kIntro = "\n\n\n";

// From the glacier to the snowmobile: steps 1–9 of the chain, ending at
// the foot of the ice mountains.
// Laid out by hand: one step a row, each with its comment.
// clang-format off
inline constexpr std::string_view kFirstHalf =
    "bbc"      // glacier → ice mountains → ice cave → its end
    "a\np\n"   // 1: look around, take the stone piece
    "bdcc"     // back to the great crack
    "ikb\n"    // 2: the stone bridge
    "d" "b\n"  // 3: over it to the snowman; dig out the rope
    "c" "ilb\n"  // 4: back, tie the rope to the stone
    "e" "a\np\n"  // 5: down into the crack; the box, the salt, the magic stone
    "bcbb" "b\n" "inb\n"  // 6: up and round to the ice cave; the marks; the salt: the pistol
    "c" "iob\n"  // 7: the end of the cave lit: the binoculars
    "bd" "a\n" "iqc\n"  // 8: the foot of the mountains; look; the binoculars: frozen Pauli
    "ipc\n";  // 9: the shot; the snowmobile is ours

// From the loaded game at the foot of the mountains to the goal: steps
// 10–19.
inline constexpr std::string_view kSecondHalf =
    "cdc\n" "b" "iob\n"  // 10: by snowmobile to the rocks, the mine: the dynamite
    "bc" "a\np\n"        // 11: the stony road: the drill bit
    "cd\n" "bbbc" "isb\n"  // 12: back by snowmobile to the cave's end; drill the roof
    "irbd\n"             // 13: the pit blasted: the honey
    "bdccd" "irbd\n"     // 14: the snowman blasted: the stinking liquid
    "ce" "irbd\n"        // 15: the crack bottom blasted, the last stick
    "c" "a\n"            // 16: along the crack to Pauli; talk
    "imcg\n" "iuc\n"     // 17: the honey into the box; the liquid over us
    "cbcdc\n" "cb" "a\n" "imb\n"  // 18: round to the summit; look; the bees into the box
    "bcd\n" "bcec" "imb\n";  // 19: back to Pauli; the box opened: the goal
// clang-format on

// The whole chain in one game, without saving.
inline const std::string kChain = std::string(kFirstHalf) + std::string(kSecondHalf);

}  // namespace episode2

}  // namespace vornula::test::whole_game

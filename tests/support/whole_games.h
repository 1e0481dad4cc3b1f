// The keys of whole games, from the title to the goal through every step
// of the puzzle chain: played by the tests and by the benchmarks.
#pragma once

#include <string>

namespace vornula::test::whole_game {

// The first game.
namespace episode1 {

// The rules' and the story's keys, then the name.
inline const std::string kIntro = "\n\nVille\n";

// Every step of the chain, from location 1. A message's key is Enter; "i"
// and a letter open an item's menu from the inventory.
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

}  // namespace episode1

}  // namespace vornula::test::whole_game

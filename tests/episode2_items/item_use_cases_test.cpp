// The menus' examinations and uses at their places and states: what each
// shows, and the state it leaves (every saved variable is compared, so a
// stray change shows up as well as a missing one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "episode2/game.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/screen_search.h"

namespace ep2 {
namespace {

using vornula::test::dump;
using vornula::test::exit_code_of;
using vornula::test::kCaseName;
using Table = vornula::test::Table<Game>;
using Menu = void (*)(Game&);

// Tests each menu action as a row of data: a starting state, the keys to type, texts that must and
// must not appear, and the expected change of state. The arrays of cases further down are fed to
// the single ItemUse test, which builds a fresh game for each row, copies the world after setup,
// applies the expected change to the copy, runs the menu on the real one and compares the two. A
// new case therefore needs just a new row, as long as the menu returns instead of ending the game.
struct UseCase {
  const char* name;
  Menu menu;
  // Goes into inventory_key. It must be the letter the menu answers to, or the menu stays shut and
  // the scripted keys are left unread.
  char letter;
  const char* keys;  // the option, then every key the menu reads
  // Sets just what the case depends on; the rest keeps the values of a new game, such as three
  // dynamite sticks. A plain function pointer, so the lambdas in the tables cannot capture
  // anything.
  void (*setup)(World&);
  std::vector<std::string> shown;  // on the last screen the menu waits at
  // Mostly texts of the neighbouring branches, so that a menu which falls through and prints two
  // messages fails even though the right one is shown.
  std::vector<std::string> absent;
  void (*change)(World&);  // the expected change; nullptr: none
};

// gtest finds this by its name and the argument's type when it reports a parameter; without it a
// failing case would be printed as raw bytes.
void PrintTo(const UseCase& c, std::ostream* out) { *out << c.name; }

// Holds no state of its own: it ties the test below to its parameter type and is the name under
// which each array is instantiated.
class ItemUse : public testing::TestWithParam<UseCase> {};

TEST_P(ItemUse, ShowsItsTextAndLeavesTheStateItShould) {
  const UseCase& c = GetParam();
  Table t(c.keys);
  c.setup(t.game.world);
  t.game.world.inventory_key = static_cast<std::uint8_t>(c.letter);
  // Copied after setup and before the menu runs, so change has to describe nothing but the
  // difference. With a null change the copy stays as it is, and the menu must leave the saved
  // state untouched.
  World expected = t.game.world;
  if (c.change) c.change(expected);

  // The value -1 means the menu came back normally. A menu that ended the game would give its exit
  // code, and the checks below would then look at the wrong screen.
  ASSERT_EQ(exit_code_of([&] { c.menu(t.game); }), -1);
  // Catches a missing pause: if the menu returned without one, the Enter in a script such as "b\n"
  // would be left over.
  EXPECT_EQ(t.vc.keys_left(), 0u) << "keys read: " << t.vc.key_reads();
  // The screen at the last key read, not the one after the menu. For "cg\n" that is the pause
  // after the message, with the list still above it, so one case can expect both "g) HUNAJAA" and
  // the reply.
  const vornula::Screen& last = t.vc.last_snapshot();
  for (const std::string& text : c.shown)
    EXPECT_TRUE(vornula::test::shows(last, text)) << text << "\n" << dump(last);
  for (const std::string& text : c.absent)
    EXPECT_FALSE(vornula::test::shows(last, text)) << text << "\n" << dump(last);
  // The list holds pointers to members, so one loop compares the whole saved state and not merely
  // the variables the case names.
  for (StateVariable v : kSavedVariables) EXPECT_EQ(t.game.world.*v, expected.*v);
}

// clang-format off

// Stone piece, rope, salt, magic stone
const UseCase kFirstHalf[] = {
    {"stone_used_away_from_the_crack", stone_piece_menu, 'k', "b\n",
     [](World& w) { w.location = 1; w.stone_piece = 1; },
     {"Tässä ruudussa et näe mitään mihin kiveä käyttää voisi."}, {}, nullptr},
    {"stone_laid_over_the_crack", stone_piece_menu, 'k', "b\n",
     [](World& w) { w.location = 3; w.stone_piece = 1; },
     {"Hienoa! Asetat kiven sillaksi jäähalkeaman yli!"}, {"Tässä ruudussa"},
     [](World& w) { w.stone_piece = 2; }},
    {"rope_used_away_from_the_crack", rope_menu, 'l', "b\n",
     [](World& w) { w.location = 7; w.rope = 1; },
     {"Tässä ruudussa et näe mitään mihin köyttä käyttää voisi."}, {}, nullptr},
    {"rope_tied_to_the_stone", rope_menu, 'l', "b\n",
     [](World& w) { w.location = 3; w.rope = 1; w.stone_piece = 2; },
     {"Sidot köyden halkeaman yli asettamaasi kiveen."}, {}, [](World& w) { w.rope = 2; }},
    {"salt_in_the_cave_before_the_marks", salt_menu, 'n', "b\n",
     [](World& w) { w.location = 5; w.salt = 1; },
     {"Tässä ruudussa et ole vielä nähnyt mitään mihin suolaa käyttää voisi."}, {}, nullptr},
    {"salt_elsewhere", salt_menu, 'n', "b\n",
     [](World& w) { w.location = 6; w.salt = 1; w.seen_marks = 1; },
     {"Tässä ruudussa et ole vielä nähnyt mitään mihin suolaa käyttää voisi."}, {}, nullptr},
    {"salt_uncovers_the_pistol", salt_menu, 'n', "b\n",
     [](World& w) { w.location = 5; w.salt = 1; w.seen_marks = 1; },
     {"pistoolin."}, {"Tässä ruudussa"}, [](World& w) { w.salt = 2; w.pistol = 1; }},
    {"magic_stone_finds_the_binoculars", magic_stone_menu, 'o', "b\n",
     [](World& w) { w.location = 6; w.magic_stone = 1; },
     {"kiikarit"}, {"Huoneessa ei enää"}, [](World& w) { w.magic_stone = 2; w.binoculars = 1; }},
    {"magic_stone_again_at_the_cave_end", magic_stone_menu, 'o', "b\n",
     [](World& w) { w.location = 6; w.magic_stone = 2; w.binoculars = 1; },
     {"Huoneessa ei enää näy mitään erikoista vaikka kuinka sitä valaiset."}, {}, nullptr},
    {"magic_stone_finds_the_dynamite_keeping_three_sticks", magic_stone_menu, 'o', "b\n",
     [](World& w) { w.location = 10; w.magic_stone = 2; },
     {"3 dynamiittipötköä"}, {"Kaivoksessa ei enää"},
     [](World& w) { w.magic_stone = 3; w.dynamite = 1; }},
    {"magic_stone_again_in_the_mine", magic_stone_menu, 'o', "b\n",
     [](World& w) { w.location = 10; w.magic_stone = 3; w.dynamite = 1; },
     {"Kaivoksessa ei enää näy mitään erikoista vaikka kuinka sitä valaiset."}, {}, nullptr},
    {"magic_stone_elsewhere", magic_stone_menu, 'o', "b\n",
     [](World& w) { w.location = 2; w.magic_stone = 1; },
     {"Tässä ruudussa et ole vielä nähnyt mitään mihin taikakiveä käyttää voisi."}, {}, nullptr},
};
// Registers the array; cases that are not passed to an instantiation do not run. The magic stone
// rows follow one chain: at location 6 it goes from 1 to 2 and gives the binoculars, at 10 from 2
// to 3 and gives the dynamite. That last row expects no change to dynamite_sticks, so finding the
// dynamite must leave the count alone.
INSTANTIATE_TEST_SUITE_P(FirstHalf, ItemUse, testing::ValuesIn(kFirstHalf), kCaseName);

// The box at the summit (cases 2–7) and in the crack (8–9), its contents
// and its list.
void at_the_nest(World& w) {
  // Location 13 is the summit. The cases call this first and then set honey, stinking_liquid or
  // box on top, so a later line in a case wins over the values here.
  w.location = 13;
  w.box = 1;
  // Without this flag the menu answers that nothing has been seen yet and never gets to the bait
  // and the smell.
  w.seen_bee_nest = 1;
}
// With the nest seen, two conditions decide: bait, meaning honey at 2, and smell, meaning
// stinking_liquid at 2. Neither, bait alone and smell alone each have their own refusal, and both
// together turn box from 1 to 2. Honey at 1 is merely carried and does not count as bait, which
// the smell-without-bait case checks.
const UseCase kBox[] = {
    {"box_elsewhere", box_menu, 'm', "b\n",
     [](World& w) { w.location = 8; w.box = 1; },
     {"Tässä ruudussa et näe mitään mihin laatikkoa käyttää voisi."}, {}, nullptr},
    {"box_at_the_summit_before_the_nest", box_menu, 'm', "b\n",
     [](World& w) { w.location = 13; w.box = 1; },
     {"Tässä ruudussa et ole vielä nähnyt mitään mihin laatikkoa käyttää voisi."},
     {"On kaksi syytä"}, nullptr},
    {"box_no_bait_no_smell", box_menu, 'm', "b\n", at_the_nest,
     {"On kaksi syytä", "mehiläiset menemään sen sisään."}, {"Tässä ruudussa"}, nullptr},
    {"box_bait_no_smell", box_menu, 'm', "b\n",
     [](World& w) { at_the_nest(w); w.honey = 2; },
     {"lähelle ilman, että mehiläiset hyökkäävät kimppuusi."}, {"On kaksi syytä", "syöttiä"}, nullptr},
    {"box_smell_no_bait_with_honey_carried", box_menu, 'm', "b\n",
     [](World& w) { at_the_nest(w); w.honey = 1; w.stinking_liquid = 2; },
     {"nesteesi päästääkin", "syöttiä"}, {"On kaksi syytä"}, nullptr},
    {"box_catches_the_bees", box_menu, 'm', "b\n",
     [](World& w) { at_the_nest(w); w.honey = 2; w.stinking_liquid = 2; },
     {"suljet kannen", "nopeasti."}, {"Et tarvitse enempää", "syöttiä, joka"},
     [](World& w) { w.box = 2; }},
    {"box_full_of_bees_at_the_summit", box_menu, 'm', "b\n",
     [](World& w) { at_the_nest(w); w.box = 2; w.honey = 2; w.stinking_liquid = 2; },
     {"Et tarvitse enempää mehiläisiä, laatikkosi on jo täynnä niitä."}, {"suljet kannen"}, nullptr},
    {"box_in_the_crack_before_pauli", box_menu, 'm', "b\n",
     [](World& w) { w.location = 12; w.box = 2; },
     {"Tässä ruudussa et ole vielä nähnyt mitään mihin laatikkoa käyttää voisi."}, {}, nullptr},
    {"box_without_bees_at_pauli", box_menu, 'm', "b\n",
     [](World& w) { w.location = 12; w.box = 1; w.met_pauli = 1; },
     {"Mihin muka tarvitsisit laatikkoa tässä ja nyt?"}, {}, nullptr},
    {"box_examined_with_honey", box_menu, 'm', "a\n",
     [](World& w) { w.box = 1; w.honey = 2; },
     {"saranat.", "Laatikossa on hunajaa koska sitä sinne laitoit."}, {"mehiläisiä."}, nullptr},
    {"box_examined_with_bees", box_menu, 'm', "a\n",
     [](World& w) { w.box = 2; w.honey = 2; },
     {"Laatikossa on hunajan lisäksi mehiläisiä."}, {"koska sitä sinne laitoit"}, nullptr},
    {"box_already_holds_honey", box_menu, 'm', "c\n",
     [](World& w) { w.box = 1; w.honey = 2; },
     {"laatikossasi on jo jotain, nimittäin hunajaa"}, {"Valitse", "ja mehiläisiä"}, nullptr},
    {"box_already_holds_honey_and_bees", box_menu, 'm', "c\n",
     [](World& w) { w.box = 2; w.honey = 2; },
     {"laatikossasi on jo jotain, nimittäin hunajaa ja mehiläisiä"}, {"Valitse"}, nullptr},
    {"box_takes_the_honey", box_menu, 'm', "cg\n",
     [](World& w) { w.box = 1; w.honey = 1; w.salt = 1; },
     {"g) HUNAJAA", "Hyvä on, laitat hunajan laatikkoon."}, {"Eihän"},
     [](World& w) { w.honey = 2; }},
    {"box_refuses_honey_not_carried", box_menu, 'm', "cg\n",
     [](World& w) { w.box = 1; },
     {"Eihän tuollainen onnistu!"}, {"g) HUNAJAA", "Hyvä on"}, nullptr},
    {"box_refuses_salt_even_unlisted", box_menu, 'm', "ca\n",
     [](World& w) { w.box = 1; w.honey = 1; },
     {"Eihän tuollainen onnistu!"}, {"a) SUOLAA"}, nullptr},
    {"box_list_ignores_x", box_menu, 'm', "cx",
     [](World& w) { w.box = 1; w.honey = 1; },
     {"g) HUNAJAA"}, {"Eihän", "Hyvä on"}, nullptr},
};
// Opening the box of bees at location 12 after meeting Pauli is not among these cases, because it
// ends the game and the shared test demands a return. The row for x has no Enter in its keys: this
// list ignores x, so there is no message and no pause to end.
INSTANTIATE_TEST_SUITE_P(Box, ItemUse, testing::ValuesIn(kBox), kCaseName);

// Pistol and binoculars
constexpr const char* kOutOfBullets = "Sinulta on sitäpaitsi ammukset loppu.";
// A pistol at 1 still has its bullet and at 2 has fired it. The shot at location 2 spends the
// bullet once the binoculars are at 2; before that the menu objects and the pistol stays at 1.
// After the shot every attempt to fire adds the out-of-bullets line to the text for the place.
const UseCase kPistolBinoculars[] = {
    {"pistol_used_at_the_mountains", pistol_menu, 'p', "b\n",
     [](World& w) { w.location = 2; w.pistol = 1; },
     {"Tässä ruudussa et näe mitään mihin pyssyä käyttää voisi."}, {}, nullptr},
    {"pistol_examined_loaded", pistol_menu, 'p', "a\n",
     [](World& w) { w.pistol = 1; },
     {"Sinulla on toistaiseksi vain yksi ammus."}, {"yhtään ammusta"}, nullptr},
    {"pistol_examined_after_the_shot", pistol_menu, 'p', "a\n",
     [](World& w) { w.pistol = 2; },
     {"Sinulla ei ole toistaiseksi yhtään ammusta."}, {"vain yksi ammus"}, nullptr},
    {"pistol_shot_before_the_binoculars", pistol_menu, 'p', "c\n",
     [](World& w) { w.location = 2; w.pistol = 1; w.binoculars = 1; },
     {"Ymmärrän kyllä", "elotontakaan"}, {kOutOfBullets, "Hyvä idea!"}, nullptr},
    {"pistol_shot_after_the_binoculars", pistol_menu, 'p', "c\n",
     [](World& w) { w.location = 2; w.pistol = 1; w.binoculars = 2; },
     {"Hyvä idea!", "omaksesi."}, {"Mitä sinä nyt", kOutOfBullets},
     [](World& w) { w.pistol = 2; }},
    {"pistol_second_shot", pistol_menu, 'p', "c\n",
     [](World& w) { w.location = 2; w.pistol = 2; w.binoculars = 2; },
     {"Mitä sinä nyt turhaan paulin ruumista ammuskelisit, paulihan on jo kuollut.", kOutOfBullets},
     {"Hyvä idea!"}, nullptr},
    {"pistol_at_pauli", pistol_menu, 'p', "c\n",
     [](World& w) { w.location = 12; w.pistol = 2; },
     {"Valitettavasti et saa ampua paulia, sillä se olisi liian suuri rikos.", kOutOfBullets},
     {}, nullptr},
    {"pistol_spent_elsewhere", pistol_menu, 'p', "c\n",
     [](World& w) { w.location = 9; w.pistol = 2; },
     {"Ymmärrän kyllä", kOutOfBullets}, {}, nullptr},
    {"binoculars_before_looking_around", binoculars_menu, 'q', "c\n",
     [](World& w) { w.location = 2; w.binoculars = 1; },
     {"Et vielä tiedä mitään erikoista havaittavaa tällä paikalla."}, {}, nullptr},
    {"binoculars_make_out_pauli", binoculars_menu, 'q', "c\n",
     [](World& w) { w.location = 2; w.binoculars = 1; w.seen_summit_object = 1; },
     {"jäävuoren huipulle."}, {"Et enää tarvitse"}, [](World& w) { w.binoculars = 2; }},
    {"binoculars_again", binoculars_menu, 'q', "c\n",
     [](World& w) { w.location = 2; w.binoculars = 2; w.seen_summit_object = 1; },
     {"Et enää tarvitse kiikareita tällä paikalla."}, {"huipulle."}, nullptr},
    {"binoculars_elsewhere", binoculars_menu, 'q', "c\n",
     [](World& w) { w.location = 4; w.binoculars = 1; },
     {"Täällä et näe kiikareilla mitään mielenkiintoista."}, {}, nullptr},
    {"binoculars_used", binoculars_menu, 'q', "b\n",
     [](World& w) { w.location = 2; w.binoculars = 1; },
     {"Tässä ruudussa et näe mitään mihin kiikareita käyttää voisi."}, {}, nullptr},
};
// The binoculars rows need seen_summit_object as well as location 2: without the flag, looking
// changes nothing, and with it binoculars goes from 1 to 2, the state the pistol's shot waits for.
INSTANTIATE_TEST_SUITE_P(PistolBinoculars, ItemUse, testing::ValuesIn(kPistolBinoculars), kCaseName);

// Dynamite, with its fuse list
void with_fuse_things(World& w) {
  // Leaves location, drill_bit and dynamite_sticks alone, so a case may set these before or after
  // the call. Unless a case says otherwise there are three sticks.
  w.dynamite = 1;
  w.box = 1;
  w.magic_stone = 3;
  // The binoculars are what d stands for in the fuse list, the choice that sets off the blasts in
  // the cases below.
  w.binoculars = 2;
  w.pistol = 2;
}
// Shared by the shown and the absent lists, so a change of wording in one place cannot leave an
// absent check looking for a text that no longer exists.
constexpr const char* kFuseRefusal = "Tuollatavalla et ainakaan saa dynamiittia räjähtämään.";
// The first line of the fuse list. Where a case lists it as absent, the menu must have answered
// straight after b, before offering anything to light the fuse with.
constexpr const char* kFuseList = "Että dynamiitin voisi räjäyttää, on sytytyslanka saatava palamaan.";
// A successful blast takes one stick and sets the flag of its place: at the pit the count goes
// from 3 to 2, pit_blasted becomes 1 and honey 1. With one stick left it goes to 0 and dynamite
// turns to 2. Choosing d before the roof is drilled is answered with a text of its own and costs
// nothing.
const UseCase kDynamite[] = {
    {"dynamite_counted", dynamite_menu, 'r', "a\n",
     [](World& w) { w.dynamite = 1; w.dynamite_sticks = 2; },
     {"Sinulla on tällähetkellä 2 dynamiittipötköä."}, {}, nullptr},
    {"dynamite_at_the_glacier", dynamite_menu, 'r', "b\n",
     [](World& w) { w.location = 1; w.dynamite = 1; },
     {"Täällä ei ole mitään räjäytettävää."}, {kFuseList}, nullptr},
    {"dynamite_at_paulis_body", dynamite_menu, 'r', "b\n",
     [](World& w) { w.location = 2; with_fuse_things(w); },
     {"pikkuasiaan."}, {kFuseList, "räjäytettävää"}, nullptr},
    {"pit_before_drilling_keeps_every_stick", dynamite_menu, 'r', "bd\n",
     [](World& w) { w.location = 6; with_fuse_things(w); w.drill_bit = 1; },
     {"Periaatteessa voisit räjäyttää kuopan auki", "taikakivesi valo on liian himmeä."},
     {kFuseRefusal}, nullptr},
    {"pit_blasted_after_drilling", dynamite_menu, 'r', "bd\n",
     [](World& w) { w.location = 6; with_fuse_things(w); w.drill_bit = 2; },
     {"hunajapurkki"}, {"Periaatteessa"},
     [](World& w) { w.pit_blasted = 1; w.honey = 1; w.dynamite_sticks = 2; }},
    {"pit_already_blasted", dynamite_menu, 'r', "b\n",
     [](World& w) { w.location = 6; with_fuse_things(w); w.pit_blasted = 1; w.dynamite_sticks = 2; },
     {"Täällä ei enää tarvitse räjäytellä."}, {kFuseList}, nullptr},
    {"snowman_blasted", dynamite_menu, 'r', "bd\n",
     [](World& w) { w.location = 7; with_fuse_things(w); },
     {"löyhkäävää nestettä."}, {kFuseRefusal},
     [](World& w) { w.snowman_blasted = 1; w.stinking_liquid = 1; w.dynamite_sticks = 2; }},
    {"crack_blasted_with_the_last_stick", dynamite_menu, 'r', "bd\n",
     [](World& w) { w.location = 8; with_fuse_things(w); w.dynamite_sticks = 1; },
     {"vain yhdessä kohdassa."}, {},
     [](World& w) { w.crack_blasted = 1; w.dynamite_sticks = 0; w.dynamite = 2; }},
    {"crack_already_blasted", dynamite_menu, 'r', "b\n",
     [](World& w) { w.location = 8; with_fuse_things(w); w.crack_blasted = 1; },
     {"Täällä ei enää tarvitse räjäytellä."}, {kFuseList}, nullptr},
    {"fuse_refuses_the_magic_stone", dynamite_menu, 'r', "bb\n",
     [](World& w) { w.location = 7; with_fuse_things(w); },
     {kFuseRefusal}, {"lumiukkoa kohti"}, nullptr},
    {"fuse_refuses_x", dynamite_menu, 'r', "bx\n",
     [](World& w) { w.location = 8; with_fuse_things(w); },
     {kFuseRefusal}, {}, nullptr},
    {"fuse_refuses_honey_unlisted", dynamite_menu, 'r', "bf\n",
     [](World& w) { w.location = 8; with_fuse_things(w); },
     {kFuseRefusal}, {"f) HUNAJAA"}, nullptr},
    {"fuse_ignores_h", dynamite_menu, 'r', "bh",
     [](World& w) { w.location = 7; with_fuse_things(w); },
     {kFuseList, "x) MAHDOLLISUUKSIEN MUKAAN JOKU ASIA RUUDUSSA"}, {kFuseRefusal}, nullptr},
    {"fuse_ignores_enter", dynamite_menu, 'r', "b\n",
     [](World& w) { w.location = 7; with_fuse_things(w); },
     {kFuseList}, {kFuseRefusal}, nullptr},
};
// The same script "b\n" means two things here. At a blasted place Enter ends the message's pause,
// while at the snowman it is read as the choice from the list and ignored. Letters differ too: f
// without honey and x are refused with a pause, but h is ignored, so its script has no Enter.
INSTANTIATE_TEST_SUITE_P(Dynamite, ItemUse, testing::ValuesIn(kDynamite), kCaseName);

// Drill bit, honey, stinking liquid
const UseCase kLastItems[] = {
    {"drill_bit_elsewhere", drill_bit_menu, 's', "b\n",
     [](World& w) { w.location = 5; w.drill_bit = 1; },
     {"Tässä ruudussa et ole vielä nähnyt mitään mihin poranterää käyttää voisi.",
      "Et näe porattavaakaan."}, {}, nullptr},
    {"drill_bit_drills_the_roof", drill_bit_menu, 's', "b\n",
     [](World& w) { w.location = 6; w.drill_bit = 1; },
     {"Saat työn valmiiksi tunnissa."}, {"Olet jo porannut"}, [](World& w) { w.drill_bit = 2; }},
    {"drill_bit_again", drill_bit_menu, 's', "b\n",
     [](World& w) { w.location = 6; w.drill_bit = 2; },
     {"Olet jo porannut täällä sen mitä tarvitsitkin."}, {"tunnissa."}, nullptr},
    {"honey_at_the_nest", honey_menu, 't', "b\n",
     [](World& w) { w.location = 13; w.honey = 1; w.seen_bee_nest = 1; },
     {"Et halua uhrata hunajaasi mehiläisille ainakaan tällätavalla."}, {}, nullptr},
    {"honey_at_the_summit_before_the_nest", honey_menu, 't', "b\n",
     [](World& w) { w.location = 13; w.honey = 1; },
     {"Tässä ruudussa et vielä ole nähnyt mitään mihin hunajaa käyttää voisi."}, {}, nullptr},
    {"liquid_used", stinking_liquid_menu, 'u', "b\n",
     [](World& w) { w.location = 13; w.stinking_liquid = 1; },
     {"Tässä ruudussa et näe mitään mihin pahanhajuista nestettä käyttää voisi."}, {}, nullptr},
    {"liquid_poured_anywhere", stinking_liquid_menu, 'u', "c\n",
     [](World& w) { w.location = 4; w.stinking_liquid = 1; },
     {"haisunäädästä."}, {}, [](World& w) { w.stinking_liquid = 2; }},
};
// The liquid is poured at location 4, far from the nest, and still goes to 2, the smell that the
// box needs at the summit. Honey used at the nest must stay at 1, since it becomes bait by way of
// the box menu.
INSTANTIATE_TEST_SUITE_P(LastItems, ItemUse, testing::ValuesIn(kLastItems), kCaseName);

// clang-format on

}  // namespace
}  // namespace ep2

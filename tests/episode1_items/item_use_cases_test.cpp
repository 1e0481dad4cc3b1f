// The item menus' uses at their places and states: one row per case, with
// the keys typed, the text that must stand on the screen at the last key
// read (exactly once) and the state it must leave.
#include <gtest/gtest.h>

#include <functional>

#include "episode1/game.h"
#include "tests/support/harness.h"
#include "tests/support/screen_search.h"

namespace ep1 {
namespace {

using vornula::test::dump;
using vornula::test::exit_code_of;
using vornula::test::rows_with;
using vornula::test::Table;

// Rows are filled by position, so reordering these fields means reordering every row of the table.
// A row sets only what its case depends on and leaves the rest at the values of a new game. The
// money rows show this: "nobody to buy from" never sets money_amount and expects 100, and from the
// same start the rod leaves 100 - 60 = 40 and the metal 100 - 40 = 60.
struct UseCase {
  // Printed with any failure of the row, and the only thing there that tells which row it was, so
  // it should be unique and name the condition being tested.
  const char* name;
  // The menu is called directly, without the main loop or the inventory page, so the row itself
  // must supply everything the menu looks at: its letter, the place and the item states.
  void (*menu)(Game&);
  // The lower-case letter the menu answers to, such as 'g' for the diskette or 'n' for the spade.
  // With a wrong letter the menu returns without reading a key, and the row fails because its keys
  // are left over.
  std::uint8_t letter;
  // Prepares the world. Rows that expect a refusal usually meet the other conditions, so that just
  // one can be the cause: "branch elsewhere" has the dryer seen but stands at location 12, while
  // "branch at the toilet, dryer not seen" stands at 15 without having seen it. Keep to this when
  // adding a row, or it may pass for the wrong reason.
  std::function<void(World&)> given;
  // The first letter picks an option and the rest answer the waits, one character for each read.
  // In "ab\n" the "b" is typed at the wait of A and starts B in the same call, and the Enter ends
  // B's wait. Handing over the water takes "b" and six Enters. The count must be exact, since a
  // key left over fails the row.
  const char* keys;
  // A piece of one screen row is enough, as with "SOPU", but it cannot run over a row's end. Where
  // two causes give the same message, as in the two refusals for the branch, the text alone does
  // not tell them apart and the prepared state has to.
  const char* shown;  // on the screen of the last key read, exactly once
  // Checks the world after the call. Many item fields go from 1 to 2 when the item has done its
  // work: key 2 means the door is open, gear 2 worn, microchip 2 installed, berries 2 in the
  // broth. Refusals therefore check that the field has kept its old value, which catches a menu
  // that prints the right text but changes the state anyway.
  std::function<void(const World&)> then;
};

// Stands in rows where the message is the whole result. It has to be a real function, because the
// test calls the field for each row without checking it, and calling an empty std::function
// throws.
void none(const World&) {}

// Laid out by hand: one case a row where it fits.
// clang-format off
const UseCase kCases[] = {
    // Diskette
    {"disk elsewhere", disk_menu, 'g', [](World& w) { w.disk = 1; w.location = 3; w.knows_password = 1; },
     "b\n", "Tässä ruudussa ei ole tietokonetta johon diskettiä käyttää voisi.",
     [](const World& w) { EXPECT_EQ(w.heard_of_password, 0); }},
    {"disk before the computer is seen", disk_menu, 'g', [](World& w) { w.disk = 1; w.location = 7; },
     "b\n", "Et ole huomannut talossa tietokonetta tms.",
     [](const World& w) { EXPECT_EQ(w.heard_of_password, 0); }},
    {"disk with the computer seen", disk_menu, 'g',
     [](World& w) { w.disk = 1; w.location = 7; w.seen_computer = 1; },
     "b\n", "Koska tietokoneen käynnistyksessä on salasana et pääse edes kokeilemaan.",
     [](const World& w) { EXPECT_EQ(w.heard_of_password, 1); }},
    {"disk: b after examining uses it", disk_menu, 'g', [](World& w) { w.disk = 1; w.location = 7; },
     "ab\n", "Et ole huomannut talossa tietokonetta tms.", none},
    // Branch
    {"branch examined while burning", branch_menu, 'm', [](World& w) { w.branch = 2; w.flint = 2; },
     "a\n", "Oksa palaa parhaillaan soihtuna, koska sytytit sen.", none},
    {"branch elsewhere", branch_menu, 'm', [](World& w) { w.branch = 1; w.location = 12; w.seen_hand_dryer = 1; },
     "b\n", "Tässä ruudussa et näe mitään johon oksaa käyttää voisi.",
     [](const World& w) { EXPECT_EQ(w.branch, 1); }},
    {"branch at the toilet, dryer not seen", branch_menu, 'm', [](World& w) { w.branch = 1; w.location = 15; },
     "b\n", "Tässä ruudussa et näe mitään johon oksaa käyttää voisi.",
     [](const World& w) { EXPECT_EQ(w.branch, 1); }},
    {"branch dried", branch_menu, 'm', [](World& w) { w.branch = 1; w.location = 15; w.seen_hand_dryer = 1; },
     "b\n", "Hyvä keksintö! Kuivaat oksan käsienkuivauslaitteella!",
     [](const World& w) { EXPECT_EQ(w.branch, 2); }},
    {"branch dried again", branch_menu, 'm', [](World& w) { w.branch = 2; w.location = 15; w.seen_hand_dryer = 1; },
     "b\n", "Miksi sinä nyt ENÄÄ sitä oksaa kuivaisit?", none},
    // Berries
    {"berries before chewing", berries_menu, 'h', [](World& w) { w.berries = 1; },
     "a\n", "Sinulla on 10 keltaista marjaa", none},
    {"berries after chewing", berries_menu, 'h', [](World& w) { w.berries = 1; w.microchip = 2; },
     "a\n", "Sinulla on 7 keltaista marjaa", none},
    {"berries chewed", berries_menu, 'h', [](World& w) { w.berries = 1; },
     "d\n", "...JA YHDESTÄ MARJASTA LÖYDÄT HYVIN PIENEN MIKROPIIRIN!...",
     [](const World& w) { EXPECT_EQ(w.microchip, 1); }},
    {"berries chewed a second time", berries_menu, 'h', [](World& w) { w.berries = 1; w.microchip = 1; },
     "d\n", "Jäljellä olevien marjojen sisällä ei näytä olevan mitään.",
     [](const World& w) { EXPECT_EQ(w.microchip, 1); }},
    {"berries chewed after the chip is installed", berries_menu, 'h', [](World& w) { w.berries = 1; w.microchip = 2; },
     "d\n", "Jäljellä olevien marjojen sisällä ei näytä olevan mitään.",
     [](const World& w) { EXPECT_EQ(w.microchip, 2); }},
    {"berries: d at B's wait chews", berries_menu, 'h', [](World& w) { w.berries = 1; },
     "bd\n", "Pureskelet marjoja...", [](const World& w) { EXPECT_EQ(w.microchip, 1); }},
    {"berries: e after chewing goes into the broth", berries_menu, 'h',
     [](World& w) { w.berries = 1; w.broth_bottle = 1; },
     "de\n", "Laitat marjat pulloon ja liemen väri muuttuu. Samoin kuplinta lakkaa.",
     [](const World& w) { EXPECT_EQ(w.berries, 2); EXPECT_EQ(w.microchip, 1); }},
    // Microchip
    {"microchip elsewhere", microchip_menu, 'i', [](World& w) { w.microchip = 1; w.location = 5; w.seen_teleporter = 1; },
     "b\n", "Tässä ruudussa ei ole laitetta tai muuta mihin käyttää mikropiiriä.", none},
    {"microchip at the computer", microchip_menu, 'i', [](World& w) { w.microchip = 1; w.location = 7; w.seen_computer = 1; },
     "b\n", "...mutta niistä ei puutu ainuttakaan.", [](const World& w) { EXPECT_EQ(w.microchip, 1); }},
    {"microchip, computer not seen", microchip_menu, 'i', [](World& w) { w.microchip = 1; w.location = 7; },
     "b\n", "Et ole huomannut talossa mitään johon mikropiiriä voisi käyttää.", none},
    {"microchip, teleporter not seen", microchip_menu, 'i', [](World& w) { w.microchip = 1; w.location = 4; },
     "b\n", "Eipä näy täällä mitään mihin voisit käyttää mikropiiriä.",
     [](const World& w) { EXPECT_EQ(w.microchip, 1); }},
    {"microchip installed", microchip_menu, 'i', [](World& w) { w.microchip = 1; w.location = 4; w.seen_teleporter = 1; },
     "b\n", "Hyvä! Asennat mikropiirin teleporttilaitteeseen. Nyt se on käyttövalmis!",
     [](const World& w) { EXPECT_EQ(w.microchip, 2); }},
    // Bottle of broth
    {"broth examined", broth_bottle_menu, 'j', [](World& w) { w.broth_bottle = 1; w.berries = 1; },
     "a\n", "Pullossa oleva liemi on väritöntä", none},
    {"broth examined with the berries in", broth_bottle_menu, 'j', [](World& w) { w.broth_bottle = 1; w.berries = 2; },
     "a\n", "Pullossa oleva liemi on nyt violettia.", none},
    {"broth drunk with the berries in", broth_bottle_menu, 'j', [](World& w) { w.broth_bottle = 1; w.berries = 2; },
     "c\n", "Tunnet voimiesi kasvavan kun juot juoman!",
     [](const World& w) { EXPECT_EQ(w.broth_bottle, 2); EXPECT_EQ(w.empty_bottle, 1); }},
    // Climbing gear
    {"gear put on", gear_menu, 'l', [](World& w) { w.gear = 1; },
     "c\n", "Nyt varusteet ovat päälläsi.", [](const World& w) { EXPECT_EQ(w.gear, 2); }},
    {"gear examined when worn", gear_menu, 'l', [](World& w) { w.gear = 2; },
     "a\n", "Varusteet ovat päälläsi.", none},
    // Spade
    {"spade finds the money", spade_menu, 'n', [](World& w) { w.spade = 1; w.location = 5; },
     "b\n", "- RAHAA!", [](const World& w) { EXPECT_EQ(w.money, 1); EXPECT_EQ(w.flint, 0); }},
    {"spade at the clearing again", spade_menu, 'n', [](World& w) { w.spade = 1; w.location = 5; w.money = 2; },
     "b\n", "Ei, ei täällä enää kannata kaivaa.", [](const World& w) { EXPECT_EQ(w.money, 2); }},
    {"spade finds the flint", spade_menu, 'n', [](World& w) { w.spade = 1; w.location = 1; },
     "b\n", "Hyvä! Kaivat maata hieman ja löydät pii-kiven.",
     [](const World& w) { EXPECT_EQ(w.flint, 1); EXPECT_EQ(w.money, 0); }},
    {"spade at the yard again", spade_menu, 'n', [](World& w) { w.spade = 1; w.location = 1; w.flint = 2; },
     "b\n", "Ei, ei täällä enää kannata kaivaa.", [](const World& w) { EXPECT_EQ(w.flint, 2); }},
    {"spade elsewhere", spade_menu, 'n', [](World& w) { w.spade = 1; w.location = 11; },
     "b\n", "Tästä ei auta kaivaa.", [](const World& w) { EXPECT_EQ(w.money + w.flint, 0); }},
    // Money
    {"money used", money_menu, 'o', [](World& w) { w.money = 1; w.location = 13; },
     "a\n", "Et voi käyttää rahaa tässä!", [](const World& w) { EXPECT_EQ(w.rod, 0); }},
    {"money: b at the wait of A buys at once", money_menu, 'o', [](World& w) { w.money = 1; w.location = 13; },
     "ab\n", "Hyvä idea. Ostat virvelin! Se maksaa 60 markkaa.",
     [](const World& w) { EXPECT_EQ(w.rod, 1); EXPECT_EQ(w.money_amount, 40); EXPECT_EQ(w.money, 1); }},
    {"money: a second rod", money_menu, 'o', [](World& w) { w.money = 1; w.location = 13; w.rod = 2; w.money_amount = 40; },
     "b\n", "Ei sinulla enää ole tarpeeksi rahaa toiseen virveliin.",
     [](const World& w) { EXPECT_EQ(w.money_amount, 40); }},
    {"money: nobody to buy from", money_menu, 'o', [](World& w) { w.money = 1; w.location = 12; },
     "b\n", "Ei ole ketään keneltä ostaa jotain.", [](const World& w) { EXPECT_EQ(w.money_amount, 100); }},
    {"money buys the metal", money_menu, 'o', [](World& w) { w.money = 1; w.location = 14; },
     "b\n", "Selvä on. Ostat metalliromua 40 markalla.",
     [](const World& w) { EXPECT_EQ(w.scrap_metal, 1); EXPECT_EQ(w.money_amount, 60); EXPECT_EQ(w.money, 1); }},
    {"money: the second purchase spends it", money_menu, 'o',
     [](World& w) { w.money = 1; w.location = 14; w.rod = 1; w.money_amount = 40; },
     "b\n", "Selvä on. Ostat metalliromua 40 markalla.",
     [](const World& w) { EXPECT_EQ(w.money_amount, 0); EXPECT_EQ(w.money, 2); }},
    {"money: metal bought after fishing stays listed", money_menu, 'o',
     [](World& w) { w.money = 1; w.location = 14; w.rod = 2; w.money_amount = 40; },
     "b\n", "Selvä on. Ostat metalliromua 40 markalla.",
     [](const World& w) { EXPECT_EQ(w.money_amount, 0); EXPECT_EQ(w.money, 1); }},
    {"money: no more metal", money_menu, 'o', [](World& w) { w.money = 1; w.location = 14; w.scrap_metal = 1; w.money_amount = 60; },
     "b\n", "Et sinä enää metalliromua tarvitse.", [](const World& w) { EXPECT_EQ(w.money_amount, 60); }},
    // Flint, scrap metal, key, empty bottle
    {"flint used", flint_menu, 's', [](World& w) { w.flint = 1; w.location = 11; },
     "b\n", "Et keksi tässä ruudussa mitään käyttöä piikivelle.", none},
    {"scrap metal used", scrap_metal_menu, 'r', [](World& w) { w.scrap_metal = 1; w.location = 15; },
     "b\n", "Et keksi tässä ruudussa mitään käyttöä metallille.", none},
    {"key opens the door", key_menu, 'u', [](World& w) { w.key = 1; w.location = 1; },
     "b\n", "Hienoa. Avaat oven avaimella.", [](const World& w) { EXPECT_EQ(w.key, 2); }},
    {"key: the door is open", key_menu, 'u', [](World& w) { w.key = 2; w.location = 1; },
     "b\n", "Ovi on jo auki.", [](const World& w) { EXPECT_EQ(w.key, 2); }},
    {"key elsewhere", key_menu, 'u', [](World& w) { w.key = 1; w.location = 17; },
     "b\n", "Ei tässä ruudussa ole mitään käyttöä avaimelle.", [](const World& w) { EXPECT_EQ(w.key, 1); }},
    {"empty bottle used", empty_bottle_menu, 'k', [](World& w) { w.empty_bottle = 1; w.location = 10; },
     "b\n", "Et keksi tässä ruudussa käyttöä tyhjälle pullolle.", [](const World& w) { EXPECT_EQ(w.empty_bottle, 1); }},
    // Fishing rod
    {"rod away from the ravine", rod_menu, 't', [](World& w) { w.rod = 1; w.empty_bottle = 2; w.location = 11; },
     "b\n", "Et keksi tässä ruudussa käyttöä virvelille.", [](const World& w) { EXPECT_EQ(w.rod, 1); }},
    {"rod at the ravine before tying the bottle", rod_menu, 't',
     [](World& w) { w.rod = 1; w.empty_bottle = 1; w.location = 10; },
     "b\n", "Eihän ongen koukussa ole mitään kiinni, jotta voisit kalastaa!",
     [](const World& w) { EXPECT_EQ(w.rod, 1); EXPECT_EQ(w.water_bottle, 0); }},
    {"rod fetches the water", rod_menu, 't', [](World& w) { w.rod = 1; w.empty_bottle = 2; w.location = 10; },
     "b\n", "Sitten kelaat siiman ylös ja irrotat vesipullon koukusta.",
     [](const World& w) { EXPECT_EQ(w.rod, 2); EXPECT_EQ(w.water_bottle, 1); }},
    {"rod at the ravine again", rod_menu, 't', [](World& w) { w.rod = 2; w.empty_bottle = 2; w.location = 10; },
     "b\n", "Ei tässä enää kannata onkia.", none},
    // Bottle of water
    {"water elsewhere", water_bottle_menu, 'v', [](World& w) { w.water_bottle = 1; w.location = 1; w.pauli_wants_water = 1; },
     "b\n", "Et keksi tässä ruudussa käyttöä vesipullolle.",
     [](const World& w) { EXPECT_EQ(w.water_bottle, 1); }},
    {"water before Pauli asks", water_bottle_menu, 'v', [](World& w) { w.water_bottle = 1; w.location = 17; },
     "b\n", "Et keksi tässä ruudussa käyttöä vesipullolle.",
     [](const World& w) { EXPECT_EQ(w.water_bottle, 1); EXPECT_EQ(w.knows_password, 0); }},
    {"water handed over", water_bottle_menu, 'v',
     [](World& w) { w.water_bottle = 1; w.location = 17; w.pauli_wants_water = 1; },
     "b\n\n\n\n\n\n", "SOPU", [](const World& w) { EXPECT_EQ(w.water_bottle, 2); EXPECT_EQ(w.knows_password, 1); }},
};
// clang-format on

TEST(ItemMenuUses, EachCaseShowsItsMessageOnceAndLeavesItsState) {
  // The checks in the body are EXPECTs, so a row that fails still runs to its end and the rows
  // after it are tried too.
  for (const UseCase& c : kCases) {
    // Lasts until the end of this pass through the loop, so it also labels the failures raised
    // inside the row's own state check.
    SCOPED_TRACE(c.name);
    // Each row gets a new game and console. Nothing bought, dug up or drunk in one row can reach
    // the next, and the rows may stand in any order.
    Table<Game> t(c.keys);
    // Must come before the menu call, which reads this state to choose its message.
    c.given(t.game.world);
    // Set after the row's preparation, so the letter in the table holds even if that function were
    // to touch inventory_key.
    t.game.world.inventory_key = c.letter;
    // -1 means the menu returned normally, while 0 is what the deadly and winning choices give.
    // Uses that end the game therefore do not belong in this table.
    EXPECT_EQ(exit_code_of([&] { c.menu(t.game); }), -1);
    // Shows that the options the keys ask for really ran. If "b" at the wait of A did not start B,
    // the Enter of "ab\n" would stay unread.
    EXPECT_EQ(t.vc.keys_left(), 0u) << "every key typed is read";
    // Taken at the last key read and not after the call, because the message has to be on the
    // screen while the player is still being waited for. For the water this is the seventh read,
    // the one that has "SOPU" on it.
    const vornula::Screen& last = t.vc.last_snapshot();
    // A count of 0 means another branch was taken, and 2 or more that the option ran again. The
    // dump shows which message came instead.
    EXPECT_EQ(rows_with(last, c.shown), 1) << dump(last);
    // Runs last, on the state the menu left. In "the second purchase spends it" the amount goes 40
    // - 40 = 0 and money becomes 2. With rod at 2 instead of 1 the amount also reaches 0, but
    // money stays 1. The table holds both results, so a simpler rule that looks only at the amount
    // would fail here.
    c.then(t.game.world);
  }
}

}  // namespace
}  // namespace ep1

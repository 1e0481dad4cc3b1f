// T and L: saving and loading the game, each after a yes-or-no question.
// A save or load that fails says so and the game goes on as it was.
#include "game.h"
#include "save_file_io.h"
#include "save_format.h"

namespace ep2 {

namespace {

// The question under the divider; only a lower-case "y" says yes.
bool confirmed(Game& g, std::string_view question) {
  g.con.text_colour(colour::green);
  g.con.end_line();
  g.con.write_line(question);
  return g.con.read_key() == 'y';
}

void closing_message(Game& g, std::string_view message) {
  g.con.text_colour(colour::yellow);
  g.con.write_line(message);
  g.con.read_key();
  g.con.text_colour(colour::cyan);
}

std::string_view save_message(SaveFileResult result) {
  if (result == SaveFileResult::ok) return "Peli tallennettu - PAINA ENTER";
  return "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER";
}

std::string_view load_message(SaveFileResult result) {
  if (result == SaveFileResult::ok) return "Peli ladattu - PAINA ENTER";
  if (result == SaveFileResult::not_found)
    return "Lataus epäonnistui: tallennusta ei löydy - PAINA ENTER";
  if (result == SaveFileResult::invalid)
    return "Lataus epäonnistui: tallennus on viallinen - PAINA ENTER";
  return "Lataus epäonnistui: tallennusta ei voi lukea - PAINA ENTER";
}

}  // namespace

void save_command(Game& g) {
  if (g.command_key != 't') return;
  if (!confirmed(g, "Haluatko varmasti tallentaa? (Y/N)")) {
    closing_message(g, "PAINA ENTER");
    return;
  }
  std::uint8_t bytes[kMaxSaveSize];
  const std::size_t size = format_save(saved_part(g.world), bytes);
  closing_message(g, save_message(write_save_file(g.save_path, bytes, size)));
}

void load_command(Game& g) {
  if (g.command_key != 'l') return;
  if (!confirmed(g, "Haluatko varmasti ladata? (Y/N)")) {
    closing_message(g, "PAINA ENTER");
    return;
  }
  // All of the file is read and checked before any of the state changes.
  SavedGame saved;
  const SaveFileResult result = read_save_file(g.save_path, saved);
  if (result == SaveFileResult::ok) restore(g.world, saved);
  closing_message(g, load_message(result));
}

}  // namespace ep2

// T and L: saving and loading the game, each after a yes-or-no question.
// A save or load that fails says so and the game goes on as it was.
#include "episode2/game.h"
#include "episode2/save_format.h"

namespace ep2 {

namespace {

using vornula::FileResult;

// The file's bytes go straight into the save's reader as they are fetched.
class ReaderSink final : public vornula::FileSink {
 public:
  bool take(const std::uint8_t* bytes, std::size_t size) override {
    reader.feed(bytes, size);
    return !reader.done();
  }
  SaveReader reader;
};

// Fetches and checks the save; `out` changes only on `ok`.
FileResult fetch_save(Game& g, SavedGame& out) {
  ReaderSink sink;
  const FileResult fetched = g.con.fetch_file(g.save_path, sink);
  if (fetched != FileResult::ok) return fetched;
  SavedGame saved;
  if (!sink.reader.finish(saved) || !playable(saved)) return FileResult::invalid;
  out = saved;
  return FileResult::ok;
}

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

std::string_view save_message(FileResult result) {
  if (result == FileResult::ok) return "Peli tallennettu - PAINA ENTER";
  return "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER";
}

std::string_view load_message(FileResult result) {
  if (result == FileResult::ok) return "Peli ladattu - PAINA ENTER";
  if (result == FileResult::not_found)
    return "Lataus epäonnistui: tallennusta ei löydy - PAINA ENTER";
  if (result == FileResult::invalid)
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
  closing_message(g, save_message(g.con.store_file(g.save_path, bytes, size)));
}

void load_command(Game& g) {
  if (g.command_key != 'l') return;
  if (!confirmed(g, "Haluatko varmasti ladata? (Y/N)")) {
    closing_message(g, "PAINA ENTER");
    return;
  }
  // All of the file is read and checked before any of the state changes.
  SavedGame saved;
  const FileResult result = fetch_save(g, saved);
  if (result == FileResult::ok) restore(g.world, saved);
  closing_message(g, load_message(result));
}

}  // namespace ep2

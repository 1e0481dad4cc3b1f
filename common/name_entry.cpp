#include "common/name_entry.h"

#include "console/colours.h"

namespace vornula::common {

void enter_name(Session& s, PlayerName& name) {
  const NameEntry& entry = s.values.name_entry;
  s.con.clear();
  s.con.tone(entry.before.hz, entry.before.ms);
  s.con.text_colour(entry.prompt_colour);
  s.con.write("Kirjoitapas nimesi: >");
  s.con.text_colour(colour::light_magenta);
  s.con.read_line(name);
  // Only an empty line takes the default: blanks are a name too. The
  // default is in the player's language; once given it is only a name, so
  // a save keeps it as it was written, in either language.
  if (name.empty()) name.assign_utf8(s.con.in_language(entry.default_name));
  s.con.clear();
  s.con.tone(entry.after.hz, entry.after.ms);
  s.con.text_colour(entry.colour_after);
}

}  // namespace vornula::common

// The colours of a screen as lines of text, for the replays: after a
// screen's 25 rows of text, its rows' runs of colour by the names of
// colours.h, rows that look alike in one line:
//   rows 3-19: 1-80 white on black
//   row 21: 1-40 white on blue, 41-80 on black
// A run is the cells of one background whose glyphs share one text colour;
// a blank shows no text colour, so it joins the run it stands in, and a
// run of blanks alone names only its background. A row all blank on black
// has no line: it stands inside the group of rows around it when they are
// all on black, and is left out otherwise.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace vornula::test::replay {

// The lines for `screen`, each ended by a line end.
std::string colour_lines(const Screen& screen);

// Empty when two screens' colour lines show the same colours; otherwise
// one line per row and stretch of columns that differs, e.g.
//   row 21, columns 1-40: expected white on blue, the program wrote white on magenta
std::string colour_difference(std::string_view expected, std::string_view actual);

}  // namespace vornula::test::replay

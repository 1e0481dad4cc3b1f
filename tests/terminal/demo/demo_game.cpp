// A small game for the back end tests: every colour on the backgrounds the
// games use, CP437 glyphs, rows like a status panel, tones, a delay, a line
// read and the farewell. When VORNULA_DEMO_DUMP names a file, the screen
// model at every wait for a key is appended to it (25×80 cells of code,
// text colour and background, then the cursor's column and row), so a test
// can compare what a terminal shows with what the console holds.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "console/console.h"
#include "console/game_end.h"
#include "terminal/program_main.h"

namespace {

int dump_fd = -1;

void record(const vornula::Screen& screen, vornula::KeyWait) {
  if (dump_fd < 0) return;
  unsigned char bytes[vornula::kRows * vornula::kColumns * 3 + 2];
  std::size_t n = 0;
  for (int row = 1; row <= vornula::kRows; ++row)
    for (int column = 1; column <= vornula::kColumns; ++column) {
      const vornula::Cell& cell = screen.at(column, row);
      bytes[n++] = cell.code;
      bytes[n++] = cell.fg;
      bytes[n++] = cell.bg;
    }
  bytes[n++] = static_cast<unsigned char>(screen.column());
  bytes[n++] = static_cast<unsigned char>(screen.row());
  if (::write(dump_fd, bytes, n) != static_cast<ssize_t>(n)) std::abort();
}

void draw_title(vornula::Console& con) {
  con.background(0);
  con.clear();
  for (int colour = 0; colour < 16; ++colour) {
    con.move(1 + (colour % 4) * 20, 1 + colour / 4);
    con.text_colour(colour);
    con.write("Väri ");
    con.write_int(colour);
    con.write(" ░▒▓█");
  }
  const int backgrounds[] = {1, 4, 6};
  for (int i = 0; i < 3; ++i) {
    con.move(1, 6 + i);
    con.background(backgrounds[i]);
    con.text_colour(14);
    con.write("Tausta ");
    con.write_int(backgrounds[i]);
    con.write(": äö ÄÖ ╔═╗ ║ ╚═╝ ⌂ ");
    con.put(1);
    con.put(14);
  }
  con.background(0);
}

void draw_panel(vornula::Console& con, long turn) {
  con.move(1, 20);
  con.text_colour(9);
  con.put(196, 79);
  con.move(1, 21);
  con.text_colour(10);
  con.write("Vuoro: ");
  con.write_int(turn);
  con.move(1, 25);
  con.text_colour(11);
  con.write("Rivi 25 ilman rivinvaihtoa, 79 merkkiä pitkä:");
  con.put('-', 79 - 45);
}

void farewell(vornula::Console& con) {
  con.clear();
  con.end_line();
  con.end_line();
  con.tone(100, 100);
  con.text_colour(15);
  con.write_line("Pelaa pian taas!");
  con.text_colour(7);
  throw vornula::GameEnd{0};
}

void play(vornula::Console& con) {
  vornula::PlayerName name;
  std::uint8_t key = 0;
  for (long turn = 1;; ++turn) {
    draw_title(con);
    draw_panel(con, turn);
    con.move(1, 14);
    con.text_colour(3);
    con.write("Edellinen näppäin: ");
    con.write_int(key);
    con.write("  nimi: ");
    con.write(name);
    con.move(1, 16);
    con.text_colour(12);
    con.write("PAINA ENTER");
    key = con.read_key();
    if (key == 'q') farewell(con);
    if (key == 'x') return;  // as a location out of range does
    if (key == 'e') {
      // As a library that gives up ends the program.
      std::fputs("demo: the library gave up\n", stderr);
      std::exit(70);
    }
    if (key == 'k') std::terminate();  // a failure past mending
    if (key == 't') {
      con.tone(440, 200);
      con.delay(100);
      con.tone(880, 150);
      con.tone(660, 100);
    }
    if (key == 'w') con.delay(1500);
    if (key == 'n') {
      con.move(1, 17);
      con.text_colour(15);
      con.write("Nimesi: ");
      con.read_line(name);
    }
  }
}

}  // namespace

int main() {
  if (const char* path = std::getenv("VORNULA_DEMO_DUMP"))
    dump_fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  return vornula::terminal::program_main_observed(play, record);
}

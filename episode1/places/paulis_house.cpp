// Pauli's house, where Pauli is locked in, and the conversation with him:
// a topic menu, then the topic's speeches, the player's in cyan and
// Pauli's in green, each ended by a key. Every wait reads into `talk_key`,
// so one call runs at most one topic.
#include <initializer_list>
#include <string_view>

#include "episode1/location_frame.h"

namespace ep1 {

namespace {

constexpr auto kWithoutLineEnd = common::LineEnd::without;

}  // namespace

// Pauli's house. The keys of the question's pauses become the turn's key,
// so "n" and then "b" goes on to the conversation.
void paulis_house(Game& g) {
  World& w = g.world;
  prompt(g, "Näet talossa paulin. Mitä teet?");
  option(g, "A) lyöt sitä");
  option(g, "B) puhut sille");
  option(g, "C) katselet ympäristöä tarkemmin");
  option(g, "D) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') ask_whether_to_hit_pauli(g, "Seikkailusi loppui lyhyeen.", true);
  if (g.command_key == 'b') talk_to_pauli(g);
  if (g.command_key == 'c')
    common::tell(g,
                 {"Talossa asutaan: ainoa asukas on eräs pauli. Tavaroita on paljon,",
                  "mutta paulilta varastaminen on maan lain mukaan kiellettyä, joten et",
                  "koske mihinkään."},
                 kWithoutLineEnd);
  if (g.command_key == 'd') w.location = place::house_yard;
}

namespace {

constexpr int kPlayerColour = colour::cyan;
constexpr int kPauliColour = colour::green;

void wait_for_key(Game& g) { g.world.talk_key = g.con.read_key(); }

// A speech: its speaker's colour, an empty line, its lines, a key.
void speech(Game& g, int colour, Lines lines) {
  g.con.text_colour(colour);
  g.con.end_line();
  g.con.write_lines(lines);
  wait_for_key(g);
}

// Pauli goes on after the key, in the same colour and without a gap.
void continued(Game& g, Lines lines) {
  g.con.write_lines(lines);
  wait_for_key(g);
}

void end_of_topic(Game& g) {
  g.con.end_line();
  g.con.text_colour(colour::brown);
  g.con.write_line("PAINA ENTER");
  wait_for_key(g);
}

bool computer_topic_offered(const World& w) {
  return w.heard_of_password == 1 && w.water_bottle != state::water_given;
}

void topic_pauli_himself(Game& g) {
  speech(g, kPlayerColour, {"Kuka sinä oikein olet?"});
  speech(
      g, kPauliColour,
      {"Olen vain eräs pauli, ja olen asunut täällä jo pitkän aikaa.",
       "Olen ollut vankina omassa talossani jo kauan, ja pian olen syönyt",
       "kaikki ruokani. Juomat ovat jo loppuneet, ja antaisin mitä tahansa",
       "lasillisesta vettä, sillä taloon ei tule vesijohtoa.",
       "Olen vankina, koska hukkasin avaimeni, ja kun tulin sisälle, suljin",
       "oven perässäni. Tässä talossa oven avaamiseen tarvitaan avain myös",
       "sisäpuolelta, joten en ole saanut sitä auki, vaikka ihmiset ovat", "koputtaneet oveeni."});
  end_of_topic(g);
}

void topic_house(Game& g) {
  speech(g, kPlayerColour, {"Millainen talo sinulla oikein on?"});
  speech(g, kPauliColour,
         {"Taloni on melko uusi: muutin tänne vasta noin puoli vuotta sitten.",
          "Asun yksin, mutta minulla on silti henkivartija, joka tulee heti paikalle,",
          "jos joku yrittää käydä kimppuuni. Omistan aika paljon tavaraa."});
  end_of_topic(g);
}

void topic_vornula(Game& g) {
  speech(g, kPlayerColour, {"Etsin limsaa. Olisiko sinulla sitä?"});
  speech(g, kPauliColour, {"Ei ole. En pidä limsoista."});
  speech(g, kPlayerColour, {"Äh!"});
  speech(g, kPauliColour, {"Anteeksi vain."});
  end_of_topic(g);
}

void topic_land_time_and_place(Game& g) {
  speech(g, kPlayerColour, {"Missä me oikein olemme? Mikä maa tämä on? Mikä täällä on rahana?"});
  speech(g, kPauliColour,
         {"Emme ole Maassa. Tämä maailma on itse asiassa neljäs ulottuvuus,",
          "jonne pääsee vain yliluonnollisin keinoin, vaikkapa taikavoimalla.",
          "Ja aika on tietenkin:", "13.11.1997, noin puoli kaksitoista illalla."});
  end_of_topic(g);
}

void topic_computer(Game& g) {
  speech(g, kPlayerColour, {"Tiedätkö mitään autiossa talossa olevasta tietokoneesta?"});
  speech(g, kPauliColour,
         {"Tietenkin tiedän! Asuin itse ennen siinä talossa.",
          "Kun muutin pois, en ottanut kaikkea mukaani,", "mutta jätin tietokoneeseen salasanan,",
          "jottei kukaan pääsisi sorkkimaan sitä."});
  speech(g, kPlayerColour, {"Kiltti pauli, kertoisitko minulle sen salasanan?"});
  speech(
      g, kPauliColour,
      {"No... voisinhan minä sen kertoa, kun en enää tee tietokoneellani", "mitään... mutta...."});
  continued(g, {"...minulla on nyt niin kova jano, että kohta kuolen. Kerron salasanan,",
                "jos tuot minulle..."});
  // He asks for the water as the last line is written, before its key.
  g.con.write_line("...LASILLISEN VETTÄ!");
  g.world.pauli_wants_water = 1;
  wait_for_key(g);
  end_of_topic(g);
}

}  // namespace

void talk_to_pauli(Game& g) {
  World& w = g.world;
  g.con.clear();
  g.con.text_colour(colour::brown);
  g.con.write_lines({"Mistäs asioista haluaisit puhua paulin kanssa?",
                     "(puhe-tekstin väri keskusteluissa on sinulla sininen ja paulilla vihreä)",
                     "(painele enteriä keskustelussa viedäksesi sitä eteenpäin)", "",
                     "A) pauli itse", "B) talo", "C) vornula", "D) Maa, aika ja paikka"});
  if (computer_topic_offered(w)) g.con.write_line("E) tietokone autiossa talossa");
  g.con.text_colour(colour::cyan);
  w.item_key = g.con.read_key();
  if (w.item_key == 'a') topic_pauli_himself(g);
  if (w.item_key == 'b') topic_house(g);
  if (w.item_key == 'c') topic_vornula(g);
  if (w.item_key == 'd') topic_land_time_and_place(g);
  if (w.item_key == 'e' && computer_topic_offered(w)) topic_computer(g);
}

}  // namespace ep1

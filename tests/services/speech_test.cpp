// Speech through a speech service of the tests' own: what the game hands
// over is said in order, in its language's voice; a cancel comes before
// the next words; a service that cannot be reached, or that goes away,
// is one line on standard error and the game goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "services/speech.h"
#include "tests/support/fake_speech_service.h"
#include "tests/support/scratch_dir.h"

namespace vornula::test {
namespace {

using services::Speech;
using services::SpeechLossNotice;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The service's address for this test, and no service started in its
// place where it is missing (the client library would start one).
class SpeechTest : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SPEECHD_ADDRESS", service.address().c_str(), 1);
    ::setenv("SPEECHD_CMD", "/bin/false", 1);
  }
  void TearDown() override { ::unsetenv("SPEECHD_ADDRESS"); }

  bool heard_all(std::size_t n) {
    return service.wait_until([n](const FakeSpeechService::Heard& h) { return h.size() >= n; });
  }

  ScratchDir dir;
  FakeSpeechService service{dir.file("speech.sock")};
};

TEST_F(SpeechTest, WordsAreSaidInOrderInTheirLanguagesVoice) {
  {
    Speech speech("vornula1", Language::finnish, SpeechLossNotice::at_once);
    ASSERT_TRUE(speech.speaking());
    speech.say("Olet kotonasi.", Language::finnish);
    ASSERT_TRUE(heard_all(2));
    speech.say("You are at home.\n.A line that starts with a dot", Language::english);
    ASSERT_TRUE(heard_all(4));
    speech.say("Still English.", Language::english);
    ASSERT_TRUE(heard_all(5));
  }
  EXPECT_EQ(service.heard(), (FakeSpeechService::Heard{
                                 "LANGUAGE fi",
                                 "SAY Olet kotonasi.",
                                 "LANGUAGE en",
                                 "SAY You are at home.\n.A line that starts with a dot",
                                 "SAY Still English.",
                             }));
}

TEST_F(SpeechTest, ACancelComesBeforeTheNextWords) {
  Speech speech("vornula2", Language::english, SpeechLossNotice::at_once);
  speech.say("A long description of the place.", Language::english);
  ASSERT_TRUE(heard_all(2));
  speech.cancel();
  speech.say("What the key brought.", Language::english);
  ASSERT_TRUE(heard_all(4));
  const FakeSpeechService::Heard heard = service.heard();
  EXPECT_EQ(heard[2], "CANCEL");
  EXPECT_EQ(heard[3], "SAY What the key brought.");
}

// Words handed over as the program ends are still said: its last screen.
TEST_F(SpeechTest, WordsStillWaitingAtTheEndAreSaid) {
  {
    Speech speech("vornula1", Language::finnish, SpeechLossNotice::at_once);
    speech.say("Peli päättyi.", Language::finnish);
  }
  EXPECT_EQ(said(service.heard()), (std::vector<std::string>{"Peli päättyi."}));
}

TEST_F(SpeechTest, NoServiceIsOneLineAndSilence) {
  service.go_away();
  CaptureStderr();
  Speech speech("vornula1", Language::finnish, SpeechLossNotice::when_asked);
  speech.say("Ei kuulijaa.", Language::finnish);
  speech.cancel();
  speech.tell_loss();
  const std::string error = GetCapturedStderr();
  EXPECT_FALSE(speech.speaking());
  EXPECT_EQ(error.rfind("vornula1: no speech: the speech service cannot be reached", 0), 0u)
      << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
}

// The library's reason names the address, which the environment gives:
// its control bytes are shown, never sent to the terminal.
TEST_F(SpeechTest, TheReasonNeverCarriesAControlSequence) {
  ::setenv("SPEECHD_ADDRESS", (service.address() + "-gone\x1b[2J\n").c_str(), 1);
  CaptureStderr();
  const Speech speech("vornula2", Language::english, SpeechLossNotice::at_once);
  const std::string error = GetCapturedStderr();
  EXPECT_FALSE(speech.speaking());
  EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
  EXPECT_NE(error.find("-gone\\x1B[2J\\x0A"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
}

TEST_F(SpeechTest, AServiceGoneMidGameIsToldOnceWhenAsked) {
  CaptureStderr();
  Speech speech("vornula2", Language::finnish, SpeechLossNotice::when_asked);
  speech.say("Ensimmäinen ruutu.", Language::finnish);
  ASSERT_TRUE(heard_all(2));
  service.go_away();
  // The next words find it gone; the game's calls go on as before.
  for (int i = 0; i < 1000 && speech.speaking(); ++i) {
    speech.cancel();
    speech.say("Toinen ruutu.", Language::finnish);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(speech.speaking());
  EXPECT_EQ(GetCapturedStderr(), "") << "told before it was asked";
  CaptureStderr();
  speech.tell_loss();
  speech.tell_loss();
  EXPECT_EQ(GetCapturedStderr(), "vornula2: speech stopped: the speech service went away\n");
}

// A service that hears but never answers holds the speech's thread in its
// call: the program's end breaks the connection off instead of waiting
// for ever (the test's own time limit is what fails without it).
TEST_F(SpeechTest, AServiceThatHangsDoesNotHoldTheProgramsEnd) {
  {
    Speech speech("vornula1", Language::finnish, SpeechLossNotice::when_asked);
    speech.say("Ensimmäinen ruutu.", Language::finnish);
    ASSERT_TRUE(heard_all(2));
    service.fall_silent();
    // Its SPEAK is never answered: the thread waits in the library's call.
    speech.say("Toinen ruutu.", Language::finnish);
  }
  EXPECT_EQ(said(service.heard()), std::vector<std::string>{"Ensimmäinen ruutu."});
}

TEST_F(SpeechTest, AServiceGoneMidGameIsToldAtOnceInTheWindow) {
  CaptureStderr();
  {
    Speech speech("vornula1-window", Language::english, SpeechLossNotice::at_once);
    service.go_away();
    for (int i = 0; i < 1000 && speech.speaking(); ++i) {
      speech.say("Anyone there?", Language::english);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    speech.tell_loss();
  }
  EXPECT_EQ(GetCapturedStderr(), "vornula1-window: speech stopped: the speech service went away\n");
}

}  // namespace
}  // namespace vornula::test

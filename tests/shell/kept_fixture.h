#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/shell/shell_fixture.h"

namespace dakto::testing {

inline std::vector<std::uint32_t> PixelsOf(const Bitmap& screen) {
  return {screen.Pixels().begin(), screen.Pixels().end()};
}

// A game left by closing the real window and picked again in a new window in the same folder.
class KeptGameTest : public ShellTest {
 public:
  TestHost& Host() { return host_; }
  // A new start in the same folder, as the player comes back.
  void Restart() {
    window_.reset();
    Start();
  }
  // games.json as it stands; null when there is none.
  nlohmann::json KeptFile() {
    const auto bytes = host_.ReadFile("games.json");
    if (!bytes) return nullptr;
    return nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  }
  bool Kept(const char* game) {
    const nlohmann::json file = KeptFile();
    return file.is_object() && file.contains("games") && file["games"].contains(game);
  }
  // What the game on the screen would keep now.
  nlohmann::json KeptNow() {
    nlohmann::json state;
    EXPECT_TRUE(window_->Game && window_->Game->KeepState(state));
    return state;
  }
  // The window closes this long into the next input's handling (a signal, the close box).
  void CloseIn(std::uint32_t ms) {
    closesDuringInput = true;
    host_.Platform().ScheduleClose(host_.Platform().Ticks() + ms);
  }

  // The picture a game shows and the state it holds as it is picked on the front screen: at its
  // first pause (a computer about to go on), or when the pick is over.
  struct Look {
    std::vector<std::uint32_t> picture;
    nlohmann::json state;
  };
  Look PickAndLook(Point picture, ScreenKind screen) {
    std::optional<Look> look;
    host_.Platform().SetPresentHook([&] {
      if (!look && window_->ActiveScreen == screen) look = Look{PixelsOf(host_.Screen()), KeptNow()};
    });
    host_.Click(picture.x, picture.y);
    host_.Platform().SetPresentHook(nullptr);
    if (!look) look = Look{PixelsOf(host_.Screen()), KeptNow()};
    return *look;
  }

  // Closes the window as the moment asks (after the last input, or during it) and checks that
  // the game was kept as it stood; returns the kept state and the picture left.
  Look CloseAndKeep(const char* game) {
    std::optional<nlohmann::json> live;
    if (!closesDuringInput) {
      live = KeptNow();
      EXPECT_TRUE(host_.Close());
    }
    EXPECT_TRUE(host_.Closed()) << "the window closed";
    EXPECT_TRUE(Kept(game)) << "kept at the close";
    Look left{PixelsOf(host_.Screen()), Kept(game) ? KeptFile()["games"][game] : nlohmann::json()};
    if (live) {
      EXPECT_EQ(left.state, *live);
    }
    return left;
  }

  bool closesDuringInput = false;
};

}  // namespace dakto::testing

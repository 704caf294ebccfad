// Wave files in the play folder that are not files at all, or far too big: read whole, a FIFO
// would block the window and a sparse 3 GiB file would fill the memory. They are passed over,
// and the game plays on in silence.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_geometry.h"
#include "platform/files.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

class PlayFolderTest : public ShellTest {
 protected:
  std::string Path(const std::string& name) const { return host_.WorkDir() + "/" + name; }
  void Sparse(const std::string& name, off_t size) {
    host_.WriteFile(name, {'R', 'I', 'F', 'F'});
    ASSERT_EQ(truncate(Path(name).c_str(), size), 0);
  }
};

TEST_F(PlayFolderTest, ReadingAWholeFileTakesOnlyARegularFileOfBoundedSize) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  Sparse("huge", off_t{3} << 30);
  Sparse("just too big", static_cast<off_t>(kMaxWholeFileBytes) + 1);
  host_.WriteFile("small", {1, 2, 3});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ReadWholeFile(Path("pipe")));
  EXPECT_FALSE(ReadWholeFile(Path("huge")));
  EXPECT_FALSE(ReadWholeFile(Path("just too big")));
  EXPECT_FALSE(ReadWholeFile(Path("none")));
  EXPECT_FALSE(ReadWholeFile(host_.WorkDir()));
  EXPECT_EQ(ReadWholeFile(Path("small")), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(ReadWholeFile(Path("small"), 2)) << "a smaller limit of the caller's";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Shut The Box loads every wave as it opens: a FIFO and a 3 GiB file among them leave it playing.
TEST_F(PlayFolderTest, AFifoAndAHugeFileAsWavesLeaveTheGamePlaying) {
  ASSERT_EQ(mkfifo(Path("Dice1.wav").c_str(), 0600), 0);
  Sparse("laugh.wav", off_t{3} << 30);
  PreferencesBlock block = SettledPreferences();
  block.StbShowWelcome = 0;
  WritePreferences(block);
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        alarm(30);  // a hang ends the child with SIGALRM, and the test fails
        Start();
        host_.Click(100, 350);
        if (window_->GameAs<ShutTheBoxGame>() == nullptr) std::_Exit(2);
        host_.Click(shutbox::kDiceCupHit.x1 + 5, shutbox::kDiceCupHit.y1 + 5);
        if (!window_->GameAs<ShutTheBoxGame>()->DiceThrown) std::_Exit(3);
        if (!host_.Close()) std::_Exit(4);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace dakto::testing

/*
 * Drives a window on the headless platform from a test, inside a temporary folder made for the
 * test and removed afterwards. Each input method posts one message in play-area coordinates,
 * shifted by the attached origin, then calls Run to dispatch the queue, so everything the input
 * causes has happened before the call returns. Run keeps closed_ set once dispatching reports the
 * window gone, and Attach clears it for the next window. Modal faults fail the test unless the
 * test expects them.
 */
#include "tests/host/test_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace dakto::testing {

TestHost::TestHost(Size clientSize) : platform_(clientSize) {
  previousDir_ = CurrentDirectory();
  std::string pattern = (std::filesystem::temp_directory_path() / "dakto-test-XXXXXX").string();
  // If mkdtemp fails, workDir_ stays empty, which the destructor takes as nothing to remove.
  if (mkdtemp(pattern.data()) != nullptr) workDir_ = pattern;
  ChangeDirectory(workDir_);
  // ADD_FAILURE records the fault's text without stopping the test; ExpectModalFaults turns this
  // off.
  platform_.SetFaultHandler([this](const std::string& what) {
    if (!expectFaults_) ADD_FAILURE() << "modal: " << what;
  });
}

TestHost::~TestHost() {
  // The old folder is restored before the removal, so the process is not left inside a deleted
  // directory.
  ChangeDirectory(previousDir_);
  // With an error_code, a failed removal is ignored instead of throwing from the destructor.
  std::error_code error;
  if (!workDir_.empty()) std::filesystem::remove_all(workDir_, error);
}

void TestHost::Attach(WindowProcedure& window, std::function<Point()> playOrigin) {
  // A window attached after one closed is a new start in the same folder: nothing closes it yet.
  closed_ = false;
  platform_.CancelCloseRequest();
  window_ = &window;
  platform_.AttachWindow(&window);
  playOrigin_ = std::move(playOrigin);
}

Point TestHost::ToClient(int x, int y) const {
  // With no origin function the offset is zero; with an origin of (10, 20), play point (5, 5)
  // becomes client point (15, 25).
  const Point origin = playOrigin_ ? playOrigin_() : Point{};
  return {x + origin.x, y + origin.y};
}

void TestHost::Click(int x, int y) {
  Post({.kind = Message::Kind::LeftDown, .point = ToClient(x, y)});
  Run();
}

void TestHost::Release(int x, int y) {
  Post({.kind = Message::Kind::LeftUp, .point = ToClient(x, y)});
  Run();
}

void TestHost::RightClick(int x, int y) {
  Post({.kind = Message::Kind::RightDown, .point = ToClient(x, y)});
  Run();
}

void TestHost::Move(int x, int y) {
  Post({.kind = Message::Kind::MouseMove, .point = ToClient(x, y)});
  Run();
}

void TestHost::Key(char32_t character) {
  Post({.kind = Message::Kind::Char, .character = character});
  Run();
}

void TestHost::Press(dakto::Key key, bool shift) {
  // As the real window delivers it: with the character the key types, if any.
  Post({.kind = Message::Kind::KeyDown, .character = TypedCharacter(key), .key = key, .shift = shift});
  Run();
}

void TestHost::Resize(int width, int height) {
  platform_.Resize({width, height});
  Run();
}

bool TestHost::Close() {
  Post({.kind = Message::Kind::Close});
  Run();
  return closed_;
}

bool TestHost::FinishMusic() {
  // When no music was playing, nothing is dispatched and the queue is left as it stands.
  if (!platform_.MusicRecorder().FinishPlay()) return false;
  Run();
  return true;
}

bool TestHost::Run() {
  // With no window, or once closed, queued messages stay undispatched; closed_ then stays true
  // until the next Attach.
  if (window_ == nullptr || closed_) return !closed_;
  closed_ = !DispatchPending(platform_, *window_);
  return !closed_;
}

std::vector<DrawRecord> TestHost::DrawsOf(DrawRecord::Kind kind) {
  std::vector<DrawRecord> found;
  for (const DrawRecord& record : Draws()) {
    if (record.kind == kind) found.push_back(record);
  }
  return found;
}

Rgb TestHost::PixelAt(int x, int y) {
  const Point client = ToClient(x, y);
  return platform_.Screen().ColorAt(client.x, client.y);
}

bool TestHost::SaveBmp(const std::string& path) {
  Bitmap& screen = platform_.Screen();
  // The surface borrows the screen's pixels rather than copying them; its pitch is four bytes per
  // pixel, so a width of 632 gives 2528.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(screen.Pixels().data(), screen.Width(), screen.Height(), 32,
                                         screen.Width() * 4, SDL_PIXELFORMAT_XRGB8888);
  if (surface == nullptr) return false;
  const bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

void TestHost::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(std::filesystem::path(workDir_) / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::vector<std::uint8_t>> TestHost::ReadFile(const std::string& name) {
  return ReadWholeFile((std::filesystem::path(workDir_) / name).string());
}

}  // namespace dakto::testing

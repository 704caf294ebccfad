// Text that comes from file names can be of any length: the drawn box wraps and cuts it so that
// the whole box, and so its buttons, stay on the screen.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "tests/host/test_host.h"
#include "tests/modals/modal_window.h"

namespace dakto::testing {
namespace {

bool Inside(const Rect& box, Size client) {
  return box.left >= 0 && box.top >= 0 && box.left + box.width <= client.width &&
         box.top + box.height <= client.height;
}

TEST(MessageBoxFit, TextOfAnyLengthKeepsTheButtonsOnTheScreen) {
  std::string manyLines;
  for (int i = 0; i < 500; ++i) manyLines += "line " + std::to_string(i) + "\n";
  std::string longWord;
  for (int i = 0; i < 300; ++i) longWord += "é";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a music name of 255 tabs",
       "Music file " + std::string(255, '\t') + " does not exist, search for a new one?"},
      {"a long path of words",
       "Music file " + std::string(40, ' ') + std::string(600, 'x') + " does not exist"},
      {"one word of 300 two-byte characters", longWord},
      {"500 lines", manyLines},
  };
  for (const Size client : {Size{800, 600}, Size{640, 480}}) {
    for (const auto& c : cases) {
      for (const MessageBoxButtons buttons : {MessageBoxButtons::Ok, MessageBoxButtons::YesNo}) {
        const MessageBoxRequest request{"File does not exist", c.text, buttons, true};
        for (const Rect& box : MessageBoxButtonBoxes(request, client)) {
          EXPECT_TRUE(Inside(box, client)) << c.name << " in " << client.width << "x" << client.height;
        }
      }
    }
  }
}

// The drawn box with the tab-filled name, in the real window: nothing is drawn off the screen and
// the buttons answer the mouse.
TEST(MessageBoxFit, TheTabFilledNameIsAnsweredWithTheMouse) {
  TestHost host({640, 480});
  ModalTestWindow window(host);
  host.UseRealModals();
  const MessageBoxRequest request{
      "File does not exist",
      "Music file " + std::string(255, '\t') + " does not exist, search for a new one?",
      MessageBoxButtons::YesNo, false};
  const std::vector<Rect> buttons = MessageBoxButtonBoxes(request, host.Platform().ClientSize());
  ASSERT_EQ(buttons.size(), 2u);
  const Point no{buttons[1].left + 5, buttons[1].top + 5};
  host.Post({.kind = Message::Kind::LeftDown, .point = no});
  host.Post({.kind = Message::Kind::LeftUp, .point = no});
  EXPECT_EQ(ShowMessageBox(host.Platform(), request), MessageBoxAnswer::No);
}

}  // namespace
}  // namespace dakto::testing

// Enter, Escape, Tab and Backspace typed in the window: characters 13, 27, 9 and 8 that reach the
// game as any letter does, while a dialog open over the game takes the key as its own.
#include "games/tenthou/tenthou_game.h"
#include "tests/shell/shell_fixture.h"

namespace dakto::testing {
namespace {

class TypedKeysTest : public ShellTest {
 protected:
  void SetUp() override {
    PreferencesBlock block = SettledPreferences();
    block.TenThouShowWelcome = 0;
    block.TenThouVsApprentice = 0;  // two people: nothing plays by itself once the panel goes
    WritePreferences(block);
    Start();
    host_.Click(100, 75);  // the 10,000 picture: the opening panel
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(Game()->PanelShown);
  }
  TenThouGame* Game() { return window_->GameAs<TenThouGame>(); }
};

struct TypedKey {
  Key key;
  char32_t character;
};
constexpr TypedKey kTypedKeys[] = {{Key::Enter, 13}, {Key::Escape, 27}, {Key::Tab, 9}, {Key::Backspace, 8}};

TEST_F(TypedKeysTest, EachKeyTypesItsCharacterAsTheWindowSystemDeliversIt) {
  for (const TypedKey& typed : kTypedKeys) EXPECT_EQ(TypedCharacter(typed.key), typed.character);
  for (Key other : {Key::None, Key::Space, Key::Delete, Key::Left, Key::Home}) {
    EXPECT_EQ(TypedCharacter(other), 0U) << "a key that types nothing, or whose text comes as text";
  }
}

// The opening panel goes at any key, as the edge cases of the 10,000 input map say: the character
// typed and the key pressed in the real window both put it away.
TEST_F(TypedKeysTest, EachKeyPutsThePanelAwayTypedOrPressed) {
  for (const TypedKey& typed : kTypedKeys) {
    for (const bool pressed : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << "character " << static_cast<int>(typed.character) << (pressed ? " pressed" : " typed"));
      window_.reset();
      Start();
      host_.Click(100, 75);
      ASSERT_TRUE(Game()->PanelShown);
      if (pressed) {
        host_.Press(typed.key);
      } else {
        host_.Key(typed.character);
      }
      EXPECT_FALSE(Game()->PanelShown);
      EXPECT_EQ(host_.Platform().Queue().Count(), 0U);
    }
  }
}

// Enter answers the options dialog opened from the panel and is spent there: the panel, still in
// force, is not put away by it afterwards.
TEST_F(TypedKeysTest, EnterInADialogIsTheDialogsAlone) {
  host_.UseRealModals();
  host_.Post(
      {.kind = Message::Kind::LeftDown, .point = {window_->PlayOrigin.x + 300, window_->PlayOrigin.y + 135}});
  host_.Post({.kind = Message::Kind::KeyDown, .character = 13, .key = Key::Enter});
  host_.Run();
  // Had the dialog not taken the key (or had a character been left behind), the panel would be gone.
  EXPECT_TRUE(Game()->PanelShown);
  EXPECT_TRUE(Game()->OpeningOptionsLive);
}

}  // namespace
}  // namespace dakto::testing

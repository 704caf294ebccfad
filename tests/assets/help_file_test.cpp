// The help file: every request the program makes finds its section, and each
// game's section explains what its players will look for.
#include <gtest/gtest.h>

#include <string>

#include "app/help_topics.h"
#include "tests/assets/asset_files.h"

namespace dakto::test {
namespace {

// HelpAnchorFor matches keywords exactly. The empty keyword, unknown names and names that differ
// only in case all fall back to "contents": "shut the box" gets "contents" even though "Shut The
// Box" gets "shut-the-box".
TEST(HelpTopics, KeywordsOpenTheirSections) {
  struct Case {
    std::string_view keyword, anchor;
  };
  constexpr Case kCases[] = {{"", "contents"},
                             {"contents", "contents"},
                             {"Shut The Box", "shut-the-box"},
                             {"10,000", "ten-thousand"},
                             {"Poker Dice", "poker-dice"},
                             {"shut the box", "contents"},  // keywords are exact
                             {"Yahtzee", "contents"}};
  // The keyword is printed in quotes so that a failure on the empty keyword still shows which case
  // failed.
  for (const Case& c : kCases) EXPECT_EQ(HelpAnchorFor(c.keyword), c.anchor) << "\"" << c.keyword << "\"";
}

// The help file is read once per suite into the shared static html_, and every test searches that
// one string.
class HelpFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto bytes = ReadAsset(std::string(kHelpFileName));
    html_.assign(bytes.begin(), bytes.end());
  }
  // An unreadable or empty file fails each test here before its body runs. Without this, every
  // search would return npos and fail with unrelated messages.
  void SetUp() override { ASSERT_FALSE(html_.empty()) << "assets/" << kHelpFileName << " is missing"; }

  // The text of the section with this id, up to the section's end.
  static std::string Section(std::string_view anchor) {
    // The opening tag must match exactly. A section whose id sits among other attributes, or is
    // spelled with different quotes, is not found, and an empty string comes back.
    const std::string open = "<section id=\"" + std::string(anchor) + "\">";
    const auto start = html_.find(open);
    if (start == std::string::npos) return {};
    // The text is cut at the first "</section>" after the opening, so a nested section would end
    // it early. With no closing tag, find gives npos, and substr clips the oversized count to the
    // end of the file.
    return html_.substr(start, html_.find("</section>", start) - start);
  }

  static inline std::string html_;
};

// The search is for id="..." anywhere in the file, so the anchor must be unique across all
// elements, not just sections.
TEST_F(HelpFileTest, HasEachTopicsSectionExactlyOnce) {
  for (const HelpTopic& topic : kHelpTopics) {
    const std::string id = "id=\"" + std::string(topic.anchor) + "\"";
    const auto first = html_.find(id);
    ASSERT_NE(first, std::string::npos) << topic.anchor;
    // Searching again from first + 1 finds a second occurrence, if there is one.
    EXPECT_EQ(html_.find(id, first + 1), std::string::npos) << topic.anchor << " appears twice";
  }
}

TEST_F(HelpFileTest, ContentsLinksToEveryGame) {
  // The first entry of kHelpTopics is taken to be the contents section.
  const std::string contents = Section(kHelpTopics[0].anchor);
  for (const HelpTopic& topic : kHelpTopics) {
    // Topics with an empty keyword are skipped, so the contents section is not required to link to
    // itself.
    if (topic.keyword.empty()) continue;
    EXPECT_NE(contents.find("href=\"#" + std::string(topic.anchor) + "\""), std::string::npos)
        << topic.anchor;
  }
}

// Each mention is a plain substring of the section's raw HTML, markup included. "<kbd>9</kbd>"
// therefore needs exactly that tag and must not be written as the bare text "9".
TEST_F(HelpFileTest, EachGameSectionCoversItsRules) {
  struct Case {
    std::string_view anchor;
    std::vector<std::string> mentions;
  };
  const Case kCases[] = {
      {"shut-the-box",
       {"<h2>Shut The Box</h2>", "Gremlin", "One die", "Undo", "100", "space bar", "<kbd>9</kbd>"}},
      {"ten-thousand",
       {"<h2>10,000</h2>", "Straight", "3 Pairs", "four 2s", "bonus", "Undo", "Right-click", "Apprentice",
        "Mage", "Wizard", "<kbd>P</kbd>"}},
      {"poker-dice",
       {"<h2>Poker Dice</h2>", "Aces wild", "Billionaire Club", "abacus", "Undo", "<kbd>U</kbd>",
        "<kbd>P</kbd>", "Apprentice", "Mage", "Wizard", "5,000"}},
      {"controls", {"<kbd>+</kbd>", "<kbd>-</kbd>", "<kbd>S</kbd>", "music", "sound effects"}},
      {"keyboard",
       {"<h3>On the front screen</h3>",
        "<h3>In every game</h3>",
        "<h3>Shut The Box</h3>",
        "<h3>10,000</h3>",
        "<h3>Poker Dice</h3>",
        "arrow keys",
        "<kbd>Return</kbd>",
        "<kbd>Esc</kbd>",
        "<kbd>M</kbd>",
        "<kbd>F</kbd>",
        "<kbd>E</kbd>",
        "<kbd>?</kbd>",
        "<kbd>O</kbd>",
        "<kbd>G</kbd>",
        "<kbd>N</kbd>",
        "<kbd>Backspace</kbd>",
        "<kbd>A</kbd>",
        "<kbd>R</kbd>",
        "<kbd>Q</kbd>",
        "<kbd>1</kbd> to <kbd>5</kbd>",
        "<kbd>1</kbd> to <kbd>9</kbd>",
        "<kbd>space bar</kbd>",
        "<kbd>P</kbd>",
        "<kbd>U</kbd>"}},
      {"players", {"eight letters", "PLAYERB"}},
  };
  for (const Case& c : kCases) {
    const std::string section = Section(c.anchor);
    // A missing section stops the whole test, since its mentions could only all fail.
    ASSERT_FALSE(section.empty()) << c.anchor;
    for (const std::string& word : c.mentions) {
      EXPECT_NE(section.find(word), std::string::npos) << c.anchor << " never mentions " << word;
    }
  }
}

TEST_F(HelpFileTest, ReadsOfflineWithoutOutsideResources) {
  // These are substring searches over the whole file, so even prose containing "src=" or "https:"
  // fails the test.
  for (const char* outside : {"http:", "https:", "src=", "<link", "<script", "@import"}) {
    EXPECT_EQ(html_.find(outside), std::string::npos) << outside;
  }
  // rfind from position 0 only matches at the very start: nothing, not even whitespace, may come
  // before the doctype.
  EXPECT_EQ(html_.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html_.find("<meta charset=\"utf-8\">"), std::string::npos);
}

}  // namespace
}  // namespace dakto::test

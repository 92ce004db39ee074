// The legal pages: how a policy table's text reaches its page, which rows and columns count, and
// a missing or empty table reported while the other pages still fill.

#include "../core/core_fixture.h"
#include "boot/ui_title_option_policy.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace virir::test {
namespace {

struct PolicyPages : CoreFixture {
  Node* options = nullptr;

  /// The options object with one page: its text (reading `authored`) and, if asked, its bar.
  Text* Page(const char* name, bool bar, const char* authored = "") {
    if (!options) {
      options = world->CreateNode("Options");
      options->SetActive(false);  // the component acts when it is created, once the pages exist
    }
    Node* content = world->CreateNode("TextContent", world->CreateNode(name, options));
    auto* text = world->CreateNode("Text", content)->Add<Text>();
    text->SetText(authored);
    if (bar) world->CreateNode("Scrollbar", content)->Add<Scrollbar>()->SetValue(0.2f);
    return text;
  }
  const Scrollbar* Bar(const char* page) {
    return options->Find(std::string(page) + "/TextContent/Scrollbar")->Get<Scrollbar>();
  }
  size_t ErrorsNaming(const std::string& what) {
    return size_t(std::count_if(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(what) != std::string::npos;
    }));
  }
};

TEST(PolicyText, FillsEachPageWithItsTablesFirstRowAndReportsWhatIsMissing) {
  PolicyPages f;
  // The first column has no header, so the text is the second cell; the second row is kept but
  // never shown.
  f.Write("Data/40Policy/Policy_UserPolicy.csv", ",Text,\nskip,甲/n乙,x\nskip,第二列,y\n");
  f.Write("Data/40Policy/Policy_Rights.csv", "Text\n");  // no data row
  Text* user = f.Page("UserPolicy", true);
  Text* trading = f.Page("Tokutei", false, "原文");
  Text* rights = f.Page("Rights", true, "原文");
  auto* policy = f.options->Add<UITitleOptionPolicy>();
  f.options->SetActive(true);

  EXPECT_EQ(policy->userPolicy, (std::vector<std::string>{"甲/n乙", "第二列"}));
  EXPECT_EQ(user->GetText(), "\n甲\n乙\n") << "four lines: empty, 甲, 乙, empty";
  EXPECT_FLOAT_EQ(f.Bar("UserPolicy")->Value(), 0.99999f) << "scrolled to the top";
  // The trading-law table is missing and the rights table empty: both are reported, and their
  // pages keep what they showed.
  EXPECT_TRUE(policy->tokutei.empty());
  EXPECT_TRUE(policy->rights.empty());
  EXPECT_EQ(trading->GetText(), "原文");
  EXPECT_EQ(rights->GetText(), "原文");
  EXPECT_FLOAT_EQ(f.Bar("Rights")->Value(), 0.2f);
  EXPECT_GE(f.ErrorsNaming("Policy_TokuteiAndroid"), 1u);
  EXPECT_EQ(f.ErrorsNaming("Policy_Rights"), 1u);
}

}  // namespace
}  // namespace virir::test

#pragma once
/// The legal texts' tables and how a text reaches its scrolling page. A policy table has a header
/// line; its rows' texts are the first cell under a named header, and only the first row is shown.
/// Inside a text "/n" is a line break, and the text replacement's tags may be used.

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Node;

namespace PolicyText {

inline constexpr std::string_view kUserPolicy = "Data/40Policy/Policy_UserPolicy";
inline constexpr std::string_view kTradingLaw = "Data/40Policy/Policy_TokuteiAndroid";
inline constexpr std::string_view kRights = "Data/40Policy/Policy_Rights";

/// The texts of every data row, in file order. A missing table or one without a data row is
/// reported and answers empty.
std::vector<std::string> Read(std::string_view table);

/// Shows `text` on the page below `page` (its "TextContent/Text", with an empty line above and
/// below) and scrolls the page's "TextContent/Scrollbar" to the top. A page without its text is
/// left as it is; one without its scroll bar keeps the new text and its scroll position.
void Fill(Node& page, const std::string& text);

}  // namespace PolicyText

}  // namespace virir

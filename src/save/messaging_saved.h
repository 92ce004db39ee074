/*
 * Describes conversations as nested plain structs that own their parts by value. Each struct names
 * its members in Members, and SavedStruct turns that list into the Visit that writers and readers
 * share, so a member left off the list is neither stored nor restored. One Visit on an outer
 * struct walks everything below it. The quoted names are the keys in stored text: changing one
 * makes older text count as lacking that member.
 */
#pragma once
// The messaging subsystem's saved types, held by the TopicData, TopicLog and TimeLineLog records.
// Their meaning is the messaging subsystem's; TopicMan, TopicTextMan and TopicLogMan name them with
// aliases.

#include "save/member_visitor.h"

#include <string>
#include <vector>

namespace virir {

namespace saved::TopicMan {

// Stored as its number. IsEnumValue accepts a number by its position in the EnumNames list at the
// end, so the values must run from 0 without gaps, in the same order as the names.
enum class Type { Key = 0, Unique = 1, Generic = 2, Monitor = 3, Always = 4 };

struct SelectListData final : SavedStruct<SelectListData> {
  std::string ID;
  std::string Name;
  // A fresh entry keeps Key when the stored number is outside 0 to 4: a 7 is counted as rejected
  // and not assigned.
  Type Icon = Type::Key;
  std::string NoSendID;
  bool IsDeadline = false;
  bool IsNew = false;

  static void Members(auto& m) {
    m("ID", &SelectListData::ID);
    m("Name", &SelectListData::Name);
    m("Icon", &SelectListData::Icon);
    m("NoSendID", &SelectListData::NoSendID);
    m("IsDeadline", &SelectListData::IsDeadline);
    m("IsNew", &SelectListData::IsNew);
  }
};

struct TabTopicListData final : SavedStruct<TabTopicListData> {
  // Reading rebuilds the list from new elements, so an entry whose text lacks IsNew gets false,
  // not the value held before.
  std::vector<SelectListData> TopicInfoList;
  static void Members(auto& m) { m("TopicInfoList", &TabTopicListData::TopicInfoList); }
};

}  // namespace saved::TopicMan

namespace saved::TopicTextMan {

struct TopicLogData final : SavedStruct<TopicLogData> {
  std::string ID;
  std::string SenderName;
  std::string Text;
  bool IsEnd = false;

  static void Members(auto& m) {
    m("ID", &TopicLogData::ID);
    m("SenderName", &TopicLogData::SenderName);
    m("Text", &TopicLogData::Text);
    m("IsEnd", &TopicLogData::IsEnd);
  }
};

struct TopicLog final : SavedStruct<TopicLog> {
  std::vector<TopicLogData> LogList;
  std::string Title;

  static void Members(auto& m) {
    m("LogList", &TopicLog::LogList);
    m("Title", &TopicLog::Title);
  }
};

struct TopicNowData final : SavedStruct<TopicNowData> {
  bool IsTopicProgress = false;
  std::string TableID;
  std::string SheetName;
  std::string GroupID;
  int32_t DataIdx = 0;
  std::string DateTime;  // the time of the conversation's latest step, as text

  static void Members(auto& m) {
    m("IsTopicProgress", &TopicNowData::IsTopicProgress);
    m("TableID", &TopicNowData::TableID);
    m("SheetName", &TopicNowData::SheetName);
    m("GroupID", &TopicNowData::GroupID);
    m("DataIdx", &TopicNowData::DataIdx);
    m("DateTime", &TopicNowData::DateTime);
  }
};

}  // namespace saved::TopicTextMan

namespace saved::TopicLogMan {

struct TopicCount final : SavedStruct<TopicCount> {
  std::vector<std::string> Term;  // the ids of the lines shown in one run
  static void Members(auto& m) { m("Term", &TopicCount::Term); }
};
struct TopicID final : SavedStruct<TopicID> {
  std::vector<TopicCount> Count;
  static void Members(auto& m) { m("Count", &TopicID::Count); }
};
struct CategoryID final : SavedStruct<CategoryID> {
  std::vector<TopicID> Topic;
  static void Members(auto& m) { m("Topic", &CategoryID::Topic); }
};
struct TabID final : SavedStruct<TabID> {
  std::vector<CategoryID> Category;
  static void Members(auto& m) { m("Category", &TabID::Category); }
};
// Root of five nested lists: Tab, Category, Topic, Count, Term. The levels above Term store no
// ids, so an element is known only by its position, and erasing one from the middle would renumber
// those after it.
struct LogSaveData final : SavedStruct<LogSaveData> {
  std::vector<TabID> Tab;
  static void Members(auto& m) { m("Tab", &LogSaveData::Tab); }
};

}  // namespace saved::TopicLogMan

template <>
struct EnumNames<saved::TopicMan::Type> {
  static constexpr std::string_view names[] = {"Key", "Unique", "Generic", "Monitor", "Always"};
};

}  // namespace virir

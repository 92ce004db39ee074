#pragma once
// The messaging subsystem's saved types, held by the TopicData, TopicLog and TimeLineLog records.
// Their meaning is the messaging subsystem's; TopicMan, TopicTextMan and TopicLogMan name them with
// aliases.

#include "save/member_visitor.h"

#include <string>
#include <vector>

namespace virir {

namespace saved::TopicMan {

enum class Type { Key = 0, Unique = 1, Generic = 2, Monitor = 3, Always = 4 };

struct SelectListData final : Saved {
  std::string ID;
  std::string Name;
  Type Icon = Type::Key;
  std::string NoSendID;
  bool IsDeadline = false;
  bool IsNew = false;

  void Visit(MemberVisitor& v) override {
    Member(v, "ID", ID);
    Member(v, "Name", Name);
    Member(v, "Icon", Icon);
    Member(v, "NoSendID", NoSendID);
    Member(v, "IsDeadline", IsDeadline);
    Member(v, "IsNew", IsNew);
  }
};

struct TabTopicListData final : Saved {
  std::vector<SelectListData> TopicInfoList;
  void Visit(MemberVisitor& v) override { Member(v, "TopicInfoList", TopicInfoList); }
};

}  // namespace saved::TopicMan

namespace saved::TopicTextMan {

struct TopicLogData final : Saved {
  std::string ID;
  std::string SenderName;
  std::string Text;
  bool IsEnd = false;

  void Visit(MemberVisitor& v) override {
    Member(v, "ID", ID);
    Member(v, "SenderName", SenderName);
    Member(v, "Text", Text);
    Member(v, "IsEnd", IsEnd);
  }
};

struct TopicLog final : Saved {
  std::vector<TopicLogData> LogList;
  std::string Title;

  void Visit(MemberVisitor& v) override {
    Member(v, "LogList", LogList);
    Member(v, "Title", Title);
  }
};

struct TopicNowData final : Saved {
  bool IsTopicProgress = false;
  std::string TableID;
  std::string SheetName;
  std::string GroupID;
  int32_t DataIdx = 0;
  std::string DateTime;  // the time of the conversation's latest step, as text

  void Visit(MemberVisitor& v) override {
    Member(v, "IsTopicProgress", IsTopicProgress);
    Member(v, "TableID", TableID);
    Member(v, "SheetName", SheetName);
    Member(v, "GroupID", GroupID);
    Member(v, "DataIdx", DataIdx);
    Member(v, "DateTime", DateTime);
  }
};

}  // namespace saved::TopicTextMan

namespace saved::TopicLogMan {

struct TopicCount final : Saved {
  std::vector<std::string> Term;  // the ids of the lines shown in one run
  void Visit(MemberVisitor& v) override { Member(v, "Term", Term); }
};
struct TopicID final : Saved {
  std::vector<TopicCount> Count;
  void Visit(MemberVisitor& v) override { Member(v, "Count", Count); }
};
struct CategoryID final : Saved {
  std::vector<TopicID> Topic;
  void Visit(MemberVisitor& v) override { Member(v, "Topic", Topic); }
};
struct TabID final : Saved {
  std::vector<CategoryID> Category;
  void Visit(MemberVisitor& v) override { Member(v, "Category", Category); }
};
struct LogSaveData final : Saved {
  std::vector<TabID> Tab;
  void Visit(MemberVisitor& v) override { Member(v, "Tab", Tab); }
};

}  // namespace saved::TopicLogMan

template <>
struct EnumNames<saved::TopicMan::Type> {
  static constexpr std::string_view names[] = {"Key", "Unique", "Generic", "Monitor", "Always"};
};

}  // namespace virir

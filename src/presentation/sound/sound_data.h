#pragma once
// One row of the effect or the music table: which clip a source plays and how (play, stop or
// change the volume, fade, loop, when the caller hears the end, the row that stops it, a group
// command). Sources run these rows; the tables hand out their own rows, shared by every caller.

#include "engine/scene/field_traits.h"

#include <string>
#include <string_view>

namespace virir {

enum class SoundCommand : int { Play = 0, Stop = 1, Control = 2 };
enum class SoundEndCondition : int { None = 0, PlayEnd = 1, VolEnd = 2 };
enum class SoundVolumeControlType : int { None = 0, Fade = 1 };
/// The mixer group a clip is routed to; `None_` is the table's "neither".
enum class SoundDefineType : int { None_ = 0, BGM = 1, SE = 2, Voice = 3 };

template <>
struct EnumNames<SoundCommand> {
  static constexpr std::string_view names[] = {"Play", "Stop", "Control"};
};
template <>
struct EnumNames<SoundEndCondition> {
  static constexpr std::string_view names[] = {"None", "PlayEnd", "VolEnd"};
};
template <>
struct EnumNames<SoundVolumeControlType> {
  static constexpr std::string_view names[] = {"None", "Fade"};
};

struct SoundData_BaseClass {
  int id = -1;
  std::string name;
  SoundCommand command = SoundCommand::Stop;
  SoundEndCondition end = SoundEndCondition::None;
  SoundVolumeControlType volType = SoundVolumeControlType::None;
  float volValue = 0;  // linear 0..1; a Play row without fade plays 0 as 1
  float volTime = 0;   // seconds
  std::string soundGroup;
  int StopID = -1;
  bool loop = false;
  bool IsPreLoad = false;

  // A fresh row is the invalid row: id -1, a Stop without fade.

  bool IsValid() const { return id >= 0; }
  /// The part of the group between its first and second "_", or the whole group without one.
  static std::string GroupTag(std::string_view group);
};

struct SoundData_SE : SoundData_BaseClass {};

struct SoundData_BGM : SoundData_BaseClass {
  int TriggerSamples = -1;  // sample frames taken from this clip's start as a part of a split loop
  int LinkedID = -1;        // the split loop's next part
};

struct SoundTypeDefine {
  std::string name;
  SoundDefineType type = SoundDefineType::None_;
};

}  // namespace virir

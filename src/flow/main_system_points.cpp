// The personality points of the game-wide state: the add operations, the combined shares and the
// leading types.
//
// The lists come from the save file and keep the length they were stored with, which may be
// shorter than the enumeration: a missing value reads as 0, and an addition to it is reported and
// dropped rather than written past the end.

#include "core/content_error.h"
#include "core/enum_text.h"
#include "flow/main_system.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace virir {

namespace {

/// The list index of a type; none for None. Any other value is broken content.
template <class E>
std::optional<size_t> Slot(E type) {
  const int value = int(type), none = int(E::None);
  if (value == none) return std::nullopt;
  if (value < 0 || value > none) {
    std::string names;
    for (std::string_view n : EnumNames<E>::names)
      names += (names.empty() ? "" : ", ") + std::string(n);
    throw ContentError("personality points: " + std::to_string(value) + " is none of " + names);
  }
  return size_t(value);
}

template <class T>
T ValueAt(const std::vector<T>& list, size_t i) {
  return i < list.size() ? list[i] : T{};
}

/// The first `n` values of a list, a missing one as 0.
template <class T>
std::vector<T> Values(const std::vector<T>& list, size_t n) {
  std::vector<T> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = ValueAt(list, i);
  return out;
}

template <class T>
bool AddAt(World& world, std::vector<T>& list, size_t i, T add, std::string_view name) {
  if (i >= list.size()) {
    world.LogError("personality points: the saved " + std::string(name) + " holds " +
                   std::to_string(list.size()) + " values; the addition to value " +
                   std::to_string(i) + " is dropped");
    return false;
  }
  if constexpr (std::is_integral_v<T>) {
    // A stored count may already stand at a limit.
    const int64_t sum = int64_t(list[i]) + int64_t(add);
    list[i] =
        T(std::clamp<int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else {
    list[i] += add;
  }
  return true;
}

/// Toward zero; not a number gives 0, and beyond the 32-bit range the nearest limit.
int32_t TruncateToInt(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return int32_t(x);
}

/// The indices tied for the largest value: index 0 first, each later one that beats the first
/// candidate starting the list afresh.
template <class T>
std::vector<int> TopCandidates(const std::vector<T>& values) {
  std::vector<int> candidates{0};
  for (size_t i = 1; i < values.size(); ++i) {
    const T& best = values[size_t(candidates.front())];
    if (values[i] > best)
      candidates.assign(1, int(i));
    else if (values[i] == best)
      candidates.push_back(int(i));
  }
  return candidates;
}

bool Contains(const std::vector<int>& candidates, size_t i) {
  return std::find(candidates.begin(), candidates.end(), int(i)) != candidates.end();
}

}  // namespace

void MainSystem::SaveAccum() {
  SaveDataManager* store = SaveDataManager::I();
  if (auto accumulation = store ? store->GetSaveData<Save::Accumulation>() : nullptr) {
    accumulation->Accum = Accum_;
    store->SetSaveData(accumulation);
  }
}

void MainSystem::AddAccum3Kan(Persona3Kan type, float add) {
  const auto i = Slot(type);
  if (!i || !AddAt(GetNode().GetWorld(), Accum_->Pers3Kan, *i, add, "Pers3Kan")) return;
  CalcJungPoint();
  SaveAccum();
}

void MainSystem::AddAccum2Kou(Persona2Kou type, float add) {
  const auto i = Slot(type);
  if (!i || !AddAt(GetNode().GetWorld(), Accum_->Pers2Kou, *i, add, "Pers2Kou")) return;
  CalcJungPoint();
  SaveAccum();
}

void MainSystem::AddAccumJung(PersonaJung type, int add) {
  const auto i = Slot(type);
  if (!i || !AddAt(GetNode().GetWorld(), Accum_->PersJung, *i, int32_t(add), "PersJung")) return;
  SaveAccum();
}

void MainSystem::AddJungPoint(PersonaJung type) {
  const auto i = Slot(type);
  if (!i || !AddAt(GetNode().GetWorld(), Accum_->PointJung, *i, int32_t(1), "PointJung")) return;
  SaveAccum();
}

void MainSystem::AddAccum2Type(Persona2Type type, float add) {
  const auto i = Slot(type);
  if (!i || !AddAt(GetNode().GetWorld(), Accum_->Pers2Type, *i, add, "Pers2Type")) return;
  SaveAccum();
}

void MainSystem::AddAccumAction(PersonaAction type, float add) {
  const auto i = Slot(type);
  if (!i || !AddAt(GetNode().GetWorld(), Accum_->PersAction, *i, add, "PersAction")) return;
  SaveAccum();
}

void MainSystem::AddEndingPoint(EndingPoint type, float add) {
  const auto i = Slot(type);
  if (!i || !AddAt(GetNode().GetWorld(), Accum_->EndingPoints, *i, add, "EndingPoints")) return;
  SaveAccum();
}

void MainSystem::CalcJungPoint() {
  AccumInfo& a = *Accum_;
  // All in 32-bit floats and in this order: the stored shares are what these give.
  const std::vector<float> kan = Values(a.Pers3Kan, 3), kou = Values(a.Pers2Kou, 2);
  const float s = (kan[0] + kan[1]) + kan[2];
  float share3[3];
  for (size_t k = 0; k < 3; ++k) share3[k] = kan[k] / s * 100.0f;
  const float t = kou[0] + kou[1];
  float share2[2];
  for (size_t o = 0; o < 2; ++o) share2[o] = kou[o] / t;
  for (size_t i = 0; i < 6 && i < a.Point3Kan2Kou.size(); ++i)
    a.Point3Kan2Kou[i] = float(TruncateToInt(share3[i / 2] * share2[i % 2]));
}

std::vector<int64_t> MainSystem::JungScores() const {
  const AccumInfo& a = *Accum_;
  // At most as many direct additions count as the least-fed type has points, and at most 3.
  int64_t m = 3;
  for (int32_t v : Values(a.PersJung, 6)) m = std::min(m, int64_t(v));
  std::vector<int64_t> scores(6);
  for (size_t i = 0; i < 6; ++i) {
    const int64_t direct = ValueAt(a.PointJung, i);
    const int64_t bonus = direct >= 1 ? std::min(m, direct) * 20 : 0;
    scores[i] = bonus + TruncateToInt(ValueAt(a.Point3Kan2Kou, i));
  }
  return scores;
}

namespace {

/// The only candidate, or one drawn uniformly from the tied ones.
int Draw(World& world, const std::vector<int>& candidates) {
  if (candidates.size() == 1) return candidates.front();
  return candidates[size_t(world.Rng().Range(0, int(candidates.size())))];
}

}  // namespace

MainSystem::Persona3Kan MainSystem::IsTop3Kan() const {
  return Persona3Kan(Draw(GetNode().GetWorld(), TopCandidates(Values(Accum_->Pers3Kan, 3))));
}

MainSystem::Persona2Kou MainSystem::IsTop2Kou() const {
  return Persona2Kou(Draw(GetNode().GetWorld(), TopCandidates(Values(Accum_->Pers2Kou, 2))));
}

MainSystem::PersonaJung MainSystem::IsTopJung() const {
  return PersonaJung(Draw(GetNode().GetWorld(), TopCandidates(JungScores())));
}

MainSystem::EndingPoint MainSystem::IsTopEndingPoint() const {
  return EndingPoint(Draw(GetNode().GetWorld(), TopCandidates(Values(Accum_->EndingPoints, 3))));
}

MainSystem::PersonaAction MainSystem::IsTopActionDoubt() const {
  const std::vector<float> v = Values(Accum_->PersAction, 4);
  if (v[0] > v[1]) return PersonaAction::Doubt;
  if (v[0] < v[1]) return PersonaAction::NoDoubt;
  return GetNode().GetWorld().Rng().Range(0, 2) == 0 ? PersonaAction::Doubt
                                                     : PersonaAction::NoDoubt;
}

MainSystem::PersonaAction MainSystem::IsTopActionProvoking() const {
  const std::vector<float> v = Values(Accum_->PersAction, 4);
  if (v[2] > v[3]) return PersonaAction::Provoking;
  if (v[2] < v[3]) return PersonaAction::NoProvoking;
  return GetNode().GetWorld().Rng().Range(0, 2) == 0 ? PersonaAction::Provoking
                                                     : PersonaAction::NoProvoking;
}

bool MainSystem::IsTop(Persona3Kan type) const {
  const auto i = Slot(type);
  return i && Contains(TopCandidates(Values(Accum_->Pers3Kan, 3)), *i);
}

bool MainSystem::IsTop(Persona2Kou type) const {
  const auto i = Slot(type);
  return i && Contains(TopCandidates(Values(Accum_->Pers2Kou, 2)), *i);
}

bool MainSystem::IsTop(PersonaJung type) const {
  const auto i = Slot(type);
  return i && Contains(TopCandidates(JungScores()), *i);
}

bool MainSystem::IsTop(Persona2Type type) const {
  const auto i = Slot(type);
  if (!i) return false;
  const std::vector<float> v = Values(Accum_->Pers2Type, 2);
  return v[*i] >= v[1 - *i];
}

bool MainSystem::IsTop(EndingPoint type) const {
  const auto i = Slot(type);
  if (!i) return false;
  const std::vector<float> v = Values(Accum_->EndingPoints, 3);
  return v[*i] >= v[(*i + 1) % 3] && v[*i] >= v[(*i + 2) % 3];
}

bool MainSystem::IsTop(PersonaAction type) const {
  const auto i = Slot(type);
  if (!i) return false;
  // Doubt pairs with NoDoubt, Provoking with NoProvoking.
  const std::vector<float> v = Values(Accum_->PersAction, 4);
  return v[*i] >= v[*i ^ 1];
}

}  // namespace virir

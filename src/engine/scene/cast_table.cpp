#include "engine/scene/cast_table.h"

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace virir {

const CastTable& CastTable::For(const std::type_info& type) {
  // Never freed: a table is handed out for the rest of the program.
  static std::mutex mutex;
  static auto* tables = new std::unordered_map<std::type_index, std::unique_ptr<CastTable>>();
  const std::lock_guard lock(mutex);
  auto& table = (*tables)[std::type_index(type)];
  if (!table) table = std::make_unique<CastTable>();
  return *table;
}

size_t CastTable::NextSlot() {
  static std::atomic<size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace virir

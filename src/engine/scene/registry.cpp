/*
 * Stores component types and finds them by name or C++ type. The list owns registered types while
 * both maps hold plain pointers into it; types nobody registered are kept apart, so lookups by
 * name never return them.
 */
#include "engine/scene/registry.h"

namespace virir {

ComponentRegistry::ComponentRegistry() = default;

ComponentType& ComponentRegistry::Insert(std::unique_ptr<ComponentType> type) {
  ComponentType* raw = type.get();
  by_name_[raw->name] = raw;
  by_type_[raw->type] = raw;
  // Moving the pointer leaves the type itself in place, so the addresses in the maps survive
  // growth of the list.
  types_.push_back(std::move(type));
  return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

const ComponentType& ComponentRegistry::Unlisted(std::type_index type) const {
  auto& slot = unlisted_[type];
  // The record is built on the first request and reused afterwards, which is why this const method
  // writes to a mutable map.
  if (!slot) {
    slot = std::make_unique<ComponentType>();
    slot->name = type.name();
    slot->type = type;
    // Code-only components may still update; they cannot be named in content or copied.
    slot->updates = slot->lates = true;
  }
  return *slot;
}

const FieldInfo* ComponentType::FindField(std::string_view field_name) const {
  for (const auto& f : fields)
    if (f.name == field_name) return &f;
  return nullptr;
}

const HandlerInfo* ComponentType::FindHandler(std::string_view handler_name) const {
  for (const auto& h : handlers)
    if (h.name == handler_name) return &h;
  return nullptr;
}

}  // namespace virir

#pragma once
// A record lists its members once, and the object-graph reader and writer (and the save layer's
// JSON) work from that list. The stored class name and the member names are part of the file
// formats, so they keep their exact spelling:
//
//   struct CD_Resource {
//     static constexpr std::string_view kClassName = "CD_Resource";
//     std::string name;
//     uint8_t a = 255;
//     static void Members(auto& m) { m("name", &CD_Resource::name)("a", &CD_Resource::a); }
//   };
//
// A list member that is stored as a generic list rather than as an array says so with
// m.List("DB", &CDB_Resource::DB). Members may be numbers, bool, char16_t, enumerations, text,
// other records, std::vector of these, and std::optional of text, records and vectors (absent is
// stored as null).

#include <concepts>
#include <string_view>

namespace virir {

template <class T>
concept Record = requires {
  { T::kClassName } -> std::convertible_to<std::string_view>;
};

}  // namespace virir

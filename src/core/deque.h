#pragma once
// A list used as a double-ended queue: the first element is the front. Reading or popping an empty
// list gives the element type's default value and changes nothing.

#include <utility>
#include <vector>

namespace virir {

namespace Deque {

template <class T>
bool isEmpty(const std::vector<T>& self) {
  return self.empty();
}
template <class T>
T front(const std::vector<T>& self) {
  return self.empty() ? T{} : self.front();
}
template <class T>
T back(const std::vector<T>& self) {
  return self.empty() ? T{} : self.back();
}
template <class T, class U>
void push_back(std::vector<T>& self, U&& value) {
  self.push_back(std::forward<U>(value));
}
template <class T, class U>
void push_front(std::vector<T>& self, U&& value) {
  self.insert(self.begin(), std::forward<U>(value));
}
template <class T>
T pop_front(std::vector<T>& self) {
  if (self.empty()) return T{};
  T x = std::move(self.front());
  self.erase(self.begin());
  return x;
}
template <class T>
T pop_back(std::vector<T>& self) {
  if (self.empty()) return T{};
  T x = std::move(self.back());
  self.pop_back();
  return x;
}

}  // namespace Deque

}  // namespace virir

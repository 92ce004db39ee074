#pragma once
// What the lip sync asks of the visit table, which lives further down the folder order and
// implements this: the id of the visit now requested ("menkai1_ID_2015"). Found as a service;
// while there is none, no visit is requested.

#include <string>

namespace virir {

class IVisitRequest {
 public:
  virtual ~IVisitRequest() = default;
  virtual std::string NowRequestID() const = 0;
};

}  // namespace virir

// A picture decoded ahead on another thread hands its next Pixels() those pixels, made once; one
// whose job has not begun, was dropped or never runs decodes by itself, as without it.

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace virir {
namespace {

using Job = std::function<void()>;

// A picture of one pixel whose decoder counts its calls and answers `value` in its red channel.
std::shared_ptr<Texture> Picture(std::atomic<int>& decodes, uint8_t value = 7) {
  auto t = std::make_shared<Texture>();
  t->width = t->height = 1;
  t->decode = [&decodes, value] {
    ++decodes;
    return std::vector<uint8_t>{value, 0, 0, 255};
  };
  return t;
}

TEST(DecodeAhead, NextPixelsTakeThePixelsMadeByTheJob) {
  std::atomic<int> decodes = 0;
  auto t = Picture(decodes);
  std::vector<Job> jobs;
  t->DecodeAhead([&](Job job) { jobs.push_back(std::move(job)); });
  t->DecodeAhead([&](Job job) { jobs.push_back(std::move(job)); });  // already on it
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(t->DecodedAhead());
  std::thread([&] { jobs[0](); }).join();
  EXPECT_TRUE(t->DecodedAhead());
  EXPECT_EQ(t->Pixels(), (std::vector<uint8_t>{7, 0, 0, 255}));
  EXPECT_EQ(decodes, 1);
  EXPECT_FALSE(t->DecodedAhead());  // taken
  EXPECT_EQ(t->Pixels()[0], 7);     // and made again as before
  EXPECT_EQ(decodes, 2);
}

TEST(DecodeAhead, JobNotYetBegunOrDroppedGivesWayToDecodingHere) {
  std::atomic<int> decodes = 0;
  auto t = Picture(decodes);
  std::vector<Job> jobs;
  t->DecodeAhead([&](Job job) { jobs.push_back(std::move(job)); });
  EXPECT_EQ(t->Pixels()[0], 7);  // does not wait for a queue that has not reached it
  jobs[0]();                     // which then finds nothing to do
  EXPECT_EQ(decodes, 1);
  t->DecodeAhead([&](Job job) { jobs.push_back(std::move(job)); });
  t->DropPixels();
  jobs[1]();
  EXPECT_FALSE(t->DecodedAhead());
  EXPECT_EQ(decodes, 1);
  // A worker that stops before running the job drops it, and its promise with it.
  t->DecodeAhead([](Job) {});
  EXPECT_EQ(t->Pixels()[0], 7);
  EXPECT_EQ(decodes, 2);
}

TEST(DecodeAhead, PictureWithPixelsOrNothingToDecodeStartsNoJob) {
  std::atomic<int> decodes = 0;
  auto held = Picture(decodes);
  held->pixels = {1, 2, 3, 4};
  Texture made_in_memory;
  made_in_memory.width = made_in_memory.height = 1;
  int posted = 0;
  const Texture* pictures[] = {held.get(), &made_in_memory};
  for (const Texture* t : pictures) t->DecodeAhead([&](Job) { ++posted; });
  EXPECT_EQ(posted, 0);
  EXPECT_EQ(held->Pixels(), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(DecodeAhead, StoreDecodesOnItsWorkerAndACopyStartsWithoutIt) {
  std::atomic<int> decodes = 0;
  auto t = Picture(decodes, 9);
  Assets assets;
  assets.DecodeAhead(*t);
  const Texture copy = *t;
  EXPECT_FALSE(copy.DecodedAhead());
  EXPECT_EQ(t->Pixels()[0], 9);  // waits for the worker
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(copy.Pixels()[0], 9);
  EXPECT_EQ(decodes, 2);
}

}  // namespace
}  // namespace virir

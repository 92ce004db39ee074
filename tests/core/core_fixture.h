#pragma once
// A world with an asset store over a fresh temporary folder, the text asset loader registered,
// and every line the world sends to the platform log collected.

#include "../engine/scene/fixture.h"
#include "core/text_asset.h"
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace virir::test {

struct CoreFixture : WorldFixture {
  std::filesystem::path dir;
  std::unique_ptr<Assets> assets;
  std::vector<std::string> errors;

  CoreFixture() {
    static int serial = 0;
    dir = std::filesystem::path(testing::TempDir()) /
          ("virir_core_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    assets = std::make_unique<Assets>();
    assets->on_error = [this](const std::string& m) { errors.push_back(m); };
    assets->MountFolder(dir.string());
    RegisterTextAssetLoader(*assets);
    assets->AttachTo(*world);
    world->on_error = [this](const std::string& m) { errors.push_back(m); };
  }
  ~CoreFixture() {
    world.reset();
    assets.reset();
    std::filesystem::remove_all(dir);
  }

  /// Writes a file below the asset root.
  void Write(const std::string& path, std::string_view bytes) {
    const auto file = dir / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
};

/// The bytes of a file in tests/core/fixtures.
inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VIRIR_CORE_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace virir::test

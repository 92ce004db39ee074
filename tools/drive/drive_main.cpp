// virir-drive [--home DIR] [--seed N] [--screen WxH] [--scene NAME] [--record DIR] [SCRIPT]
// Boots the real game on the scripted platform and runs the script's commands (or standard
// input's); with --record, also writes the play to DIR as a real window can replay it (see
// driver.h). Exits 0 when every command succeeded and the game logged no error; else prints the
// line and what was on the screen.

#include "driver.h"
#include "platform/heap_tuning.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: virir-drive [--home DIR] [--seed N] [--screen WxH] [--scene NAME] "
               "[--record DIR] [SCRIPT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  virir::TuneHeap();  // as the game's main does
  virir::Driver::Options options;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--home") {
      const char* v = value();
      if (!v) return Usage();
      options.home = v;
    } else if (a == "--seed") {
      const char* v = value();
      if (!v) return Usage();
      options.seed = std::strtoull(v, nullptr, 10);
    } else if (a == "--screen") {
      const char* v = value();
      int w = 0, h = 0;
      if (!v || std::sscanf(v, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return Usage();
      options.screen = {float(w), float(h)};
    } else if (a == "--scene") {
      const char* v = value();
      if (!v) return Usage();
      options.scene = v;
    } else if (a == "--record") {
      const char* v = value();
      if (!v) return Usage();
      options.record = v;
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      script = a;
    }
  }
  if (options.home.empty()) {
    // Never the player's files: a new folder of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "virir-drive.XXXXXX").string();
    const char* dir = mkdtemp(pattern.data());
    if (!dir) return std::fprintf(stderr, "virir-drive: no temporary folder\n"), 1;
    options.home = dir;
  }

  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) return std::fprintf(stderr, "virir-drive: cannot read %s\n", script.c_str()), 1;
  }
  std::istream& in = script.empty() ? std::cin : file;

  virir::Driver driver(options);
  std::string error;
  if (!driver.Boot(error)) {
    std::fprintf(stderr, "virir-drive: %s\n", error.c_str());
    if (const std::string logged = driver.LoggedError(); !logged.empty())
      std::fprintf(stderr, "  the game logged: %s\n", logged.c_str());
    return 1;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string logged;
    const bool ok = driver.Run(line, error);
    if (ok) logged = driver.LoggedError();
    if (!ok || !logged.empty()) {
      std::fprintf(stderr, "%s:%d: %s\n  %s\n", script.empty() ? "stdin" : script.c_str(), number,
                   line.c_str(), ok ? ("the game logged: " + logged).c_str() : error.c_str());
      std::fprintf(stderr, "%s", driver.Look().c_str());
      return 1;
    }
  }
  return 0;
}

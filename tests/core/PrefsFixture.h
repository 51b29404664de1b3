#pragma once
// Gives each test a fresh settings store: in memory, or a file in a temp dir
// when the test checks what reached the disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/PlayerPrefs.h"

namespace vt {

class PrefsFixture : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override {
    PlayerPrefs::Close();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  // Switches PlayerPrefs to a store file of its own; returns its path.
  std::filesystem::path UseStoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-core-prefs-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    const auto file = dir_ / "settings.db";
    PlayerPrefs::Open(file);
    return file;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace vt

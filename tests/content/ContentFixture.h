#pragma once
// Small content files in a temporary resources folder; the game's own folder comes back after.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "board/GameController.h"
#include "platform/data/Resources.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

class ContentFixture : public testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(dir_.Path());
        GameController::gameMode = GameMode::Classic;
    }
    void TearDown() override {
        engine::Resources::SetRoot(previousRoot_);
        GameController::gameMode = GameMode::Classic;
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Remove(const std::string& relative) { std::filesystem::remove(dir_ / relative); }

    test::TempDir dir_;
    test::EngineHarness harness_;  // a fresh store for each test

private:
    std::filesystem::path previousRoot_;
};

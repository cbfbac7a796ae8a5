// A clean context per test, with the log entries captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"

class MvcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so it must not stay installed beyond TearDown.
        lightmvc::Logger::setSink([this](const lightmvc::LogEntry& e) { log.push_back(e); });
    }
    // The sink is taken off after both resets, so whatever they log still goes to a live vector.
    // The static logLevel is put back for the next test.
    void TearDown() override {
        lightmvc::ModuleManager::reset();
        lightmvc::Context::reset();
        lightmvc::Logger::setSink(nullptr);
        lightmvc::Context::logLevel = 32;
    }
    std::vector<std::string> logTexts() const {
        std::vector<std::string> out;
        for (const auto& e : log) out.push_back(e.text);
        return out;
    }
    std::vector<lightmvc::LogEntry> log;
};

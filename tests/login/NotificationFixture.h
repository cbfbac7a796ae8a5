// A clean process for the reminders and the settings: a fresh data folder, a
// virtual clock at 15:00:00.250 UTC on 2027-01-01, the zone pinned to UTC, no
// data tables and the local-notification stand-in.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Music.h"
#include "lightmvc/Context.h"
#include "login/LocalNtHelper.h"
#include "login/NotificationManager.h"
#include "net/S2CHanlder.h"
#include "runtime/LocalNotificationService.h"
#include "runtime/LocalTime.h"
#include "runtime/Runtime.h"
#include "runtime/SoundManager.h"
#include "runtime/support/TempDataDir.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace login::test {

class NotificationFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kDayStart = 1798761600000;  // 2027-01-01 00:00:00 UTC
    static constexpr std::int64_t kNow = kDayStart + 15 * 3600 * 1000 + 250;

    void SetUp() override {
        rt::LocalTime::setTimeZone("UTC");
        cleanState();
        rt::RuntimeOptions options;
        options.virtualEpochStartMs = kNow;
        runtime = std::make_unique<rt::Runtime>(options);
    }
    void TearDown() override {
        runtime.reset();
        cleanState();
        rt::LocalTime::restoreTimeZone();
    }
    static void cleanState() {
        LocalNtHelper::reset();
        NotificationManager::reset();
        xmldata::XMLDataManager::reset();
        net::S2CHanlder::resetInstance();
        core::Music::reset();
        rt::SoundManager::reset();
        lightmvc::Context::reset();
    }

    // The push table: rows of (id, time, text).
    static void pushTable(const std::string& rows) {
        xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource("<root>" + rows + "</root>"), "push");
    }
    static std::string row(int id, const std::string& time, const std::string& text) {
        return "<node id=\"" + std::to_string(id) + "\" time=\"" + time + "\" language=\"" + text + "\"/>";
    }

    static rt::LocalNotificationService& service() {
        return *static_cast<rt::LocalNotificationService*>(LocalNtHelper::instance().extension());
    }

    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
};

}  // namespace login::test

#include "journeys/journey.h"

#include <filesystem>

namespace {

constexpr double past_the_input_block = 0.5;

} // namespace

void Journey::Start() {
    driver.emplace(phone);
    for (int waits = 0; phone.world->Get_Scene_Name() != "Scene_Main"; ++waits) {
        ASSERT_LT(waits, 30) << "the main scene did not load";
        driver->Wait(1);
    }
    Wait(past_the_input_block);
}

void Journey::Use_Small_German_Phone() {
    phone.device.screen = {0, 0, 320, 568};
    phone.device.system_language = "German";
}

void Journey::Tap(const std::string& command, const std::string& text, int index) {
    driver->Tap(command, text, index);
    Wait(past_the_input_block);
}

void Journey::Wait(double seconds) {
    driver->Wait(seconds);
    Look();
}

void Journey::Look() {
    EXPECT_THAT(driver->Problems(), testing::IsEmpty()) << "on " << phone.Top_Screen();
    if (const char* folder = std::getenv("SETTEE_SHOTS")) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + std::string(test->name()).substr(0, 40) + "-" +
                           std::to_string(1000 + ++_looks).substr(1) + "-" + phone.Top_Screen() + ".png";
        std::ranges::replace(name, '/', '_');
        std::filesystem::create_directories(folder);
        driver->Shot(std::filesystem::path(folder) / name);
    }
}

void Journey::TearDown() {
    if (driver) {
        EXPECT_THAT(driver->Problems(), testing::IsEmpty());
    }
}

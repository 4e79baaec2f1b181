/*
 * Sends links, a store page and a shared mail to a script named xdg-open and compares the
 * arguments that it notes. PATH holds the fixture's own program folder alone, so no real handler
 * starts. The handler runs as a process of its own, so its results are awaited through the event
 * loop.
 */
#include "platform/desktop/desktop_outside.h"
#include "session/services.h"

namespace {

using session::Eventually;
using testing::ElementsAre;
using testing::HasSubstr;

class Desktop_Links : public session::Services {
protected:
    Desktop_Links() { qputenv("PATH", programs.c_str()); }

    [[nodiscard]] bool Launch_Review() {
        std::optional<bool> worked;
        outside.Launch_Review([&](bool answer) { worked = answer; });
        EXPECT_FALSE(worked) << "the answer comes later";
        EXPECT_TRUE(Eventually([&] { return worked.has_value(); }));
        return worked == true;
    }

    fake::Device device;
    platform::desktop::Desktop_Outside outside{"https://example.org/store", sheets, *app, device, log};
};

TEST_F(Desktop_Links, Only_https_and_mailto_reach_the_handler_as_one_argument) {
    Install_Script("xdg-open");
    const std::array refused{"file:///etc/passwd",
                             "http://example.org",
                             "javascript:alert(1)",
                             "--help",
                             "/bin/sh",
                             "https:/etc/passwd",
                             ""};
    for (const char* address : refused) {
        outside.Open_Url(address);
    }
    // Each refused address costs one line, and a call of the script for one of them would show
    // among the arguments below.
    EXPECT_EQ(log.lines.size(), refused.size());

    outside.Open_Url("https://example.org/a b;$(id)?q=%26");
    // The space is encoded, but the %26 already there does not become %2526, and no shell runs the
    // $(id).
    EXPECT_EQ(Await_Arguments("xdg-open"), "https://example.org/a%20b;$(id)?q=%26\n");
    EXPECT_TRUE(Launch_Review());
    EXPECT_EQ(Await_Arguments("xdg-open"), "https://example.org/store\n");
}

TEST_F(Desktop_Links, A_shared_text_cannot_add_fields_to_the_mail) {
    Install_Script("xdg-open");
    outside.Open_Share_Sheet({.subject = "Ty & ja", .text = "1+1?\n&attach=é#"});
    EXPECT_TRUE(sheets.copy());
    EXPECT_EQ(device.clipboard, "1+1?\n&attach=é#");
    sheets.mail();
    // An encoded & or # cannot begin another field or cut the address short, and the line break
    // becomes %0D%0A.
    EXPECT_EQ(Await_Arguments("xdg-open"), "mailto:?subject=Ty%20%26%20ja&body=1%2B1%3F%0D%0A%26attach%3D%C3%A9%23\n");
}

TEST_F(Desktop_Links, A_handler_that_fails_or_is_missing_costs_one_line) {
    Install_Script("xdg-open", 3);
    outside.Open_Url("https://example.org");
    EXPECT_TRUE(Eventually([&] { return !log.lines.empty(); }));

    std::filesystem::remove(programs / "xdg-open");
    EXPECT_FALSE(Launch_Review());
    // The line stems from exit code 3; the launch without a script answers false and adds none.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("no handler")));
}

} // namespace

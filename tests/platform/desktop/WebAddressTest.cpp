// Only web addresses reach the browser.
#include <gtest/gtest.h>

#include "platform/desktop/WebAddress.h"

using engine::desktop::IsWebAddress;

// Pins down which strings IsWebAddress lets through: http or https in either case, followed by a
// host, with no spaces or line breaks.
TEST(WebAddressTest, HttpAndHttpsAddressesWithAHostAreOpened) {
    EXPECT_TRUE(IsWebAddress("https://example.com"));
    EXPECT_TRUE(IsWebAddress("http://example.com/privacy?lang=en#top"));
    EXPECT_TRUE(IsWebAddress("HTTPS://Example.com/"));
}

TEST(WebAddressTest, EverythingElseIsRefused) {
    EXPECT_FALSE(IsWebAddress(""));
    EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(IsWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(IsWebAddress("mailto:someone@example.com"));
    // A program handed this as an argument would take it for an option.
    EXPECT_FALSE(IsWebAddress("--help"));
    EXPECT_FALSE(IsWebAddress("example.com"));
    EXPECT_FALSE(IsWebAddress("https://"));
    // The third slash starts the path, so the host is empty.
    EXPECT_FALSE(IsWebAddress("https:///path"));
    EXPECT_FALSE(IsWebAddress("https://example.com/a b"));
    EXPECT_FALSE(IsWebAddress("https://example.com/\n--new-window"));
    EXPECT_FALSE(IsWebAddress(" https://example.com"));
}

/*
 * Checks EmailAddress::IsValid against a table of accepted and refused addresses.
 */
#include "online/sync/EmailAddress.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(EmailAddressTest, WordCharactersOfAnyScriptAndADomainOfTwoToFourLettersOrAnAddress) {
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"a@mail.de", true},       {"x.y@mail.de", true},       {"ab@1.2.3.4", true},
        {"\u00e9\u00e9@mail.de", true}, {"ab@mail", false},     {"ab@mail.museum", false},
        {"a@b.co", false},         {"\u00e9@mail.de", false},   {"ab@256.1.1.1", false},
        {"", false},               {"ab@mail.de ", false},
    };
    // The last row differs from a valid form by its trailing space alone, so IsValid does not
    // trim; the streamed address identifies a failing row.
    for (const auto& c : cases) EXPECT_EQ(EmailAddress::IsValid(c.address), c.valid) << c.address;
}

} // namespace
} // namespace tg

#include "platform/ddriver/command_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ddriver::CommandFile;

constexpr const char* kFile = R"(; a model
[device]
terminator = \r\n        ; both characters

[24]                     ; output
set = OUTP:STAT %s
query = OUTP:STAT?

[19]
set =   SOUR:FREQ
query = SOUR:FREQ?;*OPC?

[7]
query = PHAS?

[30]
set = SYST:LOC

[notes]
anything = goes
)";

TEST(CommandFile, TurnsNumbersIntoTexts) {
    CommandFile file;
    ASSERT_TRUE(file.parse(kFile));
    EXPECT_EQ(file.terminator(), "\r\n");
    struct Case {
        int command;
        const char* argument;
        std::optional<std::string> set;
    };
    const Case cases[] = {
        {24, "ON", "OUTP:STAT ON"},                              // %s takes the argument
        {24, "", "OUTP:STAT "},                                  // ... even an empty one
        {19, "50.5", "SOUR:FREQ 50.5"},                          // no %s: one blank, then the argument
        {19, "", "SOUR:FREQ"},                                   // nothing appended without an argument
        {30, "", "SYST:LOC"},           {7, "1", std::nullopt},  // query only
        {99, "", std::nullopt},                                  // unknown
    };
    for (const Case& c : cases) EXPECT_EQ(file.setText(c.command, c.argument), c.set) << c.command;
    EXPECT_EQ(file.queryText(19), "SOUR:FREQ?;*OPC?");  // a SCPI chain is not a comment
    EXPECT_EQ(file.queryText(30), std::nullopt);
}

TEST(CommandFile, EscapesAndDefaults) {
    CommandFile file;
    ASSERT_TRUE(file.parse("[1]\r\nset = A\\\\B\\nC\r\n"));
    EXPECT_EQ(file.terminator(), "\n");
    EXPECT_EQ(file.setText(1, ""), "A\\B\nC");
}

TEST(CommandFile, MalformedFileLeavesNothing) {
    CommandFile file;
    ASSERT_TRUE(file.parse(kFile));
    for (const char* bad : {"[1\nset = X\n", "[1]\njust words\n", "[device]\nterminator =\n"}) {
        EXPECT_FALSE(file.parse(bad)) << bad;
        EXPECT_TRUE(file.empty());
        EXPECT_EQ(file.setText(24, "ON"), std::nullopt);
    }
}

}  // namespace

#include "engine/core/text.h"

#include <gtest/gtest.h>

#include "engine/core/calendar.h"
#include "engine/core/error.h"

namespace engine {
namespace {

NAMED_ENUM(Weather, Clear, Rain = 5, Drizzle = 5, Snow, Void = -1);

TEST(Text, FormatsNumbers) {
    const std::pair<std::string, const char*> cases[] = {
        {ToText(12.f), "12"},
        {ToText(4.99f), "4.99"},
        {ToText(-0.f), "0"},
        {ToText(1e20f), "1E+20"},
        {ToText(true), "True"},
        {ToText(2.5f, "0"), "3"},
        {ToText(-2.5f, "0"), "-3"},
        {ToText(-0.2f, "0"), "0"},
        {ToText(7, "00"), "07"},
        {ToText(9.96f, "F1"), "10.0"},
        {ToText(1.5f, "0.##"), "1.5"},
        {ToText(1234567.25, "N1"), "1,234,567.3"},
        {ToText(1 / 3.f, "G7"), "0.3333333"},
        {Format("{1}/{0:D3} {{x}}", 5, Weather::Snow), "Snow/005 {x}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_THROW(Format("{1}", 1), Error);
}

TEST(Text, ParsesStrictly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    for (const char* bad : {"", "1.5", "12x", "1 2", "2147483648", "+-1"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    for (const char* bad : {"miss", "1,5", "inf", "nan", "-"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
}

TEST(Text, EnumerationsHaveNames) {
    EXPECT_EQ(EnumName(Weather::Drizzle), "Rain");
    EXPECT_EQ(ParseEnum<Weather>("6"), Weather::Snow);
    EXPECT_EQ(ParseEnum<Weather>("Void"), Weather::Void);
    EXPECT_THROW(ParseEnum<Weather>("Hail"), Error);
}

TEST(Text, DecodesFiles) {
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF金\xFF!"), "金\uFFFD!");
    EXPECT_EQ(DecodeTextFile({"\xFF\xFE\xD1\x91\x3D\xD8\x00\xDE", 8}), "金\U0001F600");
    EXPECT_EQ(Utf16Length("a金\U0001F600"), 4);
}

TEST(Calendar, ReadsAndWritesHttpDates) {
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    EXPECT_EQ(FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(DateTime::Utc(784111777).Text("yyyyMMdd HH:mm:ss"), "19941106 08:49:37");
    for (const char* bad : {"", "soon", "Sun, 31 Feb 1994 08:49:37 GMT"}) EXPECT_FALSE(ParseHttpDate(bad)) << bad;
}

}  // namespace
}  // namespace engine

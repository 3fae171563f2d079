#include "report/C1ZeilenFormat.h"
#include "platform/C1Exception.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Format(std::string_view format, std::vector<C1Wert> values) {
    return FormatZeile(format, values);
}

// Expected texts are what C's printf writes for the same conversion and value, but
// that a value which rounds to zero is printed without a sign.
TEST(FormatZeile, ConversionsAsPrintfWritesThem) {
    const struct {
        const char* format;
        std::vector<C1Wert> values;
        const char* expected;
    } cases[] = {
        {"%6.2f", {3.14159}, "  3.14"},
        {"%3d", {7}, "  7"},
        {"%2d", {123}, "123"},              // wider than the field: nothing is cut
        {"%6.2f", {12345.678}, "12345.68"}, // likewise
        {"%6.2f", {-0.001}, "  0.00"},      // a value that rounds to zero has no sign
        {"%5.1f", {-0.0}, "  0.0"},
        {"%6.3f", {-0.0004}, " 0.000"},
        {"%6.2f", {-0.005}, " -0.01"}, // -0.005 is stored just beyond, as printf rounds it
        {"%6.2f", {-0.004}, "  0.00"},
        {"%4.0f", {-0.4}, "   0"},
        {"%5.1f", {3}, "  3.0"},       // a whole number for a real conversion
        {"%7.1f", {2.25}, "    2.2"},  // round half to even, as printf does
        {"%6.3f", {1.0005}, " 1.000"}, // 1.0005 is stored just below
        {"%s|%s", {"a", "b"}, "a|b"},
        {"%d", {-42}, "-42"},
        {"%.2f", {0.5}, "0.50"},
        {"um %3d %% erh", {20}, "um  20 % erh"},
        {"100 % sicher", {}, "100 % sicher"}, // a lone per cent sign stands for itself
        {"%5x %s", {"t"}, "%5x t"},           // unknown conversions too
        {"%", {}, "%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.format, c.values), c.expected) << c.format;
    }
}

// Every real prints the digits printf gives it, however close to a half of the last place
// its exact value lies: values of every magnitude a report shows and beyond, to 0 ... 10
// places, exact halves (k + 1/2 over a power of two) and their neighbours one place away,
// printf's own rounding (round half to even on the exact binary value) being the reference.
TEST(FormatZeile, RealsRoundAsPrintfRoundsThem) {
    std::mt19937_64 zufall(20261213);
    std::uniform_real_distribution<double> exponent(-9.0, 16.0);
    std::vector<double> werte = {0.0,    -0.0,   0.5,  1.5,    2.5,    0.125,  0.375,
                                 2.675,  1.005,  1e15, -1e15,  4.35,   9.995,  0.045,
                                 1e-300, 123.45, 1e16, -2.5e9, 0x1p52, 0x1p53, 0.05};
    for (int i = 0; i < 200000; ++i) {
        const double betrag = std::pow(10.0, exponent(zufall));
        werte.push_back((i % 2 == 0 ? 1.0 : -1.0) * betrag);
    }
    // Exact halves of the last printed place at every precision, and the doubles beside them.
    for (int p = 0; p <= 9; ++p) {
        for (int k = 0; k < 2000; ++k) {
            const double halb = (k + 0.5) / std::pow(2.0, p);
            for (const double w : {halb, std::nextafter(halb, 0.0), std::nextafter(halb, 1e9)}) {
                werte.push_back(w);
                werte.push_back(-w);
            }
        }
    }
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double v = werte[i];
        const int stellen = static_cast<int>(i % 11);
        std::array<char, 512> printf;
        std::snprintf(printf.data(), printf.size(), "%.*f", stellen, v);
        std::string erwartet = printf.data();
        // A value that rounds to zero is printed without a sign.
        if (erwartet[0] == '-' && erwartet.find_first_not_of("0.", 1) == std::string::npos) {
            erwartet.erase(0, 1);
        }
        const std::string format = "%." + std::to_string(stellen) + "f";
        ASSERT_EQ(Format(format, {v}), erwartet) << std::hexfloat << v << " " << format;
    }
}

// A value that needs more decimals than its field gives prints them; one that needs fewer
// keeps the field's.
TEST(FormatZeile, ValueWithItsOwnDecimalsPrintsAtLeastThem) {
    EXPECT_EQ(Format("%4.2f", {C1Wert::MitStellen(1.0 / 1.4, 5)}), "0.71429");
    EXPECT_EQ(Format("%4.2f", {C1Wert::MitStellen(1.35, 1)}), "1.35");
    EXPECT_EQ(Format("%5.3f", {C1Wert::MitStellen(0.5, 0)}), "0.500");
    EXPECT_EQ(Format("%5.1f", {C1Wert::MitStellen(-0.00001, 3)}), "0.000");
}

TEST(FormatZeile, MissingValuesRenderEmptyAndSurplusOnesAreIgnored) {
    EXPECT_EQ(Format("a%3db%6.2fc%sd", {}), "abcd");
    EXPECT_EQ(Format("a%3db%6.2fc", {1}), "a  1bc");
    EXPECT_EQ(Format("%3d", {1, 2, "x"}), "  1");
}

// A real that is no number (a quotient over zero, a sum with one in it) shows as an
// empty field, as a missing value does, never as "inf" or "nan".
TEST(FormatZeile, RealThatIsNoNumberRendersEmpty) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Format("a%6.2fb%5.1fc%6.2fd", {inf, -inf, nan}), "abcd");
    EXPECT_EQ(Format("%3d|%6.2f|%6.2f", {1, nan, 2.5}), "  1||  2.50");
}

TEST(FormatZeile, WrongKindOfValueIsRefused) {
    EXPECT_THROW(Format("%3d", {1.5}), C1Exception);
    EXPECT_THROW(Format("%s", {3}), C1Exception);
    EXPECT_THROW(Format("%6.2f", {"x"}), C1Exception);
}

TEST(FormatZeile, NumbersIgnoreTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old != nullptr ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "de_DE") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    EXPECT_EQ(Format("%6.2f", {3.14159}), "  3.14");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FormatZeile, CountsConversionsThatTakeValues) {
    EXPECT_EQ(CountConversions("a %3d %% %6.2f %s % x"), 3);
    EXPECT_EQ(CountConversions("kein Feld"), 0);
}

TEST(CutTemplate, NeverInsideAConversionOrCharacter) {
    const struct {
        const char* format;
        std::size_t limit;
        const char* expected;
    } cases[] = {
        {"abc%6.2fxyz", 3, "abc"},
        {"abc%6.2fxyz", 4, "abc%6.2f"},
        {"abc%6.2fxyz", 6, "abc%6.2f"},
        {"abc%6.2fxyz", 8, "abc%6.2f"},
        {"abc%6.2fxyz", 9, "abc%6.2fx"},
        {"ab%%cd", 3, "ab%%"},
        {"a\xC3\xA4"
         "b",
         2, "a\xC3\xA4"},
        {"short", 200, "short"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutTemplate(c.format, c.limit), c.expected) << c.format << " " << c.limit;
    }
}

} // namespace

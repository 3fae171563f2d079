// How a run reads the design situation a combination's action kind names, and how a
// factor is written where the report and the messages print it.
#include "analysis/Bemessungssituation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bemessungssituation::FaktorText;
using bemessungssituation::GenannteSituationen;

TEST(BemessungssituationText, TheSituationsAnActionKindNames) {
    using Liste = std::vector<std::string>;
    const struct {
        const char* art;
        Liste genannt;
    } faelle[] = {
        {"STR,GEO-2 BS-P", {"BS-P"}},
        {"STR,GEO-2 BS-T", {"BS-T"}},
        {"STR,GEO", {}},
        {"STR,GEO-2 bs-a", {"BS-A"}}, // as written, in upper case
        {"STR,GEO-2 BS-P/BS-T", {"BS-P", "BS-T"}},
        {"STR,GEO-2 BS-E", {"BS-E"}}, // a situation no `steu lastfall` chooses
        {"STR,GEO-2 ABS-T", {}},      // inside a word
        {"STR,GEO-2 BS-", {}},        // no letter after it
        {"GEO-2(BS-T)", {"BS-T"}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(GenannteSituationen(f.art), f.genannt) << f.art;
    }
    EXPECT_STREQ(bemessungssituation::Von(1).kurz, "BS-P");
    EXPECT_STREQ(bemessungssituation::Von(2).kurz, "BS-T");
    EXPECT_STREQ(bemessungssituation::Von(3).kurz, "BS-A");
}

// Two decimals as the rules are written, three where a mixed gammaG has them (0.5·1.35 +
// 0.5·1.2 = 1.275), never rounded to a value that was not computed.
TEST(BemessungssituationText, AFactorKeepsItsThirdDecimal) {
    EXPECT_EQ(FaktorText(1.35), "1.35");
    EXPECT_EQ(FaktorText(1.0), "1.00");
    EXPECT_EQ(FaktorText(0.5 * 1.35 + 0.5 * 1.2), "1.275");
    EXPECT_EQ(FaktorText(1.2), "1.20");
    EXPECT_EQ(FaktorText(0.1 + 0.2), "0.30"); // binary noise is no third decimal
}

} // namespace

#include "report/check_words.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace footing {
namespace {

// A failing check of load case `lc`.
Check Failing(std::string_view name, std::string_view direction, int lc, float demand,
              float capacity, std::optional<float> ratio, std::string_view unit) {
  Check c;
  c.name = name;
  c.direction = direction;
  c.load_case = lc;
  c.demand = demand;
  c.capacity = capacity;
  c.ratio = ratio;
  c.unit = unit;
  c.verdict = CheckVerdict::kFail;
  c.lower_bound = name == "pile-uplift";
  return c;
}

TEST(CheckWords, FailingChecksInBriefAndInFull) {
  Result r;
  r.values.NLC = 2;
  r.values.loads[0].LDID = Word::Of("DL");
  r.values.loads[1].LDID = Word::Of("EQ ");
  const float kInf = std::numeric_limits<float>::infinity();
  const struct {
    Check check;
    const char* brief;
    const char* full;
  } kCases[] = {
      // 20.536 / 16.419 = 1.2507: the ratio with three decimals.
      {Failing("beam-shear", "L", 1, 20.536f, 16.419f, 20.536f / 16.419f, "kips/ft"),
       "beam shear along B 1.251",
       "beam shear along B 20.536 over its capacity 16.419 kips/ft (1.251), load case 1 \"DL\""},
      {Failing("punching-shear", "T", 2, 24.889f, 23.218f, 24.889f / 23.218f, "kips/ft"),
       "punching shear along D 1.072",
       "punching shear along D 24.889 over its capacity 23.218 kips/ft (1.072), load case 2 "
       "\"EQ\""},
      // Just over: three decimals would say 1.000, which is not a failure.
      {Failing("soil-pressure", "", 1, 4.001056f, 4.0f, 1.000264f, "ksf"),
       "soil pressure 1.000264",
       "soil pressure 4.001 over its capacity 4.000 ksf (1.000264), load case 1 \"DL\""},
      // A lower bound has no ratio.
      {Failing("pile-uplift", "", 2, -20.0f, -12.5f, std::nullopt, "kips"),
       "pile uplift below its capacity",
       "pile uplift -20.000 below its capacity -12.500 kips, load case 2 \"EQ\""},
      // A moment on a layer without bars: no capacity, no ratio to give.
      {Failing("moment", "T", 1, 12.0f, 0.0f, kInf, "kip-ft/ft"), "moment along D on no capacity",
       "moment along D 12.000 over its capacity 0.000 kip-ft/ft, load case 1 \"DL\""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CheckInBrief(c.check), c.brief);
    EXPECT_EQ(CheckInFull(r, c.check), c.full);
  }
}

}  // namespace
}  // namespace footing

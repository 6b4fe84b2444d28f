// Designations of involute splines as drawings write them: the two of the
// issue that asked for splines, and the ways a drawing or a keyboard may
// write the same.

#include "calc/spline_designation.h"

#include <gtest/gtest.h>

#include <string>

namespace overpin {
namespace {

using Problem = SplineDesignationProblem;

TEST(SplineDesignationTest, ReadsEverySizeOfTheDesignation) {
  struct Case {
    const char* text;
    SplineSide side;
    int teeth;
    double module;
    double angle;
    SplineRoot root;
    int toleranceClass;
    SplineFit fit;
  };
  using enum SplineSide;
  using enum SplineRoot;
  for (const Case& c : {
           Case{"EXT 24z×2.5m×30R×5f ISO 4156", External, 24, 2.5, 30, Fillet, 5, SplineFit::f},
           Case{"INT 25z×1m×30P×5H GB/T 3478.1", Internal, 25, 1, 30, Flat, 5, SplineFit::H},
           Case{"EXT 24z x 2,5m x 30R x 5f", External, 24, 2.5, 30, Fillet, 5, SplineFit::f},
           Case{"  INT 12z*0.5m*37.5*7H GB/T 3478.1-2008 ", Internal, 12, 0.5, 37.5, Fillet, 7,
                SplineFit::H},
           Case{"EXT 40zX10mX45RX4js ISO 4156-1:2005", External, 40, 10, 45, Fillet, 4,
                SplineFit::js},
           Case{"EXT 6z×0.25m×30P×6d", External, 6, 0.25, 30, Flat, 6, SplineFit::d},
           Case{"EXT 18z×3m×37,5×6k", External, 18, 3, 37.5, Fillet, 6, SplineFit::k},
       }) {
    SCOPED_TRACE(c.text);
    const SplineDesignation spline = ReadSplineDesignation(c.text);
    EXPECT_EQ(spline.side, c.side);
    EXPECT_EQ(spline.teeth, c.teeth);
    EXPECT_EQ(spline.module, c.module);
    EXPECT_EQ(spline.pressureAngle, c.angle);
    EXPECT_EQ(spline.root, c.root);
    EXPECT_EQ(spline.toleranceClass, c.toleranceClass);
    EXPECT_EQ(spline.fit, c.fit);
  }
}

// What is wrong is named with the part of the designation at fault.
TEST(SplineDesignationTest, RefusesWhatTheStandardDoesNotDesignate) {
  struct Case {
    const char* text;
    Problem problem;
    const char* part;
  };
  for (const Case& c : {
           Case{"", Problem::NotADesignation, ""},
           Case{"24z×2.5m×30R×5f", Problem::NotADesignation, ""},
           Case{"EXT 24×2.5m×30R×5f", Problem::NotADesignation, ""},
           Case{"EXT 24z×2.5m×30R×5f DIN 5480", Problem::NotADesignation, ""},
           Case{"EXT 24z×2.5m×30R×5f ISO 4156                                                   "
                "                                                                          ",
                Problem::NotADesignation, ""},
           Case{"EXT 1z×2.5m×30R×5f", Problem::Teeth, "1z"},
           Case{"EXT 99999999999z×2.5m×30R×5f", Problem::Teeth, "99999999999z"},
           Case{"EXT 24z×0m×30R×5f", Problem::Module, "0m"},
           Case{"EXT 24z×2.5m×20R×5f", Problem::PressureAngle, "20R"},
           Case{"EXT 24z×2.5m×30×5f", Problem::RootOfAngle, "30"},
           Case{"EXT 24z×2.5m×45P×5f", Problem::RootOfAngle, "45P"},
           Case{"EXT 24z×2.5m×37.5Q×5f", Problem::RootOfAngle, "37.5Q"},
           Case{"EXT 24z×2.5m×30R×8f", Problem::ToleranceClass, "8f"},
           Case{"EXT 24z×2.5m×30R×5g", Problem::Fit, "5g"},
           Case{"INT 24z×2.5m×30R×5f", Problem::FitOfSide, "5f"},
           Case{"EXT 24z×2.5m×30R×5H", Problem::FitOfSide, "5H"},
       }) {
    SCOPED_TRACE(c.text);
    try {
      ReadSplineDesignation(c.text);
      ADD_FAILURE() << "no failure";
    } catch (const SplineDesignationFailure& failure) {
      EXPECT_EQ(failure.Problem(), c.problem);
      EXPECT_EQ(failure.Part(), c.part);
    }
  }
}

}  // namespace
}  // namespace overpin

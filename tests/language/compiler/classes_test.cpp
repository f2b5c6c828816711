// Functional classes. In each, a wrong offset would show as another variable's value.
#include <gtest/gtest.h>

#include "harness/language/vex_app.h"

namespace parlotte {
namespace {

// Shape is the second base of Box, and Box the second of Crate.
constexpr std::string_view kShapes = R"(
  Class Definitions
    Functional Class: Named
      Instance Variables
        String: name
      Functions
        Function: Rename
          Parameters
            String: text
          Actions
            Set name = text
    Functional Class: Shape
      Class Variables
        Number: measured
      Instance Variables
        Number: side
      Functions
        Function: Area
          Actions
            Return side * side
        Function: Early
          Actions
            Return Area()
        Function: Late
          Actions
            Set measured = measured + 1
            Return ..Area()
    Functional Class: Box
      Derived From
        Class: Named
        Class: Shape
      Instance Variables
        Number: height
      Functions
        Function: Area
          Actions
            Return Shape.Area() * height
    Functional Class: Dot
      Derived From
        Class: Shape
      Functions
        Function: Area
          Actions
            Return 100
    Functional Class: Tagged
      Instance Variables
        Number: tags[2]
    Functional Class: Crate
      Derived From
        Class: Tagged
        Class: Box
      Instance Variables
        Object: lid
          Class: Box
      Functions
        Function: Both
          Actions
            Return ..Area() + lid.Late()
  Variables
    Object: shape
      Class: Shape
    Object: crate
      Class: Crate
    Object: dots[1]
      Class: Dot
    Object: crates[*]
      Class: Crate
  Internal Functions
    Function: Measure
      Parameters
        Object: any
          Class: Shape
      Actions
        Set any.side = any.side + 1
        Return any.Late()
    Function: Forward
      Parameters
        Object: box
          Class: Box
      Actions
        Call box.Rename('forwarded')
        Return Measure(box)
    Function: Local
      Static Variables
        Object: kept
          Class: Crate
      Local variables
        Number: before
        Object: fresh
          Class: Box
      Actions
        Set kept.tags[1] = kept.tags[1] + 1
        Set fresh.side = fresh.side + 2
        Set fresh.height = kept.tags[1]
        Return fresh.Late()
    Function: FirstArea
      Parameters
        Object: list[*]
          Class: Shape
      Actions
        Return list[0].Late() + Measure(list[0])
    Function: Increment
      Parameters
        Receive Number: n
      Actions
        Set n = n + 1
)";

class VexClasses : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.Run()) << app_.errors(); }

  VexApp app_{kShapes};
};

TEST_F(VexClasses, LateCallsReachTheDerivedFunctionWithItsOwnData) {
  app_.ExpectValues({
      {"Set shape.side = 3"},
      {"Set crate.side = 2"},
      {"Set crate.height = 10"},
      {"Set crate.lid.side = 1"},
      {"Set crate.lid.height = 5"},
      {"Call crate.Rename('outer')"},
      {"Call crate.lid.Rename('inner')"},
      {"crate.name || crate.lid.name", "outerinner"},
      {"shape.Late()", "9"},
      {"crate.Early()", "4"},
      {"crate.Late()", "40"},
      {"crate.Both()", "45"},
      {"Shape.measured + crate.measured", "6"},
  });
}

TEST_F(VexClasses, ParametersAreThePartOfTheirClassAndKeepTheRealOne) {
  app_.ExpectValues({
      {"Set crate.height = 10"},
      {"Set crate.lid.height = 7"},
      {"Measure(shape)", "1"},
      {"Measure(crate)", "10"},
      {"Forward(crate)", "40"},
      {"Forward(crate.lid)", "7"},
      {"crate.name", "forwarded"},
      {"crate.side", "2"},
  });
}

TEST_F(VexClasses, ElementsOfArraysAreObjectsOfTheirOwn) {
  app_.ExpectValues({
      {"Set crates[1].height = 2"},
      {"Set crates[40].height = 3"},
      {"Set crates[40].lid.tags = 1", "error 3111"},
      {"Set crates[40].tags[1] = 8"},
      {"Call Increment(crates[1].side)"},
      {"Call crates[40].lid.Rename('last')"},
      {"Forward(crates[40])", "3"},
      {"crates[1].Late()", "2"},
      {"FirstArea(dots)", "200"},
      {"FirstArea(crates)", "error 3113"},
      {"crates[40].name || crates[40].lid.name || crates[1].name", "forwardedlast"},
      {"crates[40].tags[1] + crates[1].tags[1]", "8"},
  });
}

TEST_F(VexClasses, LocalObjectsStartAfreshAndStaticOnesLast) {
  app_.ExpectValues({{"Local()", "4"}, {"Local()", "8"}});
}

}  // namespace
}  // namespace parlotte

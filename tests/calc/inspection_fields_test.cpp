#include "calc/inspection_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace overpin {
namespace {

// Each field's key and the text it fills, as the gear files and sheets
// name them.
struct FieldCase {
  InspectionField field;
  const char* key;
  std::string InspectionTexts::*text;
};

constexpr FieldCase kFields[] = {
    {InspectionField::Teeth, "teeth", &InspectionTexts::teeth},
    {InspectionField::Module, "module", &InspectionTexts::module},
    {InspectionField::DiametralPitch, "diametral_pitch", &InspectionTexts::diametralPitch},
    {InspectionField::HelixAngle, "helix_angle", &InspectionTexts::helixAngle},
    {InspectionField::PressureAngle, "pressure_angle", &InspectionTexts::pressureAngle},
    {InspectionField::Shift, "shift", &InspectionTexts::shift},
    {InspectionField::PinDiameter, "pin_diameter", &InspectionTexts::pinDiameter},
    {InspectionField::Pins, "pins", &InspectionTexts::pins},
    {InspectionField::TipDiameter, "tip_diameter", &InspectionTexts::tipDiameter},
    {InspectionField::RootDiameter, "root_diameter", &InspectionTexts::rootDiameter},
    {InspectionField::FaceWidth, "face_width", &InspectionTexts::faceWidth},
    {InspectionField::SpanTeeth, "span_teeth", &InspectionTexts::spanTeeth},
    {InspectionField::UpperAllowance, "upper_allowance", &InspectionTexts::upperAllowance},
    {InspectionField::LowerAllowance, "lower_allowance", &InspectionTexts::lowerAllowance},
    {InspectionField::AccuracyCode, "accuracy_code", &InspectionTexts::accuracyCode},
};

TEST(InspectionFieldsTest, EachFieldHasItsKeyAndText) {
  for (const FieldCase& c : kFields) {
    const InspectionFieldInfo* info = FindInspectionField(c.field);
    ASSERT_NE(info, nullptr) << c.key;
    EXPECT_EQ(info->key, c.key);
    EXPECT_EQ(InspectionFieldKey(c.field), c.key);
    InspectionTexts texts;
    texts.*info->text = "marker";
    EXPECT_EQ(texts.*c.text, "marker") << c.key;
  }
  EXPECT_EQ(FindInspectionField(InspectionField::Inputs), nullptr);
  EXPECT_EQ(InspectionFieldKey(InspectionField::Inputs), "");
}

}  // namespace
}  // namespace overpin

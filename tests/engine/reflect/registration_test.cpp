#include <gtest/gtest.h>

#include "engine/reflect/type.h"

namespace hg {
namespace {

struct Kit {
  static void Describe(Type<Kit>& type) { type.Namespace("Club").Field("Number", &Kit::number); }
  int number = 0;
};
HG_REGISTER(Kit)
HG_FORMER_NAME(Kit, "Club.Shirt")

struct LateKit {};

// The registrations that the program's start leaves run on a thread of their own, and a lookup waits for them. One
// left after they ran, as a library opened later leaves it, runs at once.
TEST(Registration, RunsAheadAndWhenLeftLate) {
  {
    const TypesRegisteredAhead ahead;
    EXPECT_EQ(TypeInfo::Find("Club.Kit"), &TypeOf<Kit>());
    EXPECT_EQ(TypeInfo::Find("Club.Shirt"), &TypeOf<Kit>());
  }
  EXPECT_EQ(TypeInfo::Find("LateKit"), nullptr);
  detail::Enlist([] { Type<LateKit>::Register<>(); });
  EXPECT_EQ(TypeInfo::Find("LateKit"), &TypeOf<LateKit>());
}

}  // namespace
}  // namespace hg

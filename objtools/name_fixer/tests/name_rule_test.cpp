// The name rule, step by step: kept names, "__main", cut markers in their order, the leading
// underscore, decoding.
#include "name_rule.h"

#include <gtest/gtest.h>

namespace {

const struct {
    const char* name;
    const char* fixed;
} kRuleCases[] = {
    // names the run-time system relies on
    {"_main", "_main"},
    {"_copied", "_copied"},
    {"this", "this"},
    {"__exit__", "__exit__"},
    {"__HeapStart", "__HeapStart"},
    {"__StackBot", "__StackBot"},
    {"__main", "main"},
    // made-up names are cut to their marker, and not decoded
    {"x_Return_Var", "_Return_Var"},
    {"get__3FooFv_Return_Var", "_Return_Var"},
    {"abc_2init_module_7", "_2init_module_7"},
    {"a_3temp_2init_module", "_2init_module"},  // the earlier marker in the list decides
    {"Foo_ClassArrayDest", "ClassArrayDest"},
    {"_2cleaner", "_2cleaner"},
    // the C compiler's underscore goes, then decoding
    {"_counter", "counter"},
    {"counter", "counter"},
    {"_get__3FooFv", "Foo::get()"},
    {"get__3FooCFi", "Foo::get(int) const"},
    {"_count__3Foo", "Foo::count"},
    {"__ct__3FooFv", "Foo::Foo()"},  // keeps both underscores
    {"__dt__3FooFv", "Foo::~Foo()"},
    {"___ct__3FooFv", "Foo::Foo()"},
    {"___pl__3FooFRC3Foo", "Foo::operator+(const Foo&)"},
    {"___vtbl__3Foo", "Foo virtual table"},
    {"_", ""},
    {"", ""},
};

TEST(NameRule, AppliesItsStepsInOrder)
{
    for (const auto& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixed_name(c.name), c.fixed);
    }
}

TEST(NameRule, DecodedNameTooLongForItsLengthByteIsNotTaken)
{
    // A hundred "Foo" arguments decode to far more than 255 characters.
    EXPECT_EQ(fixed_name("_f__F3FooN99_1"), "f__F3FooN99_1");
}

TEST(NameRule, NameWithAZeroByteIsNotDecoded)
{
    std::string name("_f__Fi\0x", 8);
    EXPECT_EQ(fixed_name(name), std::string("f__Fi\0x", 7));
}

}  // namespace

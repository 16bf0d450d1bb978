#include "name_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "demangle.h"
#include "translate_fixture.h"

namespace ecpp {
namespace {

using testing::encoded_names;
using testing::translate_text;

// Declarations as a program writes them, the C name the translator gives, and how the
// demangler reads that name back.
const struct {
    const char* source;
    const char* encoded;
    const char* spelled;
} kDeclarations[] = {
    {"int f(int, char);", "f__Fic", "f(int, char)"},
    {"void g();", "g__Fv", "g()"},
    {"void h(unsigned long, const char*, signed char);", "h__FUlPCcSc",
     "h(unsigned long, const char*, signed char)"},
    {"void arr(int a[10], int (*fp)(int));", "arr__FPiPFi_i", "arr(int*, int (*)(int))"},
    {"class Foo { int v; public: int get() const; };", "get__3FooCFv", "Foo::get() const"},
    {"class Foo { public: static int count; };", "count__3Foo", "Foo::count"},
    {"class Foo { public: static int make(int); };", "make__3FooSFi", "Foo::make(int)"},
    {"class Foo { public: Foo(const Foo& other); };", "__ct__3FooFRC3Foo", "Foo::Foo(const Foo&)"},
    {"class Foo { public: ~Foo(); };", "__dt__3FooFv", "Foo::~Foo()"},
    {"struct Complex { double re, im; };\n"
     "Complex operator+(const Complex& a, const Complex& b);",
     "__pl__FRC7ComplexT1", "operator+(const Complex&, const Complex&)"},
    {"struct V { int x; bool operator==(const V& o) const; };", "__eq__1VCFRC1V",
     "V::operator==(const V&) const"},
    {"struct V { int x; V& operator=(const V& o); };", "__as__1VFRC1V", "V::operator=(const V&)"},
    // A member's class holds position 1, so its first repeated argument is T2.
    {"struct P { void set(const P& a, const P& b); };", "set__1PFRC1PT2",
     "P::set(const P&, const P&)"},
    // Three in a row: one N code; a one-letter type is never repeated.
    {"struct P { int x; };\nvoid three(P* a, P* b, P* c, int i, int j);", "three__FP1PN21ii",
     "three(P*, P*, P*, int, int)"},
    {"struct P { int x; };\nvoid mix(P* a, int i, P* b);", "mix__FP1PiT1", "mix(P*, int, P*)"},
    {"void refs(int& a, const int& b);", "refs__FRiRCi", "refs(int&, const int&)"},
    {"bool flag(bool b, ...);", "flag__Fbe", "flag(bool, ...)"},
};

TEST(NameEncoder, DemanglerReadsEachDeclarationBack)
{
    for (const auto& c : kDeclarations) {
        SCOPED_TRACE(c.source);
        auto run = translate_text(c.source);
        EXPECT_EQ(run->log.errors(), 0u);
        std::vector<std::string> names = encoded_names(*run);
        ASSERT_NE(std::find(names.begin(), names.end(), c.encoded), names.end())
            << (names.empty() ? "" : names.back());
        EXPECT_EQ(demangle_name(c.encoded), c.spelled);
    }
}

TEST(NameEncoder, ExternCAndMainStayPlain)
{
    auto run = translate_text("extern \"C\" int putchar(int c);\n"
                              "extern \"C\" { void led(int on); }\n"
                              "int main(void) { return 0; }\n");
    EXPECT_EQ(encoded_names(*run), (std::vector<std::string>{"putchar", "led", "main"}));
}

// Repeat codes whose numbers run into what follows must still read back: a run of a
// two-digit position with a one-digit count, and a one-digit position before a class whose
// name begins with "_".
TEST(NameEncoder, RepeatNumbersNeverRunIntoTheirNeighbours)
{
    auto pointer = [](const std::string& name) {
        return make_derived(TypeKind::Pointer, make_class_type(name));
    };
    EncodingRequest many;
    many.name = "f";
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"})
        many.params.push_back(pointer(name));
    many.params.push_back(pointer("L"));
    many.params.push_back(pointer("L"));
    std::string encoded = encode_name(many);
    std::optional<std::string> spelled = demangle_name(encoded);
    ASSERT_TRUE(spelled) << encoded;
    EXPECT_NE(spelled->find("L*, L*, L*)"), std::string::npos) << encoded;

    EncodingRequest underscore;
    underscore.name = "g";
    underscore.params = {pointer("A"), pointer("A"), make_class_type("_Tag")};
    encoded = encode_name(underscore);
    EXPECT_EQ(demangle_name(encoded), "g(A*, A*, _Tag)") << encoded;
}

}  // namespace
}  // namespace ecpp

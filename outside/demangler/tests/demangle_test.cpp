// The demangler decodes every kind of encoded name the translator writes, answers "not
// encoded" for plain C names and for anything that does not read as a whole, and keeps its
// calling contract: a negative result leaves the name itself in the output.
#include "demangle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const struct {
    const char* encoded;
    const char* decoded;
} kDecodedNames[] = {
    // functions
    {"f__Fic", "f(int, char)"},
    {"f__Fv", "f()"},
    {"printf__FPCce", "printf(const char*, ...)"},
    {"a__b__Fv", "a__b()"},  // the first split that reads as a whole
    // members, static data, static member functions
    {"get__3FooFv", "Foo::get()"},
    {"get__3FooCFv", "Foo::get() const"},
    {"poll__3FooVFv", "Foo::poll() volatile"},
    {"make__3FooSFi", "Foo::make(int)"},
    {"count__3Foo", "Foo::count"},
    {"count__Q2_3Out2In", "Out::In::count"},
    // constructors and destructors
    {"__ct__3FooFv", "Foo::Foo()"},
    {"__ct__3FooFRC3Foo", "Foo::Foo(const Foo&)"},
    {"__dt__3FooFv", "Foo::~Foo()"},
    {"__ct__Q2_3Out2InFi", "Out::In::In(int)"},
    {"__dt__Q2_3Out2InFv", "Out::In::~In()"},
    // nested class names
    {"get__Q2_3Out2InFv", "Out::In::get()"},
    {"run__Q3_1A1B1CFQ2_1A1B", "A::B::C::run(A::B)"},
    {"deep__Q_10_1A1B1C1D1E1F1G1H1I1JFv", "A::B::C::D::E::F::G::H::I::J::deep()"},
    // basic types and qualifiers
    {"f__FUcUsUiUlUx",
     "f(unsigned char, unsigned short, unsigned int, unsigned long, unsigned long long)"},
    {"f__FScsilxfdrbw",
     "f(signed char, short, int, long, long long, float, double, long double, bool, wchar_t)"},
    {"f__FCiVlCVUc", "f(const int, volatile long, const volatile unsigned char)"},
    // pointers, references, arrays, functions, pointers to members
    {"f__FPcPPcPCcCPc", "f(char*, char**, const char*, char* const)"},
    {"f__FRiRCQ2_3Out2In", "f(int&, const Out::In&)"},
    {"f__FA4_iPA3_d", "f(int[4], double (*)[3])"},
    {"sort__FPviPFPCvPCv_i", "sort(void*, int, int (*)(const void*, const void*))"},
    {"f__FPFi_PFc_v", "f(void (*(*)(int))(char))"},
    {"f__FM3FooiM3FooFv_v", "f(int Foo::*, void (Foo::*)())"},
    // repeat codes: positions count from 1, a member's class first
    {"max__FiT1", "max(int, int)"},
    {"f__FiPT1RCT2", "f(int, int*, int* const&)"},
    {"f__FiN31", "f(int, int, int, int)"},
    {"f__FPcN313Foo", "f(char*, char*, char*, char*, Foo)"},
    {"f__FiN12_1", "f(int, int, int, int, int, int, int, int, int, int, int, int, int)"},
    {"f__FcsilxfdrbwPcT11_", "f(char, short, int, long, long long, float, double, long double, "
                             "bool, wchar_t, char*, char*)"},
    {"add__3FooFiT2", "Foo::add(int, int)"},
    {"__as__3FooFRT1", "Foo::operator=(Foo&)"},
    {"__ne__FRC7ComplexT1", "operator!=(const Complex&, const Complex&)"},
    // operators
    {"__pl__3FooFRC3Foo", "Foo::operator+(const Foo&)"},
    {"__as__3FooFRC3Foo", "Foo::operator=(const Foo&)"},
    {"__eq__3FooCFRC3Foo", "Foo::operator==(const Foo&) const"},
    {"__apl__3FooFi", "Foo::operator+=(int)"},
    {"__ars__3FooFi", "Foo::operator>>=(int)"},
    {"__vc__3FooFi", "Foo::operator[](int)"},
    {"__cl__3FooFv", "Foo::operator()()"},
    {"__rf__3FooCFv", "Foo::operator->() const"},
    {"__nw__FUi", "operator new(unsigned int)"},
    {"__dl__FPv", "operator delete(void*)"},
    {"__vn__FUi", "operator new[](unsigned int)"},
    {"__ls__FR7ostreamPCc", "operator<<(ostream&, const char*)"},
    {"__opi__3FooCFv", "Foo::operator int() const"},
    {"__opPCc__3FooFv", "Foo::operator const char*()"},
    {"__op3Bar__3FooFv", "Foo::operator Bar()"},
    // virtual tables
    {"__vtbl__3Foo", "Foo virtual table"},
    {"__vtbl__4Base__7Derived", "Derived::Base virtual table"},
    {"__vtbl__Q2_3Out2In", "Out::In virtual table"},
};

TEST(Demangle, DecodesEachKindOfEncodedName)
{
    for (const auto& c : kDecodedNames) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(demangle_name(c.encoded), std::optional<std::string>(c.decoded));
    }
}

const char* const kNotEncoded[] = {
    "",
    "main",
    "_main",
    "printf",
    "foo_bar",
    "__heaplen",
    "__exit__",
    "__",
    "x__",
    "f__F",             // no argument list at all
    "f__Fq",            // no such type letter
    "f__Fi_",           // something after the arguments
    "f__Fvi",           // "v" is the whole empty list
    "f__Fei",           // "..." comes last
    "f__3Fo",           // the class name runs past the end
    "f__0Foo",
    "f__3F-oFv",        // not an identifier
    "f__Q0_3Foo",
    "f__Q2_3Foo",       // one part missing
    "f__FT1",           // repeats an argument that does not exist
    "f__FiN01",         // repeats nothing
    "f__FiT2",
    "f__FUf",           // unsigned float
    "f__FU3Foo",
    "f__FPA3i",         // array bound without its "_"
    "f__FPFi",          // function type without its result
    "f__FP",
    "f__FM3Foo",
    "f__CFv",           // const function without a class
    "get__3Foo_Fv",
    "x__123456789012Foo",
    "__ct__Fv",         // a constructor needs its class
    "__dt__3Foo",       // and is a function
    "__vtbl__",
    "__vtbl__3Foo__",
    "__vtbl__3FooX",
};

TEST(Demangle, PlainNamesAndDamagedEncodingsAreNotEncoded)
{
    for (const char* name : kNotEncoded) {
        SCOPED_TRACE(name);
        EXPECT_EQ(demangle_name(name), std::nullopt);
    }
}

TEST(Demangle, DeepNestingFailsInsteadOfExhaustingTheStack)
{
    std::string name = "f__F" + std::string(200, 'P') + "c";
    EXPECT_EQ(demangle_name(name), std::nullopt);
    EXPECT_EQ(demangle_name("f__F" + std::string(20, 'P') + "c"),
              "f(char" + std::string(20, '*') + ")");
}

TEST(Demangle, RepeatCodesCannotInflateTheResultWithoutBound)
{
    EXPECT_EQ(demangle_name("f__F3FooN99999_1"), std::nullopt);
}

TEST(Demangle, NameOnlyModeLeavesOutTheArguments)
{
    EXPECT_EQ(demangle_name("get__3FooCFi", DEMANGLE_NAME_ONLY), "Foo::get");
    EXPECT_EQ(demangle_name("__dt__3FooFv", DEMANGLE_NAME_ONLY), "Foo::~Foo");
    EXPECT_EQ(demangle_name("count__3Foo", DEMANGLE_NAME_ONLY), "Foo::count");
}

struct CallResult {
    int result;
    std::string output;
};

CallResult call(const char* prefix, const char* name, std::size_t size = 256)
{
    std::string buffer(size, '#');
    DemangleDescriptor descriptor{prefix, name};
    int result = demangle(DEMANGLE_FULL, &descriptor, buffer.data(), size);
    return {result, std::string(buffer.c_str())};
}

TEST(Demangle, EntryAnswersNotEncodedWithTheNameItself)
{
    CallResult r = call("", "_copied");
    EXPECT_LT(r.result, 0);
    EXPECT_EQ(r.output, "_copied");
}

TEST(Demangle, EntryWritesTheDecodedTextAndItsLength)
{
    CallResult r = call("", "__ct__3FooFRC3Foo");
    EXPECT_EQ(r.output, "Foo::Foo(const Foo&)");
    EXPECT_EQ(r.result, static_cast<int>(r.output.size()));

    r = call("extern ", "f__Fi");
    EXPECT_EQ(r.output, "extern f(int)");
    EXPECT_EQ(r.result, 13);
}

TEST(Demangle, EntryKeepsTheNameWhenTheDecodedTextDoesNotFit)
{
    // "Foo::Foo(const Foo&)" needs 21 bytes with its terminator.
    CallResult r = call("", "__ct__3FooFRC3Foo", 20);
    EXPECT_EQ(r.result, DEMANGLE_TOO_LONG);
    EXPECT_EQ(r.output, "__ct__3FooFRC3Foo");

    r = call("", "__ct__3FooFRC3Foo", 21);
    EXPECT_EQ(r.output, "Foo::Foo(const Foo&)");

    // A name longer than the output is cut to the room there is, with its terminator.
    r = call("", "a_plain_c_name", 6);
    EXPECT_EQ(r.result, DEMANGLE_NOT_ENCODED);
    EXPECT_EQ(r.output, "a_pla");
}

TEST(Demangle, EntryRefusesMissingArguments)
{
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(demangle(DEMANGLE_FULL, nullptr, buffer, sizeof buffer), DEMANGLE_BAD_CALL);
    EXPECT_STREQ(buffer, "");
    DemangleDescriptor descriptor{"", "f__Fi"};
    EXPECT_EQ(demangle(DEMANGLE_FULL, &descriptor, buffer, 0), DEMANGLE_BAD_CALL);
    EXPECT_EQ(demangle(DEMANGLE_FULL, &descriptor, nullptr, 8), DEMANGLE_BAD_CALL);
}

}  // namespace

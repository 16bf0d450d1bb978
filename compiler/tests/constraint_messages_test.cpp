// Units compiled whole: each breaks a constraint of C, and the message (an error or a warning)
// names the line of the fault, with the number the same fault written another way draws:
// stores into const objects (through typedef names, as members of const structures, inside
// an initializer's value), pointers that drop the const of what they point to, stores into
// members of values, static initial values read from objects, specifier sets C does not list,
// pointers compared with integers, switches on non-integers, case constants equal once
// converted to the switch's type, void beside other parameters, divisions by a zero constant
// in constant expressions, casts to types that are no scalars, & of what has no address C lets
// it take, declarations that declare nothing or qualify twice, and operands whose types are
// not complete; the qualifiers ?: gives its pointer result, structures with const members
// assigned, the conversions of assignments, initial values and returns that a call's argument
// draws a message for, and pointers compared against C's rules; constant expressions whose
// value their type cannot hold; subscripts, arguments and ?: operands of the wrong type,
// redeclarations that do not agree (also with a call's implicit declaration, or in what a parameter points to) and the composite type of those that do, arrays whose elements have no size, floating constants in integer constant expressions, the
// values of automatic aggregates that are no constants, and values read from objects whose
// structure type is incomplete. The dialect's own forms that C refuses
// draw warnings, and errors under /Gnocext. A message made after its statement was read names
// the statement's line all the same.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compile_fixture.h"

namespace {

using LineMessage = std::pair<long, int>;   // the line named, the message number

struct ConstraintCase {
    const char* unit;                     // lines separated by \n, the first is line 1
    std::vector<LineMessage> messages;    // errors and warnings, in the order reported
};

void PrintTo(const ConstraintCase& c, std::ostream* out) { *out << c.unit; }

std::vector<LineMessage> messages_of(const std::string& unit, bool strict_ansi = false,
                                     bool ignore_warnings = false)
{
    CompileFixture f;
    f.record().codeGenFlags |= 1u << 10;   // functions run in system mode unless told
    if (strict_ansi)
        f.record().generalFlags |= 1u << 0;   // /Gnocext
    if (ignore_warnings)
        f.record().generalFlags |= 1u << 2;   // /Gigw
    f.compile("#line 1 \"a.c\"\n" + unit + "\n");
    std::vector<LineMessage> found;
    for (const CapturedMessage& m : f.host.messages)
        if (m.kind == MSG_ERROR || m.kind == MSG_WARNING)
            found.emplace_back(m.line, m.number);
    return found;
}

class ConstraintMessages : public testing::TestWithParam<ConstraintCase> {};

TEST_P(ConstraintMessages, NameTheLineOfTheFault)
{
    EXPECT_EQ(messages_of(GetParam().unit), GetParam().messages) << GetParam().unit;
}

const ConstraintCase kConstraintCases[] = {
    // const written on a typedef name of an array or a pointer; const u8 was caught before.
    {"typedef int A3[3];\ntypedef char *CP;\nvoid f(void)\n{\nconst A3 x = {1, 2, 3};\nconst CP p = 0;\n"
     "x[0] = 5;\np = 0;\n}",
     {{7, 329}, {8, 329}}},
    {"typedef char *CP;\ntypedef const CP KCP;\nvoid f(KCP *pp, const CP q)\n{\n*pp = 0;\nq++;\n}", {{5, 329}, {6, 329}}},
    // Members of a const structure, directly, in an array member, through a pointer and a
    // typedef name of the structure.
    {"struct S { int n; int v[2]; };\nvoid f(const struct S *ps)\n{\nconst struct S s = {1, {2, 3}};\n"
     "s.n = 1;\ns.v[0] = 2;\nps->n = 3;\n}",
     {{5, 329}, {6, 329}, {7, 329}}},
    {"typedef struct S { int n; } TS;\nconst TS g;\nvoid f(const TS *ps)\n{\ng.n++;\nps->n += 2;\n}",
     {{5, 329}, {6, 329}}},
    {"struct S { int n; };\nvoid f(struct S *ps, const int *pn)\n{\nps->n = 3;\npn = &ps->n;\n}", {}},
    // A const int * returned, passed or stored as an int *: as the initializer draws 8.
    {"void take(int *q);\nint *give(const int *p)\n{\nreturn p;\n}\nvoid pass(const int *p)\n{\ntake(p);\n}\n"
     "void keep(void)\n{\nconst int *p = 0;\nint *q = p;\ntake(q);\n}",
     {{4, 8}, {8, 8}, {13, 8}}},
    {"typedef unsigned char u8;\nvoid take(u8 *q);\nvoid pass(const u8 *p, u8 *w)\n{\n"
     "take(p);\ntake(w);\n}",
     {{5, 8}}},
    // Of two pointer arms, ?: leads to what both lead to qualified as either is: a store through
    // it draws 329 whichever arm is const, and its conversion to int * draws 8, as cp's does; a
    // pointer arm meets an integer only as the null pointer constant, as in p = 5 (359).
    {"void take(int *q);\nvoid f(int k, int *p, const int *cp)\n{\nint *q = k ? p : cp;\n"
     "*(k ? p : cp) = 1;\ntake(k ? p : cp);\nq = k ? p : 5;\nq = k ? 5 : p;\nq = k ? p : 0;\n"
     "*(k ? cp : p) = 1;\n}",
     {{4, 8}, {5, 329}, {6, 8}, {7, 359}, {8, 359}, {10, 329}}},
    // A structure with a const member, at any depth, is stored into as a whole neither directly
    // nor through a pointer: as its member alone draws 329. Its initial value is no store.
    {"struct T { const int c; int d; };\nstruct W { struct T t[2]; };\nstruct T s1, s2;\nstruct W w1, w2;\n"
     "void f(struct T *a, struct T *b)\n{\n*a = *b;\ns1 = s2;\nw1 = w2;\ns1.c = 2;\n{ struct T s3 = s1; }\n}",
     {{7, 329}, {8, 329}, {9, 329}, {10, 329}}},
    // The qualifiers an argument may not drop, nor may an assignment, an initial value or a
    // return: a const array, the address of a const or volatile structure, a const void *.
    {"struct U { int m; };\nvoid f2(void) { const int a[3] = { 1 }; int *q; q = a; }\n"
     "void f3(void) { const int a[3] = { 1 }; int *q = a; }\nint *f4(void) { static const int a[3] = { 1 }; return a; }\n"
     "void f5(void) { const struct U u = { 1 }; struct U *q; q = &u; }\n"
     "void f6(void) { volatile struct U v; struct U *q = &v; }\nvoid f7(const void *bar) { const char **foo = bar; }",
     {{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}}},
    // Returns convert as assignments do: a pointer for an int (17), an int for a pointer (359);
    // a function's address for a pointer to another function type or to an object draws 8.
    {"int func(int x);\nvoid recv(int (*funcptr)(double x));\nvoid vf(int, ...);\nvoid f(void);\n"
     "void *v5;\nchar *c5;\nint f1(int *a) { return a; }\nint *f2(int i) { return i; }\n"
     "void call(void) { recv(func); }\nvoid g1(void) { int (*x)(); x = vf; }\nvoid g2(void) { v5 = f; }\n"
     "void g3(void) { c5 = &f; }",
     {{7, 17}, {8, 359}, {9, 8}, {10, 8}, {11, 8}, {12, 8}}},
    // Pointers ordered must lead to objects, both complete or both not, of one type; a function
    // pointer equals a void pointer only as the null pointer constant. As int * < long * draws 10.
    {"int f1(int (*p)[], int (*q)[3]) { return p < q; }\nint f2(int *z) { return z >= (void *)0; }\n"
     "int f3(void (*p)(void), void (*q)(void)) { return p < q; }\n"
     "int f4(void (*p)(void), void *v) { return p == v; }\nint f5(int *p, long *q) { return p < q; }\n"
     "int f6(void (*p)(void)) { return p == (void *)0 && p != 0; }",
     {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}}},
    // The member of a structure value is no object: as (c ? s : t).m draws 355.
    {"struct S { int m; };\nstruct S s, t;\nstruct S get(void);\nvoid f(int a, int c)\n{\n(a, s).m = 3;\n"
     "(s = t).m = 3;\nget().m = 3;\n(c ? s : t).m = 3;\n}",
     {{6, 355}, {7, 355}, {8, 355}, {9, 355}}},
    // A static initial value read from an object: as int j = i; draws 205 at file level, 212
    // in a function.
    {"int v[2] = {5, 7};\nint y = v[1];\nstruct s { char c[2]; int a; };\nstruct s x = {{1, 2}, 9};\n"
     "int z = ((struct s *)&x)->a;\nint *q = &v[1];\nint f(void)\n{\nstatic int w = v[0];\nreturn w;\n}",
     {{2, 205}, {5, 205}, {9, 212}}},
    // Specifier sets C does not list: as long long and unsigned float draw 221.
    {"long float lf;\nshort double sd;\nlong char lc;\nchar short sc;\nlong double ld;\nshort int si;", 
     {{1, 221}, {2, 221}, {3, 221}, {4, 221}}},
    // A pointer compared with an integer other than the null pointer constant, or ordered
    // against one: as its assignment p = 1 draws 359.
    {"void a(void) {}\nint *p;\nint f1(void) { return a != 1; }\nint f2(void) { return p != 1; }\n"
     "int f3(void) { return p >= 0; }\nint f4(int i) { return i < p; }\nint f5(void) { return p == 0 || 0 != p; }",
     {{3, 359}, {4, 359}, {5, 359}, {6, 359}}},
    // A switch on a value that is no integer: as a switch on a structure draws 351, on the
    // switch's line.
    {"struct s { int m; } st;\nint f(float t, int *p)\n{\nswitch (t) {\ncase 1: return 1;\n}\n"
     "switch (p) {\ncase 1: return 1;\n}\nswitch (st) {\ncase 1: return 1;\n}\nreturn 0;\n}",
     {{4, 351}, {7, 351}, {10, 351}}},
    // Two case constants equal once converted to the promoted type of the switch: as two
    // cases of 1 draw 375. A char switch is promoted to int, where 1 and 257 differ.
    {"int f(unsigned u, int i, long l, char c)\n{\nswitch (u) {\ncase -1:\ncase 65535U:\nreturn 1;\n}\n"
     "switch (i) {\ncase 0:\ncase 65536L:\nreturn 2;\n}\nswitch (l) {\ncase -1:\ncase 0xFFFFFFFFUL:\nreturn 3;\n}\n"
     "switch (c) {\ncase 1:\ncase 257:\nreturn 4;\n}\nswitch (u) {\ncase 1:\ncase 1L:\nreturn 5;\n}\nreturn 0;\n}",
     {{5, 375}, {10, 375}, {15, 375}, {25, 375}}},
    // void beside other parameters, "..." too: as (int a, void) draws 284.
    {"int d(void, ...);\nint e(int a, void);", {{1, 284}, {2, 284}}},
    // A store inside an initializer's value is a store like any other: only the declared
    // object's own initial value goes into a const (or a CODE) object. The store into the CODE
    // array stopped the compile with an internal error.
    {"struct P { int m; };\nstatic code const int tab[2] = { 1, 2 };\nint v;\n"
     "long f(const int *p, const struct P *pt)\n{\nconst int c = 1;\nint n = (c = 2);\nint k = (*p = 4);\n"
     "int s = sizeof(pt->m = 1);\nlong q = (tab[1] = 5);\nint w = (v = c);\nconst int *const r = p;\n"
     "return n + k + s + q + w + *r;\n}",
     {{7, 329}, {8, 329}, {9, 329}, {10, 344}}},
    // A cast gives a scalar or void: one to a structure of another tag (which stopped the
    // compile with an internal error or read past the object), an array or a function is
    // refused as one to an int from a structure is.
    {"struct S { int m; } s;\nstruct T { long x; int y; } tt;\nint k;\ntypedef char A4[4];\ntypedef int F(void);\n"
     "int f(char *cp)\n{\nint y = ((struct T)s).y;\nchar *p = (char[4])\"abc\";\nint n = sizeof((char[3])k);\n"
     "int (*fp)(void) = (int (void))0;\nchar *q = (A4)cp;\nF *g = (F)0;\nF *h = (F *)0;\n"
     "tt = (struct T)s;\n(void)tt;\nreturn y + *p + n + fp() + *q + g() + h();\n}",
     {{8, 367}, {9, 367}, {10, 367}, {11, 367}, {12, 367}, {13, 367}, {15, 367}}},
    // & takes no bit field, no object declared register, and no member of a value: as &(a, b)
    // draws 334. &s.g gave the address of the field's storage unit.
    {"struct B { int m; unsigned f : 3; unsigned g : 5; } s;\nstruct C { char c[1]; };\n"
     "extern struct C make(void);\nstruct C a, b;\nvoid g(int *);\nvoid f(struct B *pb, register int rp)\n{\n"
     "register int r;\nregister struct B rs;\nunsigned *q = (unsigned *)&s.g;\nint *w = &s.f;\ng(&pb->f);\n"
     "&((make()).c);\n&((a = b).c);\ng(&r);\ng(&rp);\ng(&rs.m);\ng((int *)q);\ng(w);\n}",
     {{10, 527}, {11, 527}, {12, 527}, {13, 334}, {14, 334}, {15, 334}, {16, 334}, {17, 334}}},
    {"struct B { int m; int v[2]; } s;\nstruct B get(void);\nint f(struct B *pb)\n{\n"
     "int *a = &s.m;\nint *b = &pb->v[1];\nint (*c)[2] = &(*pb).v;\nchar (*d)[4] = &\"abc\";\n"
     "int (*e)(struct B *) = &f;\nreturn *a + *b + (*c)[0] + (*d)[0] + e(pb) + get().v[1];\n}",
     {{10, 334}}},   // get().v is an array no object holds: C99's, with a warning (NonPortableForms)
    // A qualifier stands once in a declaration's specifiers, also through a typedef name: as
    // const const int draws 216. A pointer to a const int does not qualify the pointer.
    {"typedef const int cint;\ntypedef volatile int vint;\ntypedef int *const CP;\ntypedef const int CA[2];\n"
     "typedef cint CI2;\nconst cint a = 1;\ncint const b = 2;\nvolatile vint c;\nconst CP d = 0;\n"
     "const CA e = {1, 2};\nconst CI2 g = 3;\ntypedef const int *PCI;\nconst PCI h = 0;\nvolatile cint i = 4;",
     {{6, 216}, {7, 216}, {8, 216}, {9, 216}, {10, 216}, {11, 216}}},
    // A scalar takes one value, in braces or not: as int b[2] = {1, 2, 3}; draws 203.
    {"int k = { 1, 2 };\nint j = { 3 };\nstruct W { int a; int b; } w = { {1, 2}, 3 };\n"
     "int f(int v)\n{\nint l = {v, 2};\nint m = {v};\nreturn l + m;\n}",
     {{1, 203}, {3, 203}, {6, 203}}},
    // A declaration declares a declarator, a tag or the constants of an enumeration: as
    // typedef int; draws 561, at file level, in a block and among an identifier list's
    // declarations.
    {"int;\nconst;\nstruct S;\nunion { int a; };\nenum { A, B };\ntypedef int T;\nT;\n"
     "int f(a, b)\nint;\nregister;\n{\nint;\nreturn a + b;\n}",
     {{1, 561}, {2, 561}, {7, 561}, {9, 561}, {10, 561}, {12, 561}}},
    // sizeof takes no bit field and no incomplete type (as sizeof of a structure only declared
    // draws 549); a structure declared with its body in a parameter list is out of scope after
    // the function, so struct S there is a new, incomplete one. A call's result needs a
    // complete type (98, as a member of the structure's own type).
    {"struct B { int a : 1; } x;\nstruct I f_s(void);\nint r = sizeof(x.a);\n"
     "int foo(struct S { int i; } s) { struct S t = s; return sizeof(struct S) + t.i; }\n"
     "int bar(void) { return sizeof(struct S); }\nvoid g2(void) { f_s(); }\nint h(struct B *p) { return sizeof p->a; }",
     {{3, 309}, {5, 549}, {6, 98}, {7, 309}}},
    {"struct U { int a; };\nint q(struct U { char c; } u);\nstruct U x = {1};\nstruct I;\nstruct I f_i(void);\n"
     "struct I { int n; };\nint r(void) { return sizeof(struct U) + x.a + f_i().n; }",
     {}},    // A subscript is an integer (a char, a bit or an enumeration too): a floating, structure or
    // void one draws 302, as a pointer beside a pointer draws 359.
    {"int arr[4];\nstruct S { int a; } s;\nvoid h(void);\nenum E { E1 } e;\nint f(double d, float g, char c)\n{\n"
     "int k = arr[d];\nk += arr[g];\nk += arr[s];\nk += arr[h()];\nk += c[arr] + arr[e];\nreturn k;\n}",
     {{7, 302}, {8, 302}, {9, 302}, {10, 302}}},
    // A pointer parameter takes no floating value, not even 0.0, and a floating one no address:
    // as a structure for an int draws 316.
    {"int take(int *p);\nint flt(float x);\nint f(double d, int *q, char *s)\n{\nint k = take(d);\n"
     "k += take(1.5);\nk += take(0.0);\nk += take(0) + take(q);\nk += flt(q);\nk += flt(s);\nreturn k + flt(1);\n}",
     {{5, 316}, {6, 316}, {7, 316}, {9, 316}, {10, 316}}},
    // The operands of ?: are both void or neither: as a structure beside an int draws 380.
    {"void h(void);\nint g(void);\nvoid f(int k)\n{\nk ? h() : 1;\nk ? 1 : h();\nk ? h() : (void)1;\n"
     "k ? (void)g() : h();\n}",
     {{5, 380}, {6, 380}}},
    // A function declared with () agrees with a prototype without \"...\" whose parameters the
    // default argument promotions leave as they are, and with an identifier list; the return
    // types of two declarations agree in their qualifiers, as two objects' types do.
    {"int f1();\nint f1(float);\nint f2(char);\nint f2();\nint f3();\nint f3(int, ...);\nint f4();\n"
     "int f4(int, long, double);\nint f5(void);\nint f5() { return 0; }\nint f6();\n"
     "int f6(a) char a; { return a; }\nint g1(void);\nconst int g1(void);\nvolatile void g2(void);\n"
     "void g2(void);\nextern int x;\nextern const int x;\nextern const char *p;\nextern const char *p;",
     {{2, 246}, {4, 246}, {6, 246}, {14, 246}, {16, 246}, {18, 8}, {18, 253}}},
    // Two declarations of one function agree in what each parameter points to, qualifiers and
    // all, as two pointers' targets do wherever types are compared: a function pointer
    // initialized with a function whose parameter points elsewhere draws 8; a parameter's own
    // qualifiers and an array for a pointer are no difference. Two objects agree in the
    // qualifiers of a pointer they point to, both ways. A block's extern declaration and one
    // without linkage of the same name in that block draw 234 in either order.
    {"void woo(int *p);\nvoid woo(const int *p);\nvoid voo(int *p);\nvoid voo(volatile int *p);\n"
     "void soo(int **p);\nvoid soo(int *const *p);\nvoid cw(const int *p);\nvoid (*fp)(int *) = cw;\n"
     "void take(void (*f)(int *));\nvoid take(void (*f)(const int *));\nstatic int i;\nint f(void)\n{\n"
     "extern int i;\nint i = 42;\nreturn i;\n}\nvoid g(int *const p);\nvoid g(int *p);\n"
     "void h(const int x);\nvoid h(int x);\nint k(const int a[]);\nint k(const int *a);\n"
     "extern int *const *pp;\nextern int **pp;\nint e(void)\n{\nint j = 1;\nextern int j;\nreturn j;\n}\n"
     "int s(void)\n{\nextern int i;\nstatic int i;\nreturn i;\n}",
     {{2, 246}, {4, 246}, {6, 246}, {8, 8}, {10, 8}, {10, 246}, {15, 234}, {25, 253}, {29, 234}, {35, 234}}},
    // A redeclaration gives the composite type to the identifier, never to a typedef it was
    // declared through, which other declarations share: f and p take the prototype, a its size;
    // g, q and b keep the typedefs' types.
    {"typedef long FU();\ntypedef long (*PU)();\ntypedef char AU[];\nFU f;\nlong f(long);\nFU g;\n"
     "extern PU p;\nextern long (*p)(long);\nextern PU q;\nextern AU a;\nextern char a[4];\nextern AU b;\n"
     "int use(void)\n{\nlong k = g(1, 2) + q(1, 2);\nk += f(1, 2);\nk += p(1, 2);\n"
     "return (int)(k + sizeof a + sizeof b);\n}",
     {{16, 315}, {17, 315}, {18, 309}}},
    // A call before any declaration declares the function as extern int with no parameter list:
    // a later declaration agrees with that, on the line of its declarator, also for a
    // definition; an old-style definition that disagrees with a prototype names the declaration
    // of a parameter that does not agree.
    {"int g(void)\n{\nreturn h1() + h2() + h3() + h4(1) + h5();\n}\nvoid h1(void);\nint h2(int a);\n"
     "int h3(char c);\nint h4(int a, ...);\nint h5(a, b)\nint a, b;\n{\nreturn a + b;\n}\n"
     "int k(void)\n{\nreturn h6();\n}\ndouble\nh6(void)\n{\nreturn 1.0;\n}\nfloat m(float, double);\n"
     "float m(x, y)\nfloat x;\nfloat y;\n{\nreturn x + y;\n}",
     {{3, 6}, {3, 6}, {3, 6}, {3, 6}, {3, 6}, {5, 246}, {7, 246}, {8, 246}, {16, 6}, {19, 246}, {25, 246}}},
    // An array's elements have a size: no array of arrays of unknown size, of functions or of a
    // structure not yet defined, as an object, a parameter, a typedef or a type name (244); a
    // pointer to such an array, and an array of pointers, are types of C.
    {"struct s;\ntypedef void fn(void);\ntypedef int A[];\nextern int a[][2];\nextern int b[2][];\n"
     "extern struct s c[];\nextern fn d[];\nA e[3];\nvoid f(int [][], struct s p[]);\n"
     "int n = sizeof(int[2][]);\nint (*p)[];\nA *q;\nstruct s *r[4];\nfn *t[2];\nvoid g(struct s *u[]);",
     {{5, 244}, {6, 244}, {7, 244}, {8, 244}, {9, 244}, {9, 244}, {10, 244}, {10, 549}}},
    // A function's name ordered against a pointer to void, or equal to one that is no null
    // pointer constant, draws 10 as a function pointer there does.
    {"extern void z(void);\nvoid *p;\nint f(void)\n{\nint k = z >= p;\nk += (void *)0 >= z;\nk += z == p;\n"
     "k += z == (void *)0;\nreturn k;\n}",
     {{5, 10}, {6, 10}, {7, 10}}},
    // What a pointer to void leads to is no object of C90, whose & it refuses: a warning (334), as
    // C99 takes &*pv for pv.
    {"void *pv;\nint *pi;\nvoid f(void)\n{\n&*pv;\n&*pi;\n}", {{5, 334}}},
    // A tag already declared, written with a qualifier or a storage class and no declarator,
    // declares nothing (561); a tag declared there, or one with a body, is declared.
    {"struct s { char x; };\nunion u;\nconst struct s;\nextern union u;\nvoid f(void) { volatile struct s; }\n"
     "struct s;\nstatic struct fresh;\nconst struct t { int a; };",
     {{3, 561}, {4, 561}, {5, 561}}},
    // An integer constant expression takes a floating constant only as the immediate operand
    // of a cast to an integer type, outside the operand of sizeof: 232, 373 in a case label.
    {"int a[(int)(2.5 * 2)];\nint b[(int)2.5 * 2];\nenum { E = (int)(1.5 + 1), F = (int)1.5 };\n"
     "struct w { int f : (int)(0.5 * 4); int g : (int)2.5; };\nchar c[sizeof(2.5)];\nint d[(int)(double)3];\n"
     "int f(int k)\n{\nswitch (k) {\ncase (int)(1.5 * 2):\nreturn 1;\ncase (int)2.5:\nreturn 2;\n}\nreturn 0;\n}",
     {{1, 232}, {3, 232}, {4, 232}, {6, 232}, {10, 373}}},
    // The list of an automatic aggregate takes values that are no constants, stored when the
    // code runs, with warning 231 on the item's line: C wants constants there.
    {"int g;\nstruct P { int x; int y; };\nunion U { int a; long b; };\nint f(int n)\n{\nint a[2] = {1,\nn};\n"
     "struct P p = {n, 2};\nunion U u = {n};\nint *q[2] = {&g, 0};\nint c[2] = {1, 2};\nint s = n + 1;\n"
     "return a[0] + p.x + u.a + c[0] + s + *q[0];\n}",
     {{7, 231}, {8, 231}, {9, 231}}},
    // After "struct s;" alone in a block, struct s there is a new type, incomplete: its size,
    // a member of the outer type reached through a pointer to it, and the size of a union so
    // declared in a block inside the outer union's are refused.
    {"struct s { long v; };\nint size_of_new(void)\n{\nstruct s;\nstruct s *p = 0;\nreturn sizeof *p;\n}\n"
     "long member_of_outer(struct s *q)\n{\nstruct s;\nstruct s *p = 0;\nif (q == 0)\nreturn 0;\n"
     "return p->v;\n}\n"
     "int size_of_type(void)\n{\nunion u { int a; long b; };\n{\nunion u;\nreturn sizeof(union u);\n}\n}",
     {{6, 320}, {14, 384}, {21, 549}}},
    // A tag first named in a prototype's parameter list declares a type of that list: the file's
    // tag declared after it is another type, for a definition's parameter and for an argument.
    {"long f(struct q *p);\nstruct q { long v; };\nlong f(struct q *p)\n{\nreturn p->v;\n}\n"
     "long g(struct r *p);\nstruct r { long v; };\nlong h(void)\n{\nstruct r x;\nx.v = 1;\nreturn g(&x);\n}",
     {{3, 246}, {13, 8}}},
};

INSTANTIATE_TEST_SUITE_P(Units, ConstraintMessages, testing::ValuesIn(kConstraintCases));

// A message names the line of what it is about where the code is made later or the statement
// goes on over several lines: a while's or a for's condition and a for's step, whose code
// follows the body; a label missing for a goto, or never the target of one, checked at the
// function's end; each part of an expression written over several lines.
const ConstraintCase kLineCases[] = {
    {"struct S { int a; } s;\nvoid h(void);\nvoid f(void)\n{\nwhile (s)\n\ns.a--;\nfor (; h();\n)\n{\n}\n"
     "do\ns.a--;\nwhile (s);\n}",
     {{5, 358}, {8, 353}, {14, 358}}},
    {"int f(long l)\n{\nint i;\nfor (i = 0; i < 3;\ni = l)\n{\n\n}\nreturn i;\n}", {{5, 13}}},
    {"void f(void)\n{\ngoto out;\nf();\n}\nvoid g(void)\n{\nout:\ngoto gone;\ng();\ngoto gone;\n}",
     {{3, 285}, {9, 285}, {8, 4}}},
    {"struct S;\nint f(struct S *s)\n{\nreturn s->a\n+ s->b;\n}", {{4, 384}, {5, 384}}},
    // The value of an object whose structure type is incomplete, read by a statement, by each
    // arm of ?: and by the left operand of a comma.
    {"struct S;\nextern struct S v;\nint i;\nvoid f(void)\n{\nv;\n(i\n? v\n: v);\n(const void) (v,\n(void) 0);\n}",
     {{6, 358}, {8, 358}, {9, 358}, {10, 358}}},
};

INSTANTIATE_TEST_SUITE_P(Lines, ConstraintMessages, testing::ValuesIn(kLineCases));

struct KindedMessage {
    long line;
    int number;
    bool error;   // an error, else a warning

    bool operator==(const KindedMessage&) const = default;
};

void PrintTo(const KindedMessage& m, std::ostream* out)
{
    *out << "{" << m.line << ", " << m.number << (m.error ? ", error}" : ", warning}");
}

// The errors and warnings `unit` draws, compiled with the flags `f` was given.
std::vector<KindedMessage> kinded_messages_in(CompileFixture& f, const std::string& unit)
{
    f.compile("#line 1 \"a.c\"\n" + unit + "\n");
    std::vector<KindedMessage> found;
    for (const CapturedMessage& m : f.host.messages)
        if (m.kind == MSG_ERROR || m.kind == MSG_WARNING)
            found.push_back({m.line, m.number, m.kind == MSG_ERROR});
    return found;
}

// The errors and warnings a unit draws; with `promotions` the unit is compiled with the
// integral promotions, as velcor compiles it unless told otherwise.
std::vector<KindedMessage> kinded_messages(const std::string& unit, bool promotions = false)
{
    CompileFixture f;
    if (promotions)
        f.record().modelFlags |= 1u << 3;
    return kinded_messages_in(f, unit);
}

// A division or remainder by a zero constant is an error (62) where C needs the value while
// compiling: a static object's initializer, an array size, a case label, an enumeration value,
// a bit-field width. Anywhere else it may never be evaluated, and it is a warning (62): in a
// function's statements and automatic initializers, in a compound assignment, under sizeof
// (also inside a constant expression) and in the operand a constant conditional does not
// choose. The right operand of a decided && or || is not looked at. Without the promotions
// a node of constants folds as the tree is built, before it is known where it stands: the
// messages are the same with the promotions and without them.
TEST(ZeroDivisors, AreErrorsOnlyInConstantExpressions)
{
    const struct { const char* unit; std::vector<KindedMessage> messages; } kCases[] = {
        {"int c = 1 % 0;\nint e = 1 / 0;\nint f(void)\n{\nstatic int s = 4 % 0;\nreturn s;\n}",
         {{1, 62, true}, {2, 62, true}, {5, 62, true}}},
        {"int d[2 % 0 + 1];", {{1, 62, true}, {1, 552, true}}},
        {"int f(int x)\n{\nswitch (x) {\ncase 0 % 0:\nreturn 1;\ncase 1 / 0:\nreturn 2;\n}\nreturn 3;\n}",
         {{4, 62, true}, {6, 62, true}}},
        {"enum { A = 1 % 0, B = 2 / 0 };", {{1, 62, true}, {1, 62, true}}},
        {"struct s { int a : 4 % 0; };", {{1, 62, true}, {1, 276, true}}},
        {"char a[sizeof(1 / 0)];\nstatic int t = 1 ? 2 : 1 / 0;\nstatic int u = 0 && 1 % 0;\n"
         "enum { E = 0 ? 1 % 0 : 3 };",
         {{1, 62, false}, {2, 62, false}, {4, 62, false}}},
        {"int f(int i, long l, double d)\n{\nint k = i / 0;\nif (i > 9) {\ni %= 0;\nl /= 0L;\n}\n"
         "return k + (int)(d / 0.0) + (int)(l % 0) + 1 % 0;\n}",
         {{3, 62, false}, {5, 62, false}, {6, 62, false}, {8, 62, false}, {8, 62, false}, {8, 62, false}}},
        // Beside a char, under an operator, folded with floating constants.
        {"char c;\nint f(void)\n{\nreturn -((1 / 0) * c) + ~((2 % 0 < 1.5) + c);\n}",
         {{4, 62, false}, {4, 62, false}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(kinded_messages(c.unit), c.messages);
        EXPECT_EQ(kinded_messages(c.unit, true), c.messages);
    }
}

// An integer constant expression whose value its type cannot hold: a signed sum, difference,
// product, quotient or negation outside the type, or a shift by a count outside the type's
// width (of either sign). It is an error (301) where C needs the value while compiling, and a
// warning elsewhere; in an operand that is not evaluated it draws nothing, and neither does
// unsigned arithmetic, which wraps, nor a constant a chain of additions gathers in another
// order than the one written (x + 32767 + 1 is (x + 32767) + 1). So with the promotions and
// without them, where such a fold is made as the tree is built.
TEST(ConstantsOutOfRange, AreErrorsOnlyInConstantExpressions)
{
    // Without the promotions two constants of different types meet as chars where they fit,
    // so that 1u >> 16 is a shift of an unsigned char: the first unit differs there.
    const struct {
        const char* unit;
        std::vector<KindedMessage> messages;
        bool differs_unpromoted = false;
    } kCases[] = {
        {"int a = 32767 + 1;\nint b = 200 * 200;\nint c = -(-32767 - 1);\nint d = 1 << 16;\n"
         "long e = 2147483647L + 1;\nlong f = -2147483647L - 2;\nint g = (-32767 - 1) / -1;\n"
         "unsigned h = 1u >> 16;\nint i = 1 << -1;",
         {{1, 301, true}, {2, 301, true}, {3, 301, true}, {4, 301, true}, {5, 301, true}, {6, 301, true},
          {7, 301, true}, {8, 301, true}, {9, 301, true}},
         true},
        {"enum { E = 16384 * 2 };\nchar a[(200 * 200) / 10000 + 8];\nint f(int i)\n{\nstatic int s = 300 * 300;\n"
         "switch (i) {\ncase 32767 + 1:\nreturn 1;\n}\nreturn s + (int)sizeof a;\n}",
         {{1, 301, true}, {2, 301, true}, {5, 301, true}, {7, 301, true}}},
        {"unsigned u = 65535u + 1;\nlong l = 32767L + 1;\nint m = 1 << 15;\nint n = -32767 - 1;\n"
         "int o = 0x7fff << 1;\nlong p = 1L << 31;\nchar q[sizeof(32767 + 1)];\nint r = 1 ? 2 : 32767 + 1;\n"
         "int s = 0 && 32767 + 1;\nunsigned t = 0u - 1;\nint v = 'a' * 2;",
         {}},
        {"int f(int x, long y)\n{\nint a = 32767 + 1;\nint b = x + 32767 + 1;\nint c = x * 300 * 300;\n"
         "long d = 60 * 60 * 24;\nlong e = y - 2147483647L - 2;\nreturn a + b + c + (int)(d + e) + (int)sizeof(-(-32767 - 1));\n}",
         {{3, 301, false}, {6, 301, false}}},
        {"char c;\nint f(void)\n{\nreturn -((1 << 16) + c) * +((32767 + 1 < 0.5) ^ c);\n}",
         {{4, 301, false}, {4, 301, false}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(kinded_messages(c.unit, true), c.messages);
        if (!c.differs_unpromoted) {
            EXPECT_EQ(kinded_messages(c.unit), c.messages);
        }
    }
}

// Forms of the dialect that C refuses: a cast stored into or stepped where its conversion
// makes no code, a structure cast to its own type and a declarator without specifiers at file
// level. The default mode compiles them, warning of all but the structure cast with the number
// strict ANSI C refuses them with (/Gnocext), as a cast to a wider type and syntax errors are
// refused; /Gigw silences those warnings.
struct DialectCase {
    const char* unit;
    std::vector<LineMessage> dialect;  // warnings in the default mode
    std::vector<LineMessage> strict;   // errors under /Gnocext
};

void PrintTo(const DialectCase& c, std::ostream* out) { *out << c.unit; }

class DialectForms : public testing::TestWithParam<DialectCase> {};

TEST_P(DialectForms, AreWarnedOfAndRefusedInStrictAnsi)
{
    EXPECT_EQ(messages_of(GetParam().unit), GetParam().dialect) << GetParam().unit;
    EXPECT_EQ(messages_of(GetParam().unit, true), GetParam().strict) << GetParam().unit;
    EXPECT_EQ(messages_of(GetParam().unit, false, true), std::vector<LineMessage>{}) << GetParam().unit;
}

const DialectCase kDialectCases[] = {
    {"int x;\nint *p;\nvoid f(void)\n{\n(char) x = 1;\n(int *) p = 0;\n((char) x)++;\n(unsigned) x += 2;\n"
     "((int *) p)--;\n}",
     {{5, 333}, {6, 333}, {7, 327}, {8, 333}, {9, 327}},
     {{5, 333}, {6, 333}, {7, 327}, {8, 333}, {9, 327}}},
    {"struct S { int m; } s;\nvoid f(void)\n{\ns = (struct S)s;\n}", {}, {{4, 367}}},
    {"bar();\nint main(void) { return bar(); }", {{1, 102}}, {{1, 102}}},
    // C gives a parameter no storage class but register, and a definition its function type
    // through its declarator alone.
    {"int f(auto int x);\nint g(a) auto int a; { return a; }\ntypedef int F(void);\nF h { return 0; }\n"
     "int k(register int x);\nF m;",
     {{1, 102}, {2, 102}, {4, 102}},
     {{1, 102}, {2, 102}, {4, 102}}},
};

INSTANTIATE_TEST_SUITE_P(Units, DialectForms, testing::ValuesIn(kDialectCases));

// The errors and warnings of a unit, with their kinds; under /Gnocext with `strict_ansi`.
std::vector<KindedMessage> kinded_messages_of(const std::string& unit, bool strict_ansi)
{
    CompileFixture f;
    if (strict_ansi)
        f.record().generalFlags |= 1u << 0;   // /Gnocext
    return kinded_messages_in(f, unit);
}

// A ';' alone at file level declares nothing, which C asks a diagnostic for: warning 102 in
// every mode, strict ANSI too, wherever sources write it: first in the file, after a function
// body, after a structure's declaration.
TEST(EmptyFileLevelDeclarations, AreWarningsInEveryMode)
{
    const struct { const char* unit; std::vector<KindedMessage> messages; } kCases[] = {
        {";\nint f(void) { return 1; };", {{1, 102, false}, {2, 102, false}}},
        {"struct s { int a; };;\nstruct s v;", {{1, 102, false}}},
        // What a macro that defines a function leaves when a ';' follows its call.
        {"int a(void) { return 2; };\nint b(void) { return 2; };\nint c(void) { return a() + b(); }",
         {{1, 102, false}, {2, 102, false}}},
    };
    for (const auto& c : kCases) {
        for (bool strict : {false, true}) {
            SCOPED_TRACE(std::string(c.unit) + (strict ? " (/Gnocext)" : ""));
            EXPECT_EQ(kinded_messages_of(c.unit, strict), c.messages);
        }
    }
}

// Forms C90 refuses that C99 or common practice gives a meaning, compiled with that meaning and
// a warning in every mode: an array member of a structure value no object holds (a call's
// result, the value of ?:, of a comma, of an assignment) stands for the address of its first
// element, which C90 gives only an array that is an object (334, as & of such a member draws);
// a static array declared without its size and without an initializer is completed later or has
// one element (552). A use that takes no address (sizeof, a cast to void, a statement), an
// array that is an object and a static array given its size draw nothing.
TEST(NonPortableForms, AreWarningsInEveryMode)
{
    const struct { const char* unit; std::vector<KindedMessage> messages; } kCases[] = {
        {"struct s { char c[2]; } a, b;\nstruct s f(void);\nint d;\nchar *t;\nvoid g(char *p);\nvoid h(void)\n{\n"
         "d = f().c[0];\nt = (d ? a : b).c;\nt = (d, b).c + 1;\ng((a = b).c);\nd = f().c == 0;\n"
         "d = sizeof f().c;\n(void) f().c;\nf().c;\nt = a.c + 1;\nt = (&a)->c;\n}",
         {{8, 334, false}, {9, 334, false}, {10, 334, false}, {11, 334, false}, {12, 334, false}}},
        {"static int w[];\nstatic int w[3] = {1, 2, 3};\nstatic char *names[];\nstatic int v[] = {4, 5};\n"
         "int n[];\nextern int e[];\nstatic int rows[][2];\nint size(void) { return sizeof w + sizeof v + "
         "n[0] + e[0] + rows[0][1]; }\nstatic char *names[2] = {\"a\", \"b\"};",
         {{1, 552, false}, {3, 552, false}, {7, 552, false}}},
        // A size written and refused draws its error alone.
        {"static int a[0], b[];\nstatic int c[-1];\nint f(void) { return a[0] + b[0] + c[0]; }",
         {{1, 552, true}, {1, 552, false}, {2, 280, true}}},
    };
    for (const auto& c : kCases) {
        for (bool strict : {false, true}) {
            SCOPED_TRACE(std::string(c.unit) + (strict ? " (/Gnocext)" : ""));
            EXPECT_EQ(kinded_messages_of(c.unit, strict), c.messages);
        }
    }
}

}  // namespace

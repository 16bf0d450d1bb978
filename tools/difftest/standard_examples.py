"""The examples of C's own text on macro replacement, as seeds of the preprocessor's campaign:
redefinition, rescanning and the painted names, `#` and `##` with their order, and the include
made of a stringized paste. They are valid C90 but for the empty arguments, which C90 leaves
undefined and later C defines (both preprocessors take them as later C does). The example of
a nested replacement whose result C leaves open (`f(2)(9)` with `#define f(a) a*g` and
`#define g(a) f(a)`) is not among them: the two preprocessors may rightly differ there."""

from __future__ import annotations

# name -> (source text, headers it includes)
EXAMPLES: dict[str, tuple[str, dict[str, str]]] = {
    "table-size": ("""\
#define TABSIZE 100
int table[TABSIZE];
#define max(a, b) ((a) > (b) ? (a) : (b))
int m = max(table[0], TABSIZE - 1);
""", {}),
    "rescanning": ("""\
#define x    3
#define f(a) f(x * (a))
#undef  x
#define x    2
#define g    f
#define z    z[0]
#define h    g(~
#define m(a) a(w)
#define w    0,1
#define t(a) a
#define p()  int
#define q(x) x
#define r(x,y) x ## y
#define str(x) # x

f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);
g(x+(3,4)-w) | h 5) & m
      (f)^m(m);
p() i[q()] = { q(1), r(2,3), r(4,), r(,5), r(,) };
char c[2][6] = { str(hello), str() };
""", {}),
    "stringize-paste": ("""\
#define str(s)      # s
#define xstr(s)     str(s)
#define debug(s, t) printf("x" # s "= %d, x" # t "= %s", \\
                           x ## s, x ## t)
#define INCFILE(n)  vers ## n
#define glue(a, b)  a ## b
#define xglue(a, b) glue(a, b)
#define HIGHLOW     "hello"
#define LOW         LOW ", world"

debug(1, 2);
fputs(str(strncmp("abc\\0d", "abc", '\\4')  /* this goes away */
        == 0) str(: @\\n), s);
#include xstr(INCFILE(2).h)
glue(HIGH, LOW);
xglue(HIGH, LOW)
""", {"vers2.h": "int version = 2;\n"}),
    "hash-hash": ("""\
#define hash_hash # ## #
#define mkstr(a) # a
#define in_between(a) mkstr(a)
#define join(c, d) in_between(c hash_hash d)
char p[] = join(x, y);
""", {}),
    "empty-arguments": ("""\
#define t(x,y,z) x ## y ## z
int j[] = { t(1,2,3), t(,4,5), t(6,,7), t(8,9,),
            t(10,,), t(,11,), t(,,12), t(,,) };
""", {}),
    "redefinition": ("""\
#define OBJ_LIKE      (1-1)
#define OBJ_LIKE      /* white space */ (1-1) /* other */
#define FTN_LIKE(a)   ( a )
#define FTN_LIKE( a )(   /* note the white space */ \\
                        a /* other stuff on this line
                          */ )
int o = OBJ_LIKE, f = FTN_LIKE(3);
""", {}),
}

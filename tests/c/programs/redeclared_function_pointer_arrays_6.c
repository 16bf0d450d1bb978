/* Every sequence of two and three declarations of an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 6: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks, by calls and by element counts, what type a compiler gives an array after each
   declaration in a sequence. The order of the text is the test: the uses_1 functions come before
   the file-level declarations of the t arrays, uses_2 after the first round and uses_3 after the
   second, so each sees only the types built up so far. Tentative definitions then complete the
   arrays still lacking storage, and set_up fills element 1 wherever no initializer does. main runs
   set_up first, then every group. All results pass through expect into two shared counters,
   printed at the end. */
typedef i32 FT(i32);
typedef i32 FU();
/* Pointer to a function with a prototype. Form T declares its arrays as PF with size 2, so that
   one declaration supplies both the parameter list and the element count. */
typedef i32 (*PF)(i32);
/* Pointer to a function whose parameters are left unstated. Form U declares arrays of PU with no
   size, so it adds neither a prototype nor a count. Up to C17 empty parentheses mean this; in C23
   they mean no parameters, and the calls passing an argument through such a type would be
   rejected. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts uses tested, passed or not. With 121 sequences, at most three steps each and at most two
   uses per step, it cannot exceed 726, well inside an i16. */
static i16 checks;
/* Counts the uses that gave a wrong value. It is never above checks, as expect raises checks
   first. */
static i16 failures;

/* The one function behind every pointer that is called. The argument used throughout is -5, giving
   -5 * 3 + 1 = -14. Its parameter must stay a type that default argument promotion leaves alone,
   or the function would no longer be compatible with the pointers declared with empty parentheses. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so a missing block shows up as a lower total even when
       nothing fails. */
    checks++;
    if (got != want) {
        failures++;
        /* The number is sequence * 100 + step * 10 + kind, where kind 0 is a call and kind 1 an
           element count. So 1431 is sequence 14, third declaration, count. The largest, 12131,
           still fits an i16. */
        show("wrong use", use);
        /* The cast turns a negative result into its 32-bit pattern, so a wrong -15 is passed on as
           0xFFFFFFF1. */
        show_hex32("value", (u32)got);
    }
}

/* Holds the steps that can be taken inside a block before the t arrays have any file-level
   declaration. Moving this function below those declarations would let their sizes and prototypes
   leak into the first step. The form names can be read off the code: in sequence 4, bS is a block
   extern with size 2 and empty parentheses, and bP one with no size but an i32 parameter. */
static void uses_1_1(void)
{
    /* 1: bS bS T */
    {
        /* No earlier t1 is visible, so the type is just what this line says: two elements,
           parameters unstated. The extern gives the name external linkage, tying it to the array
           defined near the end of the file. */
        extern i32 (*t1[2])();
        /* With no prototype in the type nothing converts the argument, so the cast has to make it
           an i32. Where int is 16 bits, a bare -5 would be passed narrower than triple reads it.
           Element 1 is used because set_up fills only that one. */
        i32 w110 = t1[1]((i32)-5);
        /* Dividing by the element size gives the count whatever a function pointer occupies: 8 / 4
           and 4 / 2 are both 2. */
        i32 w111 = (i32)(sizeof t1 / sizeof t1[0]);
        /* Declaring the name again in the same block is allowed because both declarations have
           external linkage. Both types are alike here, so the composite gains nothing and the next
           call still needs its cast. */
        extern i32 (*t1[2])();
        i32 w120 = t1[1]((i32)-5);
        i32 w121 = (i32)(sizeof t1 / sizeof t1[0]);
        /* Results wait in locals until here so that declarations stay ahead of statements in the
           block, as C89 demands. The step 1 values are still computed before the second
           declaration, under the type of that moment. */
        expect(110, w110, -14);
        expect(111, w111, 2);
        expect(120, w120, -14);
        expect(121, w121, 2);
    }
    /* 2: bS bS U */
    {
        extern i32 (*t2[2])();
        i32 w210 = t2[1]((i32)-5);
        i32 w211 = (i32)(sizeof t2 / sizeof t2[0]);
        extern i32 (*t2[2])();
        i32 w220 = t2[1]((i32)-5);
        i32 w221 = (i32)(sizeof t2 / sizeof t2[0]);
        expect(210, w210, -14);
        expect(211, w211, 2);
        expect(220, w220, -14);
        expect(221, w221, 2);
    }
    /* 3: bS bS bS */
    {
        extern i32 (*t3[2])();
        i32 w310 = t3[1]((i32)-5);
        i32 w311 = (i32)(sizeof t3 / sizeof t3[0]);
        extern i32 (*t3[2])();
        i32 w320 = t3[1]((i32)-5);
        i32 w321 = (i32)(sizeof t3 / sizeof t3[0]);
        extern i32 (*t3[2])();
        i32 w330 = t3[1]((i32)-5);
        i32 w331 = (i32)(sizeof t3 / sizeof t3[0]);
        expect(310, w310, -14);
        expect(311, w311, 2);
        expect(320, w320, -14);
        expect(321, w321, 2);
        expect(330, w330, -14);
        expect(331, w331, 2);
    }
    /* 4: bS bS bP */
    {
        extern i32 (*t4[2])();
        i32 w410 = t4[1]((i32)-5);
        i32 w411 = (i32)(sizeof t4 / sizeof t4[0]);
        extern i32 (*t4[2])();
        i32 w420 = t4[1]((i32)-5);
        i32 w421 = (i32)(sizeof t4 / sizeof t4[0]);
        /* Brings a prototype but no size. The composite takes the i32 parameter from here and the
           two elements from the lines above. */
        extern i32 (*t4[])(i32);
        /* The missing cast is deliberate use of the new prototype: the compiler must convert -5 to
           i32 by itself. Adding a cast would hide a compiler that lost the parameter list. */
        i32 w430 = t4[1](-5);
        /* sizeof is valid although the latest declaration has empty brackets, because the
           composite keeps the size 2 given earlier. Had the newest type simply replaced the old
           one, this line would not compile. */
        i32 w431 = (i32)(sizeof t4 / sizeof t4[0]);
        expect(410, w410, -14);
        expect(411, w411, 2);
        expect(420, w420, -14);
        expect(421, w421, 2);
        expect(430, w430, -14);
        expect(431, w431, 2);
    }
    /* 5: bS bS tS */
    {
        /* The third step of sequence 5 is a file-level tentative definition, so only two steps are
           tested here and uses 530 and 531 come in uses_3_1. */
        extern i32 (*t5[2])();
        i32 w510 = t5[1]((i32)-5);
        i32 w511 = (i32)(sizeof t5 / sizeof t5[0]);
        extern i32 (*t5[2])();
        i32 w520 = t5[1]((i32)-5);
        i32 w521 = (i32)(sizeof t5 / sizeof t5[0]);
        expect(510, w510, -14);
        expect(511, w511, 2);
        expect(520, w520, -14);
        expect(521, w521, 2);
    }
    /* 6: bS bS dP */
    {
        /* Refers to an array whose initialized definition comes later in the file. The initializer
           is in place before main starts, so set_up leaves t6 alone. */
        extern i32 (*t6[2])();
        i32 w610 = t6[1]((i32)-5);
        i32 w611 = (i32)(sizeof t6 / sizeof t6[0]);
        extern i32 (*t6[2])();
        i32 w620 = t6[1]((i32)-5);
        i32 w621 = (i32)(sizeof t6 / sizeof t6[0]);
        expect(610, w610, -14);
        expect(611, w611, 2);
        expect(620, w620, -14);
        expect(621, w621, 2);
    }
    /* 7: bS bS dS */
    {
        extern i32 (*t7[2])();
        i32 w710 = t7[1]((i32)-5);
        i32 w711 = (i32)(sizeof t7 / sizeof t7[0]);
        extern i32 (*t7[2])();
        i32 w720 = t7[1]((i32)-5);
        i32 w721 = (i32)(sizeof t7 / sizeof t7[0]);
        expect(710, w710, -14);
        expect(711, w711, 2);
        expect(720, w720, -14);
        expect(721, w721, 2);
    }
    /* 8: bS bP N */
    {
        extern i32 (*t8[2])();
        i32 w810 = t8[1]((i32)-5);
        i32 w811 = (i32)(sizeof t8 / sizeof t8[0]);
        /* From here to sequence 17 the pattern is the same: size first, prototype second. These
           sequences differ only in what the third declaration is. */
        extern i32 (*t8[])(i32);
        i32 w820 = t8[1](-5);
        i32 w821 = (i32)(sizeof t8 / sizeof t8[0]);
        expect(810, w810, -14);
        expect(811, w811, 2);
        expect(820, w820, -14);
        expect(821, w821, 2);
    }
    /* 9: bS bP S */
    {
        extern i32 (*t9[2])();
        i32 w910 = t9[1]((i32)-5);
        i32 w911 = (i32)(sizeof t9 / sizeof t9[0]);
        extern i32 (*t9[])(i32);
        i32 w920 = t9[1](-5);
        i32 w921 = (i32)(sizeof t9 / sizeof t9[0]);
        expect(910, w910, -14);
        expect(911, w911, 2);
        expect(920, w920, -14);
        expect(921, w921, 2);
    }
    /* 10: bS bP P */
}

/* Continues the block-level steps. The label of the first block, sequence 10, is the last comment
   of the function before. */
static void uses_1_2(void)
{
    {
        extern i32 (*t10[2])();
        i32 w1010 = t10[1]((i32)-5);
        i32 w1011 = (i32)(sizeof t10 / sizeof t10[0]);
        extern i32 (*t10[])(i32);
        i32 w1020 = t10[1](-5);
        i32 w1021 = (i32)(sizeof t10 / sizeof t10[0]);
        expect(1010, w1010, -14);
        expect(1011, w1011, 2);
        expect(1020, w1020, -14);
        expect(1021, w1021, 2);
    }
    /* 11: bS bP T */
    {
        extern i32 (*t11[2])();
        i32 w1110 = t11[1]((i32)-5);
        i32 w1111 = (i32)(sizeof t11 / sizeof t11[0]);
        extern i32 (*t11[])(i32);
        i32 w1120 = t11[1](-5);
        i32 w1121 = (i32)(sizeof t11 / sizeof t11[0]);
        expect(1110, w1110, -14);
        expect(1111, w1111, 2);
        expect(1120, w1120, -14);
        expect(1121, w1121, 2);
    }
    /* 12: bS bP U */
    {
        extern i32 (*t12[2])();
        i32 w1210 = t12[1]((i32)-5);
        i32 w1211 = (i32)(sizeof t12 / sizeof t12[0]);
        extern i32 (*t12[])(i32);
        i32 w1220 = t12[1](-5);
        i32 w1221 = (i32)(sizeof t12 / sizeof t12[0]);
        expect(1210, w1210, -14);
        expect(1211, w1211, 2);
        expect(1220, w1220, -14);
        expect(1221, w1221, 2);
    }
    /* 13: bS bP bS */
    {
        extern i32 (*t13[2])();
        i32 w1310 = t13[1]((i32)-5);
        i32 w1311 = (i32)(sizeof t13 / sizeof t13[0]);
        /* Second step: the type now has both parts, size 2 from the first declaration and the i32
           parameter from this one. */
        extern i32 (*t13[])(i32);
        i32 w1320 = t13[1](-5);
        i32 w1321 = (i32)(sizeof t13 / sizeof t13[0]);
        /* Has a size but no prototype. It must not strip the parameter list gained at step two,
           since a composite keeps whatever either side supplies. */
        extern i32 (*t13[2])();
        /* Same written form as step one, yet no cast: the call relies on the prototype that
           survives from the second declaration. The result must again be -14. */
        i32 w1330 = t13[1](-5);
        i32 w1331 = (i32)(sizeof t13 / sizeof t13[0]);
        expect(1310, w1310, -14);
        expect(1311, w1311, 2);
        expect(1320, w1320, -14);
        expect(1321, w1321, 2);
        expect(1330, w1330, -14);
        expect(1331, w1331, 2);
    }
    /* 14: bS bP bP */
    {
        extern i32 (*t14[2])();
        i32 w1410 = t14[1]((i32)-5);
        i32 w1411 = (i32)(sizeof t14 / sizeof t14[0]);
        extern i32 (*t14[])(i32);
        i32 w1420 = t14[1](-5);
        i32 w1421 = (i32)(sizeof t14 / sizeof t14[0]);
        /* Repeats the form of step two. The count in use 1431 still rests on the very first
           declaration, the only one of the three that states a size. */
        extern i32 (*t14[])(i32);
        i32 w1430 = t14[1](-5);
        i32 w1431 = (i32)(sizeof t14 / sizeof t14[0]);
        expect(1410, w1410, -14);
        expect(1411, w1411, 2);
        expect(1420, w1420, -14);
        expect(1421, w1421, 2);
        expect(1430, w1430, -14);
        expect(1431, w1431, 2);
    }
    /* 15: bS bP tS */
    {
        extern i32 (*t15[2])();
        i32 w1510 = t15[1]((i32)-5);
        i32 w1511 = (i32)(sizeof t15 / sizeof t15[0]);
        extern i32 (*t15[])(i32);
        i32 w1520 = t15[1](-5);
        i32 w1521 = (i32)(sizeof t15 / sizeof t15[0]);
        expect(1510, w1510, -14);
        expect(1511, w1511, 2);
        expect(1520, w1520, -14);
        expect(1521, w1521, 2);
    }
    /* 16: bS bP dP */
    {
        extern i32 (*t16[2])();
        i32 w1610 = t16[1]((i32)-5);
        i32 w1611 = (i32)(sizeof t16 / sizeof t16[0]);
        extern i32 (*t16[])(i32);
        i32 w1620 = t16[1](-5);
        i32 w1621 = (i32)(sizeof t16 / sizeof t16[0]);
        expect(1610, w1610, -14);
        expect(1611, w1611, 2);
        expect(1620, w1620, -14);
        expect(1621, w1621, 2);
    }
    /* 17: bS bP dS */
    {
        extern i32 (*t17[2])();
        i32 w1710 = t17[1]((i32)-5);
        i32 w1711 = (i32)(sizeof t17 / sizeof t17[0]);
        extern i32 (*t17[])(i32);
        i32 w1720 = t17[1](-5);
        i32 w1721 = (i32)(sizeof t17 / sizeof t17[0]);
        expect(1710, w1710, -14);
        expect(1711, w1711, 2);
        expect(1720, w1720, -14);
        expect(1721, w1721, 2);
    }
    /* 18: bS tS N */
    {
        /* From sequence 18 on the second declaration is at file level, so one block step is all
           that can be tested here. Steps two and three follow in the uses_2 and uses_3 functions. */
        extern i32 (*t18[2])();
        i32 w1810 = t18[1]((i32)-5);
        i32 w1811 = (i32)(sizeof t18 / sizeof t18[0]);
        expect(1810, w1810, -14);
        expect(1811, w1811, 2);
    }
    /* 19: bS tS S */
    {
        extern i32 (*t19[2])();
        i32 w1910 = t19[1]((i32)-5);
        i32 w1911 = (i32)(sizeof t19 / sizeof t19[0]);
        expect(1910, w1910, -14);
        expect(1911, w1911, 2);
    }
    /* 20: bS tS P */
}

/* Carries on with first steps only. The blocks look alike, but each array needs its own, because
   its name goes on to a different pair of file-level declarations. */
static void uses_1_3(void)
{
    {
        /* The type seen here ends with the block. The file-level declarations of t20 build their
           composite from one another, not from this one, since it is no longer in scope when they
           are reached. */
        extern i32 (*t20[2])();
        i32 w2010 = t20[1]((i32)-5);
        i32 w2011 = (i32)(sizeof t20 / sizeof t20[0]);
        expect(2010, w2010, -14);
        expect(2011, w2011, 2);
    }
    /* 21: bS tS T */
    {
        extern i32 (*t21[2])();
        i32 w2110 = t21[1]((i32)-5);
        i32 w2111 = (i32)(sizeof t21 / sizeof t21[0]);
        expect(2110, w2110, -14);
        expect(2111, w2111, 2);
    }
    /* 22: bS tS U */
    {
        extern i32 (*t22[2])();
        i32 w2210 = t22[1]((i32)-5);
        i32 w2211 = (i32)(sizeof t22 / sizeof t22[0]);
        expect(2210, w2210, -14);
        expect(2211, w2211, 2);
    }
    /* 23: bS tS bS */
    {
        extern i32 (*t23[2])();
        i32 w2310 = t23[1]((i32)-5);
        i32 w2311 = (i32)(sizeof t23 / sizeof t23[0]);
        expect(2310, w2310, -14);
        expect(2311, w2311, 2);
    }
    /* 24: bS tS bP */
    {
        extern i32 (*t24[2])();
        i32 w2410 = t24[1]((i32)-5);
        i32 w2411 = (i32)(sizeof t24 / sizeof t24[0]);
        expect(2410, w2410, -14);
        expect(2411, w2411, 2);
    }
    /* 25: bS tS tS */
    {
        extern i32 (*t25[2])();
        i32 w2510 = t25[1]((i32)-5);
        i32 w2511 = (i32)(sizeof t25 / sizeof t25[0]);
        expect(2510, w2510, -14);
        expect(2511, w2511, 2);
    }
    /* 26: bS tS dP */
    {
        extern i32 (*t26[2])();
        i32 w2610 = t26[1]((i32)-5);
        i32 w2611 = (i32)(sizeof t26 / sizeof t26[0]);
        expect(2610, w2610, -14);
        expect(2611, w2611, 2);
    }
    /* 27: bS tS dS */
    {
        extern i32 (*t27[2])();
        i32 w2710 = t27[1]((i32)-5);
        i32 w2711 = (i32)(sizeof t27 / sizeof t27[0]);
        expect(2710, w2710, -14);
        expect(2711, w2711, 2);
    }
    /* 28: bS dP N */
    {
        /* The array is initialized at its second step with a prototype and no written size. This
           block cannot see that yet, so it passes a cast argument and takes its count from its own
           brackets. */
        extern i32 (*t28[2])();
        i32 w2810 = t28[1]((i32)-5);
        i32 w2811 = (i32)(sizeof t28 / sizeof t28[0]);
        expect(2810, w2810, -14);
        expect(2811, w2811, 2);
    }
    /* 29: bS dP S */
    {
        extern i32 (*t29[2])();
        i32 w2910 = t29[1]((i32)-5);
        i32 w2911 = (i32)(sizeof t29 / sizeof t29[0]);
        expect(2910, w2910, -14);
        expect(2911, w2911, 2);
    }
    /* 30: bS dP P */
    {
        extern i32 (*t30[2])();
        i32 w3010 = t30[1]((i32)-5);
        i32 w3011 = (i32)(sizeof t30 / sizeof t30[0]);
        expect(3010, w3010, -14);
        expect(3011, w3011, 2);
    }
    /* 31: bS dP T */
    {
        extern i32 (*t31[2])();
        i32 w3110 = t31[1]((i32)-5);
        i32 w3111 = (i32)(sizeof t31 / sizeof t31[0]);
        expect(3110, w3110, -14);
        expect(3111, w3111, 2);
    }
    /* 32: bS dP U */
    {
        extern i32 (*t32[2])();
        i32 w3210 = t32[1]((i32)-5);
        i32 w3211 = (i32)(sizeof t32 / sizeof t32[0]);
        expect(3210, w3210, -14);
        expect(3211, w3211, 2);
    }
    /* 33: bS dP bS */
    {
        extern i32 (*t33[2])();
        i32 w3310 = t33[1]((i32)-5);
        i32 w3311 = (i32)(sizeof t33 / sizeof t33[0]);
        expect(3310, w3310, -14);
        expect(3311, w3311, 2);
    }
    /* 34: bS dP bP */
    {
        extern i32 (*t34[2])();
        i32 w3410 = t34[1]((i32)-5);
        i32 w3411 = (i32)(sizeof t34 / sizeof t34[0]);
        expect(3410, w3410, -14);
        expect(3411, w3411, 2);
    }
    /* 35: bS dP tS */
    {
        extern i32 (*t35[2])();
        i32 w3510 = t35[1]((i32)-5);
        i32 w3511 = (i32)(sizeof t35 / sizeof t35[0]);
        expect(3510, w3510, -14);
        expect(3511, w3511, 2);
    }
    /* 36: bS dS N */
    {
        /* Storage and values for t36 to t43 come from definitions with initializers further down,
           which is why these arrays are absent from set_up. */
        extern i32 (*t36[2])();
        i32 w3610 = t36[1]((i32)-5);
        i32 w3611 = (i32)(sizeof t36 / sizeof t36[0]);
        expect(3610, w3610, -14);
        expect(3611, w3611, 2);
    }
    /* 37: bS dS S */
    {
        extern i32 (*t37[2])();
        i32 w3710 = t37[1]((i32)-5);
        i32 w3711 = (i32)(sizeof t37 / sizeof t37[0]);
        expect(3710, w3710, -14);
        expect(3711, w3711, 2);
    }
    /* 38: bS dS P */
    {
        extern i32 (*t38[2])();
        i32 w3810 = t38[1]((i32)-5);
        i32 w3811 = (i32)(sizeof t38 / sizeof t38[0]);
        expect(3810, w3810, -14);
        expect(3811, w3811, 2);
    }
    /* 39: bS dS T */
    {
        extern i32 (*t39[2])();
        i32 w3910 = t39[1]((i32)-5);
        i32 w3911 = (i32)(sizeof t39 / sizeof t39[0]);
        expect(3910, w3910, -14);
        expect(3911, w3911, 2);
    }
    /* 40: bS dS U */
}

/* Changes over at sequence 44 from blocks that state a size to blocks that state a prototype
   instead; from there on only the call can be tested. */
static void uses_1_4(void)
{
    {
        extern i32 (*t40[2])();
        i32 w4010 = t40[1]((i32)-5);
        i32 w4011 = (i32)(sizeof t40 / sizeof t40[0]);
        expect(4010, w4010, -14);
        expect(4011, w4011, 2);
    }
    /* 41: bS dS bS */
    {
        extern i32 (*t41[2])();
        i32 w4110 = t41[1]((i32)-5);
        i32 w4111 = (i32)(sizeof t41 / sizeof t41[0]);
        expect(4110, w4110, -14);
        expect(4111, w4111, 2);
    }
    /* 42: bS dS bP */
    {
        extern i32 (*t42[2])();
        i32 w4210 = t42[1]((i32)-5);
        i32 w4211 = (i32)(sizeof t42 / sizeof t42[0]);
        expect(4210, w4210, -14);
        expect(4211, w4211, 2);
    }
    /* 43: bS dS tS */
    {
        extern i32 (*t43[2])();
        i32 w4310 = t43[1]((i32)-5);
        i32 w4311 = (i32)(sizeof t43 / sizeof t43[0]);
        expect(4310, w4310, -14);
        expect(4311, w4311, 2);
    }
    /* 44: bP N N */
    {
        /* The array type is incomplete: the prototype is known, the element count is not. There is
           no use 4411 because sizeof on an incomplete type does not compile. */
        extern i32 (*t44[])(i32);
        /* Indexing works without a size, since the array turns into a pointer to its first element
           and only the element type matters. The prototype converts -5. */
        i32 w4410 = t44[1](-5);
        expect(4410, w4410, -14);
    }
    /* 45: bP N S */
    {
        extern i32 (*t45[])(i32);
        i32 w4510 = t45[1](-5);
        expect(4510, w4510, -14);
    }
    /* 46: bP N P */
    {
        extern i32 (*t46[])(i32);
        i32 w4610 = t46[1](-5);
        expect(4610, w4610, -14);
    }
    /* 47: bP N T */
    {
        extern i32 (*t47[])(i32);
        i32 w4710 = t47[1](-5);
        expect(4710, w4710, -14);
    }
    /* 48: bP N U */
    {
        extern i32 (*t48[])(i32);
        i32 w4810 = t48[1](-5);
        expect(4810, w4810, -14);
    }
    /* 49: bP N bS */
    {
        extern i32 (*t49[])(i32);
        i32 w4910 = t49[1](-5);
        expect(4910, w4910, -14);
    }
    /* 50: bP N bP */
    {
        extern i32 (*t50[])(i32);
        i32 w5010 = t50[1](-5);
        expect(5010, w5010, -14);
    }
    /* 51: bP N tS */
    {
        extern i32 (*t51[])(i32);
        i32 w5110 = t51[1](-5);
        expect(5110, w5110, -14);
    }
    /* 52: bP N dP */
    {
        extern i32 (*t52[])(i32);
        i32 w5210 = t52[1](-5);
        expect(5210, w5210, -14);
    }
    /* 53: bP N dS */
    {
        extern i32 (*t53[])(i32);
        i32 w5310 = t53[1](-5);
        expect(5310, w5310, -14);
    }
    /* 54: bP S N */
    {
        /* The size arrives with the file-level declaration of t54, so its first count is use 5421
           in uses_2_2. */
        extern i32 (*t54[])(i32);
        i32 w5410 = t54[1](-5);
        expect(5410, w5410, -14);
    }
    /* 55: bP S S */
    {
        extern i32 (*t55[])(i32);
        i32 w5510 = t55[1](-5);
        expect(5510, w5510, -14);
    }
    /* 56: bP S P */
    {
        extern i32 (*t56[])(i32);
        i32 w5610 = t56[1](-5);
        expect(5610, w5610, -14);
    }
    /* 57: bP S T */
    {
        extern i32 (*t57[])(i32);
        i32 w5710 = t57[1](-5);
        expect(5710, w5710, -14);
    }
    /* 58: bP S U */
    {
        extern i32 (*t58[])(i32);
        i32 w5810 = t58[1](-5);
        expect(5810, w5810, -14);
    }
    /* 59: bP S bS */
    {
        extern i32 (*t59[])(i32);
        i32 w5910 = t59[1](-5);
        expect(5910, w5910, -14);
    }
    /* 60: bP S bP */
    {
        extern i32 (*t60[])(i32);
        i32 w6010 = t60[1](-5);
        expect(6010, w6010, -14);
    }
    /* 61: bP S tS */
    {
        extern i32 (*t61[])(i32);
        i32 w6110 = t61[1](-5);
        expect(6110, w6110, -14);
    }
    /* 62: bP S dP */
    {
        extern i32 (*t62[])(i32);
        i32 w6210 = t62[1](-5);
        expect(6210, w6210, -14);
    }
    /* 63: bP S dS */
    {
        extern i32 (*t63[])(i32);
        i32 w6310 = t63[1](-5);
        expect(6310, w6310, -14);
    }
    /* 64: bP P N */
    {
        /* t64 to t73 are declared again in this same form at file level, so their second step adds
           no size either and the count has to wait for the third, if that gives one. */
        extern i32 (*t64[])(i32);
        i32 w6410 = t64[1](-5);
        expect(6410, w6410, -14);
    }
    /* 65: bP P S */
    {
        extern i32 (*t65[])(i32);
        i32 w6510 = t65[1](-5);
        expect(6510, w6510, -14);
    }
    /* 66: bP P P */
    {
        extern i32 (*t66[])(i32);
        i32 w6610 = t66[1](-5);
        expect(6610, w6610, -14);
    }
    /* 67: bP P T */
    {
        extern i32 (*t67[])(i32);
        i32 w6710 = t67[1](-5);
        expect(6710, w6710, -14);
    }
    /* 68: bP P U */
    {
        extern i32 (*t68[])(i32);
        i32 w6810 = t68[1](-5);
        expect(6810, w6810, -14);
    }
    /* 69: bP P bS */
    {
        extern i32 (*t69[])(i32);
        i32 w6910 = t69[1](-5);
        expect(6910, w6910, -14);
    }
    /* 70: bP P bP */
    {
        extern i32 (*t70[])(i32);
        i32 w7010 = t70[1](-5);
        expect(7010, w7010, -14);
    }
    /* 71: bP P tS */
    {
        extern i32 (*t71[])(i32);
        i32 w7110 = t71[1](-5);
        expect(7110, w7110, -14);
    }
    /* 72: bP P dP */
    {
        extern i32 (*t72[])(i32);
        i32 w7210 = t72[1](-5);
        expect(7210, w7210, -14);
    }
    /* 73: bP P dS */
    {
        extern i32 (*t73[])(i32);
        i32 w7310 = t73[1](-5);
        expect(7310, w7310, -14);
    }
    /* 74: bP T N */
    {
        extern i32 (*t74[])(i32);
        i32 w7410 = t74[1](-5);
        expect(7410, w7410, -14);
    }
    /* 75: bP T S */
    {
        extern i32 (*t75[])(i32);
        i32 w7510 = t75[1](-5);
        expect(7510, w7510, -14);
    }
    /* 76: bP T P */
}

/* Single-step blocks run up to sequence 93. From 94 on the second declaration is in the block too,
   this time with the prototype first and the size second. */
static void uses_1_5(void)
{
    {
        extern i32 (*t76[])(i32);
        i32 w7610 = t76[1](-5);
        expect(7610, w7610, -14);
    }
    /* 77: bP T T */
    {
        extern i32 (*t77[])(i32);
        i32 w7710 = t77[1](-5);
        expect(7710, w7710, -14);
    }
    /* 78: bP T U */
    {
        extern i32 (*t78[])(i32);
        i32 w7810 = t78[1](-5);
        expect(7810, w7810, -14);
    }
    /* 79: bP T bS */
    {
        extern i32 (*t79[])(i32);
        i32 w7910 = t79[1](-5);
        expect(7910, w7910, -14);
    }
    /* 80: bP T bP */
    {
        extern i32 (*t80[])(i32);
        i32 w8010 = t80[1](-5);
        expect(8010, w8010, -14);
    }
    /* 81: bP T tS */
    {
        extern i32 (*t81[])(i32);
        i32 w8110 = t81[1](-5);
        expect(8110, w8110, -14);
    }
    /* 82: bP T dP */
    {
        extern i32 (*t82[])(i32);
        i32 w8210 = t82[1](-5);
        expect(8210, w8210, -14);
    }
    /* 83: bP T dS */
    {
        extern i32 (*t83[])(i32);
        i32 w8310 = t83[1](-5);
        expect(8310, w8310, -14);
    }
    /* 84: bP U N */
    {
        /* The prototype given here does not reach the file-level declaration of t84, which uses
           PU. The second step therefore goes back to a cast argument. */
        extern i32 (*t84[])(i32);
        i32 w8410 = t84[1](-5);
        expect(8410, w8410, -14);
    }
    /* 85: bP U S */
    {
        extern i32 (*t85[])(i32);
        i32 w8510 = t85[1](-5);
        expect(8510, w8510, -14);
    }
    /* 86: bP U P */
    {
        extern i32 (*t86[])(i32);
        i32 w8610 = t86[1](-5);
        expect(8610, w8610, -14);
    }
    /* 87: bP U T */
    {
        extern i32 (*t87[])(i32);
        i32 w8710 = t87[1](-5);
        expect(8710, w8710, -14);
    }
    /* 88: bP U U */
    {
        extern i32 (*t88[])(i32);
        i32 w8810 = t88[1](-5);
        expect(8810, w8810, -14);
    }
    /* 89: bP U bS */
    {
        extern i32 (*t89[])(i32);
        i32 w8910 = t89[1](-5);
        expect(8910, w8910, -14);
    }
    /* 90: bP U bP */
    {
        extern i32 (*t90[])(i32);
        i32 w9010 = t90[1](-5);
        expect(9010, w9010, -14);
    }
    /* 91: bP U tS */
    {
        extern i32 (*t91[])(i32);
        i32 w9110 = t91[1](-5);
        expect(9110, w9110, -14);
    }
    /* 92: bP U dP */
    {
        extern i32 (*t92[])(i32);
        i32 w9210 = t92[1](-5);
        expect(9210, w9210, -14);
    }
    /* 93: bP U dS */
    {
        extern i32 (*t93[])(i32);
        i32 w9310 = t93[1](-5);
        expect(9310, w9310, -14);
    }
    /* 94: bP bS N */
    {
        extern i32 (*t94[])(i32);
        i32 w9410 = t94[1](-5);
        /* The mirror image of sequence 8: this declaration completes the array but states no
           parameters. The composite is two elements with an i32 parameter, as it would be in the
           other order. */
        extern i32 (*t94[2])();
        /* No cast, because the prototype from the block's first declaration has to outlive the
           empty parentheses just above. */
        i32 w9420 = t94[1](-5);
        /* First point in this block where a count is possible; before the second declaration the
           type was incomplete. */
        i32 w9421 = (i32)(sizeof t94 / sizeof t94[0]);
        expect(9410, w9410, -14);
        expect(9420, w9420, -14);
        expect(9421, w9421, 2);
    }
    /* 95: bP bS S */
    {
        extern i32 (*t95[])(i32);
        i32 w9510 = t95[1](-5);
        extern i32 (*t95[2])();
        i32 w9520 = t95[1](-5);
        i32 w9521 = (i32)(sizeof t95 / sizeof t95[0]);
        expect(9510, w9510, -14);
        expect(9520, w9520, -14);
        expect(9521, w9521, 2);
    }
    /* 96: bP bS P */
    {
        extern i32 (*t96[])(i32);
        i32 w9610 = t96[1](-5);
        extern i32 (*t96[2])();
        i32 w9620 = t96[1](-5);
        i32 w9621 = (i32)(sizeof t96 / sizeof t96[0]);
        expect(9610, w9610, -14);
        expect(9620, w9620, -14);
        expect(9621, w9621, 2);
    }
    /* 97: bP bS T */
    {
        extern i32 (*t97[])(i32);
        i32 w9710 = t97[1](-5);
        extern i32 (*t97[2])();
        i32 w9720 = t97[1](-5);
        i32 w9721 = (i32)(sizeof t97 / sizeof t97[0]);
        expect(9710, w9710, -14);
        expect(9720, w9720, -14);
        expect(9721, w9721, 2);
    }
    /* 98: bP bS U */
    {
        extern i32 (*t98[])(i32);
        i32 w9810 = t98[1](-5);
        extern i32 (*t98[2])();
        i32 w9820 = t98[1](-5);
        i32 w9821 = (i32)(sizeof t98 / sizeof t98[0]);
        expect(9810, w9810, -14);
        expect(9820, w9820, -14);
        expect(9821, w9821, 2);
    }
    /* 99: bP bS bS */
    {
        extern i32 (*t99[])(i32);
        i32 w9910 = t99[1](-5);
        extern i32 (*t99[2])();
        i32 w9920 = t99[1](-5);
        i32 w9921 = (i32)(sizeof t99 / sizeof t99[0]);
        /* Adds nothing new, so the step checks that a repeated declaration leaves both parts of
           the composite standing. */
        extern i32 (*t99[2])();
        i32 w9930 = t99[1](-5);
        i32 w9931 = (i32)(sizeof t99 / sizeof t99[0]);
        expect(9910, w9910, -14);
        expect(9920, w9920, -14);
        expect(9921, w9921, 2);
        expect(9930, w9930, -14);
        expect(9931, w9931, 2);
    }
    /* 100: bP bS bP */
}

/* Finishes the block-level pairs, with sequences 100, 109 and 110 taking all three steps inside
   one block, and then returns to single steps. */
static void uses_1_6(void)
{
    {
        extern i32 (*t100[])(i32);
        i32 w10010 = t100[1](-5);
        extern i32 (*t100[2])();
        i32 w10020 = t100[1](-5);
        i32 w10021 = (i32)(sizeof t100 / sizeof t100[0]);
        /* Comes without a size after one that had it. The two elements from the middle declaration
           must be kept, which is what use 10031 looks at. */
        extern i32 (*t100[])(i32);
        i32 w10030 = t100[1](-5);
        i32 w10031 = (i32)(sizeof t100 / sizeof t100[0]);
        expect(10010, w10010, -14);
        expect(10020, w10020, -14);
        expect(10021, w10021, 2);
        expect(10030, w10030, -14);
        expect(10031, w10031, 2);
    }
    /* 101: bP bS tS */
    {
        extern i32 (*t101[])(i32);
        i32 w10110 = t101[1](-5);
        extern i32 (*t101[2])();
        i32 w10120 = t101[1](-5);
        i32 w10121 = (i32)(sizeof t101 / sizeof t101[0]);
        expect(10110, w10110, -14);
        expect(10120, w10120, -14);
        expect(10121, w10121, 2);
    }
    /* 102: bP bS dP */
    {
        extern i32 (*t102[])(i32);
        i32 w10210 = t102[1](-5);
        extern i32 (*t102[2])();
        i32 w10220 = t102[1](-5);
        i32 w10221 = (i32)(sizeof t102 / sizeof t102[0]);
        expect(10210, w10210, -14);
        expect(10220, w10220, -14);
        expect(10221, w10221, 2);
    }
    /* 103: bP bS dS */
    {
        extern i32 (*t103[])(i32);
        i32 w10310 = t103[1](-5);
        extern i32 (*t103[2])();
        i32 w10320 = t103[1](-5);
        i32 w10321 = (i32)(sizeof t103 / sizeof t103[0]);
        expect(10310, w10310, -14);
        expect(10320, w10320, -14);
        expect(10321, w10321, 2);
    }
    /* 104: bP bP N */
    {
        extern i32 (*t104[])(i32);
        i32 w10410 = t104[1](-5);
        /* Both declarations lack a size, so the type stays incomplete and only calls are tested:
           10410 and 10420, with no numbers ending in 1. */
        extern i32 (*t104[])(i32);
        i32 w10420 = t104[1](-5);
        expect(10410, w10410, -14);
        expect(10420, w10420, -14);
    }
    /* 105: bP bP S */
    {
        extern i32 (*t105[])(i32);
        i32 w10510 = t105[1](-5);
        extern i32 (*t105[])(i32);
        i32 w10520 = t105[1](-5);
        expect(10510, w10510, -14);
        expect(10520, w10520, -14);
    }
    /* 106: bP bP P */
    {
        extern i32 (*t106[])(i32);
        i32 w10610 = t106[1](-5);
        extern i32 (*t106[])(i32);
        i32 w10620 = t106[1](-5);
        expect(10610, w10610, -14);
        expect(10620, w10620, -14);
    }
    /* 107: bP bP T */
    {
        extern i32 (*t107[])(i32);
        i32 w10710 = t107[1](-5);
        extern i32 (*t107[])(i32);
        i32 w10720 = t107[1](-5);
        expect(10710, w10710, -14);
        expect(10720, w10720, -14);
    }
    /* 108: bP bP U */
    {
        extern i32 (*t108[])(i32);
        i32 w10810 = t108[1](-5);
        extern i32 (*t108[])(i32);
        i32 w10820 = t108[1](-5);
        expect(10810, w10810, -14);
        expect(10820, w10820, -14);
    }
    /* 109: bP bP bS */
    {
        extern i32 (*t109[])(i32);
        i32 w10910 = t109[1](-5);
        extern i32 (*t109[])(i32);
        i32 w10920 = t109[1](-5);
        /* The size appears only at the third step, so 10931 is the sole count of this sequence,
           while the prototype has been there since the first. */
        extern i32 (*t109[2])();
        i32 w10930 = t109[1](-5);
        i32 w10931 = (i32)(sizeof t109 / sizeof t109[0]);
        expect(10910, w10910, -14);
        expect(10920, w10920, -14);
        expect(10930, w10930, -14);
        expect(10931, w10931, 2);
    }
    /* 110: bP bP bP */
    {
        extern i32 (*t110[])(i32);
        i32 w11010 = t110[1](-5);
        extern i32 (*t110[])(i32);
        i32 w11020 = t110[1](-5);
        /* Three declarations and still no size: the array stays incomplete throughout, and its
           storage comes from the tentative definition of t110 near the end of the file. */
        extern i32 (*t110[])(i32);
        i32 w11030 = t110[1](-5);
        expect(11010, w11010, -14);
        expect(11020, w11020, -14);
        expect(11030, w11030, -14);
    }
    /* 111: bP bP tS */
    {
        extern i32 (*t111[])(i32);
        i32 w11110 = t111[1](-5);
        extern i32 (*t111[])(i32);
        i32 w11120 = t111[1](-5);
        expect(11110, w11110, -14);
        expect(11120, w11120, -14);
    }
    /* 112: bP bP dP */
    {
        extern i32 (*t112[])(i32);
        i32 w11210 = t112[1](-5);
        extern i32 (*t112[])(i32);
        i32 w11220 = t112[1](-5);
        expect(11210, w11210, -14);
        expect(11220, w11220, -14);
    }
    /* 113: bP bP dS */
    {
        extern i32 (*t113[])(i32);
        i32 w11310 = t113[1](-5);
        extern i32 (*t113[])(i32);
        i32 w11320 = t113[1](-5);
        expect(11310, w11310, -14);
        expect(11320, w11320, -14);
    }
    /* 114: bP tS N */
    {
        /* The next declaration of t114 is a tentative definition with size 2 and empty
           parentheses, so its second step gains a count and loses the prototype seen here. */
        extern i32 (*t114[])(i32);
        i32 w11410 = t114[1](-5);
        expect(11410, w11410, -14);
    }
    /* 115: bP tS S */
    {
        extern i32 (*t115[])(i32);
        i32 w11510 = t115[1](-5);
        expect(11510, w11510, -14);
    }
    /* 116: bP tS P */
    {
        extern i32 (*t116[])(i32);
        i32 w11610 = t116[1](-5);
        expect(11610, w11610, -14);
    }
    /* 117: bP tS T */
}

/* Last of the functions that must stay above the file-level declarations of the t arrays. It
   covers the single block step of sequences 117 to 121. */
static void uses_1_7(void)
{
    {
        extern i32 (*t117[])(i32);
        i32 w11710 = t117[1](-5);
        expect(11710, w11710, -14);
    }
    /* 118: bP tS U */
    {
        extern i32 (*t118[])(i32);
        i32 w11810 = t118[1](-5);
        expect(11810, w11810, -14);
    }
    /* 119: bP tS bS */
    {
        extern i32 (*t119[])(i32);
        i32 w11910 = t119[1](-5);
        expect(11910, w11910, -14);
    }
    /* 120: bP tS bP */
    {
        extern i32 (*t120[])(i32);
        i32 w12010 = t120[1](-5);
        expect(12010, w12010, -14);
    }
    /* 121: bP tS tS */
    {
        extern i32 (*t121[])(i32);
        i32 w12110 = t121[1](-5);
        expect(12110, w12110, -14);
    }
}

/* First file-level round, giving the second step of sequences 18 to 93 and 114 to 121. It has to
   stay between the uses_1 and uses_2 functions. Without extern or an initializer these lines are
   tentative definitions: they reserve storage that starts out null, which is why set_up must store
   triple in it. */
i32 (*t18[2])();
i32 (*t19[2])();
i32 (*t20[2])();
i32 (*t21[2])();
i32 (*t22[2])();
i32 (*t23[2])();
i32 (*t24[2])();
i32 (*t25[2])();
i32 (*t26[2])();
i32 (*t27[2])();
/* The brackets are empty, but the two initializers fix the size at 2. Dropping one of them would
   change the counts and leave no element 1 to call. */
i32 (*t28[])(i32) = {triple, triple};
i32 (*t29[])(i32) = {triple, triple};
i32 (*t30[])(i32) = {triple, triple};
i32 (*t31[])(i32) = {triple, triple};
i32 (*t32[])(i32) = {triple, triple};
i32 (*t33[])(i32) = {triple, triple};
i32 (*t34[])(i32) = {triple, triple};
i32 (*t35[])(i32) = {triple, triple};
/* Defined and filled at once, but with empty parentheses. Initializing with triple does not add
   its parameter list to the type, so later calls still need the cast. */
i32 (*t36[2])() = {triple, triple};
i32 (*t37[2])() = {triple, triple};
i32 (*t38[2])() = {triple, triple};
i32 (*t39[2])() = {triple, triple};
i32 (*t40[2])() = {triple, triple};
i32 (*t41[2])() = {triple, triple};
i32 (*t42[2])() = {triple, triple};
i32 (*t43[2])() = {triple, triple};
/* Neither size nor prototype. The prototype in the block of uses_1_4 is out of scope, so the type
   here really is this bare and step two can only be a call with a cast. */
extern i32 (*t44[])();
extern i32 (*t45[])();
extern i32 (*t46[])();
extern i32 (*t47[])();
extern i32 (*t48[])();
extern i32 (*t49[])();
extern i32 (*t50[])();
extern i32 (*t51[])();
extern i32 (*t52[])();
extern i32 (*t53[])();
/* Supplies the size but no parameters, so step two has a count and a cast argument. */
extern i32 (*t54[2])();
extern i32 (*t55[2])();
extern i32 (*t56[2])();
extern i32 (*t57[2])();
extern i32 (*t58[2])();
extern i32 (*t59[2])();
extern i32 (*t60[2])();
extern i32 (*t61[2])();
extern i32 (*t62[2])();
extern i32 (*t63[2])();
/* Supplies the parameter but no size, so step two is a call without a cast and has no count. */
extern i32 (*t64[])(i32);
extern i32 (*t65[])(i32);
extern i32 (*t66[])(i32);
extern i32 (*t67[])(i32);
extern i32 (*t68[])(i32);
extern i32 (*t69[])(i32);
extern i32 (*t70[])(i32);
extern i32 (*t71[])(i32);
extern i32 (*t72[])(i32);
extern i32 (*t73[])(i32);
/* Size and prototype together, through the typedef. Whatever the third declaration leaves out,
   these ten arrays must still show both. */
extern PF t74[2];
extern PF t75[2];
extern PF t76[2];
extern PF t77[2];
extern PF t78[2];
extern PF t79[2];
extern PF t80[2];
extern PF t81[2];
extern PF t82[2];
extern PF t83[2];
/* The typedef form of the bare declaration used for t44: no size and no parameters. */
extern PU t84[];
extern PU t85[];
extern PU t86[];
extern PU t87[];
extern PU t88[];
extern PU t89[];
extern PU t90[];
extern PU t91[];
extern PU t92[];
extern PU t93[];
/* Tentative definitions again, complete from here on. Their third step can add a prototype but can
   no longer change the size. */
i32 (*t114[2])();
i32 (*t115[2])();
i32 (*t116[2])();
i32 (*t117[2])();
i32 (*t118[2])();
i32 (*t119[2])();
i32 (*t120[2])();
i32 (*t121[2])();

/* Tests the type after one file-level declaration. It must stay between the two rounds: below the
   second, t20 for one would already have a prototype, and the step would no longer be tested by
   itself. */
static void uses_2_1(void)
{
    /* The expressions stand directly in the calls to expect, as these steps have no block
       declarations to keep ahead of statements. The cast follows from the empty parentheses in the
       tentative definition of t18. */
    expect(1820, t18[1]((i32)-5), -14);
    expect(1821, (i32)(sizeof t18 / sizeof t18[0]), 2);
    expect(1920, t19[1]((i32)-5), -14);
    expect(1921, (i32)(sizeof t19 / sizeof t19[0]), 2);
    expect(2020, t20[1]((i32)-5), -14);
    expect(2021, (i32)(sizeof t20 / sizeof t20[0]), 2);
    expect(2120, t21[1]((i32)-5), -14);
    expect(2121, (i32)(sizeof t21 / sizeof t21[0]), 2);
    expect(2220, t22[1]((i32)-5), -14);
    expect(2221, (i32)(sizeof t22 / sizeof t22[0]), 2);
    expect(2320, t23[1]((i32)-5), -14);
    expect(2321, (i32)(sizeof t23 / sizeof t23[0]), 2);
    expect(2420, t24[1]((i32)-5), -14);
    expect(2421, (i32)(sizeof t24 / sizeof t24[0]), 2);
    expect(2520, t25[1]((i32)-5), -14);
    expect(2521, (i32)(sizeof t25 / sizeof t25[0]), 2);
    /* Needs nothing from set_up: the initialized definition of t26 comes later in the text, but
       its values are there before main runs. The type, however, is still the tentative one, hence
       the cast. */
    expect(2620, t26[1]((i32)-5), -14);
    expect(2621, (i32)(sizeof t26 / sizeof t26[0]), 2);
    expect(2720, t27[1]((i32)-5), -14);
    expect(2721, (i32)(sizeof t27 / sizeof t27[0]), 2);
    /* From t28 to t35 the definition carries a prototype, so -5 is converted without a cast. */
    expect(2820, t28[1](-5), -14);
    /* The 2 comes from counting the initializers, not from a written size. */
    expect(2821, (i32)(sizeof t28 / sizeof t28[0]), 2);
    expect(2920, t29[1](-5), -14);
    expect(2921, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3020, t30[1](-5), -14);
    expect(3021, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3120, t31[1](-5), -14);
    expect(3121, (i32)(sizeof t31 / sizeof t31[0]), 2);
    expect(3220, t32[1](-5), -14);
    expect(3221, (i32)(sizeof t32 / sizeof t32[0]), 2);
    expect(3320, t33[1](-5), -14);
    expect(3321, (i32)(sizeof t33 / sizeof t33[0]), 2);
    expect(3420, t34[1](-5), -14);
    expect(3421, (i32)(sizeof t34 / sizeof t34[0]), 2);
    expect(3520, t35[1](-5), -14);
    expect(3521, (i32)(sizeof t35 / sizeof t35[0]), 2);
    /* Back to a cast although t36 is already filled with triple: what the pointers hold does not
       alter the declared type. */
    expect(3620, t36[1]((i32)-5), -14);
    expect(3621, (i32)(sizeof t36 / sizeof t36[0]), 2);
    expect(3720, t37[1]((i32)-5), -14);
    expect(3721, (i32)(sizeof t37 / sizeof t37[0]), 2);
}

/* Moves from defined arrays to ones that are only declared extern at this point. Their storage
   comes later in the file, but the calls need just the type here and a filled element at run time. */
static void uses_2_2(void)
{
    expect(3820, t38[1]((i32)-5), -14);
    expect(3821, (i32)(sizeof t38 / sizeof t38[0]), 2);
    expect(3920, t39[1]((i32)-5), -14);
    expect(3921, (i32)(sizeof t39 / sizeof t39[0]), 2);
    expect(4020, t40[1]((i32)-5), -14);
    expect(4021, (i32)(sizeof t40 / sizeof t40[0]), 2);
    expect(4120, t41[1]((i32)-5), -14);
    expect(4121, (i32)(sizeof t41 / sizeof t41[0]), 2);
    expect(4220, t42[1]((i32)-5), -14);
    expect(4221, (i32)(sizeof t42 / sizeof t42[0]), 2);
    expect(4320, t43[1]((i32)-5), -14);
    expect(4321, (i32)(sizeof t43 / sizeof t43[0]), 2);
    /* Calls through an array of unknown size and unstated parameters. No count follows for t44 to
       t53, as sizeof would not compile on them yet. */
    expect(4420, t44[1]((i32)-5), -14);
    expect(4520, t45[1]((i32)-5), -14);
    expect(4620, t46[1]((i32)-5), -14);
    expect(4720, t47[1]((i32)-5), -14);
    expect(4820, t48[1]((i32)-5), -14);
    expect(4920, t49[1]((i32)-5), -14);
    expect(5020, t50[1]((i32)-5), -14);
    expect(5120, t51[1]((i32)-5), -14);
    expect(5220, t52[1]((i32)-5), -14);
    expect(5320, t53[1]((i32)-5), -14);
    /* Counts resume here, as the second declaration of t54 to t62 states two elements. */
    expect(5420, t54[1]((i32)-5), -14);
    expect(5421, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5520, t55[1]((i32)-5), -14);
    expect(5521, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5620, t56[1]((i32)-5), -14);
    expect(5621, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5720, t57[1]((i32)-5), -14);
    expect(5721, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5820, t58[1]((i32)-5), -14);
    expect(5821, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5920, t59[1]((i32)-5), -14);
    expect(5921, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6020, t60[1]((i32)-5), -14);
    expect(6021, (i32)(sizeof t60 / sizeof t60[0]), 2);
    expect(6120, t61[1]((i32)-5), -14);
    expect(6121, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6220, t62[1]((i32)-5), -14);
    expect(6221, (i32)(sizeof t62 / sizeof t62[0]), 2);
}

/* Covers second steps with every mix of known and unknown parts, so the presence of a cast and of
   a count changes from group to group. Both must match the declaration in the round above. */
static void uses_2_3(void)
{
    expect(6320, t63[1]((i32)-5), -14);
    expect(6321, (i32)(sizeof t63 / sizeof t63[0]), 2);
    /* A prototype but still no size for t64 to t73, so calls stand alone and take a plain -5. */
    expect(6420, t64[1](-5), -14);
    expect(6520, t65[1](-5), -14);
    expect(6620, t66[1](-5), -14);
    expect(6720, t67[1](-5), -14);
    expect(6820, t68[1](-5), -14);
    expect(6920, t69[1](-5), -14);
    expect(7020, t70[1](-5), -14);
    expect(7120, t71[1](-5), -14);
    expect(7220, t72[1](-5), -14);
    expect(7320, t73[1](-5), -14);
    /* The typedef gives the prototype and the brackets the size, so t74 to t83 get both tests. */
    expect(7420, t74[1](-5), -14);
    expect(7421, (i32)(sizeof t74 / sizeof t74[0]), 2);
    expect(7520, t75[1](-5), -14);
    expect(7521, (i32)(sizeof t75 / sizeof t75[0]), 2);
    expect(7620, t76[1](-5), -14);
    expect(7621, (i32)(sizeof t76 / sizeof t76[0]), 2);
    expect(7720, t77[1](-5), -14);
    expect(7721, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7820, t78[1](-5), -14);
    expect(7821, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7920, t79[1](-5), -14);
    expect(7921, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8020, t80[1](-5), -14);
    expect(8021, (i32)(sizeof t80 / sizeof t80[0]), 2);
    expect(8120, t81[1](-5), -14);
    expect(8121, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8220, t82[1](-5), -14);
    expect(8221, (i32)(sizeof t82 / sizeof t82[0]), 2);
    expect(8320, t83[1](-5), -14);
    expect(8321, (i32)(sizeof t83 / sizeof t83[0]), 2);
    /* PU leaves the parameters unstated, so the cast is back; the empty brackets rule out a count. */
    expect(8420, t84[1]((i32)-5), -14);
    expect(8520, t85[1]((i32)-5), -14);
    expect(8620, t86[1]((i32)-5), -14);
    expect(8720, t87[1]((i32)-5), -14);
    expect(8820, t88[1]((i32)-5), -14);
    expect(8920, t89[1]((i32)-5), -14);
    expect(9020, t90[1]((i32)-5), -14);
    expect(9120, t91[1]((i32)-5), -14);
}

/* Ends the second steps. Sequences 94 to 113 are not here because their second declaration was
   inside a block. */
static void uses_2_4(void)
{
    expect(9220, t92[1]((i32)-5), -14);
    expect(9320, t93[1]((i32)-5), -14);
    /* The block in uses_1_6 had a prototype for t114, but the tentative definition is built from
       its own text alone, so this call needs the cast. */
    expect(11420, t114[1]((i32)-5), -14);
    expect(11421, (i32)(sizeof t114 / sizeof t114[0]), 2);
    expect(11520, t115[1]((i32)-5), -14);
    expect(11521, (i32)(sizeof t115 / sizeof t115[0]), 2);
    expect(11620, t116[1]((i32)-5), -14);
    expect(11621, (i32)(sizeof t116 / sizeof t116[0]), 2);
    expect(11720, t117[1]((i32)-5), -14);
    expect(11721, (i32)(sizeof t117 / sizeof t117[0]), 2);
    expect(11820, t118[1]((i32)-5), -14);
    expect(11821, (i32)(sizeof t118 / sizeof t118[0]), 2);
    expect(11920, t119[1]((i32)-5), -14);
    expect(11921, (i32)(sizeof t119 / sizeof t119[0]), 2);
    expect(12020, t120[1]((i32)-5), -14);
    expect(12021, (i32)(sizeof t120 / sizeof t120[0]), 2);
    expect(12120, t121[1]((i32)-5), -14);
    expect(12121, (i32)(sizeof t121 / sizeof t121[0]), 2);
}

/* Second file-level round, the third step of each sequence that does not end in a block. For t1 to
   t17 and t94 to t113 it is the first declaration at file level, so the type is only what the line
   states. For the others it is merged with the declaration in the round above. */
extern PF t1[2];
extern PU t2[];
i32 (*t5[2])();
i32 (*t6[])(i32) = {triple, triple};
i32 (*t7[2])() = {triple, triple};
/* Although both blocks for t8 together gave a size and a prototype, neither is visible here, so
   the type has no size and no parameters. */
extern i32 (*t8[])();
extern i32 (*t9[2])();
extern i32 (*t10[])(i32);
extern PF t11[2];
extern PU t12[];
i32 (*t15[2])();
i32 (*t16[])(i32) = {triple, triple};
i32 (*t17[2])() = {triple, triple};
extern i32 (*t18[])();
extern i32 (*t19[2])();
/* Merged with the earlier tentative definition of t20: the size 2 is kept and the i32 parameter is
   added. */
extern i32 (*t20[])(i32);
extern PF t21[2];
extern PU t22[];
i32 (*t25[2])();
/* The tentative definition of t26 becomes a real one. The initializers must give exactly two
   elements to agree with the size declared before. */
i32 (*t26[])(i32) = {triple, triple};
i32 (*t27[2])() = {triple, triple};
/* An extern declaration after the definition is allowed and takes nothing away: t28 keeps its
   prototype, its two elements and its values. */
extern i32 (*t28[])();
extern i32 (*t29[2])();
extern i32 (*t30[])(i32);
extern PF t31[2];
extern PU t32[];
/* No second definition: without an initializer this line is only tentative and refers to the t35
   already defined with values. */
i32 (*t35[2])();
extern i32 (*t36[])();
extern i32 (*t37[2])();
extern i32 (*t38[])(i32);
extern PF t39[2];
extern PU t40[];
i32 (*t43[2])();
extern i32 (*t44[])();
/* Completes t45, which had no size at step two. The parameters remain unstated. */
extern i32 (*t45[2])();
extern i32 (*t46[])(i32);
extern PF t47[2];
extern PU t48[];
i32 (*t51[2])();
i32 (*t52[])(i32) = {triple, triple};
i32 (*t53[2])() = {triple, triple};
extern i32 (*t54[])();
extern i32 (*t55[2])();
extern i32 (*t56[])(i32);
extern PF t57[2];
extern PU t58[];
i32 (*t61[2])();
i32 (*t62[])(i32) = {triple, triple};
i32 (*t63[2])() = {triple, triple};
extern i32 (*t64[])();
/* Size from here, prototype from the earlier declaration of t65: the two halves meet only in the
   composite. */
extern i32 (*t65[2])();
extern i32 (*t66[])(i32);
extern PF t67[2];
extern PU t68[];
i32 (*t71[2])();
i32 (*t72[])(i32) = {triple, triple};
i32 (*t73[2])() = {triple, triple};
extern i32 (*t74[])();
extern i32 (*t75[2])();
extern i32 (*t76[])(i32);
extern PF t77[2];
extern PU t78[];
i32 (*t81[2])();
i32 (*t82[])(i32) = {triple, triple};
i32 (*t83[2])() = {triple, triple};
extern i32 (*t84[])();
extern i32 (*t85[2])();
extern i32 (*t86[])(i32);
extern PF t87[2];
extern PU t88[];
i32 (*t91[2])();
i32 (*t92[])(i32) = {triple, triple};
i32 (*t93[2])() = {triple, triple};
/* First file-level mention of t94, and a bare one. Its third step is therefore weaker than its
   second, which had both parts inside the block. */
extern i32 (*t94[])();
extern i32 (*t95[2])();
extern i32 (*t96[])(i32);
extern PF t97[2];
extern PU t98[];
i32 (*t101[2])();
i32 (*t102[])(i32) = {triple, triple};
i32 (*t103[2])() = {triple, triple};
extern i32 (*t104[])();
extern i32 (*t105[2])();
extern i32 (*t106[])(i32);
extern PF t107[2];
extern PU t108[];
i32 (*t111[2])();
i32 (*t112[])(i32) = {triple, triple};
i32 (*t113[2])() = {triple, triple};
extern i32 (*t114[])();
extern i32 (*t115[2])();
extern i32 (*t116[])(i32);
extern PF t117[2];
extern PU t118[];
i32 (*t121[2])();

/* Tests the type after the third declaration. As with the other groups its place in the file
   matters: the definitions further down complete these arrays and would add prototypes to many of
   them. */
static void uses_3_1(void)
{
    expect(130, t1[1](-5), -14);
    expect(131, (i32)(sizeof t1 / sizeof t1[0]), 2);
    /* No use 231 exists: at file level t2 has been declared only with empty brackets, so its size
       is unknown here even though the blocks knew it. */
    expect(230, t2[1]((i32)-5), -14);
    expect(530, t5[1]((i32)-5), -14);
    expect(531, (i32)(sizeof t5 / sizeof t5[0]), 2);
    expect(630, t6[1](-5), -14);
    expect(631, (i32)(sizeof t6 / sizeof t6[0]), 2);
    expect(730, t7[1]((i32)-5), -14);
    expect(731, (i32)(sizeof t7 / sizeof t7[0]), 2);
    expect(830, t8[1]((i32)-5), -14);
    expect(930, t9[1]((i32)-5), -14);
    expect(931, (i32)(sizeof t9 / sizeof t9[0]), 2);
    expect(1030, t10[1](-5), -14);
    expect(1130, t11[1](-5), -14);
    expect(1131, (i32)(sizeof t11 / sizeof t11[0]), 2);
    expect(1230, t12[1]((i32)-5), -14);
    expect(1530, t15[1]((i32)-5), -14);
    expect(1531, (i32)(sizeof t15 / sizeof t15[0]), 2);
    expect(1630, t16[1](-5), -14);
    expect(1631, (i32)(sizeof t16 / sizeof t16[0]), 2);
    expect(1730, t17[1]((i32)-5), -14);
    expect(1731, (i32)(sizeof t17 / sizeof t17[0]), 2);
    /* The empty brackets of the third declaration leave the 2 of the tentative definition in
       force, so use 1831 can follow. No prototype has been seen at file level, hence the cast. */
    expect(1830, t18[1]((i32)-5), -14);
    expect(1831, (i32)(sizeof t18 / sizeof t18[0]), 2);
    expect(1930, t19[1]((i32)-5), -14);
    expect(1931, (i32)(sizeof t19 / sizeof t19[0]), 2);
    /* The same array took a cast at use 2020. The third declaration has since added the parameter,
       so -5 alone is now enough. */
    expect(2030, t20[1](-5), -14);
    expect(2031, (i32)(sizeof t20 / sizeof t20[0]), 2);
    expect(2130, t21[1](-5), -14);
    expect(2131, (i32)(sizeof t21 / sizeof t21[0]), 2);
    expect(2230, t22[1]((i32)-5), -14);
    expect(2231, (i32)(sizeof t22 / sizeof t22[0]), 2);
    {
        /* The third step in a block, for a name already declared at file level. That declaration
           is visible here and enters the composite, unlike in the uses_1 functions, where the
           block stood alone. Both sides lack a parameter list, so the cast stays. */
        extern i32 (*t23[2])();
        i32 w2330 = t23[1]((i32)-5);
        i32 w2331 = (i32)(sizeof t23 / sizeof t23[0]);
        expect(2330, w2330, -14);
        expect(2331, w2331, 2);
    }
    {
        /* Adds a prototype to the two elements known from file level, for this block only. */
        extern i32 (*t24[])(i32);
        i32 w2430 = t24[1](-5);
        /* The brackets just above are empty; the count comes from the file-level tentative
           definition seen through the block's declaration. */
        i32 w2431 = (i32)(sizeof t24 / sizeof t24[0]);
        expect(2430, w2430, -14);
        expect(2431, w2431, 2);
    }
    expect(2530, t25[1]((i32)-5), -14);
    expect(2531, (i32)(sizeof t25 / sizeof t25[0]), 2);
    expect(2630, t26[1](-5), -14);
    expect(2631, (i32)(sizeof t26 / sizeof t26[0]), 2);
}

/* Most of these arrays already have an initialized definition from step two, so the question is
   whether a weaker third declaration takes away any of what that definition gave. */
static void uses_3_2(void)
{
    expect(2730, t27[1]((i32)-5), -14);
    expect(2731, (i32)(sizeof t27 / sizeof t27[0]), 2);
    /* The latest declaration of t28 has empty parentheses, yet no cast is needed, as the prototype
       from the definition is kept. */
    expect(2830, t28[1](-5), -14);
    expect(2831, (i32)(sizeof t28 / sizeof t28[0]), 2);
    expect(2930, t29[1](-5), -14);
    expect(2931, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3030, t30[1](-5), -14);
    expect(3031, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3130, t31[1](-5), -14);
    expect(3131, (i32)(sizeof t31 / sizeof t31[0]), 2);
    expect(3230, t32[1](-5), -14);
    expect(3231, (i32)(sizeof t32 / sizeof t32[0]), 2);
    {
        /* States no parameters itself, but the composite takes them from the file-level definition
           of t33, so the call below passes a plain -5. */
        extern i32 (*t33[2])();
        i32 w3330 = t33[1](-5);
        i32 w3331 = (i32)(sizeof t33 / sizeof t33[0]);
        expect(3330, w3330, -14);
        expect(3331, w3331, 2);
    }
    {
        extern i32 (*t34[])(i32);
        i32 w3430 = t34[1](-5);
        i32 w3431 = (i32)(sizeof t34 / sizeof t34[0]);
        expect(3430, w3430, -14);
        expect(3431, w3431, 2);
    }
    expect(3530, t35[1](-5), -14);
    expect(3531, (i32)(sizeof t35 / sizeof t35[0]), 2);
    /* The cast remains because neither the definition of t36 nor its later extern line names a
       parameter. */
    expect(3630, t36[1]((i32)-5), -14);
    expect(3631, (i32)(sizeof t36 / sizeof t36[0]), 2);
    expect(3730, t37[1]((i32)-5), -14);
    expect(3731, (i32)(sizeof t37 / sizeof t37[0]), 2);
    expect(3830, t38[1](-5), -14);
    expect(3831, (i32)(sizeof t38 / sizeof t38[0]), 2);
    expect(3930, t39[1](-5), -14);
    expect(3931, (i32)(sizeof t39 / sizeof t39[0]), 2);
    expect(4030, t40[1]((i32)-5), -14);
    expect(4031, (i32)(sizeof t40 / sizeof t40[0]), 2);
    {
        extern i32 (*t41[2])();
        i32 w4130 = t41[1]((i32)-5);
        i32 w4131 = (i32)(sizeof t41 / sizeof t41[0]);
        expect(4130, w4130, -14);
        expect(4131, w4131, 2);
    }
    {
        /* The file-level definition gives the size and this line the prototype. Only inside this
           block can t42 be called without a cast. */
        extern i32 (*t42[])(i32);
        i32 w4230 = t42[1](-5);
        i32 w4231 = (i32)(sizeof t42 / sizeof t42[0]);
        expect(4230, w4230, -14);
        expect(4231, w4231, 2);
    }
    expect(4330, t43[1]((i32)-5), -14);
    expect(4331, (i32)(sizeof t43 / sizeof t43[0]), 2);
    /* Two bare declarations give a bare composite: a call with a cast and no count, even at the
       third step. */
    expect(4430, t44[1]((i32)-5), -14);
    expect(4530, t45[1]((i32)-5), -14);
    expect(4531, (i32)(sizeof t45 / sizeof t45[0]), 2);
    /* A prototype has been added since use 4620, but still no size, so there is again no count. */
    expect(4630, t46[1](-5), -14);
    expect(4730, t47[1](-5), -14);
    expect(4731, (i32)(sizeof t47 / sizeof t47[0]), 2);
}

/* Mixes arrays completed by the third declaration with ones still open after it. A count may be
   added only where one of the two latest declarations gives a size. */
static void uses_3_3(void)
{
    expect(4830, t48[1]((i32)-5), -14);
    {
        /* Completes t49 within the block, which allows use 4931. At file level the array stays
           without a size until its tentative definition. */
        extern i32 (*t49[2])();
        i32 w4930 = t49[1]((i32)-5);
        i32 w4931 = (i32)(sizeof t49 / sizeof t49[0]);
        expect(4930, w4930, -14);
        expect(4931, w4931, 2);
    }
    {
        /* The prototype is new but the size is still missing on both sides, so sequence 50 ends
           without a single count. */
        extern i32 (*t50[])(i32);
        i32 w5030 = t50[1](-5);
        expect(5030, w5030, -14);
    }
    expect(5130, t51[1]((i32)-5), -14);
    expect(5131, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5230, t52[1](-5), -14);
    expect(5231, (i32)(sizeof t52 / sizeof t52[0]), 2);
    expect(5330, t53[1]((i32)-5), -14);
    expect(5331, (i32)(sizeof t53 / sizeof t53[0]), 2);
    expect(5430, t54[1]((i32)-5), -14);
    expect(5431, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5530, t55[1]((i32)-5), -14);
    expect(5531, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5630, t56[1](-5), -14);
    expect(5631, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5730, t57[1](-5), -14);
    expect(5731, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5830, t58[1]((i32)-5), -14);
    expect(5831, (i32)(sizeof t58 / sizeof t58[0]), 2);
    {
        extern i32 (*t59[2])();
        i32 w5930 = t59[1]((i32)-5);
        i32 w5931 = (i32)(sizeof t59 / sizeof t59[0]);
        expect(5930, w5930, -14);
        expect(5931, w5931, 2);
    }
    {
        /* Unlike t50, this array was given two elements at file level, so the count is valid in
           spite of the empty brackets. */
        extern i32 (*t60[])(i32);
        i32 w6030 = t60[1](-5);
        i32 w6031 = (i32)(sizeof t60 / sizeof t60[0]);
        expect(6030, w6030, -14);
        expect(6031, w6031, 2);
    }
    expect(6130, t61[1]((i32)-5), -14);
    expect(6131, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6230, t62[1](-5), -14);
    expect(6231, (i32)(sizeof t62 / sizeof t62[0]), 2);
    expect(6330, t63[1]((i32)-5), -14);
    expect(6331, (i32)(sizeof t63 / sizeof t63[0]), 2);
    expect(6430, t64[1](-5), -14);
    expect(6530, t65[1](-5), -14);
    expect(6531, (i32)(sizeof t65 / sizeof t65[0]), 2);
    expect(6630, t66[1](-5), -14);
    expect(6730, t67[1](-5), -14);
    expect(6731, (i32)(sizeof t67 / sizeof t67[0]), 2);
    expect(6830, t68[1](-5), -14);
    {
        /* Takes the i32 parameter from file level and supplies the size itself, so both uses are
           possible and the argument needs no cast. */
        extern i32 (*t69[2])();
        i32 w6930 = t69[1](-5);
        i32 w6931 = (i32)(sizeof t69 / sizeof t69[0]);
        expect(6930, w6930, -14);
        expect(6931, w6931, 2);
    }
    {
        extern i32 (*t70[])(i32);
        i32 w7030 = t70[1](-5);
        expect(7030, w7030, -14);
    }
}

/* Begins with arrays whose prototype came at step two and must still be there at step three,
   whatever form the third declaration takes. */
static void uses_3_4(void)
{
    expect(7130, t71[1](-5), -14);
    expect(7131, (i32)(sizeof t71 / sizeof t71[0]), 2);
    expect(7230, t72[1](-5), -14);
    expect(7231, (i32)(sizeof t72 / sizeof t72[0]), 2);
    expect(7330, t73[1](-5), -14);
    expect(7331, (i32)(sizeof t73 / sizeof t73[0]), 2);
    /* The third declaration of t74 is the barest form. Both the plain -5 here and the count in the
       next use rest wholly on the earlier one through PF. */
    expect(7430, t74[1](-5), -14);
    expect(7431, (i32)(sizeof t74 / sizeof t74[0]), 2);
    expect(7530, t75[1](-5), -14);
    expect(7531, (i32)(sizeof t75 / sizeof t75[0]), 2);
    expect(7630, t76[1](-5), -14);
    expect(7631, (i32)(sizeof t76 / sizeof t76[0]), 2);
    expect(7730, t77[1](-5), -14);
    expect(7731, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7830, t78[1](-5), -14);
    expect(7831, (i32)(sizeof t78 / sizeof t78[0]), 2);
    {
        extern i32 (*t79[2])();
        i32 w7930 = t79[1](-5);
        i32 w7931 = (i32)(sizeof t79 / sizeof t79[0]);
        expect(7930, w7930, -14);
        expect(7931, w7931, 2);
    }
    {
        /* Gives the prototype a second time and leaves out the size, which is still 2 from the
           declaration through PF. */
        extern i32 (*t80[])(i32);
        i32 w8030 = t80[1](-5);
        i32 w8031 = (i32)(sizeof t80 / sizeof t80[0]);
        expect(8030, w8030, -14);
        expect(8031, w8031, 2);
    }
    expect(8130, t81[1](-5), -14);
    expect(8131, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8230, t82[1](-5), -14);
    expect(8231, (i32)(sizeof t82 / sizeof t82[0]), 2);
    expect(8330, t83[1](-5), -14);
    expect(8331, (i32)(sizeof t83 / sizeof t83[0]), 2);
    /* PU and the bare form are the same kind of type, so merging them yields neither a size nor a
       parameter. */
    expect(8430, t84[1]((i32)-5), -14);
    expect(8530, t85[1]((i32)-5), -14);
    expect(8531, (i32)(sizeof t85 / sizeof t85[0]), 2);
    expect(8630, t86[1](-5), -14);
    expect(8730, t87[1](-5), -14);
    expect(8731, (i32)(sizeof t87 / sizeof t87[0]), 2);
    expect(8830, t88[1]((i32)-5), -14);
    {
        /* Provides the first size for t89 but no prototype, hence a count together with a cast
           argument. */
        extern i32 (*t89[2])();
        i32 w8930 = t89[1]((i32)-5);
        i32 w8931 = (i32)(sizeof t89 / sizeof t89[0]);
        expect(8930, w8930, -14);
        expect(8931, w8931, 2);
    }
    {
        /* Provides the first prototype visible for t90 at this point but no size, hence a plain -5
           and no count. */
        extern i32 (*t90[])(i32);
        i32 w9030 = t90[1](-5);
        expect(9030, w9030, -14);
    }
    expect(9130, t91[1]((i32)-5), -14);
    expect(9131, (i32)(sizeof t91 / sizeof t91[0]), 2);
    expect(9230, t92[1](-5), -14);
    expect(9231, (i32)(sizeof t92 / sizeof t92[0]), 2);
}

/* Handles sequences 94 to 113, whose only file-level declaration so far is the third, and then 114
   to 119, which have an earlier tentative definition to merge with. */
static void uses_3_5(void)
{
    expect(9330, t93[1]((i32)-5), -14);
    expect(9331, (i32)(sizeof t93 / sizeof t93[0]), 2);
    /* Use 9420 was made without a cast inside the block. That composite went out of scope with the
       block, so the call here has to supply an i32 itself. */
    expect(9430, t94[1]((i32)-5), -14);
    expect(9530, t95[1]((i32)-5), -14);
    expect(9531, (i32)(sizeof t95 / sizeof t95[0]), 2);
    expect(9630, t96[1](-5), -14);
    expect(9730, t97[1](-5), -14);
    expect(9731, (i32)(sizeof t97 / sizeof t97[0]), 2);
    expect(9830, t98[1]((i32)-5), -14);
    expect(10130, t101[1]((i32)-5), -14);
    expect(10131, (i32)(sizeof t101 / sizeof t101[0]), 2);
    expect(10230, t102[1](-5), -14);
    expect(10231, (i32)(sizeof t102 / sizeof t102[0]), 2);
    expect(10330, t103[1]((i32)-5), -14);
    expect(10331, (i32)(sizeof t103 / sizeof t103[0]), 2);
    expect(10430, t104[1]((i32)-5), -14);
    expect(10530, t105[1]((i32)-5), -14);
    expect(10531, (i32)(sizeof t105 / sizeof t105[0]), 2);
    expect(10630, t106[1](-5), -14);
    expect(10730, t107[1](-5), -14);
    expect(10731, (i32)(sizeof t107 / sizeof t107[0]), 2);
    expect(10830, t108[1]((i32)-5), -14);
    expect(11130, t111[1]((i32)-5), -14);
    expect(11131, (i32)(sizeof t111 / sizeof t111[0]), 2);
    expect(11230, t112[1](-5), -14);
    expect(11231, (i32)(sizeof t112 / sizeof t112[0]), 2);
    expect(11330, t113[1]((i32)-5), -14);
    expect(11331, (i32)(sizeof t113 / sizeof t113[0]), 2);
    expect(11430, t114[1]((i32)-5), -14);
    expect(11431, (i32)(sizeof t114 / sizeof t114[0]), 2);
    expect(11530, t115[1]((i32)-5), -14);
    expect(11531, (i32)(sizeof t115 / sizeof t115[0]), 2);
    /* The parameter comes from the third declaration and the two elements of the next use from the
       tentative definition, as with t20. */
    expect(11630, t116[1](-5), -14);
    expect(11631, (i32)(sizeof t116 / sizeof t116[0]), 2);
    expect(11730, t117[1](-5), -14);
    expect(11731, (i32)(sizeof t117 / sizeof t117[0]), 2);
    expect(11830, t118[1]((i32)-5), -14);
    expect(11831, (i32)(sizeof t118 / sizeof t118[0]), 2);
    {
        extern i32 (*t119[2])();
        i32 w11930 = t119[1]((i32)-5);
        i32 w11931 = (i32)(sizeof t119 / sizeof t119[0]);
        expect(11930, w11930, -14);
        expect(11931, w11931, 2);
    }
}

/* Closes the third steps. Sequences 3, 4, 13, 14, 99, 100, 109 and 110 have none in the uses_3
   functions, as all their steps were taken inside blocks. */
static void uses_3_6(void)
{
    {
        /* Merges with the tentative definition at file level: parameter from here, size from
           there. Storage for t120 is already provided, so it is not defined again below. */
        extern i32 (*t120[])(i32);
        i32 w12030 = t120[1](-5);
        i32 w12031 = (i32)(sizeof t120 / sizeof t120[0]);
        expect(12030, w12030, -14);
        expect(12031, w12031, 2);
    }
    expect(12130, t121[1]((i32)-5), -14);
    expect(12131, (i32)(sizeof t121 / sizeof t121[0]), 2);
}

/* Gives storage to the arrays whose sequences only declare them extern; without it the program
   would not link. These lines must stay below the uses_3 functions, because they add size and
   prototype to the type. The written 2 matters too: a tentative definition left with empty
   brackets would end up with one element, and the calls use element 1. */
i32 (*t1[2])(i32);
i32 (*t2[2])(i32);
i32 (*t3[2])(i32);
i32 (*t4[2])(i32);
i32 (*t8[2])(i32);
i32 (*t9[2])(i32);
i32 (*t10[2])(i32);
i32 (*t11[2])(i32);
i32 (*t12[2])(i32);
i32 (*t13[2])(i32);
i32 (*t14[2])(i32);
/* t51, t52 and t53 are left out after this group, as in the other groups of ten, because their
   third step already defines them. */
i32 (*t44[2])(i32);
i32 (*t45[2])(i32);
i32 (*t46[2])(i32);
i32 (*t47[2])(i32);
i32 (*t48[2])(i32);
i32 (*t49[2])(i32);
i32 (*t50[2])(i32);
i32 (*t54[2])(i32);
i32 (*t55[2])(i32);
i32 (*t56[2])(i32);
i32 (*t57[2])(i32);
i32 (*t58[2])(i32);
i32 (*t59[2])(i32);
i32 (*t60[2])(i32);
i32 (*t64[2])(i32);
i32 (*t65[2])(i32);
i32 (*t66[2])(i32);
i32 (*t67[2])(i32);
i32 (*t68[2])(i32);
i32 (*t69[2])(i32);
i32 (*t70[2])(i32);
i32 (*t74[2])(i32);
i32 (*t75[2])(i32);
i32 (*t76[2])(i32);
i32 (*t77[2])(i32);
i32 (*t78[2])(i32);
i32 (*t79[2])(i32);
i32 (*t80[2])(i32);
i32 (*t84[2])(i32);
i32 (*t85[2])(i32);
i32 (*t86[2])(i32);
i32 (*t87[2])(i32);
i32 (*t88[2])(i32);
i32 (*t89[2])(i32);
i32 (*t90[2])(i32);
i32 (*t94[2])(i32);
i32 (*t95[2])(i32);
i32 (*t96[2])(i32);
i32 (*t97[2])(i32);
i32 (*t98[2])(i32);
i32 (*t99[2])(i32);
i32 (*t100[2])(i32);
i32 (*t104[2])(i32);
i32 (*t105[2])(i32);
i32 (*t106[2])(i32);
i32 (*t107[2])(i32);
i32 (*t108[2])(i32);
i32 (*t109[2])(i32);
i32 (*t110[2])(i32);

/* Fills element 1 of the arrays defined without an initializer; element 0 stays null and must not
   be called. An array added to the test needs either an initializer or a line here. Its place at
   the end gives every assignment a complete array. */
static void set_up(void)
{
    t1[1] = triple;
    t2[1] = triple;
    t3[1] = triple;
    t4[1] = triple;
    /* The elements of t5 have no parameter list even now. Assigning triple is still allowed, as
       the two function types are compatible. */
    t5[1] = triple;
    t8[1] = triple;
    t9[1] = triple;
    t10[1] = triple;
    t11[1] = triple;
    t12[1] = triple;
    t13[1] = triple;
    t14[1] = triple;
    t15[1] = triple;
    t18[1] = triple;
    t19[1] = triple;
    t20[1] = triple;
    t21[1] = triple;
    t22[1] = triple;
    t23[1] = triple;
    t24[1] = triple;
    t25[1] = triple;
    /* The jump from t25 skips t26 to t43, which have initializers. The later gaps, such as t52 and
       t53, have the same reason. */
    t44[1] = triple;
    t45[1] = triple;
    t46[1] = triple;
    t47[1] = triple;
    t48[1] = triple;
    t49[1] = triple;
    t50[1] = triple;
    t51[1] = triple;
    t54[1] = triple;
    t55[1] = triple;
    t56[1] = triple;
    t57[1] = triple;
    t58[1] = triple;
    t59[1] = triple;
    t60[1] = triple;
    t61[1] = triple;
    t64[1] = triple;
    t65[1] = triple;
    t66[1] = triple;
    t67[1] = triple;
    t68[1] = triple;
    t69[1] = triple;
    t70[1] = triple;
    t71[1] = triple;
    t74[1] = triple;
    t75[1] = triple;
    t76[1] = triple;
    t77[1] = triple;
    t78[1] = triple;
    t79[1] = triple;
    t80[1] = triple;
    t81[1] = triple;
    t84[1] = triple;
    t85[1] = triple;
    t86[1] = triple;
    t87[1] = triple;
    t88[1] = triple;
    t89[1] = triple;
    t90[1] = triple;
    t91[1] = triple;
    t94[1] = triple;
    t95[1] = triple;
    t96[1] = triple;
    t97[1] = triple;
    t98[1] = triple;
    t99[1] = triple;
    t100[1] = triple;
    t101[1] = triple;
    t104[1] = triple;
    t105[1] = triple;
    t106[1] = triple;
    t107[1] = triple;
    t108[1] = triple;
    t109[1] = triple;
    t110[1] = triple;
    t111[1] = triple;
    t114[1] = triple;
    t115[1] = triple;
    t116[1] = triple;
    t117[1] = triple;
    t118[1] = triple;
    t119[1] = triple;
    t120[1] = triple;
    t121[1] = triple;
}

/* The order of the groups at run time does not affect the types, which were settled by position in
   the text; it only decides the order in which wrong uses are printed. */
int main(void)
{
    /* Has to come before all uses: until it has run, the pointers in the arrays without an
       initializer are null and the first call, through t1[1], would go nowhere. */
    set_up();
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_1_5();
    uses_1_6();
    uses_1_7();
    uses_2_1();
    uses_2_2();
    uses_2_3();
    uses_2_4();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Printed even when all uses agree, so a run can be compared by its total as well as by its
       failures. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 with or without failures, so the outcome has to be read from the
       printed counts. */
    return 0;
}

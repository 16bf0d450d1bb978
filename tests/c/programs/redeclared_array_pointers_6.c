/* Every sequence of two and three declarations of a pointer to an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 6: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks at compile time and run time which type a pointer to an array has after each of its
   declarations. The file-level declarations come in three rounds, and behind each round stand
   functions that use the pointers with the type known at that point, so the place of a function in
   the text is part of the test. Block extern declarations stand inside those functions instead.
   Each use goes through expect, which counts it and prints a mismatch, and main runs the functions
   and prints the two totals. The pointers and the array they point to are not changed during the
   run. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* The T forms declare through this name: extern R3 *v5 declares the same type as extern char
   (*v5)[3]. The length must stay equal to that of row and of the written-out [3] forms, or the
   redeclarations of one pointer would have incompatible types. */
typedef char R3[3];

/* Counts the calls of expect, passed or not. A full run makes 603: 179 from the uses_1 functions,
   222 from the uses_2 functions and 202 from the uses_3 functions. A different total means that
   uses were added, dropped or not reached. */
static i16 checks;
/* Rises at most once for each check, so it cannot exceed checks; zero means that each use gave the
   wanted value. */
static i16 failures;

static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
/* The one array that the v pointers are set to. Its last element, row[2], is 3 and its length is
   also 3, so both kinds of use want the same number. A change to the length or to the last value
   has to be carried into the wanted values, and a new length also into the declarations. */
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so a failing use shows up in both totals. */
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The cast keeps the bits of a negative value, so a wrong result of -1 is handed on as all
           ones and not as a small number. */
        show_hex32("value", (u32)got);
    }
}

/* 1: tS tS dS */
char (*v1)[3];
/* 2: tS tS dN */
char (*v2)[3];
/* 3: tS dS N */
char (*v3)[3];
/* 4: tS dS S */
char (*v4)[3];
/* 5: tS dS T */
char (*v5)[3];
/* 6: tS dS bN */
char (*v6)[3];
/* 7: tS dS bS */
char (*v7)[3];
/* 8: tS dS tN */
char (*v8)[3];
/* 9: tS dS tS */
char (*v9)[3];
/* 10: tS dN N */
char (*v10)[3];
/* 11: tS dN S */
char (*v11)[3];
/* 12: tS dN T */
char (*v12)[3];
/* 13: tS dN bN */
char (*v13)[3];
/* 14: tS dN bS */
char (*v14)[3];
/* 15: tS dN tN */
char (*v15)[3];
/* 16: tS dN tS */
char (*v16)[3];
/* 17: dS N N */
char (*v17)[3] = &row;
/* 18: dS N S */
char (*v18)[3] = &row;
/* 19: dS N T */
char (*v19)[3] = &row;
/* 20: dS N bN */
char (*v20)[3] = &row;
/* 21: dS N bS */
char (*v21)[3] = &row;
/* 22: dS N tN */
char (*v22)[3] = &row;
/* 23: dS N tS */
char (*v23)[3] = &row;
/* 24: dS S N */
char (*v24)[3] = &row;
/* 25: dS S S */
char (*v25)[3] = &row;
/* 26: dS S T */
char (*v26)[3] = &row;
/* 27: dS S bN */
char (*v27)[3] = &row;
/* 28: dS S bS */
char (*v28)[3] = &row;
/* 29: dS S tN */
char (*v29)[3] = &row;
/* 30: dS S tS */
char (*v30)[3] = &row;
/* 31: dS T N */
char (*v31)[3] = &row;
/* 32: dS T S */
char (*v32)[3] = &row;
/* 33: dS T T */
char (*v33)[3] = &row;
/* 34: dS T bN */
char (*v34)[3] = &row;
/* 35: dS T bS */
char (*v35)[3] = &row;
/* 36: dS T tN */
char (*v36)[3] = &row;
/* 37: dS T tS */
char (*v37)[3] = &row;
/* 38: dS bN N */
char (*v38)[3] = &row;
/* 39: dS bN S */
char (*v39)[3] = &row;
/* 40: dS bN T */
char (*v40)[3] = &row;
/* 41: dS bN bN */
char (*v41)[3] = &row;
/* 42: dS bN bS */
char (*v42)[3] = &row;
/* 43: dS bN tN */
char (*v43)[3] = &row;
/* 44: dS bN tS */
char (*v44)[3] = &row;
/* 45: dS bS N */
char (*v45)[3] = &row;
/* 46: dS bS S */
char (*v46)[3] = &row;
/* 47: dS bS T */
char (*v47)[3] = &row;
/* 48: dS bS bN */
char (*v48)[3] = &row;
/* 49: dS bS bS */
char (*v49)[3] = &row;
/* 50: dS bS tN */
char (*v50)[3] = &row;
/* 51: dS bS tS */
char (*v51)[3] = &row;
/* 52: dS tN N */
char (*v52)[3] = &row;
/* 53: dS tN S */
char (*v53)[3] = &row;
/* 54: dS tN T */
char (*v54)[3] = &row;
/* 55: dS tN bN */
char (*v55)[3] = &row;
/* 56: dS tN bS */
char (*v56)[3] = &row;
/* 57: dS tN tN */
char (*v57)[3] = &row;
/* 58: dS tN tS */
char (*v58)[3] = &row;
/* 59: dS tS N */
char (*v59)[3] = &row;
/* 60: dS tS S */
char (*v60)[3] = &row;
/* 61: dS tS T */
char (*v61)[3] = &row;
/* 62: dS tS bN */
char (*v62)[3] = &row;
/* 63: dS tS bS */
char (*v63)[3] = &row;
/* 64: dS tS tN */
char (*v64)[3] = &row;
/* 65: dS tS tS */
char (*v65)[3] = &row;
/* 66: dN N N */
char (*v66)[] = &row;
/* 67: dN N S */
char (*v67)[] = &row;
/* 68: dN N T */
char (*v68)[] = &row;
/* 69: dN N bN */
char (*v69)[] = &row;
/* 70: dN N bS */
char (*v70)[] = &row;
/* 71: dN N tN */
char (*v71)[] = &row;
/* 72: dN N tS */
char (*v72)[] = &row;
/* 73: dN S N */
char (*v73)[] = &row;
/* 74: dN S S */
char (*v74)[] = &row;
/* 75: dN S T */
char (*v75)[] = &row;
/* 76: dN S bN */
char (*v76)[] = &row;
/* 77: dN S bS */
char (*v77)[] = &row;
/* 78: dN S tN */
char (*v78)[] = &row;
/* 79: dN S tS */
char (*v79)[] = &row;
/* 80: dN T N */
char (*v80)[] = &row;
/* 81: dN T S */
char (*v81)[] = &row;
/* 82: dN T T */
char (*v82)[] = &row;
/* 83: dN T bN */
char (*v83)[] = &row;
/* 84: dN T bS */
char (*v84)[] = &row;
/* 85: dN T tN */
char (*v85)[] = &row;
/* 86: dN T tS */
char (*v86)[] = &row;
/* 87: dN bN N */
char (*v87)[] = &row;
/* 88: dN bN S */
char (*v88)[] = &row;
/* 89: dN bN T */
char (*v89)[] = &row;
/* 90: dN bN bN */
char (*v90)[] = &row;
/* 91: dN bN bS */
char (*v91)[] = &row;
/* 92: dN bN tN */
char (*v92)[] = &row;
/* 93: dN bN tS */
char (*v93)[] = &row;
/* 94: dN bS N */
char (*v94)[] = &row;
/* 95: dN bS S */
char (*v95)[] = &row;
/* 96: dN bS T */
char (*v96)[] = &row;
/* 97: dN bS bN */
char (*v97)[] = &row;
/* 98: dN bS bS */
char (*v98)[] = &row;
/* 99: dN bS tN */
char (*v99)[] = &row;
/* 100: dN bS tS */
char (*v100)[] = &row;
/* 101: dN tN N */
char (*v101)[] = &row;
/* 102: dN tN S */
char (*v102)[] = &row;
/* 103: dN tN T */
char (*v103)[] = &row;
/* 104: dN tN bN */
char (*v104)[] = &row;
/* 105: dN tN bS */
char (*v105)[] = &row;
/* 106: dN tN tN */
char (*v106)[] = &row;
/* 107: dN tN tS */
char (*v107)[] = &row;
/* 108: dN tS N */
char (*v108)[] = &row;
/* 109: dN tS S */
char (*v109)[] = &row;
/* 110: dN tS T */
char (*v110)[] = &row;
/* 111: dN tS bN */
char (*v111)[] = &row;
/* 112: dN tS bS */
char (*v112)[] = &row;
/* 113: dN tS tN */
char (*v113)[] = &row;
/* 114: dN tS tS */
char (*v114)[] = &row;

/* Stands after the first declaration of each pointer and before the second, so the compiler knows
   just the first form here. Moving it below the next round of declarations would still give the
   same numbers but would test another type. This function takes sequences 1 to 20, all of which
   begin with a sized form. */
static void uses_1_1(void)
{
    /* The read sees &row although v1 gets its initializer further down: the declarations so far
       are tentative, and the one with the initializer defines the object before main starts. The
       parentheses matter too: (*v1)[2] is the third char of row, while *v1[2] would step two whole
       arrays, 6 chars, ahead. */
    expect(110, (i32)(*v1)[2], 3);
    /* The operand of sizeof is not evaluated, so this depends on the type of v1 alone and not on
       the address it holds. With the type char (*)[3] it is 3 / 1 = 3. If the bound were unknown,
       sizeof would be applied to an incomplete type, which the language forbids, so a lost bound
       shows up when compiling. */
    expect(111, (i32)(sizeof *v1 / sizeof (*v1)[0]), 3);
    expect(210, (i32)(*v2)[2], 3);
    expect(211, (i32)(sizeof *v2 / sizeof (*v2)[0]), 3);
    expect(310, (i32)(*v3)[2], 3);
    expect(311, (i32)(sizeof *v3 / sizeof (*v3)[0]), 3);
    expect(410, (i32)(*v4)[2], 3);
    expect(411, (i32)(sizeof *v4 / sizeof (*v4)[0]), 3);
    expect(510, (i32)(*v5)[2], 3);
    expect(511, (i32)(sizeof *v5 / sizeof (*v5)[0]), 3);
    expect(610, (i32)(*v6)[2], 3);
    expect(611, (i32)(sizeof *v6 / sizeof (*v6)[0]), 3);
    expect(710, (i32)(*v7)[2], 3);
    expect(711, (i32)(sizeof *v7 / sizeof (*v7)[0]), 3);
    expect(810, (i32)(*v8)[2], 3);
    expect(811, (i32)(sizeof *v8 / sizeof (*v8)[0]), 3);
    expect(910, (i32)(*v9)[2], 3);
    expect(911, (i32)(sizeof *v9 / sizeof (*v9)[0]), 3);
    expect(1010, (i32)(*v10)[2], 3);
    expect(1011, (i32)(sizeof *v10 / sizeof (*v10)[0]), 3);
    expect(1110, (i32)(*v11)[2], 3);
    expect(1111, (i32)(sizeof *v11 / sizeof (*v11)[0]), 3);
    expect(1210, (i32)(*v12)[2], 3);
    expect(1211, (i32)(sizeof *v12 / sizeof (*v12)[0]), 3);
    expect(1310, (i32)(*v13)[2], 3);
    expect(1311, (i32)(sizeof *v13 / sizeof (*v13)[0]), 3);
    expect(1410, (i32)(*v14)[2], 3);
    expect(1411, (i32)(sizeof *v14 / sizeof (*v14)[0]), 3);
    expect(1510, (i32)(*v15)[2], 3);
    expect(1511, (i32)(sizeof *v15 / sizeof (*v15)[0]), 3);
    expect(1610, (i32)(*v16)[2], 3);
    expect(1611, (i32)(sizeof *v16 / sizeof (*v16)[0]), 3);
    /* From sequence 17 on the first declaration already carries the initializer, so the later ones
       must not have another; a second initializer would be a second definition. */
    expect(1710, (i32)(*v17)[2], 3);
    expect(1711, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1810, (i32)(*v18)[2], 3);
    expect(1811, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    expect(1910, (i32)(*v19)[2], 3);
    expect(1911, (i32)(sizeof *v19 / sizeof (*v19)[0]), 3);
    expect(2010, (i32)(*v20)[2], 3);
    expect(2011, (i32)(sizeof *v20 / sizeof (*v20)[0]), 3);
}

/* Sequences 21 to 40 after their first declaration. Each was defined with the bound 3, so each has
   a read and a count. */
static void uses_1_2(void)
{
    expect(2110, (i32)(*v21)[2], 3);
    expect(2111, (i32)(sizeof *v21 / sizeof (*v21)[0]), 3);
    expect(2210, (i32)(*v22)[2], 3);
    expect(2211, (i32)(sizeof *v22 / sizeof (*v22)[0]), 3);
    expect(2310, (i32)(*v23)[2], 3);
    expect(2311, (i32)(sizeof *v23 / sizeof (*v23)[0]), 3);
    expect(2410, (i32)(*v24)[2], 3);
    expect(2411, (i32)(sizeof *v24 / sizeof (*v24)[0]), 3);
    expect(2510, (i32)(*v25)[2], 3);
    expect(2511, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    expect(2610, (i32)(*v26)[2], 3);
    expect(2611, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    expect(2710, (i32)(*v27)[2], 3);
    expect(2711, (i32)(sizeof *v27 / sizeof (*v27)[0]), 3);
    expect(2810, (i32)(*v28)[2], 3);
    expect(2811, (i32)(sizeof *v28 / sizeof (*v28)[0]), 3);
    expect(2910, (i32)(*v29)[2], 3);
    expect(2911, (i32)(sizeof *v29 / sizeof (*v29)[0]), 3);
    expect(3010, (i32)(*v30)[2], 3);
    expect(3011, (i32)(sizeof *v30 / sizeof (*v30)[0]), 3);
    expect(3110, (i32)(*v31)[2], 3);
    expect(3111, (i32)(sizeof *v31 / sizeof (*v31)[0]), 3);
    expect(3210, (i32)(*v32)[2], 3);
    expect(3211, (i32)(sizeof *v32 / sizeof (*v32)[0]), 3);
    expect(3310, (i32)(*v33)[2], 3);
    expect(3311, (i32)(sizeof *v33 / sizeof (*v33)[0]), 3);
    expect(3410, (i32)(*v34)[2], 3);
    expect(3411, (i32)(sizeof *v34 / sizeof (*v34)[0]), 3);
    expect(3510, (i32)(*v35)[2], 3);
    expect(3511, (i32)(sizeof *v35 / sizeof (*v35)[0]), 3);
    expect(3610, (i32)(*v36)[2], 3);
    expect(3611, (i32)(sizeof *v36 / sizeof (*v36)[0]), 3);
    expect(3710, (i32)(*v37)[2], 3);
    expect(3711, (i32)(sizeof *v37 / sizeof (*v37)[0]), 3);
    expect(3810, (i32)(*v38)[2], 3);
    expect(3811, (i32)(sizeof *v38 / sizeof (*v38)[0]), 3);
    expect(3910, (i32)(*v39)[2], 3);
    expect(3911, (i32)(sizeof *v39 / sizeof (*v39)[0]), 3);
    expect(4010, (i32)(*v40)[2], 3);
    expect(4011, (i32)(sizeof *v40 / sizeof (*v40)[0]), 3);
}

/* Sequences 41 to 60 after their first declaration, again all defined with a bound. Sequences 41,
   42, 48 and 49 get both of their later declarations inside one block of uses_2_3. */
static void uses_1_3(void)
{
    expect(4110, (i32)(*v41)[2], 3);
    expect(4111, (i32)(sizeof *v41 / sizeof (*v41)[0]), 3);
    expect(4210, (i32)(*v42)[2], 3);
    expect(4211, (i32)(sizeof *v42 / sizeof (*v42)[0]), 3);
    expect(4310, (i32)(*v43)[2], 3);
    expect(4311, (i32)(sizeof *v43 / sizeof (*v43)[0]), 3);
    expect(4410, (i32)(*v44)[2], 3);
    expect(4411, (i32)(sizeof *v44 / sizeof (*v44)[0]), 3);
    expect(4510, (i32)(*v45)[2], 3);
    expect(4511, (i32)(sizeof *v45 / sizeof (*v45)[0]), 3);
    expect(4610, (i32)(*v46)[2], 3);
    expect(4611, (i32)(sizeof *v46 / sizeof (*v46)[0]), 3);
    expect(4710, (i32)(*v47)[2], 3);
    expect(4711, (i32)(sizeof *v47 / sizeof (*v47)[0]), 3);
    expect(4810, (i32)(*v48)[2], 3);
    expect(4811, (i32)(sizeof *v48 / sizeof (*v48)[0]), 3);
    expect(4910, (i32)(*v49)[2], 3);
    expect(4911, (i32)(sizeof *v49 / sizeof (*v49)[0]), 3);
    expect(5010, (i32)(*v50)[2], 3);
    expect(5011, (i32)(sizeof *v50 / sizeof (*v50)[0]), 3);
    expect(5110, (i32)(*v51)[2], 3);
    expect(5111, (i32)(sizeof *v51 / sizeof (*v51)[0]), 3);
    expect(5210, (i32)(*v52)[2], 3);
    expect(5211, (i32)(sizeof *v52 / sizeof (*v52)[0]), 3);
    expect(5310, (i32)(*v53)[2], 3);
    expect(5311, (i32)(sizeof *v53 / sizeof (*v53)[0]), 3);
    expect(5410, (i32)(*v54)[2], 3);
    expect(5411, (i32)(sizeof *v54 / sizeof (*v54)[0]), 3);
    expect(5510, (i32)(*v55)[2], 3);
    expect(5511, (i32)(sizeof *v55 / sizeof (*v55)[0]), 3);
    expect(5610, (i32)(*v56)[2], 3);
    expect(5611, (i32)(sizeof *v56 / sizeof (*v56)[0]), 3);
    expect(5710, (i32)(*v57)[2], 3);
    expect(5711, (i32)(sizeof *v57 / sizeof (*v57)[0]), 3);
    expect(5810, (i32)(*v58)[2], 3);
    expect(5811, (i32)(sizeof *v58 / sizeof (*v58)[0]), 3);
    expect(5910, (i32)(*v59)[2], 3);
    expect(5911, (i32)(sizeof *v59 / sizeof (*v59)[0]), 3);
    expect(6010, (i32)(*v60)[2], 3);
    expect(6011, (i32)(sizeof *v60 / sizeof (*v60)[0]), 3);
}

/* Sequences 61 to 95 after their first declaration. The function crosses from the sized
   definitions, up to 65, to the unsized ones, from 66, and that is where the counts stop. */
static void uses_1_4(void)
{
    expect(6110, (i32)(*v61)[2], 3);
    expect(6111, (i32)(sizeof *v61 / sizeof (*v61)[0]), 3);
    expect(6210, (i32)(*v62)[2], 3);
    expect(6211, (i32)(sizeof *v62 / sizeof (*v62)[0]), 3);
    expect(6310, (i32)(*v63)[2], 3);
    expect(6311, (i32)(sizeof *v63 / sizeof (*v63)[0]), 3);
    expect(6410, (i32)(*v64)[2], 3);
    expect(6411, (i32)(sizeof *v64 / sizeof (*v64)[0]), 3);
    expect(6510, (i32)(*v65)[2], 3);
    expect(6511, (i32)(sizeof *v65 / sizeof (*v65)[0]), 3);
    /* The unsized definitions have a read but no count. Initializing with &row does not give the
       pointed-to type a length, since char[] and char[3] are merely compatible, so sizeof *v66
       would not be allowed here. The read still works, because an array of unknown length turns
       into a pointer to its first char like any other. */
    expect(6610, (i32)(*v66)[2], 3);
    expect(6710, (i32)(*v67)[2], 3);
    expect(6810, (i32)(*v68)[2], 3);
    expect(6910, (i32)(*v69)[2], 3);
    expect(7010, (i32)(*v70)[2], 3);
    expect(7110, (i32)(*v71)[2], 3);
    expect(7210, (i32)(*v72)[2], 3);
    expect(7310, (i32)(*v73)[2], 3);
    expect(7410, (i32)(*v74)[2], 3);
    expect(7510, (i32)(*v75)[2], 3);
    expect(7610, (i32)(*v76)[2], 3);
    expect(7710, (i32)(*v77)[2], 3);
    expect(7810, (i32)(*v78)[2], 3);
    expect(7910, (i32)(*v79)[2], 3);
    expect(8010, (i32)(*v80)[2], 3);
    expect(8110, (i32)(*v81)[2], 3);
    expect(8210, (i32)(*v82)[2], 3);
    expect(8310, (i32)(*v83)[2], 3);
    expect(8410, (i32)(*v84)[2], 3);
    expect(8510, (i32)(*v85)[2], 3);
    expect(8610, (i32)(*v86)[2], 3);
    expect(8710, (i32)(*v87)[2], 3);
    expect(8810, (i32)(*v88)[2], 3);
    expect(8910, (i32)(*v89)[2], 3);
    expect(9010, (i32)(*v90)[2], 3);
    expect(9110, (i32)(*v91)[2], 3);
    expect(9210, (i32)(*v92)[2], 3);
    expect(9310, (i32)(*v93)[2], 3);
    expect(9410, (i32)(*v94)[2], 3);
    expect(9510, (i32)(*v95)[2], 3);
}

/* Sequences 96 to 114, all defined without a bound, so this function has 19 reads and no counts. */
static void uses_1_5(void)
{
    expect(9610, (i32)(*v96)[2], 3);
    expect(9710, (i32)(*v97)[2], 3);
    expect(9810, (i32)(*v98)[2], 3);
    expect(9910, (i32)(*v99)[2], 3);
    expect(10010, (i32)(*v100)[2], 3);
    expect(10110, (i32)(*v101)[2], 3);
    expect(10210, (i32)(*v102)[2], 3);
    expect(10310, (i32)(*v103)[2], 3);
    expect(10410, (i32)(*v104)[2], 3);
    expect(10510, (i32)(*v105)[2], 3);
    expect(10610, (i32)(*v106)[2], 3);
    expect(10710, (i32)(*v107)[2], 3);
    expect(10810, (i32)(*v108)[2], 3);
    expect(10910, (i32)(*v109)[2], 3);
    expect(11010, (i32)(*v110)[2], 3);
    expect(11110, (i32)(*v111)[2], 3);
    expect(11210, (i32)(*v112)[2], 3);
    expect(11310, (i32)(*v113)[2], 3);
    expect(11410, (i32)(*v114)[2], 3);
}

/* Second round of file-level declarations. From here on the type of each pointer is the composite
   of this form and the earlier one: if either has the bound 3, the result has it. The second forms
   of v38 to v51 and v87 to v100 are block declarations and stand in the uses_2 functions. For v1
   and v2 this is a second tentative definition, which is allowed. */
char (*v1)[3];
char (*v2)[3];
/* The initializer turns the tentative definitions above into the real one. Each v pointer has
   exactly one initialized declaration, and for v3 to v16 it is in this round. */
char (*v3)[3] = &row;
char (*v4)[3] = &row;
char (*v5)[3] = &row;
char (*v6)[3] = &row;
char (*v7)[3] = &row;
char (*v8)[3] = &row;
char (*v9)[3] = &row;
/* These definitions leave out the bound that the tentative ones gave. The composite keeps it, so
   v10 is still char (*)[3] below this line and use 1021 may take its size. */
char (*v10)[] = &row;
char (*v11)[] = &row;
char (*v12)[] = &row;
char (*v13)[] = &row;
char (*v14)[] = &row;
char (*v15)[] = &row;
char (*v16)[] = &row;
/* An unsized extern after a sized definition adds nothing and must take nothing away. A compiler
   that simply took over the latest form would lose the bound here, and use 1721 would no longer
   compile. */
extern char (*v17)[];
extern char (*v18)[];
extern char (*v19)[];
extern char (*v20)[];
extern char (*v21)[];
extern char (*v22)[];
extern char (*v23)[];
extern char (*v24)[3];
extern char (*v25)[3];
extern char (*v26)[3];
extern char (*v27)[3];
extern char (*v28)[3];
extern char (*v29)[3];
extern char (*v30)[3];
/* The same type as in the lines above, reached through the typedef. The compiler has to compare
   the types and not the way they are spelled. */
extern R3 *v31;
extern R3 *v32;
extern R3 *v33;
extern R3 *v34;
extern R3 *v35;
extern R3 *v36;
extern R3 *v37;
/* A declaration without extern or initializer after the definition is a tentative one and refers
   to the object that already exists. It does not set the pointer back to null, which use 5220
   checks by reading row[2] through v52. */
char (*v52)[];
char (*v53)[];
char (*v54)[];
char (*v55)[];
char (*v56)[];
char (*v57)[];
char (*v58)[];
char (*v59)[3];
char (*v60)[3];
char (*v61)[3];
char (*v62)[3];
char (*v63)[3];
char (*v64)[3];
char (*v65)[3];
/* Both forms are unsized so far, so the composite is unsized as well, and uses 6620 to 7220 are
   reads without counts. */
extern char (*v66)[];
extern char (*v67)[];
extern char (*v68)[];
extern char (*v69)[];
extern char (*v70)[];
extern char (*v71)[];
extern char (*v72)[];
/* Here the later declaration supplies the missing bound. From this line on v73 is char (*)[3],
   although its definition says char (*)[], and so use 7321 exists where there was no 7311. */
extern char (*v73)[3];
extern char (*v74)[3];
extern char (*v75)[3];
extern char (*v76)[3];
extern char (*v77)[3];
extern char (*v78)[3];
extern char (*v79)[3];
/* The typedef supplies the bound in the same way, so v80 to v86 can be counted from the second
   position on. */
extern R3 *v80;
extern R3 *v81;
extern R3 *v82;
extern R3 *v83;
extern R3 *v84;
extern R3 *v85;
extern R3 *v86;
/* A tentative form without a bound after an unsized definition leaves v101 to v107 incomplete, in
   contrast to v108 to v114 below, which gain the bound from their tentative forms. */
char (*v101)[];
char (*v102)[];
char (*v103)[];
char (*v104)[];
char (*v105)[];
char (*v106)[];
char (*v107)[];
char (*v108)[3];
char (*v109)[3];
char (*v110)[3];
char (*v111)[3];
char (*v112)[3];
char (*v113)[3];
char (*v114)[3];

/* Stands between the second and the third round, so its uses see the composite of two
   declarations. Sequences 1 to 20 all began with a bound, so each is counted again whatever the
   second form was. */
static void uses_2_1(void)
{
    expect(120, (i32)(*v1)[2], 3);
    expect(121, (i32)(sizeof *v1 / sizeof (*v1)[0]), 3);
    expect(220, (i32)(*v2)[2], 3);
    expect(221, (i32)(sizeof *v2 / sizeof (*v2)[0]), 3);
    expect(320, (i32)(*v3)[2], 3);
    expect(321, (i32)(sizeof *v3 / sizeof (*v3)[0]), 3);
    expect(420, (i32)(*v4)[2], 3);
    expect(421, (i32)(sizeof *v4 / sizeof (*v4)[0]), 3);
    expect(520, (i32)(*v5)[2], 3);
    expect(521, (i32)(sizeof *v5 / sizeof (*v5)[0]), 3);
    expect(620, (i32)(*v6)[2], 3);
    expect(621, (i32)(sizeof *v6 / sizeof (*v6)[0]), 3);
    expect(720, (i32)(*v7)[2], 3);
    expect(721, (i32)(sizeof *v7 / sizeof (*v7)[0]), 3);
    expect(820, (i32)(*v8)[2], 3);
    expect(821, (i32)(sizeof *v8 / sizeof (*v8)[0]), 3);
    expect(920, (i32)(*v9)[2], 3);
    expect(921, (i32)(sizeof *v9 / sizeof (*v9)[0]), 3);
    /* Sequences 10 to 16 were sized first and then defined without a bound. The count in the next
       use still wants 3 / 1 = 3, which shows that the definition did not replace the earlier type. */
    expect(1020, (i32)(*v10)[2], 3);
    expect(1021, (i32)(sizeof *v10 / sizeof (*v10)[0]), 3);
    expect(1120, (i32)(*v11)[2], 3);
    expect(1121, (i32)(sizeof *v11 / sizeof (*v11)[0]), 3);
    expect(1220, (i32)(*v12)[2], 3);
    expect(1221, (i32)(sizeof *v12 / sizeof (*v12)[0]), 3);
    expect(1320, (i32)(*v13)[2], 3);
    expect(1321, (i32)(sizeof *v13 / sizeof (*v13)[0]), 3);
    expect(1420, (i32)(*v14)[2], 3);
    expect(1421, (i32)(sizeof *v14 / sizeof (*v14)[0]), 3);
    expect(1520, (i32)(*v15)[2], 3);
    expect(1521, (i32)(sizeof *v15 / sizeof (*v15)[0]), 3);
    expect(1620, (i32)(*v16)[2], 3);
    expect(1621, (i32)(sizeof *v16 / sizeof (*v16)[0]), 3);
    expect(1720, (i32)(*v17)[2], 3);
    expect(1721, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1820, (i32)(*v18)[2], 3);
    expect(1821, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    expect(1920, (i32)(*v19)[2], 3);
    expect(1921, (i32)(sizeof *v19 / sizeof (*v19)[0]), 3);
    expect(2020, (i32)(*v20)[2], 3);
    expect(2021, (i32)(sizeof *v20 / sizeof (*v20)[0]), 3);
}

/* Sequences 21 to 40 after their second declaration. From 38 on the second declaration is a
   block's extern, so the uses move into a block of their own. */
static void uses_2_2(void)
{
    expect(2120, (i32)(*v21)[2], 3);
    expect(2121, (i32)(sizeof *v21 / sizeof (*v21)[0]), 3);
    expect(2220, (i32)(*v22)[2], 3);
    expect(2221, (i32)(sizeof *v22 / sizeof (*v22)[0]), 3);
    expect(2320, (i32)(*v23)[2], 3);
    expect(2321, (i32)(sizeof *v23 / sizeof (*v23)[0]), 3);
    expect(2420, (i32)(*v24)[2], 3);
    expect(2421, (i32)(sizeof *v24 / sizeof (*v24)[0]), 3);
    expect(2520, (i32)(*v25)[2], 3);
    expect(2521, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    expect(2620, (i32)(*v26)[2], 3);
    expect(2621, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    expect(2720, (i32)(*v27)[2], 3);
    expect(2721, (i32)(sizeof *v27 / sizeof (*v27)[0]), 3);
    expect(2820, (i32)(*v28)[2], 3);
    expect(2821, (i32)(sizeof *v28 / sizeof (*v28)[0]), 3);
    expect(2920, (i32)(*v29)[2], 3);
    expect(2921, (i32)(sizeof *v29 / sizeof (*v29)[0]), 3);
    expect(3020, (i32)(*v30)[2], 3);
    expect(3021, (i32)(sizeof *v30 / sizeof (*v30)[0]), 3);
    expect(3120, (i32)(*v31)[2], 3);
    expect(3121, (i32)(sizeof *v31 / sizeof (*v31)[0]), 3);
    expect(3220, (i32)(*v32)[2], 3);
    expect(3221, (i32)(sizeof *v32 / sizeof (*v32)[0]), 3);
    expect(3320, (i32)(*v33)[2], 3);
    expect(3321, (i32)(sizeof *v33 / sizeof (*v33)[0]), 3);
    expect(3420, (i32)(*v34)[2], 3);
    expect(3421, (i32)(sizeof *v34 / sizeof (*v34)[0]), 3);
    expect(3520, (i32)(*v35)[2], 3);
    expect(3521, (i32)(sizeof *v35 / sizeof (*v35)[0]), 3);
    expect(3620, (i32)(*v36)[2], 3);
    expect(3621, (i32)(sizeof *v36 / sizeof (*v36)[0]), 3);
    expect(3720, (i32)(*v37)[2], 3);
    expect(3721, (i32)(sizeof *v37 / sizeof (*v37)[0]), 3);
    {
        /* The block declaration names the same object as the file-level v38, and since that one is
           visible here, its bound joins the composite: inside the block v38 is char (*)[3] even
           though this line gives no bound. The braces end the declaration's scope, so that it does
           not reach the uses that follow. */
        extern char (*v38)[];
        /* The result is kept in a local, named after its use number, and checked after the
           declarations. This lets a use stand between two declarations of one block without a
           statement among them, which C89 does not allow. */
        i32 w3820 = (i32)(*v38)[2];
        i32 w3821 = (i32)(sizeof *v38 / sizeof (*v38)[0]);
        expect(3820, w3820, 3);
        expect(3821, w3821, 3);
    }
    {
        extern char (*v39)[];
        i32 w3920 = (i32)(*v39)[2];
        i32 w3921 = (i32)(sizeof *v39 / sizeof (*v39)[0]);
        expect(3920, w3920, 3);
        expect(3921, w3921, 3);
    }
    {
        extern char (*v40)[];
        i32 w4020 = (i32)(*v40)[2];
        i32 w4021 = (i32)(sizeof *v40 / sizeof (*v40)[0]);
        expect(4020, w4020, 3);
        expect(4021, w4021, 3);
    }
}

/* Sequences 41 to 56 after their second declaration. Where both later declarations are block ones,
   the block also holds the uses for the third position, so their numbers end in 30 and 31 and are
   not found in the uses_3 functions. */
static void uses_2_3(void)
{
    {
        extern char (*v41)[];
        i32 w4120 = (i32)(*v41)[2];
        i32 w4121 = (i32)(sizeof *v41 / sizeof (*v41)[0]);
        /* An identifier with linkage may be declared twice in the same block. The visible earlier
           declaration is now the one a few lines up, with its composite type, so the bound has to
           pass from the file level through two unsized forms to reach w4131. */
        extern char (*v41)[];
        i32 w4130 = (i32)(*v41)[2];
        i32 w4131 = (i32)(sizeof *v41 / sizeof (*v41)[0]);
        expect(4120, w4120, 3);
        expect(4121, w4121, 3);
        expect(4130, w4130, 3);
        expect(4131, w4131, 3);
    }
    {
        extern char (*v42)[];
        i32 w4220 = (i32)(*v42)[2];
        i32 w4221 = (i32)(sizeof *v42 / sizeof (*v42)[0]);
        /* The bound is already known from the definition; naming it again must agree with it and
           changes nothing, so w4221 and w4231 want the same 3. */
        extern char (*v42)[3];
        i32 w4230 = (i32)(*v42)[2];
        i32 w4231 = (i32)(sizeof *v42 / sizeof (*v42)[0]);
        expect(4220, w4220, 3);
        expect(4221, w4221, 3);
        expect(4230, w4230, 3);
        expect(4231, w4231, 3);
    }
    {
        extern char (*v43)[];
        i32 w4320 = (i32)(*v43)[2];
        i32 w4321 = (i32)(sizeof *v43 / sizeof (*v43)[0]);
        expect(4320, w4320, 3);
        expect(4321, w4321, 3);
    }
    {
        extern char (*v44)[];
        i32 w4420 = (i32)(*v44)[2];
        i32 w4421 = (i32)(sizeof *v44 / sizeof (*v44)[0]);
        expect(4420, w4420, 3);
        expect(4421, w4421, 3);
    }
    {
        /* Here the block repeats the bound of the definition. The third declaration of v45 follows
           at file level, after this function, so just the second position is used here. */
        extern char (*v45)[3];
        i32 w4520 = (i32)(*v45)[2];
        i32 w4521 = (i32)(sizeof *v45 / sizeof (*v45)[0]);
        expect(4520, w4520, 3);
        expect(4521, w4521, 3);
    }
    {
        extern char (*v46)[3];
        i32 w4620 = (i32)(*v46)[2];
        i32 w4621 = (i32)(sizeof *v46 / sizeof (*v46)[0]);
        expect(4620, w4620, 3);
        expect(4621, w4621, 3);
    }
    {
        extern char (*v47)[3];
        i32 w4720 = (i32)(*v47)[2];
        i32 w4721 = (i32)(sizeof *v47 / sizeof (*v47)[0]);
        expect(4720, w4720, 3);
        expect(4721, w4721, 3);
    }
    {
        extern char (*v48)[3];
        i32 w4820 = (i32)(*v48)[2];
        i32 w4821 = (i32)(sizeof *v48 / sizeof (*v48)[0]);
        /* An unsized form after a sized one in the same block. The count in w4831 must still be 3,
           from the definition and from the block's own first form. */
        extern char (*v48)[];
        i32 w4830 = (i32)(*v48)[2];
        i32 w4831 = (i32)(sizeof *v48 / sizeof (*v48)[0]);
        expect(4820, w4820, 3);
        expect(4821, w4821, 3);
        expect(4830, w4830, 3);
        expect(4831, w4831, 3);
    }
    {
        extern char (*v49)[3];
        i32 w4920 = (i32)(*v49)[2];
        i32 w4921 = (i32)(sizeof *v49 / sizeof (*v49)[0]);
        extern char (*v49)[3];
        i32 w4930 = (i32)(*v49)[2];
        i32 w4931 = (i32)(sizeof *v49 / sizeof (*v49)[0]);
        expect(4920, w4920, 3);
        expect(4921, w4921, 3);
        expect(4930, w4930, 3);
        expect(4931, w4931, 3);
    }
    {
        extern char (*v50)[3];
        i32 w5020 = (i32)(*v50)[2];
        i32 w5021 = (i32)(sizeof *v50 / sizeof (*v50)[0]);
        expect(5020, w5020, 3);
        expect(5021, w5021, 3);
    }
    {
        extern char (*v51)[3];
        i32 w5120 = (i32)(*v51)[2];
        i32 w5121 = (i32)(sizeof *v51 / sizeof (*v51)[0]);
        expect(5120, w5120, 3);
        expect(5121, w5121, 3);
    }
    /* Back to sequences whose second declaration is at file level: tentative and unsized after a
       sized definition, so both the read and the count apply. */
    expect(5220, (i32)(*v52)[2], 3);
    expect(5221, (i32)(sizeof *v52 / sizeof (*v52)[0]), 3);
    expect(5320, (i32)(*v53)[2], 3);
    expect(5321, (i32)(sizeof *v53 / sizeof (*v53)[0]), 3);
    expect(5420, (i32)(*v54)[2], 3);
    expect(5421, (i32)(sizeof *v54 / sizeof (*v54)[0]), 3);
    expect(5520, (i32)(*v55)[2], 3);
    expect(5521, (i32)(sizeof *v55 / sizeof (*v55)[0]), 3);
    expect(5620, (i32)(*v56)[2], 3);
    expect(5621, (i32)(sizeof *v56 / sizeof (*v56)[0]), 3);
}

/* Sequences 57 to 80 after their second declaration. Up to 65 the bound comes from the definition;
   from 66 to 72 there is none; from 73 it comes from the second declaration. The count for
   sequence 80 is the first use of the next function. */
static void uses_2_4(void)
{
    expect(5720, (i32)(*v57)[2], 3);
    expect(5721, (i32)(sizeof *v57 / sizeof (*v57)[0]), 3);
    expect(5820, (i32)(*v58)[2], 3);
    expect(5821, (i32)(sizeof *v58 / sizeof (*v58)[0]), 3);
    expect(5920, (i32)(*v59)[2], 3);
    expect(5921, (i32)(sizeof *v59 / sizeof (*v59)[0]), 3);
    expect(6020, (i32)(*v60)[2], 3);
    expect(6021, (i32)(sizeof *v60 / sizeof (*v60)[0]), 3);
    expect(6120, (i32)(*v61)[2], 3);
    expect(6121, (i32)(sizeof *v61 / sizeof (*v61)[0]), 3);
    expect(6220, (i32)(*v62)[2], 3);
    expect(6221, (i32)(sizeof *v62 / sizeof (*v62)[0]), 3);
    expect(6320, (i32)(*v63)[2], 3);
    expect(6321, (i32)(sizeof *v63 / sizeof (*v63)[0]), 3);
    expect(6420, (i32)(*v64)[2], 3);
    expect(6421, (i32)(sizeof *v64 / sizeof (*v64)[0]), 3);
    expect(6520, (i32)(*v65)[2], 3);
    expect(6521, (i32)(sizeof *v65 / sizeof (*v65)[0]), 3);
    /* Definition and redeclaration are both unsized for sequences 66 to 72, so a count such as
       6621 must not be added here: it would apply sizeof to an incomplete type. */
    expect(6620, (i32)(*v66)[2], 3);
    expect(6720, (i32)(*v67)[2], 3);
    expect(6820, (i32)(*v68)[2], 3);
    expect(6920, (i32)(*v69)[2], 3);
    expect(7020, (i32)(*v70)[2], 3);
    expect(7120, (i32)(*v71)[2], 3);
    expect(7220, (i32)(*v72)[2], 3);
    /* The first count for a pointer that was defined without a bound. Use 7310 was a read alone;
       after the sized extern the pair 7320 and 7321 is possible. */
    expect(7320, (i32)(*v73)[2], 3);
    expect(7321, (i32)(sizeof *v73 / sizeof (*v73)[0]), 3);
    expect(7420, (i32)(*v74)[2], 3);
    expect(7421, (i32)(sizeof *v74 / sizeof (*v74)[0]), 3);
    expect(7520, (i32)(*v75)[2], 3);
    expect(7521, (i32)(sizeof *v75 / sizeof (*v75)[0]), 3);
    expect(7620, (i32)(*v76)[2], 3);
    expect(7621, (i32)(sizeof *v76 / sizeof (*v76)[0]), 3);
    expect(7720, (i32)(*v77)[2], 3);
    expect(7721, (i32)(sizeof *v77 / sizeof (*v77)[0]), 3);
    expect(7820, (i32)(*v78)[2], 3);
    expect(7821, (i32)(sizeof *v78 / sizeof (*v78)[0]), 3);
    expect(7920, (i32)(*v79)[2], 3);
    expect(7921, (i32)(sizeof *v79 / sizeof (*v79)[0]), 3);
    expect(8020, (i32)(*v80)[2], 3);
}

/* Begins with the count that belongs to read 8020 in the function before, then goes on to sequence
   99. From 87 on the definitions are unsized and the second declarations are in blocks, so a count
   depends on the block giving the bound. */
static void uses_2_5(void)
{
    expect(8021, (i32)(sizeof *v80 / sizeof (*v80)[0]), 3);
    expect(8120, (i32)(*v81)[2], 3);
    expect(8121, (i32)(sizeof *v81 / sizeof (*v81)[0]), 3);
    expect(8220, (i32)(*v82)[2], 3);
    expect(8221, (i32)(sizeof *v82 / sizeof (*v82)[0]), 3);
    expect(8320, (i32)(*v83)[2], 3);
    expect(8321, (i32)(sizeof *v83 / sizeof (*v83)[0]), 3);
    expect(8420, (i32)(*v84)[2], 3);
    expect(8421, (i32)(sizeof *v84 / sizeof (*v84)[0]), 3);
    expect(8520, (i32)(*v85)[2], 3);
    expect(8521, (i32)(sizeof *v85 / sizeof (*v85)[0]), 3);
    expect(8620, (i32)(*v86)[2], 3);
    expect(8621, (i32)(sizeof *v86 / sizeof (*v86)[0]), 3);
    {
        /* Neither the definition nor this block gives a bound, so v87 stays incomplete here and
           has a read without a count. */
        extern char (*v87)[];
        i32 w8720 = (i32)(*v87)[2];
        expect(8720, w8720, 3);
    }
    {
        extern char (*v88)[];
        i32 w8820 = (i32)(*v88)[2];
        expect(8820, w8820, 3);
    }
    {
        extern char (*v89)[];
        i32 w8920 = (i32)(*v89)[2];
        expect(8920, w8920, 3);
    }
    {
        extern char (*v90)[];
        i32 w9020 = (i32)(*v90)[2];
        /* Two unsized block forms on top of an unsized definition: no declaration of v90 gives a
           bound, so it is read at all three positions and not counted at any. */
        extern char (*v90)[];
        i32 w9030 = (i32)(*v90)[2];
        expect(9020, w9020, 3);
        expect(9030, w9030, 3);
    }
    {
        extern char (*v91)[];
        i32 w9120 = (i32)(*v91)[2];
        /* The bound arrives with this line. Before it v91 is incomplete, so there is a w9120 but
           no w9121; after it the type is char (*)[3] and w9131 can take the size. The order of
           these lines is therefore part of the check. */
        extern char (*v91)[3];
        i32 w9130 = (i32)(*v91)[2];
        i32 w9131 = (i32)(sizeof *v91 / sizeof (*v91)[0]);
        expect(9120, w9120, 3);
        expect(9130, w9130, 3);
        expect(9131, w9131, 3);
    }
    {
        extern char (*v92)[];
        i32 w9220 = (i32)(*v92)[2];
        expect(9220, w9220, 3);
    }
    {
        extern char (*v93)[];
        i32 w9320 = (i32)(*v93)[2];
        expect(9320, w9320, 3);
    }
    {
        /* The block supplies a bound that the file-level definition lacks, so the count is valid
           inside these braces. It does not outlast them: use 9430 in uses_3_5 has no count beside
           it. */
        extern char (*v94)[3];
        i32 w9420 = (i32)(*v94)[2];
        i32 w9421 = (i32)(sizeof *v94 / sizeof (*v94)[0]);
        expect(9420, w9420, 3);
        expect(9421, w9421, 3);
    }
    {
        extern char (*v95)[3];
        i32 w9520 = (i32)(*v95)[2];
        i32 w9521 = (i32)(sizeof *v95 / sizeof (*v95)[0]);
        expect(9520, w9520, 3);
        expect(9521, w9521, 3);
    }
    {
        extern char (*v96)[3];
        i32 w9620 = (i32)(*v96)[2];
        i32 w9621 = (i32)(sizeof *v96 / sizeof (*v96)[0]);
        expect(9620, w9620, 3);
        expect(9621, w9621, 3);
    }
    {
        extern char (*v97)[3];
        i32 w9720 = (i32)(*v97)[2];
        i32 w9721 = (i32)(sizeof *v97 / sizeof (*v97)[0]);
        /* The file-level type has no bound, so the 3 in w9731 can come just from the sized
           declaration above in this block. This separates it from v48, where the definition would
           supply it as well. */
        extern char (*v97)[];
        i32 w9730 = (i32)(*v97)[2];
        i32 w9731 = (i32)(sizeof *v97 / sizeof (*v97)[0]);
        expect(9720, w9720, 3);
        expect(9721, w9721, 3);
        expect(9730, w9730, 3);
        expect(9731, w9731, 3);
    }
    {
        extern char (*v98)[3];
        i32 w9820 = (i32)(*v98)[2];
        i32 w9821 = (i32)(sizeof *v98 / sizeof (*v98)[0]);
        /* Repeats the sized form. The unsized definition takes no part in the length, and both
           counts rest on this block's own declarations. */
        extern char (*v98)[3];
        i32 w9830 = (i32)(*v98)[2];
        i32 w9831 = (i32)(sizeof *v98 / sizeof (*v98)[0]);
        expect(9820, w9820, 3);
        expect(9821, w9821, 3);
        expect(9830, w9830, 3);
        expect(9831, w9831, 3);
    }
    {
        extern char (*v99)[3];
        i32 w9920 = (i32)(*v99)[2];
        i32 w9921 = (i32)(sizeof *v99 / sizeof (*v99)[0]);
        expect(9920, w9920, 3);
        expect(9921, w9921, 3);
    }
}

/* Sequences 100 to 114 after their second declaration: one block form, then the tentative forms,
   of which 101 to 107 are unsized and 108 to 114 sized. */
static void uses_2_6(void)
{
    {
        extern char (*v100)[3];
        i32 w10020 = (i32)(*v100)[2];
        i32 w10021 = (i32)(sizeof *v100 / sizeof (*v100)[0]);
        expect(10020, w10020, 3);
        expect(10021, w10021, 3);
    }
    expect(10120, (i32)(*v101)[2], 3);
    expect(10220, (i32)(*v102)[2], 3);
    expect(10320, (i32)(*v103)[2], 3);
    expect(10420, (i32)(*v104)[2], 3);
    expect(10520, (i32)(*v105)[2], 3);
    expect(10620, (i32)(*v106)[2], 3);
    expect(10720, (i32)(*v107)[2], 3);
    expect(10820, (i32)(*v108)[2], 3);
    /* The tentative form gave v108 its bound, so counts begin here, while v101 to v107 just above
       are read without one. */
    expect(10821, (i32)(sizeof *v108 / sizeof (*v108)[0]), 3);
    expect(10920, (i32)(*v109)[2], 3);
    expect(10921, (i32)(sizeof *v109 / sizeof (*v109)[0]), 3);
    expect(11020, (i32)(*v110)[2], 3);
    expect(11021, (i32)(sizeof *v110 / sizeof (*v110)[0]), 3);
    expect(11120, (i32)(*v111)[2], 3);
    expect(11121, (i32)(sizeof *v111 / sizeof (*v111)[0]), 3);
    expect(11220, (i32)(*v112)[2], 3);
    expect(11221, (i32)(sizeof *v112 / sizeof (*v112)[0]), 3);
    expect(11320, (i32)(*v113)[2], 3);
    expect(11321, (i32)(sizeof *v113 / sizeof (*v113)[0]), 3);
    expect(11420, (i32)(*v114)[2], 3);
    expect(11421, (i32)(sizeof *v114 / sizeof (*v114)[0]), 3);
}

/* Third round of file-level declarations. Sequences that end in a block's extern have no line
   here, for example v6 and v7, v13 and v14. For v1 and v2 this is the place where the object gets
   its value, after two tentative definitions. */
char (*v1)[3] = &row;
/* Defined without a bound after two sized tentative forms. The composite keeps the 3, which use
   231 counts. */
char (*v2)[] = &row;
extern char (*v3)[];
extern char (*v4)[3];
extern R3 *v5;
char (*v8)[];
char (*v9)[3];
extern char (*v10)[];
extern char (*v11)[3];
extern R3 *v12;
char (*v15)[];
char (*v16)[3];
extern char (*v17)[];
extern char (*v18)[3];
extern R3 *v19;
char (*v22)[];
char (*v23)[3];
extern char (*v24)[];
extern char (*v25)[3];
extern R3 *v26;
char (*v29)[];
char (*v30)[3];
extern char (*v31)[];
extern char (*v32)[3];
extern R3 *v33;
char (*v36)[];
char (*v37)[3];
/* The previous declaration visible at file level is the sized definition of v38, as the one in
   uses_2_2 ended with its block. The result is char (*)[3] from the definition alone. */
extern char (*v38)[];
extern char (*v39)[3];
extern R3 *v40;
char (*v43)[];
char (*v44)[3];
extern char (*v45)[];
extern char (*v46)[3];
extern R3 *v47;
char (*v50)[];
char (*v51)[3];
extern char (*v52)[];
extern char (*v53)[3];
extern R3 *v54;
char (*v57)[];
char (*v58)[3];
extern char (*v59)[];
extern char (*v60)[3];
extern R3 *v61;
char (*v64)[];
char (*v65)[3];
extern char (*v66)[];
extern char (*v67)[3];
extern R3 *v68;
char (*v71)[];
char (*v72)[3];
/* The definition of v73 is unsized and so is this line; the bound comes from the declaration
   between them. The composite has to build up over all three forms, which use 7331 checks. */
extern char (*v73)[];
extern char (*v74)[3];
extern R3 *v75;
char (*v78)[];
char (*v79)[3];
extern char (*v80)[];
extern char (*v81)[3];
extern R3 *v82;
char (*v85)[];
char (*v86)[3];
extern char (*v87)[];
/* The first bound in sequence 88, whose definition and block form were both unsized. From this
   line v88 can be counted, hence use 8831. */
extern char (*v88)[3];
extern R3 *v89;
char (*v92)[];
char (*v93)[3];
/* The sized declaration of v94 was inside a block and is out of scope here. The composite is
   formed from the visible file-level definition, char (*)[], and this line, so v94 stays
   incomplete; v99 is in the same position. */
extern char (*v94)[];
extern char (*v95)[3];
extern R3 *v96;
char (*v99)[];
char (*v100)[3];
extern char (*v101)[];
extern char (*v102)[3];
extern R3 *v103;
char (*v106)[];
char (*v107)[3];
extern char (*v108)[];
extern char (*v109)[3];
extern R3 *v110;
char (*v113)[];
char (*v114)[3];

/* Stands after the third round, so file-level sequences are used with their final type. Where the
   third form is a block's extern, the declaration is made here, next to its uses. This function
   takes sequences 1 to 20. */
static void uses_3_1(void)
{
    expect(130, (i32)(*v1)[2], 3);
    expect(131, (i32)(sizeof *v1 / sizeof (*v1)[0]), 3);
    expect(230, (i32)(*v2)[2], 3);
    expect(231, (i32)(sizeof *v2 / sizeof (*v2)[0]), 3);
    expect(330, (i32)(*v3)[2], 3);
    expect(331, (i32)(sizeof *v3 / sizeof (*v3)[0]), 3);
    expect(430, (i32)(*v4)[2], 3);
    expect(431, (i32)(sizeof *v4 / sizeof (*v4)[0]), 3);
    expect(530, (i32)(*v5)[2], 3);
    expect(531, (i32)(sizeof *v5 / sizeof (*v5)[0]), 3);
    {
        /* The third declaration of v6, made in a block. The visible file-level type is already
           char (*)[3] from two sized forms, so the unsized form here leaves w631 at 3. */
        extern char (*v6)[];
        i32 w630 = (i32)(*v6)[2];
        i32 w631 = (i32)(sizeof *v6 / sizeof (*v6)[0]);
        expect(630, w630, 3);
        expect(631, w631, 3);
    }
    {
        extern char (*v7)[3];
        i32 w730 = (i32)(*v7)[2];
        i32 w731 = (i32)(sizeof *v7 / sizeof (*v7)[0]);
        expect(730, w730, 3);
        expect(731, w731, 3);
    }
    expect(830, (i32)(*v8)[2], 3);
    expect(831, (i32)(sizeof *v8 / sizeof (*v8)[0]), 3);
    expect(930, (i32)(*v9)[2], 3);
    expect(931, (i32)(sizeof *v9 / sizeof (*v9)[0]), 3);
    expect(1030, (i32)(*v10)[2], 3);
    expect(1031, (i32)(sizeof *v10 / sizeof (*v10)[0]), 3);
    expect(1130, (i32)(*v11)[2], 3);
    expect(1131, (i32)(sizeof *v11 / sizeof (*v11)[0]), 3);
    expect(1230, (i32)(*v12)[2], 3);
    expect(1231, (i32)(sizeof *v12 / sizeof (*v12)[0]), 3);
    {
        /* Here the visible type is itself a composite: a sized tentative form and then an unsized
           definition. The block must take over that result and not the form written at the
           definition, or w1331 would have no size. */
        extern char (*v13)[];
        i32 w1330 = (i32)(*v13)[2];
        i32 w1331 = (i32)(sizeof *v13 / sizeof (*v13)[0]);
        expect(1330, w1330, 3);
        expect(1331, w1331, 3);
    }
    {
        extern char (*v14)[3];
        i32 w1430 = (i32)(*v14)[2];
        i32 w1431 = (i32)(sizeof *v14 / sizeof (*v14)[0]);
        expect(1430, w1430, 3);
        expect(1431, w1431, 3);
    }
    expect(1530, (i32)(*v15)[2], 3);
    expect(1531, (i32)(sizeof *v15 / sizeof (*v15)[0]), 3);
    expect(1630, (i32)(*v16)[2], 3);
    expect(1631, (i32)(sizeof *v16 / sizeof (*v16)[0]), 3);
    expect(1730, (i32)(*v17)[2], 3);
    expect(1731, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1830, (i32)(*v18)[2], 3);
    expect(1831, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    expect(1930, (i32)(*v19)[2], 3);
    expect(1931, (i32)(sizeof *v19 / sizeof (*v19)[0]), 3);
    {
        extern char (*v20)[];
        i32 w2030 = (i32)(*v20)[2];
        i32 w2031 = (i32)(sizeof *v20 / sizeof (*v20)[0]);
        expect(2030, w2030, 3);
        expect(2031, w2031, 3);
    }
}

/* Sequences 21 to 40 after their third declaration. All were defined with a bound, so each has
   both a read and a count, whatever the two later forms leave out. */
static void uses_3_2(void)
{
    {
        extern char (*v21)[3];
        i32 w2130 = (i32)(*v21)[2];
        i32 w2131 = (i32)(sizeof *v21 / sizeof (*v21)[0]);
        expect(2130, w2130, 3);
        expect(2131, w2131, 3);
    }
    expect(2230, (i32)(*v22)[2], 3);
    expect(2231, (i32)(sizeof *v22 / sizeof (*v22)[0]), 3);
    expect(2330, (i32)(*v23)[2], 3);
    expect(2331, (i32)(sizeof *v23 / sizeof (*v23)[0]), 3);
    expect(2430, (i32)(*v24)[2], 3);
    expect(2431, (i32)(sizeof *v24 / sizeof (*v24)[0]), 3);
    expect(2530, (i32)(*v25)[2], 3);
    expect(2531, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    expect(2630, (i32)(*v26)[2], 3);
    expect(2631, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    {
        extern char (*v27)[];
        i32 w2730 = (i32)(*v27)[2];
        i32 w2731 = (i32)(sizeof *v27 / sizeof (*v27)[0]);
        expect(2730, w2730, 3);
        expect(2731, w2731, 3);
    }
    {
        extern char (*v28)[3];
        i32 w2830 = (i32)(*v28)[2];
        i32 w2831 = (i32)(sizeof *v28 / sizeof (*v28)[0]);
        expect(2830, w2830, 3);
        expect(2831, w2831, 3);
    }
    expect(2930, (i32)(*v29)[2], 3);
    expect(2931, (i32)(sizeof *v29 / sizeof (*v29)[0]), 3);
    expect(3030, (i32)(*v30)[2], 3);
    expect(3031, (i32)(sizeof *v30 / sizeof (*v30)[0]), 3);
    expect(3130, (i32)(*v31)[2], 3);
    expect(3131, (i32)(sizeof *v31 / sizeof (*v31)[0]), 3);
    expect(3230, (i32)(*v32)[2], 3);
    expect(3231, (i32)(sizeof *v32 / sizeof (*v32)[0]), 3);
    expect(3330, (i32)(*v33)[2], 3);
    expect(3331, (i32)(sizeof *v33 / sizeof (*v33)[0]), 3);
    {
        extern char (*v34)[];
        i32 w3430 = (i32)(*v34)[2];
        i32 w3431 = (i32)(sizeof *v34 / sizeof (*v34)[0]);
        expect(3430, w3430, 3);
        expect(3431, w3431, 3);
    }
    {
        extern char (*v35)[3];
        i32 w3530 = (i32)(*v35)[2];
        i32 w3531 = (i32)(sizeof *v35 / sizeof (*v35)[0]);
        expect(3530, w3530, 3);
        expect(3531, w3531, 3);
    }
    expect(3630, (i32)(*v36)[2], 3);
    expect(3631, (i32)(sizeof *v36 / sizeof (*v36)[0]), 3);
    expect(3730, (i32)(*v37)[2], 3);
    expect(3731, (i32)(sizeof *v37 / sizeof (*v37)[0]), 3);
    expect(3830, (i32)(*v38)[2], 3);
    expect(3831, (i32)(sizeof *v38 / sizeof (*v38)[0]), 3);
    expect(3930, (i32)(*v39)[2], 3);
    expect(3931, (i32)(sizeof *v39 / sizeof (*v39)[0]), 3);
    expect(4030, (i32)(*v40)[2], 3);
    expect(4031, (i32)(sizeof *v40 / sizeof (*v40)[0]), 3);
}

/* Sequences 43 to 64 after their third declaration. Numbers 48 and 49, like 41 and 42, are not
   repeated, since uses_2_3 has already checked their third position inside the blocks. */
static void uses_3_3(void)
{
    expect(4330, (i32)(*v43)[2], 3);
    expect(4331, (i32)(sizeof *v43 / sizeof (*v43)[0]), 3);
    expect(4430, (i32)(*v44)[2], 3);
    expect(4431, (i32)(sizeof *v44 / sizeof (*v44)[0]), 3);
    expect(4530, (i32)(*v45)[2], 3);
    expect(4531, (i32)(sizeof *v45 / sizeof (*v45)[0]), 3);
    expect(4630, (i32)(*v46)[2], 3);
    expect(4631, (i32)(sizeof *v46 / sizeof (*v46)[0]), 3);
    expect(4730, (i32)(*v47)[2], 3);
    expect(4731, (i32)(sizeof *v47 / sizeof (*v47)[0]), 3);
    expect(5030, (i32)(*v50)[2], 3);
    expect(5031, (i32)(sizeof *v50 / sizeof (*v50)[0]), 3);
    expect(5130, (i32)(*v51)[2], 3);
    expect(5131, (i32)(sizeof *v51 / sizeof (*v51)[0]), 3);
    expect(5230, (i32)(*v52)[2], 3);
    expect(5231, (i32)(sizeof *v52 / sizeof (*v52)[0]), 3);
    expect(5330, (i32)(*v53)[2], 3);
    expect(5331, (i32)(sizeof *v53 / sizeof (*v53)[0]), 3);
    expect(5430, (i32)(*v54)[2], 3);
    expect(5431, (i32)(sizeof *v54 / sizeof (*v54)[0]), 3);
    {
        /* After a sized definition and an unsized tentative form, this is the second form of v55
           without a bound. The 3 in w5531 has to come from the definition through both. */
        extern char (*v55)[];
        i32 w5530 = (i32)(*v55)[2];
        i32 w5531 = (i32)(sizeof *v55 / sizeof (*v55)[0]);
        expect(5530, w5530, 3);
        expect(5531, w5531, 3);
    }
    {
        extern char (*v56)[3];
        i32 w5630 = (i32)(*v56)[2];
        i32 w5631 = (i32)(sizeof *v56 / sizeof (*v56)[0]);
        expect(5630, w5630, 3);
        expect(5631, w5631, 3);
    }
    expect(5730, (i32)(*v57)[2], 3);
    expect(5731, (i32)(sizeof *v57 / sizeof (*v57)[0]), 3);
    expect(5830, (i32)(*v58)[2], 3);
    expect(5831, (i32)(sizeof *v58 / sizeof (*v58)[0]), 3);
    expect(5930, (i32)(*v59)[2], 3);
    expect(5931, (i32)(sizeof *v59 / sizeof (*v59)[0]), 3);
    expect(6030, (i32)(*v60)[2], 3);
    expect(6031, (i32)(sizeof *v60 / sizeof (*v60)[0]), 3);
    expect(6130, (i32)(*v61)[2], 3);
    expect(6131, (i32)(sizeof *v61 / sizeof (*v61)[0]), 3);
    {
        extern char (*v62)[];
        i32 w6230 = (i32)(*v62)[2];
        i32 w6231 = (i32)(sizeof *v62 / sizeof (*v62)[0]);
        expect(6230, w6230, 3);
        expect(6231, w6231, 3);
    }
    {
        extern char (*v63)[3];
        i32 w6330 = (i32)(*v63)[2];
        i32 w6331 = (i32)(sizeof *v63 / sizeof (*v63)[0]);
        expect(6330, w6330, 3);
        expect(6331, w6331, 3);
    }
    expect(6430, (i32)(*v64)[2], 3);
    expect(6431, (i32)(sizeof *v64 / sizeof (*v64)[0]), 3);
}

/* Sequences 65 to 86 after their third declaration, ending with the read for 86; its count opens
   the next function. From 66 on the definition is unsized, so a count stands where a later visible
   declaration has given the bound. */
static void uses_3_4(void)
{
    expect(6530, (i32)(*v65)[2], 3);
    expect(6531, (i32)(sizeof *v65 / sizeof (*v65)[0]), 3);
    /* Three unsized forms leave v66 incomplete to the end, so this read stands alone. Its
       neighbours v67 and v68 were given the bound by their third declarations and are counted. */
    expect(6630, (i32)(*v66)[2], 3);
    expect(6730, (i32)(*v67)[2], 3);
    expect(6731, (i32)(sizeof *v67 / sizeof (*v67)[0]), 3);
    expect(6830, (i32)(*v68)[2], 3);
    expect(6831, (i32)(sizeof *v68 / sizeof (*v68)[0]), 3);
    {
        /* No declaration of v69 has a bound, so there is a w6930 but no w6931. */
        extern char (*v69)[];
        i32 w6930 = (i32)(*v69)[2];
        expect(6930, w6930, 3);
    }
    {
        /* This is the first bound for v70, and it holds to the end of this block. At file level
           v70 remains a pointer to an array of unknown length, so the count must stay inside the
           braces. */
        extern char (*v70)[3];
        i32 w7030 = (i32)(*v70)[2];
        i32 w7031 = (i32)(sizeof *v70 / sizeof (*v70)[0]);
        expect(7030, w7030, 3);
        expect(7031, w7031, 3);
    }
    expect(7130, (i32)(*v71)[2], 3);
    expect(7230, (i32)(*v72)[2], 3);
    expect(7231, (i32)(sizeof *v72 / sizeof (*v72)[0]), 3);
    expect(7330, (i32)(*v73)[2], 3);
    expect(7331, (i32)(sizeof *v73 / sizeof (*v73)[0]), 3);
    expect(7430, (i32)(*v74)[2], 3);
    expect(7431, (i32)(sizeof *v74 / sizeof (*v74)[0]), 3);
    expect(7530, (i32)(*v75)[2], 3);
    expect(7531, (i32)(sizeof *v75 / sizeof (*v75)[0]), 3);
    {
        /* The definition of v76 is unsized, as is this form; the bound comes from the file-level
           extern in the second round, which is still in scope. */
        extern char (*v76)[];
        i32 w7630 = (i32)(*v76)[2];
        i32 w7631 = (i32)(sizeof *v76 / sizeof (*v76)[0]);
        expect(7630, w7630, 3);
        expect(7631, w7631, 3);
    }
    {
        extern char (*v77)[3];
        i32 w7730 = (i32)(*v77)[2];
        i32 w7731 = (i32)(sizeof *v77 / sizeof (*v77)[0]);
        expect(7730, w7730, 3);
        expect(7731, w7731, 3);
    }
    expect(7830, (i32)(*v78)[2], 3);
    expect(7831, (i32)(sizeof *v78 / sizeof (*v78)[0]), 3);
    expect(7930, (i32)(*v79)[2], 3);
    expect(7931, (i32)(sizeof *v79 / sizeof (*v79)[0]), 3);
    expect(8030, (i32)(*v80)[2], 3);
    expect(8031, (i32)(sizeof *v80 / sizeof (*v80)[0]), 3);
    expect(8130, (i32)(*v81)[2], 3);
    expect(8131, (i32)(sizeof *v81 / sizeof (*v81)[0]), 3);
    expect(8230, (i32)(*v82)[2], 3);
    expect(8231, (i32)(sizeof *v82 / sizeof (*v82)[0]), 3);
    {
        extern char (*v83)[];
        i32 w8330 = (i32)(*v83)[2];
        i32 w8331 = (i32)(sizeof *v83 / sizeof (*v83)[0]);
        expect(8330, w8330, 3);
        expect(8331, w8331, 3);
    }
    {
        extern char (*v84)[3];
        i32 w8430 = (i32)(*v84)[2];
        i32 w8431 = (i32)(sizeof *v84 / sizeof (*v84)[0]);
        expect(8430, w8430, 3);
        expect(8431, w8431, 3);
    }
    expect(8530, (i32)(*v85)[2], 3);
    expect(8531, (i32)(sizeof *v85 / sizeof (*v85)[0]), 3);
    expect(8630, (i32)(*v86)[2], 3);
}

/* Starts with the count for sequence 86 and runs to 113. The third position of 90, 91, 97 and 98
   was checked in the blocks of uses_2_5. */
static void uses_3_5(void)
{
    expect(8631, (i32)(sizeof *v86 / sizeof (*v86)[0]), 3);
    expect(8730, (i32)(*v87)[2], 3);
    expect(8830, (i32)(*v88)[2], 3);
    expect(8831, (i32)(sizeof *v88 / sizeof (*v88)[0]), 3);
    expect(8930, (i32)(*v89)[2], 3);
    expect(8931, (i32)(sizeof *v89 / sizeof (*v89)[0]), 3);
    expect(9230, (i32)(*v92)[2], 3);
    expect(9330, (i32)(*v93)[2], 3);
    expect(9331, (i32)(sizeof *v93 / sizeof (*v93)[0]), 3);
    /* Read without a count, although sequence 94 had one at its second position (9421). The bound
       was known inside that block alone, and the file-level forms do not have it. */
    expect(9430, (i32)(*v94)[2], 3);
    expect(9530, (i32)(*v95)[2], 3);
    expect(9531, (i32)(sizeof *v95 / sizeof (*v95)[0]), 3);
    expect(9630, (i32)(*v96)[2], 3);
    expect(9631, (i32)(sizeof *v96 / sizeof (*v96)[0]), 3);
    /* The same case with a tentative third form: the block in uses_2_5 knew the length of v99, the
       file level does not. Sequence 100 next to it can be counted because its third form gives the
       bound again. */
    expect(9930, (i32)(*v99)[2], 3);
    expect(10030, (i32)(*v100)[2], 3);
    expect(10031, (i32)(sizeof *v100 / sizeof (*v100)[0]), 3);
    expect(10130, (i32)(*v101)[2], 3);
    expect(10230, (i32)(*v102)[2], 3);
    expect(10231, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    expect(10330, (i32)(*v103)[2], 3);
    expect(10331, (i32)(sizeof *v103 / sizeof (*v103)[0]), 3);
    {
        extern char (*v104)[];
        i32 w10430 = (i32)(*v104)[2];
        expect(10430, w10430, 3);
    }
    {
        /* Two unsized file-level forms come before this one, so w10531 gets its 3 from this
           declaration. The block above, for v104, has no bound to draw on and therefore no count. */
        extern char (*v105)[3];
        i32 w10530 = (i32)(*v105)[2];
        i32 w10531 = (i32)(sizeof *v105 / sizeof (*v105)[0]);
        expect(10530, w10530, 3);
        expect(10531, w10531, 3);
    }
    expect(10630, (i32)(*v106)[2], 3);
    expect(10730, (i32)(*v107)[2], 3);
    expect(10731, (i32)(sizeof *v107 / sizeof (*v107)[0]), 3);
    expect(10830, (i32)(*v108)[2], 3);
    expect(10831, (i32)(sizeof *v108 / sizeof (*v108)[0]), 3);
    expect(10930, (i32)(*v109)[2], 3);
    expect(10931, (i32)(sizeof *v109 / sizeof (*v109)[0]), 3);
    expect(11030, (i32)(*v110)[2], 3);
    expect(11031, (i32)(sizeof *v110 / sizeof (*v110)[0]), 3);
    {
        /* The bound was given by the tentative form in the second round, after an unsized
           definition, and this unsized block form has to keep it: w11131 wants 3 / 1 = 3. */
        extern char (*v111)[];
        i32 w11130 = (i32)(*v111)[2];
        i32 w11131 = (i32)(sizeof *v111 / sizeof (*v111)[0]);
        expect(11130, w11130, 3);
        expect(11131, w11131, 3);
    }
    {
        extern char (*v112)[3];
        i32 w11230 = (i32)(*v112)[2];
        i32 w11231 = (i32)(sizeof *v112 / sizeof (*v112)[0]);
        expect(11230, w11230, 3);
        expect(11231, w11231, 3);
    }
    expect(11330, (i32)(*v113)[2], 3);
    expect(11331, (i32)(sizeof *v113 / sizeof (*v113)[0]), 3);
}

/* The last sequence, 114: defined unsized, then twice given the bound by tentative forms. Its
   count, 11431, is the highest use number in the run. */
static void uses_3_6(void)
{
    expect(11430, (i32)(*v114)[2], 3);
    expect(11431, (i32)(sizeof *v114 / sizeof (*v114)[0]), 3);
}

static void set_up(void)
{

}

int main(void)
{
    set_up();
    /* The order of these calls affects just the order in which mismatches are printed, because no
       function changes row or a pointer. Which declarations a use sees was settled by its place in
       the text. A new uses function has to be added to this list, or its checks compile but do not
       run. */
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_1_5();
    uses_2_1();
    uses_2_2();
    uses_2_3();
    uses_2_4();
    uses_2_5();
    uses_2_6();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* The totals are printed after all the uses functions have returned, so they cover the whole
       run: checks should be 603 and failures 0. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever was counted, so the outcome has to be read from the printed
       totals. */
    return 0;
}

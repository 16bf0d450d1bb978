/* Every sequence of two and three declarations of a pointer to an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 1: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks what type a pointer to an array has after each of its declarations. The declarations come
   in three rounds at file level, and the functions after each round use the pointers while only
   the declarations so far are in view, so the order of the text is itself the test. Every pointer
   ends up at the same three-byte row, read through its third element and, where the length is
   known, measured with sizeof. Sized definitions for the names that still lack one follow the last
   uses; main then calls set_up before any check and prints the totals. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* R3 * is the same type as char (*)[3], so the declarations written with it must merge with the
   spelled-out ones and bring the length 3 with them. */
typedef char R3[3];

/* Counts the comparisons made, not the sequences. A full run makes 534: 191 after the first
   declarations, 237 after the second and 106 after the third. */
static i16 checks;
static i16 failures;

static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
/* Both kinds of check want 3: the last element has the value 3, and the array has 3 elements of
   one byte. Changing either the contents or the length breaks one kind and leaves the other. */
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total shows that all uses were reached even when some
       of them fail. */
    checks++;
    if (got != want) {
        failures++;
        /* The number reads as sequence, position, kind: 13531 is sequence 135 after its third
           declaration, kind 1 (the length), while kind 0 is the element. The largest, 14131, still
           fits in an i16. */
        show("wrong use", use);
        show_hex32("value", (u32)got);
    }
}

/* 1: N N */
extern char (*v1)[];
/* 2: N S */
extern char (*v2)[];
/* 3: N T */
extern char (*v3)[];
/* 4: N bN */
extern char (*v4)[];
/* 5: N bS */
extern char (*v5)[];
/* 6: N tN */
extern char (*v6)[];
/* 7: N tS */
extern char (*v7)[];
/* 8: N dS */
extern char (*v8)[];
/* 9: N dN */
extern char (*v9)[];
/* 10: S N */
extern char (*v10)[3];
/* 11: S S */
extern char (*v11)[3];
/* 12: S T */
extern char (*v12)[3];
/* 13: S bN */
extern char (*v13)[3];
/* 14: S bS */
extern char (*v14)[3];
/* 15: S tN */
extern char (*v15)[3];
/* 16: S tS */
extern char (*v16)[3];
/* 17: S dS */
extern char (*v17)[3];
/* 18: S dN */
extern char (*v18)[3];
/* 19: T N */
extern R3 *v19;
/* 20: T S */
extern R3 *v20;
/* 21: T T */
extern R3 *v21;
/* 22: T bN */
extern R3 *v22;
/* 23: T bS */
extern R3 *v23;
/* 24: T tN */
extern R3 *v24;
/* 25: T tS */
extern R3 *v25;
/* 26: T dS */
extern R3 *v26;
/* 27: T dN */
extern R3 *v27;
/* 46: tN N */
char (*v46)[];
/* 47: tN S */
char (*v47)[];
/* 48: tN T */
char (*v48)[];
/* 49: tN bN */
char (*v49)[];
/* 50: tN bS */
char (*v50)[];
/* 51: tN tN */
char (*v51)[];
/* 52: tN tS */
char (*v52)[];
/* 53: tN dS */
char (*v53)[];
/* 54: tN dN */
char (*v54)[];
/* 55: tS N */
char (*v55)[3];
/* 56: tS S */
char (*v56)[3];
/* 57: tS T */
char (*v57)[3];
/* 58: tS bN */
char (*v58)[3];
/* 59: tS bS */
char (*v59)[3];
/* 60: tS tN */
char (*v60)[3];
/* 61: tS tS */
char (*v61)[3];
/* 62: tS dS */
char (*v62)[3];
/* 63: tS dN */
char (*v63)[3];
/* 64: dS N */
char (*v64)[3] = &row;
/* 65: dS S */
char (*v65)[3] = &row;
/* 66: dS T */
char (*v66)[3] = &row;
/* 67: dS bN */
char (*v67)[3] = &row;
/* 68: dS bS */
char (*v68)[3] = &row;
/* 69: dS tN */
char (*v69)[3] = &row;
/* 70: dS tS */
char (*v70)[3] = &row;
/* 71: dN N */
char (*v71)[] = &row;
/* 72: dN S */
char (*v72)[] = &row;
/* 73: dN T */
char (*v73)[] = &row;
/* 74: dN bN */
char (*v74)[] = &row;
/* 75: dN bS */
char (*v75)[] = &row;
/* 76: dN tN */
char (*v76)[] = &row;
/* 77: dN tS */
char (*v77)[] = &row;
/* 78: N N N */
extern char (*v78)[];
/* 79: N N S */
extern char (*v79)[];
/* 80: N N T */
extern char (*v80)[];
/* 81: N N bN */
extern char (*v81)[];
/* 82: N N bS */
extern char (*v82)[];
/* 83: N N tN */
extern char (*v83)[];
/* 84: N N tS */
extern char (*v84)[];
/* 85: N N dS */
extern char (*v85)[];
/* 86: N N dN */
extern char (*v86)[];
/* 87: N S N */
extern char (*v87)[];
/* 88: N S S */
extern char (*v88)[];
/* 89: N S T */
extern char (*v89)[];
/* 90: N S bN */
extern char (*v90)[];
/* 91: N S bS */
extern char (*v91)[];
/* 92: N S tN */
extern char (*v92)[];
/* 93: N S tS */
extern char (*v93)[];
/* 94: N S dS */
extern char (*v94)[];
/* 95: N S dN */
extern char (*v95)[];
/* 96: N T N */
extern char (*v96)[];
/* 97: N T S */
extern char (*v97)[];
/* 98: N T T */
extern char (*v98)[];
/* 99: N T bN */
extern char (*v99)[];
/* 100: N T bS */
extern char (*v100)[];
/* 101: N T tN */
extern char (*v101)[];
/* 102: N T tS */
extern char (*v102)[];
/* 103: N T dS */
extern char (*v103)[];
/* 104: N T dN */
extern char (*v104)[];
/* 105: N bN N */
extern char (*v105)[];
/* 106: N bN S */
extern char (*v106)[];
/* 107: N bN T */
extern char (*v107)[];
/* 108: N bN bN */
extern char (*v108)[];
/* 109: N bN bS */
extern char (*v109)[];
/* 110: N bN tN */
extern char (*v110)[];
/* 111: N bN tS */
extern char (*v111)[];
/* 112: N bN dS */
extern char (*v112)[];
/* 113: N bN dN */
extern char (*v113)[];
/* 114: N bS N */
extern char (*v114)[];
/* 115: N bS S */
extern char (*v115)[];
/* 116: N bS T */
extern char (*v116)[];
/* 117: N bS bN */
extern char (*v117)[];
/* 118: N bS bS */
extern char (*v118)[];
/* 119: N bS tN */
extern char (*v119)[];
/* 120: N bS tS */
extern char (*v120)[];
/* 121: N bS dS */
extern char (*v121)[];
/* 122: N bS dN */
extern char (*v122)[];
/* 123: N tN N */
extern char (*v123)[];
/* 124: N tN S */
extern char (*v124)[];
/* 125: N tN T */
extern char (*v125)[];
/* 126: N tN bN */
extern char (*v126)[];
/* 127: N tN bS */
extern char (*v127)[];
/* 128: N tN tN */
extern char (*v128)[];
/* 129: N tN tS */
extern char (*v129)[];
/* 130: N tN dS */
extern char (*v130)[];
/* 131: N tN dN */
extern char (*v131)[];
/* 132: N tS N */
extern char (*v132)[];
/* 133: N tS S */
extern char (*v133)[];
/* 134: N tS T */
extern char (*v134)[];
/* 135: N tS bN */
extern char (*v135)[];
/* 136: N tS bS */
extern char (*v136)[];
/* 137: N tS tN */
extern char (*v137)[];
/* 138: N tS tS */
extern char (*v138)[];
/* 139: N tS dS */
extern char (*v139)[];
/* 140: N tS dN */
extern char (*v140)[];
/* 141: N dS N */
extern char (*v141)[];

/* Sees only the first declaration of sequences 1 to 25. Moving it below the next round of
   declarations would give many of these names a length already and empty the test of its point. */
static void uses_1_1(void)
{
    /* Indexing through a pointer to an array of unknown length is allowed, since only the element
       type is needed to find element 2. */
    expect(110, (i32)(*v1)[2], 3);
    expect(210, (i32)(*v2)[2], 3);
    expect(310, (i32)(*v3)[2], 3);
    expect(410, (i32)(*v4)[2], 3);
    expect(510, (i32)(*v5)[2], 3);
    expect(610, (i32)(*v6)[2], 3);
    expect(710, (i32)(*v7)[2], 3);
    expect(810, (i32)(*v8)[2], 3);
    expect(910, (i32)(*v9)[2], 3);
    expect(1010, (i32)(*v10)[2], 3);
    /* The first length check. Sequences 1 to 9 have none at this position because their pointee is
       still incomplete, and sizeof may not be applied to an incomplete type. */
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
    expect(1710, (i32)(*v17)[2], 3);
    expect(1711, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1810, (i32)(*v18)[2], 3);
    expect(1811, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    /* From here the length comes from the typedef alone; no declaration of v19 seen so far spells
       out the 3. */
    expect(1910, (i32)(*v19)[2], 3);
    expect(1911, (i32)(sizeof *v19 / sizeof (*v19)[0]), 3);
    expect(2010, (i32)(*v20)[2], 3);
    expect(2011, (i32)(sizeof *v20 / sizeof (*v20)[0]), 3);
    expect(2110, (i32)(*v21)[2], 3);
    expect(2111, (i32)(sizeof *v21 / sizeof (*v21)[0]), 3);
    expect(2210, (i32)(*v22)[2], 3);
    expect(2211, (i32)(sizeof *v22 / sizeof (*v22)[0]), 3);
    expect(2310, (i32)(*v23)[2], 3);
    expect(2311, (i32)(sizeof *v23 / sizeof (*v23)[0]), 3);
    expect(2410, (i32)(*v24)[2], 3);
    expect(2411, (i32)(sizeof *v24 / sizeof (*v24)[0]), 3);
    /* The length check belonging to this one opens the next function: the uses are cut into groups
       of 40, without regard to where a sequence ends. */
    expect(2510, (i32)(*v25)[2], 3);
}

/* Holds the sequences that begin inside a block, 28 to 45. Their names have no file-level
   declaration yet at this point, so each block starts from its own extern alone. */
static void uses_1_2(void)
{
    expect(2511, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    expect(2610, (i32)(*v26)[2], 3);
    expect(2611, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    expect(2710, (i32)(*v27)[2], 3);
    expect(2711, (i32)(sizeof *v27 / sizeof (*v27)[0]), 3);
    /* 28: bN N */
    {
        /* Names an object with external linkage that is defined further down. The declaration ends
           with the block, so what it says about the type is not visible to the file-level
           declaration that follows later. */
        extern char (*v28)[];
        /* The value is taken in an initializer and compared afterwards. Where a block declares its
           pointer twice, this lets a use stand between the two declarations without putting a
           statement before a declaration. */
        i32 w2810 = (i32)(*v28)[2];
        expect(2810, w2810, 3);
    }
    /* 29: bN S */
    {
        extern char (*v29)[];
        /* The length that sequence 29 gets from its file-level declaration comes later in the
           text, so only the element can be read here. */
        i32 w2910 = (i32)(*v29)[2];
        expect(2910, w2910, 3);
    }
    /* 30: bN T */
    {
        extern char (*v30)[];
        i32 w3010 = (i32)(*v30)[2];
        expect(3010, w3010, 3);
    }
    /* 31: bN bN */
    {
        extern char (*v31)[];
        i32 w3110 = (i32)(*v31)[2];
        /* Repeating an extern declaration in the same block is legal because both name one object.
           Neither gives a length, so the second use still has no sizeof. */
        extern char (*v31)[];
        i32 w3120 = (i32)(*v31)[2];
        expect(3110, w3110, 3);
        expect(3120, w3120, 3);
    }
    /* 32: bN bS */
    {
        extern char (*v32)[];
        i32 w3210 = (i32)(*v32)[2];
        /* Here the earlier declaration is visible in the same scope, so the two types combine:
           unknown length with 3 gives 3 from this line on. */
        extern char (*v32)[3];
        i32 w3220 = (i32)(*v32)[2];
        /* Has no counterpart 3211, as the length was unknown before the second declaration. */
        i32 w3221 = (i32)(sizeof *v32 / sizeof (*v32)[0]);
        expect(3210, w3210, 3);
        expect(3220, w3220, 3);
        expect(3221, w3221, 3);
    }
    /* 33: bN tN */
    {
        extern char (*v33)[];
        i32 w3310 = (i32)(*v33)[2];
        expect(3310, w3310, 3);
    }
    /* 34: bN tS */
    {
        extern char (*v34)[];
        i32 w3410 = (i32)(*v34)[2];
        expect(3410, w3410, 3);
    }
    /* 35: bN dS */
    {
        extern char (*v35)[];
        /* The initialized definition of v35 stands later in the text, but static initialization is
           done before main runs, so the pointer is already set. */
        i32 w3510 = (i32)(*v35)[2];
        expect(3510, w3510, 3);
    }
    /* 36: bN dN */
    {
        extern char (*v36)[];
        i32 w3610 = (i32)(*v36)[2];
        expect(3610, w3610, 3);
    }
    /* 37: bS N */
    {
        /* The length 3 holds inside this block only. After it, the file-level declaration of v37
           starts again with an unknown length, and check 3720 accordingly has no 3721 beside it. */
        extern char (*v37)[3];
        i32 w3710 = (i32)(*v37)[2];
        i32 w3711 = (i32)(sizeof *v37 / sizeof (*v37)[0]);
        expect(3710, w3710, 3);
        expect(3711, w3711, 3);
    }
    /* 38: bS S */
    {
        extern char (*v38)[3];
        i32 w3810 = (i32)(*v38)[2];
        i32 w3811 = (i32)(sizeof *v38 / sizeof (*v38)[0]);
        expect(3810, w3810, 3);
        expect(3811, w3811, 3);
    }
    /* 39: bS T */
    {
        extern char (*v39)[3];
        i32 w3910 = (i32)(*v39)[2];
        i32 w3911 = (i32)(sizeof *v39 / sizeof (*v39)[0]);
        expect(3910, w3910, 3);
        expect(3911, w3911, 3);
    }
    /* 40: bS bN */
    {
        extern char (*v40)[3];
        i32 w4010 = (i32)(*v40)[2];
        i32 w4011 = (i32)(sizeof *v40 / sizeof (*v40)[0]);
        /* An unsized redeclaration adds nothing and takes nothing away: the visible [3] stays part
           of the type. */
        extern char (*v40)[];
        i32 w4020 = (i32)(*v40)[2];
        /* Would not compile if the second declaration replaced the type rather than merging with
           it; the wanted result is 3 / 1 = 3. */
        i32 w4021 = (i32)(sizeof *v40 / sizeof (*v40)[0]);
        expect(4010, w4010, 3);
        expect(4011, w4011, 3);
        expect(4020, w4020, 3);
        expect(4021, w4021, 3);
    }
    /* 41: bS bS */
    {
        extern char (*v41)[3];
        i32 w4110 = (i32)(*v41)[2];
        i32 w4111 = (i32)(sizeof *v41 / sizeof (*v41)[0]);
        /* Two equal lengths agree, so the merged type is the same; different constant lengths
           would make the declarations incompatible. */
        extern char (*v41)[3];
        i32 w4120 = (i32)(*v41)[2];
        i32 w4121 = (i32)(sizeof *v41 / sizeof (*v41)[0]);
        expect(4110, w4110, 3);
        expect(4111, w4111, 3);
        expect(4120, w4120, 3);
        expect(4121, w4121, 3);
    }
    /* 42: bS tN */
    {
        /* The definition of v42 that comes later is unsized and lies outside this scope, so the
           length checked here is lost again for check 4220. */
        extern char (*v42)[3];
        i32 w4210 = (i32)(*v42)[2];
        i32 w4211 = (i32)(sizeof *v42 / sizeof (*v42)[0]);
        expect(4210, w4210, 3);
        expect(4211, w4211, 3);
    }
    /* 43: bS tS */
    {
        extern char (*v43)[3];
        i32 w4310 = (i32)(*v43)[2];
        i32 w4311 = (i32)(sizeof *v43 / sizeof (*v43)[0]);
        expect(4310, w4310, 3);
        expect(4311, w4311, 3);
    }
    /* 44: bS dS */
    {
        extern char (*v44)[3];
        i32 w4410 = (i32)(*v44)[2];
        i32 w4411 = (i32)(sizeof *v44 / sizeof (*v44)[0]);
        expect(4410, w4410, 3);
        expect(4411, w4411, 3);
    }
    /* 45: bS dN */
    {
        extern char (*v45)[3];
        i32 w4510 = (i32)(*v45)[2];
        i32 w4511 = (i32)(sizeof *v45 / sizeof (*v45)[0]);
        expect(4510, w4510, 3);
        expect(4511, w4511, 3);
    }
    /* Back at file level: v46 is tentatively defined without a length. That is permitted because
       the pointer itself is a complete type even if its pointee is not. */
    expect(4610, (i32)(*v46)[2], 3);
}

/* Covers first declarations that are tentative or initialized definitions, up to sequence 70.
   Unlike the extern ones, these already provide the object. */
static void uses_1_3(void)
{
    expect(4710, (i32)(*v47)[2], 3);
    expect(4810, (i32)(*v48)[2], 3);
    expect(4910, (i32)(*v49)[2], 3);
    expect(5010, (i32)(*v50)[2], 3);
    expect(5110, (i32)(*v51)[2], 3);
    expect(5210, (i32)(*v52)[2], 3);
    expect(5310, (i32)(*v53)[2], 3);
    expect(5410, (i32)(*v54)[2], 3);
    /* Sequences 55 to 63 carry the length in the tentative definition itself, so each has two
       checks from the start. */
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
    expect(6110, (i32)(*v61)[2], 3);
    expect(6111, (i32)(sizeof *v61 / sizeof (*v61)[0]), 3);
    expect(6210, (i32)(*v62)[2], 3);
    expect(6211, (i32)(sizeof *v62 / sizeof (*v62)[0]), 3);
    expect(6310, (i32)(*v63)[2], 3);
    expect(6311, (i32)(sizeof *v63 / sizeof (*v63)[0]), 3);
    /* From sequence 64 the pointer gets &row from its own initializer, and set_up leaves it alone. */
    expect(6410, (i32)(*v64)[2], 3);
    expect(6411, (i32)(sizeof *v64 / sizeof (*v64)[0]), 3);
    expect(6510, (i32)(*v65)[2], 3);
    expect(6511, (i32)(sizeof *v65 / sizeof (*v65)[0]), 3);
    expect(6610, (i32)(*v66)[2], 3);
    expect(6611, (i32)(sizeof *v66 / sizeof (*v66)[0]), 3);
    expect(6710, (i32)(*v67)[2], 3);
    expect(6711, (i32)(sizeof *v67 / sizeof (*v67)[0]), 3);
    expect(6810, (i32)(*v68)[2], 3);
    expect(6811, (i32)(sizeof *v68 / sizeof (*v68)[0]), 3);
    expect(6910, (i32)(*v69)[2], 3);
    expect(6911, (i32)(sizeof *v69 / sizeof (*v69)[0]), 3);
    expect(7010, (i32)(*v70)[2], 3);
    expect(7011, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
}

/* Runs from sequence 71 to 110 with element checks only, because every first declaration in that
   range leaves the length out. */
static void uses_1_4(void)
{
    /* The initializer &row points to an array of 3, yet it does not give the pointee a length: v71
       keeps the type it was declared with, and sizeof is not tried. */
    expect(7110, (i32)(*v71)[2], 3);
    expect(7210, (i32)(*v72)[2], 3);
    expect(7310, (i32)(*v73)[2], 3);
    expect(7410, (i32)(*v74)[2], 3);
    expect(7510, (i32)(*v75)[2], 3);
    expect(7610, (i32)(*v76)[2], 3);
    expect(7710, (i32)(*v77)[2], 3);
    /* The sequences of three begin here. All of them start with the unsized extern form, so their
       first use repeats one situation under different names. */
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
}

/* Finishes the first round with sequences 111 to 141, again without a length check, as none of
   these names has a length yet. */
static void uses_1_5(void)
{
    expect(11110, (i32)(*v111)[2], 3);
    expect(11210, (i32)(*v112)[2], 3);
    expect(11310, (i32)(*v113)[2], 3);
    expect(11410, (i32)(*v114)[2], 3);
    expect(11510, (i32)(*v115)[2], 3);
    expect(11610, (i32)(*v116)[2], 3);
    expect(11710, (i32)(*v117)[2], 3);
    expect(11810, (i32)(*v118)[2], 3);
    expect(11910, (i32)(*v119)[2], 3);
    expect(12010, (i32)(*v120)[2], 3);
    expect(12110, (i32)(*v121)[2], 3);
    expect(12210, (i32)(*v122)[2], 3);
    expect(12310, (i32)(*v123)[2], 3);
    expect(12410, (i32)(*v124)[2], 3);
    expect(12510, (i32)(*v125)[2], 3);
    expect(12610, (i32)(*v126)[2], 3);
    expect(12710, (i32)(*v127)[2], 3);
    expect(12810, (i32)(*v128)[2], 3);
    expect(12910, (i32)(*v129)[2], 3);
    expect(13010, (i32)(*v130)[2], 3);
    expect(13110, (i32)(*v131)[2], 3);
    expect(13210, (i32)(*v132)[2], 3);
    expect(13310, (i32)(*v133)[2], 3);
    expect(13410, (i32)(*v134)[2], 3);
    expect(13510, (i32)(*v135)[2], 3);
    expect(13610, (i32)(*v136)[2], 3);
    expect(13710, (i32)(*v137)[2], 3);
    expect(13810, (i32)(*v138)[2], 3);
    expect(13910, (i32)(*v139)[2], 3);
    expect(14010, (i32)(*v140)[2], 3);
    expect(14110, (i32)(*v141)[2], 3);
}

/* Second round. Names missing from the list, such as v4, v5, v13 and v14, take their second
   declaration inside a block of the functions below. Adding them here would change the sequence
   that their number stands for. */
extern char (*v1)[];
/* Merges with the unsized first declaration, so v2 points to an array of 3 from here on; compare
   check 210 alone with the pair 220 and 221. */
extern char (*v2)[3];
/* The same completion as for v2, this time with the length hidden in a typedef. */
extern R3 *v3;
/* Turns an extern declaration into a tentative definition, but brings no length, so 620 stands
   alone. */
char (*v6)[];
char (*v7)[3];
/* Supplies the length and the value at once, so sequence 8 needs neither a later definition nor an
   assignment. */
char (*v8)[3] = &row;
/* Defines v9 with a value while its pointee stays incomplete for the rest of the text. */
char (*v9)[] = &row;
/* The reverse order of sequence 2: the length came first and must survive an unsized
   redeclaration. */
extern char (*v10)[];
extern char (*v11)[3];
extern R3 *v12;
char (*v15)[];
char (*v16)[3];
char (*v17)[3] = &row;
char (*v18)[] = &row;
/* As for v10, but the length to be kept was given through R3. */
extern char (*v19)[];
extern char (*v20)[3];
extern R3 *v21;
char (*v24)[];
char (*v25)[3];
char (*v26)[3] = &row;
char (*v27)[] = &row;
/* The first file-level declaration of v28. The one in the block has gone out of scope, though it
   still refers to the same object. */
extern char (*v28)[];
extern char (*v29)[3];
extern R3 *v30;
char (*v33)[];
char (*v34)[3];
char (*v35)[3] = &row;
char (*v36)[] = &row;
/* The [3] seen in the block is not visible here, so v37 is a pointer to an array of unknown length
   until its sized definition near the end. */
extern char (*v37)[];
extern char (*v38)[3];
extern R3 *v39;
char (*v42)[];
char (*v43)[3];
char (*v44)[3] = &row;
char (*v45)[] = &row;
/* An extern after a tentative definition does not withdraw it; v46 remains defined by this source
   file. */
extern char (*v46)[];
extern char (*v47)[3];
extern R3 *v48;
/* Two tentative definitions of one name make a single object, which starts as a null pointer as
   long as no initializer appears. */
char (*v51)[];
char (*v52)[3];
/* The initialized definition takes over from the tentative one before it, and it also completes
   the type with the length. */
char (*v53)[3] = &row;
char (*v54)[] = &row;
extern char (*v55)[];
extern char (*v56)[3];
extern R3 *v57;
char (*v60)[];
char (*v61)[3];
char (*v62)[3] = &row;
char (*v63)[] = &row;
/* Follows a definition with an initializer. Both the value &row and the length 3 must remain. */
extern char (*v64)[];
extern char (*v65)[3];
extern R3 *v66;
/* A tentative definition after an initialized one is only a redeclaration and does not reset v69
   to null. It is allowed because just one declaration has an initializer. */
char (*v69)[];
char (*v70)[3];
/* Neither declaration of v71 has a length, so sequence 71 never gets a sizeof check. */
extern char (*v71)[];
/* Completes a pointer that was already defined and initialized without a length; the stored
   address is not affected. */
extern char (*v72)[3];
extern R3 *v73;
char (*v76)[];
char (*v77)[3];
extern char (*v78)[];
extern char (*v79)[];
extern char (*v80)[];
extern char (*v81)[];
extern char (*v82)[];
extern char (*v83)[];
extern char (*v84)[];
extern char (*v85)[];
extern char (*v86)[];
/* Sequences 87 to 95 get their length in second place, and the third declaration then has to keep
   it whatever its form. */
extern char (*v87)[3];
extern char (*v88)[3];
extern char (*v89)[3];
extern char (*v90)[3];
extern char (*v91)[3];
extern char (*v92)[3];
extern char (*v93)[3];
extern char (*v94)[3];
extern char (*v95)[3];
extern R3 *v96;
extern R3 *v97;
extern R3 *v98;
extern R3 *v99;
extern R3 *v100;
extern R3 *v101;
extern R3 *v102;
extern R3 *v103;
extern R3 *v104;
/* Sequences 123 to 131 become defined here but stay unsized, leaving it to the third declaration
   to add a length or not. */
char (*v123)[];
char (*v124)[];
char (*v125)[];
char (*v126)[];
char (*v127)[];
char (*v128)[];
char (*v129)[];
char (*v130)[];
char (*v131)[];
/* Sequences 132 to 140 get the definition and the length together in second place. */
char (*v132)[3];
char (*v133)[3];
char (*v134)[3];
char (*v135)[3];
char (*v136)[3];
char (*v137)[3];
char (*v138)[3];
char (*v139)[3];
char (*v140)[3];
/* The only sequence of three in this part whose second declaration has an initializer. */
char (*v141)[3] = &row;

/* Second uses of sequences 1 to 22. The file-level checks rely on the round just above; those in
   braces make their second declaration on the spot. */
static void uses_2_1(void)
{
    expect(120, (i32)(*v1)[2], 3);
    expect(220, (i32)(*v2)[2], 3);
    expect(221, (i32)(sizeof *v2 / sizeof (*v2)[0]), 3);
    expect(320, (i32)(*v3)[2], 3);
    expect(321, (i32)(sizeof *v3 / sizeof (*v3)[0]), 3);
    {
        /* The file-level v4 is visible here, so the types merge, but with no length on either side
           the result is still incomplete. */
        extern char (*v4)[];
        i32 w420 = (i32)(*v4)[2];
        expect(420, w420, 3);
    }
    {
        /* Completes v5 for this block only; at file level the pointee stays unsized until the
           final definition. */
        extern char (*v5)[3];
        i32 w520 = (i32)(*v5)[2];
        i32 w521 = (i32)(sizeof *v5 / sizeof (*v5)[0]);
        expect(520, w520, 3);
        expect(521, w521, 3);
    }
    expect(620, (i32)(*v6)[2], 3);
    expect(720, (i32)(*v7)[2], 3);
    expect(721, (i32)(sizeof *v7 / sizeof (*v7)[0]), 3);
    expect(820, (i32)(*v8)[2], 3);
    expect(821, (i32)(sizeof *v8 / sizeof (*v8)[0]), 3);
    expect(920, (i32)(*v9)[2], 3);
    expect(1020, (i32)(*v10)[2], 3);
    /* Passes only if the [3] of the first declaration outlives the [] of the second. */
    expect(1021, (i32)(sizeof *v10 / sizeof (*v10)[0]), 3);
    expect(1120, (i32)(*v11)[2], 3);
    expect(1121, (i32)(sizeof *v11 / sizeof (*v11)[0]), 3);
    expect(1220, (i32)(*v12)[2], 3);
    expect(1221, (i32)(sizeof *v12 / sizeof (*v12)[0]), 3);
    {
        /* Written without a length, yet sizeof is valid below, because the sized file-level
           declaration is in view and the merged type takes its 3. */
        extern char (*v13)[];
        i32 w1320 = (i32)(*v13)[2];
        i32 w1321 = (i32)(sizeof *v13 / sizeof (*v13)[0]);
        expect(1320, w1320, 3);
        expect(1321, w1321, 3);
    }
    {
        extern char (*v14)[3];
        i32 w1420 = (i32)(*v14)[2];
        i32 w1421 = (i32)(sizeof *v14 / sizeof (*v14)[0]);
        expect(1420, w1420, 3);
        expect(1421, w1421, 3);
    }
    expect(1520, (i32)(*v15)[2], 3);
    expect(1521, (i32)(sizeof *v15 / sizeof (*v15)[0]), 3);
    expect(1620, (i32)(*v16)[2], 3);
    expect(1621, (i32)(sizeof *v16 / sizeof (*v16)[0]), 3);
    expect(1720, (i32)(*v17)[2], 3);
    expect(1721, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1820, (i32)(*v18)[2], 3);
    /* The nearest declaration is an unsized definition with an initializer; the length still comes
       from the first one. */
    expect(1821, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    expect(1920, (i32)(*v19)[2], 3);
    expect(1921, (i32)(sizeof *v19 / sizeof (*v19)[0]), 3);
    expect(2020, (i32)(*v20)[2], 3);
    expect(2021, (i32)(sizeof *v20 / sizeof (*v20)[0]), 3);
    expect(2120, (i32)(*v21)[2], 3);
    expect(2121, (i32)(sizeof *v21 / sizeof (*v21)[0]), 3);
    {
        /* Like sequence 13, with the visible length coming from the typedef rather than from a
           written [3]. */
        extern char (*v22)[];
        i32 w2220 = (i32)(*v22)[2];
        i32 w2221 = (i32)(sizeof *v22 / sizeof (*v22)[0]);
        expect(2220, w2220, 3);
        expect(2221, w2221, 3);
    }
}

/* Second uses of sequences 23 to 50, including those that began inside a block and now have a
   file-level declaration. */
static void uses_2_2(void)
{
    {
        extern char (*v23)[3];
        i32 w2320 = (i32)(*v23)[2];
        i32 w2321 = (i32)(sizeof *v23 / sizeof (*v23)[0]);
        expect(2320, w2320, 3);
        expect(2321, w2321, 3);
    }
    expect(2420, (i32)(*v24)[2], 3);
    expect(2421, (i32)(sizeof *v24 / sizeof (*v24)[0]), 3);
    expect(2520, (i32)(*v25)[2], 3);
    expect(2521, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    expect(2620, (i32)(*v26)[2], 3);
    expect(2621, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    expect(2720, (i32)(*v27)[2], 3);
    expect(2721, (i32)(sizeof *v27 / sizeof (*v27)[0]), 3);
    expect(2820, (i32)(*v28)[2], 3);
    expect(2920, (i32)(*v29)[2], 3);
    expect(2921, (i32)(sizeof *v29 / sizeof (*v29)[0]), 3);
    expect(3020, (i32)(*v30)[2], 3);
    expect(3021, (i32)(sizeof *v30 / sizeof (*v30)[0]), 3);
    /* Sequences 31 and 32 are passed over: both of their declarations share one block in uses_1_2,
       where the second use was checked as well. The same holds for 40 and 41. */
    expect(3320, (i32)(*v33)[2], 3);
    expect(3420, (i32)(*v34)[2], 3);
    expect(3421, (i32)(sizeof *v34 / sizeof (*v34)[0]), 3);
    expect(3520, (i32)(*v35)[2], 3);
    expect(3521, (i32)(sizeof *v35 / sizeof (*v35)[0]), 3);
    expect(3620, (i32)(*v36)[2], 3);
    /* No length check follows, since the only sized declaration of v37 so far was in a block that
       has ended. 4220 and 4520 stand alone for the same reason. */
    expect(3720, (i32)(*v37)[2], 3);
    expect(3820, (i32)(*v38)[2], 3);
    expect(3821, (i32)(sizeof *v38 / sizeof (*v38)[0]), 3);
    expect(3920, (i32)(*v39)[2], 3);
    expect(3921, (i32)(sizeof *v39 / sizeof (*v39)[0]), 3);
    expect(4220, (i32)(*v42)[2], 3);
    expect(4320, (i32)(*v43)[2], 3);
    expect(4321, (i32)(sizeof *v43 / sizeof (*v43)[0]), 3);
    expect(4420, (i32)(*v44)[2], 3);
    expect(4421, (i32)(sizeof *v44 / sizeof (*v44)[0]), 3);
    expect(4520, (i32)(*v45)[2], 3);
    expect(4620, (i32)(*v46)[2], 3);
    expect(4720, (i32)(*v47)[2], 3);
    expect(4721, (i32)(sizeof *v47 / sizeof (*v47)[0]), 3);
    expect(4820, (i32)(*v48)[2], 3);
    expect(4821, (i32)(sizeof *v48 / sizeof (*v48)[0]), 3);
    {
        /* Merges with a tentative definition that has no length either, so the element is all that
           can be checked. */
        extern char (*v49)[];
        i32 w4920 = (i32)(*v49)[2];
        expect(4920, w4920, 3);
    }
    {
        /* The object was defined unsized at file level; the block adds the length for its own use
           without changing the outer type. */
        extern char (*v50)[3];
        i32 w5020 = (i32)(*v50)[2];
        i32 w5021 = (i32)(sizeof *v50 / sizeof (*v50)[0]);
        expect(5020, w5020, 3);
        expect(5021, w5021, 3);
    }
}

/* Second uses from sequence 51 up to the first check of 72, where both declarations are at file
   level or the second is in a block after a definition. */
static void uses_2_3(void)
{
    expect(5120, (i32)(*v51)[2], 3);
    expect(5220, (i32)(*v52)[2], 3);
    expect(5221, (i32)(sizeof *v52 / sizeof (*v52)[0]), 3);
    expect(5320, (i32)(*v53)[2], 3);
    expect(5321, (i32)(sizeof *v53 / sizeof (*v53)[0]), 3);
    expect(5420, (i32)(*v54)[2], 3);
    expect(5520, (i32)(*v55)[2], 3);
    expect(5521, (i32)(sizeof *v55 / sizeof (*v55)[0]), 3);
    expect(5620, (i32)(*v56)[2], 3);
    expect(5621, (i32)(sizeof *v56 / sizeof (*v56)[0]), 3);
    expect(5720, (i32)(*v57)[2], 3);
    expect(5721, (i32)(sizeof *v57 / sizeof (*v57)[0]), 3);
    {
        /* Takes its length from the tentative definition in view, just as sequence 13 takes it
           from an extern declaration. */
        extern char (*v58)[];
        i32 w5820 = (i32)(*v58)[2];
        i32 w5821 = (i32)(sizeof *v58 / sizeof (*v58)[0]);
        expect(5820, w5820, 3);
        expect(5821, w5821, 3);
    }
    {
        extern char (*v59)[3];
        i32 w5920 = (i32)(*v59)[2];
        i32 w5921 = (i32)(sizeof *v59 / sizeof (*v59)[0]);
        expect(5920, w5920, 3);
        expect(5921, w5921, 3);
    }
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
    expect(6620, (i32)(*v66)[2], 3);
    expect(6621, (i32)(sizeof *v66 / sizeof (*v66)[0]), 3);
    {
        /* The visible declaration is an initialized definition here; a block extern merges with it
           in the same way and refers to the same pointer. */
        extern char (*v67)[];
        i32 w6720 = (i32)(*v67)[2];
        i32 w6721 = (i32)(sizeof *v67 / sizeof (*v67)[0]);
        expect(6720, w6720, 3);
        expect(6721, w6721, 3);
    }
    {
        extern char (*v68)[3];
        i32 w6820 = (i32)(*v68)[2];
        i32 w6821 = (i32)(sizeof *v68 / sizeof (*v68)[0]);
        expect(6820, w6820, 3);
        expect(6821, w6821, 3);
    }
    expect(6920, (i32)(*v69)[2], 3);
    expect(6921, (i32)(sizeof *v69 / sizeof (*v69)[0]), 3);
    expect(7020, (i32)(*v70)[2], 3);
    expect(7021, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
    expect(7120, (i32)(*v71)[2], 3);
    expect(7220, (i32)(*v72)[2], 3);
}

/* Starts with the length check of sequence 72, whose element check closed the function before. */
static void uses_2_4(void)
{
    expect(7221, (i32)(sizeof *v72 / sizeof (*v72)[0]), 3);
    expect(7320, (i32)(*v73)[2], 3);
    expect(7321, (i32)(sizeof *v73 / sizeof (*v73)[0]), 3);
    {
        extern char (*v74)[];
        i32 w7420 = (i32)(*v74)[2];
        expect(7420, w7420, 3);
    }
    {
        /* The definition in view has a value but no length, so within this block the 3 comes from
           this line alone. */
        extern char (*v75)[3];
        i32 w7520 = (i32)(*v75)[2];
        i32 w7521 = (i32)(sizeof *v75 / sizeof (*v75)[0]);
        expect(7520, w7520, 3);
        expect(7521, w7521, 3);
    }
    expect(7620, (i32)(*v76)[2], 3);
    expect(7720, (i32)(*v77)[2], 3);
    expect(7721, (i32)(sizeof *v77 / sizeof (*v77)[0]), 3);
    /* Sequences 78 to 86 have now been declared twice without a length, which is why nine element
       checks follow one another. */
    expect(7820, (i32)(*v78)[2], 3);
    expect(7920, (i32)(*v79)[2], 3);
    expect(8020, (i32)(*v80)[2], 3);
    expect(8120, (i32)(*v81)[2], 3);
    expect(8220, (i32)(*v82)[2], 3);
    expect(8320, (i32)(*v83)[2], 3);
    expect(8420, (i32)(*v84)[2], 3);
    expect(8520, (i32)(*v85)[2], 3);
    expect(8620, (i32)(*v86)[2], 3);
    /* From sequence 87 to 97 every name has a length after its second declaration, so the checks
       come in pairs again. */
    expect(8720, (i32)(*v87)[2], 3);
    expect(8721, (i32)(sizeof *v87 / sizeof (*v87)[0]), 3);
    expect(8820, (i32)(*v88)[2], 3);
    expect(8821, (i32)(sizeof *v88 / sizeof (*v88)[0]), 3);
    expect(8920, (i32)(*v89)[2], 3);
    expect(8921, (i32)(sizeof *v89 / sizeof (*v89)[0]), 3);
    expect(9020, (i32)(*v90)[2], 3);
    expect(9021, (i32)(sizeof *v90 / sizeof (*v90)[0]), 3);
    expect(9120, (i32)(*v91)[2], 3);
    expect(9121, (i32)(sizeof *v91 / sizeof (*v91)[0]), 3);
    expect(9220, (i32)(*v92)[2], 3);
    expect(9221, (i32)(sizeof *v92 / sizeof (*v92)[0]), 3);
    expect(9320, (i32)(*v93)[2], 3);
    expect(9321, (i32)(sizeof *v93 / sizeof (*v93)[0]), 3);
    expect(9420, (i32)(*v94)[2], 3);
    expect(9421, (i32)(sizeof *v94 / sizeof (*v94)[0]), 3);
    expect(9520, (i32)(*v95)[2], 3);
    expect(9521, (i32)(sizeof *v95 / sizeof (*v95)[0]), 3);
    expect(9620, (i32)(*v96)[2], 3);
    expect(9621, (i32)(sizeof *v96 / sizeof (*v96)[0]), 3);
    expect(9720, (i32)(*v97)[2], 3);
    expect(9721, (i32)(sizeof *v97 / sizeof (*v97)[0]), 3);
}

/* Ends the sequences with the typedef in second place, then takes those whose second declaration
   is in a block, 105 to 118. */
static void uses_2_5(void)
{
    expect(9820, (i32)(*v98)[2], 3);
    expect(9821, (i32)(sizeof *v98 / sizeof (*v98)[0]), 3);
    expect(9920, (i32)(*v99)[2], 3);
    expect(9921, (i32)(sizeof *v99 / sizeof (*v99)[0]), 3);
    expect(10020, (i32)(*v100)[2], 3);
    expect(10021, (i32)(sizeof *v100 / sizeof (*v100)[0]), 3);
    expect(10120, (i32)(*v101)[2], 3);
    expect(10121, (i32)(sizeof *v101 / sizeof (*v101)[0]), 3);
    expect(10220, (i32)(*v102)[2], 3);
    expect(10221, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    expect(10320, (i32)(*v103)[2], 3);
    expect(10321, (i32)(sizeof *v103 / sizeof (*v103)[0]), 3);
    expect(10420, (i32)(*v104)[2], 3);
    expect(10421, (i32)(sizeof *v104 / sizeof (*v104)[0]), 3);
    {
        /* Sequences 105 to 107 and 110 to 113 repeat this block under other names; they differ
           only in the third declaration, made later at file level. */
        extern char (*v105)[];
        i32 w10520 = (i32)(*v105)[2];
        expect(10520, w10520, 3);
    }
    {
        extern char (*v106)[];
        i32 w10620 = (i32)(*v106)[2];
        expect(10620, w10620, 3);
    }
    {
        extern char (*v107)[];
        i32 w10720 = (i32)(*v107)[2];
        expect(10720, w10720, 3);
    }
    {
        extern char (*v108)[];
        i32 w10820 = (i32)(*v108)[2];
        /* The third declaration shares the block with the second, so both uses belong here and the
           third round leaves sequence 108 out. */
        extern char (*v108)[];
        i32 w10830 = (i32)(*v108)[2];
        expect(10820, w10820, 3);
        expect(10830, w10830, 3);
    }
    {
        extern char (*v109)[];
        i32 w10920 = (i32)(*v109)[2];
        /* Three declarations are merged at this point: two unsized ones, at file level and in the
           block, and this one, which supplies the length. */
        extern char (*v109)[3];
        i32 w10930 = (i32)(*v109)[2];
        i32 w10931 = (i32)(sizeof *v109 / sizeof (*v109)[0]);
        expect(10920, w10920, 3);
        expect(10930, w10930, 3);
        expect(10931, w10931, 3);
    }
    {
        extern char (*v110)[];
        i32 w11020 = (i32)(*v110)[2];
        expect(11020, w11020, 3);
    }
    {
        extern char (*v111)[];
        i32 w11120 = (i32)(*v111)[2];
        expect(11120, w11120, 3);
    }
    {
        extern char (*v112)[];
        i32 w11220 = (i32)(*v112)[2];
        expect(11220, w11220, 3);
    }
    {
        extern char (*v113)[];
        i32 w11320 = (i32)(*v113)[2];
        expect(11320, w11320, 3);
    }
    {
        /* Sequences 114 to 116 and 119 to 122 have their length in a block like this one. Their
           third declaration stands outside it and cannot draw on the length. */
        extern char (*v114)[3];
        i32 w11420 = (i32)(*v114)[2];
        i32 w11421 = (i32)(sizeof *v114 / sizeof (*v114)[0]);
        expect(11420, w11420, 3);
        expect(11421, w11421, 3);
    }
    {
        extern char (*v115)[3];
        i32 w11520 = (i32)(*v115)[2];
        i32 w11521 = (i32)(sizeof *v115 / sizeof (*v115)[0]);
        expect(11520, w11520, 3);
        expect(11521, w11521, 3);
    }
    {
        extern char (*v116)[3];
        i32 w11620 = (i32)(*v116)[2];
        i32 w11621 = (i32)(sizeof *v116 / sizeof (*v116)[0]);
        expect(11620, w11620, 3);
        expect(11621, w11621, 3);
    }
    {
        extern char (*v117)[3];
        i32 w11720 = (i32)(*v117)[2];
        i32 w11721 = (i32)(sizeof *v117 / sizeof (*v117)[0]);
        /* Finds the sized declaration in the same block, so the length survives even though the
           file-level one has none. */
        extern char (*v117)[];
        i32 w11730 = (i32)(*v117)[2];
        i32 w11731 = (i32)(sizeof *v117 / sizeof (*v117)[0]);
        expect(11720, w11720, 3);
        expect(11721, w11721, 3);
        expect(11730, w11730, 3);
        expect(11731, w11731, 3);
    }
    {
        extern char (*v118)[3];
        i32 w11820 = (i32)(*v118)[2];
        i32 w11821 = (i32)(sizeof *v118 / sizeof (*v118)[0]);
        /* Restates the length already merged; checks 11830 and 11831 confirm that repetition
           changes nothing. */
        extern char (*v118)[3];
        i32 w11830 = (i32)(*v118)[2];
        i32 w11831 = (i32)(sizeof *v118 / sizeof (*v118)[0]);
        expect(11820, w11820, 3);
        expect(11821, w11821, 3);
        expect(11830, w11830, 3);
        expect(11831, w11831, 3);
    }
}

/* Closes the second round with sequences 119 to 141 and so holds 37 checks rather than 40. */
static void uses_2_6(void)
{
    {
        extern char (*v119)[3];
        i32 w11920 = (i32)(*v119)[2];
        i32 w11921 = (i32)(sizeof *v119 / sizeof (*v119)[0]);
        expect(11920, w11920, 3);
        expect(11921, w11921, 3);
    }
    {
        extern char (*v120)[3];
        i32 w12020 = (i32)(*v120)[2];
        i32 w12021 = (i32)(sizeof *v120 / sizeof (*v120)[0]);
        expect(12020, w12020, 3);
        expect(12021, w12021, 3);
    }
    {
        extern char (*v121)[3];
        i32 w12120 = (i32)(*v121)[2];
        i32 w12121 = (i32)(sizeof *v121 / sizeof (*v121)[0]);
        expect(12120, w12120, 3);
        expect(12121, w12121, 3);
    }
    {
        extern char (*v122)[3];
        i32 w12220 = (i32)(*v122)[2];
        i32 w12221 = (i32)(sizeof *v122 / sizeof (*v122)[0]);
        expect(12220, w12220, 3);
        expect(12221, w12221, 3);
    }
    /* Sequences 123 to 131 are defined but unsized after two declarations, hence element checks
       only. */
    expect(12320, (i32)(*v123)[2], 3);
    expect(12420, (i32)(*v124)[2], 3);
    expect(12520, (i32)(*v125)[2], 3);
    expect(12620, (i32)(*v126)[2], 3);
    expect(12720, (i32)(*v127)[2], 3);
    expect(12820, (i32)(*v128)[2], 3);
    expect(12920, (i32)(*v129)[2], 3);
    expect(13020, (i32)(*v130)[2], 3);
    expect(13120, (i32)(*v131)[2], 3);
    /* The length given with the tentative definition makes both kinds of check possible from here
       to the end of the function. */
    expect(13220, (i32)(*v132)[2], 3);
    expect(13221, (i32)(sizeof *v132 / sizeof (*v132)[0]), 3);
    expect(13320, (i32)(*v133)[2], 3);
    expect(13321, (i32)(sizeof *v133 / sizeof (*v133)[0]), 3);
    expect(13420, (i32)(*v134)[2], 3);
    expect(13421, (i32)(sizeof *v134 / sizeof (*v134)[0]), 3);
    expect(13520, (i32)(*v135)[2], 3);
    expect(13521, (i32)(sizeof *v135 / sizeof (*v135)[0]), 3);
    expect(13620, (i32)(*v136)[2], 3);
    expect(13621, (i32)(sizeof *v136 / sizeof (*v136)[0]), 3);
    expect(13720, (i32)(*v137)[2], 3);
    expect(13721, (i32)(sizeof *v137 / sizeof (*v137)[0]), 3);
    expect(13820, (i32)(*v138)[2], 3);
    expect(13821, (i32)(sizeof *v138 / sizeof (*v138)[0]), 3);
    expect(13920, (i32)(*v139)[2], 3);
    expect(13921, (i32)(sizeof *v139 / sizeof (*v139)[0]), 3);
    expect(14020, (i32)(*v140)[2], 3);
    expect(14021, (i32)(sizeof *v140 / sizeof (*v140)[0]), 3);
    expect(14120, (i32)(*v141)[2], 3);
    expect(14121, (i32)(sizeof *v141 / sizeof (*v141)[0]), 3);
}

/* Third round, for sequences 78 to 141 only. Names such as v81, v90 and v126 are left out because
   their third declaration is in a block below, and v108, v109, v117 and v118 because they are
   already complete. */
extern char (*v78)[];
/* The length arrives with the last of the three declarations; 7910 and 7920 had no sizeof beside
   them, while 7931 follows 7930. */
extern char (*v79)[3];
extern R3 *v80;
char (*v83)[];
char (*v84)[3];
char (*v85)[3] = &row;
char (*v86)[] = &row;
/* Sized only by the middle declaration, so an unsized one on either side must leave the 3 in
   place. */
extern char (*v87)[];
extern char (*v88)[3];
extern R3 *v89;
char (*v92)[];
char (*v93)[3];
char (*v94)[3] = &row;
/* Gives v95 its value but no length of its own; 9531 depends on the second declaration. */
char (*v95)[] = &row;
extern char (*v96)[];
extern char (*v97)[3];
extern R3 *v98;
char (*v101)[];
char (*v102)[3];
char (*v103)[3] = &row;
char (*v104)[] = &row;
extern char (*v105)[];
/* The block declaration between the two added nothing, so here the length comes from the third
   declaration. */
extern char (*v106)[3];
extern R3 *v107;
char (*v110)[];
char (*v111)[3];
char (*v112)[3] = &row;
char (*v113)[] = &row;
/* The sized second declaration was local to a block. What is visible here is the unsized first
   one, so v114 is unsized again. */
extern char (*v114)[];
extern char (*v115)[3];
extern R3 *v116;
char (*v119)[];
char (*v120)[3];
char (*v121)[3] = &row;
/* Defines and initializes v122 with no length in view, for the same reason as v114. */
char (*v122)[] = &row;
extern char (*v123)[];
extern char (*v124)[3];
extern R3 *v125;
/* Again tentative after tentative: still one object without an initializer, so set_up has to give
   v128 its address. */
char (*v128)[];
char (*v129)[3];
/* The initializer replaces the implied null start of the earlier tentative definition. */
char (*v130)[3] = &row;
char (*v131)[] = &row;
extern char (*v132)[];
extern char (*v133)[3];
extern R3 *v134;
char (*v137)[];
char (*v138)[3];
char (*v139)[3] = &row;
char (*v140)[] = &row;
/* Repeats the unsized form after a sized, initialized definition; the value and the length both
   stay. */
extern char (*v141)[];

/* Third uses, from sequence 78 to 99. Blocks appear where the third declaration is itself a block
   extern. */
static void uses_3_1(void)
{
    expect(7830, (i32)(*v78)[2], 3);
    expect(7930, (i32)(*v79)[2], 3);
    expect(7931, (i32)(sizeof *v79 / sizeof (*v79)[0]), 3);
    expect(8030, (i32)(*v80)[2], 3);
    expect(8031, (i32)(sizeof *v80 / sizeof (*v80)[0]), 3);
    {
        extern char (*v81)[];
        i32 w8130 = (i32)(*v81)[2];
        expect(8130, w8130, 3);
    }
    {
        /* Two unsized file-level declarations are in view as one merged type, which this line
           completes for the block. */
        extern char (*v82)[3];
        i32 w8230 = (i32)(*v82)[2];
        i32 w8231 = (i32)(sizeof *v82 / sizeof (*v82)[0]);
        expect(8230, w8230, 3);
        expect(8231, w8231, 3);
    }
    expect(8330, (i32)(*v83)[2], 3);
    expect(8430, (i32)(*v84)[2], 3);
    expect(8431, (i32)(sizeof *v84 / sizeof (*v84)[0]), 3);
    expect(8530, (i32)(*v85)[2], 3);
    expect(8531, (i32)(sizeof *v85 / sizeof (*v85)[0]), 3);
    expect(8630, (i32)(*v86)[2], 3);
    expect(8730, (i32)(*v87)[2], 3);
    expect(8731, (i32)(sizeof *v87 / sizeof (*v87)[0]), 3);
    expect(8830, (i32)(*v88)[2], 3);
    expect(8831, (i32)(sizeof *v88 / sizeof (*v88)[0]), 3);
    expect(8930, (i32)(*v89)[2], 3);
    expect(8931, (i32)(sizeof *v89 / sizeof (*v89)[0]), 3);
    {
        /* The file-level type already has the length 3 from the second declaration, so the empty
           brackets do not hinder the sizeof below. */
        extern char (*v90)[];
        i32 w9030 = (i32)(*v90)[2];
        i32 w9031 = (i32)(sizeof *v90 / sizeof (*v90)[0]);
        expect(9030, w9030, 3);
        expect(9031, w9031, 3);
    }
    {
        extern char (*v91)[3];
        i32 w9130 = (i32)(*v91)[2];
        i32 w9131 = (i32)(sizeof *v91 / sizeof (*v91)[0]);
        expect(9130, w9130, 3);
        expect(9131, w9131, 3);
    }
    expect(9230, (i32)(*v92)[2], 3);
    expect(9231, (i32)(sizeof *v92 / sizeof (*v92)[0]), 3);
    expect(9330, (i32)(*v93)[2], 3);
    expect(9331, (i32)(sizeof *v93 / sizeof (*v93)[0]), 3);
    expect(9430, (i32)(*v94)[2], 3);
    expect(9431, (i32)(sizeof *v94 / sizeof (*v94)[0]), 3);
    expect(9530, (i32)(*v95)[2], 3);
    expect(9531, (i32)(sizeof *v95 / sizeof (*v95)[0]), 3);
    /* Sequences 96 to 104 end the same way as 87 to 95, but the length in the middle was given by
       R3. */
    expect(9630, (i32)(*v96)[2], 3);
    expect(9631, (i32)(sizeof *v96 / sizeof (*v96)[0]), 3);
    expect(9730, (i32)(*v97)[2], 3);
    expect(9731, (i32)(sizeof *v97 / sizeof (*v97)[0]), 3);
    expect(9830, (i32)(*v98)[2], 3);
    expect(9831, (i32)(sizeof *v98 / sizeof (*v98)[0]), 3);
    {
        extern char (*v99)[];
        i32 w9930 = (i32)(*v99)[2];
        i32 w9931 = (i32)(sizeof *v99 / sizeof (*v99)[0]);
        expect(9930, w9930, 3);
        expect(9931, w9931, 3);
    }
}

/* Third uses of sequences 100 to 127, among them those whose middle declaration was in a block. */
static void uses_3_2(void)
{
    {
        extern char (*v100)[3];
        i32 w10030 = (i32)(*v100)[2];
        i32 w10031 = (i32)(sizeof *v100 / sizeof (*v100)[0]);
        expect(10030, w10030, 3);
        expect(10031, w10031, 3);
    }
    expect(10130, (i32)(*v101)[2], 3);
    expect(10131, (i32)(sizeof *v101 / sizeof (*v101)[0]), 3);
    expect(10230, (i32)(*v102)[2], 3);
    expect(10231, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    expect(10330, (i32)(*v103)[2], 3);
    expect(10331, (i32)(sizeof *v103 / sizeof (*v103)[0]), 3);
    expect(10430, (i32)(*v104)[2], 3);
    expect(10431, (i32)(sizeof *v104 / sizeof (*v104)[0]), 3);
    expect(10530, (i32)(*v105)[2], 3);
    expect(10630, (i32)(*v106)[2], 3);
    expect(10631, (i32)(sizeof *v106 / sizeof (*v106)[0]), 3);
    expect(10730, (i32)(*v107)[2], 3);
    expect(10731, (i32)(sizeof *v107 / sizeof (*v107)[0]), 3);
    /* Goes from 107 straight to 110, since 10830 and 10930 were checked in uses_2_5. */
    expect(11030, (i32)(*v110)[2], 3);
    expect(11130, (i32)(*v111)[2], 3);
    expect(11131, (i32)(sizeof *v111 / sizeof (*v111)[0]), 3);
    expect(11230, (i32)(*v112)[2], 3);
    expect(11231, (i32)(sizeof *v112 / sizeof (*v112)[0]), 3);
    expect(11330, (i32)(*v113)[2], 3);
    /* There is no 11431: outside its block the length is unknown again. 11930 and 12230 are alone
       for the same reason, whereas 11531 and 11631 get theirs from the third declaration. */
    expect(11430, (i32)(*v114)[2], 3);
    expect(11530, (i32)(*v115)[2], 3);
    expect(11531, (i32)(sizeof *v115 / sizeof (*v115)[0]), 3);
    expect(11630, (i32)(*v116)[2], 3);
    expect(11631, (i32)(sizeof *v116 / sizeof (*v116)[0]), 3);
    expect(11930, (i32)(*v119)[2], 3);
    expect(12030, (i32)(*v120)[2], 3);
    expect(12031, (i32)(sizeof *v120 / sizeof (*v120)[0]), 3);
    expect(12130, (i32)(*v121)[2], 3);
    expect(12131, (i32)(sizeof *v121 / sizeof (*v121)[0]), 3);
    expect(12230, (i32)(*v122)[2], 3);
    expect(12330, (i32)(*v123)[2], 3);
    expect(12430, (i32)(*v124)[2], 3);
    expect(12431, (i32)(sizeof *v124 / sizeof (*v124)[0]), 3);
    expect(12530, (i32)(*v125)[2], 3);
    expect(12531, (i32)(sizeof *v125 / sizeof (*v125)[0]), 3);
    {
        extern char (*v126)[];
        i32 w12630 = (i32)(*v126)[2];
        expect(12630, w12630, 3);
    }
    {
        /* Adds the length to a pointer defined unsized at file level; 12730 and 12731 are the only
           checks that see it. */
        extern char (*v127)[3];
        i32 w12730 = (i32)(*v127)[2];
        i32 w12731 = (i32)(sizeof *v127 / sizeof (*v127)[0]);
        expect(12730, w12730, 3);
        expect(12731, w12731, 3);
    }
}

/* The last uses, sequences 128 to 141. They must stay above the sized definitions that follow, as
   all uses do. */
static void uses_3_3(void)
{
    expect(12830, (i32)(*v128)[2], 3);
    expect(12930, (i32)(*v129)[2], 3);
    expect(12931, (i32)(sizeof *v129 / sizeof (*v129)[0]), 3);
    expect(13030, (i32)(*v130)[2], 3);
    expect(13031, (i32)(sizeof *v130 / sizeof (*v130)[0]), 3);
    /* All three declarations of v131 are unsized, so its length is never checked although it is
       defined and initialized. */
    expect(13130, (i32)(*v131)[2], 3);
    expect(13230, (i32)(*v132)[2], 3);
    expect(13231, (i32)(sizeof *v132 / sizeof (*v132)[0]), 3);
    expect(13330, (i32)(*v133)[2], 3);
    expect(13331, (i32)(sizeof *v133 / sizeof (*v133)[0]), 3);
    expect(13430, (i32)(*v134)[2], 3);
    expect(13431, (i32)(sizeof *v134 / sizeof (*v134)[0]), 3);
    {
        /* Relies on the tentative definition char (*v135)[3] in view for its length. */
        extern char (*v135)[];
        i32 w13530 = (i32)(*v135)[2];
        i32 w13531 = (i32)(sizeof *v135 / sizeof (*v135)[0]);
        expect(13530, w13530, 3);
        expect(13531, w13531, 3);
    }
    {
        extern char (*v136)[3];
        i32 w13630 = (i32)(*v136)[2];
        i32 w13631 = (i32)(sizeof *v136 / sizeof (*v136)[0]);
        expect(13630, w13630, 3);
        expect(13631, w13631, 3);
    }
    expect(13730, (i32)(*v137)[2], 3);
    expect(13731, (i32)(sizeof *v137 / sizeof (*v137)[0]), 3);
    expect(13830, (i32)(*v138)[2], 3);
    expect(13831, (i32)(sizeof *v138 / sizeof (*v138)[0]), 3);
    expect(13930, (i32)(*v139)[2], 3);
    expect(13931, (i32)(sizeof *v139 / sizeof (*v139)[0]), 3);
    expect(14030, (i32)(*v140)[2], 3);
    expect(14031, (i32)(sizeof *v140 / sizeof (*v140)[0]), 3);
    expect(14130, (i32)(*v141)[2], 3);
    expect(14131, (i32)(sizeof *v141 / sizeof (*v141)[0]), 3);
}

/* These 50 names have had only extern declarations so far, in whatever scope; without a definition
   here the program would not link. They stand after all uses because their [3] would otherwise
   complete types that are tested as incomplete. */
char (*v1)[3];
char (*v2)[3];
char (*v3)[3];
char (*v4)[3];
char (*v5)[3];
char (*v10)[3];
char (*v11)[3];
char (*v12)[3];
char (*v13)[3];
char (*v14)[3];
char (*v19)[3];
char (*v20)[3];
char (*v21)[3];
char (*v22)[3];
char (*v23)[3];
char (*v28)[3];
char (*v29)[3];
char (*v30)[3];
/* The first file-level declaration of v31, which until now was named only inside one block. */
char (*v31)[3];
char (*v32)[3];
char (*v37)[3];
char (*v38)[3];
char (*v39)[3];
char (*v40)[3];
char (*v41)[3];
char (*v78)[3];
char (*v79)[3];
char (*v80)[3];
char (*v81)[3];
char (*v82)[3];
char (*v87)[3];
char (*v88)[3];
char (*v89)[3];
char (*v90)[3];
char (*v91)[3];
char (*v96)[3];
char (*v97)[3];
char (*v98)[3];
char (*v99)[3];
char (*v100)[3];
char (*v105)[3];
char (*v106)[3];
char (*v107)[3];
char (*v108)[3];
char (*v109)[3];
char (*v114)[3];
char (*v115)[3];
char (*v116)[3];
char (*v117)[3];
char (*v118)[3];

/* Points at row every pointer that has no initializer in its sequence, 98 of the 141. It has to
   stand this far down because v31, v32, v40 and v41 are not declared at file level any earlier. */
static void set_up(void)
{
    v1 = &row;
    v2 = &row;
    v3 = &row;
    v4 = &row;
    v5 = &row;
    /* v6 still points to an array of unknown length; the address of a char[3] may be assigned to
       it because the two array types are compatible. */
    v6 = &row;
    v7 = &row;
    /* v8 and v9 are skipped, as their definitions already hold &row. Each later gap in the numbers
       has the same cause. */
    v10 = &row;
    v11 = &row;
    v12 = &row;
    v13 = &row;
    v14 = &row;
    v15 = &row;
    v16 = &row;
    v19 = &row;
    v20 = &row;
    v21 = &row;
    v22 = &row;
    v23 = &row;
    v24 = &row;
    v25 = &row;
    v28 = &row;
    v29 = &row;
    v30 = &row;
    v31 = &row;
    v32 = &row;
    v33 = &row;
    v34 = &row;
    v37 = &row;
    v38 = &row;
    v39 = &row;
    v40 = &row;
    v41 = &row;
    v42 = &row;
    v43 = &row;
    v46 = &row;
    v47 = &row;
    v48 = &row;
    v49 = &row;
    v50 = &row;
    v51 = &row;
    v52 = &row;
    v55 = &row;
    v56 = &row;
    v57 = &row;
    v58 = &row;
    v59 = &row;
    v60 = &row;
    v61 = &row;
    /* The jump from v61 covers 62 to 77, which all contain an initialized definition. */
    v78 = &row;
    v79 = &row;
    v80 = &row;
    v81 = &row;
    v82 = &row;
    v83 = &row;
    v84 = &row;
    v87 = &row;
    v88 = &row;
    v89 = &row;
    v90 = &row;
    v91 = &row;
    v92 = &row;
    v93 = &row;
    v96 = &row;
    v97 = &row;
    v98 = &row;
    v99 = &row;
    v100 = &row;
    v101 = &row;
    v102 = &row;
    v105 = &row;
    v106 = &row;
    v107 = &row;
    v108 = &row;
    v109 = &row;
    v110 = &row;
    v111 = &row;
    v114 = &row;
    v115 = &row;
    v116 = &row;
    v117 = &row;
    v118 = &row;
    v119 = &row;
    v120 = &row;
    v123 = &row;
    v124 = &row;
    v125 = &row;
    v126 = &row;
    v127 = &row;
    v128 = &row;
    v129 = &row;
    v132 = &row;
    v133 = &row;
    v134 = &row;
    v135 = &row;
    v136 = &row;
    v137 = &row;
    v138 = &row;
}

int main(void)
{
    /* Must run first: until then the pointers without an initializer are null, and the first check
       reads through v1. */
    set_up();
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
    /* Shows whether all the groups ran; a call left out above lowers this number without raising
       the failures. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}

/* Every sequence of two and three declarations of a pointer to an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 4: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks how a C compiler merges repeated declarations of one pointer-to-array variable, sized or
   unsized, at file level and inside blocks. The file is laid out in stages: the declarations that
   come first in their sequences, the functions that use them, then the second declarations and
   their uses, then the third. A use is typed by the declarations visible above it, so the position
   of each declaration and function in the file is part of the test. At run time main first points
   the variables at one shared three-byte array, then calls the functions, which report through a
   common counter and failure printer. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* The typedef forms of a sequence declare R3 *, which is the same type as char (*)[3]. Merging
   must treat the two spellings alike, so a length that arrives through this name has to survive a
   later unsized declaration just as a written-out one does. */
typedef char R3[3];

/* Counts the comparisons made. The calls to expect are straight-line code with no loop or
   condition around them, so a full run gives a fixed total: 236 from the first stage, 153 from the
   second and 198 from the third, 587 together. Adding or dropping a use changes that number. */
static i16 checks;
/* Counts the comparisons that did not match. It stays at zero when each use gives its wanted
   value. */
static i16 failures;

static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
/* The one object the tested pointers point at. Its last element is 3 and its length is also 3, so
   the element read and the length computation share the same wanted value. It must keep exactly
   three elements, because the sized declarations say [3] and &row has to be compatible with them. */
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total covers passing and failing uses alike and shows
       whether every use was reached. */
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The conversion to u32 is for the hex printer; a negative value would appear as its
           unsigned equivalent. */
        show_hex32("value", (u32)got);
    }
}

/* 93: tN N N */
char (*v93)[];
/* 94: tN N S */
char (*v94)[];
/* 95: tN N T */
char (*v95)[];
/* 96: tN N bN */
char (*v96)[];
/* 97: tN N bS */
char (*v97)[];
/* 98: tN N tN */
char (*v98)[];
/* 99: tN N tS */
char (*v99)[];
/* 100: tN N dS */
char (*v100)[];
/* 101: tN N dN */
char (*v101)[];
/* 102: tN S N */
char (*v102)[];
/* 103: tN S S */
char (*v103)[];
/* 104: tN S T */
char (*v104)[];
/* 105: tN S bN */
char (*v105)[];
/* 106: tN S bS */
char (*v106)[];
/* 107: tN S tN */
char (*v107)[];
/* 108: tN S tS */
char (*v108)[];
/* 109: tN S dS */
char (*v109)[];
/* 110: tN S dN */
char (*v110)[];
/* 111: tN T N */
char (*v111)[];
/* 112: tN T S */
char (*v112)[];
/* 113: tN T T */
char (*v113)[];
/* 114: tN T bN */
char (*v114)[];
/* 115: tN T bS */
char (*v115)[];

/* Holds uses made after the first declaration of a sequence, where that declaration stands inside
   a block. It must stay above the file-level declarations of v1 to v27: if one of those were
   visible here, the block declaration would merge with it and the use would no longer see the
   first declaration alone. The label before each block names the three forms: N unsized, S sized,
   T through the typedef, with b for a block, t for a tentative definition and d for an initialized
   one. */
static void uses_1_1(void)
{
    /* 1: bN tS dN */
    {
        /* No earlier declaration of v1 is visible, so inside this block its type is a pointer to
           an array of unknown length. The object itself is defined further down the file, and
           external linkage joins the two. */
        extern char (*v1)[];
        /* Indexing works on an array of unknown length, because the array converts to a pointer to
           its first element and only the element size is needed. With v1 pointing at row, this
           reads row[2], which is 3. There is no length check beside it, since sizeof of an
           incomplete array type is not allowed. */
        i32 w110 = (i32)(*v1)[2];
        expect(110, w110, 3);
    }
    /* 2: bN dS N */
    {
        /* The definition of v2 further down is sized and initialized, but that length is not known
           at this point. Only the value travels back to this use, through the shared object; the
           type does not. */
        extern char (*v2)[];
        i32 w210 = (i32)(*v2)[2];
        expect(210, w210, 3);
    }
    /* 3: bN dS S */
    {
        extern char (*v3)[];
        i32 w310 = (i32)(*v3)[2];
        expect(310, w310, 3);
    }
    /* 4: bN dS T */
    {
        extern char (*v4)[];
        i32 w410 = (i32)(*v4)[2];
        expect(410, w410, 3);
    }
    /* 5: bN dS bN */
    {
        extern char (*v5)[];
        i32 w510 = (i32)(*v5)[2];
        expect(510, w510, 3);
    }
    /* 6: bN dS bS */
    {
        extern char (*v6)[];
        i32 w610 = (i32)(*v6)[2];
        expect(610, w610, 3);
    }
    /* 7: bN dS tN */
    {
        extern char (*v7)[];
        i32 w710 = (i32)(*v7)[2];
        expect(710, w710, 3);
    }
    /* 8: bN dS tS */
    {
        extern char (*v8)[];
        i32 w810 = (i32)(*v8)[2];
        expect(810, w810, 3);
    }
    /* 9: bN dN N */
    {
        extern char (*v9)[];
        i32 w910 = (i32)(*v9)[2];
        expect(910, w910, 3);
    }
    /* 10: bN dN S */
    {
        extern char (*v10)[];
        i32 w1010 = (i32)(*v10)[2];
        expect(1010, w1010, 3);
    }
    /* 11: bN dN T */
    {
        extern char (*v11)[];
        i32 w1110 = (i32)(*v11)[2];
        expect(1110, w1110, 3);
    }
    /* 12: bN dN bN */
    {
        extern char (*v12)[];
        i32 w1210 = (i32)(*v12)[2];
        expect(1210, w1210, 3);
    }
    /* 13: bN dN bS */
    {
        extern char (*v13)[];
        i32 w1310 = (i32)(*v13)[2];
        expect(1310, w1310, 3);
    }
    /* 14: bN dN tN */
    {
        extern char (*v14)[];
        i32 w1410 = (i32)(*v14)[2];
        expect(1410, w1410, 3);
    }
    /* 15: bN dN tS */
    {
        extern char (*v15)[];
        i32 w1510 = (i32)(*v15)[2];
        expect(1510, w1510, 3);
    }
    /* 16: bS N N */
    {
        /* This first declaration carries its own length, so both kinds of use are possible in the
           block. The length ends with the block's scope: the file-level declaration of v16 that
           comes later is unsized and does not pick it up. */
        extern char (*v16)[3];
        i32 w1610 = (i32)(*v16)[2];
        /* The operand of sizeof is not evaluated, so this depends on the type alone: 3 bytes
           divided by 1 byte gives 3. The element read beside it depends on the pointer's run-time
           value, so the two checks can fail independently. */
        i32 w1611 = (i32)(sizeof *v16 / sizeof (*v16)[0]);
        expect(1610, w1610, 3);
        expect(1611, w1611, 3);
    }
    /* 17: bS N S */
    {
        extern char (*v17)[3];
        i32 w1710 = (i32)(*v17)[2];
        i32 w1711 = (i32)(sizeof *v17 / sizeof (*v17)[0]);
        expect(1710, w1710, 3);
        expect(1711, w1711, 3);
    }
    /* 18: bS N T */
    {
        extern char (*v18)[3];
        i32 w1810 = (i32)(*v18)[2];
        i32 w1811 = (i32)(sizeof *v18 / sizeof (*v18)[0]);
        expect(1810, w1810, 3);
        expect(1811, w1811, 3);
    }
    /* 19: bS N bN */
    {
        extern char (*v19)[3];
        i32 w1910 = (i32)(*v19)[2];
        i32 w1911 = (i32)(sizeof *v19 / sizeof (*v19)[0]);
        expect(1910, w1910, 3);
        expect(1911, w1911, 3);
    }
    /* 20: bS N bS */
    {
        extern char (*v20)[3];
        i32 w2010 = (i32)(*v20)[2];
        i32 w2011 = (i32)(sizeof *v20 / sizeof (*v20)[0]);
        expect(2010, w2010, 3);
        expect(2011, w2011, 3);
    }
    /* 21: bS N tN */
    {
        extern char (*v21)[3];
        i32 w2110 = (i32)(*v21)[2];
        i32 w2111 = (i32)(sizeof *v21 / sizeof (*v21)[0]);
        expect(2110, w2110, 3);
        expect(2111, w2111, 3);
    }
    /* 22: bS N tS */
    {
        extern char (*v22)[3];
        i32 w2210 = (i32)(*v22)[2];
        i32 w2211 = (i32)(sizeof *v22 / sizeof (*v22)[0]);
        expect(2210, w2210, 3);
        expect(2211, w2211, 3);
    }
    /* 23: bS N dS */
    {
        extern char (*v23)[3];
        i32 w2310 = (i32)(*v23)[2];
        i32 w2311 = (i32)(sizeof *v23 / sizeof (*v23)[0]);
        expect(2310, w2310, 3);
        expect(2311, w2311, 3);
    }
    /* 24: bS N dN */
    {
        extern char (*v24)[3];
        i32 w2410 = (i32)(*v24)[2];
        i32 w2411 = (i32)(sizeof *v24 / sizeof (*v24)[0]);
        expect(2410, w2410, 3);
        expect(2411, w2411, 3);
    }
    /* 25: bS S N */
    {
        extern char (*v25)[3];
        i32 w2510 = (i32)(*v25)[2];
        i32 w2511 = (i32)(sizeof *v25 / sizeof (*v25)[0]);
        expect(2510, w2510, 3);
        expect(2511, w2511, 3);
    }
    /* 26: bS S S */
    {
        extern char (*v26)[3];
        i32 w2610 = (i32)(*v26)[2];
        i32 w2611 = (i32)(sizeof *v26 / sizeof (*v26)[0]);
        expect(2610, w2610, 3);
        expect(2611, w2611, 3);
    }
    /* 27: bS S T */
    {
        extern char (*v27)[3];
        i32 w2710 = (i32)(*v27)[2];
        i32 w2711 = (i32)(sizeof *v27 / sizeof (*v27)[0]);
        expect(2710, w2710, 3);
        expect(2711, w2711, 3);
    }
    /* 28: bS S bN */
}

/* Continues the same stage as the function before it, and likewise has to stand above the
   file-level declarations of the variables it uses. The blocks are divided among several
   functions, and the label for the first block of this one, sequence 28, is the last line of the
   previous function. A block that is moved needs its label moved with it. */
static void uses_1_2(void)
{
    {
        extern char (*v28)[3];
        i32 w2810 = (i32)(*v28)[2];
        i32 w2811 = (i32)(sizeof *v28 / sizeof (*v28)[0]);
        expect(2810, w2810, 3);
        expect(2811, w2811, 3);
    }
    /* 29: bS S bS */
    {
        extern char (*v29)[3];
        i32 w2910 = (i32)(*v29)[2];
        i32 w2911 = (i32)(sizeof *v29 / sizeof (*v29)[0]);
        expect(2910, w2910, 3);
        expect(2911, w2911, 3);
    }
    /* 30: bS S tN */
    {
        extern char (*v30)[3];
        i32 w3010 = (i32)(*v30)[2];
        i32 w3011 = (i32)(sizeof *v30 / sizeof (*v30)[0]);
        expect(3010, w3010, 3);
        expect(3011, w3011, 3);
    }
    /* 31: bS S tS */
    {
        extern char (*v31)[3];
        i32 w3110 = (i32)(*v31)[2];
        i32 w3111 = (i32)(sizeof *v31 / sizeof (*v31)[0]);
        expect(3110, w3110, 3);
        expect(3111, w3111, 3);
    }
    /* 32: bS S dS */
    {
        extern char (*v32)[3];
        i32 w3210 = (i32)(*v32)[2];
        i32 w3211 = (i32)(sizeof *v32 / sizeof (*v32)[0]);
        expect(3210, w3210, 3);
        expect(3211, w3211, 3);
    }
    /* 33: bS S dN */
    {
        extern char (*v33)[3];
        i32 w3310 = (i32)(*v33)[2];
        i32 w3311 = (i32)(sizeof *v33 / sizeof (*v33)[0]);
        expect(3310, w3310, 3);
        expect(3311, w3311, 3);
    }
    /* 34: bS T N */
    {
        /* The typedef form is the second declaration of v34, at file level and further down, so
           this block still sees only the written-out length. The definition that gives v34 storage
           comes last of all, after the third-stage functions. */
        extern char (*v34)[3];
        i32 w3410 = (i32)(*v34)[2];
        i32 w3411 = (i32)(sizeof *v34 / sizeof (*v34)[0]);
        expect(3410, w3410, 3);
        expect(3411, w3411, 3);
    }
    /* 35: bS T S */
    {
        extern char (*v35)[3];
        i32 w3510 = (i32)(*v35)[2];
        i32 w3511 = (i32)(sizeof *v35 / sizeof (*v35)[0]);
        expect(3510, w3510, 3);
        expect(3511, w3511, 3);
    }
    /* 36: bS T T */
    {
        extern char (*v36)[3];
        i32 w3610 = (i32)(*v36)[2];
        i32 w3611 = (i32)(sizeof *v36 / sizeof (*v36)[0]);
        expect(3610, w3610, 3);
        expect(3611, w3611, 3);
    }
    /* 37: bS T bN */
    {
        extern char (*v37)[3];
        i32 w3710 = (i32)(*v37)[2];
        i32 w3711 = (i32)(sizeof *v37 / sizeof (*v37)[0]);
        expect(3710, w3710, 3);
        expect(3711, w3711, 3);
    }
    /* 38: bS T bS */
    {
        extern char (*v38)[3];
        i32 w3810 = (i32)(*v38)[2];
        i32 w3811 = (i32)(sizeof *v38 / sizeof (*v38)[0]);
        expect(3810, w3810, 3);
        expect(3811, w3811, 3);
    }
    /* 39: bS T tN */
    {
        extern char (*v39)[3];
        i32 w3910 = (i32)(*v39)[2];
        i32 w3911 = (i32)(sizeof *v39 / sizeof (*v39)[0]);
        expect(3910, w3910, 3);
        expect(3911, w3911, 3);
    }
    /* 40: bS T tS */
    {
        extern char (*v40)[3];
        i32 w4010 = (i32)(*v40)[2];
        i32 w4011 = (i32)(sizeof *v40 / sizeof (*v40)[0]);
        expect(4010, w4010, 3);
        expect(4011, w4011, 3);
    }
    /* 41: bS T dS */
    {
        extern char (*v41)[3];
        i32 w4110 = (i32)(*v41)[2];
        i32 w4111 = (i32)(sizeof *v41 / sizeof (*v41)[0]);
        expect(4110, w4110, 3);
        expect(4111, w4111, 3);
    }
    /* 42: bS T dN */
    {
        extern char (*v42)[3];
        i32 w4210 = (i32)(*v42)[2];
        i32 w4211 = (i32)(sizeof *v42 / sizeof (*v42)[0]);
        expect(4210, w4210, 3);
        expect(4211, w4211, 3);
    }
    /* 43: bS bN N */
    {
        /* Sequence 43 has its first two declarations in one block, so both are exercised here and
           only its third is at file level. Sequences 43 to 60 follow this pattern, and for that
           reason they have no entries among the second-stage uses. */
        extern char (*v43)[3];
        i32 w4310 = (i32)(*v43)[2];
        /* Computed as an initializer, before the next declaration of v43, so it sees the type
           after one declaration. Using initializers rather than calls keeps the block as
           declarations followed by statements, an order that C90 requires as well. */
        i32 w4311 = (i32)(sizeof *v43 / sizeof (*v43)[0]);
        /* A second declaration of the same variable in the same block is allowed because both are
           extern and name one object. The earlier one is visible, so the types merge: [3] with []
           gives [3], and the unsized form does not take the length away. */
        extern char (*v43)[];
        i32 w4320 = (i32)(*v43)[2];
        /* This is the check that the merge happened. If the compiler replaced the type with the
           latest declaration instead of combining the two, *v43 would have an unknown length and
           this line would not compile. */
        i32 w4321 = (i32)(sizeof *v43 / sizeof (*v43)[0]);
        expect(4310, w4310, 3);
        expect(4311, w4311, 3);
        expect(4320, w4320, 3);
        expect(4321, w4321, 3);
    }
    /* 44: bS bN S */
    {
        extern char (*v44)[3];
        i32 w4410 = (i32)(*v44)[2];
        i32 w4411 = (i32)(sizeof *v44 / sizeof (*v44)[0]);
        extern char (*v44)[];
        i32 w4420 = (i32)(*v44)[2];
        i32 w4421 = (i32)(sizeof *v44 / sizeof (*v44)[0]);
        expect(4410, w4410, 3);
        expect(4411, w4411, 3);
        expect(4420, w4420, 3);
        expect(4421, w4421, 3);
    }
    /* 45: bS bN T */
}

/* Covers sequences 45 to 53, whose second declaration is also a block declaration. Each block
   interleaves declarations and uses, so the order of its lines is what is being tested; collecting
   the declarations at the top would make the uses all see the final merged type. */
static void uses_1_3(void)
{
    {
        extern char (*v45)[3];
        i32 w4510 = (i32)(*v45)[2];
        i32 w4511 = (i32)(sizeof *v45 / sizeof (*v45)[0]);
        extern char (*v45)[];
        i32 w4520 = (i32)(*v45)[2];
        i32 w4521 = (i32)(sizeof *v45 / sizeof (*v45)[0]);
        expect(4510, w4510, 3);
        expect(4511, w4511, 3);
        expect(4520, w4520, 3);
        expect(4521, w4521, 3);
    }
    /* 46: bS bN bN */
    {
        extern char (*v46)[3];
        i32 w4610 = (i32)(*v46)[2];
        i32 w4611 = (i32)(sizeof *v46 / sizeof (*v46)[0]);
        extern char (*v46)[];
        i32 w4620 = (i32)(*v46)[2];
        i32 w4621 = (i32)(sizeof *v46 / sizeof (*v46)[0]);
        /* Here the third declaration is in the block too. Two unsized declarations in a row still
           leave the length at 3, since each merges with the type reached so far, not just with the
           text of the one before it. */
        extern char (*v46)[];
        i32 w4630 = (i32)(*v46)[2];
        i32 w4631 = (i32)(sizeof *v46 / sizeof (*v46)[0]);
        expect(4610, w4610, 3);
        expect(4611, w4611, 3);
        expect(4620, w4620, 3);
        expect(4621, w4621, 3);
        expect(4630, w4630, 3);
        expect(4631, w4631, 3);
    }
    /* 47: bS bN bS */
    {
        extern char (*v47)[3];
        i32 w4710 = (i32)(*v47)[2];
        i32 w4711 = (i32)(sizeof *v47 / sizeof (*v47)[0]);
        extern char (*v47)[];
        i32 w4720 = (i32)(*v47)[2];
        i32 w4721 = (i32)(sizeof *v47 / sizeof (*v47)[0]);
        /* The length is stated, left out and stated again. The merged type is already char (*)[3]
           when this line is reached, so the restated length must be equal to it. Sequence 47 is
           complete within this block and has no third-stage use. */
        extern char (*v47)[3];
        i32 w4730 = (i32)(*v47)[2];
        i32 w4731 = (i32)(sizeof *v47 / sizeof (*v47)[0]);
        expect(4710, w4710, 3);
        expect(4711, w4711, 3);
        expect(4720, w4720, 3);
        expect(4721, w4721, 3);
        expect(4730, w4730, 3);
        expect(4731, w4731, 3);
    }
    /* 48: bS bN tN */
    {
        extern char (*v48)[3];
        i32 w4810 = (i32)(*v48)[2];
        i32 w4811 = (i32)(sizeof *v48 / sizeof (*v48)[0]);
        extern char (*v48)[];
        i32 w4820 = (i32)(*v48)[2];
        i32 w4821 = (i32)(sizeof *v48 / sizeof (*v48)[0]);
        expect(4810, w4810, 3);
        expect(4811, w4811, 3);
        expect(4820, w4820, 3);
        expect(4821, w4821, 3);
    }
    /* 49: bS bN tS */
    {
        extern char (*v49)[3];
        i32 w4910 = (i32)(*v49)[2];
        i32 w4911 = (i32)(sizeof *v49 / sizeof (*v49)[0]);
        extern char (*v49)[];
        i32 w4920 = (i32)(*v49)[2];
        i32 w4921 = (i32)(sizeof *v49 / sizeof (*v49)[0]);
        expect(4910, w4910, 3);
        expect(4911, w4911, 3);
        expect(4920, w4920, 3);
        expect(4921, w4921, 3);
    }
    /* 50: bS bN dS */
    {
        extern char (*v50)[3];
        i32 w5010 = (i32)(*v50)[2];
        i32 w5011 = (i32)(sizeof *v50 / sizeof (*v50)[0]);
        extern char (*v50)[];
        i32 w5020 = (i32)(*v50)[2];
        i32 w5021 = (i32)(sizeof *v50 / sizeof (*v50)[0]);
        expect(5010, w5010, 3);
        expect(5011, w5011, 3);
        expect(5020, w5020, 3);
        expect(5021, w5021, 3);
    }
    /* 51: bS bN dN */
    {
        /* The file-level declaration of v51 is an unsized definition with an initializer. It comes
           after this block ends, so the length known here does not reach it, and the third stage
           checks only an element for this sequence. */
        extern char (*v51)[3];
        i32 w5110 = (i32)(*v51)[2];
        i32 w5111 = (i32)(sizeof *v51 / sizeof (*v51)[0]);
        extern char (*v51)[];
        i32 w5120 = (i32)(*v51)[2];
        i32 w5121 = (i32)(sizeof *v51 / sizeof (*v51)[0]);
        expect(5110, w5110, 3);
        expect(5111, w5111, 3);
        expect(5120, w5120, 3);
        expect(5121, w5121, 3);
    }
    /* 52: bS bS N */
    {
        extern char (*v52)[3];
        i32 w5210 = (i32)(*v52)[2];
        i32 w5211 = (i32)(sizeof *v52 / sizeof (*v52)[0]);
        /* Repeating the same length is a valid redeclaration. A different one, such as [4], would
           make the two pointer types incompatible and the block invalid. */
        extern char (*v52)[3];
        i32 w5220 = (i32)(*v52)[2];
        i32 w5221 = (i32)(sizeof *v52 / sizeof (*v52)[0]);
        expect(5210, w5210, 3);
        expect(5211, w5211, 3);
        expect(5220, w5220, 3);
        expect(5221, w5221, 3);
    }
    /* 53: bS bS S */
    {
        extern char (*v53)[3];
        i32 w5310 = (i32)(*v53)[2];
        i32 w5311 = (i32)(sizeof *v53 / sizeof (*v53)[0]);
        extern char (*v53)[3];
        i32 w5320 = (i32)(*v53)[2];
        i32 w5321 = (i32)(sizeof *v53 / sizeof (*v53)[0]);
        expect(5310, w5310, 3);
        expect(5311, w5311, 3);
        expect(5320, w5320, 3);
        expect(5321, w5321, 3);
    }
    /* 54: bS bS T */
}

/* Starts with sequence 54 and moves from blocks holding two or three declarations back to blocks
   holding one at sequence 61, where the second declaration is again at file level. From there on
   the second use of a sequence is found in the second-stage functions. */
static void uses_1_4(void)
{
    {
        extern char (*v54)[3];
        i32 w5410 = (i32)(*v54)[2];
        i32 w5411 = (i32)(sizeof *v54 / sizeof (*v54)[0]);
        extern char (*v54)[3];
        i32 w5420 = (i32)(*v54)[2];
        i32 w5421 = (i32)(sizeof *v54 / sizeof (*v54)[0]);
        expect(5410, w5410, 3);
        expect(5411, w5411, 3);
        expect(5420, w5420, 3);
        expect(5421, w5421, 3);
    }
    /* 55: bS bS bN */
    {
        extern char (*v55)[3];
        i32 w5510 = (i32)(*v55)[2];
        i32 w5511 = (i32)(sizeof *v55 / sizeof (*v55)[0]);
        extern char (*v55)[3];
        i32 w5520 = (i32)(*v55)[2];
        i32 w5521 = (i32)(sizeof *v55 / sizeof (*v55)[0]);
        /* The merged type after two sized declarations is sized, and an unsized third one must
           leave it so. This variable gets its first file-level declaration only in the group of
           definitions near the end of the file. */
        extern char (*v55)[];
        i32 w5530 = (i32)(*v55)[2];
        i32 w5531 = (i32)(sizeof *v55 / sizeof (*v55)[0]);
        expect(5510, w5510, 3);
        expect(5511, w5511, 3);
        expect(5520, w5520, 3);
        expect(5521, w5521, 3);
        expect(5530, w5530, 3);
        expect(5531, w5531, 3);
    }
    /* 56: bS bS bS */
    {
        extern char (*v56)[3];
        i32 w5610 = (i32)(*v56)[2];
        i32 w5611 = (i32)(sizeof *v56 / sizeof (*v56)[0]);
        extern char (*v56)[3];
        i32 w5620 = (i32)(*v56)[2];
        i32 w5621 = (i32)(sizeof *v56 / sizeof (*v56)[0]);
        /* Three identical declarations merge to the same type. The uses after each are still made
           separately, so a compiler that mishandles only the third declaration is caught under
           numbers 5630 and 5631. */
        extern char (*v56)[3];
        i32 w5630 = (i32)(*v56)[2];
        i32 w5631 = (i32)(sizeof *v56 / sizeof (*v56)[0]);
        expect(5610, w5610, 3);
        expect(5611, w5611, 3);
        expect(5620, w5620, 3);
        expect(5621, w5621, 3);
        expect(5630, w5630, 3);
        expect(5631, w5631, 3);
    }
    /* 57: bS bS tN */
    {
        extern char (*v57)[3];
        i32 w5710 = (i32)(*v57)[2];
        i32 w5711 = (i32)(sizeof *v57 / sizeof (*v57)[0]);
        extern char (*v57)[3];
        i32 w5720 = (i32)(*v57)[2];
        i32 w5721 = (i32)(sizeof *v57 / sizeof (*v57)[0]);
        expect(5710, w5710, 3);
        expect(5711, w5711, 3);
        expect(5720, w5720, 3);
        expect(5721, w5721, 3);
    }
    /* 58: bS bS tS */
    {
        extern char (*v58)[3];
        i32 w5810 = (i32)(*v58)[2];
        i32 w5811 = (i32)(sizeof *v58 / sizeof (*v58)[0]);
        extern char (*v58)[3];
        i32 w5820 = (i32)(*v58)[2];
        i32 w5821 = (i32)(sizeof *v58 / sizeof (*v58)[0]);
        expect(5810, w5810, 3);
        expect(5811, w5811, 3);
        expect(5820, w5820, 3);
        expect(5821, w5821, 3);
    }
    /* 59: bS bS dS */
    {
        extern char (*v59)[3];
        i32 w5910 = (i32)(*v59)[2];
        i32 w5911 = (i32)(sizeof *v59 / sizeof (*v59)[0]);
        extern char (*v59)[3];
        i32 w5920 = (i32)(*v59)[2];
        i32 w5921 = (i32)(sizeof *v59 / sizeof (*v59)[0]);
        expect(5910, w5910, 3);
        expect(5911, w5911, 3);
        expect(5920, w5920, 3);
        expect(5921, w5921, 3);
    }
    /* 60: bS bS dN */
    {
        extern char (*v60)[3];
        i32 w6010 = (i32)(*v60)[2];
        i32 w6011 = (i32)(sizeof *v60 / sizeof (*v60)[0]);
        extern char (*v60)[3];
        i32 w6020 = (i32)(*v60)[2];
        i32 w6021 = (i32)(sizeof *v60 / sizeof (*v60)[0]);
        expect(6010, w6010, 3);
        expect(6011, w6011, 3);
        expect(6020, w6020, 3);
        expect(6021, w6021, 3);
    }
    /* 61: bS tN N */
    {
        /* The second declaration of v61 is an unsized tentative definition at file level. It gives
           the variable storage without an initializer, so the value read here comes from set_up,
           which has to run first. */
        extern char (*v61)[3];
        i32 w6110 = (i32)(*v61)[2];
        i32 w6111 = (i32)(sizeof *v61 / sizeof (*v61)[0]);
        expect(6110, w6110, 3);
        expect(6111, w6111, 3);
    }
    /* 62: bS tN S */
    {
        extern char (*v62)[3];
        i32 w6210 = (i32)(*v62)[2];
        i32 w6211 = (i32)(sizeof *v62 / sizeof (*v62)[0]);
        expect(6210, w6210, 3);
        expect(6211, w6211, 3);
    }
    /* 63: bS tN T */
    {
        extern char (*v63)[3];
        i32 w6310 = (i32)(*v63)[2];
        i32 w6311 = (i32)(sizeof *v63 / sizeof (*v63)[0]);
        expect(6310, w6310, 3);
        expect(6311, w6311, 3);
    }
    /* 64: bS tN bN */
    {
        extern char (*v64)[3];
        i32 w6410 = (i32)(*v64)[2];
        i32 w6411 = (i32)(sizeof *v64 / sizeof (*v64)[0]);
        expect(6410, w6410, 3);
        expect(6411, w6411, 3);
    }
    /* 65: bS tN bS */
}

/* Covers sequences 65 to 84, each with a single sized declaration in its block. What differs
   between them lies further down the file, so the checks here confirm that the later forms have no
   effect on the type seen at this point. */
static void uses_1_5(void)
{
    {
        extern char (*v65)[3];
        i32 w6510 = (i32)(*v65)[2];
        i32 w6511 = (i32)(sizeof *v65 / sizeof (*v65)[0]);
        expect(6510, w6510, 3);
        expect(6511, w6511, 3);
    }
    /* 66: bS tN tN */
    {
        extern char (*v66)[3];
        i32 w6610 = (i32)(*v66)[2];
        i32 w6611 = (i32)(sizeof *v66 / sizeof (*v66)[0]);
        expect(6610, w6610, 3);
        expect(6611, w6611, 3);
    }
    /* 67: bS tN tS */
    {
        extern char (*v67)[3];
        i32 w6710 = (i32)(*v67)[2];
        i32 w6711 = (i32)(sizeof *v67 / sizeof (*v67)[0]);
        expect(6710, w6710, 3);
        expect(6711, w6711, 3);
    }
    /* 68: bS tN dS */
    {
        extern char (*v68)[3];
        i32 w6810 = (i32)(*v68)[2];
        i32 w6811 = (i32)(sizeof *v68 / sizeof (*v68)[0]);
        expect(6810, w6810, 3);
        expect(6811, w6811, 3);
    }
    /* 69: bS tN dN */
    {
        extern char (*v69)[3];
        i32 w6910 = (i32)(*v69)[2];
        i32 w6911 = (i32)(sizeof *v69 / sizeof (*v69)[0]);
        expect(6910, w6910, 3);
        expect(6911, w6911, 3);
    }
    /* 70: bS tS N */
    {
        /* The tentative definition that follows for v70 is sized and agrees with this block. Its
           length at file level comes from that definition itself and not from here. */
        extern char (*v70)[3];
        i32 w7010 = (i32)(*v70)[2];
        i32 w7011 = (i32)(sizeof *v70 / sizeof (*v70)[0]);
        expect(7010, w7010, 3);
        expect(7011, w7011, 3);
    }
    /* 71: bS tS S */
    {
        extern char (*v71)[3];
        i32 w7110 = (i32)(*v71)[2];
        i32 w7111 = (i32)(sizeof *v71 / sizeof (*v71)[0]);
        expect(7110, w7110, 3);
        expect(7111, w7111, 3);
    }
    /* 72: bS tS T */
    {
        extern char (*v72)[3];
        i32 w7210 = (i32)(*v72)[2];
        i32 w7211 = (i32)(sizeof *v72 / sizeof (*v72)[0]);
        expect(7210, w7210, 3);
        expect(7211, w7211, 3);
    }
    /* 73: bS tS bN */
    {
        extern char (*v73)[3];
        i32 w7310 = (i32)(*v73)[2];
        i32 w7311 = (i32)(sizeof *v73 / sizeof (*v73)[0]);
        expect(7310, w7310, 3);
        expect(7311, w7311, 3);
    }
    /* 74: bS tS bS */
    {
        extern char (*v74)[3];
        i32 w7410 = (i32)(*v74)[2];
        i32 w7411 = (i32)(sizeof *v74 / sizeof (*v74)[0]);
        expect(7410, w7410, 3);
        expect(7411, w7411, 3);
    }
    /* 75: bS tS tN */
    {
        extern char (*v75)[3];
        i32 w7510 = (i32)(*v75)[2];
        i32 w7511 = (i32)(sizeof *v75 / sizeof (*v75)[0]);
        expect(7510, w7510, 3);
        expect(7511, w7511, 3);
    }
    /* 76: bS tS tS */
    {
        extern char (*v76)[3];
        i32 w7610 = (i32)(*v76)[2];
        i32 w7611 = (i32)(sizeof *v76 / sizeof (*v76)[0]);
        expect(7610, w7610, 3);
        expect(7611, w7611, 3);
    }
    /* 77: bS tS dS */
    {
        extern char (*v77)[3];
        i32 w7710 = (i32)(*v77)[2];
        i32 w7711 = (i32)(sizeof *v77 / sizeof (*v77)[0]);
        expect(7710, w7710, 3);
        expect(7711, w7711, 3);
    }
    /* 78: bS tS dN */
    {
        extern char (*v78)[3];
        i32 w7810 = (i32)(*v78)[2];
        i32 w7811 = (i32)(sizeof *v78 / sizeof (*v78)[0]);
        expect(7810, w7810, 3);
        expect(7811, w7811, 3);
    }
    /* 79: bS dS N */
    {
        /* From sequence 79 to 92 the second declaration carries the initializer &row, so these
           pointers already hold their value when the program starts and do not appear in set_up. */
        extern char (*v79)[3];
        i32 w7910 = (i32)(*v79)[2];
        i32 w7911 = (i32)(sizeof *v79 / sizeof (*v79)[0]);
        expect(7910, w7910, 3);
        expect(7911, w7911, 3);
    }
    /* 80: bS dS S */
    {
        extern char (*v80)[3];
        i32 w8010 = (i32)(*v80)[2];
        i32 w8011 = (i32)(sizeof *v80 / sizeof (*v80)[0]);
        expect(8010, w8010, 3);
        expect(8011, w8011, 3);
    }
    /* 81: bS dS T */
    {
        extern char (*v81)[3];
        i32 w8110 = (i32)(*v81)[2];
        i32 w8111 = (i32)(sizeof *v81 / sizeof (*v81)[0]);
        expect(8110, w8110, 3);
        expect(8111, w8111, 3);
    }
    /* 82: bS dS bN */
    {
        extern char (*v82)[3];
        i32 w8210 = (i32)(*v82)[2];
        i32 w8211 = (i32)(sizeof *v82 / sizeof (*v82)[0]);
        expect(8210, w8210, 3);
        expect(8211, w8211, 3);
    }
    /* 83: bS dS bS */
    {
        extern char (*v83)[3];
        i32 w8310 = (i32)(*v83)[2];
        i32 w8311 = (i32)(sizeof *v83 / sizeof (*v83)[0]);
        expect(8310, w8310, 3);
        expect(8311, w8311, 3);
    }
    /* 84: bS dS tN */
    {
        extern char (*v84)[3];
        i32 w8410 = (i32)(*v84)[2];
        i32 w8411 = (i32)(sizeof *v84 / sizeof (*v84)[0]);
        expect(8410, w8410, 3);
        expect(8411, w8411, 3);
    }
    /* 85: bS dS tS */
}

/* Finishes the uses after a first declaration. Its blocks deal with sequences 85 to 92, and the
   plain calls after them with sequences 93 to 115, whose first declaration is a tentative
   definition at the top of the file and so needs no block. */
static void uses_1_6(void)
{
    {
        extern char (*v85)[3];
        i32 w8510 = (i32)(*v85)[2];
        i32 w8511 = (i32)(sizeof *v85 / sizeof (*v85)[0]);
        expect(8510, w8510, 3);
        expect(8511, w8511, 3);
    }
    /* 86: bS dN N */
    {
        /* The definition of v86 below is unsized. The block can compute a length from its own
           declaration, while the later file-level uses of v86 cannot. */
        extern char (*v86)[3];
        i32 w8610 = (i32)(*v86)[2];
        i32 w8611 = (i32)(sizeof *v86 / sizeof (*v86)[0]);
        expect(8610, w8610, 3);
        expect(8611, w8611, 3);
    }
    /* 87: bS dN S */
    {
        extern char (*v87)[3];
        i32 w8710 = (i32)(*v87)[2];
        i32 w8711 = (i32)(sizeof *v87 / sizeof (*v87)[0]);
        expect(8710, w8710, 3);
        expect(8711, w8711, 3);
    }
    /* 88: bS dN T */
    {
        extern char (*v88)[3];
        i32 w8810 = (i32)(*v88)[2];
        i32 w8811 = (i32)(sizeof *v88 / sizeof (*v88)[0]);
        expect(8810, w8810, 3);
        expect(8811, w8811, 3);
    }
    /* 89: bS dN bN */
    {
        extern char (*v89)[3];
        i32 w8910 = (i32)(*v89)[2];
        i32 w8911 = (i32)(sizeof *v89 / sizeof (*v89)[0]);
        expect(8910, w8910, 3);
        expect(8911, w8911, 3);
    }
    /* 90: bS dN bS */
    {
        extern char (*v90)[3];
        i32 w9010 = (i32)(*v90)[2];
        i32 w9011 = (i32)(sizeof *v90 / sizeof (*v90)[0]);
        expect(9010, w9010, 3);
        expect(9011, w9011, 3);
    }
    /* 91: bS dN tN */
    {
        extern char (*v91)[3];
        i32 w9110 = (i32)(*v91)[2];
        i32 w9111 = (i32)(sizeof *v91 / sizeof (*v91)[0]);
        expect(9110, w9110, 3);
        expect(9111, w9111, 3);
    }
    /* 92: bS dN tS */
    {
        extern char (*v92)[3];
        i32 w9210 = (i32)(*v92)[2];
        i32 w9211 = (i32)(sizeof *v92 / sizeof (*v92)[0]);
        expect(9210, w9210, 3);
        expect(9211, w9211, 3);
    }
    /* From here on the variables are used directly at file-level type. Each has been declared only
       once so far, as an unsized tentative definition, so the element is read and no length is
       asked for. Adding sizeof of the array here would not compile, although it becomes valid for
       some of these variables after their later declarations. */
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
    expect(11110, (i32)(*v111)[2], 3);
    expect(11210, (i32)(*v112)[2], 3);
    expect(11310, (i32)(*v113)[2], 3);
    expect(11410, (i32)(*v114)[2], 3);
    expect(11510, (i32)(*v115)[2], 3);
}

/* Start of the second declarations. They stand below the first-stage functions and above the
   second-stage ones, and moving any of them across either group changes the type that is tested.
   The unsized block declaration of v1 has gone out of scope, so the type here is exactly what this
   line says, char (*)[3]. */
char (*v1)[3];
/* This defines v2 with external linkage, so the block declaration in the first stage refers to
   this object. A variable may have only one definition with an initializer; other declarations of
   v2 have to go without one. */
char (*v2)[3] = &row;
char (*v3)[3] = &row;
char (*v4)[3] = &row;
char (*v5)[3] = &row;
char (*v6)[3] = &row;
char (*v7)[3] = &row;
char (*v8)[3] = &row;
/* The initializer has type char (*)[3], which is compatible with a pointer to an array of unknown
   length, but it does not supply the length. An initializer completes an unsized array and not an
   unsized array behind a pointer, so v9 remains char (*)[]. */
char (*v9)[] = &row;
char (*v10)[] = &row;
char (*v11)[] = &row;
char (*v12)[] = &row;
char (*v13)[] = &row;
char (*v14)[] = &row;
char (*v15)[] = &row;
/* The first-stage block declared v16 with [3], but that declaration is not visible here and the
   merged type takes nothing from it. At file level v16 is unsized from this line on, which is why
   the second stage has use 1620 and no 1621. */
extern char (*v16)[];
extern char (*v17)[];
extern char (*v18)[];
extern char (*v19)[];
extern char (*v20)[];
extern char (*v21)[];
extern char (*v22)[];
extern char (*v23)[];
extern char (*v24)[];
/* Sized at file level in its own right. For v25 this matters at the third declaration, which is
   unsized and has to keep the length given here. */
extern char (*v25)[3];
extern char (*v26)[3];
extern char (*v27)[3];
extern char (*v28)[3];
extern char (*v29)[3];
extern char (*v30)[3];
extern char (*v31)[3];
extern char (*v32)[3];
extern char (*v33)[3];
/* The same type as the sized group above, reached through the typedef. The pointer is applied to
   the array type as a whole, so *v34 is an array of three characters and not a single character. */
extern R3 *v34;
extern R3 *v35;
extern R3 *v36;
extern R3 *v37;
extern R3 *v38;
extern R3 *v39;
extern R3 *v40;
extern R3 *v41;
extern R3 *v42;
/* A tentative definition reserves the pointer itself, whose size is known even though the length
   of the array it points to is not. Without an initializer anywhere, the variable starts as a null
   pointer. */
char (*v61)[];
char (*v62)[];
char (*v63)[];
char (*v64)[];
char (*v65)[];
char (*v66)[];
char (*v67)[];
char (*v68)[];
char (*v69)[];
/* Tentative definition with a length, so a later unsized form of the same variable, as in sequence
   70, merges to [3]. */
char (*v70)[3];
char (*v71)[3];
char (*v72)[3];
char (*v73)[3];
char (*v74)[3];
char (*v75)[3];
char (*v76)[3];
char (*v77)[3];
char (*v78)[3];
/* Sized and initialized, so both the value and the length are fixed here for the rest of the file. */
char (*v79)[3] = &row;
char (*v80)[3] = &row;
char (*v81)[3] = &row;
char (*v82)[3] = &row;
char (*v83)[3] = &row;
char (*v84)[3] = &row;
char (*v85)[3] = &row;
/* Initialized but unsized, like the v9 group. Here the block declaration had a length, and that
   makes no difference at file level; the length can still be added by a sized third declaration,
   as sequence 87 does. */
char (*v86)[] = &row;
char (*v87)[] = &row;
char (*v88)[] = &row;
char (*v89)[] = &row;
char (*v90)[] = &row;
char (*v91)[] = &row;
char (*v92)[] = &row;
/* The first declaration of v93 is at file level and visible here, so this is a true merge, of two
   unsized types. The result is still unsized. */
extern char (*v93)[];
extern char (*v94)[];
extern char (*v95)[];
extern char (*v96)[];
extern char (*v97)[];
extern char (*v98)[];
extern char (*v99)[];
extern char (*v100)[];
extern char (*v101)[];
/* Merging an unsized first declaration with this sized one completes the type: from here v102 is
   char (*)[3], although the first-stage use above had no length. The earlier uses are not
   affected, since they were typed where they stand. */
extern char (*v102)[3];
extern char (*v103)[3];
extern char (*v104)[3];
extern char (*v105)[3];
extern char (*v106)[3];
extern char (*v107)[3];
extern char (*v108)[3];
extern char (*v109)[3];
extern char (*v110)[3];
/* Completes the unsized tentative definition through the typedef name, giving the same merged type
   as the written-out form. */
extern R3 *v111;
extern R3 *v112;
extern R3 *v113;
extern R3 *v114;
extern R3 *v115;

/* Uses at file-level type after the second declaration. A length is checked for just the variables
   whose visible file-level declarations include a size by now. The element read is made for each
   variable, so the lines without a partner ending in 1 mark the types that are still incomplete. */
static void uses_2_1(void)
{
    expect(120, (i32)(*v1)[2], 3);
    /* Valid because the file-level declaration of v1 has a length; the unsized block declaration
       seen in the first stage does not weaken it. */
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
    /* Only the element from v9 to v24. These are unsized at file level, either by an initialized
       definition or by an extern declaration, whatever their first-stage block said. */
    expect(920, (i32)(*v9)[2], 3);
    expect(1020, (i32)(*v10)[2], 3);
    expect(1120, (i32)(*v11)[2], 3);
    expect(1220, (i32)(*v12)[2], 3);
    expect(1320, (i32)(*v13)[2], 3);
    expect(1420, (i32)(*v14)[2], 3);
    expect(1520, (i32)(*v15)[2], 3);
    expect(1620, (i32)(*v16)[2], 3);
    expect(1720, (i32)(*v17)[2], 3);
    expect(1820, (i32)(*v18)[2], 3);
    expect(1920, (i32)(*v19)[2], 3);
    expect(2020, (i32)(*v20)[2], 3);
    expect(2120, (i32)(*v21)[2], 3);
    expect(2220, (i32)(*v22)[2], 3);
    expect(2320, (i32)(*v23)[2], 3);
    expect(2420, (i32)(*v24)[2], 3);
    expect(2520, (i32)(*v25)[2], 3);
    expect(2521, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    expect(2620, (i32)(*v26)[2], 3);
    expect(2621, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    expect(2720, (i32)(*v27)[2], 3);
    expect(2721, (i32)(sizeof *v27 / sizeof (*v27)[0]), 3);
    expect(2820, (i32)(*v28)[2], 3);
    expect(2821, (i32)(sizeof *v28 / sizeof (*v28)[0]), 3);
}

/* Sequences 43 to 60 are skipped between v42 and v61, because their second declaration is in a
   block and was used in the first stage. The functions of this stage share the same set of
   declarations above them, so where one ends and the next begins has no effect on the types. */
static void uses_2_2(void)
{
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
    expect(3820, (i32)(*v38)[2], 3);
    expect(3821, (i32)(sizeof *v38 / sizeof (*v38)[0]), 3);
    expect(3920, (i32)(*v39)[2], 3);
    expect(3921, (i32)(sizeof *v39 / sizeof (*v39)[0]), 3);
    expect(4020, (i32)(*v40)[2], 3);
    expect(4021, (i32)(sizeof *v40 / sizeof (*v40)[0]), 3);
    expect(4120, (i32)(*v41)[2], 3);
    expect(4121, (i32)(sizeof *v41 / sizeof (*v41)[0]), 3);
    expect(4220, (i32)(*v42)[2], 3);
    expect(4221, (i32)(sizeof *v42 / sizeof (*v42)[0]), 3);
    /* An unsized tentative definition; the [3] from the block in the first stage is out of scope,
       so no length is available. */
    expect(6120, (i32)(*v61)[2], 3);
    expect(6220, (i32)(*v62)[2], 3);
    expect(6320, (i32)(*v63)[2], 3);
    expect(6420, (i32)(*v64)[2], 3);
    expect(6520, (i32)(*v65)[2], 3);
    expect(6620, (i32)(*v66)[2], 3);
    expect(6720, (i32)(*v67)[2], 3);
    expect(6820, (i32)(*v68)[2], 3);
    expect(6920, (i32)(*v69)[2], 3);
    expect(7020, (i32)(*v70)[2], 3);
    expect(7021, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
    expect(7120, (i32)(*v71)[2], 3);
}

/* Begins with the length check that pairs with the last element read of the previous function,
   7120. From v86 on, the file-level types are unsized again and the length checks stop. */
static void uses_2_3(void)
{
    expect(7121, (i32)(sizeof *v71 / sizeof (*v71)[0]), 3);
    expect(7220, (i32)(*v72)[2], 3);
    expect(7221, (i32)(sizeof *v72 / sizeof (*v72)[0]), 3);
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
    expect(8720, (i32)(*v87)[2], 3);
    expect(8820, (i32)(*v88)[2], 3);
    expect(8920, (i32)(*v89)[2], 3);
    expect(9020, (i32)(*v90)[2], 3);
    expect(9120, (i32)(*v91)[2], 3);
    expect(9220, (i32)(*v92)[2], 3);
    expect(9320, (i32)(*v93)[2], 3);
    expect(9420, (i32)(*v94)[2], 3);
    expect(9520, (i32)(*v95)[2], 3);
    expect(9620, (i32)(*v96)[2], 3);
}

/* The last uses after a second declaration. From v102 on, the length checks test a real file-level
   merge, since those variables were first declared unsized at the top of the file and took their
   length from a later extern. */
static void uses_2_4(void)
{
    expect(9720, (i32)(*v97)[2], 3);
    expect(9820, (i32)(*v98)[2], 3);
    expect(9920, (i32)(*v99)[2], 3);
    expect(10020, (i32)(*v100)[2], 3);
    expect(10120, (i32)(*v101)[2], 3);
    expect(10220, (i32)(*v102)[2], 3);
    expect(10221, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    expect(10320, (i32)(*v103)[2], 3);
    expect(10321, (i32)(sizeof *v103 / sizeof (*v103)[0]), 3);
    expect(10420, (i32)(*v104)[2], 3);
    expect(10421, (i32)(sizeof *v104 / sizeof (*v104)[0]), 3);
    expect(10520, (i32)(*v105)[2], 3);
    expect(10521, (i32)(sizeof *v105 / sizeof (*v105)[0]), 3);
    expect(10620, (i32)(*v106)[2], 3);
    expect(10621, (i32)(sizeof *v106 / sizeof (*v106)[0]), 3);
    expect(10720, (i32)(*v107)[2], 3);
    expect(10721, (i32)(sizeof *v107 / sizeof (*v107)[0]), 3);
    expect(10820, (i32)(*v108)[2], 3);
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
    expect(11520, (i32)(*v115)[2], 3);
    expect(11521, (i32)(sizeof *v115 / sizeof (*v115)[0]), 3);
}

/* Start of the third declarations, which must stay between the second-stage and third-stage
   functions. The tentative definition of v1 was sized, so this unsized definition merges to [3]
   and also gives the tentative one its initial value; v1 is therefore ready without set_up. */
char (*v1)[] = &row;
/* An unsized extern after a sized definition. The merged type keeps the length, as use 231 checks,
   and the initialized value is untouched. */
extern char (*v2)[];
extern char (*v3)[3];
extern R3 *v4;
/* A tentative definition after an initialized one stands for the same object. It must neither
   reset the pointer to null nor drop the length; uses 730 and 731 would show either. */
char (*v7)[];
char (*v8)[3];
extern char (*v9)[];
/* The definition of v10 left the length open. This extern supplies it, so use 1031 is possible
   where 1020 had no partner. */
extern char (*v10)[3];
extern R3 *v11;
char (*v14)[];
char (*v15)[3];
/* Both file-level declarations of v16 are unsized, so its type is still incomplete throughout the
   third stage. */
extern char (*v16)[];
extern char (*v17)[3];
extern R3 *v18;
char (*v21)[];
char (*v22)[3];
/* This definition both completes the type and gives the value, after an unsized extern. It is the
   only initialized definition of v23, and the reason why v23 is absent from set_up. */
char (*v23)[3] = &row;
/* Two unsized forms merge to an unsized type, and the initializer &row again adds no length.
   Sequence 24 therefore has a third use numbered 2430 and no 2431. */
char (*v24)[] = &row;
/* An unsized extern after a sized one keeps [3]. */
extern char (*v25)[];
extern char (*v26)[3];
extern R3 *v27;
char (*v30)[];
char (*v31)[3];
char (*v32)[3] = &row;
/* The definition is unsized in its text, yet v33 has length 3 here, because the sized extern
   before it is visible at file level. Compare v24, where the same text gives an incomplete type. */
char (*v33)[] = &row;
extern char (*v34)[];
extern char (*v35)[3];
extern R3 *v36;
char (*v39)[];
char (*v40)[3];
char (*v41)[3] = &row;
char (*v42)[] = &row;
/* The first file-level declaration of v43. Both earlier ones were inside a block that has ended,
   so the length established there is lost and only an element is checked afterwards. */
extern char (*v43)[];
extern char (*v44)[3];
extern R3 *v45;
char (*v48)[];
char (*v49)[3];
char (*v50)[3] = &row;
char (*v51)[] = &row;
extern char (*v52)[];
extern char (*v53)[3];
extern R3 *v54;
char (*v57)[];
char (*v58)[3];
char (*v59)[3] = &row;
char (*v60)[] = &row;
extern char (*v61)[];
extern char (*v62)[3];
extern R3 *v63;
char (*v66)[];
char (*v67)[3];
char (*v68)[3] = &row;
char (*v69)[] = &row;
extern char (*v70)[];
extern char (*v71)[3];
extern R3 *v72;
char (*v75)[];
char (*v76)[3];
char (*v77)[3] = &row;
char (*v78)[] = &row;
extern char (*v79)[];
extern char (*v80)[3];
extern R3 *v81;
char (*v84)[];
char (*v85)[3];
extern char (*v86)[];
extern char (*v87)[3];
extern R3 *v88;
char (*v91)[];
char (*v92)[3];
/* The third unsized form of v93, so at no point in its sequence does it have a length. It is used
   by element only in all three stages. */
extern char (*v93)[];
extern char (*v94)[3];
extern R3 *v95;
char (*v98)[];
char (*v99)[3];
/* Completes v100 and initializes it at the same time; its two earlier declarations were unsized
   and had no initializer. */
char (*v100)[3] = &row;
char (*v101)[] = &row;
extern char (*v102)[];
extern char (*v103)[3];
extern R3 *v104;
char (*v107)[];
char (*v108)[3];
char (*v109)[3] = &row;
char (*v110)[] = &row;
extern char (*v111)[];
extern char (*v112)[3];
extern R3 *v113;

/* Uses after the third declaration. Where that declaration is at file level, a plain call is
   enough; where it belongs to a block, the block appears here with its own extern. A length is
   checked if any visible declaration so far, at file level or in that block, has a size. */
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
    {
        /* The file-level definition of v5 is visible from inside this function, so this unsized
           extern merges with it and gets the length 3. In the first stage the very same text gave
           an incomplete type, because nothing had been declared above it. */
        extern char (*v5)[];
        i32 w530 = (i32)(*v5)[2];
        i32 w531 = (i32)(sizeof *v5 / sizeof (*v5)[0]);
        expect(530, w530, 3);
        expect(531, w531, 3);
    }
    {
        extern char (*v6)[3];
        i32 w630 = (i32)(*v6)[2];
        i32 w631 = (i32)(sizeof *v6 / sizeof (*v6)[0]);
        expect(630, w630, 3);
        expect(631, w631, 3);
    }
    expect(730, (i32)(*v7)[2], 3);
    expect(731, (i32)(sizeof *v7 / sizeof (*v7)[0]), 3);
    expect(830, (i32)(*v8)[2], 3);
    expect(831, (i32)(sizeof *v8 / sizeof (*v8)[0]), 3);
    expect(930, (i32)(*v9)[2], 3);
    expect(1030, (i32)(*v10)[2], 3);
    expect(1031, (i32)(sizeof *v10 / sizeof (*v10)[0]), 3);
    expect(1130, (i32)(*v11)[2], 3);
    expect(1131, (i32)(sizeof *v11 / sizeof (*v11)[0]), 3);
    {
        /* The visible file-level definition of v12 is unsized, and so is this declaration, so the
           type stays incomplete and only the element is read. */
        extern char (*v12)[];
        i32 w1230 = (i32)(*v12)[2];
        expect(1230, w1230, 3);
    }
    {
        /* Here the block supplies the length that the file-level declaration of v13 lacks. The
           merged type holds inside this block only; after its closing brace v13 is unsized again. */
        extern char (*v13)[3];
        i32 w1330 = (i32)(*v13)[2];
        i32 w1331 = (i32)(sizeof *v13 / sizeof (*v13)[0]);
        expect(1330, w1330, 3);
        expect(1331, w1331, 3);
    }
    expect(1430, (i32)(*v14)[2], 3);
    expect(1530, (i32)(*v15)[2], 3);
    expect(1531, (i32)(sizeof *v15 / sizeof (*v15)[0]), 3);
    expect(1630, (i32)(*v16)[2], 3);
    expect(1730, (i32)(*v17)[2], 3);
    expect(1731, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1830, (i32)(*v18)[2], 3);
    expect(1831, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    {
        extern char (*v19)[];
        i32 w1930 = (i32)(*v19)[2];
        expect(1930, w1930, 3);
    }
    {
        /* Declared with [3] in a first-stage block and again here, with an unsized extern in
           between. The length in use 2031 comes from this line, not from the earlier block. */
        extern char (*v20)[3];
        i32 w2030 = (i32)(*v20)[2];
        i32 w2031 = (i32)(sizeof *v20 / sizeof (*v20)[0]);
        expect(2030, w2030, 3);
        expect(2031, w2031, 3);
    }
    expect(2130, (i32)(*v21)[2], 3);
    expect(2230, (i32)(*v22)[2], 3);
    expect(2231, (i32)(sizeof *v22 / sizeof (*v22)[0]), 3);
    expect(2330, (i32)(*v23)[2], 3);
    expect(2331, (i32)(sizeof *v23 / sizeof (*v23)[0]), 3);
}

/* Covers sequences 24 to 44. From v25 to v42 the second declaration was sized at file level, so
   each of them has both checks here whatever form its third declaration took. */
static void uses_3_2(void)
{
    expect(2430, (i32)(*v24)[2], 3);
    expect(2530, (i32)(*v25)[2], 3);
    expect(2531, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    expect(2630, (i32)(*v26)[2], 3);
    expect(2631, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    expect(2730, (i32)(*v27)[2], 3);
    expect(2731, (i32)(sizeof *v27 / sizeof (*v27)[0]), 3);
    {
        /* Merges with the sized file-level extern, so the length is known although this line omits
           it. */
        extern char (*v28)[];
        i32 w2830 = (i32)(*v28)[2];
        i32 w2831 = (i32)(sizeof *v28 / sizeof (*v28)[0]);
        expect(2830, w2830, 3);
        expect(2831, w2831, 3);
    }
    {
        extern char (*v29)[3];
        i32 w2930 = (i32)(*v29)[2];
        i32 w2931 = (i32)(sizeof *v29 / sizeof (*v29)[0]);
        expect(2930, w2930, 3);
        expect(2931, w2931, 3);
    }
    expect(3030, (i32)(*v30)[2], 3);
    expect(3031, (i32)(sizeof *v30 / sizeof (*v30)[0]), 3);
    expect(3130, (i32)(*v31)[2], 3);
    expect(3131, (i32)(sizeof *v31 / sizeof (*v31)[0]), 3);
    expect(3230, (i32)(*v32)[2], 3);
    expect(3231, (i32)(sizeof *v32 / sizeof (*v32)[0]), 3);
    expect(3330, (i32)(*v33)[2], 3);
    expect(3331, (i32)(sizeof *v33 / sizeof (*v33)[0]), 3);
    expect(3430, (i32)(*v34)[2], 3);
    expect(3431, (i32)(sizeof *v34 / sizeof (*v34)[0]), 3);
    expect(3530, (i32)(*v35)[2], 3);
    expect(3531, (i32)(sizeof *v35 / sizeof (*v35)[0]), 3);
    expect(3630, (i32)(*v36)[2], 3);
    expect(3631, (i32)(sizeof *v36 / sizeof (*v36)[0]), 3);
    {
        extern char (*v37)[];
        i32 w3730 = (i32)(*v37)[2];
        i32 w3731 = (i32)(sizeof *v37 / sizeof (*v37)[0]);
        expect(3730, w3730, 3);
        expect(3731, w3731, 3);
    }
    {
        extern char (*v38)[3];
        i32 w3830 = (i32)(*v38)[2];
        i32 w3831 = (i32)(sizeof *v38 / sizeof (*v38)[0]);
        expect(3830, w3830, 3);
        expect(3831, w3831, 3);
    }
    expect(3930, (i32)(*v39)[2], 3);
    expect(3931, (i32)(sizeof *v39 / sizeof (*v39)[0]), 3);
    expect(4030, (i32)(*v40)[2], 3);
    expect(4031, (i32)(sizeof *v40 / sizeof (*v40)[0]), 3);
    expect(4130, (i32)(*v41)[2], 3);
    expect(4131, (i32)(sizeof *v41 / sizeof (*v41)[0]), 3);
    expect(4230, (i32)(*v42)[2], 3);
    expect(4231, (i32)(sizeof *v42 / sizeof (*v42)[0]), 3);
    /* Element only: v43 had a length within its block in the first stage, but its single
       file-level declaration is unsized. */
    expect(4330, (i32)(*v43)[2], 3);
    expect(4430, (i32)(*v44)[2], 3);
    expect(4431, (i32)(sizeof *v44 / sizeof (*v44)[0]), 3);
}

/* Passes from v45 straight to v48, and from v54 to v57. Sequences 46, 47, 55 and 56 had all three
   declarations in one block, so their third uses were already made there. */
static void uses_3_3(void)
{
    expect(4530, (i32)(*v45)[2], 3);
    expect(4531, (i32)(sizeof *v45 / sizeof (*v45)[0]), 3);
    expect(4830, (i32)(*v48)[2], 3);
    expect(4930, (i32)(*v49)[2], 3);
    expect(4931, (i32)(sizeof *v49 / sizeof (*v49)[0]), 3);
    expect(5030, (i32)(*v50)[2], 3);
    expect(5031, (i32)(sizeof *v50 / sizeof (*v50)[0]), 3);
    expect(5130, (i32)(*v51)[2], 3);
    expect(5230, (i32)(*v52)[2], 3);
    expect(5330, (i32)(*v53)[2], 3);
    expect(5331, (i32)(sizeof *v53 / sizeof (*v53)[0]), 3);
    expect(5430, (i32)(*v54)[2], 3);
    expect(5431, (i32)(sizeof *v54 / sizeof (*v54)[0]), 3);
    expect(5730, (i32)(*v57)[2], 3);
    expect(5830, (i32)(*v58)[2], 3);
    expect(5831, (i32)(sizeof *v58 / sizeof (*v58)[0]), 3);
    expect(5930, (i32)(*v59)[2], 3);
    expect(5931, (i32)(sizeof *v59 / sizeof (*v59)[0]), 3);
    expect(6030, (i32)(*v60)[2], 3);
    expect(6130, (i32)(*v61)[2], 3);
    expect(6230, (i32)(*v62)[2], 3);
    expect(6231, (i32)(sizeof *v62 / sizeof (*v62)[0]), 3);
    expect(6330, (i32)(*v63)[2], 3);
    expect(6331, (i32)(sizeof *v63 / sizeof (*v63)[0]), 3);
    {
        /* The file-level tentative definition of v64 is unsized and this declaration adds nothing,
           so there is no length check. The sized block declaration that began the sequence plays
           no part here. */
        extern char (*v64)[];
        i32 w6430 = (i32)(*v64)[2];
        expect(6430, w6430, 3);
    }
    {
        extern char (*v65)[3];
        i32 w6530 = (i32)(*v65)[2];
        i32 w6531 = (i32)(sizeof *v65 / sizeof (*v65)[0]);
        expect(6530, w6530, 3);
        expect(6531, w6531, 3);
    }
    expect(6630, (i32)(*v66)[2], 3);
    expect(6730, (i32)(*v67)[2], 3);
    expect(6731, (i32)(sizeof *v67 / sizeof (*v67)[0]), 3);
    expect(6830, (i32)(*v68)[2], 3);
    expect(6831, (i32)(sizeof *v68 / sizeof (*v68)[0]), 3);
    expect(6930, (i32)(*v69)[2], 3);
    expect(7030, (i32)(*v70)[2], 3);
    expect(7031, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
    expect(7130, (i32)(*v71)[2], 3);
    expect(7131, (i32)(sizeof *v71 / sizeof (*v71)[0]), 3);
    expect(7230, (i32)(*v72)[2], 3);
    expect(7231, (i32)(sizeof *v72 / sizeof (*v72)[0]), 3);
}

/* From v73 to v85 the length comes from the sized second declaration at file level. After that it
   depends again on the third one, which is why v86, v89, v91 and v93 have an element check alone. */
static void uses_3_4(void)
{
    {
        /* Same text as the extern of v64 in the previous function but a different result: the
           tentative definition of v73 is sized, so the merged type in this block is char (*)[3]. */
        extern char (*v73)[];
        i32 w7330 = (i32)(*v73)[2];
        i32 w7331 = (i32)(sizeof *v73 / sizeof (*v73)[0]);
        expect(7330, w7330, 3);
        expect(7331, w7331, 3);
    }
    {
        extern char (*v74)[3];
        i32 w7430 = (i32)(*v74)[2];
        i32 w7431 = (i32)(sizeof *v74 / sizeof (*v74)[0]);
        expect(7430, w7430, 3);
        expect(7431, w7431, 3);
    }
    expect(7530, (i32)(*v75)[2], 3);
    expect(7531, (i32)(sizeof *v75 / sizeof (*v75)[0]), 3);
    expect(7630, (i32)(*v76)[2], 3);
    expect(7631, (i32)(sizeof *v76 / sizeof (*v76)[0]), 3);
    expect(7730, (i32)(*v77)[2], 3);
    expect(7731, (i32)(sizeof *v77 / sizeof (*v77)[0]), 3);
    expect(7830, (i32)(*v78)[2], 3);
    expect(7831, (i32)(sizeof *v78 / sizeof (*v78)[0]), 3);
    expect(7930, (i32)(*v79)[2], 3);
    expect(7931, (i32)(sizeof *v79 / sizeof (*v79)[0]), 3);
    expect(8030, (i32)(*v80)[2], 3);
    expect(8031, (i32)(sizeof *v80 / sizeof (*v80)[0]), 3);
    expect(8130, (i32)(*v81)[2], 3);
    expect(8131, (i32)(sizeof *v81 / sizeof (*v81)[0]), 3);
    {
        extern char (*v82)[];
        i32 w8230 = (i32)(*v82)[2];
        i32 w8231 = (i32)(sizeof *v82 / sizeof (*v82)[0]);
        expect(8230, w8230, 3);
        expect(8231, w8231, 3);
    }
    {
        extern char (*v83)[3];
        i32 w8330 = (i32)(*v83)[2];
        i32 w8331 = (i32)(sizeof *v83 / sizeof (*v83)[0]);
        expect(8330, w8330, 3);
        expect(8331, w8331, 3);
    }
    expect(8430, (i32)(*v84)[2], 3);
    expect(8431, (i32)(sizeof *v84 / sizeof (*v84)[0]), 3);
    expect(8530, (i32)(*v85)[2], 3);
    expect(8531, (i32)(sizeof *v85 / sizeof (*v85)[0]), 3);
    expect(8630, (i32)(*v86)[2], 3);
    expect(8730, (i32)(*v87)[2], 3);
    expect(8731, (i32)(sizeof *v87 / sizeof (*v87)[0]), 3);
    expect(8830, (i32)(*v88)[2], 3);
    expect(8831, (i32)(sizeof *v88 / sizeof (*v88)[0]), 3);
    {
        extern char (*v89)[];
        i32 w8930 = (i32)(*v89)[2];
        expect(8930, w8930, 3);
    }
    {
        extern char (*v90)[3];
        i32 w9030 = (i32)(*v90)[2];
        i32 w9031 = (i32)(sizeof *v90 / sizeof (*v90)[0]);
        expect(9030, w9030, 3);
        expect(9031, w9031, 3);
    }
    expect(9130, (i32)(*v91)[2], 3);
    expect(9230, (i32)(*v92)[2], 3);
    expect(9231, (i32)(sizeof *v92 / sizeof (*v92)[0]), 3);
    expect(9330, (i32)(*v93)[2], 3);
    expect(9430, (i32)(*v94)[2], 3);
    expect(9431, (i32)(sizeof *v94 / sizeof (*v94)[0]), 3);
}

/* Finishes the third stage. For v102 to v115 the length was added by the second declaration, so it
   is checked for each of them, including v105 and v114, whose block declarations here are unsized. */
static void uses_3_5(void)
{
    expect(9530, (i32)(*v95)[2], 3);
    expect(9531, (i32)(sizeof *v95 / sizeof (*v95)[0]), 3);
    {
        extern char (*v96)[];
        i32 w9630 = (i32)(*v96)[2];
        expect(9630, w9630, 3);
    }
    {
        /* The two file-level declarations of v97 are unsized, so this is the first place where its
           length is known, and it is known only until the block ends. */
        extern char (*v97)[3];
        i32 w9730 = (i32)(*v97)[2];
        i32 w9731 = (i32)(sizeof *v97 / sizeof (*v97)[0]);
        expect(9730, w9730, 3);
        expect(9731, w9731, 3);
    }
    expect(9830, (i32)(*v98)[2], 3);
    expect(9930, (i32)(*v99)[2], 3);
    expect(9931, (i32)(sizeof *v99 / sizeof (*v99)[0]), 3);
    expect(10030, (i32)(*v100)[2], 3);
    expect(10031, (i32)(sizeof *v100 / sizeof (*v100)[0]), 3);
    expect(10130, (i32)(*v101)[2], 3);
    expect(10230, (i32)(*v102)[2], 3);
    expect(10231, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    expect(10330, (i32)(*v103)[2], 3);
    expect(10331, (i32)(sizeof *v103 / sizeof (*v103)[0]), 3);
    expect(10430, (i32)(*v104)[2], 3);
    expect(10431, (i32)(sizeof *v104 / sizeof (*v104)[0]), 3);
    {
        extern char (*v105)[];
        i32 w10530 = (i32)(*v105)[2];
        i32 w10531 = (i32)(sizeof *v105 / sizeof (*v105)[0]);
        expect(10530, w10530, 3);
        expect(10531, w10531, 3);
    }
    {
        extern char (*v106)[3];
        i32 w10630 = (i32)(*v106)[2];
        i32 w10631 = (i32)(sizeof *v106 / sizeof (*v106)[0]);
        expect(10630, w10630, 3);
        expect(10631, w10631, 3);
    }
    expect(10730, (i32)(*v107)[2], 3);
    expect(10731, (i32)(sizeof *v107 / sizeof (*v107)[0]), 3);
    expect(10830, (i32)(*v108)[2], 3);
    expect(10831, (i32)(sizeof *v108 / sizeof (*v108)[0]), 3);
    expect(10930, (i32)(*v109)[2], 3);
    expect(10931, (i32)(sizeof *v109 / sizeof (*v109)[0]), 3);
    expect(11030, (i32)(*v110)[2], 3);
    expect(11031, (i32)(sizeof *v110 / sizeof (*v110)[0]), 3);
    expect(11130, (i32)(*v111)[2], 3);
    expect(11131, (i32)(sizeof *v111 / sizeof (*v111)[0]), 3);
    expect(11230, (i32)(*v112)[2], 3);
    expect(11231, (i32)(sizeof *v112 / sizeof (*v112)[0]), 3);
    expect(11330, (i32)(*v113)[2], 3);
    expect(11331, (i32)(sizeof *v113 / sizeof (*v113)[0]), 3);
    {
        extern char (*v114)[];
        i32 w11430 = (i32)(*v114)[2];
        i32 w11431 = (i32)(sizeof *v114 / sizeof (*v114)[0]);
        expect(11430, w11430, 3);
        expect(11431, w11431, 3);
    }
    {
        extern char (*v115)[3];
        i32 w11530 = (i32)(*v115)[2];
        i32 w11531 = (i32)(sizeof *v115 / sizeof (*v115)[0]);
        expect(11530, w11530, 3);
        expect(11531, w11531, 3);
    }
}

/* Storage for the variables whose three declarations are all extern. Without a definition their
   uses would not link. These lines have to come after the third-stage functions: the length given
   here would otherwise merge into v16, v19, v43 and v52, which are meant to be unsized there. */
char (*v16)[3];
char (*v17)[3];
char (*v18)[3];
char (*v19)[3];
char (*v20)[3];
char (*v25)[3];
char (*v26)[3];
char (*v27)[3];
char (*v28)[3];
char (*v29)[3];
char (*v34)[3];
char (*v35)[3];
char (*v36)[3];
char (*v37)[3];
char (*v38)[3];
char (*v43)[3];
char (*v44)[3];
char (*v45)[3];
/* The first file-level declaration of v46, whose sequence lies wholly in a block. It also makes
   the name visible to set_up below, as the block's own declarations cannot. */
char (*v46)[3];
char (*v47)[3];
char (*v52)[3];
char (*v53)[3];
char (*v54)[3];
char (*v55)[3];
char (*v56)[3];

/* Gives a value to each pointer that has no initialized definition, so the list leaves out the
   sequences containing a dS or dN form, such as v23, v24 and v77 to v92. It has to run before any
   use: these pointers start out null and the uses dereference them without a test. */
static void set_up(void)
{
    /* Assigning &row is valid whether the pointer's file-level type is sized or not, since char
       (*)[3] is compatible with both. The assignment changes the value only and never the type. */
    v16 = &row;
    v17 = &row;
    v18 = &row;
    v19 = &row;
    v20 = &row;
    v21 = &row;
    v22 = &row;
    v25 = &row;
    v26 = &row;
    v27 = &row;
    v28 = &row;
    v29 = &row;
    v30 = &row;
    v31 = &row;
    v34 = &row;
    v35 = &row;
    v36 = &row;
    v37 = &row;
    v38 = &row;
    v39 = &row;
    v40 = &row;
    v43 = &row;
    v44 = &row;
    v45 = &row;
    v46 = &row;
    v47 = &row;
    v48 = &row;
    v49 = &row;
    v52 = &row;
    v53 = &row;
    v54 = &row;
    v55 = &row;
    v56 = &row;
    v57 = &row;
    v58 = &row;
    v61 = &row;
    v62 = &row;
    v63 = &row;
    v64 = &row;
    v65 = &row;
    v66 = &row;
    v67 = &row;
    v70 = &row;
    v71 = &row;
    v72 = &row;
    v73 = &row;
    v74 = &row;
    v75 = &row;
    v76 = &row;
    v93 = &row;
    v94 = &row;
    v95 = &row;
    v96 = &row;
    v97 = &row;
    v98 = &row;
    v99 = &row;
    v102 = &row;
    v103 = &row;
    v104 = &row;
    v105 = &row;
    v106 = &row;
    v107 = &row;
    v108 = &row;
    v111 = &row;
    v112 = &row;
    v113 = &row;
    v114 = &row;
    v115 = &row;
}

/* Runs the stages in file order after the pointers are set. The order of the uses functions does
   not affect their results, since they only read the variables and their types were settled at
   compile time; it only fixes the order in which mismatches are printed. */
int main(void)
{
    set_up();
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_1_5();
    uses_1_6();
    uses_2_1();
    uses_2_2();
    uses_2_3();
    uses_2_4();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    /* The totals come last, after the individual mismatches. The return value is 0 whatever the
       counts are, so the outcome is read from the printed lines: 587 checks and 0 failures when
       all uses agree. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}

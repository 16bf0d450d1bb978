/* Every sequence of two and three declarations of a pointer to an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 3: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* R3 is the typedef spelling of the array type: "extern R3 *v1" declares the same type as "extern
   char (*v1)[3]". It is the form marked T in the sequence headings, so a sequence that starts with
   T has a known length of 3 from its first declaration on. */
typedef char R3[3];

/* checks counts the calls of expect, and failures counts the ones that missed. With 114 sequences,
   three stages and at most two checks a stage, checks cannot pass 684, well within a 16-bit count. */
static i16 checks;
static i16 failures;

static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
/* Every pointer from v1 to v114 ends up aimed at this array, which makes 3 the right answer to
   both kinds of check: row[2] holds 3, and the array has 3 elements. A change to its contents or
   length must be matched by the wanted values in the uses functions. Its address is a constant, so
   it can also appear in file-level initialisers. */
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* The count goes up before the comparison, so it takes in hits and misses alike. A miss is
       reported and the run goes on, so one run can list several wrong uses. */
    checks++;
    if (got != want) {
        failures++;
        /* The number locates the use: sequence times 100, plus stage times 10, plus 0 for an
           element read or 1 for a length. Use 9231 is sequence 92, after its third declaration,
           length. The largest number passed, 11431, still fits a signed 16-bit parameter. */
        show("wrong use", use);
        /* The cast converts modulo 2 to the 32nd, so a negative value is passed on as its bit
           pattern: -1 would become 0xFFFFFFFF. */
        show_hex32("value", (u32)got);
    }
}

/* 1: T T dS */
extern R3 *v1;
/* 2: T T dN */
extern R3 *v2;
/* 3: T bN N */
extern R3 *v3;
/* 4: T bN S */
extern R3 *v4;
/* 5: T bN T */
extern R3 *v5;
/* 6: T bN bN */
extern R3 *v6;
/* 7: T bN bS */
extern R3 *v7;
/* 8: T bN tN */
extern R3 *v8;
/* 9: T bN tS */
extern R3 *v9;
/* 10: T bN dS */
extern R3 *v10;
/* 11: T bN dN */
extern R3 *v11;
/* 12: T bS N */
extern R3 *v12;
/* 13: T bS S */
extern R3 *v13;
/* 14: T bS T */
extern R3 *v14;
/* 15: T bS bN */
extern R3 *v15;
/* 16: T bS bS */
extern R3 *v16;
/* 17: T bS tN */
extern R3 *v17;
/* 18: T bS tS */
extern R3 *v18;
/* 19: T bS dS */
extern R3 *v19;
/* 20: T bS dN */
extern R3 *v20;
/* 21: T tN N */
extern R3 *v21;
/* 22: T tN S */
extern R3 *v22;
/* 23: T tN T */
extern R3 *v23;
/* 24: T tN bN */
extern R3 *v24;
/* 25: T tN bS */
extern R3 *v25;
/* 26: T tN tN */
extern R3 *v26;
/* 27: T tN tS */
extern R3 *v27;
/* 28: T tN dS */
extern R3 *v28;
/* 29: T tN dN */
extern R3 *v29;
/* 30: T tS N */
extern R3 *v30;
/* 31: T tS S */
extern R3 *v31;
/* 32: T tS T */
extern R3 *v32;
/* 33: T tS bN */
extern R3 *v33;
/* 34: T tS bS */
extern R3 *v34;
/* 35: T tS tN */
extern R3 *v35;
/* 36: T tS tS */
extern R3 *v36;
/* 37: T tS dS */
extern R3 *v37;
/* 38: T tS dN */
extern R3 *v38;
/* 39: T dS N */
extern R3 *v39;
/* 40: T dS S */
extern R3 *v40;
/* 41: T dS T */
extern R3 *v41;
/* 42: T dS bN */
extern R3 *v42;
/* 43: T dS bS */
extern R3 *v43;
/* 44: T dS tN */
extern R3 *v44;
/* 45: T dS tS */
extern R3 *v45;
/* 46: T dN N */
extern R3 *v46;
/* 47: T dN S */
extern R3 *v47;
/* 48: T dN T */
extern R3 *v48;
/* 49: T dN bN */
extern R3 *v49;
/* 50: T dN bS */
extern R3 *v50;
/* 51: T dN tN */
extern R3 *v51;
/* 52: T dN tS */
extern R3 *v52;

/* First-stage uses of sequences 1 to 20. The body has to stay between the first file-level
   declarations and the second ones further down, because the compiler gives an identifier the type
   built up by that point; moved lower, it would test a later stage. Its place in the text affects
   types and not contents: the reads happen at run time, when the pointers already hold the address
   of row. */
static void uses_1_1(void)
{
    /* The parentheses matter. (*v1)[2] goes through the pointer to the array and then to its third
       element, while *v1[2] would first step over two whole arrays, 6 chars past the start of row. */
    expect(110, (i32)(*v1)[2], 3);
    /* The length comes from the type alone, 3 / 1 = 3, since sizeof does not evaluate its operand
       here. It compiles only while the pointed-to array has a known length, so a use number ending
       in 1 is present at exactly those stages where the composite type is complete. */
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
    expect(1710, (i32)(*v17)[2], 3);
    expect(1711, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1810, (i32)(*v18)[2], 3);
    expect(1811, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    expect(1910, (i32)(*v19)[2], 3);
    expect(1911, (i32)(sizeof *v19 / sizeof (*v19)[0]), 3);
    expect(2010, (i32)(*v20)[2], 3);
    expect(2011, (i32)(sizeof *v20 / sizeof (*v20)[0]), 3);
}

/* First stage of sequences 21 to 40. Their second declarations stand at file level below this
   function, so the length checked here comes from the R3 declaration alone. */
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

/* Finishes the first stage of the sequences that begin with T (41 to 52) and starts on those that
   begin with a block's extern declaration. For 53 onward no file-level declaration has been seen
   yet, so the one in the block is the first the compiler meets. */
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
    /* 53: bN N N */
    {
        /* With no earlier declaration in sight, v53 is a pointer to an array of unknown length. It
           still has external linkage, so it names the same object as the file-level v53 further
           down, and the read goes through the pointer that set_up fills. */
        extern char (*v53)[];
        /* Indexing works without a length because the element type is complete: element 2 lies at
           offset 2 however long the array is. sizeof *v53 would be rejected, so there is no use
           5311. Reading into a variable's initialiser also keeps the block to declarations first
           and statements after, as C89 requires. */
        i32 w5310 = (i32)(*v53)[2];
        expect(5310, w5310, 3);
    }
    /* 54: bN N S */
    {
        extern char (*v54)[];
        i32 w5410 = (i32)(*v54)[2];
        expect(5410, w5410, 3);
    }
    /* 55: bN N T */
    {
        extern char (*v55)[];
        i32 w5510 = (i32)(*v55)[2];
        expect(5510, w5510, 3);
    }
    /* 56: bN N bN */
    {
        extern char (*v56)[];
        i32 w5610 = (i32)(*v56)[2];
        expect(5610, w5610, 3);
    }
    /* 57: bN N bS */
    {
        extern char (*v57)[];
        i32 w5710 = (i32)(*v57)[2];
        expect(5710, w5710, 3);
    }
    /* 58: bN N tN */
    {
        extern char (*v58)[];
        i32 w5810 = (i32)(*v58)[2];
        expect(5810, w5810, 3);
    }
    /* 59: bN N tS */
    {
        extern char (*v59)[];
        i32 w5910 = (i32)(*v59)[2];
        expect(5910, w5910, 3);
    }
    /* 60: bN N dS */
    {
        extern char (*v60)[];
        i32 w6010 = (i32)(*v60)[2];
        expect(6010, w6010, 3);
    }
    /* 61: bN N dN */
    {
        extern char (*v61)[];
        i32 w6110 = (i32)(*v61)[2];
        expect(6110, w6110, 3);
    }
    /* 62: bN S N */
    {
        /* The second declaration of 62 to 70 gives the length as [3], but at file level and below
           this function. v62 is therefore still incomplete here, and its length is first checked
           as use 6221. */
        extern char (*v62)[];
        i32 w6210 = (i32)(*v62)[2];
        expect(6210, w6210, 3);
    }
    /* 63: bN S S */
    {
        extern char (*v63)[];
        i32 w6310 = (i32)(*v63)[2];
        expect(6310, w6310, 3);
    }
    /* 64: bN S T */
    {
        extern char (*v64)[];
        i32 w6410 = (i32)(*v64)[2];
        expect(6410, w6410, 3);
    }
    /* 65: bN S bN */
    {
        extern char (*v65)[];
        i32 w6510 = (i32)(*v65)[2];
        expect(6510, w6510, 3);
    }
    /* 66: bN S bS */
    {
        extern char (*v66)[];
        i32 w6610 = (i32)(*v66)[2];
        expect(6610, w6610, 3);
    }
    /* 67: bN S tN */
    {
        extern char (*v67)[];
        i32 w6710 = (i32)(*v67)[2];
        expect(6710, w6710, 3);
    }
    /* 68: bN S tS */
    {
        extern char (*v68)[];
        i32 w6810 = (i32)(*v68)[2];
        expect(6810, w6810, 3);
    }
    /* 69: bN S dS */
}

/* Opens with the block of sequence 69, whose heading comment closes uses_1_3, and runs to sequence
   90. From 80 on the second declaration shares the block with the first, so these blocks cover the
   second stage too, and those of 83 and 84 the third as well. */
static void uses_1_4(void)
{
    {
        extern char (*v69)[];
        i32 w6910 = (i32)(*v69)[2];
        expect(6910, w6910, 3);
    }
    /* 70: bN S dN */
    {
        extern char (*v70)[];
        i32 w7010 = (i32)(*v70)[2];
        expect(7010, w7010, 3);
    }
    /* 71: bN T N */
    {
        /* Sequences 71 to 79 follow this [] with an R3 declaration at file level. The two agree
           because an array of unknown length is compatible with an array of the same element type
           and any constant length. */
        extern char (*v71)[];
        i32 w7110 = (i32)(*v71)[2];
        expect(7110, w7110, 3);
    }
    /* 72: bN T S */
    {
        extern char (*v72)[];
        i32 w7210 = (i32)(*v72)[2];
        expect(7210, w7210, 3);
    }
    /* 73: bN T T */
    {
        extern char (*v73)[];
        i32 w7310 = (i32)(*v73)[2];
        expect(7310, w7310, 3);
    }
    /* 74: bN T bN */
    {
        extern char (*v74)[];
        i32 w7410 = (i32)(*v74)[2];
        expect(7410, w7410, 3);
    }
    /* 75: bN T bS */
    {
        extern char (*v75)[];
        i32 w7510 = (i32)(*v75)[2];
        expect(7510, w7510, 3);
    }
    /* 76: bN T tN */
    {
        extern char (*v76)[];
        i32 w7610 = (i32)(*v76)[2];
        expect(7610, w7610, 3);
    }
    /* 77: bN T tS */
    {
        extern char (*v77)[];
        i32 w7710 = (i32)(*v77)[2];
        expect(7710, w7710, 3);
    }
    /* 78: bN T dS */
    {
        extern char (*v78)[];
        i32 w7810 = (i32)(*v78)[2];
        expect(7810, w7810, 3);
    }
    /* 79: bN T dN */
    {
        extern char (*v79)[];
        i32 w7910 = (i32)(*v79)[2];
        expect(7910, w7910, 3);
    }
    /* 80: bN bN N */
    {
        extern char (*v80)[];
        /* w8010 is read between the two declarations, so it is compiled against the type left by
           the first, and w8020 against the type left by the second. Moving both reads to the end
           of the block would lose the first stage. */
        i32 w8010 = (i32)(*v80)[2];
        /* Declaring v80 twice in one block is legal because both declarations have external
           linkage and name one object. An ordinary local variable declared twice like this would
           be an error. */
        extern char (*v80)[];
        i32 w8020 = (i32)(*v80)[2];
        expect(8010, w8010, 3);
        expect(8020, w8020, 3);
    }
    /* 81: bN bN S */
    {
        extern char (*v81)[];
        i32 w8110 = (i32)(*v81)[2];
        extern char (*v81)[];
        i32 w8120 = (i32)(*v81)[2];
        expect(8110, w8110, 3);
        expect(8120, w8120, 3);
    }
    /* 82: bN bN T */
    {
        extern char (*v82)[];
        i32 w8210 = (i32)(*v82)[2];
        extern char (*v82)[];
        i32 w8220 = (i32)(*v82)[2];
        expect(8210, w8210, 3);
        expect(8220, w8220, 3);
    }
    /* 83: bN bN bN */
    {
        extern char (*v83)[];
        i32 w8310 = (i32)(*v83)[2];
        extern char (*v83)[];
        i32 w8320 = (i32)(*v83)[2];
        /* Three [] declarations still give no length, so v83 gets element reads alone. Its whole
           sequence fits in this block, which is why no uses_2 or uses_3 function mentions it; its
           storage comes from a definition near the end of the file. */
        extern char (*v83)[];
        i32 w8330 = (i32)(*v83)[2];
        expect(8310, w8310, 3);
        expect(8320, w8320, 3);
        expect(8330, w8330, 3);
    }
    /* 84: bN bN bS */
    {
        extern char (*v84)[];
        i32 w8410 = (i32)(*v84)[2];
        extern char (*v84)[];
        i32 w8420 = (i32)(*v84)[2];
        /* The third declaration supplies what the first two lacked: [], [] and [3] combine to [3].
           From here to the end of the block sizeof *v84 is allowed, giving use 8431, while before
           this declaration it would not compile. */
        extern char (*v84)[3];
        i32 w8430 = (i32)(*v84)[2];
        i32 w8431 = (i32)(sizeof *v84 / sizeof (*v84)[0]);
        expect(8410, w8410, 3);
        expect(8420, w8420, 3);
        expect(8430, w8430, 3);
        expect(8431, w8431, 3);
    }
    /* 85: bN bN tN */
    {
        extern char (*v85)[];
        i32 w8510 = (i32)(*v85)[2];
        extern char (*v85)[];
        i32 w8520 = (i32)(*v85)[2];
        expect(8510, w8510, 3);
        expect(8520, w8520, 3);
    }
    /* 86: bN bN tS */
    {
        extern char (*v86)[];
        i32 w8610 = (i32)(*v86)[2];
        extern char (*v86)[];
        i32 w8620 = (i32)(*v86)[2];
        expect(8610, w8610, 3);
        expect(8620, w8620, 3);
    }
    /* 87: bN bN dS */
    {
        extern char (*v87)[];
        i32 w8710 = (i32)(*v87)[2];
        extern char (*v87)[];
        i32 w8720 = (i32)(*v87)[2];
        expect(8710, w8710, 3);
        expect(8720, w8720, 3);
    }
    /* 88: bN bN dN */
    {
        extern char (*v88)[];
        i32 w8810 = (i32)(*v88)[2];
        extern char (*v88)[];
        i32 w8820 = (i32)(*v88)[2];
        expect(8810, w8810, 3);
        expect(8820, w8820, 3);
    }
    /* 89: bN bS N */
    {
        extern char (*v89)[];
        i32 w8910 = (i32)(*v89)[2];
        /* This [3] completes the type for the rest of the block and no further. Once the block
           closes, the file-level "extern char (*v89)[]" below starts from an unknown length again,
           so the third stage has use 8930 but no 8931. */
        extern char (*v89)[3];
        i32 w8920 = (i32)(*v89)[2];
        i32 w8921 = (i32)(sizeof *v89 / sizeof (*v89)[0]);
        expect(8910, w8910, 3);
        expect(8920, w8920, 3);
        expect(8921, w8921, 3);
    }
    /* 90: bN bS S */
    {
        extern char (*v90)[];
        i32 w9010 = (i32)(*v90)[2];
        extern char (*v90)[3];
        i32 w9020 = (i32)(*v90)[2];
        i32 w9021 = (i32)(sizeof *v90 / sizeof (*v90)[0]);
        expect(9010, w9010, 3);
        expect(9020, w9020, 3);
        expect(9021, w9021, 3);
    }
    /* 91: bN bS T */
}

/* Opens with the block of sequence 91, whose heading comment closes uses_1_4, and runs to sequence
   112. Up to 97 the blocks hold the first two stages, with 92 and 93 complete in all three; from
   98 on they hold the first stage. */
static void uses_1_5(void)
{
    {
        extern char (*v91)[];
        i32 w9110 = (i32)(*v91)[2];
        extern char (*v91)[3];
        i32 w9120 = (i32)(*v91)[2];
        i32 w9121 = (i32)(sizeof *v91 / sizeof (*v91)[0]);
        expect(9110, w9110, 3);
        expect(9120, w9120, 3);
        expect(9121, w9121, 3);
    }
    /* 92: bN bS bN */
    {
        extern char (*v92)[];
        i32 w9210 = (i32)(*v92)[2];
        extern char (*v92)[3];
        i32 w9220 = (i32)(*v92)[2];
        i32 w9221 = (i32)(sizeof *v92 / sizeof (*v92)[0]);
        /* A later [] does not take back a known length: the composite of [3] and [] is [3]. That
           is what use 9231 tests, taking sizeof straight after a declaration that shows no length
           itself. */
        extern char (*v92)[];
        i32 w9230 = (i32)(*v92)[2];
        i32 w9231 = (i32)(sizeof *v92 / sizeof (*v92)[0]);
        expect(9210, w9210, 3);
        expect(9220, w9220, 3);
        expect(9221, w9221, 3);
        expect(9230, w9230, 3);
        expect(9231, w9231, 3);
    }
    /* 93: bN bS bS */
    {
        extern char (*v93)[];
        i32 w9310 = (i32)(*v93)[2];
        extern char (*v93)[3];
        i32 w9320 = (i32)(*v93)[2];
        i32 w9321 = (i32)(sizeof *v93 / sizeof (*v93)[0]);
        /* Repeating the same length leaves the type as it was. The numbers have to agree, since
           [3] followed by, say, [4] would declare v93 with incompatible types in one scope and be
           rejected. */
        extern char (*v93)[3];
        i32 w9330 = (i32)(*v93)[2];
        i32 w9331 = (i32)(sizeof *v93 / sizeof (*v93)[0]);
        expect(9310, w9310, 3);
        expect(9320, w9320, 3);
        expect(9321, w9321, 3);
        expect(9330, w9330, 3);
        expect(9331, w9331, 3);
    }
    /* 94: bN bS tN */
    {
        extern char (*v94)[];
        i32 w9410 = (i32)(*v94)[2];
        extern char (*v94)[3];
        i32 w9420 = (i32)(*v94)[2];
        i32 w9421 = (i32)(sizeof *v94 / sizeof (*v94)[0]);
        expect(9410, w9410, 3);
        expect(9420, w9420, 3);
        expect(9421, w9421, 3);
    }
    /* 95: bN bS tS */
    {
        extern char (*v95)[];
        i32 w9510 = (i32)(*v95)[2];
        extern char (*v95)[3];
        i32 w9520 = (i32)(*v95)[2];
        i32 w9521 = (i32)(sizeof *v95 / sizeof (*v95)[0]);
        expect(9510, w9510, 3);
        expect(9520, w9520, 3);
        expect(9521, w9521, 3);
    }
    /* 96: bN bS dS */
    {
        extern char (*v96)[];
        i32 w9610 = (i32)(*v96)[2];
        extern char (*v96)[3];
        i32 w9620 = (i32)(*v96)[2];
        i32 w9621 = (i32)(sizeof *v96 / sizeof (*v96)[0]);
        expect(9610, w9610, 3);
        expect(9620, w9620, 3);
        expect(9621, w9621, 3);
    }
    /* 97: bN bS dN */
    {
        extern char (*v97)[];
        i32 w9710 = (i32)(*v97)[2];
        /* The length given here ends with the block. The third declaration of v97 is a file-level
           definition with [], and its initialiser &row does not lend the pointed-to array a
           length, so the third stage reads the element and takes no sizeof. */
        extern char (*v97)[3];
        i32 w9720 = (i32)(*v97)[2];
        i32 w9721 = (i32)(sizeof *v97 / sizeof (*v97)[0]);
        expect(9710, w9710, 3);
        expect(9720, w9720, 3);
        expect(9721, w9721, 3);
    }
    /* 98: bN tN N */
    {
        /* From 98 to 114 the second declaration is back at file level, as a tentative definition,
           so these blocks carry a single stage again. */
        extern char (*v98)[];
        i32 w9810 = (i32)(*v98)[2];
        expect(9810, w9810, 3);
    }
    /* 99: bN tN S */
    {
        extern char (*v99)[];
        i32 w9910 = (i32)(*v99)[2];
        expect(9910, w9910, 3);
    }
    /* 100: bN tN T */
    {
        extern char (*v100)[];
        i32 w10010 = (i32)(*v100)[2];
        expect(10010, w10010, 3);
    }
    /* 101: bN tN bN */
    {
        extern char (*v101)[];
        i32 w10110 = (i32)(*v101)[2];
        expect(10110, w10110, 3);
    }
    /* 102: bN tN bS */
    {
        extern char (*v102)[];
        i32 w10210 = (i32)(*v102)[2];
        expect(10210, w10210, 3);
    }
    /* 103: bN tN tN */
    {
        extern char (*v103)[];
        i32 w10310 = (i32)(*v103)[2];
        expect(10310, w10310, 3);
    }
    /* 104: bN tN tS */
    {
        extern char (*v104)[];
        i32 w10410 = (i32)(*v104)[2];
        expect(10410, w10410, 3);
    }
    /* 105: bN tN dS */
    {
        extern char (*v105)[];
        i32 w10510 = (i32)(*v105)[2];
        expect(10510, w10510, 3);
    }
    /* 106: bN tN dN */
    {
        extern char (*v106)[];
        i32 w10610 = (i32)(*v106)[2];
        expect(10610, w10610, 3);
    }
    /* 107: bN tS N */
    {
        /* The file-level declaration that follows for 107 to 114 has [3]. It is not visible yet,
           so v107 has no length here although its storage is later defined with one. */
        extern char (*v107)[];
        i32 w10710 = (i32)(*v107)[2];
        expect(10710, w10710, 3);
    }
    /* 108: bN tS S */
    {
        extern char (*v108)[];
        i32 w10810 = (i32)(*v108)[2];
        expect(10810, w10810, 3);
    }
    /* 109: bN tS T */
    {
        extern char (*v109)[];
        i32 w10910 = (i32)(*v109)[2];
        expect(10910, w10910, 3);
    }
    /* 110: bN tS bN */
    {
        extern char (*v110)[];
        i32 w11010 = (i32)(*v110)[2];
        expect(11010, w11010, 3);
    }
    /* 111: bN tS bS */
    {
        extern char (*v111)[];
        i32 w11110 = (i32)(*v111)[2];
        expect(11110, w11110, 3);
    }
    /* 112: bN tS tN */
    {
        extern char (*v112)[];
        i32 w11210 = (i32)(*v112)[2];
        expect(11210, w11210, 3);
    }
    /* 113: bN tS tS */
}

/* Holds sequences 113 and 114; the heading of 113 closes uses_1_5. This must stay above the
   file-level declarations that follow. Below "char (*v113)[3]" the [] in the block would combine
   with it, and the first stage would no longer see an unknown length. */
static void uses_1_6(void)
{
    {
        extern char (*v113)[];
        i32 w11310 = (i32)(*v113)[2];
        expect(11310, w11310, 3);
    }
    /* 114: bN tS dS */
    {
        extern char (*v114)[];
        i32 w11410 = (i32)(*v114)[2];
        expect(11410, w11410, 3);
    }
}

/* The second file-level declarations start here. Numbers 3 to 20 and 80 to 97 are absent because
   their second declaration sits in a block. Functions below this group see the types it produces,
   so it must stay between the uses_1 and the uses_2 functions. */
extern R3 *v1;
extern R3 *v2;
/* Without extern and without an initialiser this is a tentative definition: it may be repeated,
   and if no initialised definition follows, the variable starts out as null. The [] leaves the
   length from R3 in place, so v21 remains a pointer to 3 chars. */
char (*v21)[];
char (*v22)[];
char (*v23)[];
char (*v24)[];
char (*v25)[];
char (*v26)[];
char (*v27)[];
char (*v28)[];
char (*v29)[];
char (*v30)[3];
char (*v31)[3];
char (*v32)[3];
char (*v33)[3];
char (*v34)[3];
char (*v35)[3];
char (*v36)[3];
char (*v37)[3];
char (*v38)[3];
/* The initialiser makes this the one full definition of v39. A further extern or tentative
   declaration may follow but not a second initialised one, so the group 39 to 45 has seven
   sequences where 21 to 29 has nine. */
char (*v39)[3] = &row;
char (*v40)[3] = &row;
char (*v41)[3] = &row;
char (*v42)[3] = &row;
char (*v43)[3] = &row;
char (*v44)[3] = &row;
char (*v45)[3] = &row;
/* &row is a char (*)[3], which is compatible with char (*)[] and so can initialise it. The [] is
   not filled in from the initialiser, as it would be for an array variable such as "char a[] = {1,
   2, 3}". v46 has a length of 3 because of its earlier R3 declaration. */
char (*v46)[] = &row;
char (*v47)[] = &row;
char (*v48)[] = &row;
char (*v49)[] = &row;
char (*v50)[] = &row;
char (*v51)[] = &row;
char (*v52)[] = &row;
/* The block declaration in uses_1_3 is out of scope, so nothing earlier combines with this one,
   and v53 to v61 have an unknown length at file level. */
extern char (*v53)[];
extern char (*v54)[];
extern char (*v55)[];
extern char (*v56)[];
extern char (*v57)[];
extern char (*v58)[];
extern char (*v59)[];
extern char (*v60)[];
extern char (*v61)[];
/* Here v62 gains its length. The earlier [] in a block and this [3] refer to one object, so they
   must be compatible, and they are; from this point sizeof *v62 is valid at file level and in the
   functions below. */
extern char (*v62)[3];
extern char (*v63)[3];
extern char (*v64)[3];
extern char (*v65)[3];
extern char (*v66)[3];
extern char (*v67)[3];
extern char (*v68)[3];
extern char (*v69)[3];
extern char (*v70)[3];
extern R3 *v71;
extern R3 *v72;
extern R3 *v73;
extern R3 *v74;
extern R3 *v75;
extern R3 *v76;
extern R3 *v77;
extern R3 *v78;
extern R3 *v79;
/* A tentative definition may leave the pointed-to array incomplete, because the object being
   defined is the pointer, and its size does not depend on the array's length. v98 to v106 stay
   without a length until a third declaration gives one, if it does. */
char (*v98)[];
char (*v99)[];
char (*v100)[];
char (*v101)[];
char (*v102)[];
char (*v103)[];
char (*v104)[];
char (*v105)[];
char (*v106)[];
/* With [3] written out, the tentative definition completes the type as well, so 107 to 114 have
   length checks from the second stage on. */
char (*v107)[3];
char (*v108)[3];
char (*v109)[3];
char (*v110)[3];
char (*v111)[3];
char (*v112)[3];
char (*v113)[3];
char (*v114)[3];

/* Second-stage uses of sequences 1 to 16. From 3 on the second declaration is made inside the
   block that tests it. Where the third is a block form too (6, 7, 15 and 16), the same block goes
   on to the third stage, and no uses_3 function takes these up again. */
static void uses_2_1(void)
{
    expect(120, (i32)(*v1)[2], 3);
    expect(121, (i32)(sizeof *v1 / sizeof (*v1)[0]), 3);
    expect(220, (i32)(*v2)[2], 3);
    expect(221, (i32)(sizeof *v2 / sizeof (*v2)[0]), 3);
    {
        /* The file-level "extern R3 *v3" is visible here, so this [] combines with it and v3 is a
           pointer to 3 chars inside the block as well. The same text for v53 in uses_1_3 had no
           visible declaration to combine with and left the length unknown. */
        extern char (*v3)[];
        i32 w320 = (i32)(*v3)[2];
        i32 w321 = (i32)(sizeof *v3 / sizeof (*v3)[0]);
        expect(320, w320, 3);
        expect(321, w321, 3);
    }
    {
        extern char (*v4)[];
        i32 w420 = (i32)(*v4)[2];
        i32 w421 = (i32)(sizeof *v4 / sizeof (*v4)[0]);
        expect(420, w420, 3);
        expect(421, w421, 3);
    }
    {
        extern char (*v5)[];
        i32 w520 = (i32)(*v5)[2];
        i32 w521 = (i32)(sizeof *v5 / sizeof (*v5)[0]);
        expect(520, w520, 3);
        expect(521, w521, 3);
    }
    {
        extern char (*v6)[];
        i32 w620 = (i32)(*v6)[2];
        i32 w621 = (i32)(sizeof *v6 / sizeof (*v6)[0]);
        /* A second [] in the block, after the type was completed from file level. Use 631 checks
           that the length survives both of them. */
        extern char (*v6)[];
        i32 w630 = (i32)(*v6)[2];
        i32 w631 = (i32)(sizeof *v6 / sizeof (*v6)[0]);
        expect(620, w620, 3);
        expect(621, w621, 3);
        expect(630, w630, 3);
        expect(631, w631, 3);
    }
    {
        extern char (*v7)[];
        i32 w720 = (i32)(*v7)[2];
        i32 w721 = (i32)(sizeof *v7 / sizeof (*v7)[0]);
        /* Here [3] adds nothing new, since the length already came from R3. The check is that the
           written length and the inherited one merge into one type without a conflict. */
        extern char (*v7)[3];
        i32 w730 = (i32)(*v7)[2];
        i32 w731 = (i32)(sizeof *v7 / sizeof (*v7)[0]);
        expect(720, w720, 3);
        expect(721, w721, 3);
        expect(730, w730, 3);
        expect(731, w731, 3);
    }
    {
        extern char (*v8)[];
        i32 w820 = (i32)(*v8)[2];
        i32 w821 = (i32)(sizeof *v8 / sizeof (*v8)[0]);
        expect(820, w820, 3);
        expect(821, w821, 3);
    }
    {
        extern char (*v9)[];
        i32 w920 = (i32)(*v9)[2];
        i32 w921 = (i32)(sizeof *v9 / sizeof (*v9)[0]);
        expect(920, w920, 3);
        expect(921, w921, 3);
    }
    {
        extern char (*v10)[];
        i32 w1020 = (i32)(*v10)[2];
        i32 w1021 = (i32)(sizeof *v10 / sizeof (*v10)[0]);
        expect(1020, w1020, 3);
        expect(1021, w1021, 3);
    }
    {
        extern char (*v11)[];
        i32 w1120 = (i32)(*v11)[2];
        i32 w1121 = (i32)(sizeof *v11 / sizeof (*v11)[0]);
        expect(1120, w1120, 3);
        expect(1121, w1121, 3);
    }
    {
        extern char (*v12)[3];
        i32 w1220 = (i32)(*v12)[2];
        i32 w1221 = (i32)(sizeof *v12 / sizeof (*v12)[0]);
        expect(1220, w1220, 3);
        expect(1221, w1221, 3);
    }
    {
        extern char (*v13)[3];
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
    {
        extern char (*v15)[3];
        i32 w1520 = (i32)(*v15)[2];
        i32 w1521 = (i32)(sizeof *v15 / sizeof (*v15)[0]);
        /* The length is now known from two places, the R3 declaration outside and the [3] just
           above in the block. Use 1531 would fail to compile if this [] replaced the type instead
           of merging with it. */
        extern char (*v15)[];
        i32 w1530 = (i32)(*v15)[2];
        i32 w1531 = (i32)(sizeof *v15 / sizeof (*v15)[0]);
        expect(1520, w1520, 3);
        expect(1521, w1521, 3);
        expect(1530, w1530, 3);
        expect(1531, w1531, 3);
    }
    {
        extern char (*v16)[3];
        i32 w1620 = (i32)(*v16)[2];
        i32 w1621 = (i32)(sizeof *v16 / sizeof (*v16)[0]);
        extern char (*v16)[3];
        i32 w1630 = (i32)(*v16)[2];
        i32 w1631 = (i32)(sizeof *v16 / sizeof (*v16)[0]);
        expect(1620, w1620, 3);
        expect(1621, w1621, 3);
        expect(1630, w1630, 3);
        expect(1631, w1631, 3);
    }
}

/* Second stage of sequences 17 to 36. The blocks end with 20. From 21 on the second declaration is
   at file level, so nothing has to be read between two declarations and the expressions can go
   straight into expect. */
static void uses_2_2(void)
{
    {
        extern char (*v17)[3];
        i32 w1720 = (i32)(*v17)[2];
        i32 w1721 = (i32)(sizeof *v17 / sizeof (*v17)[0]);
        expect(1720, w1720, 3);
        expect(1721, w1721, 3);
    }
    {
        extern char (*v18)[3];
        i32 w1820 = (i32)(*v18)[2];
        i32 w1821 = (i32)(sizeof *v18 / sizeof (*v18)[0]);
        expect(1820, w1820, 3);
        expect(1821, w1821, 3);
    }
    {
        extern char (*v19)[3];
        i32 w1920 = (i32)(*v19)[2];
        i32 w1921 = (i32)(sizeof *v19 / sizeof (*v19)[0]);
        expect(1920, w1920, 3);
        expect(1921, w1921, 3);
    }
    {
        extern char (*v20)[3];
        i32 w2020 = (i32)(*v20)[2];
        i32 w2021 = (i32)(sizeof *v20 / sizeof (*v20)[0]);
        expect(2020, w2020, 3);
        expect(2021, w2021, 3);
    }
    expect(2120, (i32)(*v21)[2], 3);
    /* The latest declaration of v21 shows [], yet its size can be taken because the R3 declaration
       still counts towards the composite type: 3 / 1 = 3. */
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
}

/* Second stage of sequences 37 to 60. Some variables here have their initialiser above this
   function (39 to 52), some below it (37, 38 and 60), and the rest are filled by set_up. For the
   reads this makes no difference, as static initialisers are in place before main starts. */
static void uses_2_3(void)
{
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
    expect(4320, (i32)(*v43)[2], 3);
    expect(4321, (i32)(sizeof *v43 / sizeof (*v43)[0]), 3);
    expect(4420, (i32)(*v44)[2], 3);
    expect(4421, (i32)(sizeof *v44 / sizeof (*v44)[0]), 3);
    expect(4520, (i32)(*v45)[2], 3);
    expect(4521, (i32)(sizeof *v45 / sizeof (*v45)[0]), 3);
    expect(4620, (i32)(*v46)[2], 3);
    expect(4621, (i32)(sizeof *v46 / sizeof (*v46)[0]), 3);
    expect(4720, (i32)(*v47)[2], 3);
    expect(4721, (i32)(sizeof *v47 / sizeof (*v47)[0]), 3);
    expect(4820, (i32)(*v48)[2], 3);
    expect(4821, (i32)(sizeof *v48 / sizeof (*v48)[0]), 3);
    expect(4920, (i32)(*v49)[2], 3);
    expect(4921, (i32)(sizeof *v49 / sizeof (*v49)[0]), 3);
    expect(5020, (i32)(*v50)[2], 3);
    expect(5021, (i32)(sizeof *v50 / sizeof (*v50)[0]), 3);
    expect(5120, (i32)(*v51)[2], 3);
    expect(5121, (i32)(sizeof *v51 / sizeof (*v51)[0]), 3);
    expect(5220, (i32)(*v52)[2], 3);
    expect(5221, (i32)(sizeof *v52 / sizeof (*v52)[0]), 3);
    /* From v53 to v61 the checks are element reads alone: the declaration visible here is [] and
       nothing visible gives a length, so sizeof would not compile. */
    expect(5320, (i32)(*v53)[2], 3);
    expect(5420, (i32)(*v54)[2], 3);
    expect(5520, (i32)(*v55)[2], 3);
    expect(5620, (i32)(*v56)[2], 3);
    expect(5720, (i32)(*v57)[2], 3);
    expect(5820, (i32)(*v58)[2], 3);
    expect(5920, (i32)(*v59)[2], 3);
    expect(6020, (i32)(*v60)[2], 3);
}

/* Second stage of sequences 61 to 79 and 98 to 100. Numbers 80 to 97 are left out because their
   second declaration was already tested inside the blocks of uses_1_4 and uses_1_5. */
static void uses_2_4(void)
{
    expect(6120, (i32)(*v61)[2], 3);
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
    expect(6720, (i32)(*v67)[2], 3);
    expect(6721, (i32)(sizeof *v67 / sizeof (*v67)[0]), 3);
    expect(6820, (i32)(*v68)[2], 3);
    expect(6821, (i32)(sizeof *v68 / sizeof (*v68)[0]), 3);
    expect(6920, (i32)(*v69)[2], 3);
    expect(6921, (i32)(sizeof *v69 / sizeof (*v69)[0]), 3);
    expect(7020, (i32)(*v70)[2], 3);
    expect(7021, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
    expect(7120, (i32)(*v71)[2], 3);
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
    /* No length check goes with v98 to v106, whose one visible declaration is the tentative one
       with []. */
    expect(9820, (i32)(*v98)[2], 3);
    expect(9920, (i32)(*v99)[2], 3);
    expect(10020, (i32)(*v100)[2], 3);
}

/* Second stage of sequences 101 to 114, with length checks starting at 107, where the tentative
   definition has [3]. The third declarations follow directly below, and they would change what is
   tested if this function were moved under them: v104, for one, gains its length there. */
static void uses_2_5(void)
{
    expect(10120, (i32)(*v101)[2], 3);
    expect(10220, (i32)(*v102)[2], 3);
    expect(10320, (i32)(*v103)[2], 3);
    expect(10420, (i32)(*v104)[2], 3);
    expect(10520, (i32)(*v105)[2], 3);
    expect(10620, (i32)(*v106)[2], 3);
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
}

/* The third file-level declarations start here. A gap in the numbers marks a sequence whose third
   declaration is in a block, such as 6, 7, 24 and 25. The uses_3 functions must stay below this
   group. */
char (*v1)[3] = &row;
char (*v2)[] = &row;
extern char (*v3)[];
extern char (*v4)[3];
extern R3 *v5;
char (*v8)[];
char (*v9)[3];
char (*v10)[3] = &row;
char (*v11)[] = &row;
extern char (*v12)[];
extern char (*v13)[3];
extern R3 *v14;
char (*v17)[];
char (*v18)[3];
char (*v19)[3] = &row;
char (*v20)[] = &row;
/* An extern declaration after a tentative definition refers to the same object and does not cancel
   that definition. Nor does its [] cancel the length: R3, [] and [] together still give 3. */
extern char (*v21)[];
extern char (*v22)[3];
extern R3 *v23;
/* A second tentative definition of v26 is allowed. Both stand for one object, which starts as null
   because no initialised definition appears. */
char (*v26)[];
char (*v27)[3];
/* Next to this initialised definition the earlier tentative one counts as a plain declaration. v28
   thus has one definition and starts as &row, so set_up does not assign it. */
char (*v28)[3] = &row;
char (*v29)[] = &row;
extern char (*v30)[];
extern char (*v31)[3];
extern R3 *v32;
char (*v35)[];
char (*v36)[3];
char (*v37)[3] = &row;
char (*v38)[] = &row;
extern char (*v39)[];
extern char (*v40)[3];
extern R3 *v41;
/* Coming after the initialised definition, this tentative form neither defines v44 again nor
   resets it to null. The &row given earlier stays in force. */
char (*v44)[];
char (*v45)[3];
extern char (*v46)[];
extern char (*v47)[3];
extern R3 *v48;
char (*v51)[];
char (*v52)[3];
extern char (*v53)[];
/* For v54 the length arrives with the third declaration, after a [] in a block and a [] at file
   level, so 5431 is its first length check. */
extern char (*v54)[3];
extern R3 *v55;
char (*v58)[];
char (*v59)[3];
char (*v60)[3] = &row;
/* No declaration of v61 states a length, and the initialiser does not supply one, so it is tested
   by element reads at all three stages (6110, 6120 and 6130). */
char (*v61)[] = &row;
extern char (*v62)[];
extern char (*v63)[3];
extern R3 *v64;
char (*v67)[];
char (*v68)[3];
char (*v69)[3] = &row;
char (*v70)[] = &row;
extern char (*v71)[];
extern char (*v72)[3];
extern R3 *v73;
char (*v76)[];
char (*v77)[3];
char (*v78)[3] = &row;
char (*v79)[] = &row;
/* For 80 to 97 the first two declarations were in a block that has closed, so the type at file
   level is just what its line here says: unknown length for v80, 3 for v81 and, through R3, 3 for
   v82. */
extern char (*v80)[];
extern char (*v81)[3];
extern R3 *v82;
char (*v85)[];
char (*v86)[3];
char (*v87)[3] = &row;
char (*v88)[] = &row;
extern char (*v89)[];
extern char (*v90)[3];
extern R3 *v91;
char (*v94)[];
char (*v95)[3];
char (*v96)[3] = &row;
char (*v97)[] = &row;
extern char (*v98)[];
extern char (*v99)[3];
extern R3 *v100;
char (*v103)[];
char (*v104)[3];
char (*v105)[3] = &row;
char (*v106)[] = &row;
/* An [] after the tentative [3]. Both are at file level, so they combine, and v107 keeps its
   length of 3 for uses 10730 and 10731. */
extern char (*v107)[];
extern char (*v108)[3];
extern R3 *v109;
char (*v112)[];
char (*v113)[3];
char (*v114)[3] = &row;

/* Third stage of sequences 1 to 24, without 6, 7, 15 and 16, which uses_2_1 has already finished.
   Each of these sequences starts with R3, so each element read has a length check beside it. */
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
    expect(1330, (i32)(*v13)[2], 3);
    expect(1331, (i32)(sizeof *v13 / sizeof (*v13)[0]), 3);
    expect(1430, (i32)(*v14)[2], 3);
    expect(1431, (i32)(sizeof *v14 / sizeof (*v14)[0]), 3);
    expect(1730, (i32)(*v17)[2], 3);
    expect(1731, (i32)(sizeof *v17 / sizeof (*v17)[0]), 3);
    expect(1830, (i32)(*v18)[2], 3);
    expect(1831, (i32)(sizeof *v18 / sizeof (*v18)[0]), 3);
    expect(1930, (i32)(*v19)[2], 3);
    expect(1931, (i32)(sizeof *v19 / sizeof (*v19)[0]), 3);
    expect(2030, (i32)(*v20)[2], 3);
    expect(2031, (i32)(sizeof *v20 / sizeof (*v20)[0]), 3);
    expect(2130, (i32)(*v21)[2], 3);
    expect(2131, (i32)(sizeof *v21 / sizeof (*v21)[0]), 3);
    expect(2230, (i32)(*v22)[2], 3);
    expect(2231, (i32)(sizeof *v22 / sizeof (*v22)[0]), 3);
    expect(2330, (i32)(*v23)[2], 3);
    expect(2331, (i32)(sizeof *v23 / sizeof (*v23)[0]), 3);
    {
        /* This [] joins the composite of two file-level declarations, R3 and a tentative []. The
           length reaches the block from the first of them. */
        extern char (*v24)[];
        i32 w2430 = (i32)(*v24)[2];
        i32 w2431 = (i32)(sizeof *v24 / sizeof (*v24)[0]);
        expect(2430, w2430, 3);
        expect(2431, w2431, 3);
    }
}

/* Third stage of sequences 25 to 44. A block appears where the third declaration is a block form,
   namely for 25, 33, 34, 42 and 43; the others use the file-level composite type directly. */
static void uses_3_2(void)
{
    {
        extern char (*v25)[3];
        i32 w2530 = (i32)(*v25)[2];
        i32 w2531 = (i32)(sizeof *v25 / sizeof (*v25)[0]);
        expect(2530, w2530, 3);
        expect(2531, w2531, 3);
    }
    expect(2630, (i32)(*v26)[2], 3);
    expect(2631, (i32)(sizeof *v26 / sizeof (*v26)[0]), 3);
    expect(2730, (i32)(*v27)[2], 3);
    expect(2731, (i32)(sizeof *v27 / sizeof (*v27)[0]), 3);
    expect(2830, (i32)(*v28)[2], 3);
    expect(2831, (i32)(sizeof *v28 / sizeof (*v28)[0]), 3);
    expect(2930, (i32)(*v29)[2], 3);
    expect(2931, (i32)(sizeof *v29 / sizeof (*v29)[0]), 3);
    expect(3030, (i32)(*v30)[2], 3);
    expect(3031, (i32)(sizeof *v30 / sizeof (*v30)[0]), 3);
    expect(3130, (i32)(*v31)[2], 3);
    expect(3131, (i32)(sizeof *v31 / sizeof (*v31)[0]), 3);
    expect(3230, (i32)(*v32)[2], 3);
    expect(3231, (i32)(sizeof *v32 / sizeof (*v32)[0]), 3);
    {
        extern char (*v33)[];
        i32 w3330 = (i32)(*v33)[2];
        i32 w3331 = (i32)(sizeof *v33 / sizeof (*v33)[0]);
        expect(3330, w3330, 3);
        expect(3331, w3331, 3);
    }
    {
        extern char (*v34)[3];
        i32 w3430 = (i32)(*v34)[2];
        i32 w3431 = (i32)(sizeof *v34 / sizeof (*v34)[0]);
        expect(3430, w3430, 3);
        expect(3431, w3431, 3);
    }
    expect(3530, (i32)(*v35)[2], 3);
    expect(3531, (i32)(sizeof *v35 / sizeof (*v35)[0]), 3);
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
    expect(4130, (i32)(*v41)[2], 3);
    expect(4131, (i32)(sizeof *v41 / sizeof (*v41)[0]), 3);
    {
        /* A block's extern declaration may name a variable that is already defined with an
           initialiser. It creates no new object, so the read still finds &row in v42. */
        extern char (*v42)[];
        i32 w4230 = (i32)(*v42)[2];
        i32 w4231 = (i32)(sizeof *v42 / sizeof (*v42)[0]);
        expect(4230, w4230, 3);
        expect(4231, w4231, 3);
    }
    {
        extern char (*v43)[3];
        i32 w4330 = (i32)(*v43)[2];
        i32 w4331 = (i32)(sizeof *v43 / sizeof (*v43)[0]);
        expect(4330, w4330, 3);
        expect(4331, w4331, 3);
    }
    expect(4430, (i32)(*v44)[2], 3);
    expect(4431, (i32)(sizeof *v44 / sizeof (*v44)[0]), 3);
}

/* Third stage of sequences 45 to 66. From 53 on, a use number ending in 1 shows that some visible
   declaration gave the length: 54, 55, 57, 59 and 60 have one, while 53, 56, 58 and 61 do not. */
static void uses_3_3(void)
{
    expect(4530, (i32)(*v45)[2], 3);
    expect(4531, (i32)(sizeof *v45 / sizeof (*v45)[0]), 3);
    expect(4630, (i32)(*v46)[2], 3);
    expect(4631, (i32)(sizeof *v46 / sizeof (*v46)[0]), 3);
    expect(4730, (i32)(*v47)[2], 3);
    expect(4731, (i32)(sizeof *v47 / sizeof (*v47)[0]), 3);
    expect(4830, (i32)(*v48)[2], 3);
    expect(4831, (i32)(sizeof *v48 / sizeof (*v48)[0]), 3);
    {
        extern char (*v49)[];
        i32 w4930 = (i32)(*v49)[2];
        i32 w4931 = (i32)(sizeof *v49 / sizeof (*v49)[0]);
        expect(4930, w4930, 3);
        expect(4931, w4931, 3);
    }
    {
        extern char (*v50)[3];
        i32 w5030 = (i32)(*v50)[2];
        i32 w5031 = (i32)(sizeof *v50 / sizeof (*v50)[0]);
        expect(5030, w5030, 3);
        expect(5031, w5031, 3);
    }
    expect(5130, (i32)(*v51)[2], 3);
    expect(5131, (i32)(sizeof *v51 / sizeof (*v51)[0]), 3);
    expect(5230, (i32)(*v52)[2], 3);
    expect(5231, (i32)(sizeof *v52 / sizeof (*v52)[0]), 3);
    expect(5330, (i32)(*v53)[2], 3);
    expect(5430, (i32)(*v54)[2], 3);
    expect(5431, (i32)(sizeof *v54 / sizeof (*v54)[0]), 3);
    expect(5530, (i32)(*v55)[2], 3);
    expect(5531, (i32)(sizeof *v55 / sizeof (*v55)[0]), 3);
    {
        extern char (*v56)[];
        i32 w5630 = (i32)(*v56)[2];
        expect(5630, w5630, 3);
    }
    {
        /* The [3] completes v57 inside this block, over a file-level declaration that still has
           []. Outside the block the length stays unknown until the definition near the end of the
           file. */
        extern char (*v57)[3];
        i32 w5730 = (i32)(*v57)[2];
        i32 w5731 = (i32)(sizeof *v57 / sizeof (*v57)[0]);
        expect(5730, w5730, 3);
        expect(5731, w5731, 3);
    }
    expect(5830, (i32)(*v58)[2], 3);
    expect(5930, (i32)(*v59)[2], 3);
    expect(5931, (i32)(sizeof *v59 / sizeof (*v59)[0]), 3);
    expect(6030, (i32)(*v60)[2], 3);
    expect(6031, (i32)(sizeof *v60 / sizeof (*v60)[0]), 3);
    expect(6130, (i32)(*v61)[2], 3);
    expect(6230, (i32)(*v62)[2], 3);
    /* The declaration nearest above has [], but the [3] from the second stage is also at file
       level and still counts, so the size is 3 / 1 = 3. */
    expect(6231, (i32)(sizeof *v62 / sizeof (*v62)[0]), 3);
    expect(6330, (i32)(*v63)[2], 3);
    expect(6331, (i32)(sizeof *v63 / sizeof (*v63)[0]), 3);
    expect(6430, (i32)(*v64)[2], 3);
    expect(6431, (i32)(sizeof *v64 / sizeof (*v64)[0]), 3);
    {
        /* The text is the same as for v56 above, with a different result: the file-level
           declaration of v65 has [3], this [] takes the length over, and use 6531 can exist. */
        extern char (*v65)[];
        i32 w6530 = (i32)(*v65)[2];
        i32 w6531 = (i32)(sizeof *v65 / sizeof (*v65)[0]);
        expect(6530, w6530, 3);
        expect(6531, w6531, 3);
    }
    {
        extern char (*v66)[3];
        i32 w6630 = (i32)(*v66)[2];
        i32 w6631 = (i32)(sizeof *v66 / sizeof (*v66)[0]);
        expect(6630, w6630, 3);
        expect(6631, w6631, 3);
    }
}

/* Third stage of sequences 67 to 90, without 83 and 84, whose three declarations share a block in
   uses_1_4. From 80 on the block declarations no longer count, and a length check depends on the
   file-level declaration alone. */
static void uses_3_4(void)
{
    expect(6730, (i32)(*v67)[2], 3);
    expect(6731, (i32)(sizeof *v67 / sizeof (*v67)[0]), 3);
    expect(6830, (i32)(*v68)[2], 3);
    expect(6831, (i32)(sizeof *v68 / sizeof (*v68)[0]), 3);
    expect(6930, (i32)(*v69)[2], 3);
    expect(6931, (i32)(sizeof *v69 / sizeof (*v69)[0]), 3);
    expect(7030, (i32)(*v70)[2], 3);
    expect(7031, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
    expect(7130, (i32)(*v71)[2], 3);
    expect(7131, (i32)(sizeof *v71 / sizeof (*v71)[0]), 3);
    expect(7230, (i32)(*v72)[2], 3);
    expect(7231, (i32)(sizeof *v72 / sizeof (*v72)[0]), 3);
    expect(7330, (i32)(*v73)[2], 3);
    expect(7331, (i32)(sizeof *v73 / sizeof (*v73)[0]), 3);
    {
        extern char (*v74)[];
        i32 w7430 = (i32)(*v74)[2];
        i32 w7431 = (i32)(sizeof *v74 / sizeof (*v74)[0]);
        expect(7430, w7430, 3);
        expect(7431, w7431, 3);
    }
    {
        extern char (*v75)[3];
        i32 w7530 = (i32)(*v75)[2];
        i32 w7531 = (i32)(sizeof *v75 / sizeof (*v75)[0]);
        expect(7530, w7530, 3);
        expect(7531, w7531, 3);
    }
    expect(7630, (i32)(*v76)[2], 3);
    expect(7631, (i32)(sizeof *v76 / sizeof (*v76)[0]), 3);
    expect(7730, (i32)(*v77)[2], 3);
    expect(7731, (i32)(sizeof *v77 / sizeof (*v77)[0]), 3);
    expect(7830, (i32)(*v78)[2], 3);
    expect(7831, (i32)(sizeof *v78 / sizeof (*v78)[0]), 3);
    expect(7930, (i32)(*v79)[2], 3);
    expect(7931, (i32)(sizeof *v79 / sizeof (*v79)[0]), 3);
    expect(8030, (i32)(*v80)[2], 3);
    expect(8130, (i32)(*v81)[2], 3);
    expect(8131, (i32)(sizeof *v81 / sizeof (*v81)[0]), 3);
    expect(8230, (i32)(*v82)[2], 3);
    expect(8231, (i32)(sizeof *v82 / sizeof (*v82)[0]), 3);
    expect(8530, (i32)(*v85)[2], 3);
    expect(8630, (i32)(*v86)[2], 3);
    expect(8631, (i32)(sizeof *v86 / sizeof (*v86)[0]), 3);
    expect(8730, (i32)(*v87)[2], 3);
    expect(8731, (i32)(sizeof *v87 / sizeof (*v87)[0]), 3);
    expect(8830, (i32)(*v88)[2], 3);
    /* The [3] that v89 had in uses_1_4 does not reach this function, which sees the file-level []
       and can therefore read the element but not take the size. */
    expect(8930, (i32)(*v89)[2], 3);
    expect(9030, (i32)(*v90)[2], 3);
    expect(9031, (i32)(sizeof *v90 / sizeof (*v90)[0]), 3);
}

/* Third stage of sequences 91 to 114, without 92 and 93, which are complete in uses_1_5. It is the
   last function to test types, so the definitions with [3] that come next must remain below it. */
static void uses_3_5(void)
{
    expect(9130, (i32)(*v91)[2], 3);
    expect(9131, (i32)(sizeof *v91 / sizeof (*v91)[0]), 3);
    expect(9430, (i32)(*v94)[2], 3);
    expect(9530, (i32)(*v95)[2], 3);
    expect(9531, (i32)(sizeof *v95 / sizeof (*v95)[0]), 3);
    expect(9630, (i32)(*v96)[2], 3);
    expect(9631, (i32)(sizeof *v96 / sizeof (*v96)[0]), 3);
    expect(9730, (i32)(*v97)[2], 3);
    expect(9830, (i32)(*v98)[2], 3);
    expect(9930, (i32)(*v99)[2], 3);
    expect(9931, (i32)(sizeof *v99 / sizeof (*v99)[0]), 3);
    expect(10030, (i32)(*v100)[2], 3);
    expect(10031, (i32)(sizeof *v100 / sizeof (*v100)[0]), 3);
    {
        /* The block's [] meets a file-level tentative definition that also has [], so v101 has no
           length even at its third stage. */
        extern char (*v101)[];
        i32 w10130 = (i32)(*v101)[2];
        expect(10130, w10130, 3);
    }
    {
        /* The file-level type of v102 has no length, and this [3] provides it for the block,
           giving use 10231. */
        extern char (*v102)[3];
        i32 w10230 = (i32)(*v102)[2];
        i32 w10231 = (i32)(sizeof *v102 / sizeof (*v102)[0]);
        expect(10230, w10230, 3);
        expect(10231, w10231, 3);
    }
    expect(10330, (i32)(*v103)[2], 3);
    expect(10430, (i32)(*v104)[2], 3);
    expect(10431, (i32)(sizeof *v104 / sizeof (*v104)[0]), 3);
    expect(10530, (i32)(*v105)[2], 3);
    expect(10531, (i32)(sizeof *v105 / sizeof (*v105)[0]), 3);
    expect(10630, (i32)(*v106)[2], 3);
    expect(10730, (i32)(*v107)[2], 3);
    expect(10731, (i32)(sizeof *v107 / sizeof (*v107)[0]), 3);
    expect(10830, (i32)(*v108)[2], 3);
    expect(10831, (i32)(sizeof *v108 / sizeof (*v108)[0]), 3);
    expect(10930, (i32)(*v109)[2], 3);
    expect(10931, (i32)(sizeof *v109 / sizeof (*v109)[0]), 3);
    {
        /* The opposite case to v101: the tentative definition of v110 has [3], so the [] here
           inherits a length and sizeof is allowed. */
        extern char (*v110)[];
        i32 w11030 = (i32)(*v110)[2];
        i32 w11031 = (i32)(sizeof *v110 / sizeof (*v110)[0]);
        expect(11030, w11030, 3);
        expect(11031, w11031, 3);
    }
    {
        extern char (*v111)[3];
        i32 w11130 = (i32)(*v111)[2];
        i32 w11131 = (i32)(sizeof *v111 / sizeof (*v111)[0]);
        expect(11130, w11130, 3);
        expect(11131, w11131, 3);
    }
    expect(11230, (i32)(*v112)[2], 3);
    expect(11231, (i32)(sizeof *v112 / sizeof (*v112)[0]), 3);
    expect(11330, (i32)(*v113)[2], 3);
    expect(11331, (i32)(sizeof *v113 / sizeof (*v113)[0]), 3);
    expect(11430, (i32)(*v114)[2], 3);
    expect(11431, (i32)(sizeof *v114 / sizeof (*v114)[0]), 3);
}

/* The sequences of these variables contain extern and block declarations but no definition, so
   this group reserves their storage and lets the program link. It has to come after the uses_3
   functions: its [3] completes types such as that of v53, and uses compiled below it would no
   longer see an unknown length. */
char (*v3)[3];
char (*v4)[3];
char (*v5)[3];
char (*v6)[3];
char (*v7)[3];
char (*v12)[3];
char (*v13)[3];
char (*v14)[3];
char (*v15)[3];
char (*v16)[3];
char (*v53)[3];
char (*v54)[3];
char (*v55)[3];
char (*v56)[3];
char (*v57)[3];
char (*v62)[3];
char (*v63)[3];
char (*v64)[3];
char (*v65)[3];
char (*v66)[3];
char (*v71)[3];
char (*v72)[3];
char (*v73)[3];
char (*v74)[3];
char (*v75)[3];
char (*v80)[3];
char (*v81)[3];
char (*v82)[3];
char (*v83)[3];
char (*v84)[3];
char (*v89)[3];
char (*v90)[3];
char (*v91)[3];
char (*v92)[3];
char (*v93)[3];

/* Points at row the variables whose sequence has no initialised definition. As file-level objects
   they start as null, so this must run before any uses function reads through them. The numbers it
   skips, such as 1, 2, 10, 11 and 37 to 52, belong to variables that were initialised with &row
   where they were defined. */
static void set_up(void)
{
    v3 = &row;
    v4 = &row;
    v5 = &row;
    v6 = &row;
    v7 = &row;
    v8 = &row;
    v9 = &row;
    v12 = &row;
    v13 = &row;
    v14 = &row;
    v15 = &row;
    v16 = &row;
    v17 = &row;
    v18 = &row;
    v21 = &row;
    v22 = &row;
    v23 = &row;
    v24 = &row;
    v25 = &row;
    v26 = &row;
    v27 = &row;
    v30 = &row;
    v31 = &row;
    v32 = &row;
    v33 = &row;
    v34 = &row;
    v35 = &row;
    v36 = &row;
    v53 = &row;
    v54 = &row;
    v55 = &row;
    v56 = &row;
    v57 = &row;
    /* v58 is still a pointer to an array of unknown length at this point. The assignment is valid
       because char (*)[3] and char (*)[] are compatible, and it does not change the type of v58. */
    v58 = &row;
    v59 = &row;
    v62 = &row;
    v63 = &row;
    v64 = &row;
    v65 = &row;
    v66 = &row;
    v67 = &row;
    v68 = &row;
    v71 = &row;
    v72 = &row;
    v73 = &row;
    v74 = &row;
    v75 = &row;
    v76 = &row;
    v77 = &row;
    v80 = &row;
    v81 = &row;
    v82 = &row;
    v83 = &row;
    v84 = &row;
    v85 = &row;
    v86 = &row;
    v89 = &row;
    v90 = &row;
    v91 = &row;
    v92 = &row;
    v93 = &row;
    v94 = &row;
    v95 = &row;
    v98 = &row;
    v99 = &row;
    v100 = &row;
    v101 = &row;
    v102 = &row;
    v103 = &row;
    v104 = &row;
    v107 = &row;
    v108 = &row;
    v109 = &row;
    v110 = &row;
    v111 = &row;
    v112 = &row;
    v113 = &row;
}

/* set_up has to come first. After it the uses functions could run in any order, since they read
   through the pointers and change nothing but the two counters; the order here follows the three
   stages. What a stage tests was settled at compile time by where its functions stand in the file. */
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
    uses_2_5();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    /* The total is printed beside the failures so that a run which skipped some uses can be told
       from one in which they passed. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever the count, so the outcome has to be read from the printed
       failures. */
    return 0;
}

/* Every sequence of two and three declarations of a pointer to an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 5: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* The T form in the sequence labels below: extern R3 *v declares the same type as extern char
   (*v)[3]. In the labels N leaves the bound empty, S writes [3] and T goes through this typedef. A
   bare letter is a file-level extern, b an extern inside a block, t a tentative definition without
   extern or initializer, and d a definition initialised with &row. So "tN bS dN" is char (*v)[];,
   then a block's extern char (*v)[3];, then char (*v)[] = &row;. */
typedef char R3[3];

/* Counts the calls of expect, whether they pass or not. A full run makes 597 of them: 176 in the
   uses_1 functions, 220 in the uses_2 functions and 201 in the uses_3 functions. A different total
   means that a use was added, lost or not reached. */
static i16 checks;
/* Counts only the uses whose value differed. A mismatch does not stop the run, so one run reports
   every wrong use and this total at the end. */
static i16 failures;

static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
/* The one object that the pointers v1 to v115 end up pointing to. Its last element is 3 and its
   length is also 3, so the element reads and the sizeof uses share the same wanted value; changing
   the length or the last element means changing the wanted values too. It has static storage,
   which makes &row an address constant that the file-level initializers below may use. */
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total includes the failing uses as well. */
    checks++;
    /* Both sides are i32: the callers cast the char element and the sizeof quotient before the
       call, so no signed and unsigned mix takes part in the comparison. */
    if (got != want) {
        failures++;
        /* The number leads straight back to the source. Its last digit is the kind of use (0 reads
           an element, 1 takes the size), the digit before it says after which declaration of the
           sequence the use stands, and the rest is the sequence. For example 1731 is sequence 17,
           after its third declaration, the sizeof use. The largest number, 11531, still fits a
           signed 16-bit value. */
        show("wrong use", use);
        /* The cast keeps the bit pattern of a negative value for the hex printer, so -1 would be
           shown as ffffffff. */
        show_hex32("value", (u32)got);
    }
}

/* 1: tN T tN */
char (*v1)[];
/* 2: tN T tS */
char (*v2)[];
/* 3: tN T dS */
char (*v3)[];
/* 4: tN T dN */
char (*v4)[];
/* 5: tN bN N */
char (*v5)[];
/* 6: tN bN S */
char (*v6)[];
/* 7: tN bN T */
char (*v7)[];
/* 8: tN bN bN */
char (*v8)[];
/* 9: tN bN bS */
char (*v9)[];
/* 10: tN bN tN */
char (*v10)[];
/* 11: tN bN tS */
char (*v11)[];
/* 12: tN bN dS */
char (*v12)[];
/* 13: tN bN dN */
char (*v13)[];
/* 14: tN bS N */
char (*v14)[];
/* 15: tN bS S */
char (*v15)[];
/* 16: tN bS T */
char (*v16)[];
/* 17: tN bS bN */
char (*v17)[];
/* 18: tN bS bS */
char (*v18)[];
/* 19: tN bS tN */
char (*v19)[];
/* 20: tN bS tS */
char (*v20)[];
/* 21: tN bS dS */
char (*v21)[];
/* 22: tN bS dN */
char (*v22)[];
/* 23: tN tN N */
char (*v23)[];
/* 24: tN tN S */
char (*v24)[];
/* 25: tN tN T */
char (*v25)[];
/* 26: tN tN bN */
char (*v26)[];
/* 27: tN tN bS */
char (*v27)[];
/* 28: tN tN tN */
char (*v28)[];
/* 29: tN tN tS */
char (*v29)[];
/* 30: tN tN dS */
char (*v30)[];
/* 31: tN tN dN */
char (*v31)[];
/* 32: tN tS N */
char (*v32)[];
/* 33: tN tS S */
char (*v33)[];
/* 34: tN tS T */
char (*v34)[];
/* 35: tN tS bN */
char (*v35)[];
/* 36: tN tS bS */
char (*v36)[];
/* 37: tN tS tN */
char (*v37)[];
/* 38: tN tS tS */
char (*v38)[];
/* 39: tN tS dS */
char (*v39)[];
/* 40: tN tS dN */
char (*v40)[];
/* 41: tN dS N */
char (*v41)[];
/* 42: tN dS S */
char (*v42)[];
/* 43: tN dS T */
char (*v43)[];
/* 44: tN dS bN */
char (*v44)[];
/* 45: tN dS bS */
char (*v45)[];
/* 46: tN dS tN */
char (*v46)[];
/* 47: tN dS tS */
char (*v47)[];
/* 48: tN dN N */
char (*v48)[];
/* 49: tN dN S */
char (*v49)[];
/* 50: tN dN T */
char (*v50)[];
/* 51: tN dN bN */
char (*v51)[];
/* 52: tN dN bS */
char (*v52)[];
/* 53: tN dN tN */
char (*v53)[];
/* 54: tN dN tS */
char (*v54)[];
/* 55: tS N N */
char (*v55)[3];
/* 56: tS N S */
char (*v56)[3];
/* 57: tS N T */
char (*v57)[3];
/* 58: tS N bN */
char (*v58)[3];
/* 59: tS N bS */
char (*v59)[3];
/* 60: tS N tN */
char (*v60)[3];
/* 61: tS N tS */
char (*v61)[3];
/* 62: tS N dS */
char (*v62)[3];
/* 63: tS N dN */
char (*v63)[3];
/* 64: tS S N */
char (*v64)[3];
/* 65: tS S S */
char (*v65)[3];
/* 66: tS S T */
char (*v66)[3];
/* 67: tS S bN */
char (*v67)[3];
/* 68: tS S bS */
char (*v68)[3];
/* 69: tS S tN */
char (*v69)[3];
/* 70: tS S tS */
char (*v70)[3];
/* 71: tS S dS */
char (*v71)[3];
/* 72: tS S dN */
char (*v72)[3];
/* 73: tS T N */
char (*v73)[3];
/* 74: tS T S */
char (*v74)[3];
/* 75: tS T T */
char (*v75)[3];
/* 76: tS T bN */
char (*v76)[3];
/* 77: tS T bS */
char (*v77)[3];
/* 78: tS T tN */
char (*v78)[3];
/* 79: tS T tS */
char (*v79)[3];
/* 80: tS T dS */
char (*v80)[3];
/* 81: tS T dN */
char (*v81)[3];
/* 82: tS bN N */
char (*v82)[3];
/* 83: tS bN S */
char (*v83)[3];
/* 84: tS bN T */
char (*v84)[3];
/* 85: tS bN bN */
char (*v85)[3];
/* 86: tS bN bS */
char (*v86)[3];
/* 87: tS bN tN */
char (*v87)[3];
/* 88: tS bN tS */
char (*v88)[3];
/* 89: tS bN dS */
char (*v89)[3];
/* 90: tS bN dN */
char (*v90)[3];
/* 91: tS bS N */
char (*v91)[3];
/* 92: tS bS S */
char (*v92)[3];
/* 93: tS bS T */
char (*v93)[3];
/* 94: tS bS bN */
char (*v94)[3];
/* 95: tS bS bS */
char (*v95)[3];
/* 96: tS bS tN */
char (*v96)[3];
/* 97: tS bS tS */
char (*v97)[3];
/* 98: tS bS dS */
char (*v98)[3];
/* 99: tS bS dN */
char (*v99)[3];
/* 100: tS tN N */
char (*v100)[3];
/* 101: tS tN S */
char (*v101)[3];
/* 102: tS tN T */
char (*v102)[3];
/* 103: tS tN bN */
char (*v103)[3];
/* 104: tS tN bS */
char (*v104)[3];
/* 105: tS tN tN */
char (*v105)[3];
/* 106: tS tN tS */
char (*v106)[3];
/* 107: tS tN dS */
char (*v107)[3];
/* 108: tS tN dN */
char (*v108)[3];
/* 109: tS tS N */
char (*v109)[3];
/* 110: tS tS S */
char (*v110)[3];
/* 111: tS tS T */
char (*v111)[3];
/* 112: tS tS bN */
char (*v112)[3];
/* 113: tS tS bS */
char (*v113)[3];
/* 114: tS tS tN */
char (*v114)[3];
/* 115: tS tS tS */
char (*v115)[3];

/* The uses_1 functions stand after the first declaration of each pointer and before the second, so
   the compiler knows only the first type here. That position is the test: moved below the next
   group of declarations, the same expressions would be checked against a different composite type.
   Sequences 1 to 40 begin with the tN form, so *v has an incomplete array type and its size may
   not be taken, which is why only element reads appear. */
static void uses_1_1(void)
{
    /* Reading an element needs no bound: *v1 is an array of unknown size that decays to a pointer
       to char, and index 2 steps two chars on to the value 3. The pointer itself must already be
       set, which set_up does before this function is called. */
    expect(110, (i32)(*v1)[2], 3);
    expect(210, (i32)(*v2)[2], 3);
    /* v3 gets its value from an initializer that stands much further down. The read still works,
       because an object with static storage is initialised before main starts, wherever its
       defining declaration is written. */
    expect(310, (i32)(*v3)[2], 3);
    expect(410, (i32)(*v4)[2], 3);
    expect(510, (i32)(*v5)[2], 3);
    expect(610, (i32)(*v6)[2], 3);
    expect(710, (i32)(*v7)[2], 3);
    expect(810, (i32)(*v8)[2], 3);
    expect(910, (i32)(*v9)[2], 3);
    expect(1010, (i32)(*v10)[2], 3);
    expect(1110, (i32)(*v11)[2], 3);
    expect(1210, (i32)(*v12)[2], 3);
    expect(1310, (i32)(*v13)[2], 3);
    expect(1410, (i32)(*v14)[2], 3);
    expect(1510, (i32)(*v15)[2], 3);
    expect(1610, (i32)(*v16)[2], 3);
    expect(1710, (i32)(*v17)[2], 3);
    expect(1810, (i32)(*v18)[2], 3);
    expect(1910, (i32)(*v19)[2], 3);
    expect(2010, (i32)(*v20)[2], 3);
    expect(2110, (i32)(*v21)[2], 3);
    expect(2210, (i32)(*v22)[2], 3);
    expect(2310, (i32)(*v23)[2], 3);
    expect(2410, (i32)(*v24)[2], 3);
    expect(2510, (i32)(*v25)[2], 3);
    expect(2610, (i32)(*v26)[2], 3);
    expect(2710, (i32)(*v27)[2], 3);
    expect(2810, (i32)(*v28)[2], 3);
    expect(2910, (i32)(*v29)[2], 3);
    expect(3010, (i32)(*v30)[2], 3);
    expect(3110, (i32)(*v31)[2], 3);
    expect(3210, (i32)(*v32)[2], 3);
    expect(3310, (i32)(*v33)[2], 3);
    expect(3410, (i32)(*v34)[2], 3);
    expect(3510, (i32)(*v35)[2], 3);
    expect(3610, (i32)(*v36)[2], 3);
    expect(3710, (i32)(*v37)[2], 3);
    expect(3810, (i32)(*v38)[2], 3);
    expect(3910, (i32)(*v39)[2], 3);
    expect(4010, (i32)(*v40)[2], 3);
}

/* Goes on with the uses after the first declaration and crosses from the tN sequences, which end
   at 54, to the tS sequences, which start at 55. From there on the bound is known at once, so each
   sequence has two uses instead of one. */
static void uses_1_2(void)
{
    expect(4110, (i32)(*v41)[2], 3);
    expect(4210, (i32)(*v42)[2], 3);
    expect(4310, (i32)(*v43)[2], 3);
    expect(4410, (i32)(*v44)[2], 3);
    expect(4510, (i32)(*v45)[2], 3);
    expect(4610, (i32)(*v46)[2], 3);
    expect(4710, (i32)(*v47)[2], 3);
    expect(4810, (i32)(*v48)[2], 3);
    expect(4910, (i32)(*v49)[2], 3);
    expect(5010, (i32)(*v50)[2], 3);
    expect(5110, (i32)(*v51)[2], 3);
    expect(5210, (i32)(*v52)[2], 3);
    expect(5310, (i32)(*v53)[2], 3);
    expect(5410, (i32)(*v54)[2], 3);
    expect(5510, (i32)(*v55)[2], 3);
    /* The operand of sizeof is not evaluated here, so this checks the type the compiler holds and
       not the pointer's value. sizeof *v55 is 3 chars, and the second operand is the element
       (*v55)[0], because the subscript binds before sizeof; that gives 3 / 1 = 3. A pointer type
       that had lost or changed its bound would give another quotient or fail to compile. */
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
    expect(6410, (i32)(*v64)[2], 3);
    expect(6411, (i32)(sizeof *v64 / sizeof (*v64)[0]), 3);
    expect(6510, (i32)(*v65)[2], 3);
    expect(6511, (i32)(sizeof *v65 / sizeof (*v65)[0]), 3);
    expect(6610, (i32)(*v66)[2], 3);
    expect(6611, (i32)(sizeof *v66 / sizeof (*v66)[0]), 3);
    expect(6710, (i32)(*v67)[2], 3);
    expect(6711, (i32)(sizeof *v67 / sizeof (*v67)[0]), 3);
}

/* Sequences 68 to 87, each with an element read and a size. Their labels differ only in the later
   declarations, which the compiler has not seen yet, so at this point each pointer has the plain
   type char (*)[3]. */
static void uses_1_3(void)
{
    expect(6810, (i32)(*v68)[2], 3);
    expect(6811, (i32)(sizeof *v68 / sizeof (*v68)[0]), 3);
    expect(6910, (i32)(*v69)[2], 3);
    expect(6911, (i32)(sizeof *v69 / sizeof (*v69)[0]), 3);
    expect(7010, (i32)(*v70)[2], 3);
    expect(7011, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
    expect(7110, (i32)(*v71)[2], 3);
    expect(7111, (i32)(sizeof *v71 / sizeof (*v71)[0]), 3);
    expect(7210, (i32)(*v72)[2], 3);
    expect(7211, (i32)(sizeof *v72 / sizeof (*v72)[0]), 3);
    expect(7310, (i32)(*v73)[2], 3);
    expect(7311, (i32)(sizeof *v73 / sizeof (*v73)[0]), 3);
    expect(7410, (i32)(*v74)[2], 3);
    expect(7411, (i32)(sizeof *v74 / sizeof (*v74)[0]), 3);
    expect(7510, (i32)(*v75)[2], 3);
    expect(7511, (i32)(sizeof *v75 / sizeof (*v75)[0]), 3);
    expect(7610, (i32)(*v76)[2], 3);
    expect(7611, (i32)(sizeof *v76 / sizeof (*v76)[0]), 3);
    expect(7710, (i32)(*v77)[2], 3);
    expect(7711, (i32)(sizeof *v77 / sizeof (*v77)[0]), 3);
    expect(7810, (i32)(*v78)[2], 3);
    expect(7811, (i32)(sizeof *v78 / sizeof (*v78)[0]), 3);
    expect(7910, (i32)(*v79)[2], 3);
    expect(7911, (i32)(sizeof *v79 / sizeof (*v79)[0]), 3);
    expect(8010, (i32)(*v80)[2], 3);
    expect(8011, (i32)(sizeof *v80 / sizeof (*v80)[0]), 3);
    expect(8110, (i32)(*v81)[2], 3);
    expect(8111, (i32)(sizeof *v81 / sizeof (*v81)[0]), 3);
    expect(8210, (i32)(*v82)[2], 3);
    expect(8211, (i32)(sizeof *v82 / sizeof (*v82)[0]), 3);
    expect(8310, (i32)(*v83)[2], 3);
    expect(8311, (i32)(sizeof *v83 / sizeof (*v83)[0]), 3);
    expect(8410, (i32)(*v84)[2], 3);
    expect(8411, (i32)(sizeof *v84 / sizeof (*v84)[0]), 3);
    expect(8510, (i32)(*v85)[2], 3);
    expect(8511, (i32)(sizeof *v85 / sizeof (*v85)[0]), 3);
    expect(8610, (i32)(*v86)[2], 3);
    expect(8611, (i32)(sizeof *v86 / sizeof (*v86)[0]), 3);
    expect(8710, (i32)(*v87)[2], 3);
    expect(8711, (i32)(sizeof *v87 / sizeof (*v87)[0]), 3);
}

/* Sequences 88 to 107 after their first declaration. The functions of one stage are cut at 40
   checks each, with the remainder in the last one; the cut has no meaning for the types, because
   no file-level declaration stands between the functions of a stage. */
static void uses_1_4(void)
{
    expect(8810, (i32)(*v88)[2], 3);
    expect(8811, (i32)(sizeof *v88 / sizeof (*v88)[0]), 3);
    expect(8910, (i32)(*v89)[2], 3);
    expect(8911, (i32)(sizeof *v89 / sizeof (*v89)[0]), 3);
    expect(9010, (i32)(*v90)[2], 3);
    expect(9011, (i32)(sizeof *v90 / sizeof (*v90)[0]), 3);
    expect(9110, (i32)(*v91)[2], 3);
    expect(9111, (i32)(sizeof *v91 / sizeof (*v91)[0]), 3);
    expect(9210, (i32)(*v92)[2], 3);
    expect(9211, (i32)(sizeof *v92 / sizeof (*v92)[0]), 3);
    expect(9310, (i32)(*v93)[2], 3);
    expect(9311, (i32)(sizeof *v93 / sizeof (*v93)[0]), 3);
    expect(9410, (i32)(*v94)[2], 3);
    expect(9411, (i32)(sizeof *v94 / sizeof (*v94)[0]), 3);
    expect(9510, (i32)(*v95)[2], 3);
    expect(9511, (i32)(sizeof *v95 / sizeof (*v95)[0]), 3);
    expect(9610, (i32)(*v96)[2], 3);
    expect(9611, (i32)(sizeof *v96 / sizeof (*v96)[0]), 3);
    expect(9710, (i32)(*v97)[2], 3);
    expect(9711, (i32)(sizeof *v97 / sizeof (*v97)[0]), 3);
    expect(9810, (i32)(*v98)[2], 3);
    expect(9811, (i32)(sizeof *v98 / sizeof (*v98)[0]), 3);
    expect(9910, (i32)(*v99)[2], 3);
    expect(9911, (i32)(sizeof *v99 / sizeof (*v99)[0]), 3);
    expect(10010, (i32)(*v100)[2], 3);
    expect(10011, (i32)(sizeof *v100 / sizeof (*v100)[0]), 3);
    expect(10110, (i32)(*v101)[2], 3);
    expect(10111, (i32)(sizeof *v101 / sizeof (*v101)[0]), 3);
    expect(10210, (i32)(*v102)[2], 3);
    expect(10211, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    expect(10310, (i32)(*v103)[2], 3);
    expect(10311, (i32)(sizeof *v103 / sizeof (*v103)[0]), 3);
    expect(10410, (i32)(*v104)[2], 3);
    expect(10411, (i32)(sizeof *v104 / sizeof (*v104)[0]), 3);
    expect(10510, (i32)(*v105)[2], 3);
    expect(10511, (i32)(sizeof *v105 / sizeof (*v105)[0]), 3);
    expect(10610, (i32)(*v106)[2], 3);
    expect(10611, (i32)(sizeof *v106 / sizeof (*v106)[0]), 3);
    expect(10710, (i32)(*v107)[2], 3);
    expect(10711, (i32)(sizeof *v107 / sizeof (*v107)[0]), 3);
}

/* The remaining 16 checks of the first stage, for sequences 108 to 115. It must stay above the
   declarations that follow, which give many of the pointers their second type. */
static void uses_1_5(void)
{
    expect(10810, (i32)(*v108)[2], 3);
    expect(10811, (i32)(sizeof *v108 / sizeof (*v108)[0]), 3);
    expect(10910, (i32)(*v109)[2], 3);
    expect(10911, (i32)(sizeof *v109 / sizeof (*v109)[0]), 3);
    expect(11010, (i32)(*v110)[2], 3);
    expect(11011, (i32)(sizeof *v110 / sizeof (*v110)[0]), 3);
    expect(11110, (i32)(*v111)[2], 3);
    expect(11111, (i32)(sizeof *v111 / sizeof (*v111)[0]), 3);
    expect(11210, (i32)(*v112)[2], 3);
    expect(11211, (i32)(sizeof *v112 / sizeof (*v112)[0]), 3);
    expect(11310, (i32)(*v113)[2], 3);
    expect(11311, (i32)(sizeof *v113 / sizeof (*v113)[0]), 3);
    expect(11410, (i32)(*v114)[2], 3);
    expect(11411, (i32)(sizeof *v114 / sizeof (*v114)[0]), 3);
    expect(11510, (i32)(*v115)[2], 3);
    expect(11511, (i32)(sizeof *v115 / sizeof (*v115)[0]), 3);
}

/* From here to the uses_2 functions stand the second declarations, where they are made at file
   level. Sequences 5 to 22 and 82 to 99 are absent, because their second declaration is a block's
   extern inside a uses_2 function. For v1 to v4 the typedef supplies the missing bound: the
   composite of a pointer to char[] and a pointer to char[3] is a pointer to char[3], so sizeof *v1
   becomes valid after this line. */
extern R3 *v1;
extern R3 *v2;
extern R3 *v3;
extern R3 *v4;
/* A second tentative definition of the same identifier is allowed in C and still names one object.
   Neither declaration has a bound, so the composite type stays a pointer to an array of unknown
   size and v23 to v31 still get no sizeof use in the next stage. */
char (*v23)[];
char (*v24)[];
char (*v25)[];
char (*v26)[];
char (*v27)[];
char (*v28)[];
char (*v29)[];
char (*v30)[];
char (*v31)[];
/* Here the tentative definition itself brings the bound, so v32 to v40 change from an incomplete
   to a complete pointed-to type at this point and gain their sizeof uses. */
char (*v32)[3];
char (*v33)[3];
char (*v34)[3];
char (*v35)[3];
char (*v36)[3];
char (*v37)[3];
char (*v38)[3];
char (*v39)[3];
char (*v40)[3];
/* The dS form: the initializer turns the tentative definition into the real one. An object may be
   initialised only once, so the third declaration of sequences 41 to 54 is never a d form, and
   set_up leaves these pointers alone. */
char (*v41)[3] = &row;
char (*v42)[3] = &row;
char (*v43)[3] = &row;
char (*v44)[3] = &row;
char (*v45)[3] = &row;
char (*v46)[3] = &row;
char (*v47)[3] = &row;
/* The dN form. The initializer has the type char (*)[3], yet it does not give its bound to the
   declared type: an initializer completes an array object of unknown size, not an array that a
   pointer points to. So v48 to v54 still have no sizeof use after this declaration. */
char (*v48)[] = &row;
char (*v49)[] = &row;
char (*v50)[] = &row;
char (*v51)[] = &row;
char (*v52)[] = &row;
char (*v53)[] = &row;
char (*v54)[] = &row;
/* The reverse order of the first group: the bound is known and the newer declaration leaves it
   out. The composite type keeps the 3, so the empty brackets must not erase it, and uses such as
   5521 check exactly that. */
extern char (*v55)[];
extern char (*v56)[];
extern char (*v57)[];
extern char (*v58)[];
extern char (*v59)[];
extern char (*v60)[];
extern char (*v61)[];
extern char (*v62)[];
extern char (*v63)[];
extern char (*v64)[3];
extern char (*v65)[3];
extern char (*v66)[3];
extern char (*v67)[3];
extern char (*v68)[3];
extern char (*v69)[3];
extern char (*v70)[3];
extern char (*v71)[3];
extern char (*v72)[3];
/* Sized by the first declaration and sized again through the typedef. A typedef only names a type,
   so R3 * and char (*)[3] are the same type and the composite is unchanged. */
extern R3 *v73;
extern R3 *v74;
extern R3 *v75;
extern R3 *v76;
extern R3 *v77;
extern R3 *v78;
extern R3 *v79;
extern R3 *v80;
extern R3 *v81;
/* A tentative definition without a bound after one with it. As with the extern form, the known
   bound must survive, this time when both declarations are tentative definitions of the object. */
char (*v100)[];
char (*v101)[];
char (*v102)[];
char (*v103)[];
char (*v104)[];
char (*v105)[];
char (*v106)[];
char (*v107)[];
char (*v108)[];
char (*v109)[3];
char (*v110)[3];
char (*v111)[3];
char (*v112)[3];
char (*v113)[3];
char (*v114)[3];
char (*v115)[3];

/* The uses_2 functions check the type after the second declaration. Where that declaration is at
   file level the use is a direct call of expect; where it is a block's extern, the declaration and
   its uses sit together in a block of their own, so that its type ends with that block and cannot
   reach another sequence. */
static void uses_2_1(void)
{
    expect(120, (i32)(*v1)[2], 3);
    /* This size could not be asked for in uses_1_1. It is valid now because the R3 declaration
       completed the type: sizeof *v1 is 3, divided by 1. */
    expect(121, (i32)(sizeof *v1 / sizeof (*v1)[0]), 3);
    expect(220, (i32)(*v2)[2], 3);
    expect(221, (i32)(sizeof *v2 / sizeof (*v2)[0]), 3);
    expect(320, (i32)(*v3)[2], 3);
    expect(321, (i32)(sizeof *v3 / sizeof (*v3)[0]), 3);
    expect(420, (i32)(*v4)[2], 3);
    expect(421, (i32)(sizeof *v4 / sizeof (*v4)[0]), 3);
    {
        /* The bN form: an extern inside a block names the same object as the file-level v5, so the
           read goes through the pointer that set_up stored. The visible file-level declaration
           takes part in the composite type, but neither has a bound, so no size is taken. */
        extern char (*v5)[];
        /* The result is kept in an initialised local and checked afterwards. An initializer can
           stand between two declarations without putting a statement there, so a block with two
           extern declarations can use the pointer after each one, as the next sequences with
           second and third block declarations do. */
        i32 w520 = (i32)(*v5)[2];
        expect(520, w520, 3);
    }
    {
        extern char (*v6)[];
        i32 w620 = (i32)(*v6)[2];
        expect(620, w620, 3);
    }
    {
        extern char (*v7)[];
        i32 w720 = (i32)(*v7)[2];
        expect(720, w720, 3);
    }
    {
        extern char (*v8)[];
        i32 w820 = (i32)(*v8)[2];
        /* Repeating an extern declaration in the same block is legal because the name has external
           linkage. This is the third declaration of sequence 8, so use 830 belongs here and the
           uses_3 functions have no entry for v8. */
        extern char (*v8)[];
        i32 w830 = (i32)(*v8)[2];
        expect(820, w820, 3);
        expect(830, w830, 3);
    }
    {
        extern char (*v9)[];
        i32 w920 = (i32)(*v9)[2];
        /* The second declaration in this block brings the bound that the first one lacked. The
           type changes in the middle of the block: w920 above could only read an element, while
           w931 below may take the size. */
        extern char (*v9)[3];
        i32 w930 = (i32)(*v9)[2];
        i32 w931 = (i32)(sizeof *v9 / sizeof (*v9)[0]);
        expect(920, w920, 3);
        expect(930, w930, 3);
        expect(931, w931, 3);
    }
    {
        extern char (*v10)[];
        i32 w1020 = (i32)(*v10)[2];
        expect(1020, w1020, 3);
    }
    {
        extern char (*v11)[];
        i32 w1120 = (i32)(*v11)[2];
        expect(1120, w1120, 3);
    }
    {
        extern char (*v12)[];
        i32 w1220 = (i32)(*v12)[2];
        expect(1220, w1220, 3);
    }
    {
        extern char (*v13)[];
        i32 w1320 = (i32)(*v13)[2];
        expect(1320, w1320, 3);
    }
    {
        /* The bS form: inside this block v14 is a pointer to char[3], the composite of the
           file-level char[] and the bound written here. The file-level type is not changed by it,
           so the size is known only up to the closing brace. */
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
        expect(1520, w1520, 3);
        expect(1521, w1521, 3);
    }
    {
        extern char (*v16)[3];
        i32 w1620 = (i32)(*v16)[2];
        i32 w1621 = (i32)(sizeof *v16 / sizeof (*v16)[0]);
        expect(1620, w1620, 3);
        expect(1621, w1621, 3);
    }
    {
        extern char (*v17)[3];
        i32 w1720 = (i32)(*v17)[2];
        i32 w1721 = (i32)(sizeof *v17 / sizeof (*v17)[0]);
        /* Empty brackets after a sized declaration in the same block. The earlier one is visible,
           so the composite keeps its 3 and w1731 can take the size. If this declaration simply
           replaced the previous type, the sizeof below would have an incomplete operand. */
        extern char (*v17)[];
        i32 w1730 = (i32)(*v17)[2];
        i32 w1731 = (i32)(sizeof *v17 / sizeof (*v17)[0]);
        expect(1720, w1720, 3);
        expect(1721, w1721, 3);
        expect(1730, w1730, 3);
        expect(1731, w1731, 3);
    }
    {
        extern char (*v18)[3];
        i32 w1820 = (i32)(*v18)[2];
        i32 w1821 = (i32)(sizeof *v18 / sizeof (*v18)[0]);
        /* Both block declarations give the same bound, so the type must come out unchanged. The
           uses are repeated after it to show that combining equal types leaves both the read and
           the size as they were. */
        extern char (*v18)[3];
        i32 w1830 = (i32)(*v18)[2];
        i32 w1831 = (i32)(sizeof *v18 / sizeof (*v18)[0]);
        expect(1820, w1820, 3);
        expect(1821, w1821, 3);
        expect(1830, w1830, 3);
        expect(1831, w1831, 3);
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
    {
        extern char (*v21)[3];
        i32 w2120 = (i32)(*v21)[2];
        i32 w2121 = (i32)(sizeof *v21 / sizeof (*v21)[0]);
        expect(2120, w2120, 3);
        expect(2121, w2121, 3);
    }
}

/* Starts with the last tN bS sequence and then returns to pointers redeclared at file level.
   Sequences 23 to 31 are only read, since two declarations have still given them no bound; from 32
   on the second declaration supplied it and the sizeof uses begin. */
static void uses_2_2(void)
{
    {
        extern char (*v22)[3];
        i32 w2220 = (i32)(*v22)[2];
        i32 w2221 = (i32)(sizeof *v22 / sizeof (*v22)[0]);
        expect(2220, w2220, 3);
        expect(2221, w2221, 3);
    }
    expect(2320, (i32)(*v23)[2], 3);
    expect(2420, (i32)(*v24)[2], 3);
    expect(2520, (i32)(*v25)[2], 3);
    expect(2620, (i32)(*v26)[2], 3);
    expect(2720, (i32)(*v27)[2], 3);
    expect(2820, (i32)(*v28)[2], 3);
    expect(2920, (i32)(*v29)[2], 3);
    expect(3020, (i32)(*v30)[2], 3);
    expect(3120, (i32)(*v31)[2], 3);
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
    expect(4320, (i32)(*v43)[2], 3);
    expect(4321, (i32)(sizeof *v43 / sizeof (*v43)[0]), 3);
    expect(4420, (i32)(*v44)[2], 3);
    expect(4421, (i32)(sizeof *v44 / sizeof (*v44)[0]), 3);
    expect(4520, (i32)(*v45)[2], 3);
    expect(4521, (i32)(sizeof *v45 / sizeof (*v45)[0]), 3);
    /* The two uses of sequence 46 are split over two functions: the size, 4621, opens the next
       one. The type is the same in both, because no declaration of v46 stands between them. */
    expect(4620, (i32)(*v46)[2], 3);
}

static void uses_2_3(void)
{
    expect(4621, (i32)(sizeof *v46 / sizeof (*v46)[0]), 3);
    expect(4720, (i32)(*v47)[2], 3);
    expect(4721, (i32)(sizeof *v47 / sizeof (*v47)[0]), 3);
    /* v48 was initialised with the address of a three-element array, but its declared type still
       has no bound, so only the element is read. The same holds for the sequences up to 54. */
    expect(4820, (i32)(*v48)[2], 3);
    expect(4920, (i32)(*v49)[2], 3);
    expect(5020, (i32)(*v50)[2], 3);
    expect(5120, (i32)(*v51)[2], 3);
    expect(5220, (i32)(*v52)[2], 3);
    expect(5320, (i32)(*v53)[2], 3);
    expect(5420, (i32)(*v54)[2], 3);
    expect(5520, (i32)(*v55)[2], 3);
    /* The latest declaration of v55 has empty brackets, so the 3 found here can only come from the
       first declaration through the composite type. */
    expect(5521, (i32)(sizeof *v55 / sizeof (*v55)[0]), 3);
    expect(5620, (i32)(*v56)[2], 3);
    expect(5621, (i32)(sizeof *v56 / sizeof (*v56)[0]), 3);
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
    expect(6620, (i32)(*v66)[2], 3);
    expect(6621, (i32)(sizeof *v66 / sizeof (*v66)[0]), 3);
    expect(6720, (i32)(*v67)[2], 3);
    expect(6721, (i32)(sizeof *v67 / sizeof (*v67)[0]), 3);
    expect(6820, (i32)(*v68)[2], 3);
    expect(6821, (i32)(sizeof *v68 / sizeof (*v68)[0]), 3);
    expect(6920, (i32)(*v69)[2], 3);
    expect(6921, (i32)(sizeof *v69 / sizeof (*v69)[0]), 3);
}

/* Covers sequences 70 to 87: first the file-level redeclarations, then blocks whose extern meets a
   file-level declaration that already has a bound. */
static void uses_2_4(void)
{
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
    expect(8020, (i32)(*v80)[2], 3);
    expect(8021, (i32)(sizeof *v80 / sizeof (*v80)[0]), 3);
    expect(8120, (i32)(*v81)[2], 3);
    expect(8121, (i32)(sizeof *v81 / sizeof (*v81)[0]), 3);
    {
        /* The opposite of sequences 5 to 13: the block's declaration has no bound but the visible
           file-level one has. The composite is taken over both scopes, so v82 is still a pointer
           to char[3] in the block and w8221 is 3 / 1 = 3. */
        extern char (*v82)[];
        i32 w8220 = (i32)(*v82)[2];
        i32 w8221 = (i32)(sizeof *v82 / sizeof (*v82)[0]);
        expect(8220, w8220, 3);
        expect(8221, w8221, 3);
    }
    {
        extern char (*v83)[];
        i32 w8320 = (i32)(*v83)[2];
        i32 w8321 = (i32)(sizeof *v83 / sizeof (*v83)[0]);
        expect(8320, w8320, 3);
        expect(8321, w8321, 3);
    }
    {
        extern char (*v84)[];
        i32 w8420 = (i32)(*v84)[2];
        i32 w8421 = (i32)(sizeof *v84 / sizeof (*v84)[0]);
        expect(8420, w8420, 3);
        expect(8421, w8421, 3);
    }
    {
        extern char (*v85)[];
        i32 w8520 = (i32)(*v85)[2];
        i32 w8521 = (i32)(sizeof *v85 / sizeof (*v85)[0]);
        /* Two block declarations in a row without a bound. The 3 must be carried from file level
           through both, so the size is taken after each: w8521 and then w8531. */
        extern char (*v85)[];
        i32 w8530 = (i32)(*v85)[2];
        i32 w8531 = (i32)(sizeof *v85 / sizeof (*v85)[0]);
        expect(8520, w8520, 3);
        expect(8521, w8521, 3);
        expect(8530, w8530, 3);
        expect(8531, w8531, 3);
    }
    {
        extern char (*v86)[];
        i32 w8620 = (i32)(*v86)[2];
        i32 w8621 = (i32)(sizeof *v86 / sizeof (*v86)[0]);
        /* The block's second declaration writes the bound that the first one had already taken
           over from file level, so the uses before and after it must agree. */
        extern char (*v86)[3];
        i32 w8630 = (i32)(*v86)[2];
        i32 w8631 = (i32)(sizeof *v86 / sizeof (*v86)[0]);
        expect(8620, w8620, 3);
        expect(8621, w8621, 3);
        expect(8630, w8630, 3);
        expect(8631, w8631, 3);
    }
    {
        extern char (*v87)[];
        i32 w8720 = (i32)(*v87)[2];
        i32 w8721 = (i32)(sizeof *v87 / sizeof (*v87)[0]);
        expect(8720, w8720, 3);
        expect(8721, w8721, 3);
    }
}

/* Ends the blocks whose second declaration is a block's extern, sequences 88 to 99, and returns to
   file-level redeclarations at 100. Sequences 94 and 95 make their third declaration here as well,
   so their uses 9430 to 9531 are checked in this stage. */
static void uses_2_5(void)
{
    {
        extern char (*v88)[];
        i32 w8820 = (i32)(*v88)[2];
        i32 w8821 = (i32)(sizeof *v88 / sizeof (*v88)[0]);
        expect(8820, w8820, 3);
        expect(8821, w8821, 3);
    }
    {
        extern char (*v89)[];
        i32 w8920 = (i32)(*v89)[2];
        i32 w8921 = (i32)(sizeof *v89 / sizeof (*v89)[0]);
        expect(8920, w8920, 3);
        expect(8921, w8921, 3);
    }
    {
        extern char (*v90)[];
        i32 w9020 = (i32)(*v90)[2];
        i32 w9021 = (i32)(sizeof *v90 / sizeof (*v90)[0]);
        expect(9020, w9020, 3);
        expect(9021, w9021, 3);
    }
    {
        extern char (*v91)[3];
        i32 w9120 = (i32)(*v91)[2];
        i32 w9121 = (i32)(sizeof *v91 / sizeof (*v91)[0]);
        expect(9120, w9120, 3);
        expect(9121, w9121, 3);
    }
    {
        extern char (*v92)[3];
        i32 w9220 = (i32)(*v92)[2];
        i32 w9221 = (i32)(sizeof *v92 / sizeof (*v92)[0]);
        expect(9220, w9220, 3);
        expect(9221, w9221, 3);
    }
    {
        extern char (*v93)[3];
        i32 w9320 = (i32)(*v93)[2];
        i32 w9321 = (i32)(sizeof *v93 / sizeof (*v93)[0]);
        expect(9320, w9320, 3);
        expect(9321, w9321, 3);
    }
    {
        extern char (*v94)[3];
        i32 w9420 = (i32)(*v94)[2];
        i32 w9421 = (i32)(sizeof *v94 / sizeof (*v94)[0]);
        /* The bound is known twice over here, from file level and from the block's first
           declaration; the empty brackets must lose neither, which w9431 checks. */
        extern char (*v94)[];
        i32 w9430 = (i32)(*v94)[2];
        i32 w9431 = (i32)(sizeof *v94 / sizeof (*v94)[0]);
        expect(9420, w9420, 3);
        expect(9421, w9421, 3);
        expect(9430, w9430, 3);
        expect(9431, w9431, 3);
    }
    {
        extern char (*v95)[3];
        i32 w9520 = (i32)(*v95)[2];
        i32 w9521 = (i32)(sizeof *v95 / sizeof (*v95)[0]);
        extern char (*v95)[3];
        i32 w9530 = (i32)(*v95)[2];
        i32 w9531 = (i32)(sizeof *v95 / sizeof (*v95)[0]);
        expect(9520, w9520, 3);
        expect(9521, w9521, 3);
        expect(9530, w9530, 3);
        expect(9531, w9531, 3);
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
        expect(9720, w9720, 3);
        expect(9721, w9721, 3);
    }
    {
        extern char (*v98)[3];
        i32 w9820 = (i32)(*v98)[2];
        i32 w9821 = (i32)(sizeof *v98 / sizeof (*v98)[0]);
        expect(9820, w9820, 3);
        expect(9821, w9821, 3);
    }
    {
        extern char (*v99)[3];
        i32 w9920 = (i32)(*v99)[2];
        i32 w9921 = (i32)(sizeof *v99 / sizeof (*v99)[0]);
        expect(9920, w9920, 3);
        expect(9921, w9921, 3);
    }
    expect(10020, (i32)(*v100)[2], 3);
    /* v100 was last declared as a tentative definition with empty brackets, yet its size is still
       3, taken from its first declaration. */
    expect(10021, (i32)(sizeof *v100 / sizeof (*v100)[0]), 3);
    expect(10120, (i32)(*v101)[2], 3);
    expect(10121, (i32)(sizeof *v101 / sizeof (*v101)[0]), 3);
    expect(10220, (i32)(*v102)[2], 3);
    expect(10221, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    expect(10320, (i32)(*v103)[2], 3);
    expect(10321, (i32)(sizeof *v103 / sizeof (*v103)[0]), 3);
    expect(10420, (i32)(*v104)[2], 3);
    expect(10421, (i32)(sizeof *v104 / sizeof (*v104)[0]), 3);
    expect(10520, (i32)(*v105)[2], 3);
    expect(10521, (i32)(sizeof *v105 / sizeof (*v105)[0]), 3);
}

/* The last 20 checks of the second stage. Like the end of the first stage, it has to stay above
   the group of declarations that follows it. */
static void uses_2_6(void)
{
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

/* From here to the uses_3 functions stand the third declarations made at file level. Sequences
   whose third declaration is a block's extern are left out, for example 26 and 27, and so are
   those that finished inside a block, such as 8 and 9. For v1 the bound was brought in by the
   second declaration and must survive this last one without it. */
char (*v1)[];
char (*v2)[3];
char (*v3)[3] = &row;
/* An initialised definition without a bound after the typedef gave one. Unlike v48 above, v4 keeps
   a complete pointed-to type, because the 3 comes from the earlier declaration and not from &row;
   use 431 takes its size. */
char (*v4)[] = &row;
extern char (*v5)[];
extern char (*v6)[3];
extern R3 *v7;
char (*v10)[];
char (*v11)[3];
char (*v12)[3] = &row;
char (*v13)[] = &row;
/* The only bound v14 ever had was in a block of uses_2_1, which is out of scope here. This
   declaration is combined with the file-level type alone, so v14 is again a pointer to an array of
   unknown size. The same goes for v19 and v22 below. */
extern char (*v14)[];
extern char (*v15)[3];
extern R3 *v16;
char (*v19)[];
char (*v20)[3];
char (*v21)[3] = &row;
char (*v22)[] = &row;
extern char (*v23)[];
extern char (*v24)[3];
extern R3 *v25;
char (*v28)[];
char (*v29)[3];
char (*v30)[3] = &row;
char (*v31)[] = &row;
extern char (*v32)[];
extern char (*v33)[3];
extern R3 *v34;
char (*v37)[];
char (*v38)[3];
char (*v39)[3] = &row;
char (*v40)[] = &row;
extern char (*v41)[];
extern char (*v42)[3];
extern R3 *v43;
char (*v46)[];
char (*v47)[3];
/* Follows the dN definition of v48. Three declarations and an initializer have now passed without
   a written bound, so its type stays incomplete, while v49 and v50 below are completed at last by
   [3] and by R3. */
extern char (*v48)[];
extern char (*v49)[3];
extern R3 *v50;
char (*v53)[];
char (*v54)[3];
extern char (*v55)[];
extern char (*v56)[3];
extern R3 *v57;
char (*v60)[];
char (*v61)[3];
char (*v62)[3] = &row;
char (*v63)[] = &row;
extern char (*v64)[];
extern char (*v65)[3];
extern R3 *v66;
char (*v69)[];
char (*v70)[3];
char (*v71)[3] = &row;
char (*v72)[] = &row;
/* First sized, then declared through the typedef, then left open: the composite is built step by
   step, so the 3 from the earlier declarations is still there after this one. */
extern char (*v73)[];
extern char (*v74)[3];
extern R3 *v75;
char (*v78)[];
char (*v79)[3];
char (*v80)[3] = &row;
char (*v81)[] = &row;
extern char (*v82)[];
extern char (*v83)[3];
extern R3 *v84;
char (*v87)[];
char (*v88)[3];
char (*v89)[3] = &row;
char (*v90)[] = &row;
extern char (*v91)[];
extern char (*v92)[3];
extern R3 *v93;
char (*v96)[];
char (*v97)[3];
char (*v98)[3] = &row;
char (*v99)[] = &row;
extern char (*v100)[];
extern char (*v101)[3];
extern R3 *v102;
char (*v105)[];
char (*v106)[3];
char (*v107)[3] = &row;
char (*v108)[] = &row;
extern char (*v109)[];
extern char (*v110)[3];
extern R3 *v111;
char (*v114)[];
char (*v115)[3];

/* The uses_3 functions check the type after the last declaration. A sequence has a sizeof use here
   only if some declaration visible at this point gave the bound; a bound seen only in an earlier
   block does not count. */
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
    /* Only a read: sequence 5 goes through three declarations and none of them has a bound, so
       sizeof *v5 would not be valid even here. */
    expect(530, (i32)(*v5)[2], 3);
    expect(630, (i32)(*v6)[2], 3);
    expect(631, (i32)(sizeof *v6 / sizeof (*v6)[0]), 3);
    expect(730, (i32)(*v7)[2], 3);
    expect(731, (i32)(sizeof *v7 / sizeof (*v7)[0]), 3);
    expect(1030, (i32)(*v10)[2], 3);
    expect(1130, (i32)(*v11)[2], 3);
    expect(1131, (i32)(sizeof *v11 / sizeof (*v11)[0]), 3);
    expect(1230, (i32)(*v12)[2], 3);
    expect(1231, (i32)(sizeof *v12 / sizeof (*v12)[0]), 3);
    expect(1330, (i32)(*v13)[2], 3);
    /* There is a use 1421 in the block of uses_2_1 but no 1431 here, since the size was known only
       inside that block. Adding a sizeof on v14 at this point would not compile. */
    expect(1430, (i32)(*v14)[2], 3);
    expect(1530, (i32)(*v15)[2], 3);
    expect(1531, (i32)(sizeof *v15 / sizeof (*v15)[0]), 3);
    expect(1630, (i32)(*v16)[2], 3);
    expect(1631, (i32)(sizeof *v16 / sizeof (*v16)[0]), 3);
    expect(1930, (i32)(*v19)[2], 3);
    expect(2030, (i32)(*v20)[2], 3);
    expect(2031, (i32)(sizeof *v20 / sizeof (*v20)[0]), 3);
    expect(2130, (i32)(*v21)[2], 3);
    expect(2131, (i32)(sizeof *v21 / sizeof (*v21)[0]), 3);
    expect(2230, (i32)(*v22)[2], 3);
    expect(2330, (i32)(*v23)[2], 3);
    expect(2430, (i32)(*v24)[2], 3);
    expect(2431, (i32)(sizeof *v24 / sizeof (*v24)[0]), 3);
    expect(2530, (i32)(*v25)[2], 3);
    expect(2531, (i32)(sizeof *v25 / sizeof (*v25)[0]), 3);
    {
        extern char (*v26)[];
        i32 w2630 = (i32)(*v26)[2];
        expect(2630, w2630, 3);
    }
    {
        /* The third declaration is the block's extern, after two tentative definitions without a
           bound. It completes the type for this block only, so both uses of this stage have to be
           inside it. */
        extern char (*v27)[3];
        i32 w2730 = (i32)(*v27)[2];
        i32 w2731 = (i32)(sizeof *v27 / sizeof (*v27)[0]);
        expect(2730, w2730, 3);
        expect(2731, w2731, 3);
    }
    expect(2830, (i32)(*v28)[2], 3);
    expect(2930, (i32)(*v29)[2], 3);
}

/* Begins with the size of sequence 29, whose element read closed the previous function. The blocks
   between the direct calls are the sequences whose third declaration is a block's extern; they
   stand in number order with the others. */
static void uses_3_2(void)
{
    expect(2931, (i32)(sizeof *v29 / sizeof (*v29)[0]), 3);
    expect(3030, (i32)(*v30)[2], 3);
    expect(3031, (i32)(sizeof *v30 / sizeof (*v30)[0]), 3);
    expect(3130, (i32)(*v31)[2], 3);
    expect(3230, (i32)(*v32)[2], 3);
    expect(3231, (i32)(sizeof *v32 / sizeof (*v32)[0]), 3);
    expect(3330, (i32)(*v33)[2], 3);
    expect(3331, (i32)(sizeof *v33 / sizeof (*v33)[0]), 3);
    expect(3430, (i32)(*v34)[2], 3);
    expect(3431, (i32)(sizeof *v34 / sizeof (*v34)[0]), 3);
    {
        /* The bound came from the second declaration, at file level, and the block's empty
           brackets take it over: the size is asked for in w3531 although this declaration does not
           write it. */
        extern char (*v35)[];
        i32 w3530 = (i32)(*v35)[2];
        i32 w3531 = (i32)(sizeof *v35 / sizeof (*v35)[0]);
        expect(3530, w3530, 3);
        expect(3531, w3531, 3);
    }
    {
        extern char (*v36)[3];
        i32 w3630 = (i32)(*v36)[2];
        i32 w3631 = (i32)(sizeof *v36 / sizeof (*v36)[0]);
        expect(3630, w3630, 3);
        expect(3631, w3631, 3);
    }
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
    expect(4230, (i32)(*v42)[2], 3);
    expect(4231, (i32)(sizeof *v42 / sizeof (*v42)[0]), 3);
    expect(4330, (i32)(*v43)[2], 3);
    expect(4331, (i32)(sizeof *v43 / sizeof (*v43)[0]), 3);
    {
        /* The file-level definition of v44 has both the bound and the initializer. The block's
           extern only refers to that object, so it takes the bound into its type and finds the
           pointer already set without set_up. */
        extern char (*v44)[];
        i32 w4430 = (i32)(*v44)[2];
        i32 w4431 = (i32)(sizeof *v44 / sizeof (*v44)[0]);
        expect(4430, w4430, 3);
        expect(4431, w4431, 3);
    }
    {
        extern char (*v45)[3];
        i32 w4530 = (i32)(*v45)[2];
        i32 w4531 = (i32)(sizeof *v45 / sizeof (*v45)[0]);
        expect(4530, w4530, 3);
        expect(4531, w4531, 3);
    }
    expect(4630, (i32)(*v46)[2], 3);
    expect(4631, (i32)(sizeof *v46 / sizeof (*v46)[0]), 3);
    expect(4730, (i32)(*v47)[2], 3);
    expect(4731, (i32)(sizeof *v47 / sizeof (*v47)[0]), 3);
    expect(4830, (i32)(*v48)[2], 3);
    expect(4930, (i32)(*v49)[2], 3);
    expect(4931, (i32)(sizeof *v49 / sizeof (*v49)[0]), 3);
    expect(5030, (i32)(*v50)[2], 3);
}

/* Sequences 50 to 71. Up to 54 the first declaration had no bound, so v51 and v53 are still only
   read, while from 55 on every sequence has its size checked as well. */
static void uses_3_3(void)
{
    expect(5031, (i32)(sizeof *v50 / sizeof (*v50)[0]), 3);
    {
        extern char (*v51)[];
        i32 w5130 = (i32)(*v51)[2];
        expect(5130, w5130, 3);
    }
    {
        /* Until this block v52 had been declared, and even initialised, without a bound. The bS
           form adds it here, and the same name has no size again after the closing brace. */
        extern char (*v52)[3];
        i32 w5230 = (i32)(*v52)[2];
        i32 w5231 = (i32)(sizeof *v52 / sizeof (*v52)[0]);
        expect(5230, w5230, 3);
        expect(5231, w5231, 3);
    }
    expect(5330, (i32)(*v53)[2], 3);
    expect(5430, (i32)(*v54)[2], 3);
    expect(5431, (i32)(sizeof *v54 / sizeof (*v54)[0]), 3);
    expect(5530, (i32)(*v55)[2], 3);
    expect(5531, (i32)(sizeof *v55 / sizeof (*v55)[0]), 3);
    expect(5630, (i32)(*v56)[2], 3);
    expect(5631, (i32)(sizeof *v56 / sizeof (*v56)[0]), 3);
    expect(5730, (i32)(*v57)[2], 3);
    expect(5731, (i32)(sizeof *v57 / sizeof (*v57)[0]), 3);
    {
        extern char (*v58)[];
        i32 w5830 = (i32)(*v58)[2];
        i32 w5831 = (i32)(sizeof *v58 / sizeof (*v58)[0]);
        expect(5830, w5830, 3);
        expect(5831, w5831, 3);
    }
    {
        extern char (*v59)[3];
        i32 w5930 = (i32)(*v59)[2];
        i32 w5931 = (i32)(sizeof *v59 / sizeof (*v59)[0]);
        expect(5930, w5930, 3);
        expect(5931, w5931, 3);
    }
    expect(6030, (i32)(*v60)[2], 3);
    expect(6031, (i32)(sizeof *v60 / sizeof (*v60)[0]), 3);
    expect(6130, (i32)(*v61)[2], 3);
    expect(6131, (i32)(sizeof *v61 / sizeof (*v61)[0]), 3);
    expect(6230, (i32)(*v62)[2], 3);
    expect(6231, (i32)(sizeof *v62 / sizeof (*v62)[0]), 3);
    expect(6330, (i32)(*v63)[2], 3);
    expect(6331, (i32)(sizeof *v63 / sizeof (*v63)[0]), 3);
    expect(6430, (i32)(*v64)[2], 3);
    expect(6431, (i32)(sizeof *v64 / sizeof (*v64)[0]), 3);
    expect(6530, (i32)(*v65)[2], 3);
    expect(6531, (i32)(sizeof *v65 / sizeof (*v65)[0]), 3);
    expect(6630, (i32)(*v66)[2], 3);
    expect(6631, (i32)(sizeof *v66 / sizeof (*v66)[0]), 3);
    {
        extern char (*v67)[];
        i32 w6730 = (i32)(*v67)[2];
        i32 w6731 = (i32)(sizeof *v67 / sizeof (*v67)[0]);
        expect(6730, w6730, 3);
        expect(6731, w6731, 3);
    }
    {
        extern char (*v68)[3];
        i32 w6830 = (i32)(*v68)[2];
        i32 w6831 = (i32)(sizeof *v68 / sizeof (*v68)[0]);
        expect(6830, w6830, 3);
        expect(6831, w6831, 3);
    }
    expect(6930, (i32)(*v69)[2], 3);
    expect(6931, (i32)(sizeof *v69 / sizeof (*v69)[0]), 3);
    expect(7030, (i32)(*v70)[2], 3);
    expect(7031, (i32)(sizeof *v70 / sizeof (*v70)[0]), 3);
    expect(7130, (i32)(*v71)[2], 3);
}

/* Sequences 71 to 93. Each of them began with a sized declaration, so each use of sizeof here
   checks that two later declarations of whatever form kept the 3. */
static void uses_3_4(void)
{
    expect(7131, (i32)(sizeof *v71 / sizeof (*v71)[0]), 3);
    expect(7230, (i32)(*v72)[2], 3);
    expect(7231, (i32)(sizeof *v72 / sizeof (*v72)[0]), 3);
    expect(7330, (i32)(*v73)[2], 3);
    expect(7331, (i32)(sizeof *v73 / sizeof (*v73)[0]), 3);
    expect(7430, (i32)(*v74)[2], 3);
    expect(7431, (i32)(sizeof *v74 / sizeof (*v74)[0]), 3);
    expect(7530, (i32)(*v75)[2], 3);
    expect(7531, (i32)(sizeof *v75 / sizeof (*v75)[0]), 3);
    {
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
    expect(8330, (i32)(*v83)[2], 3);
    expect(8331, (i32)(sizeof *v83 / sizeof (*v83)[0]), 3);
    expect(8430, (i32)(*v84)[2], 3);
    expect(8431, (i32)(sizeof *v84 / sizeof (*v84)[0]), 3);
    /* The numbers jump from 84 to 87 because sequences 85 and 86 made their third declaration
       inside the blocks of uses_2_4 and were checked there. */
    expect(8730, (i32)(*v87)[2], 3);
    expect(8731, (i32)(sizeof *v87 / sizeof (*v87)[0]), 3);
    expect(8830, (i32)(*v88)[2], 3);
    expect(8831, (i32)(sizeof *v88 / sizeof (*v88)[0]), 3);
    expect(8930, (i32)(*v89)[2], 3);
    expect(8931, (i32)(sizeof *v89 / sizeof (*v89)[0]), 3);
    expect(9030, (i32)(*v90)[2], 3);
    expect(9031, (i32)(sizeof *v90 / sizeof (*v90)[0]), 3);
    expect(9130, (i32)(*v91)[2], 3);
    expect(9131, (i32)(sizeof *v91 / sizeof (*v91)[0]), 3);
    expect(9230, (i32)(*v92)[2], 3);
    expect(9231, (i32)(sizeof *v92 / sizeof (*v92)[0]), 3);
    expect(9330, (i32)(*v93)[2], 3);
}

/* Sequences 93 to 115. 94 and 95 are missing for the same reason as 85 and 86: both of their later
   declarations share a block in uses_2_5. */
static void uses_3_5(void)
{
    expect(9331, (i32)(sizeof *v93 / sizeof (*v93)[0]), 3);
    expect(9630, (i32)(*v96)[2], 3);
    expect(9631, (i32)(sizeof *v96 / sizeof (*v96)[0]), 3);
    expect(9730, (i32)(*v97)[2], 3);
    expect(9731, (i32)(sizeof *v97 / sizeof (*v97)[0]), 3);
    expect(9830, (i32)(*v98)[2], 3);
    expect(9831, (i32)(sizeof *v98 / sizeof (*v98)[0]), 3);
    expect(9930, (i32)(*v99)[2], 3);
    expect(9931, (i32)(sizeof *v99 / sizeof (*v99)[0]), 3);
    expect(10030, (i32)(*v100)[2], 3);
    expect(10031, (i32)(sizeof *v100 / sizeof (*v100)[0]), 3);
    expect(10130, (i32)(*v101)[2], 3);
    expect(10131, (i32)(sizeof *v101 / sizeof (*v101)[0]), 3);
    expect(10230, (i32)(*v102)[2], 3);
    expect(10231, (i32)(sizeof *v102 / sizeof (*v102)[0]), 3);
    {
        extern char (*v103)[];
        i32 w10330 = (i32)(*v103)[2];
        i32 w10331 = (i32)(sizeof *v103 / sizeof (*v103)[0]);
        expect(10330, w10330, 3);
        expect(10331, w10331, 3);
    }
    {
        extern char (*v104)[3];
        i32 w10430 = (i32)(*v104)[2];
        i32 w10431 = (i32)(sizeof *v104 / sizeof (*v104)[0]);
        expect(10430, w10430, 3);
        expect(10431, w10431, 3);
    }
    expect(10530, (i32)(*v105)[2], 3);
    expect(10531, (i32)(sizeof *v105 / sizeof (*v105)[0]), 3);
    expect(10630, (i32)(*v106)[2], 3);
    expect(10631, (i32)(sizeof *v106 / sizeof (*v106)[0]), 3);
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
    {
        extern char (*v112)[];
        i32 w11230 = (i32)(*v112)[2];
        i32 w11231 = (i32)(sizeof *v112 / sizeof (*v112)[0]);
        expect(11230, w11230, 3);
        expect(11231, w11231, 3);
    }
    {
        extern char (*v113)[3];
        i32 w11330 = (i32)(*v113)[2];
        i32 w11331 = (i32)(sizeof *v113 / sizeof (*v113)[0]);
        expect(11330, w11330, 3);
        expect(11331, w11331, 3);
    }
    expect(11430, (i32)(*v114)[2], 3);
    expect(11431, (i32)(sizeof *v114 / sizeof (*v114)[0]), 3);
    expect(11530, (i32)(*v115)[2], 3);
}

/* Holds the single check left over after the 40 of the previous function, the size of sequence
   115. */
static void uses_3_6(void)
{
    expect(11531, (i32)(sizeof *v115 / sizeof (*v115)[0]), 3);
}

/* Points at row each pointer that has no initialised declaration. Without this they would be null,
   since a tentative definition that is never followed by a real one acts as a definition
   initialised to zero. It stands after the last declarations but must be called before the first
   uses. A new sequence without a d form needs a line here. */
static void set_up(void)
{
    v1 = &row;
    v2 = &row;
    /* v3 and v4 are passed over because their third declaration initialises them; the other gaps
       in the numbers, such as 39 to 54, are sequences with a dS or dN form too. Leaving them out
       means that their uses also check that the initializer took effect. */
    v5 = &row;
    v6 = &row;
    /* v5 still points to an array of unknown size here, while &row is a pointer to char[3]. The
       two pointed-to types are compatible, so the assignment needs no cast. */
    v7 = &row;
    v8 = &row;
    v9 = &row;
    v10 = &row;
    v11 = &row;
    v14 = &row;
    v15 = &row;
    v16 = &row;
    v17 = &row;
    v18 = &row;
    v19 = &row;
    v20 = &row;
    v23 = &row;
    v24 = &row;
    v25 = &row;
    v26 = &row;
    v27 = &row;
    v28 = &row;
    v29 = &row;
    v32 = &row;
    v33 = &row;
    v34 = &row;
    v35 = &row;
    v36 = &row;
    v37 = &row;
    v38 = &row;
    v55 = &row;
    v56 = &row;
    v57 = &row;
    v58 = &row;
    v59 = &row;
    v60 = &row;
    v61 = &row;
    v64 = &row;
    v65 = &row;
    v66 = &row;
    v67 = &row;
    v68 = &row;
    v69 = &row;
    v70 = &row;
    v73 = &row;
    v74 = &row;
    v75 = &row;
    v76 = &row;
    v77 = &row;
    v78 = &row;
    v79 = &row;
    v82 = &row;
    v83 = &row;
    v84 = &row;
    v85 = &row;
    v86 = &row;
    v87 = &row;
    v88 = &row;
    v91 = &row;
    v92 = &row;
    v93 = &row;
    v94 = &row;
    v95 = &row;
    v96 = &row;
    v97 = &row;
    v100 = &row;
    v101 = &row;
    v102 = &row;
    v103 = &row;
    v104 = &row;
    v105 = &row;
    v106 = &row;
    v109 = &row;
    v110 = &row;
    v111 = &row;
    v112 = &row;
    v113 = &row;
    v114 = &row;
    v115 = &row;
}

int main(void)
{
    /* Has to come first: the uses read through pointers that are null until this call. Its place
       in the text does not matter for the types tested, because those were fixed at compile time
       by where each use stands among the declarations. */
    set_up();
    /* The calls follow the order of the text, so failures are printed by stage and, within a
       stage, by sequence number. The stages do not depend on each other at run time, as none of
       them changes a pointer or row. */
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
    /* The number of checks is printed along with the failures so that a run that left out some
       uses can be told from one in which they matched. A full run without mismatches gives 597 and
       0. */
    show("checks", checks);
    show("failures", failures);
    /* The return value is 0 whether or not a use failed; the outcome is in the printed lines. */
    return 0;
}

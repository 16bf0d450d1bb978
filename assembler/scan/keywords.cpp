// The word tables, sorted by the byte values of their spellings.
#include "scan/keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "scan/name_hash.h"
#include "scan/tokens.h"

namespace {

constexpr KeywordEntry kKeywords[] = {
    {"$DATE", 449}, {"$DEBUG", 451}, {"$EJECT", 452}, {"$ERRORPRINT", 453}, {"$INCLUDE", 455},
    {"$LIST", 456}, {"$NOERRORPRINT", 454}, {"$NOLIST", 457}, {"$NOOBJECT", 459},
    {"$NOPAGING", 461}, {"$NOPRINT", 465}, {"$NOSYMBOLS", 469}, {"$NOXREF", 472}, {"$OBJECT", 458},
    {"$PAGELENGTH", 462}, {"$PAGEWIDTH", 463}, {"$PAGING", 460}, {"$PRINT", 464}, {"$RADIX", 448},
    {"$RESTORE", 467}, {"$SAVE", 466}, {"$SYMBOLS", 468}, {"$TITLE", 470}, {"$XREF", 471},
    {"A", 324}, {"ADD", 325}, {"ADDC", 326}, {"ADDS", 327}, {"ALIGN", 425}, {"AND", 341},
    {"ANL", 389}, {"ASL", 328}, {"ASR", 329}, {"AT", 435}, {"BCC", 360}, {"BCS", 361},
    {"BDATASEG", 412}, {"BEQ", 362}, {"BG", 364}, {"BGE", 365}, {"BGT", 366}, {"BIT", 419},
    {"BITA", 442}, {"BITADDRESSABLE", 442}, {"BITSEG", 413}, {"BKPT", 393}, {"BL", 367},
    {"BLE", 368}, {"BLT", 369}, {"BMI", 370}, {"BNE", 363}, {"BNV", 372}, {"BOV", 373},
    {"BPL", 371}, {"BR", 374}, {"BSSSEG", 414}, {"BYTE", 429}, {"C", 323}, {"CALL", 375},
    {"CJNE", 377}, {"CLR", 390}, {"CMP", 330}, {"CODE", 416}, {"CODE0SEG", 407}, {"CODESEG", 408},
    {"COMMON", 428}, {"CPL", 342}, {"DA", 331}, {"DATA", 417}, {"DATASEG", 409}, {"DB", 401},
    {"DBIT", 400}, {"DBW", 404}, {"DDATASEG", 411}, {"DDW", 403}, {"DIRECTA", 443},
    {"DIRECTADDRESSABLE", 443}, {"DIV", 332}, {"DIVU", 333}, {"DJNZ", 378}, {"DPTR", 320},
    {"DW", 402}, {"END", 426}, {"ENDS", 415}, {"EQ", 477}, {"EQU", 422}, {"EXTRN", 397},
    {"FCALL", 376}, {"FIRST", 445}, {"FJMP", 384}, {"GE", 482}, {"GROUP", 399}, {"GT", 481},
    {"HIGH", 490}, {"HIGHW", 504}, {"INDIRECTA", 444}, {"INDIRECTADDRESSABLE", 444},
    {"INHUGEPAGE", 440}, {"INMEMPAGE", 438}, {"INPAGE", 437}, {"INPARA", 436}, {"INSEGPAGE", 439},
    {"JB", 379}, {"JBC", 380}, {"JMP", 385}, {"JNB", 381}, {"JNZ", 382}, {"JZ", 383},
    {"LAST", 446}, {"LE", 480}, {"LEA", 334}, {"LOW", 491}, {"LOWW", 505}, {"LSL", 328},
    {"LSR", 343}, {"LT", 479}, {"MEMPAGE", 433}, {"MOD", 487}, {"MOV", 351}, {"MOVC", 352},
    {"MOVS", 353}, {"MOVX", 354}, {"MUL", 335}, {"MULU", 336}, {"NAME", 396}, {"NE", 478},
    {"NEG", 337}, {"NOP", 386}, {"NORM", 344}, {"NOT", 476}, {"NUMBER", 420}, {"OFFSET", 493},
    {"OR", 345}, {"ORG", 424}, {"ORL", 392}, {"PAGE", 432}, {"PAGEZERO", 441}, {"PARA", 431},
    {"PC", 321}, {"POP", 357}, {"POPU", 358}, {"PRIVATE", 427}, {"PUBLIC", 398}, {"PUSH", 355},
    {"PUSHU", 356}, {"RESET", 394}, {"RET", 387}, {"RETI", 388}, {"RL", 346}, {"RLC", 347},
    {"RR", 348}, {"RRC", 349}, {"SEG", 492}, {"SEGMENT", 405}, {"SEGPAGE", 434}, {"SEGZERO", 441},
    {"SET", 423}, {"SETB", 391}, {"SEXT", 338}, {"SFR", 421}, {"SHL", 489}, {"SHR", 488},
    {"SIZE", 494}, {"STACK", 447}, {"SUB", 339}, {"SUBB", 340}, {"TEXTSEG", 406}, {"TRAP", 395},
    {"USP", 322}, {"WORD", 430}, {"XCH", 359}, {"XDATA", 418}, {"XDATASEG", 410}, {"XOR", 350},
};
static_assert(std::size(kKeywords) == 174);

constexpr KeywordEntry kRegisters[] = {
    {"R0", 287}, {"R0H", 303}, {"R0L", 295}, {"R1", 288}, {"R10", 313}, {"R11", 314},
    {"R12", 315}, {"R13", 316}, {"R14", 317}, {"R15", 318}, {"R1H", 304}, {"R1L", 296},
    {"R2", 289}, {"R2H", 305}, {"R2L", 297}, {"R3", 290}, {"R3H", 306}, {"R3L", 298},
    {"R4", 291}, {"R4H", 307}, {"R4L", 299}, {"R5", 292}, {"R5H", 308}, {"R5L", 300},
    {"R6", 293}, {"R6H", 309}, {"R6L", 301}, {"R7", 294}, {"R7H", 310}, {"R7L", 302},
    {"R8", 311}, {"R9", 312},
};
static_assert(std::size(kRegisters) == 32);

constexpr KeywordEntry kCDirectiveWords[] = {
    {"DEBUG_BLOCK", T_DEBUG_BLOCK}, {"INLINE_START", T_INLINE_START},
    {"INLINE_END", T_INLINE_END},   {"OPTIMIZE", T_OPTIMIZE},
    {"NO_OPTIMIZE", T_NO_OPTIMIZE},
};

constexpr bool is_sorted_by_bytes(std::span<const KeywordEntry> table)
{
    for (std::size_t i = 1; i < table.size(); ++i)
        if (!(table[i - 1].spelling < table[i].spelling))
            return false;
    return true;
}
static_assert(is_sorted_by_bytes(kKeywords));
static_assert(is_sorted_by_bytes(kRegisters));

// The hash index of both tables, filled at compile time.
constexpr std::array<WordSlot, kWordSlots> word_index()
{
    std::array<WordSlot, kWordSlots> slots{};
    auto add = [&slots](const KeywordEntry& row, bool is_register) {
        uint32_t hash = name_hash(row.spelling);
        std::size_t slot = hash % kWordSlots;
        while (!slots[slot].row.spelling.empty())
            slot = (slot + 1) % kWordSlots;
        slots[slot] = {hash, row, is_register};
    };
    for (const KeywordEntry& row : kKeywords)
        add(row, false);
    for (const KeywordEntry& row : kRegisters)
        add(row, true);
    return slots;
}


}  // namespace

const std::span<const KeywordEntry> asm_keyword_table = kKeywords;
constexpr std::array<WordSlot, kWordSlots> asm_word_index = word_index();
const std::span<const KeywordEntry> asm_register_table = kRegisters;
const std::span<const KeywordEntry> c_directive_words = kCDirectiveWords;

std::optional<int> find_keyword(std::span<const KeywordEntry> table, std::string_view word)
{
    auto it = std::lower_bound(table.begin(), table.end(), word,
                               [](const KeywordEntry& e, std::string_view w) { return e.spelling < w; });
    if (it == table.end() || it->spelling != word)
        return std::nullopt;
    return it->token;
}

namespace {

// The row of an upper-case word in one of the tables: the spelling must match exactly.
std::optional<int> find_exact(std::string_view word, bool is_register)
{
    auto found = find_asm_word(word, upper_name_hash(word));
    if (!found || found->is_register != is_register || found->spelling != word)
        return std::nullopt;
    return found->token;
}

}  // namespace

std::optional<int> find_asm_keyword(std::string_view word)
{
    return find_exact(word, false);
}

std::optional<int> find_asm_register(std::string_view word)
{
    return find_exact(word, true);
}

std::optional<int> find_keyword_in_order(std::span<const KeywordEntry> table, std::string_view word)
{
    for (const KeywordEntry& entry : table)
        if (entry.spelling == word)
            return entry.token;
    return std::nullopt;
}

// Branch expansion and the alignment fill of code labels.
//
// Pass 1 lays every branch out in its short form and records the branches that have a long
// form, the position of every code label (before its alignment) and, with branch expansion
// on, every ORG. Between the passes `expand_branches` walks branches and positions in address
// order, widens each branch whose target lies out of the short reach, and moves the labels,
// segment sizes and positions behind it, pass after pass until nothing more widens. Behind
// each widened conditional branch an alignment position keeps the NOP that its long form
// needs on an even end. Pass 2 takes the widening of each branch in the recorded order.
//
// The same positions let pass 2 fill label alignment with longer instruction forms instead
// of NOPs: within a segment, the stretch before a code label may grow by no more than the
// padding the label needs, so every label keeps the address pass 1 gave it. Only the code
// behind the stretch's last short branch may grow: a branch moved forward would reach a byte
// less far back than pass 1 and the expansion measured, and one at the edge of its reach
// would fall out of it. So every branch with a short form is recorded, with or without
// expansion, and pass 2 keeps track of the ones still ahead.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

struct AsmRun;
struct AsmSymbol;

enum class PositionKind { Label, Org, Alignment };

struct PositionRecord {
    PositionKind kind = PositionKind::Label;
    uint32_t address = 0;       // in the segment; a label's before its alignment
    uint32_t value = 0;         // a label's address after its alignment, an ORG's address
    int32_t exponent = 0;       // a label's alignment: 2 to this power
    bool pad = false;           // an alignment position: the long form ends with a NOP
    bool after_org = false;     // a label with an ORG between it and the segment's last label
    AsmSymbol* symbol = nullptr;  // the label or the ORG's placeholder
};

struct BranchRecord {
    int kind = 0;               // the mnemonic token, a code of BranchKindCode, 0 for no long form
    uint32_t location = 0;
    int32_t segment_id = 0;
    AsmSymbol* target = nullptr;  // null when the target is no plain name
    bool widenable = false;       // expansion is on and the branch has a long form
    bool expanded = false;
};

struct SegmentPositions {
    std::list<PositionRecord> records;  // in the order they were made
    bool org_pending = false;           // pass 1: an ORG since the last label
    int fill = 0;                       // pass 2: how far the code may still grow
    std::deque<uint32_t> branches_ahead;  // pass 2: where the branches not yet met stand
};

struct BranchExpansion {
    std::map<int32_t, SegmentPositions> segments;  // by segment id
    std::vector<BranchRecord> branches;
    std::size_t next_branch = 0;                   // pass 2: the next record to take
    int org_labels = 0;                            // ORG placeholders made so far
};

// Pass 1: every branch with a short displacement; `kind` 0 for one without a long form.
void record_branch(AsmRun& run, int kind, std::string_view target_name);
// `address` is the label's place before its alignment; `label` its symbol, or null when the
// name did not define a label here (a duplicate).
void record_label_position(AsmRun& run, uint32_t address, int exponent, AsmSymbol* label);
void record_org(AsmRun& run, uint32_t address);

// Between the passes.
void expand_branches(AsmRun& run);

// Pass 2.
// Before the pass: each segment's fill for the code in front of its first label.
void start_alignment_fill(AsmRun& run);
// The widening of the next recorded branch, which pass 2 has now reached; false once the
// records are used up.
bool take_branch_expansion(AsmRun& run);
// At a code label: its position is taken and the fill set for the code up to the next one.
void label_position_reached(AsmRun& run);
// Behind a long form: its alignment position is taken, and the fill set as at a label.
void consume_alignment(AsmRun& run);
// How many bytes the code of the current segment may still grow by here (0 unless labels
// are aligned by longer forms, and 0 in front of a short branch); `use_align_fill` spends
// some.
int align_fill(const AsmRun& run);
void use_align_fill(AsmRun& run, int bytes);

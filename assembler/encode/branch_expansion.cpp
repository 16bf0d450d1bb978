// Branch expansion: the records of pass 1, the widening between the passes, and what pass 2
// takes from them.
#include "encode/branch_expansion.h"

#include <algorithm>
#include <cstdio>

#include "encode/displacement.h"
#include "run.h"
#include "segments.h"
#include "spaces.h"
#include "symbols.h"
#include "scan/tokens.h"

namespace {

constexpr int kMaxExpansionPasses = 100;

// The short length a branch kind is measured with and what widening adds to it.
struct BranchSize {
    int short_length;
    int growth;
};

BranchSize branch_size(int kind)
{
    switch (kind) {
    case T_BR: return {2, 1};
    case T_JB: case T_JNB: return {4, 3};
    case BRANCH_DJNZ_REGISTER: return {3, 4};
    case BRANCH_DJNZ_DIRECT: case BRANCH_CJNE_DIRECT: case BRANCH_CJNE_BYTE_IMMEDIATE:
    case BRANCH_CJNE_INDIRECT_BYTE:
        return {4, 4};
    case BRANCH_CJNE_WORD_IMMEDIATE: case BRANCH_CJNE_INDIRECT_WORD: return {5, 4};
    default: return {2, 3};  // conditional branches, JZ, JNZ
    }
}

using PositionIt = std::list<PositionRecord>::iterator;

// One entry of the walk: a branch or a position (label, ORG or alignment) of a segment.
struct IndexEntry {
    int32_t segment_id = 0;
    BranchRecord* branch = nullptr;
    PositionIt position;

    uint32_t address() const { return branch ? branch->location : position->address; }
    // At equal addresses ORG positions come first, then the other positions, then branches.
    int order() const
    {
        if (branch)
            return 2;
        return position->kind == PositionKind::Org ? 0 : 1;
    }
};

std::list<IndexEntry> build_index(BranchExpansion& e)
{
    std::vector<IndexEntry> entries;
    for (BranchRecord& b : e.branches)
        entries.push_back({b.segment_id, &b, {}});
    for (auto& [id, segment] : e.segments)
        for (auto it = segment.records.begin(); it != segment.records.end(); ++it)
            entries.push_back({id, nullptr, it});
    std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
        if (a.segment_id != b.segment_id)
            return a.segment_id < b.segment_id;
        if (a.address() != b.address())
            return a.address() < b.address();
        return a.order() < b.order();
    });
    return {entries.begin(), entries.end()};
}

bool is_label(const AsmSymbol* s)
{
    return s && (s->kind == SYM_CODE_LABEL || s->kind == SYM_DATA_LABEL);
}

uint32_t aligned(uint32_t address, int exponent)
{
    uint32_t unit = 1u << std::clamp(exponent, 0, 30);
    return address + (unit - address % unit) % unit;
}

// One walk over the index: the shift is how far the entries met so far in the current
// segment have moved in this walk.
class Walk {
public:
    Walk(AsmRun& run, std::list<IndexEntry>& index) : run_(run), index_(index) {}

    // Returns true when a branch was widened.
    bool run_once()
    {
        changed_ = false;
        for (auto at = index_.begin(); at != index_.end(); ++at) {
            enter_segment(at->segment_id);
            if (at->branch)
                walk_branch(at);
            else
                walk_position(at->position);
        }
        return changed_;
    }

    // Adds the shift of the last segment to its size.
    void close_segment()
    {
        if (segment_ != 0)
            add_segment_size(run_, segment_, static_cast<uint32_t>(shift_));
        segment_ = 0;
        shift_ = 0;
    }

private:
    void enter_segment(int32_t id)
    {
        if (id == segment_)
            return;
        close_segment();
        segment_ = id;
        has_last_position_ = false;
    }

    void walk_position(PositionIt p)
    {
        last_position_ = p;
        has_last_position_ = true;
        if (p->kind == PositionKind::Alignment) {
            p->address += static_cast<uint32_t>(shift_);
            if (p->address % 2 != 0) {
                // The NOP behind the long form comes or goes, so that the form ends even.
                int step = p->pad ? -1 : 1;
                p->pad = !p->pad;
                p->address += static_cast<uint32_t>(step);
                shift_ += step;
            }
            return;
        }
        if (p->kind == PositionKind::Org)
            shift_ = 0;  // ORG places what follows wherever the code before it ends
        p->address += static_cast<uint32_t>(shift_);
        uint32_t padded = aligned(p->address, p->exponent);
        shift_ = int64_t{padded} - p->value;
        p->value = padded;
        if (AsmSymbol* symbol = p->symbol)
            symbol->value = symbol->listed_value = static_cast<int32_t>(padded);
    }

    void walk_branch(std::list<IndexEntry>::iterator at)
    {
        BranchRecord& b = *at->branch;
        BranchSize size = branch_size(b.kind);
        bool reaches = true;
        if (b.widenable && !b.expanded && is_label(b.target) &&
            b.target->segment_id == b.segment_id) {
            // Both are measured where this walk has put them so far: the branch has moved by
            // the shift, a target behind it too, a target ahead not yet. The end's parity
            // counts, as an odd end reaches a byte further back.
            int64_t target = b.target->value;
            if (target > b.location)
                target += shift_;
            reaches = short_displacement_reaches(target, int64_t{b.location} + shift_ + size.short_length);
        }
        uint32_t before = b.location;
        b.location += static_cast<uint32_t>(shift_);
        if (reaches)
            return;
        b.expanded = true;
        changed_ = true;
        if (b.kind != T_BR)
            insert_alignment_position(at, before + static_cast<uint32_t>(size.short_length));
        shift_ += size.growth;
    }

    // Behind the branch in the index, and behind the segment's last position before it (at
    // the front of the segment's positions when none precedes it), so that pass 2 meets it
    // between the same labels.
    void insert_alignment_position(std::list<IndexEntry>::iterator at, uint32_t address)
    {
        std::list<PositionRecord>& records = run_.expansion.segments[segment_].records;
        PositionIt where = has_last_position_ ? std::next(last_position_) : records.begin();
        PositionRecord alignment;
        alignment.kind = PositionKind::Alignment;
        alignment.address = address;
        PositionIt inserted = records.insert(where, alignment);
        index_.insert(std::next(at), IndexEntry{segment_, nullptr, inserted});
    }

    AsmRun& run_;
    std::list<IndexEntry>& index_;
    int32_t segment_ = 0;
    int64_t shift_ = 0;
    PositionIt last_position_;
    bool has_last_position_ = false;
    bool changed_ = false;
};

SegmentPositions* current_positions(AsmRun& run)
{
    if (!run.current_segment)
        return nullptr;
    auto found = run.expansion.segments.find(run.current_segment->segment_id);
    return found == run.expansion.segments.end() ? nullptr : &found->second;
}

// The padding a label needs in front of it: how far the code before it may grow.
int slack_of(const PositionRecord& p)
{
    if (p.kind != PositionKind::Label || p.after_org)
        return 0;
    return static_cast<int>(aligned(p.address, p.exponent) - p.address);
}

// The fill for the code up to the segment's next position; ORG positions only matter to
// the expansion.
int next_fill(const AsmRun& run, SegmentPositions& s)
{
    while (!s.records.empty() && s.records.front().kind == PositionKind::Org)
        s.records.pop_front();
    if (!run.options.nop_align_labels || s.records.empty())
        return 0;
    return slack_of(s.records.front());
}

// Whether a branch not yet met stands in front of the segment's next position: the code
// before it must keep the length pass 1 gave it.
bool branch_before_next_position(const SegmentPositions& s)
{
    return !s.branches_ahead.empty() && !s.records.empty() &&
           s.branches_ahead.front() < s.records.front().address;
}

void take_front(AsmRun& run, PositionKind kind)
{
    SegmentPositions* s = current_positions(run);
    if (!s)
        return;
    next_fill(run, *s);
    if (!s->records.empty() && s->records.front().kind == kind)
        s->records.pop_front();
    s->fill = next_fill(run, *s);
}

}  // namespace

void record_branch(AsmRun& run, int kind, std::string_view target_name)
{
    if (!run.first_pass || !run.current_segment)
        return;
    BranchRecord b;
    b.kind = kind;
    b.location = run.location;
    b.segment_id = run.current_segment->segment_id;
    b.widenable = run.options.branch_expand && kind != 0;
    if (b.widenable && !target_name.empty()) {
        b.target = run.symbols.lookup(target_name);
        if (!b.target) {
            SymbolDefinition placeholder;
            placeholder.request = SYM_PLACEHOLDER;
            placeholder.name = target_name;
            b.target = define_symbol(run, placeholder);
        }
    }
    run.expansion.branches.push_back(b);
}

void record_label_position(AsmRun& run, uint32_t address, int exponent, AsmSymbol* label)
{
    if (!run.first_pass || !run.current_segment)
        return;
    SegmentPositions& s = run.expansion.segments[run.current_segment->segment_id];
    PositionRecord p;
    p.kind = PositionKind::Label;
    p.address = address;
    p.exponent = exponent;
    p.value = aligned(address, exponent);
    p.symbol = label;
    p.after_org = std::exchange(s.org_pending, false);
    s.records.push_back(p);
}

void record_org(AsmRun& run, uint32_t address)
{
    if (!run.first_pass || !run.current_segment)
        return;
    int32_t id = run.current_segment->segment_id;
    SegmentPositions& s = run.expansion.segments[id];
    s.org_pending = true;
    if (!run.options.branch_expand)
        return;
    char name[32];
    std::snprintf(name, sizeof name, " ORG_LABEL%X", static_cast<unsigned>(++run.expansion.org_labels));
    SymbolDefinition placeholder;
    placeholder.request = SYM_PLACEHOLDER;
    placeholder.name = name;
    placeholder.segment_id = id;
    placeholder.value = static_cast<int32_t>(address);
    PositionRecord p;
    p.kind = PositionKind::Org;
    p.address = p.value = address;
    p.symbol = define_symbol(run, placeholder);
    s.records.push_back(p);
}

void expand_branches(AsmRun& run)
{
    BranchExpansion& e = run.expansion;
    if (e.branches.empty())
        return;  // nothing can widen; the positions stay as pass 1 made them
    std::list<IndexEntry> index = build_index(e);
    Walk walk(run, index);
    for (int pass = 0; pass < kMaxExpansionPasses; ++pass) {
        bool changed = walk.run_once();
        walk.close_segment();
        if (!changed)
            break;
    }
}

void start_alignment_fill(AsmRun& run)
{
    BranchExpansion& e = run.expansion;
    e.next_branch = 0;
    for (const BranchRecord& b : e.branches)
        e.segments[b.segment_id].branches_ahead.push_back(b.location);
    for (auto& [id, s] : e.segments)
        s.fill = next_fill(run, s);
}

bool take_branch_expansion(AsmRun& run)
{
    BranchExpansion& e = run.expansion;
    if (e.next_branch >= e.branches.size())
        return false;
    const BranchRecord& b = e.branches[e.next_branch++];
    std::deque<uint32_t>& ahead = e.segments[b.segment_id].branches_ahead;
    if (!ahead.empty())
        ahead.pop_front();
    return b.expanded;
}

void label_position_reached(AsmRun& run)
{
    take_front(run, PositionKind::Label);
}

void consume_alignment(AsmRun& run)
{
    take_front(run, PositionKind::Alignment);
}

int align_fill(const AsmRun& run)
{
    if (!run.options.nop_align_labels || !run.current_segment)
        return 0;
    auto found = run.expansion.segments.find(run.current_segment->segment_id);
    if (found == run.expansion.segments.end())
        return 0;
    const SegmentPositions& s = found->second;
    return branch_before_next_position(s) ? 0 : s.fill;
}

void use_align_fill(AsmRun& run, int bytes)
{
    if (SegmentPositions* s = current_positions(run))
        s->fill = std::max(0, s->fill - bytes);
}

// Laying out the lines: the frame first, then segments of whole 16-line blocks, then END.
#include "source_plan.h"

#include <algorithm>

namespace {

// The order of the 16 lines in a block. plan_source counts on exactly kBlockLines entries; a
// shorter list would still compile, with the rest filled by the enumerator of value 0, ModuleName.
constexpr LineKind kBlock[kBlockLines] = {
    LineKind::Label,           LineKind::ImmediateSymbol,   LineKind::AluRegReg,
    LineKind::LoadIndirect,    LineKind::LoadOffset8,       LineKind::AluRegImm,
    LineKind::ShortBranch,     LineKind::StoreDirect,       LineKind::StoreIndirect,
    LineKind::LoadPostIncrement, LineKind::StoreOffset16,   LineKind::CallExternal,
    LineKind::ImmediateDirect, LineKind::Jump,              LineKind::Data,
    LineKind::Misc,
};

// The frame takes 1 + 8 + 2 + 64 + 1 + 32 + 1 = 109 lines; the externals need so few because each
// line declares eight.
void plan_frame(std::vector<PlannedLine>& plan)
{
    plan.push_back({LineKind::ModuleName});
    for (int a = 0; a < kCodeExterns / 8; ++a)
        plan.push_back({LineKind::ExternCode, a});
    for (int a = 0; a < kDataExterns / 8; ++a)
        plan.push_back({LineKind::ExternData, a});
    for (int a = 0; a < kConstants; ++a)
        plan.push_back({LineKind::Constant, a});
    plan.push_back({LineKind::VariablesStart});
    for (int a = 0; a < kVariables; ++a)
        plan.push_back({LineKind::Variable, a});
    plan.push_back({LineKind::SegmentEnd});
}

// One block; the branch of the last block of a segment goes back to its own label, so that no
// short branch leaves its segment.
void plan_block(std::vector<PlannedLine>& plan, int block, int segment_first, bool last_in_segment)
{
    for (LineKind kind : kBlock) {
        PlannedLine line{kind, block, 0};
        // The next label would lie in the next segment, or not exist at all after the last block.
        if (kind == LineKind::ShortBranch)
            line.b = last_in_segment ? block : block + 1;
        if (kind == LineKind::Jump)
            line.b = segment_first;
        plan.push_back(line);
    }
}

}  // namespace

std::vector<PlannedLine> plan_source(int lines)
{
    std::vector<PlannedLine> plan;
    plan.reserve(static_cast<std::size_t>(lines));
    plan_frame(plan);
    // Two lines go to the segment's start and end: 2046 / 16 gives 127 blocks, so a full segment
    // has 2034 lines.
    const int blocks_per_segment = (kSegmentLines - 2) / kBlockLines;
    // For 10000 lines the body is 10000 - 109 - 1 = 9890: four full segments take 8136, and the
    // fifth gets its two frame lines, 109 blocks and 8 Nops.
    int body = lines - static_cast<int>(plan.size()) - 1;  // END closes the source
    int block = 0;
    for (int segment = 0; body >= 2; ++segment) {
        plan.push_back({LineKind::SegmentStart, segment});
        body -= 2;  // its start and its end
        int blocks = std::min(blocks_per_segment, body / kBlockLines);
        for (int i = 0; i < blocks; ++i)
            plan_block(plan, block + i, block, i + 1 == blocks);
        block += blocks;
        body -= blocks * kBlockLines;
        // A single line left after a full segment cannot hold another start and end, so it becomes
        // a Nop here. Using up the body also ends the outer loop.
        if (blocks < blocks_per_segment || body < 2) {  // the last one: up to the exact count
            for (; body > 0; --body)
                plan.push_back({LineKind::Nop});
        }
        plan.push_back({LineKind::SegmentEnd});
    }
    plan.push_back({LineKind::End});
    return plan;
}

std::string decimal(int value)
{
    return std::to_string(value);
}

// For example "ext", 8, 8 gives "ext8, ext9, ..." up to "ext15"; a count of 0 gives an empty text.
std::string numbered_names(const char* prefix, int first, int count)
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += (i == first ? "" : ", ") + std::string(prefix) + decimal(i);
    return text;
}

std::string spell_source(const std::vector<PlannedLine>& plan,
                         const std::function<std::string(const PlannedLine&)>& spell)
{
    std::string text;
    // 24 bytes a line is only a reservation that saves reallocations; longer lines still fit.
    text.reserve(plan.size() * 24);
    for (const PlannedLine& line : plan) {
        text += spell(line);
        text += '\n';
    }
    return text;
}

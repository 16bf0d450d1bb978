// The generated modules and the record. Every choice comes from one seeded generator, so each
// size links the same inputs on every run and the outputs can be compared between builds.
#include "link_plan.h"

#include <algorithm>
#include <random>

#include "module_builder.h"
#include "object_format.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSegmentsPerModule = 128;
constexpr int kSharedNames = 64;     // partial segments combined across modules
constexpr int kGroupEvery = 32;      // one module in so many groups two of its segments
constexpr uint32_t kGridStep = 0x1000;  // between absolute segments, leaving gaps to fill
constexpr int kOnChipInOverlap = 24;    // direct DATA and BIT segments in the overlap mode
constexpr uint32_t kOverlapSizeDivisor = 32;

class Chooser {
public:
    explicit Chooser(uint32_t seed) : random_(seed) {}
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(random_() % n); }
    uint32_t between(uint32_t low, uint32_t high) { return low + below(high - low + 1); }
    template <typename T>
    T pick(std::initializer_list<T> from)
    {
        return from.begin()[below(static_cast<uint32_t>(from.size()))];
    }

private:
    std::mt19937 random_;
};

// What one segment of the mix is; the class names the placement line it may be named in.
struct Drawn {
    SegmentSpec spec;
    int line_class = -1;  // 0 CODE, 1 DATA, 2 XDATA placement line, -1 none
};

class SegmentMix {
public:
    // The shared range of the overlap mode has one bank's on-chip memory for the direct DATA
    // and BIT segments of the whole link: there only the first few are made, the rest become
    // DATA.
    // All its CODE shares one bank too, so there the sizes are a small part of the others.
    SegmentMix(Chooser& choose, bool overlap)
        : choose_(choose), few_on_chip_(overlap), size_divisor_(overlap ? kOverlapSizeDivisor : 1)
    {
    }

    Drawn draw(uint16_t id, const std::string& unique_name)
    {
        Drawn d;
        SegmentSpec& s = d.spec;
        s.id = id;
        s.name = unique_name;
        uint32_t kind = choose_.below(100);
        if (kind < 40) {
            code(s);
            d.line_class = 0;
        } else if (kind < 55) {
            s.space = SPACE_XDATA;
            s.alignment = choose_.pick({ALIGN_BYTE, ALIGN_WORD, ALIGN_WORD, ALIGN_PARA});
            s.size = choose_.between(1, 256);
            s.placement = choose_.below(50) == 0 ? PLACE_LAST : PLACE_NONE;
            d.line_class = 2;
        } else if (kind < 67) {
            s.space = SPACE_DATA;
            s.alignment = choose_.pick({ALIGN_BYTE, ALIGN_WORD});
            s.size = choose_.between(1, 64);
            d.line_class = 1;
        } else if (kind < 79 && few_on_chip_ && on_chip_made_++ >= kOnChipInOverlap) {
            s.space = SPACE_DATA;
            s.size = choose_.between(1, 64);
        } else if (kind < 75) {
            s.space = SPACE_DATA;
            s.addressing = ADDRESSING_DIRECT;
            s.alignment = choose_.pick({ALIGN_BYTE, ALIGN_WORD});
            s.size = choose_.between(1, 16);
        } else if (kind < 79) {
            s.space = SPACE_DATA;
            s.addressing = ADDRESSING_BIT;
            s.alignment = ALIGN_BIT;
            s.size = choose_.between(1, 8);
        } else if (kind < 84) {
            absolute(s, SPACE_CODE, next_code_slot_++, 0x10000);
        } else if (kind < 88) {
            absolute(s, SPACE_XDATA, next_xdata_slot_++, 0x8800);
        } else if (kind < 96) {
            s.name = "?PR?SHARED" + std::to_string(choose_.below(kSharedNames));
            s.alignment = choose_.pick({ALIGN_BYTE, ALIGN_WORD});
            s.size = choose_.between(1, 64);
        } else if (kind < 97) {
            s.space = SPACE_DATA;
            s.size = choose_.between(8, 32);
            s.placement = PLACE_STACK;
        } else if (kind < 98) {
            s.space = SPACE_DATA;
            s.size = choose_.between(1, 8);
            s.flags |= SEGFLAG_PAGEZERO;
        } else {
            code(s);
            s.alignment = ALIGN_WORD;
            s.in_page = INPAGE_PAGE;
            s.size = choose_.between(16, 200);
        }
        s.size = std::max<uint32_t>(1, s.size / size_divisor_);
        return d;
    }

private:
    void code(SegmentSpec& s)
    {
        s.space = SPACE_CODE;
        s.alignment = choose_.pick({ALIGN_BYTE, ALIGN_BYTE, ALIGN_WORD, ALIGN_WORD, ALIGN_WORD,
                                    ALIGN_PARA});
        if (choose_.below(40) == 0)
            s.alignment = ALIGN_PAGE;
        s.size = choose_.between(1, 256);
        uint32_t placement = choose_.below(100);
        s.placement = placement < 2 ? PLACE_LAST : placement < 3 ? PLACE_FIRST : PLACE_NONE;
        if (choose_.below(200) == 0)
            s.flags |= SEGFLAG_PAGEZERO;
    }

    void absolute(SegmentSpec& s, uint8_t space, uint32_t slot, uint32_t base)
    {
        s.space = space;
        s.flags = 0;
        s.address = base + slot * kGridStep;
        s.size = choose_.between(16, 128);
    }

    Chooser& choose_;
    bool few_on_chip_;
    uint32_t size_divisor_;
    int on_chip_made_ = 0;
    uint32_t next_code_slot_ = 0;
    uint32_t next_xdata_slot_ = 0;
};

}  // namespace

LinkPlan::LinkPlan(const fs::path& folder, int segments, FitMode mode) : folder_(folder)
{
    write_modules(segments, mode == FitMode::Overlap);
    storage_.append_range(code_ranges_, 0, 0x7FFF);
    storage_.append_range(code_ranges_, 0x8800, 0xFFFFFF);
    storage_.append_range(data_ranges_, 0, 0xEFFF);
    storage_.append_range(data_ranges_, 0xF100, 0xFFFFFF);
    for (int which = 0; which < 3; ++which)
        add_placement_line(which, placed_names_[which]);

    record_.objectList = objects_.head();
    record_.outputFile = storage_.keep(output().string());
    record_.mapFile = storage_.keep(map().string());
    record_.linkFlags = mode == FitMode::Best ? 0x4 : mode == FitMode::Overlap ? 0x8 : 0;
    record_.codeMax = 0xFFFFFF;
    record_.dataMax = 0xFFFFFF;
    record_.xdataMax = 0xFFFFFF;
    record_.dataOnChipMax = 0x3FF;
    record_.codeRanges = code_ranges_.head();
    record_.dataRanges = data_ranges_.head();
    record_.codeSegList = placement_[0].head();
    record_.dataSegList = placement_[1].head();
    record_.xdataSegList = placement_[2].head();
    record_.outputFormat = LINK_OUT_HEX;
    record_.mapFlags = 0x3;  // memory maps in the map file
    record_.pageWidth = 132;
    record_.pageLength = 0;
    record_.extraFlags = 0x10;  // the CLASS CODE list
}

void LinkPlan::write_modules(int segments, bool overlap)
{
    Chooser choose(0x5EC5u + static_cast<uint32_t>(segments));
    SegmentMix mix(choose, overlap);
    int modules = (segments + kSegmentsPerModule - 1) / kSegmentsPerModule;
    int made = 0;
    for (int m = 0; m < modules; ++m) {
        std::string module_name = "M" + std::to_string(m);
        ModuleBuilder module(module_name);
        std::vector<uint16_t> grouped;
        for (int i = 0; i < kSegmentsPerModule && made < segments; ++i, ++made) {
            auto id = static_cast<uint16_t>(i + 1);
            Drawn d = mix.draw(id, "S" + std::to_string(made));
            module.segment(d.spec);
            if (d.spec.space != SPACE_DATA && d.spec.size >= 2)  // where it lands shows in the hex
                module.content(id, 0, {static_cast<uint8_t>(made), static_cast<uint8_t>(made >> 8)});
            bool plain = d.spec.flags == SEGFLAG_RELOCATABLE && d.spec.placement == PLACE_NONE &&
                         d.spec.addressing == ADDRESSING_NONE;
            if (plain && d.spec.space == SPACE_XDATA && grouped.size() < 2)
                grouped.push_back(id);
            else if (plain && d.line_class >= 0 && choose.below(100) == 0)
                placed_names_[d.line_class].push_back(d.spec.name);
        }
        if (m % kGroupEvery == 0 && grouped.size() == 2)
            module.group("G" + std::to_string(m), grouped);
        fs::path path = folder_ / (module_name + ".obj");
        module.write(path);
        storage_.append_name(objects_, path.string());
    }
    // The lines name their segments in an order of their own, not that of the modules.
    for (auto& names : placed_names_) {
        for (std::size_t i = names.size(); i > 1; --i)
            std::swap(names[i - 1], names[choose.below(static_cast<uint32_t>(i))]);
    }
}

void LinkPlan::add_placement_line(int which, const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    NodeChain<PlacementEntry> chain;
    for (const std::string& name : names)
        chain.append(entries_.emplace_back(
            PlacementEntry{storage_.keep(name), 0xFFFFFFFF, 0xFFFF, nullptr}));
    placement_[which].append(lines_.emplace_back(PlacementLine{chain.head(), nullptr}));
}

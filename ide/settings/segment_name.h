// The check of a segment name typed on a Names page, and storing the ten names of a Names page
// through it: a bad name is reported and replaced by that segment's default.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "user_prompt.h"

// True when `text`, after leading spaces and tabs, is a letter, "_" or "?" followed by letters,
// digits, "_" and "?" only.
bool IsValidSegmentName(std::string_view text);

inline constexpr const char* kInvalidSegmentNameMessage = "Invalid segment name: ";

// The ten segment names of a Names page, in the order they are stored.
enum SegmentSlot { kCodeSeg, kDataSeg, kBDataSeg, kDDataSeg, kXDataSeg, kBitSeg, kBssSeg,
                   kFarCodeSeg, kFarDataSeg, kTextSeg, kSegmentSlotCount };

using SegmentNames = std::array<std::string, kSegmentSlotCount>;

// The default name of each slot.
const SegmentNames& default_segment_names();

// `typed` as it may be stored: each valid name as typed, each invalid one reported through
// `prompt` (in slot order, one message each) and replaced by its default.
SegmentNames checked_segment_names(const SegmentNames& typed, UserPrompt& prompt);

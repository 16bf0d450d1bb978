// The arrangement of the main window's bars, kept in the profile section "Settings\Project
// Space": the window's saved state and the names of the bars it describes. A state that names a
// bar the window does not have comes from another layout and is ignored as a whole, so the
// first-start layout stays rather than a half-restored one.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "profile.h"

inline constexpr const char* kBarStateSection = "Settings\\Project Space";

// The height a docked bar starts with.
inline constexpr int kDefaultBarSize = 100;

struct SavedBarState {
    QByteArray state;                // as the main window saved it
    std::vector<std::string> bars;   // the object names of its docks and toolbars
};

void SaveBarState(Profile& profile, const SavedBarState& saved);
// Nothing when the profile holds no state.
std::optional<SavedBarState> LoadBarState(Profile& profile);

// True when every bar the state names is one of `existing`.
bool VerifyBarState(const SavedBarState& saved, const std::vector<std::string>& existing);
